// Worked examples of the shared verification rules: design value, plate thickness
// class of steel and aluminium plates, minimum thickness against splitting of nailed
// timber and the cap of the buckling factor.
#include "nachweis_gemeinsam.h"

#include <cmath>

#include <gtest/gtest.h>

#include "mat_typ.h"
#include "vm_typ.h"

namespace {

TEST(NachweisGemeinsamBeispiele, Bemessungswert) {
    // 10000 · √(0.9 · 0.8) / 1.3 = 10000 · 0.848528137 / 1.3 = 6527.1395
    EXPECT_NEAR(Bemessungswert(10000.0, 0.9, 0.8, 1.3), 6527.1, 0.05);
    EXPECT_NEAR(Bemessungswert(10000.0, 0.9, 0.8, 1.3), 6527.139518645054, 1e-9);
}

TEST(NachweisGemeinsamBeispiele, BlechdickeKlasse) {
    struct Fall {
        const char* was;
        int vm_typ;
        int blech;
        double d, t;
        int klasse;
        double faktor;
    };
    // Steel: f = 1. Thick from t + 0.0005 ≥ d, between thin and thick while
    // t − 0.0005 > d/2, factor 2t/d − 1.
    // Aluminium: f = ∛3 = 1.4422495703; t = 8 < 8 · 1.442 = 11.54, and
    // 8 − 0.0005 > 5.77: class 1 with 2 · 8 / (1.4422 · 8) − 1 = 0.386722549.
    const Fall faelle[] = {
        {"steel, t = d", VM_NAGEL, MAT_STAHLBLECH, 8.0, 8.0, 2, 1.0},
        {"steel, t = d/2 is still thin", VM_NAGEL, MAT_STAHLBLECH, 8.0, 4.0, 0, 0.0},
        {"steel, t = 6: k = 2·6/8 − 1", VM_NAGEL, MAT_STAHLBLECH, 8.0, 6.0, 1, 0.5},
        {"bolt in steel, t = 6", VM_BOLZEN, MAT_STAHLBLECH, 8.0, 6.0, 1, 0.5},
        {"aluminium, t = d", VM_NAGEL, MAT_ALUMINIUMBLECH, 8.0, 8.0, 1, 0.38672254870126954},
    };
    for (const Fall& f : faelle) {
        double k = -99.0;
        EXPECT_EQ(Blechdicke_Klasse(f.vm_typ, f.blech, f.d, f.t, &k), f.klasse) << f.was;
        EXPECT_NEAR(k, f.faktor, 1e-12) << f.was;
    }
    double k = 0.0;
    Blechdicke_Klasse(VM_NAGEL, MAT_ALUMINIUMBLECH, 8.0, 8.0, &k);
    EXPECT_NEAR(k, 0.387, 0.0005);
}

TEST(NachweisGemeinsamBeispiele, MindestdickeNagel) {
    // max(7d, (13d − 30) ρk / 400) = max(28, 22 · 350 / 400 = 19.25) = 28
    EXPECT_DOUBLE_EQ(Mindestdicke_Nagel(4.0, 350.0), 28.0);
}

TEST(NachweisGemeinsamBeispiele, KnickbeiwertHoechstensEins) {
    // λ_rel = 0.2, β_c = 0.2: k = 0.5 (1 + 0.2 (0.2 − 0.3) + 0.04) = 0.51;
    // 1 / (0.51 + √(0.2601 − 0.04)) = 1.0213 → capped at 1.
    const double k = Knickbeiwert_k(0.2, 0.2);
    EXPECT_NEAR(k, 0.51, 1e-12);
    EXPECT_DOUBLE_EQ(Knickbeiwert_kc(k, 0.2), 1.0);
}

}  // namespace
