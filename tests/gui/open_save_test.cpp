// Opening a position and saving it without a change writes the same bytes, for every
// connection type and fastener kind: whatever the form clamps, refills or re-evaluates
// while it is built, a file the program has written once comes back as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "platform_record.h"
#include "rmx_position.h"

namespace {

class OpenSaveTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;

    // Opens the position in a window and saves it; the bytes of the input file.
    std::string Oeffnen_Speichern() {
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        bool ok = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, ok)));
        EXPECT_TRUE(ok);
        return j7test::Read_File(pos.inp());
    }
};

// Line n (1-based) of a file, without its line feed.
std::string Zeile(const std::string& text, int n) {
    std::size_t anfang = 0;
    for (int i = 1; i < n; ++i) anfang = text.find('\n', anfang) + 1;
    return text.substr(anfang, text.find('\n', anfang) - anfang);
}

} // namespace

TEST_F(OpenSaveTest, ASecondOpenAndSaveWritesTheSameBytes) {
    // Nails, staples, wood screws, SPAX and ASSY screws, special nails, connectors,
    // dowels, bolts, user-defined screws and the Simpson nails.
    const int arten[] = {VM_NAGEL,
                         VM_KLAMMER,
                         5,
                         VM_SPAX_SENKKOPF_TG,
                         VM_SPAX_TELLERKOPF_TG,
                         VM_SPAX_SENKKOPF_VG,
                         VM_ASSY_VG_ZYLINDERKOPF,
                         VM_ASSY_VG_SENKKOPF,
                         VM_SONDERNAGEL_1A,
                         VM_RINGDUEBEL_A1,
                         VM_STABDUEBEL,
                         VM_BOLZEN,
                         VM_ASSY_BENUTZER,
                         VM_SPAX_BENUTZER,
                         VM_SIMPSON_CNA};
    const std::string beispiel = j7test::Read_File(pos.inp());
    for (int stosstyp = 0; stosstyp <= 6; ++stosstyp) {
        for (int art : arten) {
            SCOPED_TRACE(std::to_string(stosstyp) + "/" + std::to_string(art));
            j7test::Write_File(pos.inp(), beispiel);
            j7test::Daten_Zuruecksetzen();
            ASSERT_EQ(Daten.read_data(), 1);
            Daten.stoss.stosstyp = stosstyp;
            Daten.vm.typ = art;
            ASSERT_EQ(Daten.write_data(), 1);
            const std::string einmal = Oeffnen_Speichern();
            EXPECT_EQ(Oeffnen_Speichern(), einmal);
        }
    }
}

// A board on its least width stays on it: the width the first opening raises the board
// to is the one the saved joint needs (with a rows' distance below the panels' edge
// distance the file gets the raised distance, and the width must count from it).
TEST_F(OpenSaveTest, ABoardOnItsLeastWidthStaysOnIt) {
    const int arten[] = {VM_NAGEL, VM_KLAMMER, 5, VM_SPAX_SENKKOPF_VG, VM_ASSY_VG_SENKKOPF, VM_STABDUEBEL,
                         VM_BOLZEN};
    const std::string beispiel = j7test::Read_File(pos.inp());
    for (int stosstyp : {0, 1, 2}) {
        for (int art : arten) {
            for (int index_d : {0, 3}) {
                SCOPED_TRACE(std::to_string(stosstyp) + "/" + std::to_string(art) + "/" + std::to_string(index_d));
                j7test::Write_File(pos.inp(), beispiel);
                j7test::Daten_Zuruecksetzen();
                ASSERT_EQ(Daten.read_data(), 1);
                Daten.stoss.stosstyp = stosstyp;
                Daten.vm.typ = art;
                Daten.vm.index_d = index_d;
                Daten.stoss.brett_breite = 1.0;
                ASSERT_EQ(Daten.write_data(), 1);
                // The first opening raises the width to the joint's least width.
                Oeffnen_Speichern();
                j7test::Daten_Zuruecksetzen();
                ASSERT_EQ(Daten.read_data(), 1);
                const double breite = Daten.stoss.brett_breite;
                ASSERT_GT(breite, 1.0);
                const std::string einmal = j7test::Read_File(pos.inp());
                EXPECT_EQ(Oeffnen_Speichern(), einmal);
            }
        }
    }
}

// A file with numbers the boxes cannot take: the first save writes what the form holds,
// the second the same.
TEST_F(OpenSaveTest, NumbersTheBoxesClampComeBackAfterTheFirstSave) {
    const char* const zeilen7[] = {
        " 0 2500.000000 26.000000 2  60.000000 200.000000 1e308",
        " 6 2500.000000 26.000000 2  60.000000 200.000000 27.000000",
    };
    const std::string beispiel = j7test::Read_File(pos.inp());
    for (const char* zeile : zeilen7) {
        SCOPED_TRACE(zeile);
        std::string text = beispiel;
        std::size_t anfang = 0;
        for (int i = 1; i < 7; ++i) anfang = text.find('\n', anfang) + 1;
        text.replace(anfang, text.find('\n', anfang) - anfang, zeile);
        j7test::Write_File(pos.inp(), text);
        const std::string einmal = Oeffnen_Speichern();
        EXPECT_EQ(Oeffnen_Speichern(), einmal);
    }
}

// A user-defined nail comes back as the user entered it: opening and saving writes the
// bytes of its line (line 29 holds the nail's switch, d, l and d_k). Each nail fits its
// joint: board 27 mm, panels 150 mm, so with a board l lies in t + 4d .. 150 (one board)
// or t + 4d .. 150 - 27 - 4d (boards on both faces, fastened from both sides); a
// connector joint sets no range, so a short nail with a wide head stays as it is.
TEST_F(OpenSaveTest, AUserDefinedNailIsSavedAsEntered) {
    struct Nagel {
        int stosstyp;
        double d, l, d_k;
    };
    const Nagel naegel[] = {
        {0, 4.0, 60.0, 9.0},  {1, 3.4, 90.0, 8.2},  {2, 4.0, 60.0, 9.0},  {2, 3.1, 44.0, 7.0},
        {3, 3.1, 24.0, 38.2}, {4, 4.6, 24.0, 38.2}, {5, 6.0, 140.0, 14.0},
    };
    const std::string beispiel = j7test::Read_File(pos.inp());
    for (const Nagel& n : naegel) {
        SCOPED_TRACE(std::to_string(n.stosstyp) + ": " + std::to_string(n.d) + " x " + std::to_string(n.l));
        j7test::Write_File(pos.inp(), beispiel);
        j7test::Daten_Zuruecksetzen();
        ASSERT_EQ(Daten.read_data(), 1);
        Daten.stoss.stosstyp = n.stosstyp;
        Daten.vm.typ = VM_NAGEL;
        Daten.vm.nagel_frei = 1;
        Daten.vm.nagel_werte[0] = n.d;
        Daten.vm.nagel_werte[1] = n.l;
        Daten.vm.nagel_werte[2] = n.d_k;
        ASSERT_EQ(Daten.write_data(), 1);
        const std::string zeile29 = Zeile(j7test::Read_File(pos.inp()), 29);
        ASSERT_EQ(zeile29.rfind(" 1 ", 0), 0u) << zeile29;
        const std::string einmal = Oeffnen_Speichern();
        EXPECT_EQ(Zeile(einmal, 29), zeile29);
        EXPECT_EQ(Oeffnen_Speichern(), einmal);
    }
}

// The panel of a catalogue nail or staple shows the catalogue fastener in the joint as it
// stands once the window is built. While the form was built its boxes were clamped to
// the user-length range of a joint not yet complete: panel 2 still had the file's
// thickness (60 mm) instead of its layup's (150 mm), the board the file's thickness the
// rules then reduced, the connection type one the rules then changed. The first save
// wrote those clamped values, the next opening clamped to the final range and the
// second save wrote others (a nail's line 29 " 0 2.8 60 9", then " 0 2.8 100 9").
TEST_F(OpenSaveTest, ACataloguePanelIsShownInTheFinishedJoint) {
    struct Fall {
        const char* name;
        int stosstyp, art, index_d, index_l;
        double brett_dicke, platte1_dicke, platte2_dicke;
        bool nagel;
    };
    // Panel 1 solid timber, panel 2 the sample's CLT product (a layup of 150 mm);
    // boards let into both faces.
    const Fall faelle[] = {
        {"nail 4.2 x 100, panel 2 stored thinner than its layup", 2, VM_NAGEL, 4, 2, 10.0, 150.0, 60.0, true},
        {"nail, a board thickness and connection type the rules change", 2, VM_NAGEL, 2, 2, 40.0, 60.0, 60.0, true},
        {"staple, panel 2 stored thinner than its layup", 2, VM_KLAMMER, 3, 1, 40.0, 60.0, 100.0, false},
    };
    const std::string beispiel = j7test::Read_File(pos.inp());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        j7test::Write_File(pos.inp(), beispiel);
        j7test::Daten_Zuruecksetzen();
        ASSERT_EQ(Daten.read_data(), 1);
        Daten.stoss.stosstyp = f.stosstyp;
        Daten.stoss.brett_dicke = f.brett_dicke;
        Daten.stoss.platten_gleich = 0;
        Daten.platte1_art = 0;
        Daten.platte1_guete = 0;
        Daten.platte1_dicke = f.platte1_dicke;
        Daten.platte2_dicke = f.platte2_dicke;
        Daten.vm.typ = f.art;
        Daten.vm.index_d = f.index_d;
        Daten.vm.index_l = f.index_l;
        Daten.vm.nagel_frei = 0;
        Daten.vm.klammer_frei = 0;
        ASSERT_EQ(Daten.write_data(), 1);
        const std::string einmal = Oeffnen_Speichern();
        EXPECT_EQ(Oeffnen_Speichern(), einmal);
        if (f.nagel) {
            // The nail's length in its panel (line 29) is the catalogue length of the
            // fastener line (line 16, fourth number).
            double panel_l = 0, liste_l = 0;
            ASSERT_EQ(std::sscanf(Zeile(einmal, 29).c_str(), "%*d %*f %lf", &panel_l), 1);
            ASSERT_EQ(std::sscanf(Zeile(einmal, 16).c_str(), "%*f %*f %*f %lf", &liste_l), 1);
            EXPECT_DOUBLE_EQ(panel_l, liste_l) << Zeile(einmal, 29) << " / " << Zeile(einmal, 16);
        }
    }
}

// A position the window cannot show whole: its board of particleboard (which the window
// does not offer) and a file damaged after its joint's line, so that the panels are the
// defaults, solid timber 24 mm thick, which leave the board 0.10 to 1.10 mm. Its first
// save (after the question) writes the board's thickness, the fastener's line
// calculated with it and the spacing a1 on its minimum for it; the next opening finds
// them all again: the second save writes the same bytes (a1 went from 54 to 42, the
// minimum of the thickness before the box took 1.10 mm).
TEST_F(OpenSaveTest, TheFirstSaveOfAPositionReadInPartIsWhatTheNextOpeningFinds) {
    std::string text = j7test::Read_File(pos.inp());
    const std::string brett = " 1 0 6 0 15.000000 10.000000";
    text.replace(text.find(brett), brett.size(), " 1 0 7 0 15.000000 10.000000");
    std::size_t ende = 0;
    for (int i = 0; i < 8; ++i) ende = text.find('\n', ende) + 1;
    j7test::Write_File(pos.inp(), text.substr(0, ende));
    std::string einmal;
    {
        MainWindow47 w;
        ASSERT_GT(Eingabe_Fehlerzeile, 0);
        ASSERT_EQ(w.sb_deck_t->value(), 1.1);
        w.setDirty();
        j7test::ModalDriver modal;
        modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
        bool ok = false;
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, ok)));
        ASSERT_TRUE(ok);
        einmal = j7test::Read_File(pos.inp());
    }
    // The joint's line: type, -, a1, rows, a2, width, thickness; the fastener's capacity
    // line ends with the board thickness and what the panel leaves below it (24 - 1.1).
    EXPECT_EQ(Zeile(einmal, 4), " 1 0 7 0 15.000000 10.000000  ");
    EXPECT_EQ(Zeile(einmal, 7), " 0 2500.000000 42.000000 2  60.000000 300.000000 1.100000  ");
    EXPECT_NE(einmal.find(" 1.100000 22.900000 96 99\n"), std::string::npos) << einmal;
    EXPECT_EQ(Oeffnen_Speichern(), einmal);
}
