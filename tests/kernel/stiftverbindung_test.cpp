// The kernel driver end to end: dowels by each method, a bolt through a steel plate with
// its rope effect, each simplified route, aluminium bearing with and without EC9, the
// rope effect of nails and staples, a Simpson nail, kN, no fastener, and the mends.
//
// Unless a case says otherwise: k_mod given as 0.8 for both members (√k = 0.8), γM1 = γM2 =
// 1.3, γM,s 1.1, single shear, force along the grain, C24_Stiftverbindung (ρ 350) members, no rope effect.
#include "stiftverbindung.h"

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "design/holz_bemessung.h"
#include "mat_typ.h"
#include "stift_felder.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_Stiftverbindung = 1e-6;
constexpr int C24_Stiftverbindung = 5;
constexpr int GL24H_Stiftverbindung = 2;

STIFT_INPUT Eingabe(int vm_typ, double d, double l, double t1, double t2) {
    STIFT_INPUT e{};
    e.vm_typ = vm_typ;
    e.d = d;
    e.l = e.l_gewinde = l;
    e.d_kern = 0.7 * d;
    e.d_kopf = 2.0 * d;
    e.d_scheibe = -1.0;
    e.schnitte = 1;
    e.mat1 = e.mat2 = MAT_NADELHOLZ;
    e.guete1 = e.guete2 = C24_Stiftverbindung;
    e.t1 = t1;
    e.t2 = t2;
    e.nkl1 = e.nkl2 = 1;
    e.f_uk = 600.0;
    e.stahlguete = -1;
    e.winkel_achse = 90.0;
    e.winkel_klammer1 = e.winkel_klammer2 = 90.0;
    e.gammaM1 = e.gammaM2 = 1.3;
    e.gammaM_stahl = 1.1;
    e.kmod_vorgabe = 0.8;
    e.anzahl = 1;
    return e;
}

// Dowel d 12, f_u 400, C24_Stiftverbindung 24 / 100 without annex; modes 1 7273.73, 4 5207.63, 6 7843.54.
STIFT_INPUT Stabduebel(int verfahren) {
    STIFT_INPUT e = Eingabe(VM_STABDUEBEL, 12.0, 200, 24, 100);
    e.f_uk = 400.0;
    e.verfahren = verfahren;
    return e;
}

TEST(Stiftverbindung, StabduebelJedesVerfahren) {
    AnhangZustand anhang(Anhang::Ohne);
    struct Fall {
        int verfahren;
        double FvRk, FvRd, gammaM;
        int versagen_k;
    } faelle[] = {
        // exact: d 5207.63/1.2 beats a 7273.73/1.3; F_v,Rd = 0.8·5207.63/1.2
        {1, 5207.632505, 3471.755003, 1.2, 4},
        // simplified: member 1 needs 62.480 → Q = 24/62.480 = 0.384121, √(2 M f d) = 6820.468:
        // 2619.893; γM 1.1
        {0, 2619.892857924285, 1905.3766239449346, 1.1, 0},
        // design values: the undivided smallest mode 4 with γM 1; F_v,Rd from the design
        // modes (f_h,d 15.542, M_d 69768.57): mode 4 = 3813.459
        {2, 5207.632505, 3813.4585742966606, 1.0, 4},
    };
    for (const Fall& f : faelle) {
        STIFT_RESULT r{};
        EXPECT_EQ(Calc_Stiftverbindung(Stabduebel(f.verfahren), &r), 0) << f.verfahren;
        EXPECT_NEAR(r.FvRk, f.FvRk, 1e-5) << f.verfahren;
        EXPECT_NEAR(r.FvRd, f.FvRd, 1e-5) << f.verfahren;
        EXPECT_NEAR(r.FvRk_ges, f.FvRk, 1e-5);
        EXPECT_NEAR(r.FvRd_ges, f.FvRd, 1e-5);
        EXPECT_NEAR(r.gammaM, f.gammaM, 1e-12) << f.verfahren;
        EXPECT_EQ(r.versagen_k, f.versagen_k) << f.verfahren;
        EXPECT_EQ(r.schnitte_wirksam, 1);
        EXPECT_EQ(r.dFvRk_seil, 0.0);
        EXPECT_EQ(r.FaxRk, 0.0);
        EXPECT_EQ(r.kmod1, 0.8);
        EXPECT_EQ(r.kmod2, 0.8);
        EXPECT_EQ(r.rhok1, 350.0);
        EXPECT_EQ(r.rhok2, 350.0);
        // Dowel rule without annex at 0°: 5 d, 3 d, max(7 d, 80), max(0, 3 d), 3 d, 3 d; code 8.
        const double a[6] = {r.a1_1, r.a2_1, r.a3t_1, r.a3c_1, r.a4t_1, r.a4c_1};
        const double soll[6] = {60, 36, 84, 36, 36, 36};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], soll[i], 1e-9) << i;
        EXPECT_EQ(r.abstand_code1, 8);
        EXPECT_EQ(r.abstand_code2, 8);
        EXPECT_NEAR(r.a1_2, 60.0, 1e-9);
        EXPECT_EQ(r.Kser, Kser_VM(VM_STABDUEBEL, 0, 12.0, MAT_NADELHOLZ, C24_Stiftverbindung, 24, MAT_NADELHOLZ, C24_Stiftverbindung, 100, nullptr));
    }
}

TEST(Stiftverbindung, BolzenJedesVerfahren) {
    AnhangZustand anhang(Anhang::Ohne);
    // The dowel joint with a bolt in a 13 mm hole (f_h 24.969, the modes with d 12):
    // exact: d = 5173.470/1.2 (a 7191.07/1.3); simplified: 0.384121·√(2 M·24.969·12) =
    // 2604.965; design values: undivided d 5173.470, F_v,Rd from the design modes 3790.286.
    struct Fall {
        int verfahren;
        double FvRk, FvRd;
    } faelle[] = {{1, 5173.469869746141, 3448.979913164094},
                  {0, 2604.964571974307, 1894.5196887085872},
                  {2, 5173.469869746141, 3790.2862812841436}};
    for (const Fall& f : faelle) {
        STIFT_INPUT e = Stabduebel(f.verfahren);
        e.vm_typ = VM_BOLZEN;
        STIFT_RESULT r{};
        EXPECT_EQ(Calc_Stiftverbindung(e, &r), 0) << f.verfahren;
        EXPECT_NEAR(r.FvRk, f.FvRk, 1e-5) << f.verfahren;
        EXPECT_NEAR(r.FvRd, f.FvRd, 1e-5) << f.verfahren;
        EXPECT_EQ(r.abstand_code1, 9);  // the bolt rule
    }
}

TEST(Stiftverbindung, BolzenDurchStahlblech) {
    AnhangZustand anhang(Anhang::Ohne);
    // Bolt d 12 (grade 23: f_u 400) through a 10 mm steel plate into C24_Stiftverbindung 80, washer 44,
    // exact method, rope effect. Axially (no annex, the washer also under the plate): the
    // tabulated washer area 1550·f_c,90 2.5 = 3875 below the tension 36191 N; first pass
    // share min(3875/4, 0.25·3875) = 968.75, taken out of the modes without bending.
    // Laterally (f_h for 13 mm: 24.969; the plate between thin and thick, k = 2·10/12 − 1):
    // thin 12 = 6781.604/1.1 (11 = 8960.05/1.3), thick 15 = 9590.637/1.1 (14 11259.37/1.2,
    // 13 23001.49/1.3) → mode 29, F_v,Rk = ⅓·6781.604 + ⅔·9590.637 = 8654.292. Second pass
    // share min(968.75, 0.25·8654.29) = 968.75: F_v,Rk 9623.042, F_v,Rd = 0.8·9623.042/1.1.
    STIFT_INPUT e = Eingabe(VM_BOLZEN, 12.0, 120, 10, 80);
    e.mat1 = MAT_STAHLBLECH;
    e.guete1 = 0;
    e.stahlguete = 23;
    e.d_scheibe = 44.0;
    e.verfahren = 1;
    e.seilwirkung = 1;
    e.ax_option1 = 1;
    STIFT_RESULT r{};
    EXPECT_EQ(Calc_Stiftverbindung(e, &r), 0);
    EXPECT_NEAR(r.FaxRk, 3875.0, TOL_Stiftverbindung);
    EXPECT_NEAR(r.FaxRd, 3875.0 * 0.8 / 1.3, TOL_Stiftverbindung);
    EXPECT_NEAR(r.dFvRk_seil, 968.75, TOL_Stiftverbindung);
    EXPECT_EQ(r.versagen_k, 29);
    EXPECT_EQ(r.versagen_d, 29);
    EXPECT_EQ(r.blech_art, 1);
    EXPECT_NEAR(r.gammaM, 1.1, 1e-12);
    EXPECT_NEAR(r.FvRk, 9623.042475578291, 1e-5);
    EXPECT_NEAR(r.FvRd, 6998.576345875121, 1e-5);
    EXPECT_NEAR(r.fh2k, 24.969, 1e-12);
    EXPECT_EQ(r.f_uk_ist, 400.0);
    // The plate: 2.4 d0 and 1.2 d0 with the 13 mm hole; the timber by the bolt rule (code 9).
    EXPECT_NEAR(r.a1_1, 31.2, 1e-12);
    EXPECT_NEAR(r.a2_1, 31.2, 1e-12);
    EXPECT_NEAR(r.a3t_1, 15.6, 1e-12);
    EXPECT_NEAR(r.a4c_1, 15.6, 1e-12);
    EXPECT_EQ(r.abstand_code1, 0);
    EXPECT_EQ(r.abstand_code2, 9);
    EXPECT_NEAR(r.a1_2, 60.0, 1e-12);
    EXPECT_NEAR(r.a3t_2, 84.0, 1e-12);
}

TEST(Stiftverbindung, VereinfachteWege) {
    AnhangZustand anhang(Anhang::Mit);
    // Each simplified route with γM 1.1 and F_v,Rd = 0.8·F_v,Rk/1.1 (values of the routines,
    // derived in their own tests where the geometry is the same).
    struct Fall {
        const char* was;
        STIFT_INPUT e;
        double FvRk;
    };
    auto nagel = [](double l, double t1, double t2) { return Eingabe(VM_NAGEL, 4.0, l, t1, t2); };
    Fall faelle[] = {
        // like members: nail 60/60, l 100: k = 1, √(2·6616.50·18.934939·4) = 1001.131634
        {"like members", nagel(100, 60, 60), 1001.1316337884184},
        // staple d 1.8 (f_u raised to 800), 30/60, l 80: 2·√(2 M f d) = 619.143326
        {"staple", Eingabe(VM_KLAMMER, 1.8, 80, 30, 60), 619.1433264169193},
        // gypsum fibreboard 10 over C24_Stiftverbindung 60, nail d 3, l 70: 0.7 k' √(2 M f d) = 92.045867
        {"nail in gypsum fibreboard", Eingabe(VM_NAGEL, 3.0, 70, 10, 60), 92.04586730535608},
        // staple d 1.5, f_u 800, in gypsum fibreboard 10 over C24_Stiftverbindung 60, l 70: 373.466285
        {"staple in gypsum fibreboard", Eingabe(VM_KLAMMER, 1.5, 70, 10, 60), 373.466285225669},
        // wood screw d 4, C24_Stiftverbindung 15 / GL24h 60, l 65, thread 30: the smooth shank
        // reaches 35 − 15 = 20 ≥ 4 d into member 2, so d works: 508.014543
        {"wood screw", Eingabe(VM_SCHRAUBE_1A, 4.0, 65, 15, 60), 508.014542821112},
        // SPAX 11 d 6, C24_Stiftverbindung 20 / GL24h 80, l 80: 734.569908
        {"self-tapping screw", Eingabe(VM_SPAX_SENKKOPF_TG, 6.0, 80, 20, 80), 734.5699080632007},
        // dowel d 6, f_u 400, 40/60: Q = 1 → 2024.336691
        {"dowel", Eingabe(VM_STABDUEBEL, 6.0, 100, 40, 60), 2024.3366908463408},
        // nail through a 2 mm steel plate into C24_Stiftverbindung 60, l 60: thin (× 1.0), k = 1 → 1001.131634
        {"steel side plate", nagel(60, 2, 60), 1001.1316337884184},
        // bolt d 12 (grade 23) through 10 mm steel into C24_Stiftverbindung 80: f_h,0 25.256 (d), M 76745.42:
        // ⅓·6820.468 + ⅔·9645.598 = 8703.887681
        {"bolt beside a plate", Eingabe(VM_BOLZEN, 12.0, 120, 10, 80), 8703.887680887462},
        // pre-drilled nail from C24_Stiftverbindung 30 into a 5 mm steel middle plate, l 40: thick
        // √2·√(2·6616.50·27.552·4) = 1707.854221
        {"steel middle plate", nagel(40, 30, 5), 1707.8542212393616},
        // pre-drilled nail C24_Stiftverbindung 30 / OSB 22, l 80 → l' 52: P 0.8, f_h,2 by the
        // panel's nail formula, pre-drilled or not, 65·4^−0.7·22^0.1 = 33.551631, k =
        // min(22/26.994, 30/31.027) = 0.815009 → 868.896924
        {"panel to timber", nagel(80, 30, 22), 868.8969240955171},
    };
    faelle[1].e.f_uk = 0.0 + 800.0;
    faelle[2].e.mat1 = MAT_FERMACELL, faelle[2].e.guete1 = 0;
    faelle[3].e.mat1 = MAT_FERMACELL, faelle[3].e.guete1 = 0, faelle[3].e.f_uk = 800.0;
    faelle[4].e.mat2 = MAT_BSH_EC, faelle[4].e.guete2 = GL24H_Stiftverbindung, faelle[4].e.l_gewinde = 30.0;
    faelle[5].e.mat2 = MAT_BSH_EC, faelle[5].e.guete2 = GL24H_Stiftverbindung;
    faelle[6].e.f_uk = 400.0;
    faelle[7].e.mat1 = MAT_STAHLBLECH, faelle[7].e.guete1 = 0;
    faelle[8].e.mat1 = MAT_STAHLBLECH, faelle[8].e.guete1 = 0, faelle[8].e.stahlguete = 23;
    faelle[9].e.mat2 = MAT_STAHLBLECH, faelle[9].e.guete2 = 0, faelle[9].e.vorgebohrt = 1;
    faelle[10].e.mat2 = MAT_OSB, faelle[10].e.guete2 = 0, faelle[10].e.vorgebohrt = 1;
    for (const Fall& f : faelle) {
        STIFT_RESULT r{};
        EXPECT_EQ(Calc_Stiftverbindung(f.e, &r), 0) << f.was;
        EXPECT_NEAR(r.FvRk, f.FvRk, 1e-5) << f.was;
        EXPECT_NEAR(r.FvRd, 0.8 * f.FvRk / 1.1, 1e-5) << f.was;
        EXPECT_NEAR(r.gammaM, 1.1, 1e-12) << f.was;
    }
}

TEST(Stiftverbindung, Aluminiumlochleibung) {
    // Dowel d 12 (grade 23: f_u 400) from C24_Stiftverbindung 40 into an aluminium middle plate of 4 mm
    // (grade 0: f_u 220), double shear, exact method, no annex: timber mode 17 = 7548.571
    // (/1.2); bearing 12·0.4·1.66·220·4 = 7011.84 is smaller: mode 30 with the aluminium
    // factor, 1.1 without an EC9 part, the part's γM2 with one.
    STIFT_INPUT e = Eingabe(VM_STABDUEBEL, 12.0, 100, 40, 4);
    e.mat2 = MAT_ALUMINIUMBLECH;
    e.guete2 = 0;
    e.stahlguete = 23;
    e.verfahren = 1;
    e.schnitte = 2;
    for (const double gamma : {1.1, 1.25}) {
        AnhangZustand anhang(Anhang::Ohne);
        NAD_EC9_PARAMS ec9{};
        Init_NAD_EC9_Parameter(&ec9);
        ec9.gamma_M2 = 1.25;
        if (gamma != 1.1) Act_NAD_EC9 = &ec9;
        STIFT_RESULT r{};
        EXPECT_EQ(Calc_Stiftverbindung(e, &r), 0);
        EXPECT_EQ(r.versagen_k, 30) << gamma;
        EXPECT_NEAR(r.FbRk_alu, 7011.84, 1e-6);
        EXPECT_NEAR(r.FvRk, 7011.84, 1e-6);
        EXPECT_EQ(r.fu_alu, 220.0);
        EXPECT_NEAR(r.k1_alu, 1.66, 1e-12);
        EXPECT_NEAR(r.alphab_alu, 0.4, 1e-12);
        EXPECT_NEAR(r.gammaM_alu, gamma, 1e-12);
        EXPECT_NEAR(r.gammaM, gamma, 1e-12);
        EXPECT_NEAR(r.FbRd_alu, 7011.84 / gamma, 1e-6);
        EXPECT_NEAR(r.FvRd, 0.8 * 7011.84 / gamma, 1e-6);
        // The plate's spacings take the 13 mm hole of a dowel without the fit flag.
        EXPECT_NEAR(r.a1_2, 31.2, 1e-12);
    }
    // In single shear the 4 mm plate is thin (4 ≤ ½·∛3·12 = 10.39): the timber bears over
    // 0.4 t: 0.4·25.256·40·12 = 4849.152 below the bearing; as the thick middle plate it
    // was 7548.571, the bearing then governed with 7011.84.
    AnhangZustand anhang(Anhang::Ohne);
    e.schnitte = 1;
    STIFT_RESULT r{};
    EXPECT_EQ(Calc_Stiftverbindung(e, &r), 0);
    EXPECT_EQ(r.versagen_k, 11);
    EXPECT_EQ(r.blech_art, 0);
    EXPECT_NEAR(r.FvRk, 4849.152, 1e-6);
    EXPECT_NEAR(r.FbRk_alu, 7011.84, 1e-6);
}

TEST(Stiftverbindung, SeilwirkungUndKlammerwinkel) {
    {
        // Nail d 4, head 8, C24_Stiftverbindung 60/60, l 100, annex without national rules (k 0.15):
        // axially t_ax 40 (× 0.5): min(196, 274.4) = 196; share of the first pass
        // min(49, 29.4); laterally 1001.13; second pass min(49, 150.17) = 49 → 1050.13.
        AnhangZustand anhang(Anhang::Mit);
        STIFT_INPUT e = Eingabe(VM_NAGEL, 4.0, 100, 60, 60);
        e.seilwirkung = 1;
        STIFT_RESULT r{};
        EXPECT_EQ(Calc_Stiftverbindung(e, &r), 0);
        EXPECT_NEAR(r.FaxRk, 196.0, TOL_Stiftverbindung);
        EXPECT_NEAR(r.dFvRk_seil, 49.0, TOL_Stiftverbindung);
        EXPECT_NEAR(r.FvRk, 1050.1316337884184, 1e-6);
        EXPECT_NEAR(r.FvRd, 763.732097300668, 1e-6);
    }
    // A resin-coated staple d 1.8, crown 12, both crown angles 25°, national rules (k 0.15):
    // laterally 619.143 × 0.7 = 433.400 once; axially the flat crown keeps the uncoated
    // rule: l_ef = min(50, 36), min(2·2.45·1.8·36, 2·8.575·12·1.8) × 0.7 = 222.264; second
    // pass share min(55.566, 0.15·433.400 = 65.01) = 55.566, × 0.7 = 38.896 → 472.297.
    AnhangZustand anhang(Anhang::MitNational);
    STIFT_INPUT k = Eingabe(VM_KLAMMER, 1.8, 80, 30, 60);
    k.f_uk = 800.0;
    k.d_kopf = 12.0;
    k.geharzt = 1;
    k.seilwirkung = 1;
    k.winkel_klammer1 = k.winkel_klammer2 = 25.0;
    STIFT_RESULT r{};
    EXPECT_EQ(Calc_Stiftverbindung(k, &r), 0);
    EXPECT_NEAR(r.FaxRk, 222.264, 1e-6);
    EXPECT_NEAR(r.dFvRk_seil, 38.8962, 1e-6);
    EXPECT_NEAR(r.FvRk, 472.29652849184345, 1e-6);
}

TEST(Stiftverbindung, SimpsonNagelDurchStahlblech) {
    AnhangZustand anhang(Anhang::MitNational);
    // CNA d 4 (type 45) through a 2 mm steel plate into C24_Stiftverbindung 60, l 60, thread 40, given as the
    // simplified method: the exact method with f_u 600 is used. Axially under the plate
    // 40·4·7.04375 = 1127 and the share 0.6·1127 = 676.2 without limit. Laterally (thick
    // class; t = t_pen 58): 13 = 18.934939·58·4 − 676.2, 14 = 1978.889, 15 = √2·1001.132 =
    // 1415.814: with the annex 15·1.15/1.3 governs → F_v,Rk = 1.15·1415.814 = 1628.186;
    // + 676.2 = 2304.386; F_v,Rd = 0.8·2304.386/1.3.
    STIFT_INPUT e = Eingabe(VM_SIMPSON_CNA, 4.0, 60, 2, 60);
    e.l_gewinde = 40.0;
    e.mat1 = MAT_STAHLBLECH;
    e.guete1 = 0;
    e.f_uk = 100.0;
    e.seilwirkung = 1;
    STIFT_RESULT r{};
    EXPECT_EQ(Calc_Stiftverbindung(e, &r), 0);
    EXPECT_EQ(r.f_uk_ist, 600.0);
    EXPECT_EQ(r.versagen_k, 15);
    EXPECT_EQ(r.blech_art, 2);
    EXPECT_NEAR(r.FaxRk, 1127.0, TOL_Stiftverbindung);
    EXPECT_NEAR(r.dFvRk_seil, 676.2, TOL_Stiftverbindung);
    EXPECT_NEAR(r.FvRk, 2304.386024357964, 1e-6);
    EXPECT_NEAR(r.FvRd, 1418.0837072972085, 1e-6);
}

TEST(Stiftverbindung, KilonewtonUndKeinVerbindungsmittel) {
    AnhangZustand anhang(Anhang::Ohne);
    STIFT_INPUT e = Stabduebel(1);
    e.in_kN = 1;
    STIFT_RESULT r{};
    EXPECT_EQ(Calc_Stiftverbindung(e, &r), 0);
    EXPECT_NEAR(r.FvRk, 5.207632505, 1e-9);
    EXPECT_NEAR(r.FvRd, 3.471755003, 1e-9);
    EXPECT_NEAR(r.FvRk_ges, 5.207632505, 1e-9);
    EXPECT_NEAR(r.a1_1, 60.0, 1e-12);  // spacings and slip modulus stay in their units
    EXPECT_EQ(r.Kser, Kser_VM(VM_STABDUEBEL, 0, 12.0, MAT_NADELHOLZ, C24_Stiftverbindung, 24, MAT_NADELHOLZ, C24_Stiftverbindung, 100, nullptr));
    // A glued joint passes the check and runs no lateral step.
    STIFT_INPUT g = Eingabe(-1, 4.0, 100, 60, 60);
    g.seilwirkung = 1;
    EXPECT_EQ(Calc_Stiftverbindung(g, &r), 0);
    EXPECT_EQ(r.FvRk, 0.0);
    EXPECT_EQ(r.FvRd, 0.0);
    EXPECT_EQ(r.abstand_code1, 0);
    EXPECT_EQ(r.a1_1, 0.0);
    EXPECT_EQ(r.gammaM, 1.0);
}

TEST(Stiftverbindung, Abbrueche) {
    AnhangZustand anhang(Anhang::Mit);
    // The input check refuses before anything is written.
    STIFT_RESULT r{};
    r.FvRk = 77.0;
    STIFT_INPUT e = Eingabe(VM_NAGEL, 0.0, 100, 60, 60);
    EXPECT_EQ(Calc_Stiftverbindung(e, &r), 4);
    EXPECT_EQ(r.FvRk, 77.0);
    e = Eingabe(VM_SCHDUEBEL_C1, 62.0, 100, 60, 60);
    EXPECT_EQ(Calc_Stiftverbindung(e, &r), 4);
    // No k_mod for member 2 (material "none"): 157 after the slip modulus, no design value.
    e = Stabduebel(1);
    e.kmod_vorgabe = 0.0;
    e.kmod_berechnen = 1;
    e.mat2 = MAT_OHNE;
    EXPECT_EQ(Calc_Stiftverbindung(e, &r), 157);
    EXPECT_EQ(r.kmod2, 0.0);
    EXPECT_EQ(r.FvRd, 0.0);
    EXPECT_EQ(r.FvRk, 0.0);
    EXPECT_EQ(r.rhok1, 350.0);
    EXPECT_NEAR(r.a1_1, 60.0, 1e-12);
    // Penetration (national rules: minimum 4 d): single shear, the point 15 mm in member 2
    // → 8; a point that stays in member 1 → 6. Double shear with the point 10 mm into the
    // third member: the penetration reads t2 (60) → 7.
    {
        AnhangZustand national(Anhang::MitNational);
        e = Eingabe(VM_NAGEL, 4.0, 75, 60, 60);
        e.vorgebohrt = 1;
        EXPECT_EQ(Calc_Stiftverbindung(e, &r), 8);
        e.l = 50.0;
        EXPECT_EQ(Calc_Stiftverbindung(e, &r), 6);
        e = Eingabe(VM_NAGEL, 4.0, 100, 30, 60);
        e.vorgebohrt = 1;
        e.schnitte = 2;
        EXPECT_EQ(Calc_Stiftverbindung(e, &r), 7);
        EXPECT_EQ(r.schnitte_wirksam, 1);
    }
    // Without national rules the minimum is d: 10 mm into the middle member reach it, but
    // stay below 4 d → 8.
    e = Eingabe(VM_NAGEL, 4.0, 40, 30, 60);
    e.vorgebohrt = 1;
    e.schnitte = 2;
    EXPECT_EQ(Calc_Stiftverbindung(e, &r), 8);
    EXPECT_EQ(r.t_pen, 10.0);
}

// The rope-effect share is added once, to the bending modes only, and never taken from
// another mode. Bolt d 12 (not fitted: f_h for 13 mm = 0.082·0.87·350 = 24.969, modes with
// d 12), f_uk 400, C24 24 / 80, washer 80, EC5 part, exact method. Axially the washer
// bears 3·π/4·(80² − 13²)·2.5 = 36703.62 (below the tension 400·π·12²/4 = 45238.93), so a
// quarter is 9175.90. Laterally a = 24.969·24·12 = 7191.07, d = 1.05·7191.07/3·(√(4 +
// 12·76745.42/(24.969·12·24²)) − 1) = 5173.47, which carries min(9175.90, 0.25·5173.47) =
// 1293.37: F_v,Rk = 6466.84 with mode d, below a. The share taken out of a once left
// a − 9175.90 < 0 governing: F_v,Rk was −2481.04.
TEST(Stiftverbindung, SeilanteilNurAufDenBiegemoden) {
    AnhangZustand anhang(Anhang::Mit);
    STIFT_INPUT e = Eingabe(VM_BOLZEN, 12.0, 200, 24, 80);
    e.f_uk = 400.0;
    e.d_scheibe = 80.0;
    e.verfahren = 1;
    e.seilwirkung = 1;
    STIFT_RESULT r{};
    ASSERT_EQ(Calc_Stiftverbindung(e, &r), 0);
    EXPECT_NEAR(r.FaxRk, 36703.61967, 1e-4);
    EXPECT_EQ(r.versagen_k, 4);
    EXPECT_NEAR(r.dFvRk_seil, 0.25 * 5173.469869746141, 1e-6);
    EXPECT_NEAR(r.FvRk, 1.25 * 5173.469869746141, 1e-6);
    EXPECT_NEAR(r.FvRd, 0.8 * 1.25 * 5173.469869746141 / 1.3, 1e-6);
    // A thinner member 1 (t1 8): a = 24.969·8·12 = 2397.02 carries no share and governs
    // as it is (d = 5212.34 + 1303.08 is larger).
    e.t1 = 8.0;
    ASSERT_EQ(Calc_Stiftverbindung(e, &r), 0);
    EXPECT_EQ(r.versagen_k, 1);
    EXPECT_NEAR(r.FvRk, 24.969 * 8.0 * 12.0, 1e-9);
    EXPECT_EQ(r.dFvRk_seil, 0.0);
}

// A steel plate in single shear is classed by its own thickness whatever member it is.
// Dowel d 12, f_uk 400 (M_y = 0.3·400·12^2.6 = 76745.42), C24 20 (f_h = 0.082·0.88·350 =
// 25.256), EC5 part, exact method: thin 11 = 0.4·25.256·20·12 = 2424.576 (12 = 1.15·√(2 M
// f_h d) = 7843.54); thick 13 = 25.256·20·12 = 6061.44 (14 = 6843.28, 15 = 11092.44);
// 9 mm between (k = 0.5): ½·2424.576 + ½·6061.44 = 4243.008, mode 27. As member 2 the plate
// always got the thick modes: 16 = 6061.44, 2.5 times the thin plate's 2424.576.
TEST(Stiftverbindung, BlechReihenfolgeGleichgueltig) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        double t_s;
        int versagen, art;
        double FvRk;
    } faelle[] = {{4.0, 11, 0, 2424.576}, {9.0, 27, 1, 4243.008}, {12.0, 13, 2, 6061.44}};
    for (const Fall& f : faelle)
        for (const int verfahren : {1, 0, 2}) {
            STIFT_INPUT e = Eingabe(VM_STABDUEBEL, 12.0, 100, f.t_s, 20);
            e.f_uk = 400.0;
            e.verfahren = verfahren;
            e.mat1 = MAT_STAHLBLECH;
            e.guete1 = 0;
            STIFT_INPUT g = e;
            std::swap(g.mat1, g.mat2);
            std::swap(g.guete1, g.guete2);
            std::swap(g.t1, g.t2);
            STIFT_RESULT r1{}, r2{};
            ASSERT_EQ(Calc_Stiftverbindung(e, &r1), 0) << f.t_s;
            ASSERT_EQ(Calc_Stiftverbindung(g, &r2), 0) << f.t_s;
            EXPECT_NEAR(r2.FvRk, r1.FvRk, 1e-9) << f.t_s << " " << verfahren;
            EXPECT_NEAR(r2.FvRd, r1.FvRd, 1e-9) << f.t_s << " " << verfahren;
            EXPECT_EQ(r2.blech_art, f.art) << f.t_s << " " << verfahren;
            if (verfahren != 1) continue;
            EXPECT_EQ(r2.versagen_k, f.versagen) << f.t_s;
            EXPECT_NEAR(r2.FvRk, f.FvRk, 1e-6) << f.t_s;
        }
}

// A wood screw whose smooth shank does not reach 4 d into member 2 works with 1.1 d_core.
// Screw 8 × 120, core 5.5, thread 72, pre-drilled, C24 40 / 160, force across the grain,
// f_u 600, EC5 part, exact method: the shank 48 reaches 8 < 32 mm into member 2, so d_ef =
// 6.05 > 6.01 takes the dowel rule: f_h = 0.082·(1 − 0.0605)·350/(1.35 + 0.015·6.05) =
// 18.71501; M_y = 0.15·600·6.05^2.6 = 9700.776; the point 80 deep into member 2. Modes (β 1):
// a 4529.03, c 3077.29, d 1830.26, f = 1.15·√(2·9700.776·18.71501·6.05) = 1704.468 governs.
// With the nominal d 8 (f_h 17.9619, M_y 20057.48) it was 2507.677 (mode d), 47 % more.
// A shank of 100 (thread 20) reaches 60 ≥ 32 mm: d 8 works.
TEST(Stiftverbindung, HolzschraubeMitWirksamemDurchmesser) {
    AnhangZustand anhang(Anhang::Mit);
    STIFT_INPUT e = Eingabe(VM_SCHRAUBE_1A, 8.0, 120, 40, 160);
    e.d_kern = 5.5;
    e.l_gewinde = 72.0;
    e.vorgebohrt = 1;
    e.alpha1 = e.alpha2 = 90.0;
    e.verfahren = 1;
    STIFT_RESULT r{};
    ASSERT_EQ(Calc_Stiftverbindung(e, &r), 0);
    EXPECT_NEAR(r.fh1k, 0.082 * (1.0 - 0.0605) * 350.0 / (1.35 + 0.015 * 6.05), 1e-9);
    EXPECT_NEAR(r.Myk, 0.15 * 600.0 * std::pow(6.05, 2.6), 1e-6);
    EXPECT_EQ(r.versagen_k, 6);
    EXPECT_NEAR(r.FvRk, 1.15 * std::sqrt(2.0 * r.Myk * r.fh1k * 6.05), 1e-6);
    EXPECT_NEAR(r.FvRk, 1704.467771, 1e-5);
    e.l_gewinde = 20.0;
    ASSERT_EQ(Calc_Stiftverbindung(e, &r), 0);
    EXPECT_NEAR(r.Myk, 0.15 * 600.0 * std::pow(8.0, 2.6), 1e-6);
    EXPECT_NEAR(r.fh1k, 0.082 * 0.92 * 350.0 / 1.47, 1e-9);
}

// A dowel takes the tensile strength of its steel grade when one is given, else f_uk, as a
// bolt does. Dowel d 12, no grade, f_uk 400, outer steel plates 12 mm (thick), GL32c 71
// (ρ_k 400: f_h = 0.082·0.88·400 = 28.864), double shear, EC5 part, exact method:
// M_y = 0.3·400·12^2.6 = 76745.42; 21 = 0.5·28.864·71·12 = 12296.06, 22 = 1.15·√2·√(2 M_y
// f_h d) = 11858.31 governs (with the default grade's 360 it was 11249.78). f_uk 300:
// M_y 57559.07, 22 = 10269.60. With a grade the grade's f_u (23: 400), whatever f_uk says.
TEST(Stiftverbindung, StabduebelZugfestigkeitWieBolzen) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int stahlguete;
        double f_uk, f_uk_ist, Myk, FvRk;
    } faelle[] = {{-1, 400.0, 400.0, 76745.42328693614, 11858.31438},
                  {-1, 300.0, 300.0, 57559.06746520211, 10269.6015},
                  {23, 300.0, 400.0, 76745.42328693614, 11858.31438}};
    for (const Fall& f : faelle) {
        STIFT_INPUT e = Eingabe(VM_STABDUEBEL, 12.0, 100, 12, 71);
        e.mat1 = MAT_STAHLBLECH;
        e.guete1 = 0;
        e.mat2 = MAT_BSH_EC;
        e.guete2 = 13;  // GL32c
        e.stahlguete = f.stahlguete;
        e.f_uk = f.f_uk;
        e.schnitte = 2;
        e.verfahren = 1;
        STIFT_RESULT r{};
        ASSERT_EQ(Calc_Stiftverbindung(e, &r), 0) << f.stahlguete << " " << f.f_uk;
        EXPECT_EQ(r.f_uk_ist, f.f_uk_ist) << f.stahlguete << " " << f.f_uk;
        EXPECT_NEAR(r.Myk, f.Myk, 1e-6) << f.stahlguete << " " << f.f_uk;
        EXPECT_EQ(r.versagen_k, 22) << f.stahlguete << " " << f.f_uk;
        EXPECT_NEAR(r.FvRk, f.FvRk, 1e-5) << f.stahlguete << " " << f.f_uk;
        EXPECT_NEAR(r.FvRk, 1.15 * std::sqrt(2.0) * std::sqrt(2.0 * f.Myk * 28.864 * 12.0), 1e-6);
    }
}

// Where no embedment strength exists for a member the calculation ends with that member's
// code, and a withdrawal component its formula drives below 0 is 0; whatever returns 0
// leaves every field finite and none below 0. (Before: 0 with F_v,Rk 0 and β 0 or ∞ for
// the first three, F_ax,Rk,auszieh −0 and −1074.44, f_ax,k −2.066 for the last two.)
TEST(Stiftverbindung, KeineUnbrauchbarenErgebnisse) {
    struct Fall {
        const char* was;
        Anhang anhang;
        STIFT_INPUT e;
        int code;
    };
    // Bolt d 12, f_uk 400, exact method.
    auto bolzen = [](int mat1, int guete1, double t1, int mat2, int guete2, double t2) {
        STIFT_INPUT e = Eingabe(VM_BOLZEN, 12.0, 200, t1, t2);
        e.f_uk = 400.0;
        e.verfahren = 1;
        e.mat1 = mat1, e.guete1 = guete1, e.mat2 = mat2, e.guete2 = guete2;
        return e;
    };
    // Pre-drilled nail d 4 from OSB 15 into CLT 100, l 60: CLT has a nail value only beside
    // solid timber.
    STIFT_INPUT nagel = Eingabe(VM_NAGEL, 4.0, 60, 15, 100);
    nagel.vorgebohrt = 1;
    nagel.mat1 = MAT_OSB, nagel.guete1 = 0, nagel.mat2 = MAT_BSP, nagel.guete2 = 0;
    // Special nail d 4 (type 19), thread 40, l 50 through C24 30: 20 mm into member 2,
    // below 6 d: l_ef 20, F_w × (20/8 − 3) < 0 → 0 (message 150).
    STIFT_INPUT sondernagel = Eingabe(19, 4.0, 50, 30, 60);
    sondernagel.l_gewinde = 40.0;
    sondernagel.vorgebohrt = 1;
    sondernagel.verfahren = 1;
    // Simpson CNA d 4 through a 2 mm steel plate, thread 130 into C24 160: (10.92 − 0.0158·4 −
    // 0.0968·130)·(350/320)² < 0 → f_ax,k 0, no withdrawal.
    STIFT_INPUT cna = Eingabe(VM_SIMPSON_CNA, 4.0, 140, 2, 160);
    cna.l_gewinde = 130.0;
    cna.mat1 = MAT_STAHLBLECH, cna.guete1 = 0;
    cna.seilwirkung = 1;
    const Fall faelle[] = {
        {"bolt into fibreboard", Anhang::Mit, bolzen(MAT_NADELHOLZ, C24_Stiftverbindung, 40, MAT_FASERPLATTE, 0, 20), 159},
        {"bolt from CLT", Anhang::Mit, bolzen(MAT_BSP, 0, 100, MAT_NADELHOLZ, C24_Stiftverbindung, 80), 158},
        {"nail from OSB into CLT", Anhang::Mit, nagel, 159},
        {"special nail below 6 d", Anhang::MitNational, sondernagel, 0},
        {"Simpson CNA beyond its thread range", Anhang::MitNational, cna, 0},
    };
    for (const Fall& f : faelle)
        for (const int verfahren : {f.e.verfahren, 0}) {
            AnhangZustand anhang(f.anhang);
            STIFT_INPUT e = f.e;
            e.verfahren = verfahren;
            STIFT_RESULT r{};
            EXPECT_EQ(Calc_Stiftverbindung(e, &r), f.code) << f.was << " " << verfahren;
            if (f.code != 0) continue;
            EXPECT_EQ(Stift_Ergebnis_Verletzt(r), nullptr) << f.was << " " << Stift_Ergebnis_Verletzt(r);
            EXPECT_EQ(r.FaxRk_auszieh, 0.0) << f.was;
            EXPECT_EQ(r.f_axk >= 0.0, true) << f.was;
            EXPECT_EQ(std::signbit(r.FaxRk), false) << f.was;
        }
    // A staple crown at 261° to the grain (no annex): a2 = (5 + 10 sin 261°)·1.8 = −8.78 by
    // the rule's signed sine; a spacing below 0 is 0.
    AnhangZustand anhang(Anhang::Ohne);
    STIFT_INPUT k = Eingabe(VM_KLAMMER, 1.8, 80, 30, 60);
    k.f_uk = 800.0;
    k.winkel_klammer1 = 261.0;
    STIFT_RESULT r{};
    ASSERT_EQ(Calc_Stiftverbindung(k, &r), 0);
    EXPECT_EQ(r.a2_1, 0.0);
    EXPECT_NEAR(r.a2_2, 15.0 * 1.8, 1e-9);  // 90°: (5 + 10)·d
    EXPECT_EQ(Stift_Ergebnis_Verletzt(r), nullptr);
    // Two user materials whose k_mod (service class 1, load duration 2: slot 40) is −0.8:
    // the product is positive, but no member has a k_mod → 157 (it went on with −0.8).
    STIFT_INPUT b = Stabduebel(1);
    b.mat1 = b.mat2 = MAT_BENUTZER;
    b.guete1 = b.guete2 = -999;
    b.kled = 2;
    b.kmod_berechnen = 1;
    b.mat_frei[21] = 400.0;
    b.mat_frei[40] = -0.8;
    EXPECT_EQ(Calc_Stiftverbindung(b, &r), STIFT_KEIN_KMOD);
    EXPECT_EQ(r.kmod1, -0.8);
}

} // namespace
