// The splice-board result chapters: column sets of timber boards and metal sheets, the
// notes of moment and shear, the axial and the bending stress of a row.
#include <gtest/gtest.h>

#include <limits>

#include "catalogues/mat_typ.h"
#include "fram52_results_fixture.h"

namespace {

using r4test::Ergebnis_Stoss;
using r4test::Liste;
using r4test::Zeile_Mit;
using r4test::Zeilen;

std::string Einseitig(FRAM52_DATA& d) {
    return Liste([&](FILE* f) { d.Print_Ergebnisse_DecklageEinseitig(f); });
}
std::string Beidseitig(FRAM52_DATA& d) {
    return Liste([&](FILE* f) { d.Print_Ergebnisse_DecklageBeidseitig(f); });
}

// Title line and the first row of the chapter's table (text lines).
struct Brett_Tabelle {
    std::string titel;
    std::vector<std::string> zeilen;
};
Brett_Tabelle Brett_Tabelle_von(const std::string& bytes) {
    const std::vector<std::string> z = Zeilen(bytes);
    const int kopf = Zeile_Mit(z, "\xCErNr");
    Brett_Tabelle t;
    if (kopf < 0) return t;
    t.titel = z[kopf];
    for (size_t i = kopf + 2; i < z.size() && z[i].rfind("Maximale", 0) != 0; ++i) t.zeilen.push_back(z[i]);
    return t;
}

// Cells of a row (split at blanks, without the marks' inline codes).
std::vector<std::string> Zellen(std::string zeile) {
    for (size_t p = zeile.find('\xCE'); p != std::string::npos; p = zeile.find('\xCE', p)) zeile.erase(p, 2);
    std::vector<std::string> out;
    size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && zeile[i] == ' ') ++i;
        size_t j = i;
        while (j < zeile.size() && zeile[j] != ' ') ++j;
        if (j > i) out.push_back(zeile.substr(i, j - i));
        i = j;
    }
    return out;
}

int Spalten(const std::string& titel) {
    int n = 0;
    for (size_t p = titel.find("  \xCEr"); p != std::string::npos; p = titel.find("  \xCEr", p + 1)) ++n;
    return n + 1;  // the first title has no blanks before it
}

const std::string K_MOD = "\xCErk\xCE\\mod\xCEr";
const std::string X_RICHTUNG = "\xCE_Beanspruchung in x-Richtung (Fugenrichtung)";

// A metal sheet's table shows the transverse force and the in-plane shear of the
// combination beside its shear stress, which comes from both (2 columns more than the
// sheet tables had).
TEST(Fram52ResultsBoards, TimberBoardsHaveFifteenColumnsSteelThirteenAluminiumSixteen) {
    struct Fall {
        int material;
        bool metall;
        int spalten;
    };
    for (const Fall& c : {Fall{MAT_NADELHOLZ, false, 15}, Fall{MAT_OSB, false, 15}, Fall{MAT_SPERRHOLZ, false, 15},
                          Fall{MAT_STAHLBLECH, true, 13}, Fall{MAT_ALUMINIUMBLECH, true, 16}}) {
        for (int typ : {0, 2}) {
            auto d = Ergebnis_Stoss(typ);
            d->stoss.brett_mat_typ = c.material;
            const std::string text = typ == 0 ? Einseitig(*d) : Beidseitig(*d);
            const Brett_Tabelle t = Brett_Tabelle_von(text);
            EXPECT_EQ(Spalten(t.titel), c.spalten) << c.material << " type " << typ << "\n" << t.titel;
            // k_mod second in the timber table, absent for a sheet.
            EXPECT_EQ(t.titel.find("  " + K_MOD) == 4, !c.metall) << t.titel;
            EXPECT_EQ(t.titel.find("\xCErf\xCE\\y,d\xCEr") != std::string::npos, c.metall);
            EXPECT_EQ(t.titel.find("\xCErU\xCE\\\xCCsv\xCEr") != std::string::npos, c.metall);
            EXPECT_EQ(t.titel.find("\xCErq\xCE\\y,d\xCEr") != std::string::npos, c.metall) << t.titel;
            EXPECT_EQ(t.titel.find("\xCErn\xCE\\xy,d\xCEr") != std::string::npos, c.metall) << t.titel;
            EXPECT_EQ(r4test::Hat_Zeile(text, X_RICHTUNG), !c.metall && typ == 0);
            // The fracture columns and the note of the governing check: aluminium only.
            const bool alu = c.material == MAT_ALUMINIUMBLECH;
            EXPECT_EQ(t.titel.find("\xCErf\xCE\\u,d\xCEr") != std::string::npos, alu) << t.titel;
            EXPECT_EQ(t.titel.find("\xCErU\xCE\\u\xCEr") != std::string::npos, alu) << t.titel;
            EXPECT_EQ(text.find("Bruch des Nettoquerschnitts") != std::string::npos, alu);
        }
    }
}

// An aluminium sheet (3004 H14, f_o 180, f_u 220 N/mm²; the fixture's factors γM0 1.00,
// γM2 1.25) shows the fracture of its net section beside the yield check, and below the
// table both design strengths and the check that governs in the governing combination,
// with its values. Boards on both faces, 8 mm, the screws' holes in the sheet d + 1 = 9
// mm at 80 mm: b_net = 1000 − 9 · 1000 / 80 = 887.5 mm, A = 7100 mm²/m, W = 8² · 887.5 /
// 6 = 9466.67 mm³/m per board. Combination 2 governs: m_yy,d = −2.025 kNm/m makes a
// couple over z_M = 100 − 16 = 84 mm: N = 2025 / 84 + 36.975 / 2 = 24.1071 + 18.4875 =
// 42.595 kN per board, M = 36.975 · 8 / 2 / 1000 = 0.1479 kNm (the fixture's own lever
// rule); σ = 42595 / 7100 + 147900 / 9466.67 = 5.9993 + 15.6232 = 21.6225 N/mm², all of
// it tension; each plate takes the whole shear n_xy,d = 4.05 kN/m (q_y,d = 0): τ = 1.5 ·
// 4.05 · 1000 / 7100 = 0.8556, σ_sv = √(21.6225² + 3 · 0.8556²) = √(467.533 + 2.196) =
// 21.6732. f_y,d = 180 / 1.00 = 180.00, f_v,d = 180 / √3 = 103.92, f_u,d = 0.9 · 220 /
// 1.25 = 158.40; U_σsv = 21.6732 / 180 = 0.12, U_τ = 0.8556 / 103.92 = 0.01, U_u =
// 21.6225 / 158.4 = 0.1365: the fracture governs.
TEST(Fram52ResultsBoards, AnAluminiumSheetNamesItsGoverningCheckWithItsValues) {
    auto d = Ergebnis_Stoss(2, r4test::Variante::aluminiumblech);
    d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
    const std::string text = Beidseitig(*d);
    const std::vector<std::string> z = Zeilen(text);
    const int i = Zeile_Mit(z, "Aluminium 3004 H14");
    ASSERT_GE(i, 0) << text;
    EXPECT_EQ(z[i], "Aluminium 3004 H14, Flie\xE1" "en: f\xCE\\y,d\xCEr = f\xCE\\o\xCEr / \xC0\xCE\\M0\xCEr = 180.00 "
                    "/ 1.00 = 180.00 N/mm\xCE/2\xCEr");
    EXPECT_EQ(z[i + 1], "Bruch des Nettoquerschnitts: f\xCE\\u,d\xCEr = 0.9 f\xCE\\u\xCEr / \xC0\xCE\\M2\xCEr = "
                        "0.9 * 220.00 / 1.25 = 158.40 N/mm\xCE/2\xCEr");
    EXPECT_EQ(z[i + 2], "Ma\xE1gebend (Nr 2): Bruch des Nettoquerschnitts, U\xCE\\u\xCEr = \xCC\xCE\\t,d\xCEr / "
                        "f\xCE\\u,d\xCEr = 21.62 / 158.40 = 0.14");
    const Brett_Tabelle t = Brett_Tabelle_von(text);
    ASSERT_GE(t.zeilen.size(), 1u);
    // Nr, n, m, q_y,d, n_xy,d, f_y,d, f_v,d, f_u,d, σ_y,d, τ_v,d, σ_sv,d, σ_t,d, U_σsv, U_u,
    // U_σ, U_τ.
    EXPECT_EQ(Zellen(t.zeilen[0]), (std::vector<std::string>{"2", "42.595", "0.148", "0.000", "4.050", "180.00",
                                                             "103.92", "158.40", "21.62", "0.86", "21.67", "21.62",
                                                             "0.12", "0.14", "0.12", "0.01"}));

    // In compression nothing fractures: the yield check governs and is named.
    auto& zeile = d->erg_brett_beidseitig.zeile[d->erg_brett_beidseitig.max_group][d->erg_brett_beidseitig.max_slot];
    zeile.sigma_t_pl = 0.0;
    zeile.u_u = 0.0;
    const std::vector<std::string> druck = Zeilen(Beidseitig(*d));
    EXPECT_EQ(druck[Zeile_Mit(druck, "Ma\xE1gebend")],
              "Ma\xE1gebend (Nr 2): Flie\xE1" "en, U\xCE\\\xCCsv\xCEr = \xCC\xCE\\sv,d\xCEr / f\xCE\\y,d\xCEr = 21.67 / "
              "180.00 = 0.12");
}

TEST(Fram52ResultsBoards, TitlesCarryTheSystemsSymbolBytes) {
    auto d = Ergebnis_Stoss(0);
    const std::string titel = Brett_Tabelle_von(Einseitig(*d)).titel;
    // f_v⊥,d and f_v∥,d (0x87, 0x86), σ_t,d, σ_m,d (0xCC), τ⊥,d, τ∥,d (0xD6), U_σ, U_τ.
    for (const char* t : {"\xCErf\xCE\\v\x87,d\xCEr", "\xCErf\xCE\\v\x86,d\xCEr", "\xCEr\xCC\xCE\\t,d\xCEr",
                          "\xCEr\xCC\xCE\\m,d\xCEr", "\xCEr\xD6\xCE\\\x87,d\xCEr", "\xCEr\xD6\xCE\\\x86,d\xCEr",
                          "\xCErU\xCE\\\xCC\xCEr", "\xCErU\xCE\\\xD6\xCEr", "\xCErm\xCE\\yyn,d\xCEr"})
        EXPECT_NE(titel.find(t), std::string::npos) << t;
    EXPECT_NE(Einseitig(*d).find("\xCErkNm/m"), std::string::npos);
    EXPECT_NE(Einseitig(*d).find("\xCErN/mm\xCE/2\xCEr"), std::string::npos);
    // Two boards: the force and the moment of one board, per metre of joint as its
    // section values are.
    auto b = Ergebnis_Stoss(2);
    const std::string zwei = Beidseitig(*b);
    EXPECT_NE(Brett_Tabelle_von(zwei).titel.find("\xCErm\xCE\\yy,d\xCEr"), std::string::npos);
    EXPECT_NE(zwei.find("\xCErkN/m "), std::string::npos);
    EXPECT_NE(zwei.find("\xCErkNm/m "), std::string::npos);
    EXPECT_EQ(zwei.find("\xCErkN "), std::string::npos);
}

const std::string Negativ =
    "Negative Momente werden in ein Kr\x84" "ftepaar mit Zugkraft im Sto\xE1" "brett und Druckzone in der Platte zerlegt.";
const std::string Positiv =
    "Positive Momente werden in ein Kr\x84" "ftepaar mit Zugkraft im Sto\xE1" "brett und Druckzone in der Platte zerlegt.";
// The fixture's board is 27 mm thick.
const std::string Exzentrisch = "Das Sto\xE1" "brett erh\x84lt dann ein Moment aus exzentrischer Krafteinleitung: "
                                "m\xCE\\yyn,d\xCEr = n\xCE\\yym,d\xCEr t/2 mit t = 27 mm";
const std::string Erhoeht_M =
    "n\xCE\\yy,d\xCEr wird erh\x94ht um: m\xCE\\yy,d\xCEr / e\xCE\\M\xCEr mit e\xCE\\M\xCEr = 82 mm";
const std::string Erhoeht_Q = "m\xCE\\yy,d\xCEr wird erh\x94ht um: q\xCE\\y,d\xCEr e\xCE\\z\xCEr mit e\xCE\\z\xCEr = 40 mm";

TEST(Fram52ResultsBoards, AMomentTakenAsAForceCoupleIsExplainedByTheFaceOfTheBoard) {
    auto d = Ergebnis_Stoss(0);
    d->erg_brett_einseitig.moment_art = -1;
    std::string t = Einseitig(*d);
    EXPECT_NE(t.find(" " + Negativ + "\n " + Exzentrisch + "\n"), std::string::npos) << "one paragraph of two lines";
    std::vector<std::string> z = Zeilen(t);
    const int i = Zeile_Mit(z, "Negative Momente");
    ASSERT_GE(i, 0);
    EXPECT_EQ(z[i], Negativ);
    EXPECT_EQ(z[i + 2], Erhoeht_M);
    EXPECT_EQ(z[i + 3], Erhoeht_Q);

    d->stoss.stosstyp = 1;
    t = Einseitig(*d);
    EXPECT_NE(t.find(" " + Positiv + "\n " + Exzentrisch + "\n"), std::string::npos);
    EXPECT_EQ(t.find("Negative"), std::string::npos);

    // The block keeps the mode of the last combination with a moment only; a positive
    // moment under a board below is a couple in every combination that has it, so the
    // rows need the note whatever that mode says.
    for (int art : {0, 1}) {
        d->erg_brett_einseitig.moment_art = art;
        EXPECT_NE(Einseitig(*d).find(" " + Positiv + "\n " + Exzentrisch + "\n"), std::string::npos) << art;
    }
    // On top the fixture's positive moments bend the board: with a mode that says so, or
    // none, no note.
    d->stoss.stosstyp = 0;
    for (int art : {0, 1}) {
        d->erg_brett_einseitig.moment_art = art;
        t = Einseitig(*d);
        EXPECT_EQ(t.find("Momente werden"), std::string::npos);
        EXPECT_FALSE(r4test::Hat_Zeile(t, Erhoeht_M));
    }
}

TEST(Fram52ResultsBoards, ShearEccentricityNoteOnlyWithATransverseForce) {
    auto d = Ergebnis_Stoss(0);
    EXPECT_TRUE(r4test::Hat_Zeile(Einseitig(*d), Erhoeht_Q));
    d->erg_brett_einseitig.q_flag = 0;
    const std::vector<std::string> z = Zeilen(Einseitig(*d));
    EXPECT_EQ(Zeile_Mit(z, "m\xCE\\yy,d\xCEr wird erh"), -1);
    // The section values follow the heading: A_n, W_n, I_n of the net section.
    const int i = Zeile_Mit(z, X_RICHTUNG);
    ASSERT_GE(i, 1);
    EXPECT_EQ(z[i + 1], "A\xCE\\n\xCEr = 25380 mm\xCE/2\xCEr/m, W\xCE\\n\xCEr = 114210 mm\xCE/3\xCEr/m, I\xCE\\n\xCEr = "
                        "1541835 mm\xCE/4\xCEr/m");
}

TEST(Fram52ResultsBoards, TwoBoardsHaveTheirThreeNotesWithoutCondition) {
    auto d = Ergebnis_Stoss(2);
    d->erg_brett_beidseitig.q_flag = 0;
    d->erg_brett_beidseitig.z_M = 60.4;
    d->erg_brett_beidseitig.e_Z = 35.0;
    const std::vector<std::string> z = Zeilen(Beidseitig(*d));
    EXPECT_EQ(z[0], "\xCEH\xCE@0.1. Nachweis der eingelassenen Sto\xE1" "bretter\xCEr");
    EXPECT_EQ(z[1], "A\xCE\\n\xCEr = 18000 mm\xCE/2\xCEr/m, W\xCE\\n\xCEr = 60000 mm\xCE/3\xCEr/m, I\xCE\\n\xCEr = 600000 "
                    "mm\xCE/4\xCEr/m (Nachweis f\x81r ein Sto\xE1" "brett)");
    // The hole the net section loses: the fixture's screw d = 4.2 mm at 80 mm in 20 mm
    // boards (the net width 900 mm/m is the fixture's block value, filled by hand).
    EXPECT_EQ(z[2], "Lochdurchmesser d\xCE\\L\xCEr = 4.2 mm (d), b\xCE\\n\xCEr = 1000 - d\xCE\\L\xCEr 1000 / e\xCE\\x\xCEr = "
                    "900.0 mm/m mit e\xCE\\x\xCEr = 80 mm, t = 20 mm");
    // The couple raises one board and eases the other; the moment of a board comes from
    // its own force n_yym,d, not from the joint's n_yy,d.
    EXPECT_EQ(z[3], "n\xCE\\yym,d\xCEr = n\xCE\\yy,d\xCEr/2 \xF1 m\xCE\\yy,d\xCEr / e\xCE\\M\xCEr mit e\xCE\\M\xCEr = 60.4 mm "
                    "(je Sto\xE1" "brett, das ma\xE1gebende der beiden)");
    EXPECT_EQ(z[4], "m\xCE\\yy,d\xCEr = |n\xCE\\yym,d\xCEr| t/2 + |q\xCE\\y,d\xCEr|/2 e\xCE\\z\xCEr mit t = 20 mm, "
                    "e\xCE\\z\xCEr = 35 mm (je Sto\xE1" "brett)");
    EXPECT_EQ(Zeile_Mit(z, "\xCE_Beanspruchung"), -1);
    EXPECT_EQ(Zeile_Mit(z, "Negative"), -1);
}

// σ_t,d shows the stress that the row's sign wrote; σ_m,d shows 0 when the board moment
// is negligible, whatever an earlier combination left in that field.
TEST(Fram52ResultsBoards, AxialStressBySignAndNoStaleBendingStress) {
    for (int typ : {0, 2}) {
        auto d = Ergebnis_Stoss(typ);
        d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
        auto setzen = [&](auto& block) {
            block.max_group = 0;
            block.max_slot = 0;
            auto& z = block.zeile[0][0];
            z.n_yym_d = -5.0;       // compression: σ_c was written
            z.sigma_c = -1.25;
            z.sigma_t = 99.0;       // from an earlier combination
            z.M_d = 0.00009;        // negligible
            z.sigma_m = 77.0;       // from an earlier combination
        };
        if (typ == 0) setzen(d->erg_brett_einseitig);
        else setzen(d->erg_brett_beidseitig);
        const std::string text = typ == 0 ? Einseitig(*d) : Beidseitig(*d);
        Brett_Tabelle t = Brett_Tabelle_von(text);
        ASSERT_EQ(t.zeilen.size(), 1u) << typ;
        std::vector<std::string> c = Zellen(t.zeilen[0]);
        ASSERT_EQ(c.size(), 15u) << t.zeilen[0];
        EXPECT_EQ(c[9], "-1.25") << typ;
        EXPECT_EQ(c[10], "0.00") << typ;

        // Tension, and a moment just above the limit: the tensile and the bending stress.
        auto spannen = [&](auto& block) {
            auto& z = block.zeile[0][0];
            z.n_yym_d = 0.001;
            z.sigma_t = 2.5;
            z.M_d = 0.00011;
            z.sigma_m = 0.75;
        };
        if (typ == 0) spannen(d->erg_brett_einseitig);
        else spannen(d->erg_brett_beidseitig);
        c = Zellen(Brett_Tabelle_von(typ == 0 ? Einseitig(*d) : Beidseitig(*d)).zeilen[0]);
        EXPECT_EQ(c[9], "2.50") << typ;
        EXPECT_EQ(c[10], "0.75") << typ;
    }
}

// A board so thick that its section modulus is beyond every number carries nothing in
// the calculation (every stress and ratio ∞). Its chapter prints ∞ (the list writers'
// byte 0xEC) in the section line, in the table and in the verdict, never "inf".
TEST(Fram52ResultsBoards, ABoardWithoutAFiniteSectionShowsInfinity) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    auto d = Ergebnis_Stoss(0);
    d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
    auto& e = d->erg_brett_einseitig;
    e.q_flag = 0;
    e.W_x = e.I_x = inf;
    auto& z = e.zeile[e.max_group][e.max_slot];
    z.n_yym_d = 5.0;
    z.M_d = 1.0;
    z.sigma_t = z.sigma_c = z.sigma_m = z.tau_q = z.tau_xy = inf;
    z.u_sigma = z.u_tau = inf;
    e.u_max = inf;
    const std::string text = Einseitig(*d);
    const std::vector<std::string> zeilen = Zeilen(text);
    const int i = Zeile_Mit(zeilen, X_RICHTUNG);
    ASSERT_GE(i, 1);
    EXPECT_EQ(zeilen[i + 1], "A\xCE\\n\xCEr = 25380 mm\xCE/2\xCEr/m, W\xCE\\n\xCEr = \xEC mm\xCE/3\xCEr/m, I\xCE\\n\xCEr = "
                             "\xEC mm\xCE/4\xCEr/m");
    const Brett_Tabelle t = Brett_Tabelle_von(text);
    ASSERT_EQ(t.zeilen.size(), 1u);
    const std::vector<std::string> c = Zellen(t.zeilen[0]);
    ASSERT_EQ(c.size(), 15u) << t.zeilen[0];
    for (int spalte : {9, 10, 11, 12, 13, 14}) EXPECT_EQ(c[spalte], "\xEC") << spalte << ": " << t.zeilen[0];
    EXPECT_TRUE(r4test::Hat_Zeile(text, "Maximale Ausnutzung des Stabes U\xCE\\max\xCEr = \xEC > 1 => \xCE"
                                        "bNachweis nicht erf\x81llt\xCEr"))
        << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
}

// A thin plate's section values carry the digits its stresses are computed with: a 1 mm
// plate with b_n = 1000 − 7 · 1000 / 80 = 912.5 mm/m has A_n = 912.5 mm²/m, W_n =
// 1² · 912.5 / 6 = 152.083 mm³/m and I_n = 1³ · 912.5 / 12 = 76.0417 mm⁴/m (six
// significant digits); as whole numbers (913, 152, 76) a stress M / W_n recomputed from
// the line was off by up to 0.7 %. A thick board's values stay whole numbers where they are.
TEST(Fram52ResultsBoards, AThinPlatesSectionValuesKeepTheirDigits) {
    auto d = Ergebnis_Stoss(0);
    auto& e = d->erg_brett_einseitig;
    e.A_x = 912.5;
    e.W_x = 912.5 / 6.0;
    e.I_x = 912.5 / 12.0;
    const std::vector<std::string> zeilen = Zeilen(Einseitig(*d));
    const int i = Zeile_Mit(zeilen, X_RICHTUNG);
    ASSERT_GE(i, 1);
    EXPECT_EQ(zeilen[i + 1], "A\xCE\\n\xCEr = 912.5 mm\xCE/2\xCEr/m, W\xCE\\n\xCEr = 152.083 mm\xCE/3\xCEr/m, "
                             "I\xCE\\n\xCEr = 76.0417 mm\xCE/4\xCEr/m");
    e.A_x = 25380.0;
    e.W_x = 114210.0;
    e.I_x = 1541835.0;
    const std::vector<std::string> dick = Zeilen(Einseitig(*d));
    EXPECT_EQ(dick[Zeile_Mit(dick, X_RICHTUNG) + 1],
              "A\xCE\\n\xCEr = 25380 mm\xCE/2\xCEr/m, W\xCE\\n\xCEr = 114210 mm\xCE/3\xCEr/m, I\xCE\\n\xCEr = "
              "1541835 mm\xCE/4\xCEr/m");
}

TEST(Fram52ResultsBoards, VerdictOfTheBoard) {
    auto d = Ergebnis_Stoss(1);
    d->erg_brett_einseitig.u_max = 0.87;
    EXPECT_TRUE(r4test::Hat_Zeile(Einseitig(*d),
                          "Maximale Ausnutzung des Stabes U\xCE\\max\xCEr = 0.87 \xF3 1 => \xCE" "bNachweis erf\x81llt\xCEr"));
}

} // namespace
