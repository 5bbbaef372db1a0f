// Worked examples of the tensile capacity of the Simpson CNA nail and of the buckling of
// an ASSY screw bedded in softwood.
#include "schafttragfaehigkeit.h"

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

TEST(SchafttragfaehigkeitBeispiele, ZugSimpsonCna) {
    AnhangZustand anhang(Anhang::Mit);
    // Kind 45: 4500 below 3.2, 6500 below 3.8, 7500 from 3.8 below 4.1, 17000 from 4.1.
    struct Fall {
        double d, R;
    };
    const Fall faelle[] = {{3.1, 4500.0}, {3.8, 7500.0}, {4.1, 17000.0}};
    for (const Fall& f : faelle) EXPECT_EQ(Zugtragfaehigkeit_VM(VM_SIMPSON_CNA, 0, f.d, 0, 0, 600.0), f.R) << f.d;
}

TEST(SchafttragfaehigkeitBeispiele, KnickenAssy) {
    AnhangZustand anhang(Anhang::Mit);
    // ASSY d = 8, d1 = 5 in C24 (ρk 350), ε = 90°:
    //   N_pl = π · 25 / 4 · 1000 = 19634.95;
    //   c_h = (0.19 + 0.96) · 350 · 180/180 = 402.5; EI = 210000 · π · 625 / 64 = 6442721;
    //   N_ki = √(c_h · EI) = 50923.3; λ = √(N_pl / N_ki) = 0.62095;
    //   k = 0.5 (1 + 0.49 (λ − 0.2) + λ²) = 0.79593; κ = 1 / (k + √(k² − λ²)) = 0.77290;
    //   κ · N_pl = 15175.83, below the withdrawal limit 8 · 11 · 200 = 17600;
    //   l_ef = 50: the withdrawal limit 8 · 11 · 50 = 4400 governs.
    constexpr int C24 = 5;
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 100, 200, 90),
                15175.83281243647, 1e-6);
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 100, 50, 90), 4400.0,
                1e-9);
}

}  // namespace
