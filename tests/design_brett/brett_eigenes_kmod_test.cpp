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
