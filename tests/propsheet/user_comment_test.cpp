// The user comment dialog, scripted: close, cancel, confirm, a null comment, help, the
// buffer of long comments and small screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform_record.h"
#include "propsheet_fixture.h"
#include "text_box.h"
#include "user_comment.h"

using platform::Recorded_Calls_Of;
using Args = std::vector<std::string>;

namespace {

// On the 1280 x 1024 screen of the test mode the sheet is (340, 312)-(939, 711); its
// view (345, 346)-(934, 706), 589 x 360: cancel at (469, 15), help at (509, 15), confirm
// at (549, 15) of the view, 36 x 36 each; the text box from (5, 60).
constexpr int kViewX = 345, kViewY = 346;

// Only queues the press, the release and the sheet's answer; the dialog consumes them later, so
// clicks must be scripted before the call that waits for them. The view offset holds only for the
// unmoved sheet on the 1280 x 1024 screen.
void Click(int x, int y) {
    platform::Script_Mouse_Event(kViewX + x, kViewY + y, 1);
    platform::Script_Mouse_Event(kViewX + x, kViewY + y, 0);
    platform::Script_Answer("Edit_Prop_Sheet", 1);
}

// Ten pixels in from a button's corner lies well inside its 36 x 36 area.
void Click_Cancel() { Click(469 + 10, 15 + 10); }
void Click_Help() { Click(509 + 10, 15 + 10); }
void Click_Confirm() { Click(549 + 10, 15 + 10); }

// The dialog frees the passed comment on confirm, so it has to come from malloc, not be a literal.
char* Heap(const char* text) {
    char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

// The text box editor seen while the sheet waits (through the call-always function).
int seen_max_length = -1;
// The box exists only while the dialog runs, so it has to be read from inside the wait. Empty
// slots and negative handles start with a null element and are skipped.
void Look_At_Text_Box() {
    for (int area = 0; area < SCROLLABLE_VIEW_AREA_COUNT; ++area) {
        const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(area);
        for (const SVA_ELEMENT* e = a && a->handle >= 0 ? a->first : nullptr; e; e = e->next)
            if (e->kind == SVA_TEXT_BOX) seen_max_length = static_cast<TEXT_BOX_EDITOR*>(e->data)->max_length;
    }
}

class User_Comment : public ::testing::Test {
protected:
    void SetUp() override {
        propsheet_test::Reset();
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
    }
    void TearDown() override {
        // The small screen test changes these globals; later tests rely on the large screen.
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
        propsheet_test::Reset();
    }
    std::vector<Args> Calls(const char* name) {
        std::vector<Args> out;
        for (const auto& c : Recorded_Calls_Of(name)) out.push_back(c.args);
        return out;
    }
};

} // namespace

TEST_F(User_Comment, SheetAreaAndContent) {
    char* comment = Heap("Alt\n");
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    EXPECT_EQ(Edit_User_Comment(comment, "Anmerkung"), comment);
    // 600 x 400 centred on (640, 512): 640 - 300 = 340 and 512 - 200 = 312, with inclusive ends at
    // 340 + 599 = 939 and 312 + 399 = 711.
    EXPECT_EQ(Calls("Define_Prop_Sheet"), (std::vector<Args>{{"340", "312", "939", "711", "1", "0", "Anmerkung", "10", "1"}}));
    EXPECT_EQ(Calls("Add_Escape_Area_to_PS"), (std::vector<Args>{{"345", "346", "934", "706", "1", "1"}}));
    EXPECT_EQ(Calls("Set_Escape_Area_to_MouseMoveEvent")[0][1], "1");
    EXPECT_EQ(Calls("Set_Windows_Break_Button"), (std::vector<Args>{{"2"}}));
    EXPECT_EQ(Calls("Undefine_Prop_Sheet").size(), 1u);
    EXPECT_STREQ(comment, "Alt\n");
    std::free(comment);
}

TEST_F(User_Comment, CloseAndCancelKeepThePassedComment) {
    char* comment = Heap("Alt\n");
    platform::Script_Answer("Edit_Prop_Sheet", 2); // the window's close button
    EXPECT_EQ(Edit_User_Comment(comment, "T"), comment);
    Click_Cancel();
    EXPECT_EQ(Edit_User_Comment(comment, "T"), comment);
    EXPECT_STREQ(comment, "Alt\n");
    EXPECT_TRUE(Calls("Helpview").empty());
    // The same pointer came back both times, so the comment still belongs to the test.
    std::free(comment);
}

TEST_F(User_Comment, ConfirmReturnsANewCopyEvenUnchanged) {
    char* comment = Heap("Alt\n");
    // Saved first, because the confirmed dialog frees the original and it can't be read
    // afterwards.
    const std::string before = comment;
    // Help leaves the sheet open, so the same call goes on to take the confirm click.
    Click_Help();
    Click_Confirm();
    char* result = Edit_User_Comment(comment, "T"); // frees comment
    EXPECT_EQ(result, std::string(before));
    EXPECT_EQ(Calls("Helpview"), (std::vector<Args>{{"USER_COMMENT"}}));
    std::free(result);
}

TEST_F(User_Comment, NullCommentGivesWhatWasTyped) {
    Click_Confirm();
    char* untouched = Edit_User_Comment(nullptr, "T");
    ASSERT_NE(untouched, nullptr);
    EXPECT_STREQ(untouched, "\n");
    std::free(untouched);

    // While the sheet waits: a click into the box, two characters, a click above the
    // box that ends the edit; then confirm.
    static int edits = 0;
    edits = 0;
    Define_Call_Allways_Function([] {
        // The function runs again and again while the sheet waits; without this check the clicks
        // and keys would be queued each time.
        if (++edits != 1) return;
        propsheet_test::Press(kViewX + 20, kViewY + 80);
        platform::Script_Mouse_Event(kViewX + 20, kViewY + 80, 0);
        platform::Script_Key('H');
        platform::Script_Key('i');
        // 40 lies above the box, which starts at 60, and 300 is left of the buttons, so this click
        // only ends the edit.
        platform::Script_Mouse_Event(kViewX + 300, kViewY + 40, 1);
        platform::Script_Mouse_Event(kViewX + 300, kViewY + 40, 0);
        Click_Confirm();
    });
    Activate_Call_Allways_Function(1);
    // These two answers keep the sheet going while the function runs; the confirm click inside it
    // queues a third.
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    char* typed = Edit_User_Comment(nullptr, "T");
    Activate_Call_Allways_Function(0);
    ASSERT_NE(typed, nullptr);
    EXPECT_STREQ(typed, "Hi\n");
    std::free(typed);
}

TEST_F(User_Comment, LongCommentsGetFourTimesTheirLength) {
    Define_Call_Allways_Function(Look_At_Text_Box);
    Activate_Call_Allways_Function(1);
    struct Case { size_t length; int max_length; };
    // 5000 is the least size. 4 x 1249 = 4996 is raised to it, 4 x 1250 just reaches it, and from
    // there the fourfold length counts.
    for (const Case c : {Case{1000, 5000}, {1249, 5000}, {1250, 5000}, {2000, 8000}, {6000, 24000}}) {
        char* comment = Heap(std::string(c.length, 'a').c_str());
        // Reset, so that a value left from the previous length can't pass for this one.
        seen_max_length = -1;
        Click_Confirm();
        char* result = Edit_User_Comment(comment, "T");
        EXPECT_EQ(seen_max_length, c.max_length) << c.length;
        EXPECT_EQ(std::strlen(result), c.length) << c.length;
        std::free(result);
    }
    Activate_Call_Allways_Function(0);
}

TEST_F(User_Comment, SmallScreens) {
    NPIXEL_X = 640;
    NPIXEL_Y = 400;
    // Closed by the answer alone, as the click positions don't fit this smaller sheet.
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    Edit_User_Comment(nullptr, "T");
    // 590 wide (640 - 50) and 350 high (400 - 50), centred on (320, 200).
    EXPECT_EQ(Calls("Define_Prop_Sheet")[0], (Args{"25", "25", "614", "374", "1", "0", "T", "10", "1"}));
}

TEST_F(User_Comment, TheDialogOpensWhereItWasLeft) {
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    Edit_User_Comment(nullptr, "T");
    // The sheet moved by the user while it was open the second time.
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    Define_Call_Allways_Function([] {
        // Moves the sheet only while one is open. The third opening must then start at 340 + 30 =
        // 370 and 312 - 12 = 300.
        if (platform::Sheet* s = platform::Current_Sheet()) platform::Set_Sheet_Displacement(*s, 30, -12);
    });
    Activate_Call_Allways_Function(1);
    Edit_User_Comment(nullptr, "T");
    // Switched off before the third opening, so only the remembered position can shift that sheet.
    Activate_Call_Allways_Function(0);
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    Edit_User_Comment(nullptr, "T");
    EXPECT_EQ(Calls("Define_Prop_Sheet")[2][0], "370");
    EXPECT_EQ(Calls("Define_Prop_Sheet")[2][1], "300");
}
