/*
 * Checks the texts that the store gives for a standard's code: its designation, with or without
 * edition and in long or short form, and the lines that quote it as literature. It also covers the
 * display name and the flag of the current annex. The edition switch and the current annex name
 * are global settings rather than arguments, so a test whose result depends on one sets it before
 * the call. Expected texts hold code page 850 bytes, with \x81 for ü, \x84 for ä and \x99 for Ö.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core_charset.h"
#include "nad_ec2_edition.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nad_standards.h"

namespace {

// The first three fields are the arguments of NAD_Standard_Name; edition_switch is global state
// that the test sets beforehand.
struct NameCase {
    unsigned code;
    int with_edition;
    int short_form;
    int edition_switch;
    const char* expected;
};

// GoogleTest finds this by argument type and prints the readable case in a failure message instead
// of raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << "code " << c.code << " edition " << c.with_edition << " short " << c.short_form << " switch "
        << c.edition_switch;
}

class NadStandardName : public ::testing::TestWithParam<NameCase> {};

// EXPECT_STREQ compares characters, not pointers, and a null result would fail even where "" is
// expected.
TEST_P(NadStandardName, GivesTheDesignation) {
    const NameCase& c = GetParam();
    NAD_Set_Edition_Switch(c.edition_switch);
    EXPECT_STREQ(NAD_Standard_Name(c.code, c.with_edition, c.short_form), c.expected);
}

// Where a literal is split, as in "Erm\x81" "dung", the split is needed: a hex escape takes every
// hex digit that follows, so the d would become part of the number. "Anschl\x81sse" needs none, as
// s is no hex digit. The edition goes inside a closing parenthesis or is appended in its own: code
// 13 gives "(EC 3, Anschlüsse, 12.10)" in the long form and "EC 3-1-8 (12.10)" in the short one.
INSTANTIATE_TEST_SUITE_P(
    Codes, NadStandardName,
    ::testing::Values(
        // without the edition: the long or the short text as it stands
        NameCase{12, 0, 1, 1, "EC 3-1-1"}, NameCase{12, 0, 0, 1, "EN 1993-1-1 (EC 3, Hochbau)"},
        NameCase{31, 0, 0, 1, "EN 1993-1-2 (EC 3, Brandfall)"}, NameCase{27, 0, 0, 1, "EN 1993-6 (EC 3, Kranbahnen)"},
        NameCase{26, 0, 0, 1, "EN 1993-1-9 (EC 3, Erm\x81" "dung)"},
        NameCase{24, 0, 0, 1, "EN 1993-1-5 (EC 3, Plattenbeulen)"},
        NameCase{3, 0, 0, 1, "\x99NORM B 4700"}, NameCase{3, 0, 1, 1, "\x99N B 4700"},
        // a long text that ends in ")" takes the edition inside the parenthesis
        NameCase{12, 1, 0, 1, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
        NameCase{13, 1, 0, 1, "EN 1993-1-8 (EC 3, Anschl\x81sse, 12.10)"}, NameCase{13, 1, 1, 1, "EC 3-1-8 (12.10)"},
        NameCase{24, 1, 0, 1, "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)"}, NameCase{29, 1, 0, 1, "EN 1999-1-1 (EC 9, 3.14)"},
        NameCase{22, 1, 1, 1, "EC 6 (2.13)"}, NameCase{4, 1, 0, 1, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        NameCase{0, 1, 0, 1, "DIN 1045 (7.88)"}, NameCase{0, 1, 1, 1, "DIN 1045 (7.88)"},
        NameCase{16, 1, 0, 1, "DIN 18800 (11.08)"}, NameCase{25, 0, 1, 1, "DIN 18800"},
        // the edition switch chooses the editions
        NameCase{1, 1, 0, 1, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"}, NameCase{1, 1, 1, 1, "DIN 1045-1 (7.01)"},
        NameCase{1, 1, 0, 0, "DIN 1045-1 (8.08)"}, NameCase{1, 1, 1, 0, "DIN 1045-1 (8.08)"},
        NameCase{2, 1, 1, 1, "DIN-Fb 102 (3.03)"}, NameCase{2, 1, 1, 0, "DIN-Fb 102 (3.09)"},
        NameCase{7, 1, 0, 0, "DIN-Fachbericht 104 (3.09)"}, NameCase{11, 1, 0, 0, "EN 1990 (EC 0, 12.10)"},
        // codes without a name and codes above 32
        NameCase{14, 0, 0, 1, ""}, NameCase{19, 1, 0, 1, ""}, NameCase{30, 1, 1, 1, ""}, NameCase{33, 0, 0, 1, ""},
        NameCase{0xFFFFFFFFu, 1, 0, 1, ""}));

// A code without a name must not come back as a bare edition in parentheses. Having no name says
// nothing about literature: code 19 is empty here but has lines in the tests below.
TEST(NadStandardNames, CodesWithoutANameAreEmptyInEveryForm) {
    for (unsigned code : {14u, 15u, 17u, 18u, 19u, 20u, 28u, 30u, 33u, 100u}) {
        for (int edition = 0; edition <= 1; ++edition)
            for (int shortened = 0; shortened <= 1; ++shortened)
                EXPECT_STREQ(NAD_Standard_Name(code, edition, shortened), "") << code;
    }
}

std::vector<std::string> Literature(unsigned code) {
    // The pointers start as null, so the check after the copy shows that the function itself
    // points the unused entries at an empty string.
    NAD_LITERATURE_LINES lines{};
    const int n = NAD_Literature_List(code, &lines);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.emplace_back(lines.line[i]);
    for (int i = n; i < NAD_LITERATURE_MAX_LINES; ++i) {
        EXPECT_NE(lines.line[i], nullptr) << code;
        // EXPECT_NE does not stop the test; this condition keeps a null entry from being reported
        // twice.
        if (lines.line[i]) {
            EXPECT_STREQ(lines.line[i], "") << code << " entry " << i;
        }
    }
    return out;
}

// The German annex adds three lines to the three common ones: one for the annex and two for DIN
// 1052-10. Under the standard name only the first three remain.
TEST(NadLiterature, EuroCode5ForTheGermanAnnexQuotesTheAnnexAndDin1052_10) {
    NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
    const std::vector<std::string> expected = {
        "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
        "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln f\x81r den Hochbau;",
        "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010",
        "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
        "DIN 1052-10: Herstellung und Ausf\x81hrung von Holzbauwerken -",
        "  Teil 10: Erg\x84nzende Bestimmungen, Ausgabe Mai 2012",
    };
    EXPECT_EQ(Literature(19), expected);
    NAD_Set_Current_Name(NAD_NAME_STANDARD);
    EXPECT_EQ(Literature(19), std::vector<std::string>(expected.begin(), expected.begin() + 3));
}

TEST(NadLiterature, NumberOfLinesForEveryCodeAndBothAnnexes) {
    // {code, lines of another annex, lines for "Deutschland"}
    const int counts[][3] = {{0, 3, 3},   {1, 4, 4},   {2, 1, 1},   {3, 2, 2},   {4, 3, 4},   {5, 1, 1},
                             {6, 0, 0},   {7, 0, 0},   {8, 2, 2},   {9, 2, 2},   {10, 3, 4},  {11, 2, 3},
                             {12, 4, 5},  {13, 3, 4},  {14, 1, 1},  {15, 1, 1},  {16, 4, 4},  {17, 2, 2},
                             {18, 2, 2},  {19, 3, 6},  {20, 3, 4},  {21, 3, 4},  {22, 3, 4},  {23, 2, 3},
                             {24, 2, 3},  {25, 1, 1},  {26, 2, 3},  {27, 2, 3},  {28, 3, 4},  {29, 3, 5},
                             {30, 2, 2},  {31, 2, 3},  {32, 2, 3},  {33, 0, 0},  {1000, 0, 0}};
    // The counts must hold for both settings of the switch: it may change the words of a line but
    // not the number of lines.
    for (int edition = 0; edition <= 1; ++edition) {
        NAD_Set_Edition_Switch(edition);
        for (const auto& c : counts) {
            // A name that is not built in stands for every annex other than the German one.
            NAD_Set_Current_Name("Meine Norm");
            const std::vector<std::string> other = Literature(c[0]);
            NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
            const std::vector<std::string> german = Literature(c[0]);
            EXPECT_EQ(static_cast<int>(other.size()), c[1]) << "code " << c[0];
            // ASSERT rather than EXPECT, so the line-by-line checks run only on a list of the
            // expected length.
            ASSERT_EQ(static_cast<int>(german.size()), c[2]) << "code " << c[0];
            for (size_t i = 0; i < german.size(); ++i) {
                // size() counts bytes, which equals characters here because the code page uses one
                // byte for each.
                EXPECT_LE(german[i].size(), 109u) << "code " << c[0] << " line " << i;
                EXPECT_FALSE(german[i].empty()) << "code " << c[0] << " line " << i;
                // the lines of every annex come first, the national ones are added
                if (i < other.size()) {
                    EXPECT_EQ(german[i], other[i]) << "code " << c[0] << " line " << i;
                }
            }
            // A reference begins with the standard's name; its continuation lines are indented.
            if (!german.empty()) {
                // The guard is needed for codes such as 6 or 33, whose list is empty and has no
                // first line to index.
                EXPECT_NE(german[0][0], ' ') << "code " << c[0];
            }
        }
    }
}

TEST(NadLiterature, TheEditionSwitchChoosesTheEditionsQuoted) {
    NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
    NAD_Set_Edition_Switch(1);
    EXPECT_EQ(Literature(2), std::vector<std::string>{"DIN-Fachbericht 102, Betonbr\x81" "cken, Ausgabe M\x84rz 2003"});
    EXPECT_EQ(Literature(1)[2], "  Ausgabe Juli 2001");
    NAD_Set_Edition_Switch(0);
    EXPECT_EQ(Literature(2), std::vector<std::string>{"DIN-Fachbericht 102, Betonbr\x81" "cken, Ausgabe M\x84rz 2009"});
    EXPECT_EQ(Literature(1)[2], "  Ausgabe August 2008");
}

// A caller may ask for the count alone; the 6 matches the full German list for code 19.
TEST(NadLiterature, ANullRecordStillCountsTheLines) {
    NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
    EXPECT_EQ(NAD_Literature_List(19, nullptr), 6);
}

TEST(NadCurrentDisplayName, UserAnnexesAreMarkedAsUserDefined) {
    NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
    EXPECT_STREQ(NAD_Current_Display_Name(), "Deutschland");
    NAD_Set_Current_Name(NAD_NAME_STANDARD);
    EXPECT_STREQ(NAD_Current_Display_Name(), "EC-Standardparameter");
    NAD_Set_Current_Name("\x99sterreich 2");
    EXPECT_STREQ(NAD_Current_Display_Name(), "\x99sterreich 2 (benutzerdefiniert)");
    // 27 characters, the longest annex name, fit with the mark
    NAD_Set_Current_Name("abcdefghijklmnopqrstuvwxyz1");
    // The mark adds 20 characters, so this longest case gives 47, or 48 bytes with the terminator.
    EXPECT_STREQ(NAD_Current_Display_Name(), "abcdefghijklmnopqrstuvwxyz1 (benutzerdefiniert)");
}

// Sets no name itself, as it is about the store's own starting choice.
TEST(NadCurrentFlag, IsTheFlagOfTheAnnexMadeCurrent) {
    // The store made "Deutschland" current when it was first used.
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_Current_Flag(), NAD_FLAG_DEUTSCHLAND);
}

} // namespace
