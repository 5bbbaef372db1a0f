/*
 * Checks the EC6 record through its free functions: defaults, text output, text input, comparison,
 * copy and the flag setter. Written captures what the writer prints, and a TextFile hands text to
 * the reader, so the two are tested against each other as well as against literal text. Records
 * start from one of the two Init functions, and a test then changes single fields to values that
 * no default has.
 */
#include <gtest/gtest.h>

#include <string>

#include "nad_ec6.h"
#include "nad_test_files.h"

using nadtest::TextFile;
using nadtest::Written;

namespace {

// The record is preset with the national defaults before reading, so a field that the reader left
// alone would show up as 1.5, 1.3, 1.2 or 1.0 instead of the expected value. The reader's return
// value goes to result only if the caller passes a pointer.
NAD_EC6_PARAMS Read_Back_NadEc6(const std::string& text, int* result = nullptr) {
    NAD_EC6_PARAMS p;
    Init_NAD_EC6_Parameter_NA(&p);
    TextFile file(text);
    const int r = Read_NAD_EC6_Parameter(file.get(), &p);
    if (result) *result = r;
    return p;
}

// EXPECT_EQ compares doubles exactly, so each factor must be the very double its literal gives.
// The expectations are non-fatal, and one run reports every wrong field.
void Expect_Fields(const NAD_EC6_PARAMS& p, int national, double m, double acc, double eq, double ser) {
    EXPECT_EQ(p.national, national);
    EXPECT_EQ(p.gamma_M, m);
    EXPECT_EQ(p.gamma_M_acc, acc);
    EXPECT_EQ(p.gamma_M_eq, eq);
    EXPECT_EQ(p.gamma_M_ser, ser);
}

} // namespace

TEST(NadEc6, DefaultsWithAndWithoutNationalRules) {
    NAD_EC6_PARAMS p;
    EXPECT_EQ(Init_NAD_EC6_Parameter(&p), &p);
    Expect_Fields(p, 0, 1.5, 1.5, 1.5, 1.0);
    // This call gets a record that is already filled, so it has to overwrite the flag and the two
    // factors that differ, 1.3 and 1.2.
    EXPECT_EQ(Init_NAD_EC6_Parameter_NA(&p), &p);
    Expect_Fields(p, 1, 1.5, 1.3, 1.2, 1.0);
    EXPECT_EQ(Init_NAD_EC6_Parameter(nullptr), nullptr);
    EXPECT_EQ(Init_NAD_EC6_Parameter_NA(nullptr), nullptr);
}

TEST(NadEc6, DefaultsAreWrittenAsThreeLines) {
    NAD_EC6_PARAMS p;
    Init_NAD_EC6_Parameter(&p);
    // The first line is the version, the second the flag, the third the factors in the order
    // gamma_M, acc, eq, ser with six decimals. Each line starts with a blank.
    EXPECT_EQ(Written([&](FILE* f) { Write_NAD_EC6_Parameter(f, &p); }),
              " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");
    EXPECT_EQ(Written([](FILE* f) { Write_NAD_EC6_Parameter(f, nullptr); }), "");
}

TEST(NadEc6, WrittenPartReadsBackEqual) {
    NAD_EC6_PARAMS in;
    Init_NAD_EC6_Parameter_NA(&in);
    // 1.05 differs from the 1.0 of both default sets, so it can only come from the text. Six
    // decimals hold it in full, hence the exact comparison after reading.
    in.gamma_M_ser = 1.05;
    int result = 0;
    const NAD_EC6_PARAMS out = Read_Back_NadEc6(Written([&](FILE* f) { Write_NAD_EC6_Parameter(f, &in); }), &result);
    EXPECT_EQ(result, 1);
    Expect_Fields(out, 1, 1.5, 1.3, 1.2, 1.05);
}

TEST(NadEc6, ShortBodiesLeaveZerosNotDefaults) {
    struct Case { const char* text; int national; double m, acc, eq, ser; };
    // The reader clears the record before it fills it. In the first case two factors are present,
    // giving 1.5 and 1.3, and the other two end as 0.0 although the helper had preset 1.2 and 1.0.
    // In the last case the x stops the reading after 1.6.
    const Case cases[] = {
        {" 1\n 1\n 1.5 1.3\n", 1, 1.5, 1.3, 0.0, 0.0},
        {" 0\n 1\n 1.5 1.3 1.2 1.0\n", 1, 0.0, 0.0, 0.0, 0.0},  // version 0: only the flag
        {" 1\n", 0, 0.0, 0.0, 0.0, 0.0},
        {"", 0, 0.0, 0.0, 0.0, 0.0},
        {" 2\n 0\n 1.6 x\n", 0, 1.6, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // Starts at 1 so that the expected 0 must have been stored by the call.
        int result = 1;
        const NAD_EC6_PARAMS p = Read_Back_NadEc6(c.text, &result);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(result, 0);
        Expect_Fields(p, c.national, c.m, c.acc, c.eq, c.ser);
    }
}

TEST(NadEc6, NullFileOrPartChangesNothing) {
    NAD_EC6_PARAMS p;
    Init_NAD_EC6_Parameter_NA(&p);
    // A null file differs from an empty one: here the preset values stay, while empty text leaves
    // zeros.
    EXPECT_EQ(Read_NAD_EC6_Parameter(nullptr, &p), 0);
    Expect_Fields(p, 1, 1.5, 1.3, 1.2, 1.0);
    TextFile file(" 1\n 0\n 1 1 1 1\n");
    EXPECT_EQ(Read_NAD_EC6_Parameter(file.get(), nullptr), 0);
}

TEST(NadEc6, EqualityHonoursItsToleranceAndTheFlag) {
    NAD_EC6_PARAMS a, b;
    Init_NAD_EC6_Parameter(&a);
    // Pointers to members let the loop run the same check on each factor by itself.
    double NAD_EC6_PARAMS::*factors[] = {&NAD_EC6_PARAMS::gamma_M, &NAD_EC6_PARAMS::gamma_M_acc,
                                          &NAD_EC6_PARAMS::gamma_M_eq, &NAD_EC6_PARAMS::gamma_M_ser};
    for (auto m : factors) {
        // Starting afresh keeps the previous factor's change out of this round, so only one factor
        // differs.
        Init_NAD_EC6_Parameter(&b);
        b.*m += 0.00005;
        EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(&a, &b), 1);
        b.*m += 0.00015; // 0.0002 apart
        EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(&a, &b), 0);
    }
    Init_NAD_EC6_Parameter(&b);
    // All four factors are equal here, so the flag alone decides. Two null pointers do not count
    // as equal either.
    b.national = 1;
    EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(&a, &b), 0);
    EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(&a, nullptr), 0);
    EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(nullptr, nullptr), 0);
}

TEST(NadEc6, CopyTakesEveryField) {
    NAD_EC6_PARAMS src, dst;
    Init_NAD_EC6_Parameter_NA(&src);
    src.gamma_M_ser = 1.1;
    Init_NAD_EC6_Parameter(&dst);
    Copy_NAD_EC6_Parameter(&dst, &src);
    Expect_Fields(dst, 1, 1.5, 1.3, 1.2, 1.1);
    Copy_NAD_EC6_Parameter(&dst, nullptr);
    Copy_NAD_EC6_Parameter(nullptr, &src);
    EXPECT_EQ(Set_NAD_EC6_National(&dst, 0), &dst);
    EXPECT_EQ(dst.national, 0);
    EXPECT_EQ(Set_NAD_EC6_National(nullptr, 1), nullptr);
}
