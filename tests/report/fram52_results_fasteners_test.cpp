// The fastener result chapters of the splice boards: notes, the force-transfer sketch,
// the spacing per metre and the note on a fastener without axial capacity.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogues/mat_typ.h"
#include "fram52_results_fixture.h"
#include "fram52_sketch_force_transfer.h"
#include "grafic_fixture.h"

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
        Hebel_D("350"),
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
    for (const char* text : {"e\xCE\\Z\xCEr = 40", "e\xCE\\" "D\xCEr = 80", "b/2 = 175", "D", "Z\xCE\\" "d\xCEr",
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
        Hebel_D("370"),
        "n\xCE\\yym,d\xCEr = n\xCE\\yy,d\xCEr/2 + m\xCE\\yy,d\xCEr/e\xCE\\M\xCEr (Betr\x84ge, Vorzeichen von n\xCE\\yy,d\xCEr; "
        "je Sto\xE1" "brett)",
        "F\xCE\\v,d\xCEr  = sqrt (n\xCE\\yym,d\xCEr\xCE/2\xCEr + n\xCE\\xym,d\xCEr\xCE/2\xCEr) e\xCE\\x\xCEr / n mit n = 3 Reihen "
        "(je Verbindungsmittel; n\xCE\\xym,d\xCEr = n\xCE\\xy,d\xCEr ganz je Sto\xE1" "brett)",
        // The boards' chapter shares the forces otherwise: that is said here too.
        "Je Sto\xE1" "brett das ganze n\xCE\\xy,d\xCEr, auf der sicheren Seite; der Nachweis der Sto\xE1" "bretter rechnet "
        "je Brett mit n\xCE\\xy,d\xCEr/2 und q\xCE\\y,d\xCEr/2",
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

// The figure of the force transfer beside the fastener chapter of one board: the half
// board beside the joint with the three forces the formula balances, drawn in the
// directions in which they balance. Z_d = q_y,d e_x e_D / (e_D - e_Z) is the moment
// equilibrium about D, and D = Z_d - q_y,d e_x the equilibrium of the forces; with the
// magnitudes of the formula, the arrows' directions must make both sums zero. An
// engineer who re-checks the formula by the figure must find the same mechanism. (A
// namespace of its own: the file's other cases keep theirs unnamed.)
namespace kraftuebertragung_skizze {
namespace {

class Kraftuebertragung : public grafictest::Grafic {};

// An arrow of the figure: its tip and the direction it points in (drawing units).
struct Pfeil {
    double x = 0.0, y = 0.0;
    double dx = 0.0, dy = 0.0;
};

// The arrows among the groups of a graphic block: a group whose first three records are
// lines from one point (the shaft to the tail, then the two strokes of the head).
std::vector<Pfeil> Pfeile(const std::string& records) {
    std::vector<Pfeil> pfeile;
    std::vector<std::vector<double>> linien;
    bool in_gruppe = false;
    const auto gruppe_ende = [&] {
        if (linien.size() >= 3 && linien[0][0] == linien[1][0] && linien[0][1] == linien[1][1] &&
            linien[0][0] == linien[2][0] && linien[0][1] == linien[2][1]) {
            const auto& schaft = linien[0];
            pfeile.push_back({schaft[0], schaft[1], schaft[0] - schaft[2], schaft[1] - schaft[3]});
        }
        linien.clear();
    };
    for (const std::string& zeile : grafictest::Lines(records)) {
        std::istringstream in(zeile);
        int satz = 0;
        if (!(in >> satz)) continue;
        if (satz == 30) {
            in_gruppe = true;
            linien.clear();
        } else if (satz == 31 && in_gruppe) {
            gruppe_ende();
            in_gruppe = false;
        } else if (satz == 1 && in_gruppe) {
            std::vector<double> l(4);
            if (in >> l[0] >> l[1] >> l[2] >> l[3]) linien.push_back(l);
        }
    }
    return pfeile;
}

} // namespace

TEST_F(Kraftuebertragung, TheArrowsBalanceAsTheFormulaTakesThem) {
    const struct {
        const char* was;
        double b, t, e_Z, e_D;
        int brett;
        bool unten;
    } faelle[] = {
        // The sample: plywood 27 mm, 300 mm wide, rows 40 mm from the joint:
        // e_D = 40 + 2/3 (150 - 40) = 113.33 mm.
        {"plywood board of the sample", 300.0, 27.0, 40.0, 40.0 + 2.0 / 3.0 * 110.0, MAT_SPERRHOLZ, false},
        // An aluminium plate 4 mm, 441 mm wide, rows at 60 mm: e_D = 60 + 2/3 (220.5 - 60) = 167.
        {"aluminium plate", 441.0, 4.0, 60.0, 167.0, MAT_ALUMINIUMBLECH, false},
        // The sample's board underneath the panels: the same figure mirrored.
        {"plywood board underneath", 300.0, 27.0, 40.0, 40.0 + 2.0 / 3.0 * 110.0, MAT_SPERRHOLZ, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Print_Kraftuebertragung_Skizze(list, f.b, f.t, f.e_Z, f.e_D, f.brett, f.unten);
        const std::vector<Pfeil> pfeile = Pfeile(Records());
        // q_y,d e_x at the joint, Z_d at the row, D at e_D: in the order of their places.
        ASSERT_EQ(pfeile.size(), 3u);
        const Pfeil& q = pfeile[0];
        const Pfeil& z = pfeile[1];
        const Pfeil& d = pfeile[2];
        ASSERT_LT(q.x, z.x);
        ASSERT_LT(z.x, d.x);
        // All three act across the board.
        for (const Pfeil* p : {&q, &z, &d}) {
            EXPECT_EQ(p->dx, 0.0);
            EXPECT_NE(p->dy, 0.0);
        }
        // q = 1 per spacing; Z_d and D as the formula gives them.
        const double Z = f.e_D / (f.e_D - f.e_Z);
        const double D = Z - 1.0;
        const auto richtung = [](const Pfeil& p) { return p.dy > 0.0 ? 1.0 : -1.0; };
        // Forces across the board, and moments about the joint line (q acts at it).
        EXPECT_NEAR(richtung(q) * 1.0 + richtung(z) * Z + richtung(d) * D, 0.0, 1e-12);
        EXPECT_NEAR(richtung(z) * Z * f.e_Z + richtung(d) * D * f.e_D, 0.0, 1e-9);
        // A board on top: the panel presses it from below, the fastener holds it down,
        // the force at the joint lifts it. A board underneath: each the other way.
        const double oben = f.unten ? -1.0 : 1.0;
        EXPECT_GT(oben * richtung(d), 0.0);
        EXPECT_LT(oben * richtung(z), 0.0);
        EXPECT_GT(oben * richtung(q), 0.0);
        // The board's side of the panel's face: the force at the joint acts beyond the
        // board, D between board and panel, Z_d beyond the fastener's tip in the panel.
        EXPECT_GT(oben * q.y, 0.0);
        EXPECT_LT(oben * z.y, 0.0);
    }
}

} // namespace kraftuebertragung_skizze
