/*
 * Checks the EC9 record in the same steps as a program uses it: defaults, writing, reading back,
 * comparing and copying. The writer knows one layout, version 4, while the reader also takes the
 * shorter bodies of versions 1 to 3 and fills gaps from the defaults. The version field describes
 * the text that was read; comparison and copy leave it out, so tests check it apart from the
 * factors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nad_ec9.h"
#include "nad_test_files.h"

using nadtest::TextFile;
using nadtest::Written;

namespace {

// The ten factors in record order, gamma_M0 to C.
std::vector<double> Factors(const NAD_EC9_PARAMS& p) {
    // Returning a vector lets one EXPECT_EQ compare all ten values, exactly and in order. The
    // order must match kDefaults and the case table below. The flag and the version are not in it
    // and need checks of their own.
    return {p.gamma_M0, p.gamma_M1, p.gamma_M2, p.gamma_Mp, p.gamma_Mw,
            p.gamma_Ms_ser, p.gamma_Ms_ult, p.gamma_Ma, p.gamma_Mp_ser, p.C};
}

// The eighth value, 3.0, is gamma_Ma, followed by 1.0 for gamma_Mp_ser and 1.2 for C.
const std::vector<double> kDefaults = {1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};

// The record is spoiled before reading: the flag is 1 and gamma_Ma is 9.9. Text without these
// values must still give flag 0 and 3.0, which shows that nothing of the old content survives.
NAD_EC9_PARAMS Read_Back_NadEc9(const std::string& text, int* result = nullptr) {
    NAD_EC9_PARAMS p;
    Init_NAD_EC9_Parameter_NA(&p);
    p.gamma_Ma = 9.9; // the reader starts from the defaults itself
    TextFile file(text);
    const int r = Read_NAD_EC9_Parameter(file.get(), &p);
    if (result) *result = r;
    return p;
}

} // namespace

TEST(NadEc9, DefaultsWithAndWithoutNationalRules) {
    NAD_EC9_PARAMS p;
    EXPECT_EQ(Init_NAD_EC9_Parameter(&p), &p);
    EXPECT_EQ(p.national, 0);
    EXPECT_EQ(p.version, 4);
    EXPECT_EQ(Factors(p), kDefaults);
    // Both default sets have the same ten factors, unlike EC6, so the flag is the only difference
    // to look for.
    EXPECT_EQ(Init_NAD_EC9_Parameter_NA(&p), &p);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(p.version, 4);
    EXPECT_EQ(Factors(p), kDefaults);
    EXPECT_EQ(Init_NAD_EC9_Parameter(nullptr), nullptr);
    EXPECT_EQ(Init_NAD_EC9_Parameter_NA(nullptr), nullptr);
}

TEST(NadEc9, DefaultsAreWrittenAsFourLines) {
    NAD_EC9_PARAMS p;
    Init_NAD_EC9_Parameter(&p);
    p.version = 2; // the writer always writes version 4
    // Nine factors stand on the third line and C has a line of its own. The record says version 2,
    // yet the output has the full version 4 layout with gamma_M1 and C.
    EXPECT_EQ(Written([&](FILE* f) { Write_NAD_EC9_Parameter(f, &p); }),
              " 4\n 0\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000\n"
              " 1.200000\n");
    EXPECT_EQ(Written([](FILE* f) { Write_NAD_EC9_Parameter(f, nullptr); }), "");
}

TEST(NadEc9, WrittenPartReadsBackEqual) {
    NAD_EC9_PARAMS in;
    Init_NAD_EC9_Parameter_NA(&in);
    // Both changed values differ from their defaults of 1.1 and 1.2, so a reader that skipped
    // gamma_M1 or C would fail the comparison below.
    in.gamma_M1 = 1.15;
    in.C = 1.25;
    int result = 0;
    const NAD_EC9_PARAMS out = Read_Back_NadEc9(Written([&](FILE* f) { Write_NAD_EC9_Parameter(f, &in); }), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(out.national, 1);
    EXPECT_EQ(out.version, 4);
    EXPECT_EQ(Factors(out), Factors(in));
}

TEST(NadEc9, OlderVersionsAndShortBodies) {
    struct Case {
        const char* text;
        int result, national, version;
        std::vector<double> factors;
    };
    // Version 2 has eight numbers and no gamma_M1: 1.15 goes to gamma_M0 and gamma_M1, 1.3 to
    // gamma_M2, and so on to 1.05 for gamma_Mp_ser, while C stays 1.2. Version 3 adds C as the
    // ninth number, and version 4 adds a separate gamma_M1, here 1.16. The result is 1 only for a
    // complete body, but values read before a break are kept, as is the version number.
    const Case cases[] = {
        // Version 1: gamma_M0, gamma_M2, gamma_Mp; gamma_M1 takes gamma_M0.
        {" 1\n 1\n 1.15 1.3 1.35\n", 1, 1, 1, {1.15, 1.15, 1.3, 1.35, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2}},
        {" 2\n 0\n 1.15 1.3 1.35 1.4 1.2 1.3 3.5 1.05\n", 1, 0, 2,
         {1.15, 1.15, 1.3, 1.35, 1.4, 1.2, 1.3, 3.5, 1.05, 1.2}},
        {" 3\n 0\n 1.15 1.3 1.35 1.4 1.2 1.3 3.5 1.05 1.22\n", 1, 0, 3,
         {1.15, 1.15, 1.3, 1.35, 1.4, 1.2, 1.3, 3.5, 1.05, 1.22}},
        {" 4\n 0\n 1.15 1.16 1.3 1.35 1.4 1.2 1.3 3.5 1.05\n 1.22\n", 1, 0, 4,
         {1.15, 1.16, 1.3, 1.35, 1.4, 1.2, 1.3, 3.5, 1.05, 1.22}},
        // Version 0: only the flag.
        {" 0\n 1\n 1.15 1.3 1.35\n", 0, 1, 0, kDefaults},
        // Cut short: the rest keeps the defaults.
        {" 4\n 1\n 1.15 1.16 1.3 1.35\n", 0, 1, 4, {1.15, 1.16, 1.3, 1.35, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2}},
        // gamma_M2 missing in an old body: gamma_M1 is not set from gamma_M0.
        {" 2\n 0\n 1.15\n", 0, 0, 2, {1.15, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2}},
        {" 4\n", 0, 0, 4, kDefaults},
        {"", 0, 0, 4, kDefaults},
    };
    for (const Case& c : cases) {
        // The reader returns 0 or 1 in these cases, so -1 would reveal a result that was never
        // stored.
        int result = -1;
        const NAD_EC9_PARAMS p = Read_Back_NadEc9(c.text, &result);
        // Adds the text of the case to each failure message below it, since the expectations alone
        // do not tell which case failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(p.national, c.national);
        EXPECT_EQ(p.version, c.version);
        EXPECT_EQ(Factors(p), c.factors);
    }
}

TEST(NadEc9, NullFileOrPartChangesNothing) {
    NAD_EC9_PARAMS p;
    Init_NAD_EC9_Parameter_NA(&p);
    p.C = 1.5;
    // With no file the reader must return before it sets the defaults; otherwise C would fall from
    // 1.5 to 1.2 and the flag to 0.
    EXPECT_EQ(Read_NAD_EC9_Parameter(nullptr, &p), 0);
    EXPECT_EQ(p.C, 1.5);
    EXPECT_EQ(p.national, 1);
    TextFile file(" 4\n 0\n");
    EXPECT_EQ(Read_NAD_EC9_Parameter(file.get(), nullptr), 0);
}

TEST(NadEc9, EqualityHonoursToleranceAndFlagButNotVersion) {
    NAD_EC9_PARAMS a, b;
    Init_NAD_EC9_Parameter(&a);
    Init_NAD_EC9_Parameter(&b);
    // The version differs, 4 against 1, and the records still count as equal.
    b.version = 1;
    EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&a, &b), 1);
    double NAD_EC9_PARAMS::*factors[] = {
        &NAD_EC9_PARAMS::gamma_M0,     &NAD_EC9_PARAMS::gamma_M1, &NAD_EC9_PARAMS::gamma_M2,
        &NAD_EC9_PARAMS::gamma_Mp,     &NAD_EC9_PARAMS::gamma_Mw, &NAD_EC9_PARAMS::gamma_Ms_ser,
        &NAD_EC9_PARAMS::gamma_Ms_ult, &NAD_EC9_PARAMS::gamma_Ma, &NAD_EC9_PARAMS::gamma_Mp_ser,
        &NAD_EC9_PARAMS::C};
    for (auto m : factors) {
        Init_NAD_EC9_Parameter(&b);
        // The factor is lowered here, so the difference has the opposite sign to the EC6 test.
        // 0.00005 apart is still equal; after the second step the distance is 0.0002 and is not.
        b.*m -= 0.00005;
        EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&a, &b), 1);
        b.*m -= 0.00015;
        EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&a, &b), 0);
    }
    // The national defaults have the same factors, so this comparison fails on the flag alone.
    Init_NAD_EC9_Parameter_NA(&b);
    EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&a, &b), 0);
    EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&a, nullptr), 0);
}

TEST(NadEc9, CopyTakesFlagAndFactorsButNotVersion) {
    NAD_EC9_PARAMS src, dst;
    Init_NAD_EC9_Parameter_NA(&src);
    // The target has version 4 from its own defaults and must keep it, although flag and factors
    // are taken over.
    src.version = 2;
    src.gamma_M0 = 1.2;
    src.C = 1.3;
    Init_NAD_EC9_Parameter(&dst);
    Copy_NAD_EC9_Parameter(&dst, &src);
    EXPECT_EQ(dst.national, 1);
    EXPECT_EQ(dst.version, 4);
    EXPECT_EQ(Factors(dst), Factors(src));
    // A null pointer on either side has to be accepted without a copy being made.
    Copy_NAD_EC9_Parameter(&dst, nullptr);
    Copy_NAD_EC9_Parameter(nullptr, &src);
    EXPECT_EQ(Set_NAD_EC9_National(&dst, 0), &dst);
    EXPECT_EQ(dst.national, 0);
}
