// The factor routine reaches the bridge factor sets for standards 16 and 32 without any
// set-up step.
#include <gtest/gtest.h>

#include "design/bruecken_faktoren.h"
#include "design/lastfall_faktoren.h"

namespace {

// The built-in record with its defaults (a road bridge) for the test, put back after it.
class BrueckenRoutine : public ::testing::Test {
protected:
    void SetUp() override {
        record_ = *Bruecken_Faktoren();
        Set_Anwendung_Faktor_Record(Bruecken_Faktoren_Standard());
    }
    void TearDown() override { Set_Anwendung_Faktor_Record(record_); }

    static int Faktoren(EINW_FAKTOR_DESCR& d, double f[4]) {
        return Get_Teilsicherheitsbeiwerte(&d, &f[0], &f[1], &f[2], &f[3]);
    }

private:
    BRUECKEN_FAKTOREN record_{};
};

TEST_F(BrueckenRoutine, Standard16And32) {
    EINW_FAKTOR_DESCR d{331, GRENZZUSTAND_TRAG, NORM_ANWENDUNG_1, 2, SITUATION_STAENDIG, 2, 1, 114, 0, nullptr};
    double f[4];
    // Footway load on a road bridge under set 331: ψ0 of the lanes 0.4, half the traffic
    // factors 1.5 and 0.
    EXPECT_EQ(Faktoren(d, f), 1);
    EXPECT_DOUBLE_EQ(f[0], 1.0);
    EXPECT_DOUBLE_EQ(f[1], 0.4);
    EXPECT_DOUBLE_EQ(f[2], 0.75);
    EXPECT_DOUBLE_EQ(f[3], 0.0);
    // Standard 32, set 343 with the LM3 class 2 of the override record: γ_sup 1.75.
    d.norm = NORM_ANWENDUNG_2;
    d.nummer = 343;
    d.art_zeichen = 121;
    const int options[4] = {0, 0, 0, 2};
    d.override_daten = options;
    EXPECT_EQ(Faktoren(d, f), 1);
    EXPECT_DOUBLE_EQ(f[2], 1.75);
    EXPECT_DOUBLE_EQ(f[3], 0.0);
    // Both γ 0 (343, code 112): no factors.
    d.art_zeichen = 112;
    EXPECT_EQ(Faktoren(d, f), 0);
}

// 571 with no variant writes nothing; the load case then gets four zeros.
TEST_F(BrueckenRoutine, UnknownVariantGivesZeros) {
    EINW_FAKTOR_DESCR d{571, GRENZZUSTAND_TRAG, NORM_ANWENDUNG_1, 2, SITUATION_STAENDIG, 2, 1, 113, 0, nullptr};
    double f[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Faktoren(d, f), 0);
    for (double v : f) EXPECT_EQ(v, 0.0);
    // With the variant 1 (set 562, variant 2): lanes on a road bridge 0.3 with γ of the
    // annex's serviceability traffic row (1.0 and 0.0 by default).
    const int options[4] = {1, 0, 0, 0};
    d.override_daten = options;
    EXPECT_EQ(Faktoren(d, f), 1);
    EXPECT_DOUBLE_EQ(f[0], 0.3);
    EXPECT_DOUBLE_EQ(f[2], 1.0);
}

} // namespace
