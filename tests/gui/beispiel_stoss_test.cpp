// The bundled position as a new user tries it: boards of softwood (C24, 40 mm) on both
// faces with M12 bolts (FK 4.6, washer 44 mm), two rows on their least distances with
// "min" (36 mm from the joint edge, the panels' 3d, and 4d = 48 mm apart) at e_x =
// 60 mm, the board 265 mm wide (the outer row 132.5 − 36 − 48 = 48.5 mm from its edge,
// 4d asked); the sample's panels and load cases
// (self weight q_y,k 1.8, permanent q_y,k 1.2, office q_y,k 2.0, wind n_yy,k 4.5 and
// n_xy,k 8.5). The sample's wind load across the joint is refused; without it the
// fasteners hold but the board does not: it bends across its grain.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <cmath>
#include <string>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "mainwindow47.h"
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "rmx_position.h"
#include "test_support.h"

namespace {

constexpr int C24_Beispiel = 5;
constexpr int FK_4_6 = 23;

// The sample position read from its file and set up as the user tried it.
void Wie_Ausprobiert(FRAM52_DATA& d) {
    ASSERT_EQ(d.read_data(), 1);
    d.stoss.stosstyp = STOSSTYP_BRETT_BEIDSEITIG;
    d.stoss.brett_mat_typ = MAT_NADELHOLZ;
    d.stoss.brett_mat_guete = C24_Beispiel;
    d.stoss.brett_dicke = 40.0;
    d.stoss.brett_breite = 265.0;
    d.stoss.reihen = 2;
    d.stoss.rand = 36.0;
    d.stoss.a2 = 48.0;
    d.stoss.a1 = 60.0;
    d.erg_vm_beidseitig.anordnung = 0;
    d.vm.typ = VM_BOLZEN;
    d.vm.d = 12.0;
    d.vm.guete = FK_4_6;
    d.vm.f_uk = 400.0;
    d.vm.passbolzen = 0;
    d.vm.gewindestange = 0;
    d.vm.unterlegscheibe = 1;
    d.vm.d_scheibe = 44.0;
    d.vm.d_k = 44.0;
    d.berechnet = false;
}

// The place (group, slot) of the combination of this load-duration class and these
// design forces q_y,d and n_xy,d.
bool Kombination(const FRAM52_DATA& d, int kled, double q_y_d, double n_xy_d, int* g, int* s) {
    for (int i = 0; i < KOMBI_GRUPPEN; ++i) {
        if (d.kombinationen.gruppe[i].aktiv == 0) continue;
        for (int j = 0; j < KOMBI_SLOTS; ++j) {
            const LAST_KOMBI& k = d.kombinationen.gruppe[i].kombi[j];
            if (k.aktiv != 0 && k.kled == kled && std::fabs(k.q_y_d - q_y_d) < 1e-9 &&
                std::fabs(k.n_xy_d - n_xy_d) < 1e-9) {
                *g = i;
                *s = j;
                return true;
            }
        }
    }
    return false;
}

bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class BeispielStoss : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

} // namespace

// The wind's n_yy,k = 4.5 kN/m across the joint cannot pass a softwood board: the joint is
// not verified, and the report says which force of which load case it refuses.
TEST_F(BeispielStoss, TheWindAcrossTheJointIsRefused) {
    Wie_Ausprobiert(Daten);
    EXPECT_EQ(Daten.calculate(), VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN);
    EXPECT_TRUE(Daten.ergebnisse.isEmpty());
    EXPECT_EQ(Daten.lastfaelle[4].n_yy, 4.5);  // the entered value stays
    ASSERT_EQ(Daten.makeLqtFiles(true), 0);
    const std::string bericht = j7test::Read_File(Lqt_Datei);
    EXPECT_TRUE(Hat(bericht, " LF5: n\xCE\\yy,k\xCEr = 4.500 kN/m wird von dieser Verbindung nicht \x81" "bertragen\n"));
    EXPECT_TRUE(Hat(bericht, "\xCE" "bDie Verbindung kann nicht nachgewiesen werden ==>\xCEr"));
    EXPECT_TRUE(Hat(bericht, " Lastkomponente wird von dieser Verbindung nicht \x81" "bertragen\n"));
    EXPECT_FALSE(Hat(bericht, "Gesamtausnutzung"));
}

// Without the wind's n_yy,k the joint is calculated. The wind-leading combination
// 1.35 G + 1.5 W (short to instantaneous, k_mod 1.0 of board and panels) has q_y,d =
// 1.35 (1.8 + 1.2) = 4.05 kN/m and n_xy,d = 1.5 · 8.5 = 12.75 kN/m; the combination
// 1.35 G + 1.5 Q (medium-term, k_mod 0.8), running number 5 (after the four permanent
// combinations: each permanent load case its own γ_G), has 4.05 + 1.5 · 2.0 = 7.05.
//   Fasteners: each board takes half the transverse force over e_x = 60 mm:
//   F_q = 60 · 0.5 · 4.05 = 121.5 N; e_D = 36 + (132.5 − 36) · 2/3 = 100.333 mm;
//   Z_d = 121.5 · 100.333 / 64.333 = 189.49 N on the row nearest the joint; the washer
//   bears 3 · 2.5 · π/4 (44² − 13²) = 10408.5 N, F_ax,Rd = 10408.5 · 1.0 / 1.3 = 8006.5 N:
//   U_Fax = 0.0237.
//   Board (per board, per metre): M = 0.5 · q_y,d · e_Z = 0.5 · 4.05 · 0.036 = 0.0729 kNm/m;
//   net width 1000 − 13 · 1000 / 60 = 783.33 mm, W = 40² · 783.33 / 6 = 208889 mm³;
//   σ_m = 72900 / 208889 = 0.3490 N/mm². Across its grain the board holds f_t,d =
//   0.6 · 0.4 · 1.0 / 1.3 = 0.18462 N/mm², in bending too: u_σ = 0.3490 / 0.18462 = 1.890.
//   Combination 5: M = 0.1269, σ_m = 0.6075, f_t,d = 0.24 · 0.8 / 1.3 = 0.14769: u_σ =
//   4.113, the board's maximum (with f_m,k = 24 it would have been 0.10).
TEST_F(BeispielStoss, WithoutItTheSoftwoodBoardFailsAcrossItsGrain) {
    Wie_Ausprobiert(Daten);
    Daten.lastfaelle[4].n_yy = 0.0;
    ASSERT_EQ(Daten.calculate(), 0);

    int g = 0, s = 0;
    ASSERT_TRUE(Kombination(Daten, 5, 4.05, 12.75, &g, &s));
    const ERGEBNIS_VM_ZEILE& vm = Daten.erg_vm_beidseitig.zeile[g][s];
    EXPECT_NEAR(Daten.erg_vm_beidseitig.e_D, 301.0 / 3.0, 1e-9);
    EXPECT_NEAR(Daten.kombinationen.gruppe[g].kombi[s].q_y_d, 4.05, 1e-12);
    EXPECT_NEAR(vm.F_q, 121.5, 1e-9);
    EXPECT_NEAR(vm.Z_d, 121.5 * 301.0 / 193.0, 1e-9);
    EXPECT_NEAR(vm.u_Fax, 0.0237, 0.00005);
    const ERGEBNIS_BRETT_BEIDSEITIG_ZEILE& b15 = Daten.erg_brett_beidseitig.zeile[g][s];
    EXPECT_NEAR(b15.sigma_m, 72900.0 / (40.0 * 40.0 * (1000.0 - 13000.0 / 60.0) / 6.0), 1e-9);
    EXPECT_NEAR(b15.f_t_d, 0.18461538461538463, 1e-12);
    EXPECT_EQ(b15.f_m_d, b15.f_t_d);
    EXPECT_NEAR(b15.u_sigma, 1.8903590425531913, 1e-9);

    ASSERT_TRUE(Kombination(Daten, 2, 7.05, 0.0, &g, &s));
    EXPECT_EQ(Daten.kombinationen.gruppe[g].kombi[s].nummer, 5);
    const ERGEBNIS_BRETT_BEIDSEITIG_ZEILE& b3 = Daten.erg_brett_beidseitig.zeile[g][s];
    EXPECT_NEAR(b3.k_mod, 0.8, 1e-12);
    EXPECT_NEAR(b3.u_sigma, 4.11328125, 1e-9);
    EXPECT_EQ(Daten.erg_brett_beidseitig.u_max, b3.u);
    EXPECT_EQ(Daten.max_ausnutzung, b3.u);

    ASSERT_EQ(Daten.makeLqtFiles(true), 0);
    const std::string bericht = j7test::Read_File(Lqt_Datei);
    EXPECT_TRUE(Hat(bericht, "Maximale Ausnutzung des Stabes U\xCE\\max\xCEr = 4.11 > 1 => \xCE" "bNachweis nicht erf\x81llt\xCEr"));
    EXPECT_TRUE(Hat(bericht, "Gesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE" "b = 4.113 > 1"));
    EXPECT_TRUE(Hat(bericht, "nicht ok. !!"));
    // The note names the factor 0.6 on f_t,90,k, so that f_t,d = 0.6 · 0.8 · 0.40 / 1.3 =
    // 0.14769 and with it u_σ can be re-checked from the report.
    EXPECT_TRUE(Hat(bericht, " Sto\xE1" "brett aus Nadelholz, beansprucht quer zur Faser, mit k\xCE\\mod\xCEr der Zeile und "
                             "\xC0\xCE\\M\xCEr = 1.30:"));
    EXPECT_TRUE(Hat(bericht, " f\xCE\\t,d\xCEr = f\xCE\\m,d\xCEr = 0.6 k\xCE\\mod\xCEr f\xCE\\t,90,k\xCEr / \xC0\xCE\\M\xCEr mit "
                             "f\xCE\\t,90,k\xCEr = 0.40 N/mm\xCE/2\xCEr"));
    EXPECT_TRUE(Hat(bericht, " Faktor 0.6: "));
    EXPECT_FALSE(Hat(bericht, "wird von dieser Verbindung nicht"));
}

// The board must hold both rows on each side of the joint with its own edge distance
// beyond the outer row: 2 (e_Z + (n − 1) a2 + a_4,t) + 1 mm, with the rows' distance
// e_Z = 40 and the spacing a2 = 60 as entered. An M12 bolt in the softwood board has
// a_4,t = max((2 + 2 sin 90°) d, 3d) = 4 · 12 = 48 mm: 2 (40 + 60 + 48) + 1 = 297 mm.
// The panels' own edge distance 3d = 36 mm stays below e_Z. With a2 = 80:
// 2 (40 + 80 + 48) + 1 = 337 mm. With "min" the rows stand on their least distances,
// e_Z = 36 and a2 = 4d = 48: 2 (36 + 48 + 48) + 1 = 265 mm.
TEST_F(BeispielStoss, TheLeastBoardWidthHoldsTheRowsAsEntered) {
    Wie_Ausprobiert(Daten);
    Daten.stoss.brett_breite = 400.0;
    Daten.stoss.rand = 40.0;
    Daten.stoss.a2 = 60.0;
    ASSERT_EQ(Daten.write_data(), 1);
    j7test::Daten_Zuruecksetzen();
    MainWindow47 w;
    // The bolt's diameter is chosen from the catalogue list.
    const int m12 = w.cob_vm_d->findText(QStringLiteral("12.00 mm"));
    ASSERT_GE(m12, 0);
    w.cob_vm_d->setCurrentIndex(m12);
    EXPECT_EQ(w.sb_deck_b->minimum(), 297);
    EXPECT_EQ(w.sb_deck_b->value(), 400);
    w.sb_Vm_a2->setValue(80);
    EXPECT_EQ(w.sb_deck_b->minimum(), 337);
    w.sb_VM_rand->setValue(50);
    EXPECT_EQ(w.sb_deck_b->minimum(), 357);
    w.cbDeckbrett_min->setChecked(true);
    EXPECT_EQ(w.sb_deck_b->minimum(), 265);
    EXPECT_EQ(w.sb_deck_b->value(), 265);
}

// The bundled position exactly as it ships, calculated in the window as a new user does
// first: plywood F20/10 board of 27 mm on top, its face grain along the joint (flag 0),
// SPAX 6 × 100 in two rows 40 mm from the joint edge, the spacing a1 at its least value,
// 0.85 · 5 d = 25.5 mm in the plywood at 90° to the grain, rounded up to 26 mm; panels in
// service class 1; the annex "Deutschland" (k_mod as EN 1995-1-1 Table 3.1, γM 1.3 for
// plywood).
// The board spans across the joint, across its face grain: it bends and shears as a
// plate perpendicular to the face grain, F20/10 f_m,k 10 and the rolling shear f_v,k 0.6
// N/mm² (EN 12369-2 values ⊥; the values ∥, 20 and 0.9, belong to a face grain across
// the joint).
// Governing is combination 5, 1.35 (1.8 + 1.2) + 1.5 · 2.0 = 7.05 kN/m (medium-term, k_mod 0.8):
//   f_v,d = 0.8 · 0.6 / 1.3 = 0.369231 N/mm²;
//   b_net = 1000 − 6 · 1000 / 26 = 769.231 mm per metre, A = 27 · 769.231 = 20769.23 mm²;
//   τ_d = 1.5 · 7050 / 20769.23 = 0.509167 N/mm²: u = 0.509167 / 0.369231 = 1.378993.
//   Its bending, M = 7.05 · 0.040 = 0.282 kNm/m on W = 27² · 769.231 / 6 = 93461.5 mm³,
//   σ_m = 3.017284 against f_m,d = 0.8 · 10 / 1.3 = 6.153846, is 0.490.
// The joint fails on the board: the first calculation says so in red.
TEST_F(BeispielStoss, TheShippedPositionFailsOnItsBoardInRollingShear) {
    MainWindow47 w;
    emit w.actionCalculation->triggered();
    ASSERT_TRUE(Daten.berechnet);
    EXPECT_EQ(Daten.stoss.brett_mat_typ, MAT_SPERRHOLZ);
    EXPECT_EQ(Daten.stoss.brett_quer, 0);
    EXPECT_EQ(Daten.stoss.a1, 26.0);
    const ERGEBNIS_BRETT_EINSEITIG& b = Daten.erg_brett_einseitig;
    EXPECT_EQ(b.f_v_k, 0.6);
    EXPECT_EQ(b.f_m_k, 10.0);
    EXPECT_NEAR(b.A_x, 20769.230769230770, 1e-9);
    const LAST_KOMBI& k = Daten.kombinationen.gruppe[b.max_group].kombi[b.max_slot];
    EXPECT_EQ(k.nummer, 5);
    EXPECT_NEAR(k.q_y_d, 7.05, 1e-12);
    const ERGEBNIS_BRETT_EINSEITIG_ZEILE& z = b.zeile[b.max_group][b.max_slot];
    EXPECT_NEAR(z.k_mod_A, 0.8, 1e-12);
    EXPECT_NEAR(z.f_v_d, 0.36923076923076923, 1e-12);
    EXPECT_NEAR(z.tau_q, 0.50916666666666667, 1e-12);
    EXPECT_NEAR(z.sigma_m, 3.0172839506172840, 1e-9);
    EXPECT_NEAR(z.u_sigma, 0.49030864197530864, 1e-9);
    EXPECT_NEAR(z.u, 1.3789930555555556, 1e-9);
    EXPECT_EQ(z.u, z.u_tau_q);
    ASSERT_EQ(Daten.ergebnisse.size(), 2);
    EXPECT_EQ(Daten.ergebnisse[1].name, QString::fromUtf8("Stoßbrett"));
    EXPECT_EQ(Daten.ergebnisse[1].ausnutzung, b.u_max);
    EXPECT_EQ(Daten.max_ausnutzung, b.u_max);
    EXPECT_TRUE(w.gb_ergebnisse->styleSheet().contains(QStringLiteral("color : red")));
    const std::string bericht = j7test::Read_File(Lqt_Datei);
    EXPECT_TRUE(Hat(bericht, "Gesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE" "b = 1.379 > 1"));
}
