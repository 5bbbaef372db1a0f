// Shared verification rules: design value, partial factor of connections, utilisation
// of a force, start values of the connection record, plate thickness classes, minimum
// thicknesses, buckling factors, rope-effect share, ring and shear-plate connectors.
#include "nachweis_gemeinsam.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_NachweisGemeinsam = 1e-9;
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(NachweisGemeinsam, Bemessungswert) {
    // 10000 · √(0.9 · 0.8) / 1.3 = 10000 · 0.8485281 / 1.3 = 6527.1395.
    EXPECT_NEAR(Bemessungswert(10000.0, 0.9, 0.8, 1.3), 6527.1395186450545, TOL_NachweisGemeinsam);
    // Equal kmod: F · kmod / γ exactly as the square root gives it back.
    EXPECT_NEAR(Bemessungswert(14000.0, 0.8, 0.8, 1.3), 14000.0 * 0.8 / 1.3, TOL_NachweisGemeinsam);
    EXPECT_EQ(Bemessungswert(0.0, 0.6, 0.5, 1.3), 0.0);
}

TEST(NachweisGemeinsam, GammaMderVerbindungNachAnhangUndSituation) {
    {
        // Without an EC5 part: 1.3, and 1.0 in accidental and seismic combinations.
        AnhangZustand anhang(Anhang::Ohne);
        EXPECT_EQ(Gamma_M_Verbindung(0), 1.3);
        EXPECT_EQ(Gamma_M_Verbindung(1), 1.0);
    }
    {
        // With an EC5 part its own rows count: connections, accidental situations.
        AnhangZustand anhang(Anhang::Mit);
        anhang.ec5().gamma_M_connections = 1.25;
        anhang.ec5().gamma_M_accidental = 1.05;
        EXPECT_EQ(Gamma_M_Verbindung(0), 1.25);
        EXPECT_EQ(Gamma_M_Verbindung(1), 1.05);
        EXPECT_EQ(Gamma_M_Verbindung(2), 1.05);
    }
}

TEST(NachweisGemeinsam, AusnutzungEinerKraft) {
    struct Fall {
        double F_d, R_d, u;
    };
    const Fall faelle[] = {
        {500.0, 1000.0, 0.5},
        {-500.0, 1000.0, 0.5},  // force the other way: its magnitude counts
        {0.0, 1000.0, 0.0},
        {500.0, 0.0, INF},      // no capacity: fails, whatever the force
        {0.0, 0.0, INF},
        {0.0, -10.0, INF},
        {100.0, NaN, INF},
        {100.0, INF, INF},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Ausnutzung_Kraft(f.F_d, f.R_d), f.u) << f.F_d << " / " << f.R_d;
    }
}

TEST(NachweisGemeinsam, StartwerteDerVerbindung) {
    EXPECT_EQ(Init_VM_Verbindung(nullptr), nullptr);

    // Every member holds a marker first; the start values replace exactly the listed ones.
    VM_VERBINDUNG v;
    std::memset(static_cast<void*>(&v), 0x5A, sizeof v);
    const VM_VERBINDUNG vorher = v;
    EXPECT_EQ(Init_VM_Verbindung(&v), &v);

    EXPECT_EQ(v.lay_1, nullptr);
    EXPECT_EQ(v.lay_2, nullptr);
    EXPECT_EQ(v.mat_1, 0);
    EXPECT_EQ(v.guete_1, 5);
    EXPECT_EQ(v.mat_2, 0);
    EXPECT_EQ(v.guete_2, 5);
    EXPECT_EQ(v.vm_typ, 0);
    EXPECT_EQ(v.st_guete, 23);
    EXPECT_EQ(v.geharzt, 0);
    EXPECT_EQ(v.d, 6.0);
    EXPECT_EQ(v.l, 200.0);
    EXPECT_EQ(v.l_g, 180.0);
    EXPECT_EQ(v.epsilon, 90.0);
    EXPECT_EQ(v.F_ax, 0.0);
    EXPECT_EQ(v.vorgebohrt, 0);
    EXPECT_EQ(v.rostfrei, 0);
    EXPECT_EQ(v.passbolzen, 0);
    EXPECT_EQ(v.gewindestange, 0);
    EXPECT_EQ(v.alpha_1, 0.0);
    EXPECT_EQ(v.alpha_2, 0.0);
    EXPECT_EQ(v.f_u_k, 600.0);
    EXPECT_EQ(v.bb_D_1, 0.7853981633974483);
    EXPECT_EQ(v.bb_D_2, 0.7853981633974483);
    EXPECT_EQ(v.bb_E_1, 0.7853981633974483);
    EXPECT_EQ(v.bb_E_2, 0.7853981633974483);
    EXPECT_EQ(v.schmalseite, 0);
    EXPECT_EQ(v.t_1, 60.0);
    EXPECT_EQ(v.t_2, 200.0);
    EXPECT_EQ(v.frei_1, nullptr);
    EXPECT_EQ(v.frei_2, nullptr);

    // Left as they were: what the callers fill themselves.
    EXPECT_EQ(std::memcmp(&v.theta, &vorher.theta, sizeof v.theta), 0);
    EXPECT_EQ(std::memcmp(&v.von_1, &vorher.von_1, 4 * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(&v.d_w, &vorher.d_w, 2 * sizeof(double)), 0);
    EXPECT_EQ(v.fichte, vorher.fichte);
    EXPECT_EQ(v.nkl, vorher.nkl);
    EXPECT_EQ(v.gl_8_18, vorher.gl_8_18);
    EXPECT_EQ(std::memcmp(&v.t_brett, &vorher.t_brett, 2 * sizeof(double)), 0);

    // A record built fresh has every member defined (zero) before any start values.
    const VM_VERBINDUNG neu;
    EXPECT_EQ(neu.nkl, 0);
    EXPECT_EQ(neu.d_k, 0.0);
    EXPECT_EQ(neu.frei_1, nullptr);
}

TEST(NachweisGemeinsam, BlechdickeKlasse) {
    struct Fall {
        int vm_typ, mat;
        double d, t;
        int klasse;
        double faktor;
        const char* warum;
    };
    const double kw3 = 1.4422495703074083;
    const Fall faelle[] = {
        {VM_NAGEL, MAT_STAHLBLECH, 8.0, 8.0, 2, 1.0, "t + 0.0005 >= d"},
        {VM_NAGEL, MAT_STAHLBLECH, 8.0, 7.9996, 2, 1.0, "within the tolerance of d"},
        {VM_NAGEL, MAT_STAHLBLECH, 8.0, 4.0, 0, 0.0, "4.0 - 0.0005 is not above d/2"},
        {VM_NAGEL, MAT_STAHLBLECH, 8.0, 6.0, 1, 0.5, "2·6/8 - 1"},
        // Aluminium: f = ∛3, 8 < 8·1.442; 2·8/(1.442·8) - 1 = 0.3867.
        {VM_STABDUEBEL, MAT_ALUMINIUMBLECH, 8.0, 8.0, 1, 0.38672254870126954, "aluminium between"},
        {VM_STABDUEBEL, MAT_ALUMINIUMBLECH, 8.0, 11.54, 2, 1.0, "aluminium thick from 8·∛3"},
        // Special nails of load class 3 are thick from 2 mm (aluminium 2·∛3 mm).
        {22, MAT_STAHLBLECH, 6.0, 2.0, 2, 1.0, "class-3 nail, steel 2 mm"},
        {24, MAT_STAHLBLECH, 4.0, 1.9, 0, 0.0, "below 2 mm the general rule: thin"},
        {23, MAT_ALUMINIUMBLECH, 6.0, 2.8844991406148166, 2, 1.0, "class-3 nail, aluminium 2·∛3"},
        {22, MAT_ALUMINIUMBLECH, 2.0, 2.88, 1, 2.0 * 2.88 / (kw3 * 2.0) - 1.0, "just below: general rule"},
        {21, MAT_STAHLBLECH, 6.0, 2.0, 0, 0.0, "class-2 nail: general rule"},
        // The Simpson nails are always thick, factor -1.
        {VM_SIMPSON_CNA, MAT_STAHLBLECH, 4.0, 0.5, 2, -1.0, "CNA"},
        {VM_SIMPSON_CSA, MAT_ALUMINIUMBLECH, 5.0, 10.0, 2, -1.0, "CSA"},
    };
    for (const Fall& f : faelle) {
        double faktor = -99.0;
        EXPECT_EQ(Blechdicke_Klasse(f.vm_typ, f.mat, f.d, f.t, &faktor), f.klasse) << f.warum;
        EXPECT_NEAR(faktor, f.faktor, TOL_NachweisGemeinsam) << f.warum;
        EXPECT_EQ(Blechdicke_Klasse(f.vm_typ, f.mat, f.d, f.t, nullptr), f.klasse) << f.warum;
    }
}

TEST(NachweisGemeinsam, Mindestdicken) {
    // max(7·4, 22·350/400 = 19.25) = 28.
    EXPECT_EQ(Mindestdicke_Nagel(4.0, 350.0), 28.0);
    // max(7·8 = 56, 74·450/400 = 83.25) = 83.25.
    EXPECT_NEAR(Mindestdicke_Nagel(8.0, 450.0), 83.25, TOL_NachweisGemeinsam);
    // max(14·4 = 56, 22·350/200 = 38.5) = 56.
    EXPECT_EQ(Mindestdicke_Spaltgefahr(4.0, 350.0), 56.0);
    // max(14·8 = 112, 74·450/200 = 166.5) = 166.5.
    EXPECT_NEAR(Mindestdicke_Spaltgefahr(8.0, 450.0), 166.5, TOL_NachweisGemeinsam);
}

TEST(NachweisGemeinsam, Knickbeiwerte) {
    EXPECT_EQ(Knickbeiwert_beta_c(MAT_NADELHOLZ), 0.2);
    EXPECT_EQ(Knickbeiwert_beta_c(MAT_LAUBHOLZ), 0.2);
    EXPECT_EQ(Knickbeiwert_beta_c(MAT_BSH_EC), 0.1);
    EXPECT_EQ(Knickbeiwert_beta_c(MAT_BSP), 0.1);  // negative codes count as large

    // 100 / 3.14159265359 · √(21 / 7400) = 1.69568.
    EXPECT_NEAR(Schlankheitsgrad_rel(100.0, 21.0, 7400.0), 1.6956800662704756, TOL_NachweisGemeinsam);

    // λ_rel 0.2: k = 0.5 (1 + 0.2·(-0.1) + 0.04) = 0.51; 1 / (0.51 + √(0.2601 - 0.04)) = 1.021 → 1.
    EXPECT_NEAR(Knickbeiwert_k(0.2, 0.2), 0.51, TOL_NachweisGemeinsam);
    EXPECT_EQ(Knickbeiwert_kc(0.51, 0.2), 1.0);
    // λ_rel 1.5: k = 0.5 (1 + 0.2·1.2 + 2.25) = 1.745; 1 / (1.745 + √(3.045025 - 2.25)) = 0.37927.
    EXPECT_NEAR(Knickbeiwert_k(0.2, 1.5), 1.745, TOL_NachweisGemeinsam);
    EXPECT_NEAR(Knickbeiwert_kc(1.745, 1.5), 0.3792703359111156, TOL_NachweisGemeinsam);

    EXPECT_EQ(Wurzel_Quotient(9.0, 4.0), 1.5);
    EXPECT_EQ(Wurzel_Quotient(1.0, 1e-18), 0.0);
    EXPECT_EQ(Wurzel_Quotient(1.0, -1e-17), 0.0);
    EXPECT_NEAR(Wurzel_Quotient(1.0, 4e-16), 5e7, 1e-6);  // √(2.5e15)
}

TEST(NachweisGemeinsam, SeilwirkungAnteil) {
    struct Fall {
        int vm_typ;
        double R, F, anteil;
    };
    // F/4 = 250 caps every row whose c·R is larger.
    const Fall faelle[] = {
        {VM_SPAX_SENKKOPF_VG, 1000.0, 1000.0, 250.0},  // screws c = 1
        {VM_SCHRAUBE_1A, 100.0, 1000.0, 100.0},
        {VM_NAGEL, 1000.0, 1000.0, 150.0},             // 0.15 · 1000
        {VM_KLAMMER, 1000.0, 1000.0, 150.0},
        {VM_SIMPSON_CSA, 1000.0, 1000.0, 250.0},       // min(250, 400)
        {VM_SIMPSON_CSA, 500.0, 1000.0, 200.0},        // 0.4 · 500
        {VM_SONDERNAGEL_1A, 400.0, 1000.0, 200.0},     // 0.5 · 400
        {VM_SONDERNAGEL_3F, 400.0, 1000.0, 200.0},
        {VM_BOLZEN, 800.0, 1000.0, 200.0},             // 0.25 · 800
        {VM_STABDUEBEL, 100.0, 1000.0, 0.0},           // dowels c = 0
        {VM_ASSY_BENUTZER, 100.0, 1000.0, 100.0},      // user-defined screws c = 1
        {VM_RINGDUEBEL_A1, 100.0, 1000.0, 100.0},      // any other kind c = 1
        {VM_SIMPSON_CNA, 10.0, 1000.0, 600.0},         // 0.6 · F
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(Seilwirkung_Anteil(f.vm_typ, f.R, f.F), f.anteil, TOL_NachweisGemeinsam) << f.vm_typ;
    }
}

TEST(NachweisGemeinsam, DuebelWinkelfaktor) {
    // 1 / ((1.3 + 0.1) · 1 + 0) and 1 / (1.4 · 0.25 + 0.75) = 1 / 1.1.
    EXPECT_NEAR(Dueben_Winkelfaktor(100.0, 90.0), 1.0 / 1.4, TOL_NachweisGemeinsam);
    EXPECT_NEAR(Dueben_Winkelfaktor(100.0, 30.0), 1.0 / 1.1, TOL_NachweisGemeinsam);
    EXPECT_EQ(Dueben_Winkelfaktor(100.0, 0.0), 1.0);
}

TEST(NachweisGemeinsam, Ringduebel) {
    // d_c 100, h_e 15: required thicknesses 45 and 75; F0 = min(35·100^1.5 = 35000,
    // 31.5·100·15 = 47250) = 35000; k3 = 420/350 = 1.2; both members thick enough: 42000.
    DUEBEL_BEIWERTE b;
    b.t1_erf = 50.0;
    EXPECT_NEAR(Ringduebel_Tragfaehigkeit(100.0, 15.0, 0.0, 50.0, 80.0, 420.0, &b), 42000.0, TOL_NachweisGemeinsam);
    EXPECT_EQ(b.k_eindring, 1.0);
    EXPECT_EQ(b.k_alpha, 1.0);
    EXPECT_NEAR(b.k3_duebel, 1.2, TOL_NachweisGemeinsam);
    EXPECT_EQ(b.k1_duebel, 1.0);
    EXPECT_EQ(b.t1_erf, 50.0);  // a larger value already there stays
    EXPECT_EQ(b.t2_erf, 75.0);

    // t1 = 30: k1 = min(30/45, 80/75, 1) = 2/3 → 28000.
    EXPECT_NEAR(Ringduebel_Tragfaehigkeit(100.0, 15.0, 0.0, 30.0, 80.0, 420.0, nullptr), 28000.0, 1e-6);

    // Small h_e: both required thicknesses 24; ρ 700 caps k3 at 1.75; at 45° kα = 1/1.2.
    DUEBEL_BEIWERTE c;
    EXPECT_NEAR(Ringduebel_Tragfaehigkeit(100.0, 4.0, 45.0, 24.0, 24.0, 700.0, &c),
                1.75 * std::min(35000.0, 31.5 * 100.0 * 4.0) / 1.2, 1e-6);
    EXPECT_EQ(c.k3_duebel, 1.75);
    EXPECT_EQ(c.t1_erf, 24.0);
    EXPECT_EQ(c.t2_erf, 24.0);
}

TEST(NachweisGemeinsam, Scheibenduebel) {
    // d_c 67, h_e 15, α 90°, t 60, ρ 350: r = 75/10 = 7.5, k1 = 1, k3 = 1, kα = 1/1.367;
    // F0 = min(31.5·67·15 = 31657.5, 35·67^1.5 = 19194.65 (· 1.1 = 21114.12 with an annex)).
    {
        AnhangZustand anhang(Anhang::Ohne);
        DUEBEL_BEIWERTE b;
        EXPECT_NEAR(Scheibenduebel_Tragfaehigkeit(67.0, 15.0, 90.0, 60.0, 350.0, &b), 14041.442757893852, 1e-6);
        EXPECT_NEAR(b.k_alpha, 1.0 / 1.367, TOL_NachweisGemeinsam);
        EXPECT_EQ(b.k_eindring, 1.0);
        EXPECT_EQ(b.k1_duebel, 1.0);
        EXPECT_EQ(b.t2_erf, 7.5);
    }
    {
        AnhangZustand anhang(Anhang::Mit);
        EXPECT_NEAR(Scheibenduebel_Tragfaehigkeit(67.0, 15.0, 90.0, 60.0, 350.0, nullptr), 15445.58703368324, 1e-6);
    }
    // 5 h_e below 24: r = 2.4; t = 1.2 halves the capacity (31.5·67·4 = 8442 governs).
    AnhangZustand anhang(Anhang::Ohne);
    DUEBEL_BEIWERTE b;
    b.t2_erf = 99.0;
    EXPECT_NEAR(Scheibenduebel_Tragfaehigkeit(67.0, 4.0, 0.0, 1.2, 350.0, &b), 0.5 * 8442.0, 1e-6);
    EXPECT_EQ(b.k1_duebel, 0.5);
    EXPECT_EQ(b.t2_erf, 2.4);  // written, not raised
}

TEST(NachweisGemeinsam, KmodDerBemessungAusDerTabelleDesAnhangs) {
    // The annex's k_mod table holds the row of EN 1995-1-1 Table 3.1 for solid timber,
    // glulam and the CLT made of them; the report prints it. A user annex with other
    // values is calculated with them; other materials keep the catalogue's values.
    // Annex table used here (load-duration rows, service classes 1 | 2 | 3):
    //   ständig 0.55 0.55 0.45, lang 0.65 0.60 0.50, mittel 0.70 0.75 0.60,
    //   kurz 0.85 0.85 0.65, sehr kurz 1.05 1.00 0.85.
    constexpr double tabelle[5][3] = {
        {0.55, 0.55, 0.45}, {0.65, 0.60, 0.50}, {0.70, 0.75, 0.60}, {0.85, 0.85, 0.65}, {1.05, 1.00, 0.85}};
    constexpr int C24 = 5, D30 = 2, GL24h = 2, F40_30 = 3, OSB_3 = 1;
    struct Fall {
        const char* was;
        Anhang anhang;
        int mittelwert;  // the annex's switch: "kurz/sehr kurz" as the mean
        int mat, guete, nkl, kled;
        int ergebnis;
        double kmod;
    };
    const Fall faelle[] = {
        {"C24, mittel, NKL 1", Anhang::Mit, 0, MAT_NADELHOLZ, C24, 1, 2, 1, 0.70},
        {"D30, ständig, NKL 3", Anhang::Mit, 0, MAT_LAUBHOLZ, D30, 3, 0, 1, 0.45},
        {"GL24h, lang, NKL 2", Anhang::MitNational, 0, MAT_BSH_EC, GL24h, 2, 1, 1, 0.60},
        {"BS11, kurz, NKL 1", Anhang::Mit, 0, MAT_BSH_DIN, 0, 1, 3, 1, 0.85},
        {"BSP als Ganzes, sehr kurz, NKL 2", Anhang::Mit, 0, MAT_BSP, 0, 2, 4, 1, 1.00},
        // "kurz/sehr kurz": the short-term row, or the mean (0.85 + 1.05) / 2 = 0.95.
        {"C24, kurz/sehr kurz", Anhang::Mit, 0, MAT_NADELHOLZ, C24, 1, 5, 1, 0.85},
        {"C24, kurz/sehr kurz gemittelt", Anhang::Mit, 1, MAT_NADELHOLZ, C24, 1, 5, 1, 0.95},
        // Accidental and earthquake combinations take the instantaneous row.
        {"C24, außergewöhnlich, NKL 3", Anhang::Mit, 0, MAT_NADELHOLZ, C24, 3, 6, 1, 0.85},
        {"C24, Erdbeben, NKL 2", Anhang::Mit, 0, MAT_NADELHOLZ, C24, 2, 7, 1, 1.00},
        // Other materials: the catalogue (EN 1995-1-1 Table 3.1, their own rows).
        {"Sperrholz F40/30, mittel, NKL 1", Anhang::Mit, 0, MAT_SPERRHOLZ, F40_30, 1, 2, 1, 0.80},
        {"OSB/3, mittel, NKL 1", Anhang::Mit, 0, MAT_OSB, OSB_3, 1, 2, 1, 0.70},
        {"OSB/3 in NKL 3: kein Wert", Anhang::Mit, 0, MAT_OSB, OSB_3, 3, 2, 0, 0.0},
        // Without an annex the catalogue: 0.80 for C24 medium-term.
        {"C24 ohne Anhang", Anhang::Ohne, 0, MAT_NADELHOLZ, C24, 1, 2, 1, 0.80},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        AnhangZustand anhang(f.anhang);
        std::memcpy(anhang.ec5().kmod, tabelle, sizeof tabelle);
        anhang.ec5().kmod_short_mean = f.mittelwert;
        double k = 0.0;
        EXPECT_EQ(Kmod_Bemessung(f.mat, f.guete, f.nkl, f.kled, &k), f.ergebnis);
        EXPECT_NEAR(k, f.kmod, TOL_NachweisGemeinsam);
    }
}
