/*
 * Pins down, byte by byte, what the paragraph writer puts into a list file. Two layers are driven:
 * record writers, which turn an attribute or end record passed in directly into lines, and the
 * stateful calls, where setters store attributes, the next text opens or switches a paragraph, and
 * the end call closes the block and resets. That state outlives a single test, so most sequences
 * run through a helper that first puts the writer back to idle and then hands back the file's
 * content. Tables of cases pair a call sequence with its literal output, and the remaining tests
 * cover limits, getters, failing files and the replaceable stdio functions.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "list_file_fixture.h"
#include "lqt_paragraph.h"
#include "stdio_hook.h"
#include "test_support.h"

namespace {

// Runs the calls on a fresh list file and returns what they wrote. The writer starts
// each run idle with default attributes (a null-file end leaves it so).
std::string Written(const std::function<void(FILE*)>& calls) {
    // The -1 this returns for a null file is expected and ignored. Attributes must be set inside
    // the callback, because whatever was set before Written is wiped here.
    Lqt_Para_End(nullptr);
    return Written_List(calls);
}

// A callback reports success with nonzero and failure with 0, so the character count of fprintf is
// turned into a truth value. The second argument is the user_value of the attribute record.
int Writer_A(FILE* f, int user) { return std::fprintf(f, "A %d\n", user) > 0; }
int Writer_B(FILE* f, int user) { return std::fprintf(f, "B %d\n", user) > 0; }
// The callback supplies the whole tab record itself, the count line as well as the stop; the
// header contributes just the flag 0x40.
int Writer_Tabs(FILE* f, int) { return std::fprintf(f, "0x0 1\n1 2.5\n") > 0; }
// Fails without writing, so that whatever is in the file afterwards came from the header code
// itself.
int Writer_Fails(FILE*, int) { return 0; }

// The leading line feed belongs to the block opening, so every expected block starts with an empty
// line.
const std::string kOpen = "\n#SHOWPARA\n";
// The ending of a block with nothing special to say: end of text, an end record without flags, and
// the terminating -1. Cases with space or flags in the closing record spell it out instead.
const std::string kClose = "#END_OF_TEXT\n0x0\n-1\n";

} // namespace

// Bit 0x2 decides first and gives 2, then bit 0x1 gives 1, and with neither the code is 4. So 3
// and 50 (0x32) give 2, 17 (0x11) gives 1 and 16 gives 4; the higher bits do not matter.
TEST(LqtParagraph, UnitFlagsBecomeUnitCodes) {
    struct Case {
        int flags, code;
    };
    const Case cases[] = {{0, 4}, {1, 1}, {2, 2}, {3, 2}, {16, 4}, {17, 1}, {50, 2}};
    for (const auto& c : cases) EXPECT_EQ(Lqt_Para_Unit_Code(c.flags), c.code) << c.flags;
}

// Every header flag with the line it brings, in the order of the header.
TEST(LqtParagraph, HeaderFlagsAndTheirLines) {
    struct Case {
        const char* what;
        std::function<void(LQT_PARA_ATTR&)> set;
        const char* want;
    };
    // A value brings its flag and line as soon as it differs from the default, negative ones
    // included (space -0.19). Pairs share one flag: either margin brings 0x20 with both sides
    // written as unit and value, and either count brings 0x200 with both counts, the unset one as
    // 0. A unit that is not set comes out as code 2.
    const Case cases[] = {
        {"defaults", [](LQT_PARA_ATTR&) {}, "0x0\n4\n"},
        {"writer A", [](LQT_PARA_ATTR& a) { a.header_writer_a = Writer_A; a.user_value = 5; }, "0x1\nA 5\n4\n"},
        {"writer B", [](LQT_PARA_ATTR& a) { a.header_writer_b = Writer_B; a.user_value = 6; }, "0x2\nB 6\n4\n"},
        {"both writers", [](LQT_PARA_ATTR& a) { a.header_writer_a = Writer_A; a.header_writer_b = Writer_B; },
         "0x3\nA 0\nB 0\n4\n"},
        {"space", [](LQT_PARA_ATTR& a) { a.space = 0.3; }, "0x10\n4\n2 0.3\n"},
        {"space unit 1", [](LQT_PARA_ATTR& a) { a.space = -0.19; a.space_unit_flags = 1; }, "0x10\n4\n1 -0.19\n"},
        {"space unit 4", [](LQT_PARA_ATTR& a) { a.space = 1; a.space_unit_flags = 0; }, "0x10\n4\n4 1\n"},
        {"left margin", [](LQT_PARA_ATTR& a) { a.left_margin = 1.4; }, "0x20\n4\n2 1.4 2 0\n"},
        {"right margin", [](LQT_PARA_ATTR& a) { a.right_margin = 2; a.right_margin_unit_flags = 1; },
         "0x20\n4\n2 0 1 2\n"},
        {"tab writer", [](LQT_PARA_ATTR& a) { a.tab_writer = Writer_Tabs; }, "0x40\n4\n0x0 1\n1 2.5\n"},
        {"line factor", [](LQT_PARA_ATTR& a) { a.line_factor = 1.5; }, "0x400\n4\n1.5\n"},
        {"second value", [](LQT_PARA_ATTR& a) { a.second_value = 2.5; a.second_value_unit_flags = 1; },
         "0x800\n4\n1 2.5\n"},
        {"count A", [](LQT_PARA_ATTR& a) { a.count_a = 3; }, "0x200\n4\n3 0\n"},
        {"count B", [](LQT_PARA_ATTR& a) { a.count_b = 2; }, "0x200\n4\n0 2\n"},
        // Caller bits pass; presence bits follow the record, whatever the caller set.
        {"caller bits", [](LQT_PARA_ATTR& a) { a.flags = 0x2188 | 0x1 | 0x40 | 0x800; a.style = 7; },
         "0x2188\n7\n"},
        {"all in order",
         [](LQT_PARA_ATTR& a) {
             // The flag word is the sum 0x1 + 0x2 + 0x10 + 0x20 + 0x40 + 0x200 + 0x400 + 0x800 =
             // 0xe73. The line order does not follow the bit order: the counts (0x200) come last,
             // after the line factor (0x400) and the second value (0x800).
             a.header_writer_a = Writer_A;
             a.header_writer_b = Writer_B;
             a.style = 5;
             a.space = 0.254;
             a.left_margin = 1;
             a.right_margin = 0.5;
             a.tab_writer = Writer_Tabs;
             a.line_factor = 0.8;
             a.second_value = 3;
             a.count_a = 1;
             a.count_b = 2;
             a.user_value = 9;
         },
         "0xe73\nA 9\nB 9\n5\n2 0.254\n2 1 2 0.5\n0x0 1\n1 2.5\n0.8\n2 3\n1 2\n"},
    };
    for (const auto& c : cases) {
        // A new record for each case, since the setters change just a field or two and rely on
        // defaults in the rest.
        LQT_PARA_ATTR a;
        c.set(a);
        // Starts at a value no writer returns, so a call that never ran cannot pass as success.
        int rc = 99;
        EXPECT_EQ(Written([&](FILE* f) { rc = Lqt_Para_Write_Header(f, &a, false); }), c.want) << c.what;
        EXPECT_EQ(rc, 0) << c.what;
        // The block header is the same header with the block opening in front, so one expected
        // text serves both calls.
        EXPECT_EQ(Written([&](FILE* f) { rc = Lqt_Para_Write_Block_Header(f, &a); }), kOpen + c.want) << c.what;
    }
}

// With true as the last argument the header call writes the block opening too, as the block header
// call does.
TEST(LqtParagraph, HeaderOfNullAttributesIsTheDefault) {
    EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Lqt_Para_Write_Header(f, nullptr, true), 0); }), kOpen + "0x0\n4\n");
}

// The flag line is already out when the callback fails, and it is not taken back: 0x2 stays in the
// file while the style line never follows.
TEST(LqtParagraph, FailingHeaderWriterAbortsTheHeader) {
    LQT_PARA_ATTR a;
    a.header_writer_b = Writer_Fails;
    int rc = 0;
    EXPECT_EQ(Written([&](FILE* f) { rc = Lqt_Para_Write_Header(f, &a, false); }), "0x2\n");
    EXPECT_EQ(rc, -1);
}

TEST(LqtParagraph, RecordWriters) {
    struct Case {
        const char* what;
        std::function<int(FILE*)> call;
        const char* want;
    };
    // The fields are flags, space and unit flags, in that order.
    LQT_PARA_END space{LQT_PARA_END_HAS_SPACE, 0.1, 2};
    // Holds 0x4 on purpose: the end record writer sets or clears that bit from its last argument,
    // whatever the record says.
    LQT_PARA_END more{0x4 | 0x100, 0, 2};
    // Bit 0x4 announces another paragraph in the same block. With "more to come" 0x1000 becomes
    // 0x1004 and no -1 follows; for the last record 0x104 becomes 0x100 and -1 ends the block. A
    // switch is such a continuing end record followed directly by the next header, without a new
    // block opening.
    const Case cases[] = {
        {"end record, last", [&](FILE* f) { return Lqt_Para_Write_End_Record(f, &space, true); },
         "0x1000\n2 0.1\n-1\n"},
        {"end record, more", [&](FILE* f) { return Lqt_Para_Write_End_Record(f, &space, false); }, "0x1004\n2 0.1\n"},
        {"0x4 cleared at the end", [&](FILE* f) { return Lqt_Para_Write_End_Record(f, &more, true); }, "0x100\n-1\n"},
        {"null end record", [](FILE* f) { return Lqt_Para_Write_End_Record(f, nullptr, true); }, "0x0\n-1\n"},
        {"switch", [](FILE* f) { return Lqt_Para_Write_Switch(f, nullptr, nullptr); }, "0x4\n0x0\n4\n"},
        {"final close", [&](FILE* f) { return Lqt_Para_Write_Final_Close(f, &space); }, "0x1000\n2 0.1\n-1\n"},
        {"minus one", [](FILE* f) { return Lqt_Para_Write_Minus_One(f); }, "-1\n"},
        {"end of text", [](FILE* f) { return Lqt_Para_Write_End_Of_Text(f); }, "#END_OF_TEXT\n"},
        {"tab record, one unit",
         [](FILE* f) {
             const double p[] = {1.5, 3.25};
             return Lqt_Para_Write_Tab_Record(f, 2, nullptr, p, 2);
         },
         "0x0 2\n2 1.5\n2 3.25\n"},
        {"tab record, units per stop",
         [](FILE* f) {
             const double p[] = {0.5, 4};
             // Units per stop replace the common unit 2: flags 17 give code 1 and flags 0 give
             // code 4.
             const int u[] = {17, 0};
             return Lqt_Para_Write_Tab_Record(f, 2, u, p, 2);
         },
         "0x0 2\n1 0.5\n4 4\n"},
        {"tab record, negative count", [](FILE* f) { return Lqt_Para_Write_Tab_Record(f, 2, nullptr, nullptr, -3); },
         "0x0 0\n"},
        {"equidistant tab", [](FILE* f) { return Lqt_Para_Write_Equidistant_Tab(f, 50, 1.25); }, "0x2\n2 1.25\n"},
    };
    for (const auto& c : cases) {
        int rc = 99;
        EXPECT_EQ(Written([&](FILE* f) { rc = c.call(f); }), c.want) << c.what;
        EXPECT_EQ(rc, 0) << c.what;
    }
}

// A null file gives -1, the same answer as a failing header callback, so the return value alone
// does not tell the two apart.
TEST(LqtParagraph, RecordWritersRefuseANullFile) {
    EXPECT_EQ(Lqt_Para_Write_Header(nullptr, nullptr, true), -1);
    EXPECT_EQ(Lqt_Para_Write_Block_Header(nullptr, nullptr), -1);
    EXPECT_EQ(Lqt_Para_Write_End_Record(nullptr, nullptr, true), -1);
    EXPECT_EQ(Lqt_Para_Write_Switch(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(Lqt_Para_Write_Final_Close(nullptr, nullptr), -1);
    EXPECT_EQ(Lqt_Para_Write_Minus_One(nullptr), -1);
    EXPECT_EQ(Lqt_Para_Write_End_Of_Text(nullptr), -1);
    EXPECT_EQ(Lqt_Para_Write_Tab_Record(nullptr, 2, nullptr, nullptr, 0), -1);
    EXPECT_EQ(Lqt_Para_Write_Equidistant_Tab(nullptr, 2, 1.0), -1);
}

// Paragraph sequences: calls -> the bytes of the block.
TEST(LqtParagraph, BlocksWrittenByTheCallSequences) {
    // Must live as long as the case table, because the tab cases capture it by reference.
    const double two[] = {1.5, 3};
    struct Case {
        const char* what;
        std::function<void(FILE*)> calls;
        std::string want;
    };
    // Expected texts read as block opening, header, -1, text lines, closing. The -1 after the
    // header comes from the text call, not from the header writer. Each text line gets one leading
    // space, which is what keeps a text beginning with # from being read as a block keyword.
    const Case cases[] = {
        {"two texts make one line",
         [](FILE* f) {
             // Without a line feed the line stays open, so the next text continues it and gets no
             // leading space of its own.
             Lqt_Para_Printf(f, "%s", "a");
             Lqt_Para_Printf(f, "%s", "b\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n ab\n" + kClose},
        {"open line is closed by the end",
         [](FILE* f) {
             Lqt_Para_Printf(f, "x = %d", 3);
             // The end call supplies the missing line feed; otherwise #END_OF_TEXT would land on
             // the text line.
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n x = 3\n" + kClose},
        {"several lines, an empty one among them",
         [](FILE* f) {
             Lqt_Para_Printf(f, "%s", "a\n\nb\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n a\n \n b\n" + kClose},
        {"a line feed alone is an empty line",
         [](FILE* f) {
             Lqt_Para_Printf(f, "%s", "\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n \n" + kClose},
        {"text starting with # never starts a block",
         [](FILE* f) {
             Lqt_Para_Printf(f, "%s", "#SHOWTABLE\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n #SHOWTABLE\n" + kClose},
        {"empty text opens the paragraph only",
         [](FILE* f) {
             // Even an empty text writes the opening and header, so the following end finds a
             // paragraph to close.
             EXPECT_EQ(Lqt_Para_Printf(f, "%s", ""), 0);
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n" + kClose},
        {"style change inside the block",
         [](FILE* f) {
             Lqt_Para_Set_Style(7);
             Lqt_Para_Printf(f, "%s", "a\n");
             // Setting an attribute writes nothing yet. The next text notices the change, ends the
             // running paragraph with a 0x4 record and writes a new header inside the same block.
             Lqt_Para_Set_Style(5);
             Lqt_Para_Printf(f, "%s", "b\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n7\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n b\n" + kClose},
        {"style change ends an open line",
         [](FILE* f) {
             Lqt_Para_Printf(f, "%s", "a");
             Lqt_Para_Set_Style(3);
             Lqt_Para_Printf(f, "%s", "b");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n b\n" + kClose},
        {"unchanged attributes keep the paragraph",
         [](FILE* f) {
             Lqt_Para_Set_Style(4);
             Lqt_Para_Printf(f, "%s", "a\n");
             // Compared by value with the running paragraph: 4 is also the default, so neither
             // call causes a switch.
             Lqt_Para_Set_Style(4);
             Lqt_Para_Printf(f, "%s", "b\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n a\n b\n" + kClose},
        {"space before the first text goes into the header",
         [](FILE* f) {
             // Before any text the space becomes part of the header (0x10); once text is out the
             // same call feeds the end record (0x1000).
             Lqt_Para_Add_Space(0.3);
             Lqt_Para_Printf(f, "%s", "x\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x10\n4\n2 0.3\n-1\n x\n" + kClose},
        {"space added later goes into the closing record",
         [](FILE* f) {
             Lqt_Para_Printf(f, "%s", "x\n");
             Lqt_Para_Add_Space(0.1);
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n x\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"},
        {"space between paragraphs: carried by the switch, not the next header",
         [](FILE* f) {
             Lqt_Para_Printf(f, "%s", "a\n");
             Lqt_Para_Add_Space(0.2);
             // Spaces add up until they are written: 0.2 + 0.05 = 0.25. The record 0x1004 combines
             // space (0x1000) and continuation (0x4), and the next header is back to 0x0 so that
             // the space is not applied twice.
             Lqt_Para_Add_Space(0.05);
             Lqt_Para_Printf(f, "%s", "b\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1004\n2 0.25\n0x0\n4\n-1\n b\n" + kClose},
        {"margins and line factor",
         [](FILE* f) {
             // The flags add up to 0x20 + 0x400 + 0x800 = 0xc20.
             Lqt_Para_Set_Left_Margin(1.4);
             Lqt_Para_Set_Line_Factor(1.2);
             Lqt_Para_Set_Second_Value(0.5);
             Lqt_Para_Printf(f, "%s", "x\n");
             Lqt_Para_End(f);
         },
         kOpen + "0xc20\n4\n2 1.4 2 0\n1.2\n2 0.5\n-1\n x\n" + kClose},
        {"flag 0x80 in both headers marks the closing record",
         [](FILE* f) {
             // The header bit 0x80 reappears as 0x100 in the closing record. In the next case the
             // following paragraph has the bit cleared, and the record between the two is a plain
             // 0x4.
             Lqt_Para_Set_Flag_Bits(0x80);
             Lqt_Para_Printf(f, "%s", "x\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x80\n4\n-1\n x\n#END_OF_TEXT\n0x100\n-1\n"},
        {"only the caller bits are taken",
         [](FILE* f) {
             // Of 0xFFFF just 0x188 is kept. Bit 0x2000, which the header writer lets through from
             // a record, is dropped by this setter.
             Lqt_Para_Set_Flag_Bits(0xFFFFu);
             Lqt_Para_Printf(f, "%s", "x\n");
             Lqt_Para_Set_Flag_Bits(0);
             Lqt_Para_Printf(f, "%s", "y\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x188\n4\n-1\n x\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n y\n" + kClose},
        {"end flag",
         [](FILE* f) {
             Lqt_Para_Printf(f, "%s", "x\n");
             Lqt_Para_Set_End_Flag();
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n4\n-1\n x\n#END_OF_TEXT\n0x2000\n-1\n"},
        {"tab stops with one unit",
         [&](FILE* f) {
             // Some other attribute has to be set before the tabs; a tab table set on a writer
             // with nothing set yet is lost at the first text.
             Lqt_Para_Set_Style(7);
             Lqt_Para_Set_Tabs(2, nullptr, two, 2);
             // The byte 0xCE passes through unchanged. The hex escape ends here because t is no
             // hex digit; a letter from a to f directly after it would be swallowed by the escape.
             Lqt_Para_Printf(f, "%s", "a\xCEtb\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x40\n7\n0x0 2\n2 1.5\n2 3\n-1\n a\xCEtb\n" + kClose},
        {"tab stops with units per stop",
         [&](FILE* f) {
             const int units[] = {17, 50};
             Lqt_Para_Set_Style(7);
             Lqt_Para_Set_Tabs(2, units, two, 2);
             Lqt_Para_Printf(f, "%s", "a\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x40\n7\n0x0 2\n1 1.5\n2 3\n-1\n a\n" + kClose},
        {"equidistant tab",
         [](FILE* f) {
             Lqt_Para_Set_Style(7);
             // Shares the header flag 0x40 with the explicit stops; the record differs, 0x2 with
             // one distance instead of 0x0 with a count.
             Lqt_Para_Set_Equidistant_Tab(2, 1.25);
             Lqt_Para_Printf(f, "%s", "a\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x40\n7\n0x2\n2 1.25\n-1\n a\n" + kClose},
        {"clearing set tabs announces no tabs in a new paragraph",
         [&](FILE* f) {
             Lqt_Para_Set_Style(7);
             Lqt_Para_Set_Tabs(50, nullptr, two, 1);
             Lqt_Para_Printf(f, "%s", "a\n");
             // Clearing a table that was in use counts as a change. The new header still carries
             // 0x40, now with a count of 0, so the removal is stated explicitly.
             Lqt_Para_Clear_Tabs();
             Lqt_Para_Printf(f, "%s", "b\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x40\n7\n0x0 1\n2 1.5\n-1\n a\n#END_OF_TEXT\n0x4\n0x40\n7\n0x0 0\n-1\n b\n" + kClose},
        {"equal tab stops set again still make a new paragraph",
         [&](FILE* f) {
             Lqt_Para_Set_Style(7);
             Lqt_Para_Set_Tabs(2, nullptr, two, 1);
             Lqt_Para_Printf(f, "%s", "a\n");
             // Unlike the style, a tab table is not compared by content: setting it is enough to
             // start a new paragraph.
             Lqt_Para_Set_Tabs(2, nullptr, two, 1);
             Lqt_Para_Printf(f, "%s", "b\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x40\n7\n0x0 1\n2 1.5\n-1\n a\n#END_OF_TEXT\n0x4\n0x40\n7\n0x0 1\n2 1.5\n-1\n b\n" + kClose},
        {"clearing when no tabs are set changes nothing",
         [](FILE* f) {
             Lqt_Para_Set_Style(7);
             Lqt_Para_Printf(f, "%s", "a\n");
             // No stops, a distance of 0 and the clear call all mean "no tabs". As none were set,
             // none of the three starts a new paragraph.
             Lqt_Para_Set_Tabs(2, nullptr, nullptr, 0);
             Lqt_Para_Set_Equidistant_Tab(2, 0.0);
             Lqt_Para_Clear_Tabs();
             Lqt_Para_Printf(f, "%s", "b\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n7\n-1\n a\n b\n" + kClose},
        {"attributes set between paragraphs apply to the next one only",
         [](FILE* f) {
             Lqt_Para_Set_Style(5);
             Lqt_Para_Printf(f, "%s", "T\n");
             // The end call drops the style as well, so the next text opens a new block, with its
             // own #SHOWPARA, in style 4.
             Lqt_Para_End(f);
             Lqt_Para_Printf(f, "%s", "x\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n5\n-1\n T\n" + kClose + kOpen + "0x0\n4\n-1\n x\n" + kClose},
        {"reset inside a paragraph starts a new one with the defaults",
         [](FILE* f) {
             Lqt_Para_Set_Style(3);
             Lqt_Para_Printf(f, "%s", "a\n");
             // Resets the attributes but not the block: the next text switches with a 0x4 record
             // instead of opening a new one.
             Lqt_Para_Reset_Attributes();
             Lqt_Para_Printf(f, "%s", "b\n");
             Lqt_Para_End(f);
         },
         kOpen + "0x0\n3\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n" + kClose},
        {"end without a paragraph writes nothing",
         [](FILE* f) {
             Lqt_Para_Set_Style(7);
             // Returns -1 since there is nothing to close, yet the attributes are reset all the
             // same.
             EXPECT_EQ(Lqt_Para_End(f), -1);
             EXPECT_EQ(Lqt_Para_Get_Style(), 4);
         },
         ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.calls), c.want) << c.what;
}

TEST(LqtParagraph, AHundredAndFiftyTabStopsKeepAHundred) {
    std::vector<double> pos(150);
    // Positions run from 0.5 to 75; the last one kept is number 100 at 50. The surplus is cut
    // without an error, and the count line already shows the reduced number.
    for (int i = 0; i < 150; ++i) pos[i] = 0.5 * (i + 1);
    std::string out = Written([&](FILE* f) {
        Lqt_Para_Set_Style(7);
        Lqt_Para_Set_Tabs(2, nullptr, pos.data(), 150);
        Lqt_Para_Printf(f, "%s", "a\n");
        Lqt_Para_End(f);
    });
    std::string want = kOpen + "0x40\n7\n0x0 100\n";
    for (int i = 0; i < 100; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "2 %.6g\n", 0.5 * (i + 1));
        want += line;
    }
    want += "-1\n a\n" + kClose;
    EXPECT_EQ(out, want);
}

// A fresh writer (nothing set yet) loses a tab table: the first text starts it with
// the defaults.
TEST(LqtParagraph, TabsSetOnAFreshWriterAreLost) {
    // Opens the file by hand rather than through Written, so no null-file end comes before the tab
    // call.
    j7test::TempDir dir;
    const std::string path = dir.file("list.lqt");
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    const double p[] = {2.0};
    Lqt_Para_Set_Tabs(2, nullptr, p, 1);
    Lqt_Para_Printf(f, "%s", "a\n");
    Lqt_Para_End(f);
    // Must come before reading the file back, as buffered output reaches it on closing.
    std::fclose(f);
    EXPECT_EQ(j7test::Read_File(path), kOpen + "0x0\n4\n-1\n a\n" + kClose);
}

// Setters and getters need neither a file nor an open paragraph; a value can be read back before
// any text is written.
TEST(LqtParagraph, GettersAnswerTheCurrentAttributes) {
    Lqt_Para_Set_Style(5);
    Lqt_Para_Set_Second_Value(2.5);
    Lqt_Para_Set_Line_Factor(1.3);
    Lqt_Para_Set_Left_Margin(1.4);
    Lqt_Para_Set_Right_Margin(0.7);
    EXPECT_EQ(Lqt_Para_Get_Style(), 5);
    EXPECT_EQ(Lqt_Para_Get_Second_Value(), 2.5);
    EXPECT_EQ(Lqt_Para_Get_Line_Factor(), 1.3);
    EXPECT_EQ(Lqt_Para_Get_Left_Margin(), 1.4);
    EXPECT_EQ(Lqt_Para_Get_Right_Margin(), 0.7);
    Lqt_Para_Reset_Attributes();
    EXPECT_EQ(Lqt_Para_Get_Style(), 4);
    EXPECT_EQ(Lqt_Para_Get_Line_Factor(), 1.0);
    EXPECT_EQ(Lqt_Para_Get_Left_Margin(), 0.0);
}

// The longest text taken is 999 characters. A longer one is not cut but refused before the
// paragraph opens, which is why not even a header appears.
TEST(LqtParagraph, TextOfAThousandCharactersIsRefusedWhole) {
    const std::string ok(999, 'x');
    const std::string too_long(1000, 'x');
    std::string out = Written([&](FILE* f) {
        EXPECT_EQ(Lqt_Para_Printf(f, "%s", too_long.c_str()), -1);
        EXPECT_EQ(Lqt_Para_Print_Text(f, too_long.c_str()), -1);
    });
    EXPECT_EQ(out, "");
    out = Written([&](FILE* f) {
        EXPECT_EQ(Lqt_Para_Printf(f, "%s", ok.c_str()), 0);
        Lqt_Para_End(f);
    });
    EXPECT_EQ(out, kOpen + "0x0\n4\n-1\n " + ok + "\n" + kClose);
}

// A formatted text is never a format: "%%" becomes "%", everything else stays.
TEST(LqtParagraph, PrintTextAppliesThePercentRuleOnly) {
    std::string out = Written([](FILE* f) {
        EXPECT_EQ(Lqt_Para_Print_Text(f, "Ausnutzung 50%% bei 5% %s %d %n\n"), 0);
        Lqt_Para_End(f);
    });
    EXPECT_EQ(out, kOpen + "0x0\n4\n-1\n Ausnutzung 50% bei 5% %s %d %n\n" + kClose);
    // 1000 characters that shrink below the limit are taken.
    std::string shrinking(500, '%');
    // The limit applies to the text after the conversion: 1000 percent signs form 500 pairs and
    // leave 500 characters.
    shrinking += std::string(500, '%');
    out = Written([&](FILE* f) {
        EXPECT_EQ(Lqt_Para_Print_Text(f, shrinking.c_str()), 0);
        Lqt_Para_End(f);
    });
    EXPECT_EQ(out, kOpen + "0x0\n4\n-1\n " + std::string(500, '%') + "\n" + kClose);
    EXPECT_EQ(Lqt_Para_Print_Text(nullptr, "x"), -1);
}

TEST(LqtParagraph, NullFileWritesNothingButEndStillResets) {
    Lqt_Para_Set_Style(7);
    EXPECT_EQ(Lqt_Para_Printf(nullptr, "%s", "x"), -1);
    EXPECT_EQ(Lqt_Para_End(nullptr), -1);
    EXPECT_EQ(Lqt_Para_Get_Style(), 4);
}

TEST(LqtParagraph, WriteErrorIsReported) {
    j7test::TempDir dir;
    const std::string path = dir.file("ro.lqt");
    // Mode "r" needs an existing file, so an empty one is created first; writing to the read-only
    // stream then fails.
    ASSERT_TRUE(j7test::Write_File(path, ""));
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    // No end call follows the failed text, so later sequences depend on the reset at the start of
    // Written.
    EXPECT_EQ(Lqt_Para_Printf(f, "%s", "x\n"), -1);
    std::fclose(f);
}

namespace {
// Counts across the whole process and is not reset.
int g_slot_calls = 0;
// Forwards through vfprintf, because variable arguments cannot be passed on to fprintf directly.
int Counting_Fprintf(FILE* f, const char* format, ...) {
    ++g_slot_calls;
    va_list ap;
    va_start(ap, format);
    int n = std::vfprintf(f, format, ap);
    va_end(ap);
    return n;
}
// These three fill table entries that need a function of the right type; this test expects nothing
// from them.
int Scanf_Unused(FILE*, const char*, ...) { return 0; }
int Sscanf_Unused(const char*, const char*, ...) { return 0; }
int Sprintf_Unused(char*, const char*, ...) { return 0; }
} // namespace

// The writer's bytes go through the fprintf entry of the program's stdio table.
TEST(LqtParagraph, WritesThroughTheStdioTable) {
    // Static because the installed pointer is not put back at the end of the test, so the table
    // has to outlive it. Entries are matched by position: 18 function pointers follow the leading
    // 18, and the counting function must sit in the fprintf place.
    static const STDIO_FCT_TABLE table = {
        18, std::fopen, std::fclose, std::fread, std::fwrite, std::ferror, Scanf_Unused, Counting_Fprintf,
        std::fseek, std::ftell, std::fsetpos, std::fgetpos, std::fgets, std::fgetc, std::fputs, std::fputc,
        std::ungetc, Sscanf_Unused, Sprintf_Unused};
    ASSERT_EQ(RMXSetStdioFctPtr(&table), 1);
    std::string out = Written([](FILE* f) {
        Lqt_Para_Printf(f, "%s", "a\n");
        Lqt_Para_End(f);
    });
    EXPECT_EQ(out, kOpen + "0x0\n4\n-1\n a\n" + kClose);
    // The block has eight lines after its leading empty one, so at least eight calls are expected;
    // a lower bound still holds if a line is written in several pieces.
    EXPECT_GE(g_slot_calls, 8);
}
