/*
 * Checks the byte-level text helpers behind the list writers: measuring and stripping inline
 * codes, mapping high bytes to ANSI, collapsing doubled percent signs, relation signs and short
 * formatted texts. An inline code is the byte 0xCE with the byte after it, or a whole brace group,
 * and measuring and stripping have to agree on where it ends. Most tests run a table of inputs and
 * expected results, followed by the null and size limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "lqt_codes.h"
#include "lqt_file.h"
#include "lqt_text_ops.h"

TEST(LqtCodes, DisplayLengthCountsInlineCodesAsNothing) {
    struct Case {
        const char* text;
        int want;
    };
    // Only the code itself counts as nothing: after the heading marker the "1" still counts,
    // giving 1 + 1 + 12 = 14. A line feed that ends a brace code is a character too, so "\ncd}"
    // gives 4. Literals are split where a hex digit follows, since a hex escape would swallow it.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"f\xCE\\h,k\xCEr", 4},                       // f, subscript h,k, regular
        {"\xCEH" "Titel\xCEr", 5},                    // emphasis
        {"m\xCE/2\xCEr", 2},                          // superscript square: "m2"
        {"\xCE@1 Eingabedaten", 14},                  // heading marker
        {"\xCE{C 1 0 160 0}gr\xFCn\xCE{C 768}", 4},   // colour codes are brace codes
        {"\xCE{\xCEL 0 -1 -1 0.5 0.7 }x", 1},         // a code inside a brace code
        {"\xCE{\xCER 3 -1 -1 -1 -1}", 0},
        {"a\xCE", 1},                                 // lone code byte at the end
        {"\xCE\xCE" "ab", 2},                         // 0xCE takes any next byte
        {"\xCE{unterminated", 0},
        {"\xCE{ab\ncd}", 4},                          // a line feed ends the brace code
        {"\xFD\xFA\xF7", 3},                          // symbol bytes are characters
        {"x\xCEt" "y", 2},                            // tab code
    };
    for (const auto& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.want) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

TEST(LqtCodes, CodeLiteralsCarryTheCodeByte) {
    // Adjacent literals join before the suffix applies, so one ""_ct at the end covers every code
    // in the chain.
    const std::string emph = LQT_IC_EMPHASIS "%s" LQT_IC_REGULAR ""_ct;
    EXPECT_EQ(emph, "\xCEH%s\xCEr");
    const std::string sub = "f" LQT_IC_SUBSCRIPT "h,k" LQT_IC_REGULAR ""_ct;
    EXPECT_EQ(sub, "f\xCE\\h,k\xCEr");
    EXPECT_EQ(MT_String_Length(sub.c_str()), 4);
}

TEST(LqtCodes, StripRemovesCodesAndMapsToAnsi) {
    struct Case {
        const char* in;
        bool strip;
        bool to_ansi;
        const char* want;
    };
    // The two flags work independently. With mapping alone 0xCE is a box piece and becomes "+";
    // with both set it must still be taken as a code, or "+" signs would be left in the text.
    const Case cases[] = {
        {"f\xCE\\h,k\xCEr = 3", true, false, "fh,k = 3"},
        {"\xCE{C 1 0 160 0}ok\xCE{C 768}.", true, false, "ok."},
        {"a\xCE{C 1\nb}c", true, false, "a\nb}c"},          // the line feed stays
        {"\xCE{\xCEL 0 -1 -1 0.5 0.7 }Zeile", true, false, "Zeile"},
        {"end\xCE", true, false, "end"},
        {"\x84\x94\x81\xE1\x8E\x99\x9A", false, true, "\xE4\xF6\xFC\xDF\xC4\xD6\xDC"},  // umlauts, sharp s
        {"\xC4\xCD\xB3\xBA\xDA\xC5\xCE\xBC\xB0\xDB\xDF", false, true, "--\xA6\xA6++++___"},  // box pieces
        {"\xF8\xE6\x9F\xD5", false, true, "\xB0\xB5\x83i"},  // degree, micro, florin, dotless i
        {"\xCE" "b\x8E\xCEr", true, true, "\xC4"},
        {"plain ASCII 1.5 < 2", true, true, "plain ASCII 1.5 < 2"},
        {"\xCE" "b", false, false, "\xCE" "b"},
    };
    for (const auto& c : cases) {
        std::string buf = c.in;
        Lqt_Strip_Codes(buf.data(), c.strip, c.to_ansi);
        // The text is changed in place and may get shorter while buf keeps its old size, so the
        // comparison stops at the terminating zero.
        EXPECT_EQ(std::string(buf.c_str()), c.want) << c.in;
    }
    Lqt_Strip_Codes(nullptr, true, true);
}

TEST(LqtCodes, EveryHighByteMapsToOneAnsiByte) {
    // No byte maps to the string end or stays a code byte.
    for (int b = 0x80; b <= 0xFF; ++b) {
        // Holds one character and its zero; a replacement of two bytes would overwrite buf[1].
        char buf[2] = {static_cast<char>(b), '\0'};
        Lqt_Strip_Codes(buf, false, true);
        EXPECT_NE(buf[0], '\0') << b;
        EXPECT_EQ(buf[1], '\0');
    }
}

TEST(LqtFile, PercentRuleIsAnExplicitReplacement) {
    struct Case {
        const char* in;
        const char* want;
    };
    // Pairs are taken once from the left: "%%%" is one pair and a single sign, giving "%%", which
    // is not collapsed again.
    const Case cases[] = {
        {"", ""},
        {"50%%", "50%"},
        {"50%%%%", "50%%"},
        {"5% Zuschlag", "5% Zuschlag"},   // a single percent from data stays
        {"%s %d %n", "%s %d %n"},         // never a format
        {"%%%", "%%"},
        {"a%", "a%"},
    };
    for (const auto& c : cases) {
        char out[64];
        int n = Lqt_Collapse_Percent(out, sizeof out, c.in);
        EXPECT_STREQ(out, c.want) << c.in;
        EXPECT_EQ(n, static_cast<int>(std::string(c.want).size())) << c.in;
    }
}

// Four bytes hold three characters and the zero, and the collapsed length decides. A refusal
// returns -1 and empties the buffer, which still held "a%b" here; size 0 fails even for an empty
// text, having no room for the zero.
TEST(LqtFile, PercentRuleRefusesWhatDoesNotFit) {
    char out[4];
    EXPECT_EQ(Lqt_Collapse_Percent(out, sizeof out, "abc"), 3);
    EXPECT_EQ(Lqt_Collapse_Percent(out, sizeof out, "a%%b"), 3);  // fits after collapsing
    EXPECT_EQ(Lqt_Collapse_Percent(out, sizeof out, "abcd"), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(Lqt_Collapse_Percent(out, 0, ""), -1);
    EXPECT_EQ(Lqt_Collapse_Percent(nullptr, 4, "a"), -1);
    EXPECT_EQ(Lqt_Collapse_Percent(out, sizeof out, nullptr), -1);
}

// The two functions differ only for equal values, 0xF3 against 0xF2.
TEST(LqtTextOps, RelationSigns) {
    EXPECT_STREQ(Lqt_Relation_Sign(1.0f, 2.0f), "<");
    EXPECT_STREQ(Lqt_Relation_Sign(2.0f, 1.0f), ">");
    EXPECT_STREQ(Lqt_Relation_Sign(1.5f, 1.5f), "\xF3");
    EXPECT_STREQ(Lqt_Relation_Sign2(1.0f, 2.0f), "<");
    EXPECT_STREQ(Lqt_Relation_Sign2(2.0f, 1.0f), ">");
    EXPECT_STREQ(Lqt_Relation_Sign2(1.5f, 1.5f), "\xF2");
}

// A text of 100 characters or more is not cut but comes back empty, as does a null format.
TEST(LqtTextOps, FormatStaticHoldsNinetyNineCharacters) {
    EXPECT_STREQ(Lqt_Format_Static("%d %s", 12, "mm"), "12 mm");
    const std::string s99(99, 'x');
    EXPECT_EQ(std::string(Lqt_Format_Static("%s", s99.c_str())), s99);
    const std::string s100(100, 'x');
    EXPECT_STREQ(Lqt_Format_Static("%s", s100.c_str()), "");
    EXPECT_STREQ(Lqt_Format_Static(nullptr), "");
}
