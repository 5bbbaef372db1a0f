// The environment's message window for a person at the screen: message boxes built
// from the core's 8-bit lines.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "core_text_qt.h"
#include "dialog_parent_qt.h"
#include "message_window.h"
#include "screen_text.h"

namespace {

QString Decode(const std::string& text) { return Core_To_QString(text); }

QString Title_Of(const platform::Message_Box& box) {
    return box.title.empty() ? QStringLiteral("Meldung") : Decode(box.title);
}

QString Text_Of(const platform::Message_Box& box) {
    QStringList lines;
    for (const auto& line : box.lines) lines << Decode(line);
    return lines.join(QLatin1Char('\n'));
}

// A message or question of the program: over the window that asks, the sheet that is
// open or the picture a manager left behind, not in the screen's middle (with two
// managers side by side the person had to read the title to know which one asked).
class Asking_Box : public QMessageBox {
public:
    Asking_Box(Icon icon, const QString& title, const QString& text, StandardButtons buttons)
        : QMessageBox(icon, title, text, buttons, Dialog_Parent()) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // takes its size
        Place_Over_Asker(this);
    }
};

QMessageBox::Icon Icon_Of(int symbol) {
    switch (symbol) {
    case 0: return QMessageBox::Question;
    case 1: return QMessageBox::Information;
    case 2: return QMessageBox::Warning;
    case 3: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

void Print(const std::string& text) {
    Asking_Box box(QMessageBox::Information, QStringLiteral("Meldung"), Decode(text), QMessageBox::Ok);
    box.exec();
}

int Draw(const platform::Message_Box& message) {
    Asking_Box box(Icon_Of(message.symbol), Title_Of(message), Text_Of(message), QMessageBox::Ok);
    box.exec();
    return 1;
}

// The message shown without waiting (the wait notice); one at a time.
QPointer<QMessageBox>& Shown() {
    static QPointer<QMessageBox> shown;
    return shown;
}

void Quit() {
    if (Shown()) {
        Shown()->close();
        delete Shown().data();
    }
}

void Show(const platform::Message_Box& message) {
    Quit();
    auto* box = new QMessageBox(Icon_Of(message.symbol), Title_Of(message), Text_Of(message), QMessageBox::NoButton);
    box->setStandardButtons(QMessageBox::NoButton);
    box->setModal(false);
    // Centred on the screen, where the wait notice draws its animation and status
    // line around the text.
    box->adjustSize();
    box->move(NPIXEL_X / 2 - box->width() / 2, NPIXEL_Y / 2 - box->height() / 2);
    box->show();
    Shown() = box;
    QApplication::processEvents();
}

int Ask(const platform::Message_Box& message, int default_yes) {
    Asking_Box box(message.symbol >= 0 ? Icon_Of(message.symbol) : QMessageBox::Question, Title_Of(message),
                   Text_Of(message), QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    box.setDefaultButton(default_yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? 1 : 0;
}

} // namespace

void Message_Window_Qt_Install() {
    platform::Message_Window_Handlers handlers;
    handlers.print = Print;
    handlers.draw = Draw;
    handlers.show = Show;
    handlers.quit = Quit;
    handlers.ask = Ask;
    platform::Set_Message_Window_Handlers(std::move(handlers));
}
