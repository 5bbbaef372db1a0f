// The message window for a person: the core's lines shown as Qt message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "message_window.h"
#include "platform_record.h"
#include "platform_window.h"

namespace {

// Runs `act` on the next modal message box once it is shown.
void On_Next_Box(std::function<void(QMessageBox*)> act) {
    // The timer is on the heap because it must outlive this call: the box opens only later, inside
    // the blocking call the test makes next.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Until a modal box is up, each tick, 5 ms apart, returns here and the timer keeps
        // running.
        if (!box) return;
        // Stopped before act runs, so a further tick cannot act twice. The deletion is deferred
        // because this lambda runs from the timer's own signal.
        timer->stop();
        timer->deleteLater();
        act(box);
    });
    timer->start();
}

class MessageWindowQt : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Set_Test_Mode(false); // a person is at the screen
        Platform_Window_Install();
    }
};

} // namespace

TEST_F(MessageWindowQt, QuestionShowsTheDecodedLinesAndAnswersNo) {
    Init_Message();
    // \x81 is the core's byte for ü; the r after it is no hex digit, so the escape ends there.
    Fill_Message("%s", "Daten f\x81r die Decke");
    Fill_Message("speichern?");
    QString text;
    bool yes_default = false;
    // Armed before Answer_is_Yes, which returns only once the box is answered. Text and default
    // button are copied out while the box is open, then the button that is not the default is
    // clicked, so the 0 comes from the click.
    On_Next_Box([&](QMessageBox* box) {
        text = box->text();
        yes_default = box->defaultButton() == box->button(QMessageBox::Yes);
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Ja"));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(text, QString::fromUtf8("Daten für die Decke\nspeichern?"));
    EXPECT_TRUE(yes_default);
}

// The reverse pairing: argument 0 makes No the default, and the click on Yes must give 1.
TEST_F(MessageWindowQt, QuestionAnswersYesWithNoAsDefault) {
    Init_Message();
    Fill_Message("Eintrag wirklich l\x94schen?");
    bool no_default = false;
    On_Next_Box([&](QMessageBox* box) {
        no_default = box->defaultButton() == box->button(QMessageBox::No);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(Answer_is_Yes(0), 1);
    EXPECT_TRUE(no_default);
}

TEST_F(MessageWindowQt, DrawShowsTitleSymbolAndLines) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 0, 0);
    Fill_Message("%s", "\xCA = 90\xF8");
    QString title, text;
    // Starts as NoIcon, so the check for Warning fails if the lambda never ran.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    On_Next_Box([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_EQ(title, QStringLiteral("Warnung"));
    EXPECT_EQ(text, QString::fromUtf8("θ = 90°"));
    EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST_F(MessageWindowQt, PrintMessageShowsOneText) {
    QString text;
    On_Next_Box([&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    PrintMessage("%s", "Speicher nicht aussreichend!");
    EXPECT_EQ(text, QStringLiteral("Speicher nicht aussreichend!"));
}

TEST_F(MessageWindowQt, ShownMessageStaysUntilQuit) {
    Init_Message();
    Fill_Message("Bitte etwas Geduld");
    // Show_Message returns with the box still open, so the test looks for it among the top-level
    // widgets instead of arming a timer.
    Show_Message();
    QMessageBox* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) shown = box;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("Bitte etwas Geduld"));
    Quit_Message();
    // The widgets are listed afresh and shown is not touched again, so a box that was hidden and
    // one that was deleted both pass.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            EXPECT_FALSE(box->isVisible());
        }
    }
}
