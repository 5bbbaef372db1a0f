// Worked examples of the timber design factor helpers.
#include "holz_bemessung.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

// A plain row index into the grade table that Kser_VM uses: the K_ser cases below hold only while
// row 5 is the grade with ρk 350.
constexpr int C24 = 5;  // ρk 350

TEST(HolzBemessungBeispiele, KserNagelOhneVorbohren) {
    // Has to exist before the first Kser_VM call, because the divisor depends on the annex state:
    // 25 here, 30 for the same nail with an annex.
    AnhangZustand anhang(Anhang::Ohne);
    // √(350 · 350) = 350: 350^1.5 · 6^0.8 / 25 = 1098.20 N/mm.
    const double holz_holz = std::pow(350.0, 1.5) * std::pow(6.0, 0.8) / 25.0;
    EXPECT_NEAR(Kser_VM(VM_NAGEL, 0, 6.0, MAT_NADELHOLZ, C24, 40, MAT_NADELHOLZ, C24, 40, nullptr), holz_holz, 1e-9);
    // A steel sheet as member 2: ρ of member 1 alone, result doubled.
    EXPECT_NEAR(Kser_VM(VM_NAGEL, 0, 6.0, MAT_NADELHOLZ, C24, 40, MAT_STAHLBLECH, 0, 5, nullptr), 2.0 * holz_holz,
                1e-9);
}

TEST(HolzBemessungBeispiele, Kc90Nadelholz) {
    EXPECT_EQ(Kc90_Faktor(MAT_NADELHOLZ, 200.0, 100.0, 0), 1.25);
    // The largest double below 200 drops to 1.0, which shows that the limit l = 2h itself belongs
    // to the raised factor.
    EXPECT_EQ(Kc90_Faktor(MAT_NADELHOLZ, std::nextafter(200.0, 0.0), 100.0, 0), 1.0);
}

TEST(HolzBemessungBeispiele, AbminderungD20) {
    EXPECT_EQ(Abminderung_d20(0, 25.0, 30.0), 1.0);            // min(25/20, 1)
    // With flag 1 the divisor is the third argument, 30, instead of 20, so the same 25 now gives
    // 0.8333.
    EXPECT_NEAR(Abminderung_d20(1, 25.0, 30.0), 25.0 / 30.0, 1e-15);
}

TEST(HolzBemessungBeispiele, KhNadelholz) {
    EXPECT_EQ(Kh_Mat(MAT_NADELHOLZ, 150.1), 1.0);
    EXPECT_NEAR(Kh_Mat(MAT_NADELHOLZ, 100.0), std::pow(1.5, 0.2), 1e-15);
}

TEST(HolzBemessungBeispiele, BrandRestquerschnittDurchgebrannt) {
    // Four sides: 2a ≥ b leaves no residual width.
    EXPECT_EQ(Brand_Restquerschnitt_Faktor(0, 50.0, 100.0, 200.0), 0.001);
    // 2a = 120 exceeds b = 100; the negative residual width must still end in 0.001.
    EXPECT_EQ(Brand_Restquerschnitt_Faktor(0, 60.0, 100.0, 200.0), 0.001);
}

TEST(HolzBemessungBeispiele, StahlblechMindestabstaende) {
    // Bolt M12, d0 = 12 + max(2, 1.2) = 14: 2.2 · 14, 1.2 · 14, 1.2 · 14, 2.4 · 14.
    double p1 = 0, e1 = 0, e2 = 0, p2 = 0;
    Stahlblech_Mindestabstaende(VM_BOLZEN, 12.0, 0, &p1, &e1, &e2, &p2);
    EXPECT_NEAR(p1, 30.8, 1e-12);
    EXPECT_NEAR(e1, 16.8, 1e-12);
    EXPECT_NEAR(e2, 16.8, 1e-12);
    EXPECT_NEAR(p2, 33.6, 1e-12);
}

}  // namespace
