// Property sheets in the recording test mode: elements bound to the caller's
// variables, scripted edits and codes, the recorded calls, nested sheets and the
// scrollable areas of the library.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform_record.h"
#include "window_library_fixture.h"
#include "prop_sheet_model.h"
#include "ps_lists.h"
#include "screen_text.h"

namespace {

using PropSheet = Window_Library_Test;

// A sheet with one element of every kind, each bound to a variable of the fixture.
struct Every_Kind {
    double number = 2.5;
    // Ten characters and the closing zero, to match the length of 10 given to the text field
    // below.
    char text[11] = "Decke";
    int check = 0;
    // Shared by both radio buttons. It holds the value of the chosen one, so 1 means that "oben"
    // is picked at the start.
    int choice = 1;
    // Index of the chosen list entry, counted from 0. With the three entries filled in below, 0 to
    // 2 are valid.
    int selection = 0;
    // The element numbers that the Add functions return. Scripted edits and later calls name their
    // element by these.
    int button, help, escape, field, text_field, logical, alt1, alt2, list, table, reg, member1, member2;

    // The sheet is handed the addresses of the members above, so an object of this type must not
    // be copied or moved and has to live as long as edits can still arrive.
    Every_Kind() {
        // Has to come first: the Add functions take no sheet number and put their elements into
        // the sheet defined last.
        Define_Prop_Sheet(100, 50, 500, 400, 1, 0, "Bemessung", 20, 1);
        button = Add_Single_Button_to_PS(110, 360, 1, 2, "OK", SYMBOLIC_OK_RASTER, 0);
        help = Add_Help_to_PS(200, 360, 1, 0, nullptr, "HILFE_THEMA");
        escape = Add_Escape_Area_to_PS(110, 200, 300, 300, 1, 9);
        field = Add_Float_to_PS(110, 60, 8, "%8.2f", &number, 4);
        text_field = Add_Text_to_PS(110, 90, 10, 10, text, 5);
        logical = Add_Logical_Button_to_PS(110, 120, "aktiv", &check, 6);
        alt1 = Add_Alternativ_Button_to_PS(110, 140, RADIO_BUTTON_LAYOUT, "oben", 1, &choice, 7);
        alt2 = Add_Alternativ_Button_to_PS(110, 160, RADIO_BUTTON_LAYOUT, "unten", 2, &choice, 7);
        list = Add_Stringlist_to_PS(320, 60, 1, 3, 12, 4, 8, &selection);
        // Entries are attached by element number, so the list must exist before it is filled. The
        // same holds for the register and its members further down.
        Fill_Stringlist_of_PS(list, "Nadelholz", BLACK_CI);
        Fill_Stringlist_of_PS(list, "Laubholz", BLACK_CI);
        Fill_Stringlist_of_PS(list, "Brettschichtholz", RED_CI);
        table = Add_Tabel_to_PS(320, 150, 480, 250, 10);
        reg = Add_Register_to_PS(100, 50, 500, 400, 75);
        member1 = Add_Member_to_Register(reg, 105, 200, 1001, 1);
        member2 = Add_Member_to_Register(reg, 201, 300, 1002, 1);
        Activate_Prop_Sheet();
    }
};

} // namespace

TEST_F(PropSheet, ScriptedEditsReachTheBoundVariablesAndTheCodeIsReturned) {
    Every_Kind s;
    struct Case {
        int element;
        const char* typed;
    };
    const Case edits[] = {
        {s.field, "12,5"},         // decimal comma
        {s.text_field, "Wand aus Brettsperrholz"}, // cut to the field's 10 bytes
        {s.logical, "1"},
        {s.alt2, "1"},
        {s.list, "2"},
        {s.member2, "1"},
    };
    // Edits are only queued here. Edit_Prop_Sheet types them into the elements in turn and then
    // returns the scripted code.
    for (const Case& c : edits) platform::Script_Sheet_Edit(c.element, c.typed);
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_DOUBLE_EQ(s.number, 12.5);
    EXPECT_STREQ(s.text, "Wand aus B");
    EXPECT_EQ(s.check, 1);
    EXPECT_EQ(s.choice, 2);
    EXPECT_EQ(s.selection, 2);
    // A register notes the element number of the chosen member, not its position and not a value
    // in a caller's variable.
    EXPECT_EQ(platform::Find_Element(s.reg)->selected, s.member2);
    const auto rec = platform::Recorded_Calls_Of("Edit_Prop_Sheet");
    ASSERT_EQ(rec.size(), 1u);
    // The record of the question holds the code it returned, written as text.
    EXPECT_EQ(rec[0].args, std::vector<std::string>{"2"});
}

// Each edit is refused without a failure and the sheet still ends with its scripted code. One bad
// entry neither blocks the question nor leaves a half-changed variable behind.
TEST_F(PropSheet, EditsThatDoNotFitChangeNothing) {
    Every_Kind s;
    struct Case {
        int element;
        const char* typed;
    };
    const Case edits[] = {
        {s.field, "12.5x"},  // not a number
        {s.field, ""},
        {s.field, "inf"},    // no number a data file reads back
        {s.field, "-nan"},
        {s.field, "1e999"},  // beyond the doubles
        {s.logical, "2"},    // neither 0 nor 1
        {s.alt2, "0"},       // only "1" picks an alternative
        {s.list, "3"},       // past the last entry
        {s.list, "-1"},
        {s.list, "eins"},
    };
    for (const Case& c : edits) platform::Script_Sheet_Edit(c.element, c.typed);
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_DOUBLE_EQ(s.number, 2.5);
    EXPECT_EQ(s.check, 0);
    EXPECT_EQ(s.choice, 1);
    EXPECT_EQ(s.selection, 0);
}

TEST_F(PropSheet, InactiveElementsKeepTheirValues) {
    Every_Kind s;
    const int elements[] = {s.field, s.text_field, s.logical, s.alt2, s.list};
    // Both -1 and 0 keep an element from taking edits.
    for (int activity : {-1, 0}) {
        for (int e : elements) Change_Activity_PS(e, activity);
        platform::Script_Sheet_Edit(s.field, "7");
        platform::Script_Sheet_Edit(s.text_field, "neu");
        platform::Script_Sheet_Edit(s.logical, "1");
        platform::Script_Sheet_Edit(s.alt2, "1");
        platform::Script_Sheet_Edit(s.list, "1");
        platform::Script_Answer("Edit_Prop_Sheet", 3);
        EXPECT_EQ(Edit_Prop_Sheet(), 3);
        EXPECT_DOUBLE_EQ(s.number, 2.5) << activity;
        EXPECT_STREQ(s.text, "Decke") << activity;
        EXPECT_EQ(s.check, 0) << activity;
        EXPECT_EQ(s.choice, 1) << activity;
        EXPECT_EQ(s.selection, 0) << activity;
        // The two inactive states block edits alike but stay distinct when asked for: the value
        // comes back exactly as it was set.
        EXPECT_EQ(ActivState_of_Button_PS(s.field), activity);
    }
}

TEST_F(PropSheet, SteppedNumberFieldKeepsItsLimits) {
    double count = 3;
    Define_Prop_Sheet(0, 0, 200, 100, 1, 0, "Stabstahl", 5, 1);
    const int field = Add_Float_to_PS(13, 54, 2, "%2.0f", &count, 0);
    // Gives the field a lower limit of 0, an upper limit of 99 and a step of 1. Without it there
    // would be no bounds to pull a typed number back to.
    Add_SingleStep_to_Float(field, 0, 99, 1);
    struct Case {
        const char* typed;
        double stored;
    };
    // The rows work on the same variable, so their order matters. 150 is cut to 99 and -4 is
    // raised to 0, but "x" is refused rather than limited, and count keeps the 12 of the row
    // before.
    const Case cases[] = {{"150", 99}, {"-4", 0}, {"12.0", 12}, {"x", 12}};
    for (const Case& c : cases) {
        platform::Script_Sheet_Edit(field, c.typed);
        platform::Script_Answer("Edit_Prop_Sheet", 1);
        Edit_Prop_Sheet();
        EXPECT_DOUBLE_EQ(count, c.stored) << c.typed;
    }
}

TEST_F(PropSheet, CallsAreRecordedWithTheirArguments) {
    // The constructor makes all the calls that are checked below; nothing is edited in this case.
    Every_Kind s;
    const auto define = platform::Recorded_Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(define.size(), 1u);
    EXPECT_EQ(define[0].args,
              (std::vector<std::string>{"100", "50", "500", "400", "1", "0", "Bemessung", "20", "1"}));
    const auto button = platform::Recorded_Calls_Of("Add_Single_Button_to_PS");
    ASSERT_EQ(button.size(), 1u);
    // The raster is recorded by its name, since a pointer would differ from run to run.
    EXPECT_EQ(button[0].args,
              (std::vector<std::string>{"110", "360", "1", "2", "OK", "SYMBOLIC_OK_RASTER", "0"}));
    const auto fill = platform::Recorded_Calls_Of("Fill_Stringlist_of_PS");
    ASSERT_EQ(fill.size(), 3u);
    // The third call, in the order of filling. The colour is recorded as a decimal number:
    // 16711680 is 255 * 65536.
    EXPECT_EQ(fill[2].args, (std::vector<std::string>{std::to_string(s.list), "Brettschichtholz", "16711680"}));
    const auto floats = platform::Recorded_Calls_Of("Add_Float_to_PS");
    ASSERT_EQ(floats.size(), 1u);
    EXPECT_EQ(floats[0].args[3], "%8.2f");
    // For a bound variable the record holds its value at the time of the call, not its address.
    EXPECT_EQ(floats[0].args[4], "2.5");
}

TEST_F(PropSheet, ElementNumbersAreDistinctAndListsAreTheirElements) {
    Every_Kind s;
    // Register members draw their numbers from the same range as ordinary elements, so one number
    // identifies an element of any kind listed here.
    const std::vector<int> numbers = {s.button, s.help, s.escape, s.field, s.text_field, s.logical, s.alt1,
                                      s.alt2, s.list, s.table, s.reg, s.member1, s.member2};
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_GT(numbers[i], 0);
        for (size_t j = i + 1; j < numbers.size(); ++j) EXPECT_NE(numbers[i], numbers[j]);
    }
    const auto& entries = platform::Stringlist_Entries(s.list);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].text, "Laubholz");
    EXPECT_EQ(entries[2].colour, RED_CI);
    // Empties the list but leaves the element in place, so its entries can still be asked for
    // afterwards.
    Truncate_Stringlist_of_PS(s.list);
    EXPECT_TRUE(platform::Stringlist_Entries(s.list).empty());
}

TEST_F(PropSheet, UndefineRemovesTheElementsAndTheOuterSheetComesBack) {
    Every_Kind outer;
    // The number is kept so that the sheet can be recognised after the inner one has come and
    // gone.
    const int outer_sheet = platform::Current_Sheet()->number;
    // A second definition does not replace the first but lies on top of it. Undefine_Prop_Sheet
    // takes off the top sheet with its elements, which makes the sheet below current again.
    Define_Prop_Sheet(150, 100, 300, 200, 0, 0, nullptr, 2, 1);
    double inner_value = 1;
    const int inner_field = Add_Float_to_PS(160, 120, 5, "%5.1f", &inner_value, 0);
    // Follows from the fifth argument of the definition, which is 0 here and 1 for the outer
    // sheet.
    EXPECT_EQ(platform::Current_Sheet()->framed, 0);
    Undefine_Prop_Sheet();
    EXPECT_EQ(platform::Find_Element(inner_field), nullptr);
    ASSERT_NE(platform::Current_Sheet(), nullptr);
    EXPECT_EQ(platform::Current_Sheet()->number, outer_sheet);
    EXPECT_NE(platform::Find_Element(outer.field), nullptr);
    Undefine_Prop_Sheet();
    EXPECT_EQ(platform::Current_Sheet(), nullptr);
    EXPECT_EQ(platform::Find_Element(outer.field), nullptr);
}

TEST_F(PropSheet, SheetSettingsAndTheNoFrameFlagOfTheNextSheet) {
    // Must be called before the definition it is meant for. It overrides the 1 in the fifth
    // argument, which asks for a frame.
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "a", 1, 1);
    EXPECT_EQ(platform::Current_Sheet()->framed, 0);
    // These setters name no sheet and act on the current one, so they belong between its
    // definition and that of the next sheet.
    Set_Windows_Break_Button(500);
    Set_Windows_OK_Button(2);
    Set_MoveButton_ReturnCode(15);
    Set_KeyboardBreakEvent_to_PS(16);
    Set_ShortKeyOK_Returnvalue(12);
    Set_ClickOutsideEvent_to_PS(99);
    const platform::Sheet& s = *platform::Current_Sheet();
    EXPECT_EQ(s.break_code, 500);
    EXPECT_EQ(s.ok_code, 2);
    EXPECT_EQ(s.move_code, 15);
    EXPECT_EQ(s.key_code, 16);
    EXPECT_EQ(s.shortkey_ok_code, 12);
    EXPECT_EQ(s.click_outside_code, 99);
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "b", 1, 1);
    EXPECT_EQ(platform::Current_Sheet()->framed, 1); // the flag held for one sheet only
}

TEST_F(PropSheet, DisplacementIsBoundToTheCallersVariables) {
    Define_Prop_Sheet(10, 10, 200, 200, 1, 0, "a", 1, 1);
    // Starting from -1 shows that the binding call itself writes the displacement, which is 0 for
    // a new sheet.
    int dx = -1, dy = -1;
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    // The variables bound above change with the sheet, without being asked for again. They must
    // therefore outlive its use.
    platform::Set_Sheet_Displacement(*platform::Current_Sheet(), 30, -5);
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, -5);
    int qx = 0, qy = 0;
    Inquire_Prop_Sheet_Displacement(&qx, &qy);
    EXPECT_EQ(qx, 30);
    EXPECT_EQ(qy, -5);
}

TEST_F(PropSheet, CheckFramesMovesTheRectangleOntoTheScreenBase) {
    struct Case {
        int in[4];
        int out[4];
    };
    // NPIXEL 1280 x 1024 unless a base is set.
    const Case screen[] = {
        {{-20, 10, 180, 110}, {0, 10, 200, 110}},
        {{1200, 1000, 1300, 1100}, {1179, 923, 1279, 1023}},
        {{100, 100, 200, 200}, {100, 100, 200, 200}},
        {{-10, -10, 1400, 50}, {0, 0, 1410, 60}}, // wider than the screen: the left edge stays on it
    };
    // A rectangle is shifted, not cut. For {1200, 1000, 1300, 1100} the right edge is 21 beyond
    // 1279 and the lower one 77 beyond 1023, so x becomes 1200 - 21 = 1179 and y becomes 1000 - 77
    // = 923, with the size still 100 by 100.
    for (const Case& c : screen) {
        // A copy, because the function changes the four values in place.
        int r[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        Check_Prop_Sheet_Frames(&r[0], &r[1], &r[2], &r[3]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r[i], c.out[i]) << c.in[0] << " " << i;
    }
    // With a base set, its corner takes the place of the screen origin, and a rectangle at 0, 0
    // moves to 2, 2.
    Set_Prop_Sheet_Screen_Base(2, 2, 1270, 1014);
    int r[4] = {0, 0, 100, 100};
    Check_Prop_Sheet_Frames(&r[0], &r[1], &r[2], &r[3]);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[1], 2);
}

namespace {

// Catches the failures the test mode reports while it lives, instead of failing the case.
struct Caught_Failures {
    std::vector<std::string> messages;
    std::function<void(const std::string&)> old;
    Caught_Failures() {
        // The lambda holds the address of this object, so the object must not be copied or moved
        // while it is installed. The setter returns the reporter that was active before.
        old = platform::Set_Test_Failure_Reporter([this](const std::string& m) { messages.push_back(m); });
    }
    // Puts the earlier reporter back. Otherwise the next failure would call into an object that is
    // gone.
    ~Caught_Failures() { platform::Set_Test_Failure_Reporter(std::move(old)); }
};

} // namespace

TEST_F(PropSheet, UnansweredSheetFailsTheCaseAndEndsWithItsCancelCode) {
    Caught_Failures caught;
    // The literal is split because a hex escape runs on as long as hex digits follow: in one
    // piece, the "be" would be read as part of the number.
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "\x9A" "bersicht", 1, 1);
    Set_Windows_Break_Button(10);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    ASSERT_EQ(caught.messages.size(), 1u);
    // The message spells a byte outside ASCII as an escape, so the title stays readable on any
    // terminal.
    EXPECT_NE(caught.messages[0].find("\"\\x9Abersicht\""), std::string::npos) << caught.messages[0];
    EXPECT_NE(caught.messages[0].find("cancel code 10"), std::string::npos);
    // Without a cancel code the sheet ends with 0.
    Define_Prop_Sheet(0, 0, 50, 50, 1, 0, "innen", 1, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(caught.messages.size(), 2u);
    // A scripted answer is still taken as before and reports nothing.
    platform::Script_Answer("Edit_Prop_Sheet", 4);
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_EQ(caught.messages.size(), 2u);
}

namespace {
// Asks a question that has no answer and gives back its cancel code, 2. The sheet is left defined,
// so a caller that repeats this has to undefine it each time.
int Ask_Unanswered() {
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "Frage", 1, 1);
    Set_Windows_Break_Button(2);
    return Edit_Prop_Sheet();
}
} // namespace

// The macro passes only if the statement raises exactly one non-fatal failure with this text. No
// Caught_Failures may be alive here, as it would swallow the failure before the test framework
// sees it.
TEST_F(PropSheet, UnansweredSheetFailsTheRunningCaseThroughTheTestMain) {
    // The reporter that the test main installs.
    EXPECT_NONFATAL_FAILURE(Ask_Unanswered(), "no scripted answer for the sheet \"Frage\"");
}

TEST_F(PropSheet, LoopThatIgnoresTheCancelCodeEndsTheProcess) {
    // The loop has no way out of its own, so the case can pass only if the library ends the child
    // process. Catching the failures keeps the reporter of the test main out of it.
    EXPECT_DEATH(
        {
            Caught_Failures caught;
            Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "Schleife", 1, 1);
            Set_Windows_Break_Button(10);
            for (;;) Edit_Prop_Sheet();
        },
        "sheet \"Schleife\" keeps asking without a scripted answer");
}

// A process that asks one unanswered question per run (a fuzz target, run after run)
// clears the script before each run: the questions of the runs before do not count
// towards the limit of unanswered ones in a row.
TEST_F(PropSheet, ClearingTheScriptRestartsTheCountOfUnansweredQuestions) {
    Caught_Failures caught;
    for (int lauf = 0; lauf < 3; ++lauf) {
        // Sixty unanswered questions in a row stay below the limit that ends the process.
        for (int frage = 0; frage < 60; ++frage) {
            EXPECT_EQ(Ask_Unanswered(), 2);
            // Without this each round would leave one more sheet on the stack, since clearing the
            // answers comes only after sixty rounds.
            Undefine_Prop_Sheet();
        }
        platform::Clear_Scripted_Answers();
    }
    // 3 runs of 60 questions each. Clearing restarts the count towards the limit, but each
    // question is still reported.
    EXPECT_EQ(caught.messages.size(), 180u);
}

TEST_F(PropSheet, ElementOfCodeIsSearchedInTheInnermostSheetThatHasTheCode) {
    Define_Prop_Sheet(0, 0, 300, 300, 1, 0, "aussen", 1, 1);
    // Two buttons share code 7 on purpose, so that the index has something to tell apart.
    const int outer_a = Add_Single_Button_to_PS(10, 10, 1, 7, "a", nullptr, 0);
    const int outer_b = Add_Single_Button_to_PS(10, 40, 1, 7, "b", nullptr, 0);
    const int outer_c = Add_Single_Button_to_PS(10, 70, 1, 8, "c", nullptr, 0);
    const int outer_d = Add_Single_Button_to_PS(10, 90, 1, 9, "d", nullptr, 0);
    Define_Prop_Sheet(50, 50, 200, 200, 1, 0, "innen", 1, 1);
    const int inner_c = Add_Single_Button_to_PS(60, 60, 1, 8, "c", nullptr, 0);
    int v = 0;
    // A check box with code 9, the code of a button in the outer sheet: the search goes by the
    // code and not by the kind of element.
    const int inner_field = Add_Logical_Button_to_PS(60, 90, "x", &v, 9);
    struct Case {
        int code, index, expected;
    };
    const Case cases[] = {
        {7, 0, outer_a},     // only the outer sheet has code 7
        {7, 1, outer_b},     // creation order
        {7, 2, -1},          // fewer elements than the index
        {8, 0, inner_c},     // the inner sheet hides the outer one's element
        {8, 1, -1},          // ... also when the inner one has fewer of them
        {9, 0, inner_field}, // any kind of element
        {9, -1, -1},
        {42, 0, -1},         // no sheet has the code
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::Sheet_Element_of_Code(c.code, c.index), c.expected) << c.code << " " << c.index;
    Undefine_Prop_Sheet();
    // With the inner sheet gone, the outer elements that its codes 8 and 9 had hidden are found
    // again.
    EXPECT_EQ(platform::Sheet_Element_of_Code(8, 0), outer_c);
    EXPECT_EQ(platform::Sheet_Element_of_Code(9, 0), outer_d);
    Undefine_Prop_Sheet();
    EXPECT_EQ(platform::Sheet_Element_of_Code(7, 0), -1);
}

TEST_F(PropSheet, TurnsDriveNestedSheetsBeforeAnyScriptedAnswer) {
    // An outer sheet whose turn types a number, then opens an inner sheet (as a handler
    // of the library would) that the next turn answers by clicking its check button.
    static double length = 1.0;
    static int inner_check = 0;
    static int inner_result = 0;
    // Statics are initialised once per process, so they are set again here in case the test is
    // repeated in the same run.
    length = 1.0;
    inner_check = 0;
    inner_result = 0;
    std::vector<std::string> order;
    Define_Prop_Sheet(0, 0, 300, 300, 1, 0, "aussen", 1, 1);
    Add_Float_to_PS(10, 10, 8, "%8.2f", &length, 21);
    // Static, so that the second turn can read it although its lambda captures nothing but order.
    static int ok = 0;
    ok = Add_Single_Button_to_PS(10, 40, 1, 1, "OK", SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    // Queued before both turns and still used last: a question takes a waiting turn first and a
    // scripted answer only when no turn is left.
    platform::Script_Answer("Edit_Prop_Sheet", 2); // left for the third question
    // A turn stands in for the user during one question. Its body runs inside Edit_Prop_Sheet and
    // its return value becomes the code of that question.
    platform::Script_Sheet_Turn([&order] {
        order.push_back("outer");
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(21, 0), "3,25");
        Define_Prop_Sheet(20, 20, 120, 120, 1, 0, "innen", 1, 1);
        Add_Logical_Button_to_PS(30, 30, "x", &inner_check, 5);
        // This nested question takes the next turn in the queue, the one that returns 5. The outer
        // turn waits here until the inner sheet has ended.
        inner_result = Edit_Prop_Sheet();
        Undefine_Prop_Sheet();
        // The edit queued above was applied by the inner sheet's question; the outer
        // sheet's number is bound all the same.
        return 1;
    });
    platform::Script_Sheet_Turn([&order] {
        order.push_back("inner");
        // The inner sheet has no element of code 1: the outer sheet's is found.
        EXPECT_EQ(platform::Sheet_Element_of_Code(1, 0), ok);
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(5, 0), "1");
        return 5;
    });
    // The path through the calls: the outer turn queues "3,25" and opens the inner sheet, the
    // inner turn queues the click and returns 5, both edits are applied, and then the outer turn
    // returns 1.
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(inner_result, 5);
    EXPECT_EQ(inner_check, 1);
    EXPECT_DOUBLE_EQ(length, 3.25);
    EXPECT_EQ(Edit_Prop_Sheet(), 2); // the turns are used up: the scripted answer
    const auto rec = platform::Recorded_Calls_Of("Edit_Prop_Sheet");
    // Two questions were answered by turns and one by the script. An entry is written when a
    // question ends, because it holds the returned code.
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[0].args[0], "5"); // the inner sheet ends first
    EXPECT_EQ(rec[1].args[0], "1");
    EXPECT_EQ(rec[2].args[0], "2");
}

TEST_F(PropSheet, TurnEditsAreAppliedAfterTheTurnBeforeTheCodeReturns) {
    // Room for the 24 characters of the field and the closing zero.
    char name[25] = "alt";
    Define_Prop_Sheet(0, 0, 300, 300, 1, 0, "Name", 1, 1);
    Add_Text_to_PS(10, 10, 24, 24, name, 20);
    // A turn can queue edits and choose the code in one go, but it cannot see the effect of its
    // own edits. Code that depends on them has to look after the question has returned.
    platform::Script_Sheet_Turn([&name] {
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(20, 0), "Schnee");
        EXPECT_STREQ(name, "alt"); // queued, not yet typed
        return 20;
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_STREQ(name, "Schnee");
}

TEST_F(PropSheet, ClearingAnswersOrResettingSheetsDropsQueuedTurns) {
    Caught_Failures caught;
    int ran = 0;
    // A turn that ran would show twice: ran would no longer be 0, and the question below would
    // return 1 instead of the cancel code 3.
    platform::Script_Sheet_Turn([&ran] { return ++ran; });
    EXPECT_EQ(platform::Queued_Sheet_Turns(), 1);
    platform::Clear_Scripted_Answers();
    EXPECT_EQ(platform::Queued_Sheet_Turns(), 0);
    platform::Script_Sheet_Turn([&ran] { return ++ran; });
    platform::Reset_Prop_Sheets();
    EXPECT_EQ(platform::Queued_Sheet_Turns(), 0);
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "leer", 1, 1);
    Set_Windows_Break_Button(3);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(ran, 0);
    // One report shows that the question found neither a turn nor an answer left.
    EXPECT_EQ(caught.messages.size(), 1u);
}

TEST_F(PropSheet, CallAlwaysAndSometimesFunctionsRunWhileTheSheetWaits) {
    // Static, so that lambdas without a capture can count in them. They are set back to 0 below
    // for a repeated run.
    static int always = 0, sometimes = 0;
    always = sometimes = 0;
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "a", 1, 1);
    // Only stores the function. It is called once Activate_Call_Allways_Function has switched it
    // on, whereas the other kind runs from the moment it is set.
    Define_Call_Allways_Function([] { ++always; });
    Set_CallSometimesFunc_to_PS([] { ++sometimes; });
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Edit_Prop_Sheet();
    EXPECT_EQ(always, 0); // defined, not activated
    EXPECT_EQ(sometimes, 1);
    Activate_Call_Allways_Function(1);
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Edit_Prop_Sheet();
    EXPECT_EQ(always, 1);
    // Takes the function off again before the case ends.
    Set_CallSometimesFunc_to_PS(nullptr);
}

TEST_F(PropSheet, ButtonTextsChangeAndTextColumnsReadBack) {
    Define_Prop_Sheet(0, 0, 300, 300, 1, 0, "a", 1, 1);
    int choice = 1;
    const int radio = Add_Alternativ_Button_to_PS(10, 10, RADIO_BUTTON_LAYOUT, "alt", 1, &choice, 3);
    Change_Text_of_Button_PS(radio, "neu");
    EXPECT_EQ(platform::Find_Element(radio)->text, "neu");
    // A null text is accepted and counts as an empty one.
    Change_Text_of_Button_PS(radio, nullptr);
    EXPECT_EQ(platform::Find_Element(radio)->text, "");
    const int t = Add_Tabel_to_PS(10, 40, 290, 200, 0);
    Add_Text_Column_to_Tabel(t, "", 1);
    Add_Doub_Column_to_Tabel(t, "x", 4, "%4.0f");
    const char* const letters[] = {"A", "B"};
    // Two strings make two rows, so rows 0 and 1 can be read back.
    Fill_Text_Column_of_Tabel(t, 0, letters, 2);
    Set_Column_of_Tabel_Readonly(t, 0);
    EXPECT_STREQ(Get_Text_Column_of_Tabel(t, 0, 1), "B");
    EXPECT_TRUE(platform::Find_Element(t)->columns[0].readonly);
    EXPECT_FALSE(platform::Find_Element(t)->columns[1].readonly);
    EXPECT_EQ(Get_Text_Column_of_Tabel(t, 0, 2), nullptr);  // beyond the rows
    EXPECT_EQ(Get_Text_Column_of_Tabel(t, 1, 0), nullptr);  // a number column
    // A number that belongs to no table gives null, just like a wrong row or column.
    EXPECT_EQ(Get_Text_Column_of_Tabel(t + 99, 0, 0), nullptr);
}

TEST_F(PropSheet, TablesKeepTheirNumberColumns) {
    Define_Prop_Sheet(0, 0, 300, 300, 1, 0, "a", 1, 1);
    const int t = Add_Tabel_to_PS(10, 10, 290, 200, 3);
    // The return value is the index of the new column. Number and text columns are counted
    // together, so the second number column gets 2 and not 1.
    EXPECT_EQ(Add_Doub_Column_to_Tabel(t, "x [m]", 8, "%8.3f"), 0);
    EXPECT_EQ(Add_Text_Column_to_Tabel(t, "Name", 12), 1);
    EXPECT_EQ(Add_Doub_Column_to_Tabel(t, "q [kN/m]", 8, "%8.2f"), 2);
    const double x[] = {0.0, 1.5, 3.0};
    // Filling one column sets the length of the whole table, here to 3 rows.
    Fill_Doub_Column_of_Tabel(t, 0, x, 3);
    EXPECT_EQ(Inquire_Tabel_Length(t), 3);
    // The nines mark places that have not been written. There is room for 5 values, but the table
    // has just 3 rows, so the last two nines must survive.
    double back[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(Get_Doub_Column_of_Tabel(t, 0, back, 5), 3);
    EXPECT_DOUBLE_EQ(back[1], 1.5);
    EXPECT_DOUBLE_EQ(back[3], 9); // beyond the rows nothing is written
    EXPECT_EQ(Get_Doub_Column_of_Tabel(t, 2, back, 5), 3); // the other column grew with the table
    // This place held 3.0 from the first column, so the 0.0 was really written: rows that a column
    // was never given read as zero.
    EXPECT_DOUBLE_EQ(back[2], 0.0);
    EXPECT_EQ(Get_Doub_Column_of_Tabel(t, 1, back, 5), 0); // a text column gives no numbers
    EXPECT_EQ(Get_Doub_Column_of_Tabel(t, 7, back, 5), 0);
    Destroy_Tabel_Contents(t);
    EXPECT_EQ(Inquire_Tabel_Length(t), 0);
}

// ---- scrollable areas of the library ----

namespace {

struct Paint_Log {
    // Counts the paints, while the other fields keep the arguments of the latest one only.
    int calls = 0;
    int area = 0, sx = 0, sy = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

void Log_Paint(int area, int sx, int sy, int x1, int y1, int x2, int y2, void* data) {
    // The data pointer is the one given when the area was added. It comes back unchanged, so the
    // cast is right only if a Paint_Log was passed there, and that log must outlive the area.
    auto* log = static_cast<Paint_Log*>(data);
    ++log->calls;
    log->area = area;
    log->sx = sx;
    log->sy = sy;
    log->x1 = x1;
    log->y1 = y1;
    log->x2 = x2;
    log->y2 = y2;
}

} // namespace

TEST_F(PropSheet, ScrollOfAnAreaStaysWithinItsContent) {
    Define_Prop_Sheet(0, 0, 400, 400, 1, 0, "a", 1, 1);
    Paint_Log log;
    // The corners 10, 20 and 210, 120 make a view of 200 by 100 pixels.
    const int a = Add_Scrollable_Area_to_PS(10, 20, 210, 120, 1, 0, 10, 10, Log_Paint, &log, 1);
    Resize_Origin_of_Scrollable_Area_PS(a, 500, 300); // view 200 x 100
    struct Case {
        int x, y, ex, ey;
    };
    // The largest position is content minus view: 500 - 200 = 300 across and 300 - 100 = 200 down.
    // So 900, 900 ends at 300, 200 and negative values end at 0, while the limits themselves are
    // allowed.
    const Case cases[] = {{50, 60, 50, 60}, {-5, -7, 0, 0}, {900, 900, 300, 200}, {300, 200, 300, 200}};
    for (const Case& c : cases) {
        Set_Scrollable_Area_PS(a, c.x, c.y);
        int x = -1, y = -1;
        Inquire_Scrollable_Area_PS(a, &x, &y);
        EXPECT_EQ(x, c.ex) << c.x;
        EXPECT_EQ(y, c.ey) << c.y;
    }
    // A smaller content pulls the position back.
    Resize_Origin_of_Scrollable_Area_PS(a, 150, 50);
    // The content of 150 by 50 is now smaller than the view, so the difference would be negative,
    // and the position stops at 0 in both directions.
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(a, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(PropSheet, ActivatingAnAreaPaintsItAtItsCurrentPlace) {
    Define_Prop_Sheet(0, 0, 400, 400, 1, 0, "a", 1, 1);
    Paint_Log log;
    // The last argument is 0 here, so the area starts inactive. Sizing and scrolling it then store
    // their values without painting.
    const int a = Add_Scrollable_Area_to_PS(10, 20, 210, 120, 1, 0, 10, 10, Log_Paint, &log, 0);
    Resize_Origin_of_Scrollable_Area_PS(a, 500, 500);
    Set_Scrollable_Area_PS(a, 30, 40);
    EXPECT_EQ(log.calls, 0);
    // The shift is added to the corners when the area is painted: 10 + 5 = 15 and 20 + 7 = 27,
    // likewise 215 and 127 for the far corner. The scroll position of 30, 40 is passed on
    // unshifted.
    platform::Set_Sheet_Displacement(*platform::Current_Sheet(), 5, 7);
    Change_Activity_PS(a, 1);
    ASSERT_EQ(log.calls, 1);
    EXPECT_EQ(log.area, a);
    EXPECT_EQ(log.sx, 30);
    EXPECT_EQ(log.sy, 40);
    EXPECT_EQ(log.x1, 15);
    EXPECT_EQ(log.y1, 27);
    EXPECT_EQ(log.x2, 215);
    EXPECT_EQ(log.y2, 127);
    // Switching the area off does not paint, so the count stays at 1.
    Change_Activity_PS(a, -1);
    EXPECT_EQ(log.calls, 1);
    // Stepping by the slider: 0.1 of the 100-pixel view per step.
    Change_Activity_PS(a, 1);
    const int v = Add_VSlider_to_Scrollable_Area(a, 5, 10, -1, 0);
    Set_VSlider_Speed(v, 0.1, 0.0);
    // Three steps of 0.1 * 100 = 10 pixels add 30 to the 40 set before, which gives 70. The area
    // is painted again with the new position, as the log shows below.
    EXPECT_EQ(platform::Scroll_Area_By_Steps(a, 0, 3), 1);
    int x = 0, y = 0;
    Inquire_Scrollable_Area_PS(a, &x, &y);
    EXPECT_EQ(y, 70);
    EXPECT_EQ(log.sy, 70);
    const platform::Element* slider = platform::Find_Element(v);
    // The element keeps its place without the displacement: the view ends at 210 and the slider
    // starts one pixel further, although the sheet is shifted by 5.
    EXPECT_EQ(slider->x1, 211); // right of the view, 17 pixels wide
    EXPECT_EQ(slider->x2, 227);
}
