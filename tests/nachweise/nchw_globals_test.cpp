/*
 * Checks the start values of the global verification settings, that the defaults come from
 * elsewhere than the live record, and how the snow switch is read.
 */
#include <gtest/gtest.h>

#include "nchw_globals.h"

namespace {

TEST(NchwGlobals, DefaultsAsTheLibraryStarts) {
    // This is the live record, not a fresh set of defaults, so the case must run before the tests
    // below, which change it without restoring it.
    const NCHW_GLOBALS& g = Nchw_Globals;
    EXPECT_EQ(g.snow_above_1000, 0);
    EXPECT_EQ(g.steel_rule, 4);
    EXPECT_EQ(g.gamma_g_set, 1);
    const double gamma_c[] = {1.5, 1.3, 1.5, 1.5};
    const double gamma_s[] = {1.15, 1.0, 1.15, 1.15};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.gamma_c[i], gamma_c[i]) << i;
        EXPECT_EQ(g.gamma_s[i], gamma_s[i]) << i;
    }
    EXPECT_EQ(g.service_class, 0);
    EXPECT_EQ(g.gamma_m_standard, 1);
    EXPECT_EQ(g.kmod_standard, 1);
    EXPECT_EQ(g.timber_switch4, 1);
    const double gamma_m[] = {1.3, 1.0, 1.3};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.gamma_m[i], gamma_m[i]) << i;
    EXPECT_EQ(g.kdef, 0.6);
    const double kmod[] = {0.6, 0.7, 0.8, 0.9, 1.1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.kmod[i], kmod[i]) << i;
    EXPECT_EQ(g.deflection_standard, 1);
    const double limit[] = {300, 150, 200, 100, 200, 100};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g.deflection_limit[i], limit[i]) << i;
    EXPECT_EQ(g.auto_extr, 0);
    EXPECT_EQ(g.extr_enabled, 1);
    EXPECT_EQ(g.settings_word, 31);
}

TEST(NchwGlobals, DefaultsRecordIsIndependentOfTheLiveSettings) {
    // Both values differ from the defaults (3 against 1, 0.9 against 1.1), so a mere copy of the
    // live record would fail.
    Nchw_Globals.gamma_g_set = 3;
    Nchw_Globals.kmod[4] = 0.9;
    NCHW_GLOBALS d = Nchw_Globals_Defaults();
    EXPECT_EQ(d.gamma_g_set, 1);
    EXPECT_EQ(d.kmod[4], 1.1);
}

TEST(NchwGlobals, SnowSwitchTreatsMinusOneAsOff) {
    // Stored value, then expected result: -1 must give 0, which a plain nonzero test would miss.
    const int cases[][2] = {{0, 0}, {1, 1}, {-1, 0}};
    for (const auto& c : cases) {
        Nchw_Globals.snow_above_1000 = c[0];
        EXPECT_EQ(Nchw_Snow_Above_1000(), c[1]) << c[0];
    }
}

} // namespace
