// The generator's windows: the slider that picks the pair of groupings, the entries of a
// window in their order and at their positions, and the mouse moving entries between
// windows.
#include "lkomgen_windows.h"

#include "lkomgen_state.h"
#include "nchw_sheet_fixture.h"

namespace {

class LkomGenWindows : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        EINW_DATA* g = Action("G", EINW_KIND_STAENDIG);
        Case("g1", g);
        Case("g2", g);
        Case("g3", g);
        Imperf("v");
        Tables();
        Init_Window_Lists();
        Define_Prop_Sheet(0, 0, 515, 402, 1, 0, "Generierung", 10, 1);
        // Window 31 at (20, 80), 32 at (190, 80), 33 at (330, 80), without areas.
        Place_Window_List(31, 20, 80, 147, 273, 0);
        Place_Window_List(32, 190, 80, 317, 273, 0);
        Place_Window_List(33, 330, 80, 457, 273, 0);
        M_LEFT = 0;
    }
    void TearDown() override {
        Forget_Window_Places();
        NchwSheetFresh::TearDown();
    }
    static std::vector<std::string> Names(int id) {
        std::vector<std::string> out;
        const LKOM_LIST* list = Window_List(id);
        for (int i = 0; i < list->count; ++i) {
            const LKOM_LIST_ENTRY& e = list->entries[i];
            out.push_back(e.kind == LKOM_ENTRY_GROUPING ? static_cast<LKOM_GROUPING*>(e.record)->name
                          : e.kind == LKOM_ENTRY_LASTFALL ? static_cast<SEL_LASTFALL*>(e.record)->text
                                                          : static_cast<SEL_IMPERF*>(e.record)->text);
        }
        return out;
    }
    // A person presses at (x, y), moves and lets go at (tx, ty).
    static void Drag(int id, int x, int y, int tx, int ty) {
        M_LEFT = 1;
        M_XPOS = x;
        M_YPOS = y;
        platform::Script_Mouse_Event(tx, ty, 1);
        platform::Script_Mouse_Event(tx, ty, 0);
        Drag_Window_Entry(id);
    }
};

// The slider picks the pair: 7 from 3850 on, else (position + 150) / 500; windows 32 and
// 33 show the groupings pair + 1 and pair + 2, with their big digits.
TEST_F(LkomGenWindows, SliderPositionsPickThePair) {
    const int cases[][2] = {{0, 0}, {349, 0}, {350, 1}, {849, 1}, {850, 2}, {3849, 7}, {3850, 7}, {4000, 7}};
    for (const auto& c : cases) {
        platform::Clear_Recorded_Calls();
        Grouping_Slider_Changed(c[0]);
        EXPECT_EQ(LkomGen_State.pair_index, c[1]) << c[0];
        EXPECT_EQ(Window_List(32), &LkomGen_State.groupings[c[1]]) << c[0];
        EXPECT_EQ(Window_List(33), &LkomGen_State.groupings[c[1] + 1]) << c[0];
        const auto digits = platform::Recorded_Calls_Of("pxDrawPartialTransparentDIB");
        ASSERT_EQ(digits.size(), 2u) << c[0];
        EXPECT_EQ(digits[0].args[1], std::to_string(48 * (c[1] + 1))) << c[0];
        EXPECT_EQ(digits[1].args[1], std::to_string(48 * (c[1] + 2))) << c[0];
    }
}

// A window lists its entries one per 16 pixels, the text at (left + 24, top + 17 + 16 i
// - offset): groupings first, then load cases and imperfections in table order.
TEST_F(LkomGenWindows, EntriesInTheirOrderAndPositions) {
    // g2 into grouping 1, whose mode (both ways) puts it into window 21.
    Move_Window_Entry(31, 1, 32);
    Rebuild_Window_Lists();
    EXPECT_EQ(Names(31), (std::vector<std::string>{"1: g1", "3: g3", "-1: v"}));
    EXPECT_EQ(Names(32), (std::vector<std::string>{"2: g2"}));
    EXPECT_EQ(Names(21), (std::vector<std::string>{"Gruppierung 1", "1: g1", "3: g3", "-1: v"}));
    platform::Clear_Recorded_Calls();
    Draw_Window_List(21, 100, 50, 227, 243, 16);
    const std::vector<Drawn> expected = {
        {124, 51, "Gruppierung 1"}, {124, 67, "1: g1"}, {124, 83, "3: g3"}, {124, 99, "-1: v"}};
    EXPECT_EQ(Texts(), expected);
    const auto icons = platform::Recorded_Calls_Of("Draw_TreeViewImage");
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[1].args[0], "112");
    EXPECT_EQ(icons[1].args[1], "63");
}

// An entry dragged from the ungrouped window into window 33 joins the second grouping of
// the pair; dropped outside every window, or on its own, nothing changes.
TEST_F(LkomGenWindows, DraggingBetweenWindows) {
    // Window 31: "2: g2" on its second line, baseline 80 + 17 + 16 = 113.
    Drag(31, 40, 110, 380, 150);
    EXPECT_EQ(Names(31), (std::vector<std::string>{"1: g1", "3: g3", "-1: v"}));
    EXPECT_EQ(Names(33), (std::vector<std::string>{"2: g2"}));
    EXPECT_EQ(LkomGen_State.groupings[1].count, 1);
    Drag(31, 40, 97, 600, 150);  // outside
    Drag(31, 40, 97, 60, 150);   // on its own window
    EXPECT_EQ(Names(31), (std::vector<std::string>{"1: g1", "3: g3", "-1: v"}));
    // A press beside the entries picks nothing: the zone ends 19 pixels right of the text.
    M_LEFT = 1;
    M_XPOS = 20 + 24 + 35 + 20;
    M_YPOS = 97;
    Drag_Window_Entry(31);
    EXPECT_EQ(platform::Queued_Mouse_Events(), 0);
    EXPECT_EQ(Names(33), (std::vector<std::string>{"2: g2"}));
    // Back again, and the target keeps its order (load cases before the imperfection).
    Drag(33, 350, 97, 40, 150);
    EXPECT_EQ(Names(31), (std::vector<std::string>{"1: g1", "2: g2", "3: g3", "-1: v"}));
}

} // namespace
