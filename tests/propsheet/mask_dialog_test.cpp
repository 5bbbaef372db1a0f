// Mask dialogs, scripted: sheets by type, buttons, results, the page area, checks,
// requests, pending events, display factors, nesting, the stored scroll, hints and the
// hover registrations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "mask_dialog.h"
#include "mask_elements.h"
#include "mask_fields.h"
#include "platform_record.h"
#include "propsheet_fixture.h"

using platform::Recorded_Calls_Of;
using Args = std::vector<std::string>;
using propsheet_test::Calls;

namespace {

// What the build callbacks of a test see and do.
struct Probe {
    int builds = 0;
    // Edited by the int field of the page.
    int value = 4;
    // Shown multiplied by 1000, so 0.5 appears as 500 in the float field.
    double factor_value = 0.5;
    // The int value at the moment the confirm check ran, which shows whether the field had been
    // written back by then.
    int seen_at_check = 0;
    std::vector<std::string> order;
    // Further build steps of a single test. They run after the two standard fields and after
    // builds was raised, so builds == 1 means the first build.
    std::function<void(int area)> extra;
};
// Global because the dialog's callbacks are plain functions or lambdas without captures, which
// cannot carry a test's state.
Probe probe;

void Build_Probe(int area, int) {
    ++probe.builds;
    const int on = 1;
    Add_Int_Field_to_Mask(10, 30, &probe.value, 4, &on);
    // The limits 0 and 1000 are in display units, so the stored value may go from 0 to 1.
    Add_Float_Field_with_Limits_to_Mask(10, 60, &probe.factor_value, 1000.0, 8, 0, 0.0, 1000.0, "Wert", &on);
    if (probe.extra) probe.extra(area);
}

// Every test starts with a fresh probe, a default dialog and one page built by Build_Probe; the
// test changes what it needs and calls Run. User input is scripted beforehand as answers of
// Edit_Prop_Sheet, taken in order, and what the dialog did is read from the recorded calls.
class Mask_Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        propsheet_test::Reset();
        // The fixed screen size puts the centre at (640, 512), on which the expected coordinates
        // rest.
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
        probe = Probe{};
        Init_Mask_Dialog_Descr(&dialog);
        Init_Mask_Pages(1, &page);
        page.build_callback = Build_Probe;
    }
    void TearDown() override { propsheet_test::Reset(); }
    // Gives 1 when the dialog was confirmed (event 200) and 0 when it was cancelled (event 100).
    int Run() { return Run_Mask_Dialog(&dialog, &page); }
    MASK_DIALOG_DESCR dialog;
    MASK_PAGE page;
};

} // namespace

TEST_F(Mask_Dialog, DefaultsOfDescriptorAndPages) {
    MASK_DIALOG_DESCR d;
    // Filled with a pattern, so a field that the initialiser forgets cannot pass by happening to
    // be zero.
    std::memset(&d, 0x5a, sizeof d);
    EXPECT_EQ(Init_Mask_Dialog_Descr(&d), &d);
    EXPECT_EQ(d.type, 0);
    EXPECT_EQ(d.item_count, 40);
    EXPECT_EQ(d.content_height, 150);
    EXPECT_EQ(d.content_width, 200);
    EXPECT_EQ(d.margin_left, 8);
    EXPECT_EQ(d.last_page, -1);
    EXPECT_EQ(d.pending_event, -1);
    EXPECT_EQ(d.confirm_check, nullptr);
    EXPECT_STREQ(d.help_topic, "");
    MASK_PAGE p[2];
    std::memset(p, 0x5a, sizeof p);
    Init_Mask_Pages(2, p);
    // The second page is checked, which shows that the count is obeyed and not just the first page
    // is set.
    EXPECT_EQ(p[1].kind, 1);
    EXPECT_EQ(p[1].colours[0], -9);
    EXPECT_EQ(p[1].colours[1], -6);
    EXPECT_EQ(p[1].area_width, -1);
    EXPECT_EQ(p[1].scroll_y, -1);
    EXPECT_EQ(p[1].row_table_x, 30);
    EXPECT_EQ(p[1].row_table_y, 10);
    EXPECT_EQ(p[1].build_callback, nullptr);
}

TEST_F(Mask_Dialog, SheetsButtonsAndResultsByType) {
    // Content 200 x 150, margins 8, centred on (640, 512): W = 216, x0 = 532, x1 = 747,
    // cx = 639. H = top + 16 + bottom + 150.
    struct Case {
        int type, y0, y1;
        Args buttons;   // x of every button added, in order
        Args codes;
        int result_event, result;
        bool help;
    };
    // Type 0 is 150 + 76 = 226 high, from 512 - 113 = 399 to 624. Type 2 has no button row and is
    // 27 lower: 199 high, from 512 - 99 = 413 to 611. The buttons stand at x0 + 5 = 537 and x1 -
    // 31 = 716, or at cx - 50 = 589 when centred.
    const Case cases[] = {
        {0, 399, 624, {"537", "716"}, {"100", "200"}, 200, 1, true},
        {1, 399, 624, {"589"}, {"100"}, 100, 0, false},
        {2, 413, 611, {}, {}, 200, 1, false},
        {3, 399, 624, {"589"}, {"200"}, 200, 1, false},
        {5, 399, 624, {"537", "716"}, {"100", "200"}, 100, 0, true},
        {6, 399, 624, {"716"}, {"200"}, 200, 1, false},
        {7, 399, 624, {"537"}, {"100"}, 100, 0, true},
        {9, 399, 624, {"716"}, {"200"}, 200, 1, true},
        {12, 399, 624, {"537", "716"}, {"100", "200"}, 100, 0, true}, // acts as 0
    };
    for (const Case& c : cases) {
        // The counts of calls below are meant for one case alone.
        platform::Clear_Recorded_Calls();
        dialog.type = c.type;
        // Set for every type, so where the help button is absent it is the type that leaves it
        // out.
        std::strcpy(dialog.help_topic, "HILFE_MASKE");
        std::strcpy(dialog.title, "Eingabe");
        if (c.type == 2) dialog.pending_event = 200; // no buttons: a pending event ends it
        else platform::Script_Answer("Edit_Prop_Sheet", c.result_event);
        EXPECT_EQ(Run(), c.result) << c.type;
        const auto define = Calls("Define_Prop_Sheet");
        ASSERT_EQ(define.size(), 1u) << c.type;
        EXPECT_EQ(define[0], (Args{"532", std::to_string(c.y0), "747", std::to_string(c.y1), "1", "0", "Eingabe", "145", "1"}))
            << c.type;
        Args xs, codes;
        // Argument 0 is the x, 1 the y and 3 the event code of the button.
        for (const auto& b : Calls("Add_Single_Button_to_PS")) {
            xs.push_back(b[0]);
            codes.push_back(b[3]);
            EXPECT_EQ(b[1], std::to_string(c.y1 - 29)) << c.type;
        }
        EXPECT_EQ(xs, c.buttons) << c.type;
        EXPECT_EQ(codes, c.codes) << c.type;
        const auto help = Calls("Add_Help_to_PS");
        EXPECT_EQ(help.size(), c.help ? 1u : 0u) << c.type;
        // Centred on the sheet: 639 - 23 = 616, in the same row as the other buttons.
        if (c.help) {
            EXPECT_EQ(help[0], (Args{"616", std::to_string(c.y1 - 29), "1", "0", "(null)", "HILFE_MASKE"}));
        }
        dialog.pending_event = -1;
    }
}

TEST_F(Mask_Dialog, CommentsDefaultButtonAndTheNextButton) {
    std::strcpy(dialog.help_topic, "H");
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    std::vector<std::string> comments;
    for (const auto& c : Calls("Set_Comment_to_Button_PS")) comments.push_back(c[1]);
    EXPECT_EQ(comments, (Args{"abbrechen", "Hilfe", "bestätigen"_ct}));
    const auto buttons = Calls("Add_Single_Button_to_PS");
    // The first button added is the one with code 100 and the second the one with 200, as in the
    // table of types above.
    EXPECT_EQ(buttons[0][5], SYMBOLIC_BREAK_RASTER);
    EXPECT_EQ(buttons[1][5], SYMBOLIC_OK_RASTER);
    // The mouse onto "abbrechen", the default of type 0.
    const auto jump = Calls("Move_Mouse_Cursor_to_Button_of_PS");
    ASSERT_EQ(jump.size(), 1u);
    // Type 5: onto "bestätigen"; without the switch nowhere.
    platform::Clear_Recorded_Calls();
    dialog.type = 5;
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    const auto five = Calls("Add_Single_Button_to_PS");
    ASSERT_EQ(Calls("Move_Mouse_Cursor_to_Button_of_PS").size(), 1u);
    platform::Clear_Recorded_Calls();
    // The switch is global, so it is turned on again below; otherwise the mouse would not jump in
    // later tests either.
    Disable_Mask_Cursor_Jump();
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    EXPECT_TRUE(Calls("Move_Mouse_Cursor_to_Button_of_PS").empty());
    Enable_Mask_Cursor_Jump();
    // Type 1: the text button "Weiter      " at (cx - 50, y1 - 29).
    platform::Clear_Recorded_Calls();
    dialog.type = 1;
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    // 639 - 50 = 589 and 624 - 29 = 595. This single button sends 100, so type 1 ends with 0.
    EXPECT_EQ(Calls("Add_Single_Button_to_PS")[0], (Args{"589", "595", "1", "100", "Weiter      ", "(null)", "0"}));
}

TEST_F(Mask_Dialog, WholeScreenTypes) {
    dialog.type = 8;
    platform::Script_Answer("Edit_Prop_Sheet", 200);
    EXPECT_EQ(Run(), 1);
    // The mouse is confined to the full screen of 1280 x 1024, given by its last pixels.
    EXPECT_EQ(Calls("Init_Mouse_Move_Restriction"), (std::vector<Args>{{"0", "0", "1279", "1023"}}));
    EXPECT_EQ(Calls("Set_Prop_Sheet_Screen_Base"), (std::vector<Args>{{"2", "2", "1270", "1014"}}));
    EXPECT_EQ(Calls("Set_NoFrameFlag_to_Next_PropSheet").size(), 1u);
    EXPECT_EQ(Calls("Define_Prop_Sheet")[0], (Args{"0", "0", "1279", "1023", "0", "0", "", "145", "1"}));
    // Both pairs are the screen size, so smallest and largest size are the same.
    EXPECT_EQ(Calls("RMXSetMinMaxSize"), (std::vector<Args>{{"1280", "1024", "1280", "1024"}}));
    EXPECT_EQ(Calls("pxCls").size(), 1u);
    // "Weiter      " 8 pixels higher: y1 - 37; its page from (8, 8) to (1271, 1015).
    EXPECT_EQ(Calls("Add_Single_Button_to_PS")[0][1], "986");
    EXPECT_EQ(Calls("Add_Escape_Area_to_PS")[0], (Args{"8", "8", "1271", "1015", "0", "2000"}));
}

TEST_F(Mask_Dialog, ContentBeyondTheScreenIsCut) {
    // Of the requested 3000 x 2000 pixels, 1249 x 918 remain. The sheet then stays 15 pixels
    // narrower and 30 pixels lower than the screen.
    dialog.content_height = 2000;
    dialog.content_width = 3000;
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    // H = 76 + (1024 - 76 - 30) = 994, W = 16 + (1280 - 16 - 15) = 1265.
    const auto define = Calls("Define_Prop_Sheet")[0];
    EXPECT_EQ(std::stoi(define[2]) - std::stoi(define[0]) + 1, 1265);
    EXPECT_EQ(std::stoi(define[3]) - std::stoi(define[1]) + 1, 994);
}

TEST_F(Mask_Dialog, PageAreaRowTableAndHover) {
    page.vertical_slider = 1;
    // Counted from the left edge of the page region: 540 + 10 = 550.
    page.area_x = 10;
    page.area_width = 100;
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    // Region (540, 440)-(739, 589); narrowed to x 550..650; the escape area leaves the
    // slider out.
    EXPECT_EQ(Calls("Add_Escape_Area_to_PS")[0], (Args{"550", "440", "633", "589", "0", "2000"}));
    EXPECT_EQ(Calls("Set_Escape_Area_to_MouseMoveEvent")[0][1], "1");
    EXPECT_EQ(Calls("Define_Call_Allways_Function").size(), 1u);
    // The registration made for the page must not outlive the dialog, or the hover handling would
    // go on with an area that is gone.
    EXPECT_EQ(Mask_Hover_Registrations().count, 0); // dropped on leaving
    EXPECT_EQ(probe.builds, 1);
    // Types 1 and 3 register no area for the hover effects.
    platform::Clear_Recorded_Calls();
    dialog.type = 3;
    platform::Script_Answer("Edit_Prop_Sheet", 200);
    Run();
    EXPECT_TRUE(Calls("Define_Call_Allways_Function").empty());
}

TEST_F(Mask_Dialog, ChecksSeeWrittenBackValues) {
    // Static, so that the lambdas without captures can reach them, and set to zero again in case
    // the test runs more than once in a process.
    static int confirm_calls = 0, cancel_calls = 0;
    confirm_calls = cancel_calls = 0;
    // A result other than 0 refuses and keeps the dialog open. The first call refuses and the
    // second accepts.
    dialog.confirm_check = [] {
        probe.seen_at_check = probe.value;
        return ++confirm_calls == 1 ? 1 : 0;
    };
    dialog.cancel_check = [] { return ++cancel_calls == 1 ? 1 : 0; };
    // The int field is kept as a float field with its own number, recognised here by the format
    // "%4.0f" made from its width of 4. Changing that number during the first build stands for
    // typing; probe.value itself is left untouched.
    probe.extra = [](int area) {
        // The user typed 7 into the int field.
        for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next)
            if (e->kind == SVA_FLOAT_FIELD && e->text && std::string(e->text) == "%4.0f" && probe.builds == 1) *e->number = 7;
    };
    platform::Script_Answer("Edit_Prop_Sheet", 100); // refused by the cancel check
    platform::Script_Answer("Edit_Prop_Sheet", 200); // refused by the confirm check
    platform::Script_Answer("Edit_Prop_Sheet", 200);
    // The 100 and the first 200 are refused, and the second 200 ends the dialog. That makes three
    // passes, one call of the cancel check and two of the confirm check.
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(cancel_calls, 1);
    EXPECT_EQ(confirm_calls, 2);
    EXPECT_EQ(probe.seen_at_check, 7); // written back before the check
    EXPECT_EQ(probe.value, 7);
    EXPECT_EQ(probe.builds, 3); // the page is built in every pass
}

TEST_F(Mask_Dialog, PageCheckRefusesConfirmation) {
    static int checks = 0;
    checks = 0;
    // Any value other than 0 refuses, here 5 on the first confirmation, so a second 200 is needed.
    page.page_check = [](int) { return ++checks == 1 ? 5 : 0; };
    platform::Script_Answer("Edit_Prop_Sheet", 200);
    platform::Script_Answer("Edit_Prop_Sheet", 200);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(checks, 2);
}

TEST_F(Mask_Dialog, PendingEventConfirmsAfterTheFirstBuild) {
    // Stands in for a button press; -1 means that no event is waiting.
    dialog.pending_event = 200;
    EXPECT_EQ(Run(), 1); // no Edit_Prop_Sheet: nothing scripted
    EXPECT_EQ(probe.builds, 1);
    // The event is used up, so the next run of the same descriptor waits for the user again.
    EXPECT_EQ(dialog.pending_event, -1);
    EXPECT_TRUE(Calls("Edit_Prop_Sheet").empty());
}

TEST_F(Mask_Dialog, RequestsOfTheCallbacks) {
    // The callback cannot end the dialog by its result here, as it returns 1 for all three events;
    // it is the request that acts.
    dialog.event_callback = [](int event) {
        if (event == 7) Request_Mask_Dialog_Cancel();
        if (event == 8) Request_Mask_Dialog_Confirm();
        if (event == 9) Request_Mask_Page_Rebuild();
        return 1;
    };
    // Only one answer is scripted per run, so the request has to end the dialog without a further
    // event.
    platform::Script_Answer("Edit_Prop_Sheet", 7);
    EXPECT_EQ(Run(), 0);
    platform::Script_Answer("Edit_Prop_Sheet", 8);
    EXPECT_EQ(Run(), 1);
    // A rebuild request builds the page once more in the next pass.
    probe.builds = 0;
    // Asks during the first build only; a request in every build would keep the page rebuilding.
    probe.extra = [](int) {
        if (probe.builds == 1) Request_Mask_Page_Rebuild();
    };
    // This answer ends the dialog, so the second build must come before it takes effect.
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    EXPECT_EQ(probe.builds, 2);
    // The event callback runs with the hover handler off, and it is on again after.
    platform::Clear_Recorded_Calls();
    probe.extra = nullptr;
    platform::Script_Answer("Edit_Prop_Sheet", 7);
    Run();
    std::vector<std::string> on_off;
    for (const auto& c : Calls("Activate_Call_Allways_Function")) on_off.push_back(c[0]);
    EXPECT_EQ(on_off, (Args{"1", "0", "1", "0"})); // register, callback, again, leaving
}

TEST_F(Mask_Dialog, DisplayFactorsAndNotices) {
    probe.factor_value = 1.2; // shown as 1200, beyond 1000
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    // The value is clamped in display units and divided back when the dialog ends.
    EXPECT_DOUBLE_EQ(probe.factor_value, 1.0);
    const auto notices = Calls("PrintMessage");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0][0], "HINWEIS: Wert darf den Wert 1000 nicht überschreiten."_ct);
    // The factors, the int shadows and the level itself are dropped with the dialog, so nothing is
    // left to be applied to the fields of the next one.
    EXPECT_EQ(Mask_Display_Factor_Count(1), 0);
    EXPECT_EQ(Mask_Int_Shadow_Count(1), 0);
    EXPECT_EQ(Mask_Level_Depth(), 0);
}

namespace {
// At namespace scope, so that the outer callback, a lambda without captures, can set up and run
// the inner dialog.
MASK_DIALOG_DESCR inner_dialog;
MASK_PAGE inner_page;
// -1 is returned by neither call in this test, so it would reveal that the inner dialog or the
// commit never ran.
int inner_result = -1, commit_all = -1;
int inner_int = 3;
}

TEST_F(Mask_Dialog, NestedDialogsAndCommitAll) {
    // The outer page refuses once; the inner one commits all levels from its callback.
    static std::vector<std::string> checks;
    checks.clear();
    page.page_check = [](int) {
        checks.push_back("outer");
        return 0;
    };
    // Event 3000 opens the inner dialog from within the outer one. The outer run is suspended
    // until the inner one returns, and the answers are shared between them in the order they were
    // scripted.
    dialog.event_callback = [](int event) {
        if (event != 3000) return 0;
        Init_Mask_Dialog_Descr(&inner_dialog);
        Init_Mask_Pages(1, &inner_page);
        inner_page.build_callback = [](int, int) {
            const int on = 1;
            Add_Int_Field_to_Mask(10, 30, &inner_int, 4, &on);
        };
        inner_page.page_check = [](int) {
            checks.push_back("inner");
            return 0;
        };
        // Event 3001 changes the field's shadow, not inner_int itself, and then commits; the
        // commit has to carry the 11 over.
        inner_dialog.event_callback = [](int e) {
            if (e == 3001) {
                *Mask_Int_Shadow(&inner_int) = 11;
                commit_all = Commit_All_Mask_Levels();
            }
            return 1;
        };
        // Only the outer dialog is open at this point.
        EXPECT_EQ(Mask_Dialog_Depth(), 1);
        inner_result = Run_Mask_Dialog(&inner_dialog, &inner_page);
        return 1;
    };
    platform::Script_Answer("Edit_Prop_Sheet", 3000);
    platform::Script_Answer("Edit_Prop_Sheet", 3001); // the inner dialog
    platform::Script_Answer("Edit_Prop_Sheet", 100);  // leaves the inner one
    platform::Script_Answer("Edit_Prop_Sheet", 100);  // and the outer one
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(inner_result, 0);
    // Both page checks accept, so the commit reports 0.
    EXPECT_EQ(commit_all, 0);
    // The innermost level is checked first. Both dialogs are left with 100, which runs no page
    // check, so the two entries come from the commit alone.
    EXPECT_EQ(checks, (std::vector<std::string>{"inner", "outer"}));
    // Kept although the inner dialog was cancelled afterwards: the commit had already written it.
    EXPECT_EQ(inner_int, 11);
    EXPECT_EQ(Mask_Dialog_Depth(), 0);
    EXPECT_EQ(Commit_All_Mask_Levels(), 0); // no dialog open
}

TEST_F(Mask_Dialog, ScrollPositionIsStoredInPixelsAndRestored) {
    page.vertical_slider = 1;
    probe.extra = [](int area) {
        const int on = 1;
        // Ten lines down to y 1000 in a page 150 pixels high, so that there is something to
        // scroll.
        for (int y = 100; y <= 1000; y += 100) Add_Text_to_Mask(10, y, "Zeile", &on);
        (void)area;
    };
    dialog.event_callback = [](int event) {
        if (event == 5) {
            // The distances are passed by address; 120 is in pixels, and the area has to be shown
            // again after the move.
            int dx = 0, dy = 120;
            Scroll_Scrollable_View_Area_By(Get_Mask_Area(), &dx, &dy);
            Show_Scrollable_View_Area(Get_Mask_Area());
        }
        return 1;
    };
    platform::Script_Answer("Edit_Prop_Sheet", 5);
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    EXPECT_EQ(page.scroll_x, 0);
    // Read after the dialog has closed: the page record keeps the position for its next showing.
    EXPECT_EQ(page.scroll_y, 120);
    // The next showing starts there.
    static int seen = -1;
    // Replaces the scrolling callback, so the position seen in the second run can only come from
    // the stored one.
    dialog.event_callback = [](int) {
        int x = 0, y = 0;
        Inquire_Scroll_of_Scrollable_View_Area(Get_Mask_Area(), &x, &y);
        seen = y;
        return 1;
    };
    platform::Script_Answer("Edit_Prop_Sheet", 6);
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    EXPECT_EQ(seen, 120);
}

TEST_F(Mask_Dialog, HintBoxOnceAndRemovedOnLeaving) {
    probe.extra = [](int) {
        int state = 0;
        const int on = 1;
        // Static, so its address stays valid after the build callback has returned.
        static int s = 0;
        (void)state;
        Add_Button_to_Mask(100, 60, "A", &s, const_cast<int*>(&on));
        Add_Hint_to_Last_Mask_Element("Zeile 1\nZeile 2\nZeile 3\nZeile 4\nZeile 5\nZeile 6", 0, 0);
    };
    // The page's view starts at (540, 440): the button's rectangle (100, 47)-(130, 65).
    M_XPOS = 540 + 110;
    M_YPOS = 440 + 55;
    // Two events arrive while the mouse rests on the button. Each leads to another pass, yet the
    // background may be saved only once, as the box is already up.
    platform::Script_Answer("Edit_Prop_Sheet", 4);
    platform::Script_Answer("Edit_Prop_Sheet", 4);
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    EXPECT_EQ(Calls("pxSvRc").size(), 1u);
    EXPECT_EQ(Calls("pxStRc").size(), 1u); // put away when the dialog ended
    std::vector<std::string> lines;
    for (const auto& t : Calls("pxText"))
        if (t[2].rfind("Zeile", 0) == 0) lines.push_back(t[2]);
    // Six lines were given and five are drawn; the sixth is dropped.
    EXPECT_EQ(lines, (Args{"Zeile 1", "Zeile 2", "Zeile 3", "Zeile 4", "Zeile 5"}));
    EXPECT_FALSE(propsheet::Mask_Hint_Box_Shown());
}

TEST_F(Mask_Dialog, ADialogDropsOnlyItsOwnHoverRegistrations) {
    // Twenty foreign registrations with the areas 900 to 919 are in place before the dialog adds
    // its own.
    for (int i = 0; i < 20; ++i) Register_Mask_Area_for_Hover(900 + i, 19, 0, 0, 10, 10, nullptr, nullptr);
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    EXPECT_EQ(Mask_Hover_Registrations().count, 20);
    EXPECT_EQ(Mask_Hover_Registrations().hover, 1);
    // The last foreign record is unchanged, so the dialog removed its own entry from the end and
    // no other.
    EXPECT_EQ(Mask_Hover_Registrations().records[19].escape_area, 919);
    // The registrations are global and are taken back one at a time, so none is left for the next
    // test.
    for (int i = 0; i < 20; ++i) Unregister_Mask_Area_for_Hover();
}

TEST_F(Mask_Dialog, TheNextDialogOpensWhereTheUserLeftThisOne) {
    dialog.event_callback = [](int) {
        // Stands for the user dragging the sheet by 40 pixels to the right and 25 up while the
        // dialog is open.
        if (platform::Sheet* s = platform::Current_Sheet()) platform::Set_Sheet_Displacement(*s, 40, -25);
        return 1;
    };
    platform::Script_Answer("Edit_Prop_Sheet", 4);
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    int left = 0, top = 0;
    Get_Mask_Dialog_Position(&left, &top);
    EXPECT_EQ(left, 532 + 40);
    EXPECT_EQ(top, 399 - 25);
    dialog.event_callback = nullptr;
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    // Index 1 is the second dialog, as the calls were not cleared in between. It opens at 532 + 40
    // = 572 and 399 - 25 = 374 instead of the centre.
    EXPECT_EQ(Calls("Define_Prop_Sheet")[1][0], "572");
    EXPECT_EQ(Calls("Define_Prop_Sheet")[1][1], "374");
}

TEST_F(Mask_Dialog, StatusBoxAndDecoration) {
    // The callback writes the text into a buffer that the dialog provides.
    dialog.status_text_callback = [](char* buffer) { std::strcpy(buffer, "3 Lastfälle"); };
    dialog.decoration_callback = [](int x0, int y0, int x1, int y1) {
        probe.order.push_back(std::to_string(x0) + "," + std::to_string(y0) + "," + std::to_string(x1) + "," +
                              std::to_string(y1));
    };
    std::strcpy(dialog.help_topic, "H");
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run();
    // The decoration gets the corners of the whole sheet, not of the page region, and is called
    // once here.
    EXPECT_EQ(probe.order, (std::vector<std::string>{"532,399,747,624"}));
    // "Hilfe" beside "abbrechen"; the box from x0 + 8 + 62 to R - 20 (R = x1 - 8 - 23).
    EXPECT_EQ(Calls("Add_Help_to_PS")[0][0], "572");
    const auto box = Calls("pxBTxt");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0][4], "3 Lastfälle");
    // The view is narrowed to the box: from 532 + 70 = 602 to 716 - 20 = 696, where 716 is the
    // left edge of the "bestätigen" button.
    EXPECT_EQ(Calls("pxView")[0], (Args{"602", "598", "696", "615"}));
}
