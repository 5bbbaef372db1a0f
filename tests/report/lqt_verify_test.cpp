/*
 * Checks how two numbers are compared after rounding to a given count of decimals, and how the
 * outcome is turned into a sign, a verdict and text. The sign and relation tests call the
 * functions directly with tables of cases. The line tests capture what is written to a list file
 * and compare it byte for byte, so blanks, style codes and the order of layout commands all count.
 * The text tests check the same comparisons as strings, with an optional tail naming one of the
 * two values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core_charset.h"
#include "list_file_fixture.h"
#include "lqt_codes.h"
#include "lqt_verify.h"

// The code point lies in Unicode's private use area. The _ct suffix applies to the whole joined
// literal, so expected texts containing this macro carry it at their end.
#define IMPLIES "\uF788"

namespace {

// The caller's lines must bring their own leading blank and final line feed; nothing is added
// here.
std::string Para_LqtVerify(int style, const std::string& lines) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

} // namespace

TEST(LqtVerify, CompareCharacters) {
    struct Case {
        double a, b;
        int digits;
        double tolerance;
        // The strict form takes no tolerance, so the two signs differ just where the tolerance
        // yields the approximate sign.
        char want, strict;
    };
    const Case cases[] = {
        {1.0, 1.02, 2, 0.05, LQT_CMP_APPROX, '<'},  // within the tolerance
        {1.0, 1.02, 2, 0.0, '<', '<'},
        {1.0, 1.0, 2, 0.0, '=', '='},
        {1.004, 1.0, 2, 0.0, '=', '='},             // 0.004 is 0 at two decimals
        {1.0, 1.004, 2, 0.0, '=', '='},
        {1.006, 1.0, 2, 0.0, '>', '>'},
        {1.02, 1.0, 2, 0.05, '>', '>'},             // above is never "approximately"
        {0.5, 1.0, 2, 0.5, LQT_CMP_APPROX, '<'},    // |a - b| - tolerance = 0
        {0.5, 1.0, 2, 0.49, '<', '<'},
        {12.3, 12.0, 0, 0.0, '=', '='},             // 0.3 is 0 at no decimals
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lqt_Compare_Char(c.a, c.b, c.digits, c.tolerance), c.want) << c.a << " " << c.b;
        EXPECT_EQ(Lqt_Compare_Char_Strict(c.a, c.b, c.digits), c.strict) << c.a << " " << c.b;
    }
}

// Utilisations at and around 1.0 against "<=" 1 at two decimals. Up to 1.005 the
// difference rounds to 0 (1.005 - 1 is 0.00499999... in binary) and the verification
// holds; 1.006 is 1.01 > 1.00 and fails.
TEST(LqtVerify, VerificationLinesAroundOne) {
    struct Case {
        double value;
        const char* comparison;
        bool holds;
    };
    // 0.995 is stored slightly below its decimal value and prints as 0.99, while its distance to 1
    // is slightly above 0.005 and rounds to 0.01, hence "<" and not "=".
    const Case cases[] = {
        {0.95, "0.95 < 1.00", true},  {0.995, "0.99 < 1.00", true}, {1.0, "1.00 = 1.00", true},
        {1.004, "1.00 = 1.00", true}, {1.005, "1.00 = 1.00", true}, {1.006, "1.01 > 1.00", false},
        {1.2, "1.20 > 1.00", false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected verdict, so the check fails if the callback never
        // runs.
        bool result = !c.holds;
        const std::string got = Written_List([&](FILE* f) {
            result = Lqt_Verification_Line(f, "U =", c.value, "<=", 1.0, 2, "", "ok", nullptr);
        });
        EXPECT_EQ(result, c.holds) << c.value;
        const std::string bold = c.holds ? "" : LQT_IC_BOLD ""_ct;
        // The empty note still stands between its two blanks. The regular code is written even
        // when no bold was opened.
        const std::string line = "U = " + bold + c.comparison + LQT_IC_REGULAR "  "_ct + bold + (c.holds ? "ok" : "");
        // Without a failure text a failed line gets no "!!" mark.
        EXPECT_EQ(got, "#RESERVESPACE\n0.76\n" + Para_LqtVerify(7, " " + line + "\n")) << c.value;
    }
}

// A failed verification with a failure text: bold comparison and tail, and the "!!"
// mark at the right edge of its line.
TEST(LqtVerify, FailedLineWithFailureText) {
    bool result = true;
    const std::string got = Written_List([&](FILE* f) {
        result = Lqt_Verification_Line(f, "Nachweis:", 1.2, "<=", 1.0, 2, "(Gl. 8.24)", "erfüllt"_ct,
                                       "nicht erfüllt!"_ct);
    });
    EXPECT_FALSE(result);
    // The mark is written after the paragraph: up one line of 0.38 cm, margin to 17 cm, then back
    // to 0. The 0.76 cm reserved first equals two such lines.
    EXPECT_EQ(got, "#RESERVESPACE\n0.76\n" +
                       Para_LqtVerify(7, " Nachweis: " LQT_IC_BOLD "1.20 > 1.00" LQT_IC_REGULAR " (Gl. 8.24) " LQT_IC_BOLD
                               "nicht erfüllt!\n"_ct) +
                       "#SETYPOSITION\n1 -0.38\n#SETMARGINS\n1 17 0\n" + Para_LqtVerify(7, " " LQT_IC_BOLD "!!\n"_ct) +
                       "#SETMARGINS\n1 0 0\n");
}

TEST(LqtVerify, HoldingLineTakesTheOkText) {
    const std::string got = Written_List([](FILE* f) {
        // A null lead text still leaves its separating blank. The line shows the sign found, ">",
        // not the relation asked for, ">=".
        EXPECT_TRUE(Lqt_Verification_Line(f, nullptr, 2.5, ">=", 2.0, 1, nullptr, "erfüllt"_ct, "nein"));
    });
    EXPECT_EQ(got, "#RESERVESPACE\n0.76\n" + Para_LqtVerify(7, "  2.5 > 2.0" LQT_IC_REGULAR "  erfüllt\n"_ct));
}

TEST(LqtVerify, Relations) {
    struct Case {
        double value;
        const char* relation;
        double limit;
        bool holds;
    };
    // An unknown or null relation counts as not holding, even "!=" with 0.5 against 1.
    const Case cases[] = {
        {1.004, "<=", 1, true}, {1.004, "=<", 1, true}, {0.996, ">=", 1, true}, {0.996, "=>", 1, true},
        {1.004, "<", 1, false}, {0.9, "<", 1, true},    {1.1, ">", 1, true},    {1.0, ">", 1, false},
        {0.5, "!=", 1, false},  {0.5, nullptr, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lqt_Relation_Holds(c.value, c.relation, c.limit, 2), c.holds)
            << c.value << " " << (c.relation ? c.relation : "null");
}

TEST(LqtVerify, CompareText) {
    EXPECT_STREQ(Lqt_Compare_Text(0.85, 1.0, 2, 0, 0, nullptr, "kN"), "0.85 kN < 1.00 kN");
    EXPECT_STREQ(Lqt_Compare_Text(0.85, 1.0, 2, 0, 0, nullptr, nullptr), "0.85 < 1.00");
    EXPECT_STREQ(Lqt_Compare_Text(0.85, 1.0, 2, 0, 0, "U", "kN"), "0.85 kN < 1.00 kN  " IMPLIES " U = 0.85 kN"_ct);
    EXPECT_STREQ(Lqt_Compare_Text(0.85, 1.0, 2, 0, 3, "R", "kN"), "0.85 kN < 1.00 kN  " IMPLIES " R = 1.00 kN"_ct);
    // With selector 4 the tail appears only in the case where the first value is greater, and then
    // names the second, as the 1.2 against 1.0 case below shows.
    EXPECT_STREQ(Lqt_Compare_Text(0.85, 1.0, 2, 0, 4, "R", "kN"), "0.85 kN < 1.00 kN");
    // A null unit drops the blank after the compared values but leaves one at the end of the tail.
    EXPECT_STREQ(Lqt_Compare_Text(1.2, 1.0, 1, 0, 2, "E", nullptr), "1.2 > 1.0  " IMPLIES " E = 1.2 "_ct);
    EXPECT_STREQ(Lqt_Compare_Text(1.2, 1.0, 1, 0, 4, "R", "%"), "1.2 % > 1.0 %  " IMPLIES " R = 1.0 %"_ct);
    EXPECT_STREQ(Lqt_Compare_Text(1.0, 1.02, 2, 0.05, 0, nullptr, nullptr), "1.00 \uF7F7 1.02"_ct);
}

TEST(LqtVerify, RelationText) {
    char out[256];
    // The tail giving the limit appears when the relation fails; 8.0 against 10.0 holds and gets
    // none.
    EXPECT_STREQ(Lqt_Compare_Relation_Text("f", 12.0, "<=", 10.0, 1, out), "12.0 > 10.0  " IMPLIES "  f = 10.0"_ct);
    EXPECT_STREQ(Lqt_Compare_Relation_Text("f", 8.0, "<=", 10.0, 1, out), "8.0 < 10.0");
    char small[8];
    // Eight bytes hold seven characters and the terminator, so "8.0 < 10.0" ends after the first
    // digit of the limit.
    EXPECT_STREQ(Lqt_Compare_Relation_Text("f", 8.0, "<=", 10.0, 1, small, sizeof small), "8.0 < 1");
}
