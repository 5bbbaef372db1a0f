// A splice board's strengths take the board's own k_mod (EN 1995-1-1 2.4.1, 3.1.3); the
// mean √(k_mod,1 · k_mod,2) of eq. (2.6) belongs to connections. The board covers both
// panels and lies in the higher of their service classes; each panel takes its own.
#include <cmath>

#include "brett_fuge.h"

// OSB/3 22 mm (18 < t ≤ 25: in-plane f_t,k 6.8 N/mm²), both panels in service class 2,
// a permanent normal force: k_mod of OSB/3 in class 2, permanent 0.3 (the panels 0.6);
// γM 1.2: f_t,d = 0.30 · 6.8 / 1.2 = 1.700 N/mm² (with √(0.3 · 0.6) it was 2.404).
TEST(BrettEigenesKmod, OsbBoardTakesItsOwnKmod) {
    Anhang anhang(true, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    d->stoss.brett_mat_typ = MAT_OSB;
    d->stoss.brett_mat_guete = 1;
    d->stoss.brett_dicke = 22.0;
    d->platte1.nkl = 2;
    d->platte2.nkl = 2;
    Lastfall(*d, 0, 5.0);
    d->calculate();
    const ERGEBNIS_BRETT_ZEILE& z = d->erg_brett_einseitig.zeile[0][0];
    EXPECT_EQ(d->erg_brett_einseitig.f_t_k, 6.8);
    EXPECT_EQ(z.k_mod_A, 0.3);
    EXPECT_EQ(z.k_mod_B, 0.6);
    EXPECT_EQ(z.k_mod, 0.3);
    EXPECT_EQ(z.gamma_M, 1.2);
    EXPECT_NEAR(z.f_t_d, 1.7, 1e-12);
}

// Own case: plywood grade 3 (in-plane f_t,k 29) over panel 1 in service class 1 and panel 2
// in class 3: the board lies in class 3, k_mod permanent 0.5; the panels 0.6 (class 1) and
// 0.5 (class 3), the smaller 0.5 (both took panel 1's class, 0.6, before). f_t,d = 0.5 ·
// 29 / 1.2 = 12.0833 N/mm².
TEST(BrettEigenesKmod, BoardInTheHigherServiceClassOfThePanels) {
    Anhang anhang(true, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    d->platte2.nkl = 3;
    Lastfall(*d, 0, 5.0);
    d->calculate();
    const ERGEBNIS_BRETT_ZEILE& z = d->erg_brett_einseitig.zeile[0][0];
    EXPECT_EQ(z.k_mod_A, 0.5);
    EXPECT_EQ(z.k_mod_B, 0.5);
    EXPECT_EQ(z.k_mod, 0.5);
    EXPECT_NEAR(z.f_t_d, 0.5 * 29.0 / 1.2, 1e-12);
}

// The annex's k_mod table is what the calculation takes for solid timber and the CLT
// panels, as the report prints it: a user annex with "mittel", class 1 = 0.70 (EN 1995-1-1
// Table 3.1: 0.80). Softwood C24 board 27 mm on top, SPAX 6 mm at e_x = 100 mm (net width
// 940 mm, W = 27² · 940 / 6 = 114210 mm³), rows 42 mm from the edge; imposed load q_y,k 2.0
// alone: q_y,d = 1.5 · 2.0 = 3.0 kN/m (medium-term).
//   M = −|q_y,d · e_Z| = −3.0 · 0.042 = −0.126 kNm/m; σ_m = 126000 / 114210 = 1.10323089 N/mm².
//   Across its grain the board bends with f_t,k = 0.6 · 0.4 = 0.24 N/mm²:
//   f_m,d = 0.70 · 0.24 / 1.3 = 0.12923077 N/mm², u = 1.10323089 / 0.12923077 = 8.5369057
//   (with 0.80 it was 7.4697925: the ratio 0.8 / 0.7).
// The panels' layers are C24 as well: k_mod_B = 0.70, the fasteners' k_mod √(0.7 · 0.7).
TEST(BrettEigenesKmod, TheAnnexTableIsTheKmodOfTimberAndOfTheClt) {
    struct Fall {
        double kmod_mittel_nkl1;
        double u;
    };
    for (const Fall& f : {Fall{0.80, 7.4697925}, Fall{0.70, 8.5369057}}) {
        SCOPED_TRACE(f.kmod_mittel_nkl1);
        Anhang anhang(true, false, false);
        anhang.ec5().kmod[NAD_EC5_MITTEL][0] = f.kmod_mittel_nkl1;
        auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
        d->stoss.brett_mat_typ = MAT_NADELHOLZ;
        d->stoss.brett_mat_guete = C24;
        Lastfall(*d, 2, 0.0, 0.0, 2.0);
        ASSERT_EQ(d->calculate(), 0);
        const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
        const ERGEBNIS_BRETT_EINSEITIG_ZEILE& z = e.zeile[e.max_group][e.max_slot];
        EXPECT_NEAR(d->kombinationen.gruppe[e.max_group].kombi[e.max_slot].q_y_d, 3.0, 1e-12);
        EXPECT_EQ(z.k_mod_A, f.kmod_mittel_nkl1);
        EXPECT_EQ(z.k_mod_B, f.kmod_mittel_nkl1);
        EXPECT_NEAR(z.f_m_d, f.kmod_mittel_nkl1 * 0.24 / 1.3, 1e-12);
        EXPECT_NEAR(z.u, f.u, 1e-7);
        EXPECT_EQ(e.u_max, z.u);
        const ERGEBNIS_VM_ZEILE& vm = d->erg_vm_einseitig.zeile[e.max_group][e.max_slot];
        EXPECT_NEAR(vm.k_mod, f.kmod_mittel_nkl1, 1e-12);
    }
}
