#include "help_window_qt.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QWindow>

#include "helpview.h"
#include "prop_sheet.h"
#include "window_place_qt.h"

namespace {

constexpr const char* DATEI_EIGENSCHAFT = "j7_hilfedatei";
constexpr const char* THEMA_EIGENSCHAFT = "j7_thema";

// Closes the window it watches when Esc is pressed in it. A key of the window, not a
// shortcut: Esc meant for a dialog the help was opened from stays the dialog's.
class Esc_Schliesst : public QObject {
public:
    explicit Esc_Schliesst(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->key() != Qt::Key_Escape || taste->modifiers() != Qt::NoModifier) return false;
        fenster_->close();
        return true;
    }

private:
    QWidget* fenster_;
};

QPointer<QTextBrowser>& Fenster() {
    static QPointer<QTextBrowser> fenster;
    return fenster;
}

bool Hat_Anker(const QTextDocument* doc, const QString& name) {
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) return true;
        }
    }
    return false;
}

void Laden(QTextBrowser* fenster, const QString& pfad) {
    QFile datei(pfad);
    // A program that registered no help file says so (a file without a name is no file Qt
    // opens: it only warns on stderr).
    if (pfad.isEmpty()) {
        fenster->setHtml(QStringLiteral("<p>Für dieses Programm ist keine Hilfedatei angemeldet.</p>"));
    } else if (datei.open(QIODevice::ReadOnly)) {
        fenster->setHtml(QString::fromUtf8(datei.readAll()));
    } else {
        fenster->setHtml(QStringLiteral("<p>Die Hilfedatei <b>%1</b> kann nicht gelesen werden.</p>")
                             .arg(pfad.toHtmlEscaped()));
    }
    fenster->setProperty(DATEI_EIGENSCHAFT, pfad);
}

// Room below the text of one window's height, so that a topic near the end of the file
// scrolls to the window's top as every other one does (the window showed the file's end,
// the topic somewhere in it among the ones before it: the verification types).
void Raum_Unter_Dem_Text(QTextBrowser* fenster) {
    QTextFrame* text = fenster->document()->rootFrame();
    QTextFrameFormat format = text->frameFormat();
    format.setBottomMargin(fenster->viewport()->height());
    text->setFrameFormat(format);
}

// The window that asked for help: the modal dialog, else the active window.
QWidget* Anfrager(const QWidget* fenster) {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == fenster) w = QApplication::activeWindow();
    if (w == fenster) w = nullptr;
    return w ? w->window() : nullptr;
}

// The topic's place in the file for the window that asked: a sheet whose help key is the
// general one of its program (or none) has its own part of that topic, an anchor named by
// the key, a slash and the sheet's title ("XNCHW_GLOBAL/Allgemeine Nachweiseinstellungen"),
// or by its title alone for an empty key ("Übernahmemodus"); else the key's anchor. Empty
// where the file has none of them.
QString Thema_Des_Anfragers(const QTextBrowser* fenster, const std::string& topic, const QString& titel) {
    const QString schluessel = QString::fromLatin1(topic.c_str());
    QStringList namen;
    if (!titel.isEmpty()) namen << schluessel + QLatin1Char('/') + titel;
    if (!schluessel.isEmpty()) namen << schluessel;
    else if (!titel.isEmpty()) namen << titel;
    for (const QString& name : namen)
        if (Hat_Anker(fenster->document(), name)) return name;
    return QString();
}

// The program places the window itself: a window manager may put it anywhere, also
// partly beyond the screen's edge or under a panel.
void Platzieren(QTextBrowser* fenster) {
    const QWidget* anfrager = Anfrager(fenster);
    QScreen* screen = anfrager && anfrager->screen() ? anfrager->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect rahmen = anfrager ? anfrager->frameGeometry() : QRect();
    // The frame counts. Until the window manager has framed the window (it does so after
    // the window shows, when it likes) the frame measured round the sheets stands for it,
    // else the one ahead of the common window managers: the frame's bottom reached below
    // the screen's edge. The window's inside is placed, and made smaller where the
    // screen's free area holds no more.
    const PROP_SHEET_FRAME gemessen = Prop_Sheet_Frame();
    const QMargins rand = Window_Frame(fenster->geometry(), fenster->frameGeometry(),
                                       QMargins(gemessen.left, gemessen.top, gemessen.right, gemessen.bottom));
    const QRect frei = screen->availableGeometry();
    const QSize innen = fenster->size().boundedTo(frei.size().shrunkBy(rand));
    const QRect aussen = Window_Place(innen.grownBy(rand), rahmen, frei);
    fenster->setGeometry(QRect(aussen.topLeft() + QPoint(rand.left(), rand.top()), innen));
}

} // namespace

QTextBrowser* Help_Window_Show(const std::string& file, const std::string& topic) {
    QPointer<QTextBrowser>& fenster = Fenster();
    if (!fenster) {
        fenster = new QTextBrowser();
        fenster->setObjectName(QStringLiteral("j7_hilfe"));
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->setWindowTitle(QStringLiteral("Hilfe"));
        fenster->setOpenExternalLinks(false);
        fenster->resize(640, 560);
        // Esc closes the help, as it closes a dialog.
        fenster->installEventFilter(new Esc_Schliesst(fenster));
    }
    // The window that asked, while it is the active one still.
    const QWidget* anfrager = Anfrager(fenster);
    const QString titel = anfrager ? anfrager->windowTitle() : QString();
    const QString pfad = QFile::decodeName(file.c_str());
    // Read on every call: the position's private folder may hold a newer file.
    Laden(fenster, pfad);
    // A window already open stays where the user put it.
    const bool neu = !fenster->isVisible();
    if (neu) Platzieren(fenster);
    fenster->show();
    // Once shown the frame is known: placed again with it.
    if (neu) Platzieren(fenster);
    // Help asked for from a modal dialog belongs to that dialog: a modal window blocks
    // input to every window that is not its own, so the help could not be scrolled
    // until the dialog was closed.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == fenster) modal = nullptr;
    fenster->windowHandle()->setTransientParent(modal ? modal->window()->windowHandle() : nullptr);
    fenster->raise();
    fenster->activateWindow();

    const QString thema = Thema_Des_Anfragers(fenster, topic, titel);
    if (!thema.isEmpty()) {
        Raum_Unter_Dem_Text(fenster);
        fenster->scrollToAnchor(thema);
        fenster->setProperty(THEMA_EIGENSCHAFT, thema);
    } else {
        fenster->verticalScrollBar()->setValue(0);
        fenster->setProperty(THEMA_EIGENSCHAFT, QString());
    }
    return fenster;
}

void Help_Window_Qt_Install() {
    platform::Set_Help_Handler([](const std::string& file, const std::string& topic) { Help_Window_Show(file, topic); });
}
