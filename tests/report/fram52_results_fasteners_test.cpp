// The fastener result chapters of the splice boards: notes, the force-transfer sketch,
// the spacing per metre and the note on a fastener without axial capacity.
#include <gtest/gtest.h>

#include "fram52_results_fixture.h"

namespace {

using r4test::Ergebnis_Stoss;
using r4test::Hat_Zeile;
using r4test::Liste;
using r4test::Zeile_Mit;
using r4test::Zeilen;

std::string Einseitig(FRAM52_DATA& d) {
    return Liste([&](FILE* f) { d.Print_Ergebnisse_vmDecklageEinseitig(f); });
}
std::string Beidseitig(FRAM52_DATA& d) {
    return Liste([&](FILE* f) { d.Print_Ergebnisse_vmDecklageBeidseitig(f); });
}

const std::string Skizze =
    "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 6.310000 0 2.200000\n27 0 2.200000 %FONT%\\bspv_ubertragg_fugenquerkraefte.ocm\n-1\n";
const std::string Keine_Axialkraft = "\xCE" "bVerbindungsmittel kann keine Axialkr\x84" "fte aufnehmen!";

TEST(Fram52ResultsFasteners, OneBoardNotesInOrderWithTheSketchBeforeTheTable) {
    auto d = Ergebnis_Stoss(0);
    d->stoss.a1 = 120.0;
    d->erg_brett_einseitig.moment_art = -1;
    d->erg_brett_einseitig.e_M = 81.6;
    const std::string t = Einseitig(*d);
    const std::vector<std::string> z = Zeilen(t);
    const std::vector<std::string> soll = {
        "\xCEH\xCE@0.1. Nachweis der Verbindungsmittel\xCEr",
        "Die Ergebnisse beziehen sich auf eine Fuge von 1 m L\x84nge",
        "Negative Momente werden in ein Kr\x84" "ftepaar mit Zugkraft im Sto\xE1" "brett und Druckzone in der Platte zerlegt.",
        "n\xCE\\yy,d\xCEr wird erh\x94ht um: m\xCE\\yy,d\xCEr / e\xCE\\M\xCEr mit e\xCE\\M\xCEr = 82 mm",
        "Bei einem Verbindungsmittelabstand von 120 mm ergeben sich 8.333 Verbindungsmittel pro Meter",
        "e\xCE\\" "D\xCEr = 80 mm, e\xCE\\Z\xCEr = 40 mm",
        "F\xCE\\v,d\xCEr  = sqrt (n\xCE\\yym,d\xCEr\xCE/2\xCEr + n\xCE\\xy,d\xCEr\xCE/2\xCEr) e\xCE\\x\xCEr",
        "Z\xCE\\" "d\xCEr  = q\xCE\\y,d\xCEr e\xCE\\x\xCEr e\xCE\\" "D\xCEr / (e\xCE\\" "D\xCEr - e\xCE\\Z\xCEr)",
    };
    ASSERT_GE(z.size(), soll.size());
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + soll.size()), soll);
    const size_t skizze = t.find(Skizze);
    ASSERT_NE(skizze, std::string::npos);
    EXPECT_LT(t.find("Z\xCE\\" "d\xCEr  = q"), skizze);
    EXPECT_LT(skizze, t.find("#SHOWTABLE"));
    EXPECT_FALSE(Hat_Zeile(t, Keine_Axialkraft));

    d->stoss.stosstyp = 1;
    EXPECT_NE(Zeile_Mit(Zeilen(Einseitig(*d)), "Positive Momente werden in ein Kr\x84" "ftepaar"), -1);
}

TEST(Fram52ResultsFasteners, TwelveColumns) {
    auto d = Ergebnis_Stoss(0);
    const std::vector<std::string> z = Zeilen(Einseitig(*d));
    const int kopf = Zeile_Mit(z, "\xCErNr");
    ASSERT_GE(kopf, 0);
    EXPECT_EQ(z[kopf],
              "\xCErNr  \xCErk\xCE\\mod\xCEr  \xCErn\xCE\\yym,d\xCEr  \xCErn\xCE\\xym,d\xCEr   \xCErZ\xCE\\" "d\xCEr   "
              "\xCErF\xCE\\v,d\xCEr  \xCErF\xCE\\vR,d\xCEr  \xCErF\xCE\\" "axR,d\xCEr  \xCErU\xCE\\" "Fv\xCEr   "
              "\xCErU\xCE\\" "Fax\xCEr  \xCErU\xCE\\kom\xCEr   \xCErU   ");
    // The governing row (3) as the fixture filled it: Z_d = 6.15 kN/m · 100 mm · 80/(80 − 40)
    // / 2 rows = 615 N; F_v,d = √(675² + 1275²) / 2 = 721 N; F_vR,d = 2201.6 · 0.9 / 1.3 =
    // 1524 N; F_axR,d = 2650.4 · 0.9 / 1.3 = 1835 N; U_Fv = 0.47, U_Fax = 0.34, U_kom = 0.34.
    // The only row is every column's extreme.
    EXPECT_EQ(z[kopf + 2], " 3  0.90  6.7500 12.7500   615   721   1524    1835 \xCEu 0.47\xCEr \xCEu 0.34\xCEr "
                           "\xCEu 0.34\xCEr \xCEu 0.47\xCEr");
}

// Below 0.0001 N of governing characteristic axial capacity the one-board chapter says
// that the fastener takes no axial force; the two-board chapter never does.
TEST(Fram52ResultsFasteners, NoAxialCapacityNoteAfterTheVerdictOfOneBoardOnly) {
    auto d = Ergebnis_Stoss(0);
    for (double f_ax : {0.0, 0.00009}) {
        d->erg_vm_einseitig.F_ax_Rk_res = f_ax;
        const std::vector<std::string> z = Zeilen(Einseitig(*d));
        const int urteil = Zeile_Mit(z, "Maximale Ausnutzung der Verbindungsmittel");
        ASSERT_GE(urteil, 0);
        EXPECT_EQ(z.back(), Keine_Axialkraft) << f_ax;
        EXPECT_GT(static_cast<int>(z.size()) - 1, urteil);
    }
    d->erg_vm_einseitig.F_ax_Rk_res = 0.0001;
    EXPECT_FALSE(Hat_Zeile(Einseitig(*d), Keine_Axialkraft));

    auto b = Ergebnis_Stoss(2);
    b->erg_vm_beidseitig.F_ax_Rk_res = 0.0;
    EXPECT_FALSE(Hat_Zeile(Beidseitig(*b), Keine_Axialkraft));
}

TEST(Fram52ResultsFasteners, TwoBoardsNotesWithTheSpacingOfTheBlockAndNoSketch) {
    auto d = Ergebnis_Stoss(2);
    d->erg_brett_einseitig.moment_art = -1;  // belongs to the one-board joints
    d->erg_vm_beidseitig.z_M = 60.0;
    const std::string t = Beidseitig(*d);
    const std::vector<std::string> z = Zeilen(t);
    const std::vector<std::string> soll = {
        "\xCEH\xCE@0.1. Nachweis der Verbindungsmittel\xCEr",
        "Die Ergebnisse beziehen sich auf eine Fuge von 1 m L\x84nge",
        "Bei einem Verbindungsmittelabstand von 160 mm ergeben sich 6.250 Verbindungsmittel pro Meter",
        "e\xCE\\" "D\xCEr = 72 mm, e\xCE\\Z\xCEr = 35 mm, e\xCE\\M\xCEr = 60 mm",
        "n\xCE\\yy,d\xCEr wird erh\x94ht um: m\xCE\\" "d\xCEr / e\xCE\\M\xCEr",
        "F\xCE\\v,d\xCEr  = sqrt ((n\xCE\\yy,d\xCEr/2 + m\xCE\\" "d\xCEr/e\xCE\\M\xCEr)\xCE/2\xCEr + (n\xCE\\xy,d\xCEr/2)"
        "\xCE/2\xCEr) e\xCE\\x\xCEr",
        "Z\xCE\\" "d\xCEr  = q\xCE\\y,d\xCEr/2 e\xCE\\x\xCEr e\xCE\\" "D\xCEr / (e\xCE\\" "D\xCEr - e\xCE\\Z\xCEr)",
    };
    ASSERT_GE(z.size(), soll.size());
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + soll.size()), soll);
    EXPECT_EQ(t.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(t.find("Momente werden"), std::string::npos);
}

// A spacing of 0 prints dashes instead of dividing by it.
TEST(Fram52ResultsFasteners, ASpacingOfZeroPrintsDashes) {
    auto d = Ergebnis_Stoss(0);
    d->stoss.a1 = 0.0;
    EXPECT_TRUE(Hat_Zeile(Einseitig(*d), "Bei einem Verbindungsmittelabstand von 0 mm ergeben sich --- Verbindungsmittel pro Meter"));
    auto b = Ergebnis_Stoss(2);
    b->erg_vm_beidseitig.e_x_eff = 0.0;
    EXPECT_TRUE(Hat_Zeile(Beidseitig(*b), "Bei einem Verbindungsmittelabstand von 0 mm ergeben sich --- Verbindungsmittel pro Meter"));
}

} // namespace
