// Tensile capacity by fastener kind and the buckling of fully threaded screws bedded in
// timber, limited by their withdrawal.
#include "schafttragfaehigkeit.h"

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr double TOL_Schafttragfaehigkeit = 1e-6;
constexpr int C24_Schafttragfaehigkeit = 5;

TEST(Zugtragfaehigkeit, NachArt) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int vm;
        int variante;
        double d;
        int rostfrei;
        int st_guete;
        double f_u;
        double erwartet;
    } faelle[] = {
        // ASSY d 8: first column 22000 for the catalogue kinds and the user-defined screw of
        // variant 2, second column 21500 otherwise; stainless 12000.
        {VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 0, 0, 0, 22000},
        {VM_ASSY_VG_SENKKOPF, 0, 8, 0, 0, 0, 22000},
        {VM_ASSY_BENUTZER, 2, 8, 0, 0, 0, 22000},
        {VM_ASSY_BENUTZER, 0, 8, 0, 0, 0, 21500},
        {VM_ASSY_BENUTZER, 1, 10, 0, 0, 0, 26000},
        {VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 1, 0, 0, 12000},
        // SPAX: carbon steel 11000 at d 6 with an annex, stainless 7100.
        {VM_SPAX_SENKKOPF_TG, 0, 6, 0, 0, 0, 11000},
        {VM_SPAX_BENUTZER, 0, 6, 1, 0, 0, 7100},
        // Simpson CNA by diameter: below 3.2 4500, below 3.8 6500, below 4.1 7500, then 17000.
        {VM_SIMPSON_CNA, 0, 3.1, 0, 0, 0, 4500},
        {VM_SIMPSON_CNA, 0, 3.2, 0, 0, 0, 6500},
        {VM_SIMPSON_CNA, 0, 3.8, 0, 0, 0, 7500},
        {VM_SIMPSON_CNA, 0, 4.0, 0, 0, 0, 7500},
        {VM_SIMPSON_CNA, 0, 4.1, 0, 0, 0, 17000},
        // Simpson CSA: 3500 below 4.1, else 4900.
        {VM_SIMPSON_CSA, 0, 4.0, 0, 0, 0, 3500},
        {VM_SIMPSON_CSA, 0, 4.1, 0, 0, 0, 4900},
        // Bolt M12 of its steel grade on the thread's stress area 84.3 mm² (EN 1993-1-8
        // Table 3.4, k2 0.9): FK 4.6 0.9·400·84.3 = 30348; FK 8.8 60696 (the record's
        // f_u,k does not count).
        {VM_BOLZEN, 0, 12, 0, 23, 999, 30348.0},
        {VM_BOLZEN, 0, 12, 0, 27, 999, 60696.0},
        // Staple, two legs: 0.9·800·2·π·1.8²/4 = 3664.35; nail 0.9·600·π·4²/4 = 6785.84.
        {VM_KLAMMER, 0, 1.8, 0, 0, 800, 3664.353671},
        {VM_NAGEL, 0, 4, 0, 0, 600, 6785.840132},
        {VM_STABDUEBEL, 0, 4, 0, 23, 600, 6785.840132},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Zugtragfaehigkeit_VM(f.vm, f.variante, f.d, f.rostfrei, f.st_guete, f.f_u), f.erwartet, 1e-5)
            << f.vm << " d " << f.d;
    AnhangZustand ohne(Anhang::Ohne);
    EXPECT_EQ(Zugtragfaehigkeit_VM(VM_SPAX_SENKKOPF_TG, 0, 6, 0, 0, 0), 5500.0);
}

TEST(Knicktragfaehigkeit, AssyUndSpax) {
    AnhangZustand anhang(Anhang::Mit);
    // ASSY d 8, d1 5 in C24_Schafttragfaehigkeit (ρ 350) at 90°: N_pl = π·25/4·1000 = 19634.95;
    // c_h = (0.19 + 0.96)·350·180/180 = 402.5, EI = 210000·π·5⁴/64 = 6442741,
    // N_ki = √(c_h·EI) = 50923, λ = √(N_pl/N_ki) = 0.62095, k = 0.79620, κ = 0.77290:
    // κ·N_pl = 15175.83 for l_ef 200; the withdrawal d·11·l_ef limits l_ef 50 to 4400.
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24_Schafttragfaehigkeit, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 100, 200, 90), 15175.832812,
                1e-5);
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24_Schafttragfaehigkeit, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 100, 50, 90), 4400.0, TOL_Schafttragfaehigkeit);
    // Stainless: f_y 500, N_pl 9817.48, λ 0.43908, κ 0.87645 → 8604.52.
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24_Schafttragfaehigkeit, VM_ASSY_BENUTZER, 1, 8, 5, 100, 200, 90), 8604.521929, 1e-5);
    // At 45° the bedding drops to 3/4: λ 0.66725, κ 0.74485 → 14625.07.
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24_Schafttragfaehigkeit, VM_ASSY_VG_SENKKOPF, 0, 8, 5, 100, 200, 45), 14625.070302,
                1e-5);
    // SPAX: the same buckling value; its withdrawal limit 12·8·l_ef·(ρ/350)^0.8 /
    // (1.2 cos²ε + sin²ε): l_ef 30 at 45°: 2880/1.1 = 2618.18.
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24_Schafttragfaehigkeit, VM_SPAX_SENKKOPF_VG, 0, 8, 5, 100, 200, 90), 15175.832812,
                1e-5);
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24_Schafttragfaehigkeit, VM_SPAX_SENKKOPF_VG, 0, 8, 5, 100, 30, 45), 2618.181818,
                1e-5);
    // A bedding so stiff that λ ≤ 0.2 (a steel member, ρ 78500: λ = 0.1605): N_pl.
    EXPECT_NEAR(Knicktragfaehigkeit_VM(MAT_STAHLBLECH, 0, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 100, 500, 90), 19634.954085,
                1e-5);
    // Other kinds do not buckle here; without density or core there is no bedding and no
    // capacity (no NaN).
    for (int vm : {int{VM_NAGEL}, int{VM_SCHRAUBE_1A}, int{VM_STABDUEBEL}, 19})
        EXPECT_EQ(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24_Schafttragfaehigkeit, vm, 0, 8, 5, 100, 200, 90), 0.0) << vm;
    EXPECT_EQ(Knicktragfaehigkeit_VM(MAT_FURNIERSCHICHTHOLZ, 0, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 100, 200, 90), 0.0);
    EXPECT_EQ(Knicktragfaehigkeit_VM(MAT_NADELHOLZ, C24_Schafttragfaehigkeit, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 0, 100, 200, 90), 0.0);
}

TEST(Knicktragfaehigkeit, ImBrettsperrholz) {
    AnhangZustand anhang(Anhang::Mit);
    // Five C24_Schafttragfaehigkeit layers: the mean density over 0..depth is 350, as in solid C24_Schafttragfaehigkeit.
    const CLT_LAYUP lay = Bsp_Fuenf_Lagen_C24(1);
    EXPECT_NEAR(Knicktragfaehigkeit_BSP(&lay, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 120, 200, 90), 15175.832812, 1e-5);
    // A C30 cross layer stiffens the bedding over 0..60: ρ = (40·350 + 20·380)/60 = 360,
    // c_h = 1.15·360 = 414, λ = 0.61659, κ = 0.77551 → 15227.05; over 0..40 only C24_Schafttragfaehigkeit.
    CLT_LAYUP c30 = lay;
    c30.schicht[1].mat_guete = 7;
    EXPECT_NEAR(Knicktragfaehigkeit_BSP(&c30, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 60, 200, 90), 15227.048356, 1e-5);
    EXPECT_NEAR(Knicktragfaehigkeit_BSP(&c30, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 40, 200, 90), 15175.832812, 1e-5);
    EXPECT_EQ(Knicktragfaehigkeit_BSP(nullptr, VM_ASSY_VG_ZYLINDERKOPF, 0, 8, 5, 60, 200, 90), 0.0);
}

} // namespace
