// The position's window settings, the style files of the program folder and the help
// topic of each page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "helpview.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_seite.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;

    std::string Style(const char* name) const { return pos.program_dir() + "/" + name; }

    static std::vector<std::string> Hilfethemen() {
        std::vector<std::string> out;
        for (const auto& c : platform::Recorded_Calls_Of("Helpview")) out.push_back(c.args.at(0));
        return out;
    }
};

} // namespace

TEST_F(SettingsTest, SavingWritesTheThreeKeys) {
    {
        MainWindow47 w;
        w.move(40, 30);
        QMetaObject::invokeMethod(&w, "saveSettings");
    }
    QSettings ini(QString::fromStdString(pos.ini()), QSettings::IniFormat);
    EXPECT_EQ(ini.allKeys(), (QStringList{"Font", "mainwindowGeometry", "mainwindowState"}));
    EXPECT_FALSE(ini.value("mainwindowGeometry").toByteArray().isEmpty());
    EXPECT_FALSE(ini.value("mainwindowState").toByteArray().isEmpty());
    EXPECT_EQ(ini.value("Font").value<QFont>(), QApplication::font());
    // All keys stand in the general section of the file.
    const std::string text = j7test::Read_File(pos.ini());
    EXPECT_EQ(text.rfind("[General]\n", 0), 0u) << text;
}

// The window opens whole on its screen, with room for the frame a window manager puts
// round it (4 px at the sides, 30 px above, 6 px below, until the frame is known). The
// tests' screen (800 × 600) is smaller than the window's pages (about 960 × 700), so the
// window takes the screen's free area less that frame, 792 × 564 at (4, 30), and its
// pages scroll. The centring of the first start (or of settings that cannot be used), and
// a saved place (40, 30) or (50, 20), are all moved there; the placement on larger
// screens is tested with the placement itself (fenster_platz_test.cpp).
void Ganz_Auf_Dem_Bildschirm(MainWindow47& w) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(frei, QRect(0, 0, 800, 600));
    EXPECT_EQ(w.geometry(), QRect(4, 30, 792, 564));
    EXPECT_NE(w.findChild<QScrollArea*>(QStringLiteral("sa_seiten")), nullptr);
}

TEST_F(SettingsTest, TheFirstStartPlacesTheFormWholeOnTheScreen) {
    MainWindow47 w;
    Ganz_Auf_Dem_Bildschirm(w);
}

TEST_F(SettingsTest, TheNextStartOpensAtTheSavedPlaceAsFarAsTheScreenHoldsIt) {
    {
        MainWindow47 w;
        w.move(40, 30);
        QMetaObject::invokeMethod(&w, "saveSettings");
    }
    MainWindow47 w;
    Ganz_Auf_Dem_Bildschirm(w);
}

TEST_F(SettingsTest, GeometryWithoutStateRestoresThePlace) {
    {
        MainWindow47 w;
        w.move(50, 20);
        QMetaObject::invokeMethod(&w, "saveSettings");
    }
    {
        QSettings ini(QString::fromStdString(pos.ini()), QSettings::IniFormat);
        ini.remove("mainwindowState");
    }
    MainWindow47 w;
    Ganz_Auf_Dem_Bildschirm(w);
    EXPECT_TRUE(w.toolBar->isVisibleTo(&w));
}

TEST_F(SettingsTest, UnusableSettingsPlaceTheWindowWholeOnTheScreen) {
    j7test::Write_File(pos.ini(), "[General]\nmainwindowGeometry=kaputt\n");
    MainWindow47 w;
    Ganz_Auf_Dem_Bildschirm(w);
}

// Shown, the window's frame (here the test platform's own) stands inside the screen's
// free area, and every page can be scrolled to its end.
TEST_F(SettingsTest, ShownTheFrameStandsInsideTheScreen) {
    MainWindow47 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(frei.contains(w.frameGeometry())) << w.frameGeometry().x() << "," << w.frameGeometry().y();
    auto* rollen = w.findChild<QScrollArea*>(QStringLiteral("sa_seiten"));
    ASSERT_NE(rollen, nullptr);
    EXPECT_EQ(rollen->widget(), w.tabWidget->parentWidget());
    QScrollBar* senkrecht = rollen->verticalScrollBar();
    ASSERT_GT(senkrecht->maximum(), 0);
    senkrecht->setValue(senkrecht->maximum());
    // The bottom of the first page in sight.
    const QPoint unten = w.tabWidget->mapTo(rollen->viewport(), QPoint(0, w.tabWidget->height()));
    EXPECT_LE(unten.y(), rollen->viewport()->height());
}

namespace {

// A layout with its sub-layouts.
void Layouts_Von(QLayout* l, std::vector<QLayout*>& alle) {
    alle.push_back(l);
    for (int i = 0; QLayoutItem* item = l->itemAt(i); ++i)
        if (QLayout* innen = item->layout()) Layouts_Von(innen, alle);
}

} // namespace

// The window is laid out once, when it shows: its pages wait for the show. Only the
// window's size is needed before, which its least size gives once the sizes cached
// before the style sheet are forgotten. Laying out every group from the innermost out
// beforehand, only to learn that size, cost more than laying the window out when it
// shows, which then laid everything out again.
TEST_F(SettingsTest, ThePagesAreLaidOutWhenTheWindowShowsAndNotBefore) {
    MainWindow47 w;
    std::vector<QLayout*> layouts;
    for (QWidget* kind : w.tabWidget->findChildren<QWidget*>())
        if (kind->layout() && kind->window() == &w) Layouts_Von(kind->layout(), layouts);
    ASSERT_GT(layouts.size(), 50u);
    // A layout that has laid out its widget has a geometry.
    std::size_t ausgelegt = 0;
    for (QLayout* l : layouts)
        if (!l->geometry().isNull()) ++ausgelegt;
    EXPECT_EQ(ausgelegt, 0u);
}

TEST_F(SettingsTest, StyleFilesMakeTheWindowsStyleSheet) {
    struct Fall {
        const char* name;
        const char* kelm;  // null: no file
        std::string zobr;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"none", nullptr, "", QString()},
        {"both, kelm first", "QLabel { color: red; }\n", "QLineEdit { color: blue; }\n",
         "QLabel { color: red; }\nQLineEdit { color: blue; }\n"},
        {"only zobr", nullptr, "QLineEdit { color: blue; }", "QLineEdit { color: blue; }"},
        // A NUL ends a file's text; CR LF is read as a line feed; bytes are Latin-1.
        {"NUL, CR LF, Latin-1", "QLabel { color: red; }\r\n", std::string("QLabel { font: \xE4; }\0QGarbage {}", 32),
         QString::fromUtf8("QLabel { color: red; }\nQLabel { font: ä; }")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::remove(Style("kelm.css").c_str());
        std::remove(Style("zobr.css").c_str());
        if (f.kelm) j7test::Write_File(Style("kelm.css"), f.kelm);
        if (!f.zobr.empty()) j7test::Write_File(Style("zobr.css"), f.zobr);
        MainWindow47 w;
        EXPECT_EQ(w.styleSheet(), f.erwartet);
        QString direkt;
        QMetaObject::invokeMethod(&w, "getMyStyleSheet", Q_RETURN_ARG(QString, direkt));
        EXPECT_EQ(direkt, f.erwartet);
        EXPECT_EQ(j7test::Panel<VM_BEN_ASSY>(w)->gb_gewinde->styleSheet(),
                  QStringLiteral("QGroupBox {  background-color: rgb(225,225,225); } "));
    }
}

TEST_F(SettingsTest, ExtraStyleGoesFirst) {
    j7test::Write_File(Style("zobr.css"), "QLabel {}");
    MainWindow47 w;
    w.setMyStyleSheet(QStringLiteral("QWidget {} "));
    EXPECT_EQ(w.styleSheet(), QStringLiteral("QWidget {} QLabel {}"));
    w.setStyleSheet(QString());
    w.refreshMyStyleSheet();
    EXPECT_EQ(w.styleSheet(), QStringLiteral("QWidget {} QLabel {}"));
}

TEST_F(SettingsTest, HelpShowsTheTopicOfThePage) {
    MainWindow47 w;
    w.tabWidget->addTab(new QWidget, QStringLiteral("weitere Seite"));
    for (int seite : {0, 1, 2, 3}) {
        w.tabWidget->setCurrentIndex(seite);
        w.actionHilfe->trigger();
    }
    EXPECT_EQ(Hilfethemen(),
              (std::vector<std::string>{"Reg_Material", "Reg_Verbindungsmittel", "Reg_schni", "Allgemeines"}));
}

TEST_F(SettingsTest, F1ShowsTheHelpOfThePage) {
    MainWindow47 w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.tabWidget->setCurrentIndex(1);
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(Hilfethemen(), std::vector<std::string>{"Reg_Verbindungsmittel"});
}

// The help of the load page says what the table does with a force the connection type
// does not transfer: its cell is locked while it holds 0 and stays open while it holds
// another value, and the refusal says how to go on. It said such cells were locked.
TEST_F(SettingsTest, TheHelpOfTheLoadPageSaysWhatTheTableDoes) {
    MainWindow47 w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The sample's wind holds n_yy,k = 4.5 and q_y,k = 0, which a slot connector does not
    // transfer (row 4, columns 1 and 2).
    QTest::mouseClick(w.rbSLOT, Qt::LeftButton);
    ASSERT_TRUE(w.rbSLOT->isChecked());
    const auto* lasten = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
    EXPECT_TRUE(lasten->item(4, 1)->isEnabled());
    EXPECT_FALSE(lasten->item(4, 2)->isEnabled());
    w.actionCalculation->trigger();
    const auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
    ASSERT_NE(fehler, nullptr);
    const QString weiter = QStringLiteral("Werte in der Lasttabelle auf 0 setzen oder den Lastfall abschalten");
    ASSERT_TRUE(fehler->text().contains(weiter)) << fehler->text().toStdString();

    QTabBar* reiter = w.tabWidget->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(2).center());
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_EQ(Hilfethemen(), std::vector<std::string>{"Reg_schni"});
    const QString hilfe = QString::fromStdString(j7test::Read_File(platform::Help_File()));
    const int anfang = hilfe.indexOf(QStringLiteral("name=\"Reg_schni\""));
    ASSERT_GE(anfang, 0);
    const QString thema = hilfe.mid(anfang, hilfe.indexOf(QStringLiteral("<h2>"), anfang) - anfang).simplified();
    EXPECT_TRUE(thema.contains(QString::fromUtf8("gesperrt, solange ihre Zelle 0 enthält"))) << thema.toStdString();
    EXPECT_TRUE(thema.contains(QString::fromUtf8("enthält sie einen anderen Wert, bleibt die Zelle bearbeitbar")))
        << thema.toStdString();
    EXPECT_TRUE(thema.contains(weiter)) << thema.toStdString();
}

TEST_F(SettingsTest, TheActionsCarryNoKeysOfTheirOwn) {
    MainWindow47 w;
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->objectName().startsWith(QLatin1String("action"))) {
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
        }
    }
}

TEST_F(SettingsTest, AFontForEveryWidgetButTablesAndTheDefaultButton) {
    MainWindow47 w;
    QTableView tabelle;
    QPushButton zurueck;
    zurueck.setObjectName(QStringLiteral("pb_font_default"));
    const QFont vorher = tabelle.font();
    const QFont neu(QStringLiteral("Courier"), 17);
    QMetaObject::invokeMethod(&w, "updateAllWidgets", Q_ARG(QFont, neu));
    for (const QWidget* x : {static_cast<QWidget*>(w.cob_reihig), static_cast<QWidget*>(w.tv_schnittgroessen)}) {
        EXPECT_EQ(x->font().family(), QStringLiteral("Courier")) << x->font().toString().toStdString();
        EXPECT_EQ(x->font().pointSize(), 17);
    }
    EXPECT_EQ(tabelle.font(), vorher);
    EXPECT_EQ(zurueck.font(), vorher);
}

TEST_F(SettingsTest, TheFontSlotsApplyNothing) {
    MainWindow47 w;
    const QFont vorher = w.font();
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    QMetaObject::invokeMethod(&w, "set_application_font");
    EXPECT_EQ(modal.Answered(), 1);
    QMetaObject::invokeMethod(&w, "set_application_default_font");
    EXPECT_EQ(w.font(), vorher);
}
