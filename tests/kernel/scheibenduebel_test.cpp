// Toothed-plate connectors between two timber members and beside a metal plate, with
// and without annex.
#include "scheibenduebel.h"

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "vm_typ.h"

namespace {

TEST(Scheibenduebel, ZweiHoelzer) {
    // d_c 100 on a 12 mm bolt, h_e 6: g = max(18, 24) = 24, l = max(30, 24) = 30.
    // Base 18·100^1.5 = 18000 (C1, C5, C2), 25·100^1.5 = 25000 (C10, C11).
    // Annex: a3,t = max(110, 84, 80) = 110, k2 = 110/150 = 0.733333; C10: a3,t = 150,
    // k2 = 0.5·150/100 = 0.75; k3 = ρ/350 at most 1.5. Without: k2 1, a3,t 0, k3 uncapped.
    struct Fall {
        Anhang anhang;
        int vm_typ;
        double t1, t2, rho, F, k1, k2, k3, a3t;
    } faelle[] = {
        {Anhang::Mit, VM_SCHDUEBEL_C1, 12, 40, 420, 10800.0, 0.5, 0.7333333333333334, 1.2, 110.00000000000001},
        {Anhang::Mit, VM_SCHDUEBEL_C5, 24, 30, 420, 21600.0, 1.0, 0.7333333333333334, 1.2, 110.00000000000001},
        {Anhang::Mit, VM_SCHDUEBEL_C2, 24, 30, 700, 27000.0, 1.0, 0.7333333333333334, 1.5, 110.00000000000001},
        {Anhang::Ohne, VM_SCHDUEBEL_C1, 24, 30, 700, 36000.0, 1.0, 1.0, 2.0, 0.0},
        {Anhang::Mit, VM_SCHDUEBEL_C10, 24, 30, 420, 30000.0, 1.0, 0.75, 1.2, 150.0},
        {Anhang::Ohne, VM_SCHDUEBEL_C11, 24, 15, 350, 12500.0, 0.5, 1.0, 1.0, 0.0},
        {Anhang::Mit, VM_RINGDUEBEL_A1, 24, 30, 350, 0.0, 1.0, 0.7333333333333334, 1.0, 110.00000000000001},
        {Anhang::Ohne, VM_SCHDUEBEL_B1, 24, 30, 350, 0.0, 1.0, 1.0, 1.0, 0.0},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        STIFT_RESULT r{};
        r.t1_erf = 50.0;  // raised, never lowered
        EXPECT_NEAR(Calc_Scheibenduebel(f.vm_typ, 100, 12, 6, f.t1, f.t2, f.rho, &r), f.F, 1e-9) << f.vm_typ;
        EXPECT_NEAR(r.k1_duebel, f.k1, 1e-12) << f.vm_typ;
        EXPECT_NEAR(r.k2_duebel, f.k2, 1e-12) << f.vm_typ;
        EXPECT_NEAR(r.k3_duebel, f.k3, 1e-12) << f.vm_typ;
        EXPECT_NEAR(r.a3t_duebel, f.a3t, 1e-12) << f.vm_typ;
        EXPECT_EQ(r.t1_erf, 50.0);
        EXPECT_EQ(r.t2_erf, 30.0);
        EXPECT_NEAR(Calc_Scheibenduebel(f.vm_typ, 100, 12, 6, f.t1, f.t2, f.rho, nullptr), f.F, 1e-9);
    }
}

TEST(Scheibenduebel, EinseitigNebenMetall) {
    // One timber member: g = max(5·6, 24) = 30; t 15 → k1 = 0.5; k3 420/350 = 1.2:
    // 0.5·1.2·18000 = 10800. t2_erf raised to 30, t1_erf left alone.
    for (const Anhang a : {Anhang::Ohne, Anhang::Mit}) {
        AnhangZustand anhang(a);
        STIFT_RESULT r{};
        r.t1_erf = 7.0;
        EXPECT_NEAR(Calc_Scheibenduebel_Einseitig(VM_SCHDUEBEL_C1, 100, 12, 6, 15, 420, &r), 10800.0, 1e-9);
        EXPECT_EQ(r.k1_duebel, 0.5);
        EXPECT_EQ(r.t2_erf, 30.0);
        EXPECT_EQ(r.t1_erf, 7.0);
        EXPECT_EQ(Calc_Scheibenduebel_Einseitig(VM_RINGDUEBEL_A1, 100, 12, 6, 15, 420, nullptr), 0.0);
    }
}

} // namespace
