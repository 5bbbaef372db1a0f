// Cross-laminated timber is made for service classes 1 and 2, the only ones the window
// offers: a file whose CLT panel is in class 3 is refused with the window's range text.
#include <gtest/gtest.h>

#include <string>

#include "app/fram52_data.h"
#include "fram52_fixture.h"
#include "test_support.h"

using fram52test::Befuellen;
using fram52test::Geschrieben;
using fram52test::Meldungen;
using fram52test::Neues_Objekt;
using fram52test::Position;

// The filled object: panel 1 CLT (line 5), panel 2 glulam (kind 2, line 6), both in class
// 2. Panel 1 in class 3: refused, naming line 5; panel 2 of CLT in class 3: line 6; the
// glulam panel in class 3 reads.
TEST(Fram52FileNutzungsklasse, CltPanelInServiceClassThreeIsRefused) {
    const struct {
        int platte, art, nkl, zeile;
    } faelle[] = {
        {1, -10, 3, 5},
        {2, -10, 3, 6},
        {2, 2, 3, 0},
        {1, -10, 2, 0},
    };
    for (const auto& f : faelle) {
        const std::string fall = "panel " + std::to_string(f.platte) + " kind " + std::to_string(f.art);
        auto a = Neues_Objekt();
        Befuellen(*a);
        (f.platte == 1 ? a->platte1 : a->platte2).nkl = f.nkl;
        (f.platte == 1 ? a->platte1_art : a->platte2_art) = f.art;
        const std::string bytes = Geschrieben(*a);
        Position pos;
        pos.Aktivieren();
        j7test::Write_File(pos.inp(), bytes);
        auto b = Neues_Objekt();
        Meldungen meldungen;
        const int ergebnis = b->read_data();
        if (f.zeile == 0) {
            EXPECT_EQ(ergebnis, 1) << fall;
            EXPECT_TRUE(meldungen.texte().empty()) << fall;
            continue;
        }
        EXPECT_EQ(ergebnis, 0) << fall;
        ASSERT_EQ(meldungen.texte().size(), 1u) << fall;
        EXPECT_EQ(meldungen.texte()[0], "Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(f.zeile) +
                                            ": Nutzungsklasse 3 der Platte " + std::to_string(f.platte) +
                                            "\nEingabe außerhalb des zulässigen Bereichs von 1 bis 2")
            << fall;
    }
}

// A refused class is not used: the panel keeps the class it had before the file was read
// (a new object's 1), so that the joint is not calculated in class 3. A panel whose class
// was accepted keeps the class it read; with both panels in class 3 both keep theirs, and
// the message names panel 1.
TEST(Fram52FileNutzungsklasse, ARefusedServiceClassIsNotTaken) {
    const struct {
        int nkl1, nkl2;        // in the file, both panels CLT
        int danach1, danach2;  // in the object after the read
        int zeile, platte;     // the message's line and panel
    } faelle[] = {
        {3, 2, 1, 2, 5, 1},
        {2, 3, 2, 1, 6, 2},
        {3, 3, 1, 1, 5, 1},
    };
    for (const auto& f : faelle) {
        const std::string fall = std::to_string(f.nkl1) + "/" + std::to_string(f.nkl2);
        auto a = Neues_Objekt();
        Befuellen(*a);
        a->platte1_art = a->platte2_art = -10;
        a->platte1.nkl = f.nkl1;
        a->platte2.nkl = f.nkl2;
        const std::string bytes = Geschrieben(*a);
        Position pos;
        pos.Aktivieren();
        j7test::Write_File(pos.inp(), bytes);
        auto b = Neues_Objekt();
        ASSERT_EQ(b->platte1.nkl, 1) << fall;
        Meldungen meldungen;
        EXPECT_EQ(b->read_data(), 0) << fall;
        EXPECT_EQ(b->platte1.nkl, f.danach1) << fall;
        EXPECT_EQ(b->platte2.nkl, f.danach2) << fall;
        ASSERT_EQ(meldungen.texte().size(), 1u) << fall;
        EXPECT_EQ(meldungen.texte()[0], "Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(f.zeile) +
                                            ": Nutzungsklasse 3 der Platte " + std::to_string(f.platte) +
                                            "\nEingabe außerhalb des zulässigen Bereichs von 1 bis 2")
            << fall;
    }
}
