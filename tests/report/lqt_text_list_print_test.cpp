// Text lists written into the list file: the framed print, the notes print, each
// write type, the aligned kinds 2 and 3; the frame codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_frame_codes.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "lqt_text_list_print.h"
#include "messages.h"
#include "text_list_fixture.h"

using textlisttest::Frame_Block;
using textlisttest::Out;

namespace {

class TextListPrint : public textlisttest::Writers {};

#define BOLD CT_BYTE_INLINE_CODE "b"

// What comes before the list's own lines in a framed print of w x h cm with a left
// margin of 0: reserve h + 0.5, the position kept in slot 0 around the frame, 0.19 cm
// down, the margin 0.3 cm in.
std::string Framed_Head(double w, double h) {
    return Out([h](FILE* f) {
               LQT_reserveSpaceCM(f, static_cast<float>(h + 0.5));
               LQT_storeYPosition(f, 0);
           }) +
           Frame_Block(w, h) + Out([](FILE* f) {
               LQT_restoreYPosition(f, 0);
               LQT_setYPositionCM(f, 1, 0.19f);
               LQT_setMarginsCM(f, 1, 0.3f, 0.0f);
           });
}

std::string Margin_Back() {
    return Out([](FILE* f) { LQT_setMarginsCM(f, 1, 0.0f, 0.0f); });
}

} // namespace

// The message channel's pattern: list 4 with bold messages, printed as wide as the
// widest message. It is framed through the message channel alone, with no report
// writer called before.
//   widest: "FEHLER: Datei fehlt!" 20 characters -> 20 x 0.18 = 3.6 cm
//   height: (2 messages + 0.8) x 0.38 = 1.064 cm; reserved 1.564 cm
TEST_F(TextListPrint, MessageChannelPrintsListFourFramed) {
    const int topic = Open_Message_Topic();
    Message_Fehler(2, "Datei fehlt");
    Message_Collect("%s", "Wert 100% erreicht");
    const std::string got = Out([](FILE* f) { Print_Message_Topic(f); });
    Close_Message_Topic(topic);
    EXPECT_EQ(got, Framed_Head(3.6, 1.064) +
                       "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
                       " " BOLD "FEHLER: Datei fehlt!\n"
                       " " BOLD "Wert 100% erreicht\n"_ct
                       "#END_OF_TEXT\n" +
                       Margin_Back());
    EXPECT_EQ(Lqt_Text_List_Used(4), 0);
}

// A blank entry is an empty line and adds 0.38 cm: (2 + 0.8) x 0.38 + 0.38 = 1.444 cm.
// The given width wins over the widest entry; the margin returns to where it was.
TEST_F(TextListPrint, BlankEntryAddsALineToTheFrame) {
    Lqt_Set_Left_Margin(nullptr, 1.0);
    Init_Lqt_Text_List(0);
    Add_Lqt_Text_List_Entry(0, "eins");
    Add_Lqt_Text_List_Entry(0, "   ");
    Add_Lqt_Text_List_Entry(0, "+zwei");
    const std::string got = Out([](FILE* f) { Print_Lqt_Text_List(f, 0, 12.5); });
    const std::string want = Out([](FILE* f) {
                                 LQT_reserveSpaceCM(f, 1.944f);
                                 LQT_storeYPosition(f, 0);
                             }) +
                             Frame_Block(12.5, 1.444) + Out([](FILE* f) {
                                 LQT_restoreYPosition(f, 0);
                                 LQT_setYPositionCM(f, 1, 0.19f);
                                 LQT_setMarginsCM(f, 1, 1.3f, 0.0f);
                             }) +
                             "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n eins\n \n zwei\n#END_OF_TEXT\n" +
                             Out([](FILE* f) { LQT_setMarginsCM(f, 1, 1.0f, 0.0f); });
    EXPECT_EQ(got, want);
    EXPECT_DOUBLE_EQ(Lqt_Get_Left_Margin(), 1.0);
}

// The notes print: lines of 0.286 cm, the entries as notes (a continuation counts as
// an entry but writes no note).
//   (4 + 0.8) x 0.286 = 1.3728 cm; width "dritte Zeile" 12 x 0.18 = 2.16 cm
TEST_F(TextListPrint, NotesPrintWritesNotesInASmallerFrame) {
    Init_Lqt_Text_List(3);
    Add_Lqt_Text_List_Entry(3, "erste");
    Add_Lqt_Text_List_Entry(3, "zweite");
    Add_Lqt_Text_List_Entry(3, "dritte Zeile");
    Add_Lqt_Text_List_Entry(3, "+ohne Note");
    const std::string got = Out([](FILE* f) { Print_Lqt_Text_List_Notes(f, 3, -1); });
    const std::string notes = Out([](FILE* f) {
        Lqt_Note(f, "erste");
        Lqt_Note(f, "zweite");
        Lqt_Note(f, "dritte Zeile");
    });
    EXPECT_EQ(got, Framed_Head(2.16, 1.3728) + notes + Margin_Back());
    EXPECT_NE(notes.find("\n3\n"), std::string::npos);  // notes are style 3 paragraphs
}

// Every write type of a plain list, with a plain entry, a "+" continuation, a blank
// entry and a "%" from data.
TEST_F(TextListPrint, EachWriteTypeMarksItsEntries) {
    struct Case {
        int type;
        std::string lines;
    };
    const Case cases[] = {
        {0, " eins\n weiter\n \n 100% sicher\n"},
        {1, " " CT_BYTE_INLINE_CODE "/o" CT_BYTE_INLINE_CODE "r eins\n   weiter\n \n " CT_BYTE_INLINE_CODE
            "/o" CT_BYTE_INLINE_CODE "r 100% sicher\n"_ct},
        {2, "  0 eins\n    weiter\n \n  3 100% sicher\n"},
        {3, " >>> eins !\n     weiter !\n \n >>> 100% sicher !\n"},
    };
    for (const Case& c : cases) {
        Init_Lqt_Text_List(6);
        Add_Lqt_Text_List_Entry(6, "eins");
        Add_Lqt_Text_List_Entry(6, "+weiter");
        Add_Lqt_Text_List_Entry(6, " ");
        Add_Lqt_Text_List_Entry(6, "%s", "100% sicher");
        const std::string got = Out([&](FILE* f) { Lqt_Text_List_Write(6, c.type, f); });
        EXPECT_EQ(got, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + c.lines + "#END_OF_TEXT\n") << "type " << c.type;
        EXPECT_EQ(Lqt_Text_List_Used(6), 0);
    }
    // types above 4 write the plain lines without a block around them
    Init_Lqt_Text_List(6);
    Add_Lqt_Text_List_Entry(6, "eins");
    Add_Lqt_Text_List_Entry(6, "+weiter");
    EXPECT_EQ(Out([](FILE* f) { Lqt_Text_List_Write(6, 7, f); }), " eins\n weiter\n");
}

// Type 4: notes without a block around them; a continuation writes nothing, a blank
// entry an empty line.
TEST_F(TextListPrint, TypeFourWritesNotes) {
    Init_Lqt_Text_List(6);
    Add_Lqt_Text_List_Entry(6, "eins");
    Add_Lqt_Text_List_Entry(6, "+weiter");
    Add_Lqt_Text_List_Entry(6, " ");
    Add_Lqt_Text_List_Entry(6, "zwei");
    const std::string got = Out([](FILE* f) { Lqt_Text_List_Write(6, 4, f); });
    const std::string one = Out([](FILE* f) { Lqt_Note(f, "eins"); });
    const std::string two = Out([](FILE* f) { Lqt_Note(f, "zwei"); });
    EXPECT_EQ(got, one + " \n" + two);
}

TEST_F(TextListPrint, EmptyAndUnusedLists) {
    Init_Lqt_Text_List(0);
    EXPECT_EQ(Out([](FILE* f) { Lqt_Text_List_Write(0, 1, f); }), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#END_OF_TEXT\n");
    EXPECT_EQ(Lqt_Text_List_Used(0), 0);
    Init_Lqt_Text_List(0);
    EXPECT_EQ(Out([](FILE* f) { Lqt_Text_List_Write(0, 4, f); }), "");
    // not in use, or no such list: nothing at all, no frame either
    EXPECT_EQ(Out([](FILE* f) { Lqt_Text_List_Write(0, 0, f); }), "");
    EXPECT_EQ(Out([](FILE* f) { Print_Lqt_Text_List(f, 0, -1); }), "");
    EXPECT_EQ(Out([](FILE* f) { Print_Lqt_Text_List_Notes(f, 11, -1); }), "");
    EXPECT_EQ(Out([](FILE* f) { Print_Lqt_Text_List(f, -3, -1); }), "");
    // a null file writes nothing and releases the list
    Init_Lqt_Text_List(2);
    Add_Lqt_Text_List_Entry(2, "x");
    Print_Lqt_Text_List(nullptr, 2, -1);
    EXPECT_EQ(Lqt_Text_List_Used(2), 0);
}

// Kind 2: the entries as cells of an aligned list at the two positions, a blank entry
// as 0.19 cm of space; afterwards the list is kind 1 again and released.
//   frame: (4 / 2 + 0.8) x 0.38 + 1 x 0.19 = 1.254 cm; widest: "Wert" 4 + 3.0 = 7 -> 1.26 cm
TEST_F(TextListPrint, TwoColumnKindWritesAnAlignedList) {
    Init_Lqt_Text_List2(5, 0.0, 3.0);
    Add_Lqt_Text_List_Entry(5, "a");
    Add_Lqt_Text_List_Entry(5, "Wert");
    Add_Lqt_Text_List_Entry(5, "  ");
    Add_Lqt_Text_List_Entry(5, "b");
    Add_Lqt_Text_List_Entry(5, "%s", "10%");
    const std::string got = Out([](FILE* f) { Print_Lqt_Text_List(f, 5, -1); });
    textlisttest::Writers::Reset();
    const std::string list = Out([](FILE* f) {
        Lqt_List_Begin2(0.0, 3.0);
        Lqt_List_Cell(f, "a");
        Lqt_List_Cell(f, "Wert");
        Lqt_Para_Add_Space(0.19);
        Lqt_List_Cell(f, "b");
        Lqt_List_Cell(f, "10%%");
        Lqt_List_End(f);
    });
    EXPECT_EQ(got, Framed_Head(1.26, 1.254) + list + Margin_Back());
    EXPECT_EQ(Lqt_Text_List(5)->kind, LQT_TEXT_LIST_PLAIN);
    EXPECT_EQ(Lqt_Text_List_Used(5), 0);
}

// Kind 3 with three positions, written without a frame.
TEST_F(TextListPrint, ThreeColumnKindWritesAnAlignedList) {
    Init_Lqt_Text_List3(1, 0.5, 2.0, 6.0);
    for (const char* e : {"1", "b", "c", "2", "e", "f"}) Add_Lqt_Text_List_Entry(1, "%s", e);
    const std::string got = Out([](FILE* f) { Lqt_Text_List_Write(1, 0, f); });
    const std::string list = Out([](FILE* f) {
        Lqt_List_Begin3(0.5, 2.0, 6.0);
        for (const char* e : {"1", "b", "c", "2", "e", "f"}) Lqt_List_Cell(f, "%s", e);
        Lqt_List_End(f);
    });
    EXPECT_EQ(got, list);
    EXPECT_EQ(Lqt_Text_List(1)->kind, LQT_TEXT_LIST_PLAIN);
}

// With all ten position slots taken the frame is drawn where the writer stands, and
// the slots' message goes to the console.
TEST_F(TextListPrint, FrameWithoutAFreePositionSlot) {
    Init_Lqt_Text_List(0);
    Add_Lqt_Text_List_Entry(0, "abcde");
    testing::internal::CaptureStdout();
    const std::string got = Out([](FILE* f) {
        for (int i = 0; i < LQT_POSITION_SLOTS; ++i) Lqt_Store_Position(f);
        Print_Lqt_Text_List(f, 0, -1);
    });
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(console, "Fehler in 'ilqtwrt': Kein Positionierungsindex mehr frei!\n");
    // 5 x 0.18 = 0.9 cm by (1 + 0.8) x 0.38 = 0.684 cm
    const std::string want = Out([](FILE* f) {
                                 for (int i = 0; i < LQT_POSITION_SLOTS; ++i) LQT_storeYPosition(f, i);
                                 LQT_reserveSpaceCM(f, 1.184f);
                             }) +
                             Frame_Block(0.9, 0.684) + Out([](FILE* f) {
                                 LQT_setYPositionCM(f, 1, 0.19f);
                                 LQT_setMarginsCM(f, 1, 0.3f, 0.0f);
                             }) +
                             "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n abcde\n#END_OF_TEXT\n" + Margin_Back();
    EXPECT_EQ(got, want);
}

#define FL " " CT_BYTE_INLINE_CODE "{" CT_BYTE_INLINE_CODE "L 0 "
#define FR " " CT_BYTE_INLINE_CODE "{" CT_BYTE_INLINE_CODE "R "

TEST(LqtFrameCodes, CodesWithClampedFractions) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {Out([](FILE* f) { Lqt_Frame_Rule(f, 1.7); }), FL "-1 -1 1.000000 1.000000 }"_ct},
        {Out([](FILE* f) { Lqt_Frame_Rule(f, 0.5); }), FL "-1 -1 0.500000 0.500000 }"_ct},
        {Out([](FILE* f) { Lqt_Frame_Line(f, -0.2, 0.25, 0.5, 3); }), FL "0.000000 0.250000 0.500000 1.000000 } "_ct},
        // y clamped first, then 0.1 above and below it
        {Out([](FILE* f) { Lqt_Frame_Double_Rule(f, 0.5); }),
         FL "-1 -1 0.400000 0.400000 } " FL "-1 -1 0.600000 0.600000 } "_ct},
        {Out([](FILE* f) { Lqt_Frame_Double_Rule(f, 4); }),
         FL "-1 -1 0.900000 0.900000 } " FL "-1 -1 1.100000 1.100000 } "_ct},
        // the smaller of ya and yb first
        {Out([](FILE* f) { Lqt_Frame_Area(f, false, 12, 0.1, 0.9, 1.0, 0.25); }),
         FR "12 0.100000 0.900000 0.250000 1.000000 } "_ct},
        {Out([](FILE* f) { Lqt_Frame_Area(f, true, 12, 0, 1, 0, 1); }),
         FR "3852 0.000000 1.000000 0.000000 1.000000 } "_ct},
        {Out([](FILE* f) { Lqt_Frame_Area(f, false, 70, 0, 1, 0, 1); }),
         FR "0 0.000000 1.000000 0.000000 1.000000 } "_ct},
        {Out([](FILE* f) { Lqt_Frame_Area(f, true, 70, 0, 1, 0, 1); }),
         FR "3840 0.000000 1.000000 0.000000 1.000000 } "_ct},
        {Out([](FILE* f) { Lqt_Frame_Area(f, false, 64, 0, 1, 0, 1); }),
         FR "64 0.000000 1.000000 0.000000 1.000000 } "_ct},
        {Out([](FILE* f) { Lqt_Frame_Area_Full(f, false, 5); }), FR "5 -1 -1 -1 -1} "_ct},
        {Out([](FILE* f) { Lqt_Frame_Area_Full(f, true, 65); }), FR "3840 -1 -1 -1 -1} "_ct},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    Lqt_Frame_Rule(nullptr, 1);
    Lqt_Frame_Area_Full(nullptr, true, 1);
}
