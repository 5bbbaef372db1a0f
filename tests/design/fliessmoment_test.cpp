// Yield moments and tensile capacities of fasteners: formulas and the step tables of
// the screw systems, checked at their thresholds (each row applies from its start value
// on, that value included).
#include "fliessmoment.h"

#include <gtest/gtest.h>

#include "ec5_zustand.h"

namespace {

// Two of the formulas grow with d^2.6 and the strength, the third with d³ alone and takes no
// strength.
TEST(Fliessmoment, Formeln) {
    // 8^2.6 = 2^7.8 = 222.86094420; 0.3 · 400 · 222.86094 = 26743.313; half of it 13371.657.
    EXPECT_NEAR(Fliessmoment_VM(8.0, 400.0), 26743.31330445694, 1e-8);
    EXPECT_NEAR(Fliessmoment_halb(8.0, 400.0), 13371.65665222847, 1e-8);
    // 150 · 6³ = 150 · 216 = 32400.
    EXPECT_DOUBLE_EQ(Fliessmoment_d3(6.0), 32400.0);
    // A diameter that is not positive gives no moment (and no NaN from the power).
    EXPECT_EQ(Fliessmoment_VM(0.0, 400.0), 0.0);
    EXPECT_EQ(Fliessmoment_VM(-4.0, 400.0), 0.0);
    EXPECT_EQ(Fliessmoment_halb(-4.0, 400.0), 0.0);
    // A cube has no NaN to avoid, but without the check on the diameter it would return a negative
    // moment: 150 · (−8) = −1200.
    EXPECT_EQ(Fliessmoment_d3(-2.0), 0.0);
}

// The second argument picks the rule. With 2 the moment is the same at 3.0 and 5.0; with 1 it
// steps from 3500 to 5000 at 4.1, and 0 gives the same 5000 there.
TEST(Fliessmoment, Simpson) {
    EXPECT_EQ(Fliessmoment_Simpson(3.0, 2), 4270.0);
    EXPECT_EQ(Fliessmoment_Simpson(5.0, 2), 4270.0);
    EXPECT_EQ(Fliessmoment_Simpson(4.09, 1), 3500.0);
    EXPECT_EQ(Fliessmoment_Simpson(4.1, 1), 5000.0);
    EXPECT_EQ(Fliessmoment_Simpson(4.1, 0), 5000.0);
}

TEST(Fliessmoment, GewindeErsatzdurchmesser) {
    struct Fall {
        double d, erwartet;
    } faelle[] = {
        {5.99, 5.0915}, // 0.85 · 5.99
        {6.0, 5.39},   {7.99, 5.39}, {8.0, 7.23},   {10.0, 9.08}, {12.0, 10.9}, {15.99, 10.9},
        {16.0, 14.8},  {20.0, 18.5}, {24.0, 22.2},  {30.0, 27.9}, {32.99, 27.9},
        {33.0, 28.05}, // 0.85 · 33
        {36.0, 30.6},  // 0.85 · 36
    };
    // The tolerance is for the rows outside the table, where the result is a rounded product. Just
    // below 33 the table still rules: 32.99 gives 27.9, where the factor would give 28.04.
    for (const Fall& f : faelle) EXPECT_NEAR(Gewinde_Ersatzdurchmesser(f.d), f.erwartet, 1e-12) << "d = " << f.d;
    // A threaded M8 bolt of f_u = 800: 7.23^2.6 = 171.300872, M_y = 0.3 · 800 · 171.300872.
    EXPECT_NEAR(Fliessmoment_VM(Gewinde_Ersatzdurchmesser(8.0), 800.0), 41112.2092077, 1e-6);
}

TEST(Fliessmoment, SpaxOhneAnhangNachTabelle) {
    AnhangZustand anhang(Anhang::Ohne);
    // Pairs such as 5.99 and 6.0 (4900, then 7900) pin a step from both sides. Below 2.5 there is
    // no row and the result is 0; the last row has no upper end, so 20 still gives the 48000 of
    // 12.
    struct Fall {
        double d, erwartet;
    } faelle[] = {
        {2.49, 0},     {2.5, 800},    {2.99, 800},   {3.0, 1300},   {3.5, 1900},   {4.0, 2800},
        {4.5, 3700},   {5.0, 4900},   {5.99, 4900},  {6.0, 7900},   {7.0, 11800},  {8.0, 20000},
        {9.99, 20000}, {10.0, 30000}, {12.0, 48000}, {20.0, 48000},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Fliessmoment_Spax(f.d), f.erwartet) << "d = " << f.d;
    // These diameters have non-zero carbon steel values in the table above, so the zero belongs to
    // the stainless function and not to the size.
    for (double d : {3.0, 6.0, 12.0}) EXPECT_EQ(Fliessmoment_Spax_Rostfrei(d), 0.0) << "d = " << d;
}

TEST(Fliessmoment, SpaxMitAnhangNachFormel) {
    // With an EC5 part in place the step table no longer applies: d = 6 gives about 9494 instead
    // of the 7900 expected without one.
    AnhangZustand anhang(Anhang::Mit);
    // 6^2.6 = 105.48562; 90 · 105.48562 = 9493.706; stainless 60 · 105.48562 = 6329.137.
    EXPECT_NEAR(Fliessmoment_Spax(6.0), 9493.70560713061, 1e-8);
    EXPECT_NEAR(Fliessmoment_Spax_Rostfrei(6.0), 6329.137071420408, 1e-8);
    EXPECT_EQ(Fliessmoment_Spax(0.0), 0.0);
}

TEST(Fliessmoment, AssyGleichMitUndOhneAnhang) {
    // The two steels do not step at the same diameters, so a row may change one column only: at
    // 5.4 carbon steel stays at 5900 while stainless rises from 2800 to 4400, and at 11.9 only
    // carbon steel rises.
    struct Fall {
        double d, kohlenstoff, rostfrei;
    } faelle[] = {
        {2.89, 0, 0},          {2.9, 1600, 900},      {3.39, 1600, 900},     {3.4, 1700, 1400},
        {3.89, 1700, 1400},    {3.9, 3300, 1900},     {4.4, 3700, 2300},     {4.9, 5900, 2800},
        {5.4, 5900, 4400},     {5.9, 10000, 5500},    {6.4, 10000, 6800},    {7.89, 10000, 6800},
        {7.9, 23000, 11000},   {9.9, 36000, 20000},   {11.9, 58000, 20000},  {13.89, 58000, 20000},
        {13.9, 86000, 20000},  {24.0, 86000, 20000},
    };
    for (Anhang a : {Anhang::Ohne, Anhang::MitNational}) {
        // Built inside the loop, so each pass puts the previous annex pointer back before the next
        // state is set.
        AnhangZustand anhang(a);
        for (const Fall& f : faelle) {
            EXPECT_EQ(Fliessmoment_Assy(f.d), f.kohlenstoff) << "d = " << f.d;
            EXPECT_EQ(Fliessmoment_Assy_Rostfrei(f.d), f.rostfrei) << "d = " << f.d;
        }
    }
}

TEST(Zugtragfaehigkeit, SpaxKohlenstoffNachAnhang) {
    // The rows start 0.01 below the round sizes, so 5.99 already gets the value for 6. The step at
    // 5.59 exists only with an annex (7900 to 9900; without one it stays 3800), and from 7.99 on
    // both columns agree.
    struct Fall {
        double d, ohne, mit;
    } faelle[] = {
        {2.48, 0, 0},           {2.49, 1000, 2000},     {2.99, 1400, 2800},     {3.49, 1900, 3800},
        {3.99, 2400, 5000},     {4.49, 3100, 6400},     {4.99, 3800, 7900},     {5.58, 3800, 7900},
        {5.59, 3800, 9900},     {5.6, 3800, 9900},      {5.99, 5500, 11000},    {6.99, 7500, 13000},
        {7.99, 17000, 17000},   {9.99, 28000, 28000},   {11.99, 38000, 38000},  {12.0, 38000, 38000},
    };
    for (const Fall& f : faelle) {
        {
            // The inner braces end this state before the second one is built, so the two never
            // overlap.
            AnhangZustand anhang(Anhang::Ohne);
            EXPECT_EQ(Zugtragfaehigkeit_Schraube(f.d), f.ohne) << "d = " << f.d;
        }
        AnhangZustand anhang(Anhang::Mit);
        EXPECT_EQ(Zugtragfaehigkeit_Schraube(f.d), f.mit) << "d = " << f.d;
    }
}

TEST(Zugtragfaehigkeit, SpaxRostfrei) {
    // The first stainless row starts at 2.99, so 2.49 gives 0 here although carbon steel already
    // has a value there.
    struct Fall {
        double d, erwartet;
    } faelle[] = {
        {2.49, 0},      {2.98, 0},      {2.99, 2100},   {3.49, 2900},  {3.99, 3800},
        {4.49, 4200},   {4.99, 4900},   {5.59, 6200},   {5.99, 7100},  {6.99, 10000},
        {7.99, 13000},  {9.99, 20000},  {11.99, 28000}, {16.0, 28000},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Zugtragfaehigkeit_Spax_Rostfrei(f.d), f.erwartet) << "d = " << f.d;
}

TEST(Zugtragfaehigkeit, AssySpaltenUndRostfrei) {
    // The two carbon columns differ only at 7.9, 9.9 and 11.9 (33000 against 26000 at 9.9) and
    // meet again at 13.9. A mix-up of the columns would therefore go unnoticed at the other
    // diameters.
    struct Fall {
        double d, spalte1, spalte0, rostfrei;
    } faelle[] = {
        {3.0, 2800, 2800, 1800},     {3.39, 2800, 2800, 1800},    {3.4, 3000, 3000, 2400},
        {3.9, 5000, 5000, 3100},     {4.4, 5300, 5300, 3600},     {4.9, 7900, 7900, 4200},
        {5.4, 7900, 7900, 5900},     {5.9, 12500, 12500, 7100},   {6.4, 12500, 12500, 8300},
        {6.9, 15000, 15000, 8300},   {7.89, 15000, 15000, 8300},  {7.9, 22000, 21500, 12000},
        {9.9, 33000, 26000, 19000},  {11.9, 45000, 41000, 19000}, {13.9, 62000, 62000, 19000},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Zugtragfaehigkeit_Assy(f.d, 1), f.spalte1) << "d = " << f.d;
        // A selector other than 0 and 1 reads the same column as 1.
        EXPECT_EQ(Zugtragfaehigkeit_Assy(f.d, 7), f.spalte1) << "d = " << f.d;
        EXPECT_EQ(Zugtragfaehigkeit_Assy(f.d, 0), f.spalte0) << "d = " << f.d;
        EXPECT_EQ(Zugtragfaehigkeit_Assy_Rostfrei(f.d), f.rostfrei) << "d = " << f.d;
    }
}

} // namespace
