// The national-annex selection dialog as the main window offers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "../platform_window/window_place.h"
#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "na_selectdialog.h"
#include "nad/nad_list.h"
#include "nad/nad_parameter_set.h"
#include "platform_record.h"
#include "rmx_position.h"

namespace fs = std::filesystem;

namespace {

class NaSelectTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;

    void TearDown() override { NAD_Set_Current_By_Name(NAD_NAME_DEUTSCHLAND); }

    static NA_SelectDialog* Dialog() {
        NA_SelectDialog* found = nullptr;
        int anzahl = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<NA_SelectDialog*>(top)) {
                found = d;
                ++anzahl;
            }
        }
        EXPECT_EQ(anzahl, 1);
        return found;
    }

    static NA_SelectDialog* Oeffnen(MainWindow47& w) {
        w.actionNationalerAnhang->trigger();
        NA_SelectDialog* d = Dialog();
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }

    // The rows: radio button text, checked, flag picture.
    struct Zeile {
        QString text;
        bool gewaehlt;
        QImage flagge;
    };
    static std::vector<Zeile> Zeilen(NA_SelectDialog* d) {
        std::vector<Zeile> out;
        for (int r = 0; r < d->gridLayout_na->rowCount(); ++r) {
            QLayoutItem* knopf = d->gridLayout_na->itemAtPosition(r, 0);
            QLayoutItem* bild = d->gridLayout_na->itemAtPosition(r, 1);
            if (!knopf || !bild) continue;
            auto* rb = qobject_cast<QRadioButton*>(knopf->widget());
            auto* lb = qobject_cast<QLabel*>(bild->widget());
            out.push_back({rb->text(), rb->isChecked(), lb->pixmap(Qt::ReturnByValue).toImage()});
        }
        return out;
    }

    static QImage Flagge(int nummer) {
        const QImage bild = QPixmap(QStringLiteral(":/Flags/images/ef%1.ico").arg(nummer, 2, 10, QLatin1Char('0'))).toImage();
        EXPECT_FALSE(bild.isNull()) << nummer;
        return bild;
    }

    // A user annex (file 1 in the user folder): Deutschland's parameters under another
    // name with flag picture index 3.
    void Benutzeranhang(int nummer = 1, const std::string& name = "Mein Anhang") const {
        std::string text = j7test::Read_File(std::string(J7_SOURCE_DIR) + "/data/rmxdata/NAD/Deutschland.NAD");
        const std::string kopf = " 18 \xAE" "Deutschland\xAF 1";
        const size_t stelle = text.find(kopf);
        ASSERT_NE(stelle, std::string::npos);
        text.replace(stelle, kopf.size(), " 3 \xAE" + name + "\xAF 1");
        fs::create_directories(pos.zudo() + "/NADS");
        ASSERT_TRUE(j7test::Write_File(pos.zudo() + "/NADS/" + std::to_string(nummer) + ".NAD", text));
    }

    // The user annex of Benutzeranhang with a γM of connections of 0.01, which loading
    // refuses.
    void Benutzeranhang_Mit_Gamma_001() const {
        Benutzeranhang();
        const std::string datei = pos.zudo() + "/NADS/1.NAD";
        std::string text = j7test::Read_File(datei);
        // Record 7 of the timber part: MDF, soft fibreboard, connections, nail plates,
        // accidental combinations.
        const std::string zeile = " 1.300000 1.300000 1.300000 1.250000 1.000000";
        const size_t stelle = text.find(zeile);
        ASSERT_NE(stelle, std::string::npos);
        text.replace(stelle, zeile.size(), " 1.300000 1.300000 0.010000 1.250000 1.000000");
        ASSERT_TRUE(j7test::Write_File(datei, text));
    }

    static void Waehlen_Und_Ok(MainWindow47& w, int zeile) {
        NA_SelectDialog* d = Oeffnen(w);
        ASSERT_NE(d, nullptr);
        qobject_cast<QRadioButton*>(d->gridLayout_na->itemAtPosition(zeile, 0)->widget())->click();
        Taste(d, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    }

    static void Taste(QWidget* d, Qt::Key key) {
        QWidget* ziel = QApplication::focusWidget();
        QTest::keyClick(ziel && d->isAncestorOf(ziel) ? ziel : d, key);
    }
};

} // namespace

TEST_F(NaSelectTest, ShowsTheFixedAnnexesWithTheCurrentOneChecked) {
    MainWindow47 w;
    NAD_Set_Current_By_Name(NAD_NAME_STANDARD);
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Nationaler Anhang"));
    EXPECT_EQ(d->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(d->isModal());
    const auto zeilen = Zeilen(d);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].text, QStringLiteral("EC-Standardparameter"));
    EXPECT_TRUE(zeilen[0].gewaehlt);
    EXPECT_EQ(zeilen[0].flagge, Flagge(20));
    EXPECT_EQ(zeilen[1].text, QStringLiteral("Deutschland"));
    EXPECT_FALSE(zeilen[1].gewaehlt);
    EXPECT_EQ(zeilen[1].flagge, Flagge(19));
    d->reject();
}

// Few sessions open the dialog: the window starts without it and builds it when the user
// first asks for it, the one dialog of every later call.
TEST_F(NaSelectTest, BuiltWhenTheUserFirstAsksForIt) {
    MainWindow47 w;
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<NA_SelectDialog*>(top), nullptr);
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->parent(), nullptr);
    d->reject();
    EXPECT_EQ(Oeffnen(w), d);
    d->reject();
}

TEST_F(NaSelectTest, ShowingAgainGivesTheSameRowsInTheOneDialog) {
    MainWindow47 w;
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    w.actionNationalerAnhang->trigger();  // while open: the same dialog
    EXPECT_EQ(Dialog(), d);
    d->reject();
    Oeffnen(w);
    EXPECT_EQ(Zeilen(d).size(), 2u);
    EXPECT_EQ(d->gridLayout_na->count(), 4);
    d->reject();
}

// Opened again, the dialog stands where it stood when it went, also after the user moved
// it: under a window manager that honours the window's gravity it came back a title bar
// lower from its second opening on (its inside's last place taken for its frame's).
TEST_F(NaSelectTest, OpenedAgainTheDialogStandsWhereItWas) {
    MainWindow47 w;
    w.show();
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    for (const QPoint moved : {QPoint(0, 0), QPoint(-40, -30)}) {
        if (!moved.isNull()) {
            d->move(d->pos() + moved);  // as the user drags it by its title bar
            window_place::Settle();
        }
        window_place::Openings openings;
        openings.Note(d);
        for (int opening = 2; opening <= 4; ++opening) {
            d->reject();
            window_place::Settle();
            ASSERT_EQ(Oeffnen(w), d);
            openings.Note(d);
        }
        openings.Expect_Same_Place(moved.isNull() ? "" : " after the move");
    }
    d->reject();
}

TEST_F(NaSelectTest, AUserAnnexShowsItsFlag) {
    Benutzeranhang();
    MainWindow47 w;
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    const auto zeilen = Zeilen(d);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[2].text, QStringLiteral("Mein Anhang"));
    EXPECT_EQ(zeilen[2].flagge, Flagge(4));
    d->reject();
}

TEST_F(NaSelectTest, OkMakesTheCheckedAnnexCurrentAndMarksTheJoint) {
    MainWindow47 w;
    w.show();
    NAD_Set_Current_By_Name(NAD_NAME_DEUTSCHLAND);
    Daten.berechnet = true;
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    qobject_cast<QRadioButton*>(d->gridLayout_na->itemAtPosition(0, 0)->widget())->click();
    Taste(d, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_STREQ(NAD_Current_Name(), NAD_NAME_STANDARD);
    EXPECT_EQ(Act_NAD_EC5, NAD_Get_EC5());
    EXPECT_EQ(Act_NAD_EC5->national, 0);  // the EC standard parameters: no national rules
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_FALSE(Daten.berechnet);
}

TEST_F(NaSelectTest, AbortAndEscChangeNothing) {
    MainWindow47 w;
    w.show();
    NAD_Set_Current_By_Name(NAD_NAME_DEUTSCHLAND);
    for (bool esc : {false, true}) {
        NA_SelectDialog* d = Oeffnen(w);
        ASSERT_NE(d, nullptr);
        qobject_cast<QRadioButton*>(d->gridLayout_na->itemAtPosition(0, 0)->widget())->click();
        if (esc) Taste(d, Qt::Key_Escape);
        else d->buttonBox->button(QDialogButtonBox::Abort)->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_STREQ(NAD_Current_Name(), NAD_NAME_DEUTSCHLAND);
        EXPECT_FALSE(w.isWindowModified());
    }
}

TEST_F(NaSelectTest, TheToolButtonRunsTheEditorAndReadsTheListAgain) {
    MainWindow47 w;
    NAD_Set_Current_By_Name(NAD_NAME_DEUTSCHLAND);
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(Zeilen(d).size(), 2u);
    Benutzeranhang();  // as the editor would write it
    platform::Clear_Recorded_Calls();
    platform::Script_Answer("RMXSpawnv", 0);
    d->pb_tool->click();
    const auto aufrufe = platform::Recorded_Calls_Of("RMXSpawnv");
    ASSERT_EQ(aufrufe.size(), 1u);
    const std::string editor = pos.root() + "/exec/NAD-Lux";
    EXPECT_EQ(aufrufe[0].args, (std::vector<std::string>{editor, editor, "Deutschland"}));
    EXPECT_EQ(Zeilen(d).size(), 3u);
    EXPECT_TRUE(d->isVisible());
    d->reject();
}

TEST_F(NaSelectTest, AnEditorThatCannotStartIsReported) {
    MainWindow47 w;
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    Benutzeranhang();
    platform::Script_Answer("RMXSpawnv", -1);
    QString text;
    {
        j7test::ModalDriver modal;
        modal.Ignore(d);
        modal.Answer([&text](QWidget* box) {
            text = qobject_cast<QMessageBox*>(box)->text();
            j7test::ModalDriver::Press_Standard(QMessageBox::Ok)(box);
        });
        d->pb_tool->click();
        EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("Fehler")});
    }
    EXPECT_TRUE(text.contains(QString::fromStdString(pos.root() + "/exec/NAD-Lux"))) << text.toStdString();
    EXPECT_EQ(Zeilen(d).size(), 3u);  // read again all the same
    d->reject();
}

TEST_F(NaSelectTest, WithoutAProgramFolderTheToolButtonOnlyReadsTheList) {
    MainWindow47 w;
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    Benutzeranhang();
    j7test::ScopedEnv ohne_exec("EXEC", nullptr);
    platform::Clear_Recorded_Calls();
    d->pb_tool->click();  // no box: a modal would fail the test through the watchdog
    EXPECT_TRUE(platform::Recorded_Calls_Of("RMXSpawnv").empty());
    EXPECT_EQ(Zeilen(d).size(), 3u);
    d->reject();
}

// A chosen annex whose file is refused does not put "Deutschland" in the place of the
// annex the user had: the EC standard parameters stay current, the message names the
// refused annex, its value and the annex that applies, and the dialog shows that one
// checked again.
TEST_F(NaSelectTest, ARefusedAnnexLeavesTheAnnexInUseAndSaysWhichApplies) {
    Benutzeranhang_Mit_Gamma_001();
    MainWindow47 w;
    w.show();
    Waehlen_Und_Ok(w, 0);
    ASSERT_STREQ(NAD_Current_Name(), NAD_NAME_STANDARD);
    platform::Clear_Recorded_Calls();
    Waehlen_Und_Ok(w, 2);
    EXPECT_STREQ(NAD_Current_Name(), NAD_NAME_STANDARD);
    EXPECT_EQ(Act_NAD_EC5, NAD_Get_EC5());
    EXPECT_EQ(Act_NAD_EC5->national, 0);
    EXPECT_EQ(Act_NAD_EC5->gamma_M_connections, 1.3);
    EXPECT_EQ(Act_NAD_EC5->gamma_M_lvl_plywood_osb, 1.2);  // the EC value; Deutschland has 1.3
    const auto meldungen = platform::Recorded_Calls_Of("PrintMessage");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(CText_to_QString(meldungen[0].args.at(0).c_str()).toStdString(),
              "Der nationale Anhang \"Mein Anhang\" wird nicht geladen: γM Verbindungen = 0.01 liegt außerhalb "
              "des zulässigen Bereichs (mindestens 1.00). Es gilt der nationale Anhang \"EC-Standardparameter\".");
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    const auto zeilen = Zeilen(d);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_TRUE(zeilen[0].gewaehlt);
    EXPECT_FALSE(zeilen[1].gewaehlt);
    EXPECT_FALSE(zeilen[2].gewaehlt);
    d->reject();
}

// Two user annexes with one name (files written elsewhere): the dialog checks one entry,
// the one the name makes current; another annex chosen is taken (it was not while a
// second entry of the current name stayed checked), and the second entry of the name
// chosen says that the first applies.
TEST_F(NaSelectTest, OfTwoAnnexesWithOneNameOneIsCheckedAndAChoiceNotTakenSaysWhy) {
    Benutzeranhang(1, "Test");
    Benutzeranhang(2, "Test");
    Benutzeranhang(3, "Anderer");
    MainWindow47 w;
    w.show();
    NAD_Set_Current_By_Name("Test");
    NA_SelectDialog* d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    auto zeilen = Zeilen(d);
    ASSERT_EQ(zeilen.size(), 5u);
    std::vector<bool> gewaehlt;
    for (const Zeile& z : zeilen) gewaehlt.push_back(z.gewaehlt);
    EXPECT_EQ(gewaehlt, (std::vector<bool>{false, false, true, false, false}));
    auto knopf = [d](int zeile) { return qobject_cast<QRadioButton*>(d->gridLayout_na->itemAtPosition(zeile, 0)->widget()); };
    knopf(4)->click();
    gewaehlt.clear();
    for (const Zeile& z : Zeilen(d)) gewaehlt.push_back(z.gewaehlt);
    EXPECT_EQ(gewaehlt, (std::vector<bool>{false, false, false, false, true}));
    Taste(d, Qt::Key_Return);
    EXPECT_STREQ(NAD_Current_Name(), "Anderer");
    EXPECT_TRUE(platform::Recorded_Calls_Of("PrintMessage").empty());

    platform::Clear_Recorded_Calls();
    d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    knopf(3)->click();
    Taste(d, Qt::Key_Return);
    EXPECT_STREQ(NAD_Current_Name(), "Test");
    const auto meldungen = platform::Recorded_Calls_Of("PrintMessage");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(CText_to_QString(meldungen[0].args.at(0).c_str()).toStdString(),
              "Der nationale Anhang \"Test\" steht mehrmals in der Liste; es gilt der erste dieses Namens. "
              "Geben Sie den anderen im Editor einen eigenen Namen.");
    d = Oeffnen(w);
    ASSERT_NE(d, nullptr);
    gewaehlt.clear();
    for (const Zeile& z : Zeilen(d)) gewaehlt.push_back(z.gewaehlt);
    EXPECT_EQ(gewaehlt, (std::vector<bool>{false, false, true, false, false}));
    d->reject();
}
