// The help window: the shipped help file at each topic, one window for all requests.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "dialog_parent_qt.h"
#include "help_window_qt.h"
#include "modal_driver.h"
#include "helpview.h"
#include "platform_record.h"
#include "test_support.h"
#include "window_place_qt.h"

namespace {

const std::string HILFEDATEI = std::string(J7_SOURCE_DIR) + "/data/private/J7_FRAM47.HLP";

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::Set_Test_Mode(true);
        platform::Set_Help_Handler({});
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("j7_hilfe")) delete top;
    }

    static int Hilfefenster() {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("j7_hilfe") && top->isVisible()) ++n;
        return n;
    }

    static QString Thema(QTextBrowser* b) { return b->property("j7_thema").toString(); }
};

} // namespace

TEST_F(HelpWindowTest, EveryTopicOfTheProgramHasItsPlaceInTheShippedFile) {
    for (const char* thema : {"Allgemeines", "Reg_Material", "Reg_Verbindungsmittel", "Reg_schni", "Optionen", "bsph_frei"}) {
        QTextBrowser* b = Help_Window_Show(HILFEDATEI, thema);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Thema(b), QString::fromLatin1(thema));
    }
    EXPECT_EQ(Hilfefenster(), 1);
}

TEST_F(HelpWindowTest, ShowsTheTopicInOneNonModalWindow) {
    QTextBrowser* erstes = Help_Window_Show(HILFEDATEI, "Allgemeines");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(erstes));
    EXPECT_EQ(erstes->windowTitle(), QStringLiteral("Hilfe"));
    EXPECT_FALSE(erstes->isModal());
    const int oben = erstes->verticalScrollBar()->value();
    EXPECT_TRUE(erstes->toPlainText().contains(QString::fromUtf8("Stöße von Brettsperrholzelementen")));
    QTextBrowser* zweites = Help_Window_Show(HILFEDATEI, "Reg_schni");
    EXPECT_EQ(zweites, erstes);
    EXPECT_GT(zweites->verticalScrollBar()->value(), oben + 100);
    EXPECT_EQ(Hilfefenster(), 1);
}

// Esc closes the help, as it closes a dialog; the next request opens it again.
TEST_F(HelpWindowTest, EscClosesTheWindow) {
    QPointer<QTextBrowser> b = Help_Window_Show(HILFEDATEI, "Reg_schni");
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    QTest::keyClick(b, Qt::Key_Escape);
    EXPECT_EQ(Hilfefenster(), 0);
    // Closed, the window goes (as the event loop deletes it).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    QTextBrowser* neu = Help_Window_Show(HILFEDATEI, "Reg_schni");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(neu));
    EXPECT_EQ(Hilfefenster(), 1);
}

// Where the topic's anchor stands in the window: pixels below its top (-1 without it).
int Anker_Im_Fenster(QTextBrowser* b, const QString& name) {
    QTextDocument* doc = b->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return static_cast<int>(doc->documentLayout()->blockBoundingRect(block).top()) -
                       b->verticalScrollBar()->value();
    return -1;
}

// A topic opens with its heading at the window's top: also the topics of the verification
// types at the file's end (the window showed the file's end, the type's heading somewhere
// in it below those before it), and one asked for again after the window was made
// smaller.
TEST_F(HelpWindowTest, TheTopicStandsAtTheWindowsTopAlsoAtTheFilesEnd) {
    for (const char* thema : {"Reg_schni", "NCHW_EC_GZT", "NCHW_HOLZ_EC5", "NCHW_BRUECKE"}) {
        SCOPED_TRACE(thema);
        QTextBrowser* b = Help_Window_Show(HILFEDATEI, thema);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b));
        EXPECT_EQ(Thema(b), QString::fromLatin1(thema));
        const int oben = Anker_Im_Fenster(b, QString::fromLatin1(thema));
        EXPECT_GE(oben, 0);
        EXPECT_LE(oben, 4);
    }
    QTextBrowser* b = Help_Window_Show(HILFEDATEI, "Allgemeines");
    b->resize(b->width(), b->height() + 200);
    Help_Window_Show(HILFEDATEI, "NCHW_BRUECKE");
    EXPECT_LE(Anker_Im_Fenster(b, QStringLiteral("NCHW_BRUECKE")), 4);
}

// A sheet whose help key is its program's general one, or none, opens its own part of the
// help: the part named by the key and the sheet's title, or by the title alone (the
// settings sheet and the new verification's type sheet of the verification manager
// opened its general topic, the generator's "Übernahmemodus" the joint program's start).
// The manager itself opens the key's topic.
TEST_F(HelpWindowTest, ASheetOpensItsOwnPartOfItsKeysTopic) {
    struct Fall {
        const char* titel;
        const char* schluessel;
        const char* thema;
    };
    const Fall faelle[] = {
        {"Allgemeine Nachweiseinstellungen", "XNCHW_GLOBAL", "XNCHW_GLOBAL/Allgemeine Nachweiseinstellungen"},
        {"einen neuen Nachweis hinzufügen", "XNCHW_GLOBAL", "XNCHW_GLOBAL/einen neuen Nachweis hinzufügen"},
        {"Übernahmemodus", "", "Übernahmemodus"},
        {"Verwaltung der Nachweise", "XNCHW_GLOBAL", "XNCHW_GLOBAL"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.thema);
        QDialog dialog;
        dialog.setWindowTitle(QString::fromUtf8(f.titel));
        dialog.setWindowModality(Qt::ApplicationModal);
        QString thema;
        int oben = -1;
        j7test::ModalDriver driver;
        driver.Answer([&](QWidget* modal) {
            QTextBrowser* b = Help_Window_Show(HILFEDATEI, f.schluessel);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(b));
            thema = Thema(b);
            oben = Anker_Im_Fenster(b, thema);
            j7test::ModalDriver::Key(Qt::Key_Escape)(modal);
        });
        dialog.exec();
        EXPECT_EQ(thema.toStdString(), f.thema);
        EXPECT_GE(oben, 0);
        EXPECT_LE(oben, 4);
    }
}

// The help window with the focus is no window a dialog is made over: the dialog would go
// with it when the help is closed (a manager opened again after the person had read the
// help went when the help was deleted, and the program drew on what was gone; the type
// help's window test opens the manager after the help was closed).
TEST_F(HelpWindowTest, NoDialogIsMadeOverTheHelp) {
    QTextBrowser* b = Help_Window_Show(HILFEDATEI, "Reg_schni");
    QApplication::setActiveWindow(b);
    ASSERT_EQ(QApplication::activeWindow(), b);
    EXPECT_EQ(Dialog_Parent(), nullptr);
}

TEST_F(HelpWindowTest, AnUnknownTopicOpensTheStart) {
    Help_Window_Show(HILFEDATEI, "Reg_schni");
    QTextBrowser* b = Help_Window_Show(HILFEDATEI, "gibt_es_nicht");
    EXPECT_EQ(Thema(b), QString());
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
}

TEST_F(HelpWindowTest, AMissingFileIsSaidInTheWindow) {
    QTextBrowser* b = Help_Window_Show("/nicht/vorhanden/J7_FRAM47.HLP", "Allgemeines");
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("kann nicht gelesen werden"))) << b->toPlainText().toStdString();
}

// A program that registered no help file: the window says so, and Qt is not asked to open
// a file without a name (it wrote "QFSFileEngine::open: No file name specified" to
// stderr).
TEST_F(HelpWindowTest, NoRegisteredFileIsSaidWithoutAWarning) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    QTextBrowser* b = Help_Window_Show("", "XNCHW_GLOBAL");
    qInstallMessageHandler(before);
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("keine Hilfedatei angemeldet"))) << b->toPlainText().toStdString();
    EXPECT_TRUE(warnings.filter(QStringLiteral("QFSFileEngine")).isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(HelpWindowTest, HelpviewShowsTheWindowOnlyOutsideTheTestMode) {
    j7test::TempDir dir;
    j7test::Write_File(dir.file("J7_FRAM47.HLP"), j7test::Read_File(HILFEDATEI));
    Init_Helpview(dir.path().c_str(), "J7_FRAM47.HLP");
    Help_Window_Qt_Install();
    platform::Clear_Recorded_Calls();
    Helpview("Optionen");
    EXPECT_EQ(platform::Recorded_Calls_Of("Helpview").size(), 1u);
    EXPECT_EQ(Hilfefenster(), 0);
    platform::Set_Test_Mode(false);
    Helpview("Optionen");
    EXPECT_EQ(Hilfefenster(), 1);
}

TEST_F(HelpWindowTest, HelpAskedForFromAModalDialogCanBeScrolledWhileTheDialogIsOpen) {
    // A modal dialog blocks input to every other window; the help it opens must still
    // take the keys and the wheel, or only its first screen could be read.
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    int vorher = -1, nachher = -1;
    QTextBrowser* b = nullptr;
    j7test::ModalDriver driver;
    driver.Answer([&](QWidget* modal) {
        b = Help_Window_Show(HILFEDATEI, "Reg_schni");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b));
        vorher = b->verticalScrollBar()->value();
        // A page up through the window system, which drops input to blocked windows.
        QTest::keyClick(b->windowHandle(), Qt::Key_Space, Qt::ShiftModifier);
        nachher = b->verticalScrollBar()->value();
        j7test::ModalDriver::Key(Qt::Key_Escape)(modal);
    });
    dialog.exec();
    EXPECT_GT(vorher, 0);
    EXPECT_LT(nachher, vorher);
    // The help outlives the dialog.
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(Hilfefenster(), 1);
}

// The frame the help window is placed with: its own once it is framed; before, the one
// measured round the sheets, else the one ahead of the common window managers (a window
// not framed yet was placed by its inside alone, and its frame's bottom reached below the
// screen's edge).
TEST(HelpWindowPlace, TheFrameCountsAlsoBeforeTheWindowManagerDrewIt) {
    const QRect innen(100, 100, 640, 560);
    EXPECT_EQ(Window_Frame(innen, innen.marginsAdded(QMargins(1, 20, 1, 1)), QMargins(2, 24, 2, 2)), QMargins(1, 20, 1, 1));
    EXPECT_EQ(Window_Frame(innen, innen, QMargins(2, 24, 2, 2)), QMargins(2, 24, 2, 2));
    EXPECT_EQ(Window_Frame(innen, innen, QMargins()), WINDOW_FRAME_AHEAD);
}

// The program places the help window itself: centred on the window that asked, then
// moved inside the screen's area without panels (right and bottom edges first, so that
// a window larger than the area keeps its title bar on the screen).
TEST(HelpWindowPlace, CentredOnTheRequesterAndInsideTheArea) {
    const QRect bereich(0, 30, 1920, 1020);  // a panel of 30 px at the top
    const QSize gross(640, 560);
    struct Fall {
        const char* name;
        QRect anfrager;
        QSize groesse;
        QRect erwartet;
    };
    const Fall faelle[] = {
        // Centre (960, 540) of the requester: 640 × 560 from (640, 260).
        {"mitten", QRect(460, 240, 1000, 600), gross, QRect(640, 260, 640, 560)},
        // Requester at the right edge, centre (1820, 150): moved left to x = 1920 - 640,
        // and down below the panel to y = 30.
        {"rechts_oben", QRect(1720, 50, 200, 200), gross, QRect(1280, 30, 640, 560)},
        // Requester partly beyond the left and bottom edges.
        {"links_unten", QRect(-400, 900, 600, 400), gross, QRect(0, 490, 640, 560)},
        // No requester: centred in the area, centre (960, 540).
        {"ohne", QRect(), gross, QRect(640, 260, 640, 560)},
        // Larger than the area: its top left corner stays inside.
        {"zu_gross", QRect(100, 100, 200, 200), QSize(2500, 1200), QRect(0, 30, 2500, 1200)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Window_Place(f.groesse, f.anfrager, bereich), f.erwartet);
    }
}

TEST_F(HelpWindowTest, OpensInsideTheScreensAvailableArea) {
    QWidget anfrager;
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    anfrager.setGeometry(bereich.right() - 100, bereich.bottom() - 80, 300, 200);
    anfrager.show();
    QApplication::setActiveWindow(&anfrager);
    QTextBrowser* b = Help_Window_Show(HILFEDATEI, "Allgemeines");
    // Centred on the requester it would reach beyond the right and bottom edges: it
    // stands in the corner of the area instead.
    const QRect rahmen = b->frameGeometry();
    EXPECT_TRUE(bereich.contains(rahmen)) << rahmen.x() << "," << rahmen.y();
    EXPECT_EQ(rahmen.right(), bereich.right());
    EXPECT_EQ(rahmen.bottom(), bereich.bottom());
}
