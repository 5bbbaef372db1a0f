// The rope-effect share by type, rule set and member 1, and the single-fastener entry.
#include "seilwirkung.h"

#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "axial_beispiel.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_Seilwirkung = 1e-6;
constexpr double PI_Seilwirkung = 3.14159265359;
constexpr int C24_Seilwirkung = 5;
constexpr int C16 = 1;  // f_c,90,k 2.2

STIFT_INPUT Eingabe(int vm_typ, double d) { return Axial_Eingabe(vm_typ, d); }
STIFT_RESULT Ergebnis(double rhok2 = 350.0) { return Axial_Ergebnis(rhok2); }

// A bolt d 12 whose tension (f_uk·π·36, no grade) governs under a 60 mm washer.
STIFT_INPUT Bolzen(double F_t) {
    STIFT_INPUT b = Eingabe(VM_BOLZEN, 12.0);
    b.stahlguete = -1;
    b.f_uk = F_t / (PI_Seilwirkung * 36.0);
    b.d_scheibe = 60.0;
    return b;
}

TEST(Seilwirkung, GrenzeUndViertel) {
    AnhangZustand anhang(Anhang::MitNational);
    // Bolt, k 0.25: F_ax 8000, F_ref 1500 → min(2000, 375) = 375; F_ax 4000, F_ref 6000 →
    // F_ax/4 = 1000 below 1500.
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(Calc_Seilwirkung(Bolzen(8000.0), 1500.0, 100, 2.5, &r), 375.0, TOL_Seilwirkung);
    EXPECT_NEAR(r.dFvRk_seil, 375.0, TOL_Seilwirkung);
    EXPECT_NEAR(r.FaxRk, 8000.0, 1e-6);  // the axial call filled the block again
    EXPECT_NEAR(Calc_Seilwirkung(Bolzen(4000.0), 6000.0, 100, 2.5, &r), 1000.0, TOL_Seilwirkung);
    // A SPAX screw (k 1.0) holding 2700 (head 15, see the axial tests): F_ref 500 → 500,
    // F_ref 1000 → 675.
    STIFT_INPUT s = Eingabe(VM_SPAX_SENKKOPF_TG, 8.0);
    s.d_kern = 5.3;
    s.d_kopf = 15.0;
    s.l_gewinde = 80.0;
    EXPECT_NEAR(Calc_Seilwirkung(s, 500.0, 100, 2.5, &r), 500.0, TOL_Seilwirkung);
    EXPECT_NEAR(Calc_Seilwirkung(s, 1000.0, 100, 2.5, &r), 675.0, TOL_Seilwirkung);
    // Simpson CNA under a steel plate (1127 N axially): 0.6·1127 = 676.2 whatever F_ref.
    STIFT_INPUT c = Eingabe(VM_SIMPSON_CNA, 4.0);
    c.mat1 = MAT_STAHLBLECH;
    c.l_gewinde = 40.0;
    EXPECT_NEAR(Calc_Seilwirkung(c, 1.0, 60, 2.5, &r), 676.2, TOL_Seilwirkung);
}

TEST(Seilwirkung, KeinAnteil) {
    // No share: nothing stored, the axial routine not called.
    struct Fall {
        const char* was;
        Anhang anhang;
        int vm_typ, mat1, mat2, geharzt, vorgebohrt;
    } faelle[] = {
        {"nail through steel into Kerto-S", Anhang::MitNational, VM_NAGEL, MAT_STAHLBLECH, MAT_KERTO_S, 0, 0},
        {"Kerto-Q over steel", Anhang::Ohne, VM_BOLZEN, MAT_KERTO_Q, MAT_STAHLBLECH, 0, 0},
        {"gypsum board member 1", Anhang::Mit, VM_SCHRAUBE_1A, MAT_GIPSKARTON, MAT_NADELHOLZ, 0, 0},
        {"uncoated staple", Anhang::Mit, VM_KLAMMER, MAT_NADELHOLZ, MAT_NADELHOLZ, 0, 0},
        {"dowel", Anhang::Mit, VM_STABDUEBEL, MAT_NADELHOLZ, MAT_NADELHOLZ, 0, 0},
        {"ring", Anhang::Ohne, VM_RINGDUEBEL_A1, MAT_NADELHOLZ, MAT_NADELHOLZ, 0, 0},
        {"nail, no annex, timber", Anhang::Ohne, VM_NAGEL, MAT_NADELHOLZ, MAT_NADELHOLZ, 0, 0},
        {"nail, national rules, LVL 13", Anhang::MitNational, VM_NAGEL, MAT_FURNIERSCHICHTHOLZ, MAT_NADELHOLZ, 0, 0},
        {"pre-drilled nail", Anhang::Mit, VM_NAGEL, MAT_NADELHOLZ, MAT_NADELHOLZ, 0, 1},
        {"special nail 23, no annex, softwood", Anhang::Ohne, 23, MAT_NADELHOLZ, MAT_NADELHOLZ, 0, 0},
        {"Simpson CSA, national rules, LVL 13", Anhang::MitNational, VM_SIMPSON_CSA, MAT_FURNIERSCHICHTHOLZ,
         MAT_NADELHOLZ, 0, 0},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        STIFT_INPUT e = Eingabe(f.vm_typ, 4.0);
        e.mat1 = f.mat1, e.mat2 = f.mat2, e.geharzt = f.geharzt, e.vorgebohrt = f.vorgebohrt;
        STIFT_RESULT r = Ergebnis();
        EXPECT_EQ(Calc_Seilwirkung(e, 1000.0, 60, 2.5, &r), 0.0) << f.was;
        EXPECT_EQ(r.dFvRk_seil, -1.0) << f.was;
        EXPECT_EQ(r.FaxRk, -1.0) << f.was;
    }
}

TEST(Seilwirkung, NaegelNachRegelwerk) {
    // Nail d 4, head 8, t_ax 60 (≥ 12 d): annex without national rules 0.15: axially
    // min(2.45·4·60 = 588, 8.575·64 = 548.8) = 548.8 → min(137.2, 0.15·500 = 75) = 75.
    {
        AnhangZustand anhang(Anhang::Mit);
        STIFT_RESULT r = Ergebnis();
        EXPECT_NEAR(Calc_Seilwirkung(Eingabe(VM_NAGEL, 4.0), 500.0, 60, 2.5, &r), 75.0, TOL_Seilwirkung);
    }
    {
        // National rules: 0.15 under C24_Seilwirkung too.
        AnhangZustand anhang(Anhang::MitNational);
        STIFT_RESULT r = Ergebnis();
        EXPECT_NEAR(Calc_Seilwirkung(Eingabe(VM_NAGEL, 4.0), 500.0, 60, 2.5, &r), 75.0, TOL_Seilwirkung);
    }
    AnhangZustand anhang(Anhang::Ohne);
    // Without annex only under gypsum fibreboard (0.5): f_1 2.205·4·60 = 529.2 against the
    // head 15·64 = 960 → 529.2/4 = 132.3 below 0.5·1000.
    STIFT_INPUT e = Eingabe(VM_NAGEL, 4.0);
    e.mat1 = MAT_FERMACELL;
    e.guete1 = 0;
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(Calc_Seilwirkung(e, 1000.0, 60, 2.5, &r), 132.3, TOL_Seilwirkung);
    // Special nail 23 without annex under OSB: 0.5.
    STIFT_INPUT s = Eingabe(23, 4.0);
    s.mat1 = MAT_OSB;
    s.guete1 = 0;
    r = Ergebnis();
    EXPECT_GT(Calc_Seilwirkung(s, 1000.0, 60, 2.5, &r), 0.0);
    EXPECT_NEAR(r.dFvRk_seil, std::min(r.FaxRk / 4.0, 500.0), 1e-9);
    // A resin-coated staple without annex: 0.5.
    STIFT_INPUT k = Eingabe(VM_KLAMMER, 1.8);
    k.geharzt = 1;
    k.d_kopf = 12.0;
    r = Ergebnis();
    const double dF = Calc_Seilwirkung(k, 40.0, 45, 2.5, &r);
    EXPECT_NEAR(dF, std::min(r.FaxRk / 4.0, 20.0), 1e-9);
    EXPECT_NEAR(dF, 20.0, 1e-9);
}

TEST(Seilwirkung, EinzelnerStift) {
    // Bolt d 12 (grade 23) with a washer 44 between C24_Seilwirkung (f_c,90 2.5) and C16 (2.2), k_mod 0.8:
    // no penetration call (t_ax = t2), no lateral value; single shear takes the smaller
    // f_c,90: 3·(π/4)(44² − 13²)·2.2 = 9159.47; double shear member 1's: ·2.5 = 10408.49.
    AnhangZustand anhang(Anhang::Mit);
    STIFT_INPUT b = Eingabe(VM_BOLZEN, 12.0);
    b.stahlguete = 23;
    b.d_scheibe = 44.0;
    b.guete2 = C16;
    b.nkl1 = b.nkl2 = 1;
    b.kmod_vorgabe = 0.8;
    const double A = 3.0 * 0.7853981633975 * (44.0 * 44.0 - 169.0);
    STIFT_RESULT r{};
    r.FvRk = 99.0;
    EXPECT_EQ(Calc_Stift_Einzeln(b, &r), 0);
    EXPECT_NEAR(r.FaxRk, A * 2.2, 1e-6);
    EXPECT_EQ(r.FvRk, 0.0);
    EXPECT_EQ(r.t_pen, 0.0);
    EXPECT_EQ(r.gammaM, 1.0);
    EXPECT_EQ(r.kmod1, 0.8);
    EXPECT_EQ(r.rhok2, 310.0);
    b.schnitte = 2;
    Calc_Stift_Einzeln(b, &r);
    EXPECT_NEAR(r.FaxRk, A * 2.5, 1e-6);
    EXPECT_NEAR(r.FaxRd, A * 2.5 * 0.8 / 1.3, 1e-6);
    b.in_kN = 1;
    Calc_Stift_Einzeln(b, &r);
    EXPECT_NEAR(r.FaxRk, A * 2.5 / 1000.0, 1e-9);
    // A nail: the penetration and the required thicknesses are filled.
    STIFT_INPUT n = Eingabe(VM_NAGEL, 4.0);
    n.l = 80.0;
    n.t1 = 30.0;
    n.t2 = 60.0;
    n.f_uk = 600.0;
    n.kmod_vorgabe = 0.8;
    Calc_Stift_Einzeln(n, &r);
    EXPECT_EQ(r.t_pen, 50.0);
    EXPECT_NEAR(r.t1_erf, 36.69786675487285, 1e-9);
    EXPECT_EQ(r.schnitte_wirksam, 1);
    EXPECT_GT(r.FaxRk, 0.0);
}

} // namespace
