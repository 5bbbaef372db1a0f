// Nothing the user entered is lost when the position's files or the catalogues are not
// as the window expects them, and every refusal says why: missing or unreadable
// catalogue files, a damaged input file with its remarks, numbers of the file that the
// boxes cannot take, and an error that stops the calculation on the load tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/startup.h"
#include "design/vm_meldungen.h"
#include "vm_seite.h"
#include "widget_hilfen.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "module_state.h"
#include "platform_record.h"
#include "rmx_position.h"

namespace fs = std::filesystem;

namespace {

class InputKeptTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;

    static bool Speichern(MainWindow47& w) {
        bool ok = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, ok)));
        return ok;
    }
    static std::vector<platform::Recorded_Call> Boxen() { return platform::Recorded_Calls_Of("Message_Box"); }

    // The catalogues and the data object as a program started now would have them.
    static void Neu_Starten() {
        Reset_Module_States();
        j7test::Daten_Zuruecksetzen();
        platform::Clear_Recorded_Calls();
    }

    // The sample position as the program writes it: opened and saved once.
    std::string Gespeichert() {
        {
            MainWindow47 w;
            w.setDirty();
            EXPECT_TRUE(Speichern(w));
        }
        Neu_Starten();
        return j7test::Read_File(pos.inp());
    }

    // Replaces line n (1-based) of the input file.
    void Zeile_Ersetzen(int n, const std::string& zeile) {
        std::string text = j7test::Read_File(pos.inp());
        std::size_t anfang = 0;
        for (int i = 1; i < n; ++i) anfang = text.find('\n', anfang) + 1;
        const std::size_t ende = text.find('\n', anfang);
        text.replace(anfang, ende - anfang, zeile);
        j7test::Write_File(pos.inp(), text);
    }
};

} // namespace

struct KatalogFall {
    const char* name;
    enum { FEHLT, KAPUTT, ORDNER } art;  // missing, damaged, a folder in its place
    const char* vermerk;                 // how the opening message names it
};

// The sample's fastener, a SPAX full-thread screw 6 × 100 mm, without its catalogue:
// the window names the file, calculates nothing and writes the fastener back as it was.
TEST_F(InputKeptTest, AMissingOrUnreadableCatalogueKeepsThePositionsFastener) {
    // A folder opens as a file and fails only when read: it is no empty catalogue.
    const KatalogFall faelle[] = {{"fehlt", KatalogFall::FEHLT, " (fehlt)"},
                                  {"nicht_lesbar", KatalogFall::KAPUTT, " (nicht lesbar)"},
                                  {"ordner", KatalogFall::ORDNER, " (nicht lesbar)"}};
    const std::string katalog = pos.privat() + "/ec5_spax_s_vg.dat";
    const std::string inhalt = j7test::Read_File(katalog);
    for (const KatalogFall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (fs::is_directory(katalog)) fs::remove(katalog);
        j7test::Write_File(katalog, inhalt);
        Neu_Starten();
        const std::string vorher = Gespeichert();
        fs::remove(katalog);
        if (f.art == KatalogFall::KAPUTT) j7test::Write_File(katalog, "kaputt\n");
        if (f.art == KatalogFall::ORDNER) fs::create_directory(katalog);
        Neu_Starten();

        MainWindow47 w;
        const auto boxen = Boxen();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].args[1], "Warnung");
        EXPECT_NE(boxen[0].args[2].find(katalog + f.vermerk), std::string::npos) << boxen[0].args[2];
        // The fastener as read: kind, diameter, length and their list indices.
        EXPECT_EQ(Daten.vm.typ, VM_SPAX_SENKKOPF_VG);
        EXPECT_DOUBLE_EQ(Daten.vm.d, 6.0);
        EXPECT_DOUBLE_EQ(Daten.vm.l, 100.0);
        EXPECT_EQ(Daten.vm.index_d, 2);
        EXPECT_EQ(Daten.vm.index_l, 1);
        EXPECT_FALSE(w.vm_erg_fehler->isHidden());
        EXPECT_TRUE(w.lb_fehler_2->text().simplified().contains(QString::fromStdString(katalog)))
            << w.lb_fehler_2->text().toStdString();

        // The result group says why from the start, naming the file; the calculator can
        // be pressed and refuses, on the load tab too.
        j7test::Write_File(pos.lqt(), "alt");
        w.tabWidget->setCurrentIndex(2);
        const auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
        ASSERT_NE(fehler, nullptr);
        EXPECT_TRUE(fehler->isVisibleTo(w.gb_ergebnisse));
        EXPECT_TRUE(fehler->text().simplified().contains(QString::fromStdString(katalog)));
        ASSERT_TRUE(w.actionCalculation->isEnabled());
        w.actionCalculation->trigger();
        EXPECT_FALSE(fehler->isHidden());
        EXPECT_TRUE(fehler->text().simplified().contains(QString::fromStdString(katalog)));
        EXPECT_FALSE(Daten.berechnet);
        EXPECT_TRUE(Daten.ergebnisse.isEmpty());
        EXPECT_FALSE(fs::exists(pos.lqt()));

        // Saving writes the position back byte for byte: the capacities of the fastener
        // line stay too, since no fastener check could run.
        EXPECT_TRUE(Speichern(w));
        EXPECT_EQ(j7test::Read_File(pos.inp()), vorher);
    }
}

// A damaged input file leaves its remarks alone: they are read, kept as they are, and
// the first save keeps a copy of both files.
TEST_F(InputKeptTest, ADamagedInputFileKeepsItsRemarksAndTheFirstSaveCopiesBoth) {
    const std::string ganz = j7test::Read_File(pos.inp());
    const std::string bemerkungen = j7test::Read_File(pos.vbm());
    ASSERT_FALSE(bemerkungen.empty());
    std::size_t ende = 0;
    for (int i = 0; i < 7; ++i) ende = ganz.find('\n', ende) + 1;
    const std::string beschaedigt = ganz.substr(0, ende);
    j7test::Write_File(pos.inp(), beschaedigt);

    MainWindow47 w;
    EXPECT_TRUE(Daten.druck.vorbemerkungen.startsWith(QString::fromUtf8("Deckenstoß Achse B")));
    w.setDirty();
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
    EXPECT_TRUE(Speichern(w));
    EXPECT_EQ(j7test::Read_File(pos.inp() + ".bak"), beschaedigt);
    EXPECT_EQ(j7test::Read_File(pos.vbm() + ".bak"), bemerkungen);
    EXPECT_EQ(j7test::Read_File(pos.vbm()), bemerkungen);
}

struct BereichFall {
    const char* name;
    const char* zeile7;   // the joint's line: type, -, a1, rows, a2, board width, board thickness
    const char* meldung;  // the line of the message
};

// Numbers of the file beyond their box's range are named in one message after opening
// (label, the file's value, the value used), and the window counts as modified.
TEST_F(InputKeptTest, NumbersTheBoxesCannotTakeAreNamedAndMarkTheWindowModified) {
    const BereichFall faelle[] = {
        // The board thickness box takes 1.0 to 999.99 mm.
        {"dicke_gross", " 0 2500.000000 26.000000 2  60.000000 300.000000 1e308",
         "Dicke des Stossbretts: Datei 1e+308, verwendet "},
        {"dicke_negativ", " 0 2500.000000 26.000000 2  60.000000 300.000000 -5",
         "Dicke des Stossbretts: Datei -5, verwendet "},
        // A board of 10 mm is narrower than two edge distances and a row spacing: the
        // width is raised to its least value.
        {"breite", " 0 2500.000000 26.000000 2  60.000000 10.000000 27.000000", "Breite des Stossbretts: Datei 10, verwendet "},
    };
    const std::string beispiel = j7test::Read_File(pos.inp());
    for (const BereichFall& f : faelle) {
        SCOPED_TRACE(f.name);
        j7test::Write_File(pos.inp(), beispiel);
        Gespeichert();
        Zeile_Ersetzen(7, f.zeile7);
        Neu_Starten();
        MainWindow47 w;
        const auto boxen = Boxen();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].args[1], "Warnung");
        EXPECT_NE(boxen[0].args[2].find(f.meldung), std::string::npos) << boxen[0].args[2];
        EXPECT_EQ(std::count(boxen[0].args[2].begin(), boxen[0].args[2].end(), '\n'), 1);
        EXPECT_TRUE(w.isWindowModified());
        EXPECT_FALSE(Daten.clean);
        EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
        // The value used is the box's: its limit, or the least width of the joint.
        const std::string verwendet = f.name == std::string("breite")
                                          ? std::to_string(w.sb_deck_b->value())
                                          : QString::number(w.sb_deck_t->value(), 'f', 2).toStdString();
        EXPECT_NE(boxen[0].args[2].find(std::string(f.meldung) + verwendet), std::string::npos) << verwendet;
        if (f.name == std::string("breite")) {
            EXPECT_GT(w.sb_deck_b->value(), 10);
        }
    }
    // The program's own file opens without a message and unmodified.
    j7test::Write_File(pos.inp(), beispiel);
    Gespeichert();
    MainWindow47 w;
    EXPECT_TRUE(Boxen().empty());
    EXPECT_FALSE(w.isWindowModified());
}

// A file whose rows stand 5 mm from the joint edge: the panels' edge distance with the
// SPAX screw of 6 mm and loads across the joint is a4,t = 6d = 36 mm in the CLT side
// face, the distance the calculation takes. The window opens with 36 in the box, says so
// in the opening message, and the calculation and the box agree (e_Z = 36 mm).
TEST_F(InputKeptTest, ARowDistanceBelowThePanelsEdgeDistanceIsShownAsTheOneCalculated) {
    Gespeichert();
    std::string text = j7test::Read_File(pos.inp());
    const std::string rand = " 0 40.000000 96 96";
    const std::size_t stelle = text.find(rand);
    ASSERT_NE(stelle, std::string::npos) << text;
    text.replace(stelle, rand.size(), " 0 5.000000 96 96");
    j7test::Write_File(pos.inp(), text);
    MainWindow47 w;
    const auto boxen = Boxen();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].args[2].find("Verbindungsmittelabstand vom Fugenrand: Datei 5, verwendet 36"),
              std::string::npos)
        << boxen[0].args[2];
    EXPECT_EQ(w.sb_VM_rand->value(), 36);
    EXPECT_TRUE(w.isWindowModified());
    emit w.actionCalculation->triggered();
    ASSERT_TRUE(Daten.berechnet);
    EXPECT_DOUBLE_EQ(Daten.erg_vm_einseitig.e_Z, 36.0);
}

// A number of the file a box cannot take is named as the notes name its field (which of
// the distances: the row spacing's label says only "Abstand"), with why the box cannot
// take it: the rule of the least value below which it lay (a plate's in its hole d0),
// else the box's range. The sample's SPAX screw of 6 mm:
// - in a steel plate, whose hole for the screw is d0 = d + 1 = 7 mm: the rows at least
//   p2 = 2.4 d0 = 16.8 mm apart (the CLT asks 2.5d = 15 mm), the box takes 17 mm;
// - the rows 5 mm from the joint edge where the CLT side face asks a4,t = 6d = 36 mm;
// - a board of 1e308 mm in plywood, 12.00 (the least that holds the screw's head) to
//   150 - 30 = 120.00 mm.
TEST_F(InputKeptTest, ANumberReplacedAtOpeningIsNamedAsItsFieldAndWhy) {
    const struct {
        const char* name;
        bool stahl;
        const char* alt;   // in the saved file
        const char* neu;
        const char* zeile;  // the line of the message
    } faelle[] = {
        {"row spacing on a steel plate", true, "2  60.000000 300.000000", "2  10.000000 300.000000",
         "Abstand der Reihen: Datei 10, verwendet 17 (p2 = 2.4 d0 = 16.8 mm mit d0 = 7 mm)"},
        {"rows near the joint edge", false, " 0 40.000000 96 96", " 0 5.000000 96 96",
         "Verbindungsmittelabstand vom Fugenrand: Datei 5, verwendet 36 (kleinster Wert 36 mm)"},
        {"board thickness", false, " 300.000000 27.000000", " 300.000000 1e308",
         "Dicke des Stossbretts: Datei 1e+308, verwendet 120.00 (zulässig 12.00 bis 120.00)"},
    };
    const std::string beispiel = j7test::Read_File(pos.inp());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        j7test::Write_File(pos.inp(), beispiel);
        {
            Neu_Starten();
            MainWindow47 w;
            if (f.stahl) w.rbDeckStahl->click();
            w.setDirty();
            ASSERT_TRUE(Speichern(w));
        }
        Neu_Starten();
        std::string text = j7test::Read_File(pos.inp());
        const std::size_t stelle = text.find(f.alt);
        ASSERT_NE(stelle, std::string::npos) << text;
        text.replace(stelle, std::strlen(f.alt), f.neu);
        j7test::Write_File(pos.inp(), text);
        MainWindow47 w;
        const auto boxen = Boxen();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].args[2],
                  std::string("Werte der Eingabedatei liegen außerhalb ihres Bereichs; verwendet wird:\n") + f.zeile);
    }
}

// An error that stops the calculation stands in the result group, in red, where the
// user pressed the calculator: the fastener page with its text is out of sight.
TEST_F(InputKeptTest, AnErrorThatStopsTheCalculationIsShownOnTheLoadTab) {
    MainWindow47 w;
    // A wood screw 4 x 50 through the sample's board of 27 mm on top does not reach the
    // least penetration depth of 6d (50 - 27 = 23 < 24 mm).
    w.rbDeckOben->setChecked(true);
    j7test::Waehlen(w, 5);
    j7test::Waehle_Eintrag(w.cob_vm_d, w.cob_vm_d->findText(QStringLiteral("4.00 mm")));
    j7test::Waehle_Eintrag(w.cob_vm_l, w.cob_vm_l->findText(QStringLiteral("50 mm")));
    w.tabWidget->setCurrentIndex(2);
    emit w.actionCalculation->triggered();
    const int m = Daten.pruefcode;
    ASSERT_GE(m, 1);
    ASSERT_LE(m, VM_FEHLER_MAX);
    const auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
    ASSERT_NE(fehler, nullptr);
    EXPECT_TRUE(fehler->isVisibleTo(w.gb_ergebnisse));
    EXPECT_EQ(fehler->text(), CText_to_QString(VM_Fehlertext(m)));
    EXPECT_TRUE(fehler->styleSheet().contains(QStringLiteral("red")));
    // A calculation that passes puts the bars back in its place.
    j7test::Waehlen(w, VM_SPAX_SENKKOPF_VG);
    w.rbDeckOben->setChecked(true);
    w.setDirty();
    emit w.actionCalculation->triggered();
    ASSERT_EQ(Daten.pruefcode, 0);
    EXPECT_TRUE(fehler->isHidden());
}

// A preview that cannot be made says why: the file and the system's error text.
TEST_F(InputKeptTest, ARefusedPreviewNamesTheFileAndTheSystemsError) {
    fs::create_directory(pos.lqt());  // a folder where the report should go
    MainWindow47 w;
    platform::Clear_Recorded_Calls();
    emit w.actionDruckvorschau->triggered();
    const auto boxen = Boxen();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].args[1], "ABBRUCH");
    EXPECT_EQ(boxen[0].args[2], "Die Druckliste kann nicht erzeugt werden!\n" + std::string(Lqt_Datei) + "\n" +
                                    std::strerror(EISDIR));
}

// A CLT panel of service class 3 in the file is refused with its message, and the refused
// class is not taken: the window shows class 1, the class the panels had, and the joint is
// calculated in it. It was calculated in class 3 while the window showed neither class
// checked. (As after every read error, the window also says that the file is damaged
// from that line on.)
TEST_F(InputKeptTest, ARefusedServiceClassIsNotCalculatedWith) {
    Zeile_Ersetzen(5, " 3 1 12 0 0 1 0 ");
    Neu_Starten();
    MainWindow47 w;
    const auto boxen = Boxen();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].args[2], "Fehler beim Lesen der Eingabedatei in Zeile 5: Nutzungsklasse 3 der Platte 1\n"
                                "Eingabe außerhalb des zulässigen Bereichs von 1 bis 2");
    EXPECT_NE(boxen[1].args[2].find("ist ab Zeile 5 beschädigt"), std::string::npos) << boxen[1].args[2];
    EXPECT_EQ(Daten.platte1.nkl, 1);
    EXPECT_TRUE(w.rb_nkl1->isChecked());
    EXPECT_FALSE(w.rb_nkl2->isChecked());
    emit w.actionCalculation->triggered();
    EXPECT_TRUE(Daten.berechnet);
    EXPECT_EQ(Daten.platte1.nkl, 1);
    EXPECT_EQ(Daten.platte2.nkl, 1);
}
