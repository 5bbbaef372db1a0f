// Required thicknesses and the penetration and thickness factor k: at the 4 d limit,
// beside thin, intermediate and thick steel and aluminium plates, for the Simpson
// nails, in double shear, and the routines' own rules.
#include "eindringung.h"

#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double HALB_PI = 3.14159265359 / 2.0;

// k and its parts for a fastener in C24 (ρ 350) as member 2 with f_u 600.
struct K {
    int code = -1;
    double t_pen = -1, k = -1, Q = -1, R = -1;
    int art = -1;
};

K Faktor(int vm_typ, int schnitte, double d, double l, double t1, double t2, int mat1 = MAT_NADELHOLZ,
         double rho1 = 350.0, int guete1 = 5) {
    K e;
    e.code = Calc_k_Eindring(vm_typ, 600.0, schnitte, d, l, 90.0, 0, 0, 0, 0, t1, t2, rho1, 350.0, mat1,
                             MAT_NADELHOLZ, guete1, 5, nullptr, nullptr, &e.t_pen, &e.art, &e.k, &e.Q, &e.R);
    return e;
}

// Nail d = 4 in C24 / C24, f_u 600: M = 0.3·600·4^2.6 = 6616.50, f_h = 0.082·350·4^−0.3 =
// 18.934939 on both sides (β = 1): Q = R = 1.15 (2 √½ + 2) √(M / (f_h d)) = 36.697867.
constexpr double Q_NAGEL = 36.69786675487285;

TEST(Eindringung, NagelAnDer4dGrenze) {
    AnhangZustand anhang(Anhang::Mit);
    // t1 30: S = 30 / 36.6979 = 0.817486. Point 15 mm into member 2 (below 4 d): k = 0;
    // 16 mm: min(16 / 36.6979, S) = 0.435993; 50 mm: S.
    // (Code 2: the point stays within member 2 as far as its own length; 1 beyond.)
    struct Fall {
        double l, t_pen, k;
        int code;
    } faelle[] = {{45, 15, 0.0, 2}, {46, 16, 16.0 / Q_NAGEL, 1}, {80, 50, 30.0 / Q_NAGEL, 1}};
    for (const Fall& f : faelle) {
        const K e = Faktor(VM_NAGEL, 1, 4.0, f.l, 30, 60);
        EXPECT_EQ(e.code, f.code) << f.l;
        EXPECT_NEAR(e.t_pen, f.t_pen, 1e-9) << f.l;
        EXPECT_NEAR(e.k, f.k, 1e-9) << f.l;
        EXPECT_NEAR(e.Q, Q_NAGEL, 1e-9) << f.l;
        EXPECT_NEAR(e.R, Q_NAGEL, 1e-9) << f.l;
        EXPECT_EQ(e.art, 1) << f.l;  // the minimum penetration (d under this annex) is met
    }
    // Too short to leave member 1 (code 0): k = 0; through both members (code 4): k = 1.
    EXPECT_EQ(Faktor(VM_NAGEL, 1, 4.0, 30, 30, 60).k, 0.0);
    const K durch = Faktor(VM_NAGEL, 1, 4.0, 100, 30, 60);
    EXPECT_EQ(durch.code, 4);
    EXPECT_EQ(durch.k, 1.0);
    EXPECT_EQ(durch.t_pen, 60.0);
}

TEST(Eindringung, DoppelschnittigSpitzeImDrittenHolz) {
    AnhangZustand anhang(Anhang::Mit);
    // Outer members 30, middle 40: R = 1.15·4/√2·√(M / (f_h d)) = 30.401508 < 40, so a = 1.
    //   l 80: the point is 10 mm into the third member (below 4 d): t_pen reported as
    //         t2 = 40, k = S = 30 / 36.6979;
    //   l 90: 20 mm (≥ 4 d) and Q > 20: S = 20 / 36.6979 = 0.544991.
    K e = Faktor(VM_NAGEL, 2, 4.0, 80, 30, 40);
    EXPECT_EQ(e.code, 3);
    EXPECT_NEAR(e.t_pen, 40.0, 1e-9);
    EXPECT_NEAR(e.R, 30.40150824005811, 1e-9);
    EXPECT_NEAR(e.k, 30.0 / Q_NAGEL, 1e-9);
    e = Faktor(VM_NAGEL, 2, 4.0, 90, 30, 40);
    EXPECT_NEAR(e.t_pen, 20.0, 1e-9);
    EXPECT_NEAR(e.k, 20.0 / Q_NAGEL, 1e-9);
}

TEST(Eindringung, NebenMetallblechen) {
    // Nail d = 4, the point 30 mm into C24: Q = 0.1, k = 30 / R with R = Y·10 d + (1 − Y)·9 d:
    //   steel 2 (thin) 36, 3 (Y = 0.5) 38, 4 (thick) 40; aluminium (X = ∛3) 2.8849 thin,
    //   4 between Y = 2·4/(∛3·4) − 1 = 0.386723 → 37.546890, 5.77 thick; special nail 23
    //   thick from 2 mm; the Simpson nails always 8 d = 32.
    struct Fall {
        int vm_typ, mat;
        double t1, R;
    } faelle[] = {
        {VM_NAGEL, MAT_STAHLBLECH, 2.0, 36.0},       {VM_NAGEL, MAT_STAHLBLECH, 3.0, 38.0},
        {VM_NAGEL, MAT_STAHLBLECH, 4.0, 40.0},       {VM_NAGEL, MAT_ALUMINIUMBLECH, 2.8849, 36.0},
        {VM_NAGEL, MAT_ALUMINIUMBLECH, 4.0, 37.54689019480508},
        {VM_NAGEL, MAT_ALUMINIUMBLECH, 5.77, 40.0},  {23, MAT_STAHLBLECH, 2.0, 40.0},
        {VM_SIMPSON_CNA, MAT_STAHLBLECH, 2.0, 32.0}, {VM_SIMPSON_CSA, MAT_ALUMINIUMBLECH, 8.0, 32.0},
    };
    for (const Anhang a : {Anhang::Ohne, Anhang::Mit}) {
        AnhangZustand anhang(a);
        for (const Fall& f : faelle) {
            const K e = Faktor(f.vm_typ, 1, 4.0, f.t1 + 30.0, f.t1, 60, f.mat, 0.0, -1);
            EXPECT_EQ(e.Q, 0.1) << f.vm_typ << " " << f.t1;
            EXPECT_NEAR(e.R, f.R, 1e-9) << f.vm_typ << " " << f.t1;
            EXPECT_NEAR(e.k, 30.0 / f.R, 1e-9) << f.vm_typ << " " << f.t1;
        }
    }
    // A wood screw beside a plate: R = 4.6 √(M / (f_h d)) = 42.994225 (M = 0.3·600·4^2.6).
    AnhangZustand anhang(Anhang::Mit);
    const K s = Faktor(VM_SCHRAUBE_1A, 1, 4.0, 32.0, 2.0, 60, MAT_STAHLBLECH, 0.0, -1);
    EXPECT_NEAR(s.R, 42.99422526968759, 1e-9);
    EXPECT_NEAR(s.k, 30.0 / 42.99422526968759, 1e-9);
}

TEST(Eindringung, SeitenholzAusPlatten) {
    AnhangZustand anhang(Anhang::Mit);
    // Member 1 of a panel, nail d = 4 beside C24: Q = max(Q0, the panel's value) with Q0
    // of 1.15 (2 √(β/(1 + β)) + 2) √(M / (f_h,1 d)):
    //   OSB 15 (f_h 32.290925):            Q0 26.469865, 7 d = 28        → 28
    //   gypsum board 15:                   Q0 49.848146, 10 d = 40       → 49.848146
    //   fibreboard 15:                     Q0 13.046481, 6 d = 24        → 24
    //   plywood ρ 500 grade 0 (36.286468): Q0 24.622091, 7 d = 28        → 28
    //   plywood ρ 500 grade 3:             6 d = 24                      → 24.622091
    //   plywood ρ 900 grade 3:             Q0 17.061710                  → 24
    //   gypsum fibreboard 8 (Q0 above 28): 7 d = 28 whatever Q0
    struct Fall {
        int mat, guete;
        double t1, rho, Q;
    } faelle[] = {
        {MAT_OSB, 0, 15, 600, 28.0},
        {MAT_GIPSKARTON, 0, 15, 700, 49.84814593515714},
        {MAT_FASERPLATTE, 0, 15, 700, 24.0},
        {MAT_SPERRHOLZ, 0, 15, 500, 28.0},
        {MAT_SPERRHOLZ, 3, 15, 500, 24.62209112635915},
        {MAT_SPERRHOLZ, 3, 15, 900, 24.0},
        {MAT_FERMACELL, 0, 8, 1100, 28.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Faktor(VM_NAGEL, 1, 4.0, 80, f.t1, 60, f.mat, f.rho, f.guete).Q, f.Q, 1e-9) << f.mat << " " << f.guete;
}

TEST(Eindringung, KeineWerteFuerStabduebelUndVerbinder) {
    AnhangZustand anhang(Anhang::Mit);
    for (const int vm : {int{VM_STABDUEBEL}, int{VM_BOLZEN}, int{VM_RINGDUEBEL_A1}, -1, 47}) {
        const K e = Faktor(vm, 1, 12.0, 200, 40, 60);
        EXPECT_EQ(e.code, 0) << vm;
        EXPECT_EQ(e.k, -1.0) << vm;
        EXPECT_EQ(e.t_pen, -1.0) << vm;
        EXPECT_EQ(e.Q, -1.0) << vm;
        EXPECT_EQ(e.R, -1.0) << vm;
        EXPECT_EQ(e.art, -1) << vm;
    }
}

TEST(Eindringung, ErforderlicheDicken) {
    AnhangZustand anhang(Anhang::Mit);
    // Nail C24 / GL24h (β = 1.1): member 1 of a wood screw with 60 d^2.6 = 21.394049;
    // the variant for member 2 with f_h,2 under the root (wood screw 0.3 f_u d^2.6) 35.331110.
    EXPECT_NEAR(Calc_t1_erf(VM_SCHRAUBE_1A, 0, 0, 4.0, 0, 0, 0, 0, 0, 600, 30, 60, 350, 385, MAT_NADELHOLZ, MAT_BSH_EC,
                            5, 2, nullptr, nullptr),
                21.394049376170177, 1e-9);
    EXPECT_NEAR(Calc_t2_erf_Var(4.0, VM_NAGEL, 0, 0, 0, 0, 0, 0, 0, 600, 30, 60, 350, 385, MAT_NADELHOLZ, MAT_BSH_EC, 5,
                                2, nullptr, nullptr),
                35.33110972873137, 1e-9);
    // Connectors: max(3 x, 24) and max(5 x, 24).
    EXPECT_EQ(Calc_t1_erf(VM_SCHDUEBEL_C1, 0, 0, 62, 0, 0, 0, 0, 10, 600, 30, 60, 350, 350, 0, 0, 5, 5, nullptr,
                          nullptr),
              30.0);
    EXPECT_EQ(Calc_t1_erf(VM_RINGDUEBEL_A1, 0, 0, 62, 0, 0, 0, 0, 5, 600, 30, 60, 350, 350, 0, 0, 5, 5, nullptr,
                          nullptr),
              24.0);
    EXPECT_EQ(Calc_t2_erf(1, 62, 0, 90, VM_SCHDUEBEL_C10, 0, 0, 0, 0, 0, 0, 10, 600, 30, 60, 350, 350, 0, 0, 5, 5,
                          nullptr, nullptr),
              50.0);
    // An M12 threaded rod (f_u 400, d_s 10.9: M = 59770.95) at 0° in C24: embedment for
    // d + 1 = 13 without passbolzen (24.969) → 55.455215, fitted (25.256) → 55.139229.
    EXPECT_NEAR(Calc_t1_erf(VM_BOLZEN, 0, 0, 12, 0, 1, 0, 0, 0, 400, 60, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, 5,
                            5, nullptr, nullptr),
                55.45521535461947, 1e-9);
    EXPECT_NEAR(Calc_t1_erf(VM_BOLZEN, 0, 0, 12, 1, 1, 0, 0, 0, 400, 60, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, 5,
                            5, nullptr, nullptr),
                55.13922864938936, 1e-9);
    // One member in both positions: 1.15·2√2 and 1.15 (2 + √2) times √(M / (f_h d)).
    EXPECT_NEAR(Calc_t_erf_zweischnittig(4.0, VM_NAGEL, 0, 0, 0, 0, 0, 0, 600, 60, 350, MAT_NADELHOLZ, 5, nullptr,
                                         nullptr),
                30.401508240058114, 1e-9);
    EXPECT_NEAR(Calc_t_erf_einschnittig(4.0, VM_NAGEL, 0, 0, 0, 0, 0, 0, 600, 60, 350, MAT_NADELHOLZ, 5, nullptr,
                                        nullptr),
                Q_NAGEL, 1e-9);
    // The member-1 variant gives 0.1 at once for a metal member 1.
    EXPECT_EQ(Calc_t1_erf_Var(4.0, VM_NAGEL, 0, 0, 0, 0, 0, 0, 0, 600, 2, 60, 0, 350, MAT_STAHLBLECH, MAT_NADELHOLZ,
                              0, 5, nullptr, nullptr),
              0.1);
    EXPECT_NEAR(Calc_t1_erf_Var(4.0, VM_NAGEL, 0, 0, 0, 0, 0, 0, 0, 600, 30, 60, 350, 350, MAT_NADELHOLZ,
                                MAT_NADELHOLZ, 5, 5, nullptr, nullptr),
                Q_NAGEL, 1e-9);
}

TEST(Eindringung, RostfreieSpaxOhneAnhang) {
    AnhangZustand anhang(Anhang::Ohne);
    // No yield moment for stainless SPAX screws without annex: the required thickness is
    // 0 in timber and 1.2 d = 7.2 in a panel.
    EXPECT_EQ(Stift_Fliessmoment(VM_SPAX_SENKKOPF_TG, 6.0, 600, 1, 0), 0.0);
    EXPECT_EQ(Calc_t1_erf(VM_SPAX_SENKKOPF_TG, 0, 1, 6.0, 0, 0, HALB_PI, HALB_PI, 0, 600, 30, 60, 350, 350,
                          MAT_NADELHOLZ, MAT_NADELHOLZ, 5, 5, nullptr, nullptr),
              0.0);
    EXPECT_NEAR(Calc_t1_erf(VM_SPAX_SENKKOPF_TG, 0, 1, 6.0, 0, 0, HALB_PI, HALB_PI, 0, 600, 15, 60, 600, 350, MAT_OSB,
                            MAT_NADELHOLZ, 0, 5, nullptr, nullptr),
                7.2, 1e-12);
}

TEST(Eindringung, Fliessmomente) {
    // 0.3 f_u d^2.6 unless a table rules; SPAX 90 d^2.6 with an annex, its table without;
    // ASSY by its table; Simpson CSA 3500 / 5000; threaded rod 0.3 f_u d_s^2.6.
    {
        AnhangZustand anhang(Anhang::Mit);
        EXPECT_NEAR(Stift_Fliessmoment(VM_NAGEL, 4.0, 600, 0, 0), 6616.502524782923, 1e-9);
        EXPECT_NEAR(Stift_Fliessmoment(VM_SPAX_BENUTZER, 6.0, 0, 0, 0), 90.0 * std::pow(6.0, 2.6), 1e-9);
        EXPECT_NEAR(Stift_Fliessmoment(VM_SPAX_SENKKOPF_VG, 6.0, 0, 1, 0), 60.0 * std::pow(6.0, 2.6), 1e-9);
        EXPECT_EQ(Stift_Fliessmoment(VM_ASSY_BENUTZER, 8.0, 0, 0, 0), 23000.0);
        EXPECT_EQ(Stift_Fliessmoment(VM_ASSY_VG_SENKKOPF, 8.0, 0, 1, 0), 11000.0);
        EXPECT_EQ(Stift_Fliessmoment(VM_SIMPSON_CSA, 4.0, 600, 0, 0), 3500.0);
        EXPECT_EQ(Stift_Fliessmoment(VM_SIMPSON_CSA, 4.1, 600, 0, 0), 5000.0);
        EXPECT_NEAR(Stift_Fliessmoment(VM_BOLZEN, 12.0, 400, 0, 1), 59770.94753982647, 1e-6);
        EXPECT_NEAR(Stift_Fliessmoment(VM_BOLZEN, 12.0, 400, 0, 0), 76745.42328693614, 1e-6);
        // The failure modes: wood screws half, the staple 150 d³.
        EXPECT_NEAR(Stift_Fliessmoment_Moden(VM_SCHRAUBE_1A, 4.0, 600, 0, 0), 3308.2512623914613, 1e-9);
        EXPECT_NEAR(Stift_Fliessmoment_Moden(VM_KLAMMER, 2.0, 600, 0, 0), 1200.0, 1e-9);
    }
    AnhangZustand anhang(Anhang::Ohne);
    EXPECT_EQ(Stift_Fliessmoment(VM_SPAX_SENKKOPF_VG, 6.0, 0, 0, 0), 7900.0);
}

} // namespace
