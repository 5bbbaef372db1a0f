// The help window: the shipped help file at each topic, one window for all requests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "help_window_qt.h"
#include "modal_driver.h"
#include "helpview.h"
#include "platform_record.h"
#include "test_support.h"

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
