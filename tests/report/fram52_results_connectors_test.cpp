// The screw-cross and connector result chapters: notes, the moment columns of the screw
// cross, the X-fix heading and the columns of each table.
#include <gtest/gtest.h>

#include "fram52_results_fixture.h"

namespace {

using r4test::Ergebnis_Stoss;
using r4test::Hat_Zeile;
using r4test::Liste;
using r4test::Variante;
using r4test::Zeile_Mit;
using r4test::Zeilen;

std::string Schrauben(FRAM52_DATA& d) {
    return Liste([&](FILE* f) { d.Print_Ergebnisse_Vollgewindeschrauben(f); });
}

std::string Titel(const std::string& bytes) {
    const std::vector<std::string> z = Zeilen(bytes);
    const int i = Zeile_Mit(z, "\xCErNr");
    return i < 0 ? "" : z[i];
}

const std::string M_Y = "\xCErM\xCE\\y,d\xCEr";
const std::string M_YR = "\xCErM\xCE\\yR,d\xCEr";
const std::string U_MY = "\xCErU\xCE\\My\xCEr";

TEST(Fram52ResultsScrewCross, NotesSketchAndElevenColumnsWithoutAMoment) {
    auto d = Ergebnis_Stoss(6);
    // The buckling parts as the calculation keeps them, set by hand: a core of 4 mm
    // yields at N_pl,k = pi 4²/4 · 1000 = 12566 N, κ_c = 0.689 leaves 8658 N; the
    // withdrawal 1764 N over 1.2 cos²45° + sin²45° = 1.1 gives 1604 N, which governs.
    d->erg_vgs.knick = KNICK_TEILE{12566.0, 0.689, 1764.4, 1.1, 1604.0};
    d->erg_vgs.kennwerte.F_ki_Rk = 1604.0;
    const std::string t = Schrauben(*d);
    const std::vector<std::string> z = Zeilen(t);
    const std::vector<std::string> soll = {
        "\xCEH\xCE@0.1. Nachweis der Kr\x84" "fte im Schraubenkreuz\xCEr",
        "Die Ergebnisse beziehen sich auf auf je ein Schraubenkreuz (2 Schrauben)",
        "Bei einem Verbindungsmittelabstand von 100 mm ergeben sich 10.000 Verbindungsmittelpaare pro Meter",
        // What each force of the table is, so that the ratios can be re-checked there;
        // the ratios take magnitudes, as the calculation does.
        "F\xCE\\xy,d\xCEr = n\xCE\\xy,d\xCEr e\xCE\\x\xCEr, F\xCE\\y,d\xCEr = n\xCE\\yy,d\xCEr e\xCE\\x\xCEr, F\xCE\\z,d\xCEr = "
        "q\xCE\\y,d\xCEr e\xCE\\x\xCEr, M\xCE\\y,d\xCEr = m\xCE\\yy,d\xCEr e\xCE\\x\xCEr (je Schraubenkreuz)",
        // The design capacities from the characteristic values of the fastener
        // description, with the partial factors of the governing row.
        "F\xCE\\v,Rd\xCEr = k\xCE\\mod\xCEr F\xCE\\vR,k\xCEr / \xC0\xCE\\M\xCEr mit F\xCE\\vR,k\xCEr = 2202 N, \xC0\xCE\\M\xCEr = 1.30 "
        "(je Schraube)",
        "F\xCE\\" "ax,Rd\xCEr = min(k\xCE\\mod\xCEr F\xCE\\" "ax,k\xCEr / \xC0\xCE\\M\xCEr; k\xCE\\mod\xCEr F\xCE\\ki,k\xCEr / "
        "\xC0\xCE\\M\xCEr; R\xCE\\tu,k\xCEr / \xC0\xCE\\M2\xCEr) mit F\xCE\\" "ax,k\xCEr = 3512 N, F\xCE\\ki,k\xCEr = 1604 N, "
        "R\xCE\\tu,k\xCEr = 11000 N, \xC0\xCE\\M2\xCEr = 0.00 (je Schraube)",
        "F\xCE\\ki,k\xCEr = min(\xD5\xCE\\" "c\xCEr N\xCE\\pl,k\xCEr; F\xCE\\" "ax,\xBA,k\xCEr; R\xCE\\tu,k\xCEr) = min(0.689 * 12566 N; "
        "1764 N / 1.1; 11000 N) = 1604 N (Herausziehen des Gewindes)",
        "F\xCE\\" "ax,\xBA,k\xCEr = F\xCE\\" "ax,90,k\xCEr / (1.2 cos\xCE/2\xCEr\xBA + sin\xCE/2\xCEr\xBA) mit \xBA = 45\xF8: 1 / 1.1 "
        "(Herausziehen des Gewindes schr\x84g zur Faser)",
        "U\xCE\\" "Fv\xCEr  = |F\xCE\\xy,d\xCEr| / (2 F\xCE\\v,Rd\xCEr)",
        "U\xCE\\" "Fax\xCEr = (|F\xCE\\y,d\xCEr| + |F\xCE\\z,d\xCEr|) / (sqrt(2) F\xCE\\" "ax,Rd\xCEr)",
        "U\xCE\\kom\xCEr = U\xCE\\" "Fv\xCEr\xCE/2\xCEr + U\xCE\\" "Fax\xCEr\xCE/2\xCEr",
    };
    ASSERT_GE(z.size(), soll.size());
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + soll.size()), soll);
    // Without a moment no moment capacity and no U_My line.
    EXPECT_EQ(t.find("M\xCE\\yR,d\xCEr = 2"), std::string::npos);
    EXPECT_EQ(t.find("U\xCE\\My\xCEr  ="), std::string::npos);
    // The figure is drawn, between the notes and the table: no picture record of a file
    // that no one has, but the screws and what each carries.
    EXPECT_EQ(t.find("bspv_wirkg_fgkr"), std::string::npos);
    EXPECT_EQ(t.find("\n27 "), std::string::npos);
    const size_t skizze = t.find("#SHOWGRAFIC");
    ASSERT_NE(skizze, std::string::npos);
    EXPECT_GT(skizze, t.find("U\xCE\\kom\xCEr = "));
    EXPECT_LT(skizze, t.find("#SHOWTABLE"));
    EXPECT_LT(skizze, t.find("Schraube 1: (F\xCE\\y,d\xCEr + F\xCE\\z,d\xCEr) / sqrt(2)"));
    EXPECT_LT(t.find("Schraube 1: "), t.find("#SHOWTABLE"));
    EXPECT_EQ(Titel(t),
              "\xCErNr  \xCErk\xCE\\mod\xCEr  \xCErF\xCE\\xy,d\xCEr  \xCErF\xCE\\y,d\xCEr  \xCErF\xCE\\z,d\xCEr  "
              "\xCErF\xCE\\v,Rd\xCEr  \xCErF\xCE\\" "ax,Rd\xCEr  \xCErU\xCE\\" "Fv\xCEr   \xCErU\xCE\\" "Fax\xCEr  "
              "\xCErU\xCE\\kom\xCEr   \xCErU   ");
}

// With a moment: its capacity from M_y,k of the pair and γ_M2, and U_My's formula.
TEST(Fram52ResultsScrewCross, AMomentBringsItsCapacityAndItsRatio) {
    auto m = Ergebnis_Stoss(6, Variante::moment);
    for (int g = 0; g < KOMBI_GRUPPEN; ++g)
        for (int s = 0; s < KOMBI_SLOTS; ++s) m->erg_vgs.zeile[g][s].gamma_M2 = 1.25;
    const std::string t = Schrauben(*m);
    // M_yR,d = 2 · 9495.51 Nmm / 1.25 = 15192.8 Nmm = 15.19 Nm.
    EXPECT_TRUE(Hat_Zeile(t, "M\xCE\\yR,d\xCEr = 2 M\xCE\\y,k\xCEr / \xC0\xCE\\M2\xCEr mit M\xCE\\y,k\xCEr = 9495.51 Nmm, "
                             "\xC0\xCE\\M2\xCEr = 1.25 (die zwei Schrauben biegen gemeinsam; Stahl, ohne k\xCE\\mod\xCEr)"));
    EXPECT_TRUE(Hat_Zeile(t, "U\xCE\\My\xCEr  = |M\xCE\\y,d\xCEr| / M\xCE\\yR,d\xCEr"));
}

// The moment columns come with the first printed row whose |U_My| exceeds 1e-6.
TEST(Fram52ResultsScrewCross, MomentColumnsFollowThePrintedRows) {
    auto d = Ergebnis_Stoss(6);
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    d->erg_vgs.zeile[0][0].u_M = 0.000001;
    EXPECT_EQ(Titel(Schrauben(*d)).find(M_Y), std::string::npos);
    d->erg_vgs.zeile[0][0].u_M = -0.000002;
    std::string titel = Titel(Schrauben(*d));
    EXPECT_NE(titel.find(M_Y), std::string::npos);
    EXPECT_NE(titel.find(M_YR), std::string::npos);
    EXPECT_NE(titel.find(U_MY), std::string::npos);
    // In order: k_mod, M_y,d, M_yR,d, F_xy,d ... U_My before U_Fv.
    EXPECT_LT(titel.find("k\xCE\\mod"), titel.find(M_Y));
    EXPECT_LT(titel.find(M_YR), titel.find("F\xCE\\xy,d"));
    EXPECT_LT(titel.find(U_MY), titel.find("U\xCE\\" "Fv"));

    // With the governing row only, a moment in another row brings nothing.
    d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
    EXPECT_EQ(Titel(Schrauben(*d)).find(M_Y), std::string::npos);
    auto m = Ergebnis_Stoss(6, Variante::moment);
    EXPECT_NE(Titel(Schrauben(*m)).find(M_Y), std::string::npos);
}

TEST(Fram52ResultsConnectors, VovoNotesAndColumns) {
    auto d = Ergebnis_Stoss(3);
    const std::string t = Liste([&](FILE* f) { d->Print_Ergebnisse_RothoBlaasSLOT(f); });
    const std::vector<std::string> z = Zeilen(t);
    const std::vector<std::string> soll = {
        "\xCEH\xCE@0.1. Nachweis der Rothoblaas SLOT90 - Verbinder\xCEr",
        "Die Ergebnisse beziehen sich auf eine Fuge von 1 m L\x84nge",
        "Bei einem Verbindungsmittelabstand von 400 mm ergeben sich 2.500 Verbindungsmittel pro Meter",
        // The formula in the columns' names: F_x,d and F_x,Rd.
        "F\xCE\\x,d\xCEr = n\xCE\\xy,d\xCEr e\xCE\\x\xCEr (je Verbinder)",
        "U  = |F\xCE\\x,d\xCEr| / F\xCE\\x,Rd\xCEr",
    };
    ASSERT_GE(z.size(), soll.size());
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + soll.size()), soll);
    EXPECT_EQ(Titel(t), "\xCErNr  \xCErk\xCE\\mod\xCEr  \xCErF\xCE\\x,d\xCEr  \xCErF\xCE\\x,Rd\xCEr   \xCErU   ");
    // Governing row 2: F_x,d = 23.7 kN/m · 400 mm = 9480 N; F_x,Rd = 12345.6 · 0.9 / 1.3 = 8547 N.
    EXPECT_TRUE(Hat_Zeile(t, " 2  0.90  9480   8547 \xCEu 1.11\xCEr"));
}

TEST(Fram52ResultsConnectors, XfixHeadingByTypeNotesAndColumns) {
    for (int typ : {4, 5}) {
        auto d = Ergebnis_Stoss(typ);
        const std::string t = Liste([&](FILE* f) { d->Print_Ergebnisse_X_FIX_C(f); });
        const std::vector<std::string> z = Zeilen(t);
        const std::vector<std::string> soll = {
            std::string("\xCEH\xCE@0.1. Nachweis der X-fix C") + (typ == 4 ? "45" : "90") + " - Verbinder\xCEr",
            // No spacing paragraph: the spacing stands with the forces.
            "F\xCE\\x,d\xCEr = n\xCE\\xy,d\xCEr e\xCE\\x\xCEr, F\xCE\\y,d\xCEr = n\xCE\\yy,d\xCEr e\xCE\\x\xCEr mit e\xCE\\x\xCEr = 600 mm "
            "(je Verbinder)",
            "U\xCE\\x\xCEr  = |F\xCE\\x,d\xCEr| / F\xCE\\x,Rd\xCEr",
            "U\xCE\\y\xCEr  = |F\xCE\\y,d\xCEr| / F\xCE\\y,Rd\xCEr",
            "U\xCE\\kom\xCEr  = U\xCE\\x\xCEr\xCE/2\xCEr + U\xCE\\y\xCEr\xCE/2\xCEr",
        };
        ASSERT_GE(z.size(), soll.size());
        EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + soll.size()), soll);
        EXPECT_EQ(Titel(t), "\xCErNr  \xCErk\xCE\\mod\xCEr  \xCErF\xCE\\x,d\xCEr  \xCErF\xCE\\x,Rd\xCEr  \xCErF\xCE\\y,d\xCEr  "
                            "\xCErF\xCE\\y,Rd\xCEr   \xCErU\xCE\\x\xCEr    \xCErU\xCE\\y\xCEr   \xCErU\xCE\\kom\xCEr   \xCErU   ");
        EXPECT_EQ(t.find("Fuge von 1 m"), std::string::npos);
        EXPECT_EQ(t.find("Verbindungsmittelabstand"), std::string::npos);
    }
}

TEST(Fram52ResultsConnectors, ASpacingOfZeroPrintsDashes) {
    auto d = Ergebnis_Stoss(6);
    d->stoss.a1 = 0.0;
    EXPECT_TRUE(Hat_Zeile(Schrauben(*d), "Bei einem Verbindungsmittelabstand von 0 mm ergeben sich --- "
                                         "Verbindungsmittelpaare pro Meter"));
    auto s = Ergebnis_Stoss(3);
    s->stoss.a1 = 0.0;
    EXPECT_TRUE(Hat_Zeile(Liste([&](FILE* f) { s->Print_Ergebnisse_RothoBlaasSLOT(f); }),
                          "Bei einem Verbindungsmittelabstand von 0 mm ergeben sich --- Verbindungsmittel pro Meter"));
}

} // namespace
