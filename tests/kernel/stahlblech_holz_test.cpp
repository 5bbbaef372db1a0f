// Steel-to-timber yield modes: the plate classes, each failure mode with and without
// annex and by design values, the interpolated modes, the rope-effect share, the plate as
// middle member, bolts in wider holes, threaded rods and the penetration of a nail.
#include "stahlblech_holz.h"

#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_StahlblechHolz = 1e-6;

// Dowel d 12 (d_ef 12) through a steel plate t_s into C24 80 (ρ 350, along the grain),
// steel grade 23 (f_u 400 for the dowel): f_h = 25.256, M = 76745.423.
//   thin:  11 = 0.4·f t d = 9698.304, 12 = √(2 M f d) = 6820.468
//   thick: 13 = f t d = 24245.76, 14 = 11373.776, 15 = √2·6820.468 = 9645.598
STIFT_INPUT Dowel_Blech(double t_s, int schnitte = 1) {
    STIFT_INPUT e{};
    e.vm_typ = VM_STABDUEBEL;
    e.d = e.d_ef = 12.0;
    e.stahlguete = 23;
    e.f_uk = 600.0;  // not used by a dowel: its steel grade rules
    e.schnitte = schnitte;
    e.verfahren = 1;
    e.mat1 = MAT_STAHLBLECH;
    e.t1 = t_s;
    e.mat2 = MAT_NADELHOLZ;
    e.guete2 = 5;
    e.t2 = 80.0;
    e.gammaM1 = e.gammaM2 = 1.3;
    e.gammaM_stahl = 1.1;
    return e;
}

STIFT_RESULT Ergebnis_StahlblechHolz() {
    STIFT_RESULT r{};
    r.rhok2 = 350.0;
    r.t_pen = 80.0;
    r.kmod2 = 0.8;
    return r;
}

TEST(StahlblechHolz, ModenJeBlechklasse) {
    struct Fall {
        const char* was;
        Anhang anhang;
        int verfahren;
        double t_s;
        int schnitte, versagen, art;
        double gammaM, FvRk, FvRd;
    } faelle[] = {
        // thin, no annex: 11/1.3 = 7725.33, 12/1.1 = 6200.43 → 12
        {"thin", Anhang::Ohne, 1, 6.0, 1, 12, 0, 1.1, 6820.467568490933, 6200.425062264484},
        // thin, annex: ÷1.3, the two-hinge mode × 1.15: 6033.49; FvRk = 1.15·6820.468
        {"thin annex", Anhang::Mit, 1, 6.0, 1, 12, 0, 1.3, 7843.537703764573, 6033.490541357363},
        // design-values method: nothing divided
        {"thin values", Anhang::Mit, 2, 6.0, 1, 12, 0, 1.0, 6820.467568490933, 6820.467568490933},
        // thick, no annex: 13 18650.58, 14 9478.15, 15 8768.73 → 15
        {"thick", Anhang::Ohne, 1, 12.0, 1, 15, 2, 1.1, 9645.597737085725, 8768.725215532477},
        // thick, annex: 14 8749.06 against 15·1.15/1.3 = 8532.64 → 15 with its 1.15
        {"thick annex", Anhang::Mit, 1, 12.0, 1, 15, 2, 1.3, 1.15 * 9645.597737085725, 8532.644152037372},
        // between (t 9, k = 2·9/12 − 1 = 0.5): thin 12 and thick 15 mixed, number 29
        {"between", Anhang::Ohne, 1, 9.0, 1, 29, 1, 1.1, 8233.03265278833, 7484.575138898481},
        {"between annex", Anhang::Mit, 1, 9.0, 1, 29, 1, 1.3, 9467.987550706579, 7283.0673466973685},
        // outer plates, double shear, thin: 19 = 0.5 f t d = 12122.88/1.3, 20 = 6820.47/1.1
        {"double thin", Anhang::Ohne, 1, 6.0, 2, 20, 0, 1.1, 6820.467568490933, 6200.425062264484},
        // thick: 22 = 9645.60/1.1 = 8768.73 beats 21 = 12122.88/1.3 = 9325.29
        {"double thick", Anhang::Ohne, 1, 12.0, 2, 22, 2, 1.1, 9645.597737085725, 8768.725215532477},
        {"double between", Anhang::Ohne, 1, 9.0, 2, 24, 1, 1.1, 8233.03265278833, 7484.575138898481},
        // three shear planes: nothing, with mode 19
        {"three planes", Anhang::Ohne, 1, 6.0, 3, 19, 0, 1.3, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        STIFT_INPUT e = Dowel_Blech(f.t_s, f.schnitte);
        e.verfahren = f.verfahren;
        STIFT_RESULT r = Ergebnis_StahlblechHolz();
        EXPECT_EQ(Calc_Stahlblech_Holz(e, &r), 0);
        EXPECT_EQ(r.versagen_k, f.versagen) << f.was;
        EXPECT_EQ(r.blech_art, f.art) << f.was;
        EXPECT_NEAR(r.gammaM, f.gammaM, 1e-12) << f.was;
        EXPECT_NEAR(r.FvRk, f.FvRk, TOL_StahlblechHolz) << f.was;
        EXPECT_NEAR(r.FvRd, f.FvRd, TOL_StahlblechHolz) << f.was;
        EXPECT_EQ(r.f_uk_ist, 400.0) << f.was;
        EXPECT_NEAR(r.Myk, 76745.42328693614, 1e-6) << f.was;
        EXPECT_NEAR(r.fh2k, 25.256, 1e-12) << f.was;
    }
}

TEST(StahlblechHolz, Blechklassen) {
    AnhangZustand anhang(Anhang::Ohne);
    // d_ef 12 against 6 mm steel: 6 − 0.0005 ≤ 6 thin; 11.9: between, k = 2·6/11.9 − 1.
    STIFT_INPUT e = Dowel_Blech(6.0);
    e.d_ef = 11.9;
    STIFT_RESULT r = Ergebnis_StahlblechHolz();
    Calc_Stahlblech_Holz(e, &r);
    EXPECT_EQ(r.blech_art, 1);
    const double k = 2.0 * 6.0 / 11.9 - 1.0;
    EXPECT_NEAR(r.FvRd, (1.0 - k) * 6200.425062264484 + k * 8768.725215532477, TOL_StahlblechHolz);
    // Aluminium 12 mm, d_ef 10: thick only from ∛3·10 = 14.4225, k = 2·12/(∛3·10) − 1 = 0.664067.
    e = Dowel_Blech(12.0);
    e.mat1 = MAT_ALUMINIUMBLECH;
    e.d_ef = 10.0;
    r = Ergebnis_StahlblechHolz();
    Calc_Stahlblech_Holz(e, &r);
    EXPECT_EQ(r.blech_art, 1);
    // Special nail 23 in 2 mm steel: thick whatever d; the Simpson nails always thick.
    for (const int vm : {23, int{VM_SIMPSON_CNA}, int{VM_SIMPSON_CSA}}) {
        STIFT_INPUT n = Dowel_Blech(2.0);
        n.vm_typ = vm;
        n.d = n.d_ef = 6.0;
        r = Ergebnis_StahlblechHolz();
        Calc_Stahlblech_Holz(n, &r);
        EXPECT_EQ(r.blech_art, 2) << vm;
    }
}

TEST(StahlblechHolz, SeilanteilBolzenGewindestangeUndEindringung) {
    {
        // A bolt's rope rule (F_ax/4 = 3000, at most 25 %) on the thin plate: 12 carries
        // min(3000, 0.25·6820.468) = 1705.117 → 8525.585/1.1 = 7750.53; 11 = 9698.304/1.3 =
        // 7460.23 carries nothing and governs as it is (the rule once took 3000 out of it).
        AnhangZustand anhang(Anhang::Ohne);
        const SEIL_REGEL regel{3000.0, 0.25, true};
        STIFT_RESULT r = Ergebnis_StahlblechHolz();
        Calc_Stahlblech_Holz(Dowel_Blech(6.0), &r, &regel);
        EXPECT_EQ(r.versagen_k, 11);
        EXPECT_NEAR(r.FvRk, 9698.304, TOL_StahlblechHolz);
        EXPECT_EQ(r.dFvRk_seil, 0.0);
    }
    {
        // With the annex and a share of 500: 12 = 1.15·6820.468 + 500 = 8343.538 below
        // 11 = 9698.304 → 12 with its share.
        AnhangZustand anhang(Anhang::Mit);
        const SEIL_REGEL regel{500.0, 0.25, true};
        STIFT_RESULT r = Ergebnis_StahlblechHolz();
        Calc_Stahlblech_Holz(Dowel_Blech(6.0), &r, &regel);
        EXPECT_EQ(r.versagen_k, 12);
        EXPECT_NEAR(r.FvRk, 1.15 * 6820.467568490933, TOL_StahlblechHolz);
        EXPECT_NEAR(r.dFvRk_seil, 500.0, TOL_StahlblechHolz);
        EXPECT_NEAR(r.FvRd, (1.15 * 6820.467568490933 + 500.0) / 1.3, TOL_StahlblechHolz);
    }
    AnhangZustand anhang(Anhang::Ohne);
    STIFT_RESULT r;
    // A bolt (f_u of its grade when set, else f_uk) in a 13 mm hole: f_h 24.969 for d + 1,
    // the modes with d; a fitted M12 threaded rod, f_uk 400, no grade: M = 59770.95,
    // 12 = √(2·59770.95·24.969·12) = 5984.822 in the 13 mm hole.
    STIFT_INPUT b = Dowel_Blech(6.0);
    b.vm_typ = VM_BOLZEN;
    b.stahlguete = -1;
    b.f_uk = 400.0;
    b.gewindestange = 1;
    r = Ergebnis_StahlblechHolz();
    Calc_Stahlblech_Holz(b, &r);
    EXPECT_NEAR(r.Myk, 59770.94753982647, 1e-6);
    EXPECT_NEAR(r.fh2k, 24.969, 1e-12);
    EXPECT_NEAR(r.FvRk, 5984.822381568751, TOL_StahlblechHolz);
    EXPECT_EQ(r.f_uk_ist, 400.0);
    // A nail (f_u 600, M 6616.50) through a 2 mm plate works with its penetration when
    // that is shorter than t2, a bolt with t2. f_h 18.934939: mode 12 = 1001.131634/1.1 =
    // 910.12; mode 11 = 0.4·18.934939·t·4 (the thin plate of (8.9) a; it was (√2 − 1), 3.55 %
    // more): t_pen 40 (t2 60) 1211.836/1.3 = 932.18 → 12; t2 20 below t_pen → t = 20:
    // 605.918 → 11; t_pen 10: 302.959 → 11.
    STIFT_INPUT n = Dowel_Blech(2.0);
    n.vm_typ = VM_NAGEL;
    n.d = n.d_ef = 4.0;
    n.t2 = 60.0;
    r = Ergebnis_StahlblechHolz();
    r.t_pen = 40.0;
    Calc_Stahlblech_Holz(n, &r);
    EXPECT_EQ(r.versagen_k, 12);
    n.t2 = 20.0;  // below the penetration: t2
    r = Ergebnis_StahlblechHolz();
    r.t_pen = 40.0;
    Calc_Stahlblech_Holz(n, &r);
    EXPECT_EQ(r.versagen_k, 11);
    EXPECT_NEAR(r.FvRk, 605.9180326269130, 1e-9);
    n.t2 = 60.0;
    r = Ergebnis_StahlblechHolz();
    r.t_pen = 10.0;  // 10 mm in the timber: mode 11 = 302.959 governs
    Calc_Stahlblech_Holz(n, &r);
    EXPECT_EQ(r.versagen_k, 11);
    EXPECT_NEAR(r.FvRk, 302.9590163134565, 1e-9);
}

TEST(StahlblechHolz, Bemessungswerte) {
    AnhangZustand anhang(Anhang::Mit);
    // k_mod 0.8, γM2 1.3: f_h,d = 15.542154; M_d = 76745.42/1.1 = 69768.567;
    // thin: 12 = √(2 M_d f_d d) = 5101.420, 11 = 0.4·f_d·80·12 = 5968.187 → 12.
    STIFT_RESULT r = Ergebnis_StahlblechHolz();
    EXPECT_EQ(Calc_Stahlblech_Holz_Bd(Dowel_Blech(6.0), &r), 0);
    EXPECT_EQ(r.versagen_d, 12);
    EXPECT_NEAR(r.FvRd, 5101.420498888719, TOL_StahlblechHolz);
    EXPECT_NEAR(r.fh2d, 15.542153846153846, 1e-9);
    EXPECT_NEAR(r.Myd, 69768.5666244874, 1e-6);
    EXPECT_EQ(r.blech_art, 0);
    EXPECT_EQ(r.FvRk, 0.0);
    // A wood screw's design yield moment is 60 d^2.6 / γM,s.
    STIFT_INPUT s = Dowel_Blech(2.0);
    s.vm_typ = VM_SCHRAUBE_1A;
    s.d = s.d_ef = 6.0;
    r = Ergebnis_StahlblechHolz();
    Calc_Stahlblech_Holz_Bd(s, &r);
    EXPECT_NEAR(r.Myd, 60.0 * std::pow(6.0, 2.6) / 1.1, 1e-9);
}

TEST(StahlblechHolz, BlechAlsMittelholz) {
    // Dowel d 12, timber member 1 C24 40 against a middle plate, f_u 400: 16 = 12122.88,
    // 17 = 7548.571, 18 = 9645.598.
    struct Fall {
        Anhang anhang;
        int verfahren, versagen;
        double gammaM, FvRk, FvRd;
    } faelle[] = {
        {Anhang::Ohne, 1, 17, 1.2, 7548.571260506257, 6290.476050421881},
        {Anhang::Mit, 1, 17, 1.3, 7548.571260506257, 5806.593277312505},
        {Anhang::Mit, 2, 17, 1.0, 7548.571260506257, 7548.571260506257},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        STIFT_RESULT r{};
        EXPECT_EQ(Calc_Dickblech(f.verfahren, 12.0, VM_STABDUEBEL, 0, 0, 0, 1, 0.0, 40, 350, MAT_NADELHOLZ, 5, 400, &r),
                  0);
        EXPECT_EQ(r.versagen_k, f.versagen);
        EXPECT_NEAR(r.gammaM, f.gammaM, 1e-12);
        EXPECT_NEAR(r.FvRk, f.FvRk, TOL_StahlblechHolz);
        EXPECT_NEAR(r.FvRd, f.FvRd, TOL_StahlblechHolz);
        EXPECT_NEAR(r.fh1k, 25.256, 1e-12);
    }
    // Design values: k_mod 0.8 / γM 1.3, M/1.1: 16 7460.234, 17 5320.970, 18 7214.498 → 17.
    AnhangZustand anhang(Anhang::Mit);
    STIFT_RESULT r{};
    EXPECT_EQ(Calc_Dickblech_Bd(1.3, 99.0, 1.1, 0.8, 12.0, VM_STABDUEBEL, 0, 0, 0, 1, 0.0, 40, 350, MAT_NADELHOLZ, 5,
                                400, &r),
              0);
    EXPECT_EQ(r.versagen_d, 17);
    EXPECT_NEAR(r.FvRd, 5320.969551475145, TOL_StahlblechHolz);
    EXPECT_NEAR(r.fh1d, 15.542153846153846, 1e-9);
    EXPECT_EQ(Calc_Dickblech_Bd(1.3, 1.3, 1.1, 0.8, 12.0, VM_STABDUEBEL, 0, 0, 0, 1, 0.0, 40, 350, MAT_NADELHOLZ, 5,
                                400, nullptr),
              0);
}

TEST(StahlblechHolz, BlechAlsBauteil2EinschnittigWieAlsBauteil1) {
    // The plate is classed by its own thickness wherever it lies: timber member 1 (t1 80,
    // rhok1, k_mod 1, γ_M1) against a plate as member 2 gives what the plate as member 1
    // gives with the timber as member 2, thin, between and thick, for a dowel and for a
    // bolt in its wider hole, characteristic and by design values.
    for (const Anhang a : {Anhang::Ohne, Anhang::Mit})
        for (const double t_s : {4.0, 9.0, 12.0})
            for (const int vm : {int{VM_STABDUEBEL}, int{VM_BOLZEN}}) {
                AnhangZustand anhang(a);
                STIFT_INPUT e = Dowel_Blech(t_s);
                e.vm_typ = vm;
                e.alpha2 = 30.0;
                STIFT_RESULT r1 = Ergebnis_StahlblechHolz();
                Calc_Stahlblech_Holz(e, &r1);
                Calc_Stahlblech_Holz_Bd(e, &r1);

                STIFT_INPUT g = e;
                std::swap(g.mat1, g.mat2);
                std::swap(g.guete1, g.guete2);
                std::swap(g.t1, g.t2);
                std::swap(g.alpha1, g.alpha2);
                STIFT_RESULT r2{};
                r2.rhok1 = 350.0;
                r2.t_pen = 3.0;  // the point in the plate: not a thickness of the timber
                r2.kmod1 = 0.8;
                Calc_Holz_Stahlblech(g, &r2);
                Calc_Holz_Stahlblech_Bd(g, &r2);
                const std::string fall = std::to_string(t_s) + " " + std::to_string(vm);
                EXPECT_EQ(r2.versagen_k, r1.versagen_k) << fall;
                EXPECT_EQ(r2.versagen_d, r1.versagen_d) << fall;
                EXPECT_EQ(r2.blech_art, r1.blech_art) << fall;
                EXPECT_EQ(r2.FvRk, r1.FvRk) << fall;
                EXPECT_EQ(r2.FvRd, r1.FvRd) << fall;
                EXPECT_EQ(r2.gammaM, r1.gammaM) << fall;
                EXPECT_EQ(r2.fh1k, r1.fh2k) << fall;
                EXPECT_EQ(r2.fh1d, r1.fh2d) << fall;
            }
    // The 4 mm plate is thin (4 ≤ 0.5·12): 11 = 0.4·f_h·80·12 for the dowel at 30°
    // (f_h = 25.256/(1.53 sin²30° + cos²30°) = 22.3504), 12 = √(2 M f_h d) = 6416.133/1.1
    // governs without annex; as the middle-member modes it was 18 = √2·6416.133.
    AnhangZustand anhang(Anhang::Ohne);
    STIFT_INPUT e = Dowel_Blech(4.0);
    e.alpha2 = 30.0;
    STIFT_RESULT r = Ergebnis_StahlblechHolz();
    Calc_Stahlblech_Holz(e, &r);
    EXPECT_EQ(r.versagen_k, 12);
    EXPECT_NEAR(r.fh2k, 25.256 / (1.53 * 0.25 + 0.75), 1e-9);
    EXPECT_NEAR(r.FvRk, std::sqrt(2.0 * 76745.42328693614 * r.fh2k * 12.0), 1e-6);
}

} // namespace
