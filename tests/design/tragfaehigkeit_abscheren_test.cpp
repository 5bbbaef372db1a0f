// Lateral capacity per shear plane: every yield mode of a nail, a wood screw and a dowel
// in timber-to-timber and steel-to-timber joints in single and double shear, the rope
// effect and its caps, the plate classes, aluminium plates, staples, bolts, the
// embedment of each side with its own values and what the output record receives.
//
// Unless a case says otherwise: an EC5 part is current (plain Eurocode rules), force
// parallel to the grain on both sides, side 1 softwood C24_TragfaehigkeitAbscheren (ρk 350), side 2 glulam
// GL24h (ρk 385), f_u,k 600 N/mm², steel grade FK 4.6 (f_u,k 400 N/mm²).
//
// Embedment strengths used below (EN 1995-1-1 (8.15), (8.32)):
//   nail d = 4, not pre-drilled: 0.082·350·4^-0.3 = 18.934938519591  (C24_TragfaehigkeitAbscheren)
//                                0.082·385·4^-0.3 = 20.828432371550  (GL24h), β = 1.1
//   wood screw d = 6 (nail formula): 0.082·350·6^-0.3 = 16.766272546648 (C24_TragfaehigkeitAbscheren)
//                                    0.082·385·6^-0.3 = 18.442899801313 (GL24h)
//   dowel d = 12 at 0°: 0.082·(1 − 0.12)·350 = 25.256 (C24_TragfaehigkeitAbscheren), ·385 = 27.7816 (GL24h)
//   bolt d = 12 in a 13 mm hole: 0.082·0.87·350 = 24.969, ·385 = 27.4659
// Yield moments 0.3·f_u·d^2.6: nail d = 4, f_u 600: 6616.502524783 Nmm; dowel d = 12,
// f_u 600: 115118.1349 Nmm, f_u 400: 76745.423286936 Nmm; wood screw d = 6, f_u 600:
// 0.15· = 9493.705607131 Nmm (0.3· = 18987.411214261).
#include "tragfaehigkeit_abscheren.h"

#include <cmath>

#include <gtest/gtest.h>

#include "bsp_lagen.h"
#include "ec5_zustand.h"
#include "fliessmoment.h"
#include "lochleibung.h"
#include "mat_lookup.h"
#include "mat_typ.h"
#include "nachweis_gemeinsam.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr double TOL_TragfaehigkeitAbscheren = 1e-6;
constexpr int C24_TragfaehigkeitAbscheren = 5;
constexpr int GL24H = 2;

// A smooth shank of 100 mm (thread 100 of l = 200): a wood screw reaches more than 4d
// past every side 1 below and carries with its d, unless a case sets its thread.
VM_VERBINDUNG Verbindung(int vm_typ, double d, int mat_1, int guete_1, double t_1, int mat_2, int guete_2, double t_2) {
    VM_VERBINDUNG v = Verbindung_Beispiel(vm_typ, d, mat_1, guete_1, t_1, mat_2, guete_2, t_2);
    v.l_g = 100.0;
    return v;
}

VM_VERBINDUNG Holz_Holz(int vm_typ, double d, double t_1, double t_2) {
    return Verbindung(vm_typ, d, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, t_1, MAT_BSH_EC, GL24H, t_2);
}

double Einschnittig(const VM_VERBINDUNG& v) { return Tragfaehigkeit_VM_einschnittig(&v, nullptr); }
double Zweischnittig(const VM_VERBINDUNG& v) { return Tragfaehigkeit_VM_zweischnittig(&v, nullptr); }

struct Fall_TragfaehigkeitAbscheren {
    const char* modus;
    double t_1;
    double t_2;
    double erwartet;
};

TEST(TragfaehigkeitAbscheren, NagelHolzHolzEinschnittigJederModus) {
    AnhangZustand anhang(Anhang::Mit);
    // β = 1.1, M = 6616.5025; the smallest of the six modes (8.6):
    //   t 24/80: a 1817.75, b 6665.10, c 2191.33, d 915.07, e 2378.96, f 1178.39
    //   t 80/80: a 6059.18, b 6665.10, c 2634.41, d 2241.73, e 2378.96, f 1178.39
    //   t 80/24: a 6059.18, b 1999.53, c 2051.27, d 2241.73, e 946.28, f 1178.39
    //   t 24/30: a 1817.75, b 2499.41, c 906.46, d 915.07, e 1073.18, f 1178.39
    const Fall_TragfaehigkeitAbscheren faelle[] = {
        {"d", 24, 80, 915.071320949}, {"f", 80, 80, 1178.394529880},
        {"e", 80, 24, 946.284905612}, {"c", 24, 30, 906.458865159},
    };
    for (const Fall_TragfaehigkeitAbscheren& f : faelle)
        EXPECT_NEAR(Einschnittig(Holz_Holz(VM_NAGEL, 4.0, f.t_1, f.t_2)), f.erwartet, TOL_TragfaehigkeitAbscheren) << f.modus;
}

TEST(TragfaehigkeitAbscheren, StabduebelHolzHolzEinschnittigJederModus) {
    AnhangZustand anhang(Anhang::Mit);
    // β = 27.7816 / 25.256 = 1.1, M = 76745.42 (the dowel bends with its grade FK 4.6,
    // f_u 400, between timber members too):
    //   t 10/100:  a = 25.256·10·12 = 3030.72 (d 5294.64)
    //   t 100/10:  b = 27.7816·10·12 = 3333.792 (e 5253.19)
    //   t 40/40:   c 5270.78 (a 12122.88, d 6174.00, e 6379.51, f 8028.12)
    //   t 24/80:   d 5317.36 (a 7273.73, c 8768.59)
    //   t 80/24:   e 5387.65 (b 8001.10, c 8208.14)
    //   t 120/120: f = 1.15·√(2.2/2.1)·√(2·M·25.256·12) = 8028.12 (d 13605.80)
    const Fall_TragfaehigkeitAbscheren faelle[] = {
        {"a", 10, 100, 3030.72},           {"b", 100, 10, 3333.792},          {"c", 40, 40, 5270.780584},
        {"d", 24, 80, 5317.361615},        {"e", 80, 24, 5387.651336},        {"f", 120, 120, 8028.116786},
    };
    for (const Fall_TragfaehigkeitAbscheren& f : faelle)
        EXPECT_NEAR(Einschnittig(Holz_Holz(VM_STABDUEBEL, 12.0, f.t_1, f.t_2)), f.erwartet, 1e-5) << f.modus;
}

TEST(TragfaehigkeitAbscheren, HolzschraubeHolzHolzEinschnittig) {
    AnhangZustand anhang(Anhang::Mit);
    // Wood screw d = 6, M = 0.15·600·6^2.6 = 9493.71, t 24/80: mode d = 1241.50 without
    // rope effect. F_ax = 2000: + min(500, 1.0·1241.50) = 1741.50 (c 3410.53, f 2126.77).
    // F_ax = 20000: the rope effect can at most double the mode (c = 1): mode d becomes
    // 2483.00 and mode a = 16.766·24·6 = 2414.34 governs.
    VM_VERBINDUNG v = Holz_Holz(VM_SCHRAUBE_1A, 6.0, 24, 80);
    EXPECT_NEAR(Einschnittig(v), 1241.499623, 1e-5);
    v.F_ax = 2000.0;
    EXPECT_NEAR(Einschnittig(v), 1741.499623, 1e-5);
    v.F_ax = 20000.0;
    EXPECT_NEAR(Einschnittig(v), 2414.343247, 1e-5);
    VM_KENNWERTE kw;
    Tragfaehigkeit_VM_einschnittig(&v, &kw);
    EXPECT_NEAR(kw.M_y_Rk, 9493.705607131, TOL_TragfaehigkeitAbscheren);
    EXPECT_NEAR(kw.f_h_1_k, 16.766272546648, 1e-9);
    EXPECT_NEAR(kw.f_h_2_k, 18.442899801313, 1e-9);
}

TEST(TragfaehigkeitAbscheren, SeilwirkungUndIhreGrenzenJeArt) {
    AnhangZustand anhang(Anhang::Mit);
    // Nail d = 4, t 24/80, mode d = 915.07 without rope effect (f 1178.39):
    //   nail, c = 0.15: F = 1000 → min(250, 137.26) = 137.26 → 1052.33;
    //                   F = 400  → min(100, 137.26) = 100    → 1015.07;
    //   special nail 19, c = 0.5: F = 1000 → 250 → 1165.07; F = 4000 → 457.54 → 1372.61;
    //   Simpson CNA 45: 0.6·F without cap: F = 1000 → d 1515.07 (a 1817.75, f 1778.39);
    //   Simpson CSA 46, M = 3500, c = 0.4: mode d 794.52: F = 1000 → 250 → 1044.52;
    //                   F = 4000 → 317.81 → 1112.33.
    struct Seil {
        int vm_typ;
        double F_ax;
        double erwartet;
    } faelle[] = {
        {VM_NAGEL, 1000, 1052.332019}, {VM_NAGEL, 400, 1015.071321},   {19, 1000, 1165.071321},
        {19, 4000, 1372.606981},       {VM_SIMPSON_CNA, 1000, 1515.071321}, {VM_SIMPSON_CSA, 1000, 1044.524495},
        {VM_SIMPSON_CSA, 4000, 1112.334293},
    };
    for (const Seil& s : faelle) {
        VM_VERBINDUNG v = Holz_Holz(s.vm_typ, 4.0, 24, 80);
        v.F_ax = s.F_ax;
        EXPECT_NEAR(Einschnittig(v), s.erwartet, 1e-5) << s.vm_typ << " F_ax " << s.F_ax;
    }
    // Bolt d = 12 (13 mm hole), t 30/80, c = 0.25: mode d 6489.69 without rope effect;
    // F = 4000 → + 1000 = 7489.69; F = 40000 → + 0.25·6489.69 = 8112.11.
    VM_VERBINDUNG b = Holz_Holz(VM_BOLZEN, 12.0, 30, 80);
    b.F_ax = 4000.0;
    EXPECT_NEAR(Einschnittig(b), 7489.686338, 1e-5);
    b.F_ax = 40000.0;
    EXPECT_NEAR(Einschnittig(b), 8112.107923, 1e-5);
}

TEST(TragfaehigkeitAbscheren, StabduebelHolzHolzZweischnittigJederModus) {
    AnhangZustand anhang(Anhang::Mit);
    // (8.7), side 1 the outer members (C24_TragfaehigkeitAbscheren), side 2 the middle member (GL24h), β = 1.1:
    //   t 10/100:  g = 25.256·10·12 = 3030.72
    //   t 100/20:  h = 0.5·27.7816·20·12 = 3333.792
    // M = 76745.42 (FK 4.6):
    //   t 30/80:   j = 5568.61 (g 9092.16, h 13335.17, k 8028.12)
    //   t 100/200: k = 8028.12 (j 11582.57)
    const Fall_TragfaehigkeitAbscheren faelle[] = {
        {"g", 10, 100, 3030.72}, {"h", 100, 20, 3333.792}, {"j", 30, 80, 5568.611046}, {"k", 100, 200, 8028.116786},
    };
    for (const Fall_TragfaehigkeitAbscheren& f : faelle)
        EXPECT_NEAR(Zweischnittig(Holz_Holz(VM_STABDUEBEL, 12.0, f.t_1, f.t_2)), f.erwartet, 1e-5) << f.modus;
    // The rope effect adds to j and k: F_ax = 4000 at t 30/80: j + min(1000, 0.25·6532.70).
    VM_VERBINDUNG v = Holz_Holz(VM_BOLZEN, 12.0, 30, 80);
    v.passbolzen = 1;
    v.F_ax = 4000.0;
    EXPECT_NEAR(Zweischnittig(v), 6532.701610 + 1000.0, 1e-5);
}

// Steel plate of thickness t as side 1, timber of 80 mm as side 2.
VM_VERBINDUNG Blech_Holz(int vm_typ, double d, double t_blech, double t_holz, int mat_holz = MAT_NADELHOLZ,
                         int guete_holz = C24_TragfaehigkeitAbscheren) {
    return Verbindung(vm_typ, d, MAT_STAHLBLECH, 0, t_blech, mat_holz, guete_holz, t_holz);
}

TEST(TragfaehigkeitAbscheren, NagelStahlblechEinschnittigDuennMittelDick) {
    AnhangZustand anhang(Anhang::Mit);
    // f_h = 18.9349, t2 = 80, M = 6616.50:
    //   thin (t ≤ 0.5 d = 2): min(0.4·18.9349·80·4 = 2423.67, 1.15·√(2·M·18.9349·4) = 1151.30)
    //   thick (t ≥ d = 4): min(6059.18, 6059.18·(√(2 + 4M/(f·d·t2²)) − 1) = 2625.97,
    //                          2.3·√(M·f·d) = 1628.19)
    //   t = 3: k = 2·3/4 − 1 = 0.5 → 0.5·1628.19 + 0.5·1151.30 = 1389.74
    EXPECT_NEAR(Einschnittig(Blech_Holz(VM_NAGEL, 4.0, 2.0, 80)), 1151.301379, 1e-5);
    EXPECT_NEAR(Einschnittig(Blech_Holz(VM_NAGEL, 4.0, 3.0, 80)), 0.5 * (1628.186024 + 1151.301379), 1e-5);
    EXPECT_NEAR(Einschnittig(Blech_Holz(VM_NAGEL, 4.0, 4.0, 80)), 1628.186024, 1e-5);
    // Thin plate: the bending mode takes the nail's rope-effect share,
    // min(F/4 = 250, 0.15·1151.30 = 172.70).
    VM_VERBINDUNG v = Blech_Holz(VM_NAGEL, 4.0, 2.0, 80);
    v.F_ax = 1000.0;
    EXPECT_NEAR(Einschnittig(v), 1323.996586, 1e-5);
    VM_KENNWERTE kw;
    kw.f_h_1_k = 99.0;
    Tragfaehigkeit_VM_einschnittig(&v, &kw);
    EXPECT_EQ(kw.f_h_1_k, 0.0);  // a plate has no embedment strength
    EXPECT_NEAR(kw.f_h_2_k, 18.934938519591, 1e-9);
}

TEST(TragfaehigkeitAbscheren, DuennesStahlblechBeideModenMitDemSeilanteilJeArt) {
    AnhangZustand anhang(Anhang::Mit);
    // Thin steel plate, single shear (8.9): mode a = 0.4·f_h·t2·d, mode b =
    // 1.15·√(2·M·f_h·d) + min(F/4, c·1.15·√(2·M·f_h·d)) with the kind's share c.
    // Timber C24_TragfaehigkeitAbscheren (ρk 350), t2 = 80 unless given:
    //   nail d 4, plate 2:         f_h 18.934939, M 6616.50, a 2423.67, b 1151.301379, c 0.15
    //   special nail 19, d 4, 2:   as the nail, c 0.5
    //   wood screw d 6, plate 3:   f_h 16.766273, M = 0.15·600·6^2.6 = 9493.71,
    //                              a 3219.124329, b 1589.368511, c 1
    //   bolt d 12, plate 6:        f_h = 0.082·0.87·350 = 24.969 (13 mm hole),
    //                              M = 0.3·400·12^2.6 = 76745.42 (FK 4.6),
    //                              a 9588.096 (t2 100: 11985.12), b 7798.844817, c 0.25
    //   dowel d 12, plate 6:       f_h = 0.082·0.88·350 = 25.256, a 9698.30, b 7843.537704, c 0
    //   staple d 1.8, plate 0.8, t2 40: f_h 24.060251, M = 150·1.8³ = 874.8, per leg
    //                              a 692.94, b 316.558187, F/2 per leg, c 0.15, two legs
    struct Fall_TragfaehigkeitAbscheren {
        int vm_typ;
        double d, t_blech, t_holz, F_ax, erwartet;
    } faelle[] = {
        {VM_NAGEL, 4, 2, 80, 0, 1151.301379},        // b without rope effect
        {VM_NAGEL, 4, 2, 80, 400, 1251.301379},      // + F/4 = 100 < 172.70
        {VM_NAGEL, 4, 2, 80, 1000, 1323.996586},     // + 0.15·1151.30 = 172.70 < 250
        {19, 4, 2, 80, 1000, 1401.301379},           // + F/4 = 250 < 575.65
        {19, 4, 2, 80, 4000, 1726.952068},           // + 0.5·1151.30 = 575.65 < 1000
        {VM_SCHRAUBE_1A, 6, 3, 80, 1000, 1839.368511},   // + F/4 = 250
        {VM_SCHRAUBE_1A, 6, 3, 80, 20000, 3178.737022},  // + 1.0·1589.37 < 5000; 2·b < a
        {VM_BOLZEN, 12, 6, 80, 4000, 8798.844817},   // + F/4 = 1000 < 1949.71
        {VM_BOLZEN, 12, 6, 80, 20000, 9588.096},     // b + 1949.71 = 9748.56 > a: a governs
        {VM_BOLZEN, 12, 6, 100, 20000, 9748.556022}, // + 0.25·7798.84 = 1949.71 < 5000
        {VM_STABDUEBEL, 12, 6, 80, 0, 7843.537704},
        {VM_STABDUEBEL, 12, 6, 80, 20000, 7843.537704},  // a dowel takes no share
        {VM_KLAMMER, 1.8, 0.8, 40, 0, 633.116375},       // 2·316.56
        {VM_KLAMMER, 1.8, 0.8, 40, 200, 683.116375},     // 2·(316.56 + 100/4)
        {VM_KLAMMER, 1.8, 0.8, 40, 400, 728.083831},     // 2·(316.56 + 0.15·316.56)
    };
    for (const Fall_TragfaehigkeitAbscheren& f : faelle) {
        VM_VERBINDUNG v = Blech_Holz(f.vm_typ, f.d, f.t_blech, f.t_holz);
        v.F_ax = f.F_ax;
        EXPECT_NEAR(Einschnittig(v), f.erwartet, 1e-5) << f.vm_typ << " F_ax " << f.F_ax << " t2 " << f.t_holz;
    }
}

TEST(TragfaehigkeitAbscheren, DuennesStahlblechEinbettungMassgebend) {
    AnhangZustand anhang(Anhang::Mit);
    // Nail d 4 through a 2 mm plate into 10 mm of C24_TragfaehigkeitAbscheren: mode a = 0.4·18.934939·10·4
    // = 302.959016 governs over mode b 1151.30, with or without an axial capacity, since
    // mode a has no rope effect (the factor √2 − 1 would give 313.72).
    for (const double F_ax : {0.0, 1000.0}) {
        VM_VERBINDUNG v = Blech_Holz(VM_NAGEL, 4.0, 2.0, 10);
        v.F_ax = F_ax;
        EXPECT_NEAR(Einschnittig(v), 302.959016, 1e-5) << F_ax;
    }
}

TEST(TragfaehigkeitAbscheren, StabduebelStahlblechNimmtDieStahlgueteUndJedenModus) {
    AnhangZustand anhang(Anhang::Mit);
    // Thick plate t = 12 = d; the dowel bends with f_u,k of FK 4.6 (400), not the
    // record's 600: M = 76745.42. f_h = 25.256:
    //   t2 80: min(24245.76, 11373.78, 2.3·√(M·f·d) = 11092.44) → 11092.44
    //   t2 20: f·t2·d = 6061.44
    //   t2 40: one hinge 12122.88·(√(2 + 4M/(f·d·t2²)) − 1) = 7548.57
    const Fall_TragfaehigkeitAbscheren faelle[] = {
        {"zwei Gelenke", 12, 80, 11092.437398}, {"Lochleibung", 12, 20, 6061.44}, {"ein Gelenk", 12, 40, 7548.571261}};
    for (const Fall_TragfaehigkeitAbscheren& f : faelle) {
        VM_KENNWERTE kw;
        const VM_VERBINDUNG v = Blech_Holz(VM_STABDUEBEL, 12.0, f.t_1, f.t_2);
        EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), f.erwartet, 1e-5) << f.modus;
        EXPECT_NEAR(kw.M_y_Rk, 76745.423286936, 1e-6);
    }
}

TEST(TragfaehigkeitAbscheren, HolzschraubeStahlblechMitGlattemSchaft) {
    AnhangZustand anhang(Anhang::Mit);
    // Wood screw d = 6 through a 6 mm plate (thick) into C24_TragfaehigkeitAbscheren, t2 = 60. f = 16.7663,
    // M_y = 0.15·f_u·d^2.6 = 9493.71 (thread), M_u = 0.3·… = 18987.41 (smooth shank).
    // Thin value (not used) and the first two thick modes: 6035.86 and, with M_u, 2936.52.
    // Two hinges: X1 = √2·√(2·M_u·f·d) = 2764.12, X2 = √2·√((M_u + M_y)·f·d) = 2393.80,
    // shank length s = l − t1 − l_g against X2/(d·f) = 23.796:
    //   l 66, l_g 10: s = 50 → X = X1; 1.15·X1 = 3178.74 > 2936.52 (one hinge governs)
    // A shank that reaches less than 4d = 24 mm into the timber leaves the thread to
    // carry, with d_ef = 1.1 · 4.2 = 4.62 (the plate stays thick by the nominal 6 mm):
    // f = 0.082·350·4.62^-0.3 = 18.133820, M_y = min(9493.71, 0.3·600·4.62^2.6 = 9623.69),
    // M_u = 9623.69; one hinge 2305.45; X1 1795.84, X2 1789.76, s against X2/(d·f) = 21.36:
    //   l 66, l_g 40: s = 20 → X = X2; X3 = 3459.23 → 1.15·X2 = 2058.22
    //   l 66, l_g 60: s = 0 → X3 = 1783.67 → 1.15·X3 = 2051.22
    // (with the nominal d they were 2752.87 and 2247.71).
    struct Schaft {
        double l_g;
        double erwartet, M_y;
    } faelle[] = {{40, 2058.224985, 9493.705607131}, {60, 2051.215814, 9493.705607131}, {10, 2936.517326, 9493.705607131}};
    for (const Schaft& s : faelle) {
        VM_VERBINDUNG v = Blech_Holz(VM_SCHRAUBE_1A, 6.0, 6.0, 60);
        v.l = 66.0;
        v.l_g = s.l_g;
        v.d_kern = 4.2;
        VM_KENNWERTE kw;
        EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), s.erwartet, 1e-5) << s.l_g;
        EXPECT_NEAR(kw.M_y_Rk, s.M_y, TOL_TragfaehigkeitAbscheren);
    }
}

TEST(TragfaehigkeitAbscheren, BlechAlsMittelholzZweischnittig) {
    AnhangZustand anhang(Anhang::Mit);
    // Dowel d = 12, outer members C24_TragfaehigkeitAbscheren (f = 25.256) of thickness t1, middle plate 10 mm,
    // M = 76745.42 (FK 4.6):
    //   t1 10:  f·t1·d = 3030.72
    //   t1 40:  one hinge 7548.57
    //   t1 100: 2.3·√(M·f·d) = 11092.44 (one hinge 13625.59)
    const Fall_TragfaehigkeitAbscheren faelle[] = {{"Lochleibung", 10, 10, 3030.72}, {"ein Gelenk", 40, 10, 7548.571261},
                           {"zwei Gelenke", 100, 10, 11092.437398}};
    for (const Fall_TragfaehigkeitAbscheren& f : faelle) {
        const VM_VERBINDUNG v = Verbindung(VM_STABDUEBEL, 12.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, f.t_1, MAT_STAHLBLECH, 0, f.t_2);
        EXPECT_NEAR(Zweischnittig(v), f.erwartet, 1e-5) << f.modus;
    }
}

TEST(TragfaehigkeitAbscheren, BlecheAlsSeitenholzZweischnittig) {
    AnhangZustand anhang(Anhang::Mit);
    // Dowel d = 12 between two plates of thickness t1, middle GL24h (f = 27.7816):
    //   thin:  min(0.5·f·t2·d, 1.15·√(2·M·f·d)) = min(13335.17, 8226.37)
    //   thick: min(13335.17, 2.3·√(M·f·d) = 11633.85)
    //   t1 4 (< 6): thin 8226.37; t1 12: thick 11633.85; t1 9: 0.5·(8226.37 + 11633.85)
    //   t2 10: 0.5·f·t2·d = 1666.896 for thin and thick plates alike
    const Fall_TragfaehigkeitAbscheren faelle[] = {{"duenn", 4, 80, 8226.371745}, {"dick", 12, 80, 11633.846490},
                           {"mittel", 9, 80, 9930.109118}, {"Mittelholz", 12, 10, 1666.896},
                           {"Mittelholz duenn", 4, 10, 1666.896}};
    for (const Fall_TragfaehigkeitAbscheren& f : faelle) {
        const VM_VERBINDUNG v = Verbindung(VM_STABDUEBEL, 12.0, MAT_STAHLBLECH, 0, f.t_1, MAT_BSH_EC, GL24H, f.t_2);
        EXPECT_NEAR(Zweischnittig(v), f.erwartet, 1e-5) << f.modus;
    }
    // A wood screw bends with the full 0.3·f_u,k·d^2.6 between plates.
    VM_KENNWERTE kw;
    const VM_VERBINDUNG s = Verbindung(VM_SCHRAUBE_1A, 6.0, MAT_STAHLBLECH, 0, 6.0, MAT_BSH_EC, GL24H, 60.0);
    Tragfaehigkeit_VM_zweischnittig(&s, &kw);
    EXPECT_NEAR(kw.M_y_Rk, 18987.411214261, 1e-6);
}

// The bearing of a fastener in a steel or aluminium plate is the plate's resistance, with
// its own γM2 and no k_mod: the rule writes it beside the timber's F_v,Rk and does not
// cut F_v,Rk with it (the verification compares the design values).
TEST(TragfaehigkeitAbscheren, BlechLochleibungNebenDemHolzwert) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        const char* was;
        int mat_1;
        double t_1;
        int mat_2;
        double t_2;
        bool zweischnittig;
        double F_v_Rk, f_u, t_b, F_b_Rk;
    } const faelle[] = {
        // Dowel d = 12 through a 3 mm plate into C24 of 80 mm, thin in both metals
        // (3 ≤ 0.5·12): timber min(0.4·25.256·80·12 = 9698.30, 1.15·√(2·M·25.256·12)) =
        // 7843.54 (was cut to the aluminium's bearing, 5258.88).
        // Aluminium 3004 H14 (grade 0, f_u,k 220): 1.66·0.4·220·12·3 = 5258.88.
        {"aluminium", MAT_ALUMINIUMBLECH, 3.0, MAT_NADELHOLZ, 80.0, false, 7843.5377037645731, 220.0, 3.0, 5258.88},
        // S235 (grade 0 of the Eurocode set, f_u 360): 1.66·0.4·360·12·3 = 8605.44 (had none).
        {"steel", MAT_STAHLBLECH, 3.0, MAT_NADELHOLZ, 80.0, false, 7843.5377037645731, 360.0, 3.0, 8605.44},
        // A middle plate of 4 mm, C24 outer members of 40 mm: timber 7548.57 (one hinge);
        // the hole bears 1.66·0.4·220·12·4 = 7011.84 in aluminium (was the capacity),
        // 1.66·0.4·360·12·4 = 11473.92 in steel.
        {"aluminium middle", MAT_NADELHOLZ, 40.0, MAT_ALUMINIUMBLECH, 4.0, true, 7548.571261, 220.0, 4.0, 7011.84},
        {"steel middle", MAT_NADELHOLZ, 40.0, MAT_STAHLBLECH, 4.0, true, 7548.571261, 360.0, 4.0, 11473.92},
    };
    for (const Fall& f : faelle) {
        const int g1 = f.mat_1 == MAT_NADELHOLZ ? C24_TragfaehigkeitAbscheren : 0;
        const int g2 = f.mat_2 == MAT_NADELHOLZ ? C24_TragfaehigkeitAbscheren : 0;
        const VM_VERBINDUNG v = Verbindung(VM_STABDUEBEL, 12.0, f.mat_1, g1, f.t_1, f.mat_2, g2, f.t_2);
        VM_KENNWERTE kw;
        const double R = f.zweischnittig ? Tragfaehigkeit_VM_zweischnittig(&v, &kw) : Tragfaehigkeit_VM_einschnittig(&v, &kw);
        EXPECT_NEAR(R, f.F_v_Rk, 1e-5) << f.was;
        EXPECT_NEAR(f.zweischnittig ? Zweischnittig(v) : Einschnittig(v), f.F_v_Rk, 1e-5) << f.was;
        const int blech = f.zweischnittig ? f.mat_2 : f.mat_1;
        EXPECT_EQ(kw.blech.mat, blech) << f.was;
        EXPECT_EQ(kw.blech.f_u_k, f.f_u) << f.was;
        EXPECT_EQ(kw.blech.d, 12.0) << f.was;
        EXPECT_EQ(kw.blech.d_0, 12.0) << f.was;  // a dowel sits tight
        EXPECT_EQ(kw.blech.t, f.t_b) << f.was;
        EXPECT_NEAR(kw.blech.k_1, 1.66, 1e-12) << f.was;
        EXPECT_NEAR(kw.blech.alpha_b, 0.4, 1e-12) << f.was;
        EXPECT_NEAR(kw.blech.F_b_Rk, f.F_b_Rk, 1e-6) << f.was;
        // The aluminium fields repeat an aluminium plate's bearing and stay 0 for steel.
        const bool alu = blech == MAT_ALUMINIUMBLECH;
        EXPECT_EQ(kw.f_u_k_alu, alu ? f.f_u : 0.0) << f.was;
        EXPECT_NEAR(kw.F_b_Rk_alu, alu ? f.F_b_Rk : 0.0, 1e-6) << f.was;
        EXPECT_NEAR(kw.k_1_alu, alu ? 1.66 : 0.0, 1e-12) << f.was;
        EXPECT_NEAR(kw.alpha_b_alu, alu ? 0.4 : 0.0, 1e-12) << f.was;
    }
    // Timber on both sides: no plate bears.
    const VM_VERBINDUNG h = Verbindung(VM_STABDUEBEL, 12.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 40.0,
                                       MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 80.0);
    VM_KENNWERTE kw;
    Tragfaehigkeit_VM_einschnittig(&h, &kw);
    EXPECT_EQ(kw.blech.mat, 0);
    EXPECT_EQ(kw.blech.F_b_Rk, 0.0);
}

TEST(TragfaehigkeitAbscheren, KlammerZweiSchenkelWinkelUndGipsfaserplatte) {
    AnhangZustand anhang(Anhang::Mit);
    // Staple d = 1.8 in C24_TragfaehigkeitAbscheren/C24_TragfaehigkeitAbscheren, t 12/40: f_h = 0.082·350·1.8^-0.3 = 24.0603, M = 150·d³
    // = 874.8; mode d = 251.736 per leg, two legs 503.473; θ = 20° → × 0.7 = 352.431.
    VM_VERBINDUNG v = Verbindung(VM_KLAMMER, 1.8, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 12.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 40.0);
    v.theta = 45.0;
    const double bei_45 = Einschnittig(v);
    EXPECT_NEAR(bei_45, 503.472860, 1e-5);
    v.theta = 20.0;
    EXPECT_NEAR(Einschnittig(v), 0.7 * bei_45, 1e-9);
    // F_ax = 400 for the staple: 200 per leg, rope effect min(50, 0.15·R) on each leg:
    // mode d 251.736 + 37.760 = 289.497, two legs 578.994.
    v.theta = 45.0;
    v.F_ax = 400.0;
    EXPECT_NEAR(Einschnittig(v), 578.993788, 1e-5);
    // Gypsum fibreboard 12.5 mm as side 1: f_h = 7·1.8^-0.7·12.5^0.9 = 45.0429; mode f
    // 361.437 per leg; two legs and × 1.5/d = 602.395.
    v = Verbindung(VM_KLAMMER, 1.8, MAT_FERMACELL, 0, 12.5, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 40.0);
    v.theta = 45.0;
    EXPECT_NEAR(Einschnittig(v), 602.395249, 1e-5);
}

TEST(TragfaehigkeitAbscheren, ArtOhneAbscherenUndUngueltigeWerteGebenNull) {
    AnhangZustand anhang(Anhang::Mit);
    VM_KENNWERTE kw;
    kw.f_h_1_k = 7.0;
    kw.M_y_Rk = 8.0;
    kw.code_1 = 9;
    for (int vm : {25, 26, 31, 33, -1, -2, 47}) {
        const VM_VERBINDUNG v = Holz_Holz(vm, 12.0, 40, 80);
        EXPECT_EQ(Tragfaehigkeit_VM_einschnittig(&v, &kw), 0.0) << vm;
        EXPECT_EQ(Tragfaehigkeit_VM_zweischnittig(&v, &kw), 0.0) << vm;
    }
    const VM_VERBINDUNG ohne_d = Holz_Holz(VM_NAGEL, 0.0, 24, 80);
    EXPECT_EQ(Tragfaehigkeit_VM_einschnittig(&ohne_d, &kw), 0.0);
    // The output record stays as it was.
    EXPECT_EQ(kw.f_h_1_k, 7.0);
    EXPECT_EQ(kw.M_y_Rk, 8.0);
    EXPECT_EQ(kw.code_1, 9);
    // A member without thickness or without embedment strength carries nothing (no NaN).
    for (double t : {0.0, -5.0}) {
        EXPECT_EQ(Einschnittig(Holz_Holz(VM_NAGEL, 4.0, t, 80)), 0.0);
        EXPECT_EQ(Einschnittig(Holz_Holz(VM_NAGEL, 4.0, 24, t)), 0.0);
        EXPECT_EQ(Einschnittig(Blech_Holz(VM_STABDUEBEL, 12.0, 12.0, t)), 0.0);
        EXPECT_EQ(Zweischnittig(Holz_Holz(VM_STABDUEBEL, 12.0, t, 80)), 0.0);
    }
    EXPECT_EQ(Einschnittig(Verbindung(VM_NAGEL, 4.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 24, MAT_STAHLBLECH, 0, 4)), 0.0);
    EXPECT_EQ(Zweischnittig(Verbindung(VM_STABDUEBEL, 12.0, MAT_STAHLBLECH, 0, 8, MAT_STAHLBLECH, 0, 8)), 0.0);
    EXPECT_EQ(Tragfaehigkeit_VM_einschnittig(nullptr, &kw), 0.0);
}

TEST(TragfaehigkeitAbscheren, MeldungDerLochleibungWirdWeitergegeben) {
    AnhangZustand anhang(Anhang::Mit);
    // Gypsum board has no dowel formula: f_h,1 = 0 with code 158, and no capacity.
    const VM_VERBINDUNG v = Verbindung(VM_STABDUEBEL, 12.0, MAT_GIPSKARTON, 0, 12.5, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 80.0);
    VM_KENNWERTE kw;
    EXPECT_EQ(Tragfaehigkeit_VM_einschnittig(&v, &kw), 0.0);
    EXPECT_EQ(kw.code_1, VM_LOCHLEIBUNG_NICHT_ERMITTELBAR);
    EXPECT_EQ(kw.code_2, 0);
    EXPECT_EQ(kw.f_h_1_k, 0.0);
    EXPECT_NEAR(kw.f_h_2_k, 25.256, 1e-9);
    // Without an annex a dowel up to 8 mm takes k90 = 1 and says so on both sides.
    AnhangZustand ohne(Anhang::Ohne);
    VM_VERBINDUNG klein = Holz_Holz(VM_STABDUEBEL, 8.0, 40, 80);
    klein.alpha_1 = klein.alpha_2 = 90.0;
    Tragfaehigkeit_VM_einschnittig(&klein, &kw);
    EXPECT_EQ(kw.code_1, VM_HINWEIS_LOCHLEIBUNG_K90_EINS);
    EXPECT_EQ(kw.code_2, VM_HINWEIS_LOCHLEIBUNG_K90_EINS);
}

TEST(TragfaehigkeitAbscheren, BolzenImLochUndGewindestange) {
    AnhangZustand anhang(Anhang::Mit);
    // A bolt that is not a fitted bolt bears in a hole of d + 1: f_h = 0.082·0.87·350 =
    // 24.969; a fitted bolt 25.256. Mode d at t 24/80: 6342.04 (hole 13).
    VM_VERBINDUNG v = Holz_Holz(VM_BOLZEN, 12.0, 24, 80);
    VM_KENNWERTE kw;
    EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), 6342.044472, 1e-5);
    EXPECT_NEAR(kw.f_h_1_k, 24.969, 1e-9);
    EXPECT_NEAR(kw.f_h_2_k, 27.4659, 1e-9);
    v.passbolzen = 1;
    Tragfaehigkeit_VM_einschnittig(&v, &kw);
    EXPECT_NEAR(kw.f_h_1_k, 25.256, 1e-9);
    // Threaded rod: M = 0.3·600·10.9^2.6 = 89656.42 (core of M12), t 30/80, hole 13:
    // mode d 5863.04.
    v = Holz_Holz(VM_BOLZEN, 12.0, 30, 80);
    v.gewindestange = 1;
    EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), 5863.036316, 1e-5);
    EXPECT_NEAR(kw.M_y_Rk, 0.3 * 600.0 * std::pow(10.9, 2.6), 1e-6);
    // On a plate a bolt takes the grade's f_u,k; with a negative grade code the record's.
    v = Blech_Holz(VM_BOLZEN, 12.0, 12.0, 80);
    Tragfaehigkeit_VM_einschnittig(&v, &kw);
    EXPECT_NEAR(kw.M_y_Rk, 76745.423286936, 1e-6);
    v.st_guete = -1;
    Tragfaehigkeit_VM_einschnittig(&v, &kw);
    EXPECT_NEAR(kw.M_y_Rk, 0.3 * 600.0 * std::pow(12.0, 2.6), 1e-6);
}

TEST(TragfaehigkeitAbscheren, FliessmomentDerSchraubensysteme) {
    struct Fall_TragfaehigkeitAbscheren {
        Anhang anhang;
        int vm_typ;
        int rostfrei;
        double erwartet;
    } faelle[] = {
        {Anhang::Mit, VM_SPAX_SENKKOPF_VG, 0, 90.0 * std::pow(8.0, 2.6)},
        {Anhang::Mit, VM_SPAX_BENUTZER, 1, 60.0 * std::pow(8.0, 2.6)},
        {Anhang::Ohne, VM_SPAX_SENKKOPF_TG, 0, 20000.0},
        {Anhang::Mit, VM_ASSY_VG_ZYLINDERKOPF, 0, 23000.0},
        {Anhang::Mit, VM_ASSY_BENUTZER, 1, 11000.0},
        {Anhang::Mit, VM_SIMPSON_CSA, 0, 5000.0},  // d ≥ 4.1
        {Anhang::Mit, VM_KLAMMER, 0, 150.0 * 512.0},
    };
    for (const Fall_TragfaehigkeitAbscheren& f : faelle) {
        AnhangZustand anhang(f.anhang);
        VM_VERBINDUNG v = Holz_Holz(f.vm_typ, 8.0, 40, 80);
        v.rostfrei = f.rostfrei;
        VM_KENNWERTE kw;
        Tragfaehigkeit_VM_einschnittig(&v, &kw);
        EXPECT_NEAR(kw.M_y_Rk, f.erwartet, 1e-6) << f.vm_typ;
    }
}

TEST(TragfaehigkeitAbscheren, JedeSeiteMitIhrenEigenenWerten) {
    AnhangZustand anhang(Anhang::Mit);
    // A beech LVL panel takes its own embedment rule with its own side's angles.
    VM_VERBINDUNG v = Verbindung(VM_STABDUEBEL, 12.0, MAT_BAUBUCHE_PLATTE, 0, 40.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 80.0);
    v.alpha_1 = 30.0;
    v.alpha_2 = 90.0;
    v.bb_D_1 = 0.2;
    v.bb_E_1 = 0.3;
    v.bb_D_2 = 1.0;
    v.bb_E_2 = 1.1;
    VM_KENNWERTE kw;
    Tragfaehigkeit_VM_einschnittig(&v, &kw);
    double rho = 0.0;
    Mat_Rhok(MAT_BAUBUCHE_PLATTE, 0, 40.0, &rho, nullptr);
    const double pi = 3.14159265358979323846;
    EXPECT_DOUBLE_EQ(kw.f_h_1_k, Lochleibung_Baubuche(VM_STABDUEBEL, 0, rho, 12.0, 0, 30.0 * pi / 180.0, 0.2, 0.3,
                                                      nullptr, nullptr));
    EXPECT_GT(kw.f_h_1_k, 0.0);
    // C24_TragfaehigkeitAbscheren at 90°: 25.256 / (1.35 + 0.18) = 16.5072.
    EXPECT_NEAR(kw.f_h_2_k, 25.256 / 1.53, 1e-9);
    // The same panel as side 2.
    std::swap(v.mat_1, v.mat_2);
    std::swap(v.guete_1, v.guete_2);
    std::swap(v.t_1, v.t_2);
    Tragfaehigkeit_VM_einschnittig(&v, &kw);
    rho = 0.0;
    Mat_Rhok(MAT_BAUBUCHE_PLATTE, 0, 40.0, &rho, nullptr);
    EXPECT_DOUBLE_EQ(kw.f_h_2_k, Lochleibung_Baubuche(VM_STABDUEBEL, 0, rho, 12.0, 0, 90.0 * pi / 180.0, 1.0, 1.1,
                                                      nullptr, nullptr));
    EXPECT_NEAR(kw.f_h_1_k, 25.256 / (1.53 * 0.25 + 0.75), 1e-9);  // C24_TragfaehigkeitAbscheren at 30°: k90 sin² + cos²
}

TEST(TragfaehigkeitAbscheren, BrettsperrholzMitSeinemEindringbereich) {
    AnhangZustand anhang(Anhang::Mit);
    // Nail d = 4 into a panel of C24_TragfaehigkeitAbscheren layers over 24..80 mm: f_h = 0.082·350·4^-0.3 =
    // 18.9349 (the layers' mean density), so the joint equals C24_TragfaehigkeitAbscheren to C24_TragfaehigkeitAbscheren: t 24/56 with
    // the side-1 board of C24_TragfaehigkeitAbscheren, mode d.
    CLT_LAYUP lay = Bsp_Fuenf_Lagen_C24(1);
    VM_VERBINDUNG v = Verbindung(VM_NAGEL, 4.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 24.0, MAT_BSP, 0, 56.0);
    v.lay_2 = &lay;
    v.von_2 = 24.0;
    v.bis_2 = 80.0;
    VM_KENNWERTE kw;
    const double R = Tragfaehigkeit_VM_einschnittig(&v, &kw);
    EXPECT_NEAR(kw.f_h_2_k, 18.934938519591, 1e-9);
    EXPECT_DOUBLE_EQ(kw.f_h_2_k, Lochleibung_BSP(&lay, VM_NAGEL, 4.0, 24.0, 80.0, 0, 0.0, 90.0 * 3.14159265358979323846 / 180.0, 0));
    VM_VERBINDUNG c24 = Verbindung(VM_NAGEL, 4.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 24.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 56.0);
    EXPECT_NEAR(R, Einschnittig(c24), 1e-9);
    // A penetration below 4d gives the panel no embedment strength and the joint nothing.
    v.bis_2 = 24.0 + 15.0;
    EXPECT_EQ(Tragfaehigkeit_VM_einschnittig(&v, &kw), 0.0);
    EXPECT_EQ(kw.f_h_2_k, 0.0);
    // Without a layup the panel is looked up as a whole material.
    v.lay_2 = nullptr;
    v.bis_2 = 80.0;
    Tragfaehigkeit_VM_einschnittig(&v, &kw);
    double rho = 0.0;
    Mat_Rhok(MAT_BSP, 0, 56.0, &rho, nullptr);
    double f_h = 0.0;
    Lochleibung_VM(&f_h, 4.0, VM_NAGEL, 0, 0.0, 56.0, rho, MAT_BSP, 0, nullptr);
    EXPECT_DOUBLE_EQ(kw.f_h_2_k, f_h);
}

TEST(TragfaehigkeitAbscheren, ScherfugenAnzahl) {
    AnhangZustand anhang(Anhang::Mit);
    VM_VERBINDUNG v = Holz_Holz(VM_STABDUEBEL, 12.0, 30, 80);
    EXPECT_NEAR(Tragfaehigkeit_VM_Scherfugen(&v, 1, nullptr), Einschnittig(v), 1e-12);
    EXPECT_NEAR(Tragfaehigkeit_VM_Scherfugen(&v, 2, nullptr), 5568.611046, 1e-5);
    EXPECT_EQ(Tragfaehigkeit_VM_Scherfugen(&v, 3, nullptr), 0.0);
    EXPECT_EQ(Tragfaehigkeit_VM_Scherfugen(&v, 0, nullptr), 0.0);
    EXPECT_EQ(v.f_u_k, 600.0);  // only a staple's strength is raised
    VM_VERBINDUNG k = Verbindung(VM_KLAMMER, 1.8, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 12.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 40.0);
    k.f_u_k = 500.0;
    Tragfaehigkeit_VM_Scherfugen(&k, 1, nullptr);
    EXPECT_EQ(k.f_u_k, 800.0);
    k.f_u_k = 900.0;
    Tragfaehigkeit_VM_Scherfugen(&k, 5, nullptr);
    EXPECT_EQ(k.f_u_k, 900.0);
}

// A dowel bends with the f_u,k of its own steel grade between timber members too: the
// record's f_u,k is a field the dowel's page does not show (800 at start, a bolt
// grade's value after one). Dowel d = 12, C24 40 | C24 160 (t2 = 120), force across the
// grain on both sides (8.6), record f_u,k 800 in every case:
//   f_h = 0.082 · (1 − 0.12) · 350 / (1.35 + 0.015 · 12) = 16.507190 N/mm², β = 1;
//   mode a = c = 16.5072 · 40 · 12 = 7923.45, b = 23770.35;
//   mode d = 1.05 · 7923.45 / 3 · (√(4 + 12 · M / (16.5072 · 12 · 40²)) − 1):
//     S235 (f_u 360): M = 0.3 · 360 · 12^2.6 = 69070.88 Nmm → 4359.48 N (e 8913.40, f 6015.72)
//     S355 (f_u 510): M = 97850.41 Nmm → 4924.55 N (e 9154.85, f 7160.14)
//   (with the record's 800: M = 153490.85, 5913.40 N, 36 % above S235.)
TEST(TragfaehigkeitAbscheren, StabduebelZwischenHolzNimmtSeineStahlguete) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int guete;
        double M_y, R;
    } const faelle[] = {{29, 69070.88095824253, 4359.4815086823455}, {31, 97850.41469084358, 4924.550168116046}};
    for (const Fall& f : faelle) {
        VM_VERBINDUNG v = Holz_Holz(VM_STABDUEBEL, 12.0, 40, 120);
        v.mat_2 = MAT_NADELHOLZ;
        v.guete_2 = C24_TragfaehigkeitAbscheren;
        v.alpha_1 = v.alpha_2 = 90.0;
        v.st_guete = f.guete;
        v.f_u_k = 800.0;
        VM_KENNWERTE kw;
        EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), f.R, 1e-6) << f.guete;
        EXPECT_NEAR(kw.M_y_Rk, f.M_y, 1e-6) << f.guete;
        EXPECT_NEAR(kw.f_h_1_k, 16.50718954248366, 1e-9);
    }
}

// A wood screw carries with the smooth shank's d only where the shank reaches at least
// 4d into the member at the point; else with the thread's d_ef = 1.1 · d_core (EN
// 1995-1-1 8.7.1). Screw d = 8, l = 120, pre-drilled, C24 40 | C24 160 (penetration 80),
// force across the grain, f_u 600, (8.6):
//   thread 72, core 5.5: shank 48 reaches 8 < 32 mm → d_ef = 6.05 > 6.01: dowel formula
//     f_h = 0.082 · (1 − 0.0605) · 350 / (1.35 + 0.015 · 6.05) = 18.715010;
//     M_y = min(0.15 · 600 · 8^2.6 = 20057.48, 0.3 · 600 · 6.05^2.6 = 19401.55);
//     mode d = 2059.04 N (a 4529.03, c 3077.25, e 3420.05, f 2410.48) — with d = 8 it
//     was 2507.68 (+22 %);
//   core 6.0: d_ef 6.6: f_h = 18.499517; 0.3 · 600 · 6.6^2.6 = 24318 is above the
//     nominal size's half moment, which stays: M_y 20057.48, mode d 2200.57 N;
//   thread 48: shank 72 reaches 32 = 4d → d = 8: f_h = 0.082 · 0.92 · 350 / 1.47 =
//     17.961905, M_y 20057.48, mode d 2507.68 N;
//   thread 72 without a known core: nothing can be shown to carry, 0;
//   thread 72, core 5.4: d_ef = 5.94 — the rule set stays that of the nominal 8 mm
//     (8.5.1 with k90 = 1.35 + 0.015 · 5.94 = 1.4391), so f_h = 0.082 · 0.9406 · 350 /
//     1.4391 = 18.758405; M_y = 0.3 · 600 · 5.94^2.6 = 18497.68; mode d = 2012.67 N
//     (a 4457.00, c 3028.30, e 3358.13, f 2334.87) — choosing the nail rules by d_ef
//     ≤ 6 gave f_h = 26.99522 and 2706.74 N, more than the thicker core 5.5.
TEST(TragfaehigkeitAbscheren, HolzschraubeTraegtMitGewindeOderSchaft) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        double l_g, d_kern, f_h, M_y, R;
    } const faelle[] = {
        {72, 5.5, 18.71500954364047, 19401.552317210924, 2059.036470273624},
        {72, 6.0, 18.49951690821256, 20057.484978342705, 2200.5738974632936},
        {48, 5.5, 17.961904761904762, 20057.484978342705, 2507.6766596550283},
        {72, 0.0, 0.0, 0.0, 0.0},
        {72, 5.4, 18.75840455840456, 18497.679997538977, 2012.6668342571304},
    };
    for (const Fall& f : faelle) {
        VM_VERBINDUNG v = Verbindung(VM_SCHRAUBE_1A, 8.0, MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 40,
                                     MAT_NADELHOLZ, C24_TragfaehigkeitAbscheren, 80);
        v.l = 120.0;
        v.l_g = f.l_g;
        v.d_kern = f.d_kern;
        v.vorgebohrt = 1;
        v.alpha_1 = v.alpha_2 = 90.0;
        VM_KENNWERTE kw;
        EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), f.R, 1e-6) << f.l_g << " " << f.d_kern;
        if (f.R > 0.0) {
            EXPECT_NEAR(kw.f_h_1_k, f.f_h, 1e-9) << f.l_g << " " << f.d_kern;
            EXPECT_NEAR(kw.M_y_Rk, f.M_y, 1e-6) << f.l_g << " " << f.d_kern;
        }
    }
}

} // namespace
