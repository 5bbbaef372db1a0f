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

// The figure's dimension texts, between the quote bytes of a graphic text.
std::string Figurentext(const std::string& text) { return "\xAE" + text + "\xAF"; }
const std::string Hebel_Z = "e\xCE\\Z\xCEr: Abstand der Zugkraft Z\xCE\\" "d\xCEr (Verbindungsmittelreihe an der Fuge) von der Fuge";
std::string Hebel_D(const char* b) {
    return std::string("e\xCE\\" "D\xCEr = e\xCE\\Z\xCEr + 2/3 (b/2 - e\xCE\\Z\xCEr) mit b = ") + b +
           " mm: Abstand der Druckkraft zwischen Sto\xE1" "brett und Platte von der Fuge (Pressung dreieckf\x94rmig von "
           "der Reihe bis zum Brettrand)";
}
const std::string Keine_Axialkraft = "\xCE" "bVerbindungsmittel kann keine Axialkr\x84" "fte aufnehmen!";

// Every formula says what its number is: F_v,d per fastener, shared by the rows; Z_d
// per fastener of the row at the joint, which holds the tie alone. e_D and e_Z are
// defined in words and drawn in the figure before the table, with their values.
TEST(Fram52ResultsFasteners, OneBoardNotesInOrderWithTheFigureBeforeTheTable) {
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
        "n\xCE\\yy,d\xCEr wird erh\x94ht um: m\xCE\\yy,d\xCEr / e\xCE\\M\xCEr mit e\xCE\\M\xCEr = 81.6 mm",
        // Two rows: 1000 / 120 = 8.333 per row, 16.667 in both.
        "Bei einem Verbindungsmittelabstand von 120 mm ergeben sich 8.333 Verbindungsmittel pro Meter und Reihe, 16.667 "
        "pro Meter in 2 Reihen",
        "e\xCE\\" "D\xCEr = 80 mm, e\xCE\\Z\xCEr = 40 mm",
        Hebel_Z,
        Hebel_D("200"),
        "F\xCE\\v,d\xCEr  = sqrt (n\xCE\\yym,d\xCEr\xCE/2\xCEr + n\xCE\\xym,d\xCEr\xCE/2\xCEr) e\xCE\\x\xCEr / n mit n = 2 Reihen "
        "(je Verbindungsmittel)",
        "Z\xCE\\" "d\xCEr  = q\xCE\\y,d\xCEr e\xCE\\x\xCEr e\xCE\\" "D\xCEr / (e\xCE\\" "D\xCEr - e\xCE\\Z\xCEr) (je Verbindungsmittel "
        "der Reihe an der Fuge)",
    };
    ASSERT_GE(z.size(), soll.size());
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + soll.size()), soll);
    // The figure is drawn, no picture of a file stands in for it.
    EXPECT_EQ(t.find(".ocm"), std::string::npos);
    const size_t figur = t.find("#SHOWGRAFIC");
    ASSERT_NE(figur, std::string::npos);
    EXPECT_LT(t.find("Z\xCE\\" "d\xCEr  = q"), figur);
    EXPECT_LT(figur, t.find("#SHOWTABLE"));
    for (const char* text : {"e\xCE\\Z\xCEr = 40", "e\xCE\\" "D\xCEr = 80", "b/2 = 100", "D", "Z\xCE\\" "d\xCEr",
                             "q\xCE\\y,d\xCEr e\xCE\\x\xCEr"})
        EXPECT_NE(t.find(Figurentext(text), figur), std::string::npos) << text;
    EXPECT_FALSE(Hat_Zeile(t, Keine_Axialkraft));

    d->stoss.stosstyp = 1;
    EXPECT_NE(Zeile_Mit(Zeilen(Einseitig(*d)), "Positive Momente werden in ein Kr\x84" "ftepaar"), -1);
    // One row: the formula has no share.
    d->stoss.reihen = 1;
    EXPECT_TRUE(Hat_Zeile(Einseitig(*d), "F\xCE\\v,d\xCEr  = sqrt (n\xCE\\yym,d\xCEr\xCE/2\xCEr + n\xCE\\xym,d\xCEr\xCE/2\xCEr) "
                                         "e\xCE\\x\xCEr (je Verbindungsmittel)"));
    EXPECT_TRUE(Hat_Zeile(Einseitig(*d), "Bei einem Verbindungsmittelabstand von 120 mm ergeben sich 8.333 "
                                         "Verbindungsmittel pro Meter"));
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

// Two boards: the formula takes the board's force with the couple of the moment and the
// whole shear, as the calculation does (the printed formula once halved the shear).
TEST(Fram52ResultsFasteners, TwoBoardsNotesWithTheSpacingOfTheBlockAndNoSketch) {
    auto d = Ergebnis_Stoss(2);
    d->erg_brett_einseitig.moment_art = -1;  // belongs to the one-board joints
    d->erg_vm_beidseitig.z_M = 60.0;
    const std::string t = Beidseitig(*d);
    const std::vector<std::string> z = Zeilen(t);
    const std::vector<std::string> soll = {
        "\xCEH\xCE@0.1. Nachweis der Verbindungsmittel\xCEr",
        "Die Ergebnisse beziehen sich auf eine Fuge von 1 m L\x84nge",
        "Bei einem Verbindungsmittelabstand von 160 mm ergeben sich 6.250 Verbindungsmittel pro Meter, Reihe und "
        "Sto\xE1" "brett, 18.750 pro Meter und Sto\xE1" "brett in 3 Reihen",
        // e_D = 35 + (90 - 35) 2/3 = 71.67
        "e\xCE\\" "D\xCEr = 71.7 mm, e\xCE\\Z\xCEr = 35 mm, e\xCE\\M\xCEr = 60 mm",
        Hebel_Z,
        Hebel_D("180"),
        "n\xCE\\yym,d\xCEr = n\xCE\\yy,d\xCEr/2 + m\xCE\\yy,d\xCEr/e\xCE\\M\xCEr (Betr\x84ge, Vorzeichen von n\xCE\\yy,d\xCEr; "
        "je Sto\xE1" "brett)",
        "F\xCE\\v,d\xCEr  = sqrt (n\xCE\\yym,d\xCEr\xCE/2\xCEr + n\xCE\\xym,d\xCEr\xCE/2\xCEr) e\xCE\\x\xCEr / n mit n = 3 Reihen "
        "(je Verbindungsmittel; n\xCE\\xym,d\xCEr = n\xCE\\xy,d\xCEr ganz je Sto\xE1" "brett)",
        "Z\xCE\\" "d\xCEr  = q\xCE\\y,d\xCEr/2 e\xCE\\x\xCEr e\xCE\\" "D\xCEr / (e\xCE\\" "D\xCEr - e\xCE\\Z\xCEr) (je "
        "Verbindungsmittel der Reihe an der Fuge)",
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
    EXPECT_TRUE(Hat_Zeile(Einseitig(*d), "Bei einem Verbindungsmittelabstand von 0 mm ergeben sich --- Verbindungsmittel "
                                         "pro Meter und Reihe, --- pro Meter in 2 Reihen"));
    auto b = Ergebnis_Stoss(2);
    b->erg_vm_beidseitig.e_x_eff = 0.0;
    b->stoss.reihen = 1;
    EXPECT_TRUE(Hat_Zeile(Beidseitig(*b), "Bei einem Verbindungsmittelabstand von 0 mm ergeben sich --- Verbindungsmittel "
                                          "pro Meter und Sto\xE1" "brett"));
}

} // namespace
