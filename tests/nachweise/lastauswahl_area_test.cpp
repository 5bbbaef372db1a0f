// The load-selection area at the test mode's 7 pixels per character: where entries,
// headings and the legend stand, which pixels toggle a mark or the symbol, and the
// scripted clicks and drags of a person.
#include "lastauswahl_area.h"

#include "core_charset.h"
#include "nchw_sheet_fixture.h"

namespace {

class LastauswahlArea : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Lastauswahl_Area = LASTAUSWAHL_AREA{1, 1, 0, 0, 14, 100, 0, 0, 0};
        M_LEFT = 0;
    }
    // n load cases "1: L1" .. of one permanent action, then the variable ones.
    static void Cases(int n, EINW_DATA* action) {
        for (int i = 0; i < n; ++i) Case(("L" + std::to_string(i + 1)).c_str(), action);
    }
    static SEL_LASTFALL& Lf(int i) { return Lastauswahl.lastfall.entries[i]; }
    static void Paint() {
        platform::Clear_Recorded_Calls();
        Paint_Lastauswahl_List(0, 0, -1, -1, -1, -1);
    }
    static void Click(int x, int y) { Paint_Lastauswahl_List(0, 0, x, y, x, y); }
};

// One permanent load case "1: Eigen" (8 characters, w = 56) at the list origin (0, 0):
// its text stands at x = 30, y = 21. The text zone reaches from x - 18 = 12 to
// x + w + 1 = 87 and from y - 10 = 11 to y = 21; the symbol zone from x + w + 5 = 91 to
// x + w + 16 = 102 at the same heights.
TEST_F(LastauswahlArea, TextAndSymbolZonesOfAPermanentLoadCase) {
    Case("Eigen", Action("G", EINW_KIND_STAENDIG));
    Tables();
    struct Point {
        int x, y;
        int selected, unfavourable;
    };
    const Point cases[] = {
        {12, 21, 1, 1}, {11, 21, 0, 1}, {87, 21, 1, 1}, {88, 21, 0, 1}, {90, 21, 0, 1},
        {91, 21, 0, 0}, {102, 21, 0, 0}, {103, 21, 0, 1}, {50, 11, 1, 1}, {50, 10, 0, 1},
        {50, 22, 0, 1}, {91, 10, 0, 1}, {95, 11, 0, 0},
    };
    for (const Point& p : cases) {
        Lf(0).selected = 0;
        Lf(0).unfavourable = 1;
        Click(p.x, p.y);
        EXPECT_EQ(Lf(0).selected, p.selected) << p.x << "," << p.y;
        EXPECT_EQ(Lf(0).unfavourable, p.unfavourable) << p.x << "," << p.y;
    }
}

// An action's text zone ends at x + w (no extra pixel); actions carry no symbol.
TEST_F(LastauswahlArea, ActionZoneEndsAtTheTextAndHasNoSymbol) {
    Action("Wind", EINW_KIND_VERAENDERLICH, 8);  // "1: Wind", w = 49
    Tables();
    Lastauswahl_Area.list_mode = 0;
    Click(79, 21);
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 1);
    Click(80, 21);
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 1);
    Click(90, 21);
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 1);
    Paint();
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_TreeViewImage").size() == 1u);  // the box only
}

// A variable load case gets no symbol even in symbol mode; with the suppression of the
// generator sheets a permanent one gets none either, and no legend is drawn.
TEST_F(LastauswahlArea, SymbolsOnlyForPermanentLoadCasesAndNotWhenSuppressed) {
    Case("Eigen", Action("G", EINW_KIND_STAENDIG));
    Case("Nutz", Action("Q", EINW_KIND_VERAENDERLICH));
    Tables();
    Paint();
    EXPECT_EQ(platform::Recorded_Calls_Of("Draw_TreeViewImage").size(), 2u + 1u + 2u);  // boxes, arrow, legend
    EXPECT_NE(Find_Text(Texts(), "bedeutet:"), nullptr);
    Click(95, 37);  // the second load case's symbol zone: nothing
    EXPECT_EQ(Lf(1).unfavourable, 1);
    for (int suppress : {3, 4}) {
        Lastauswahl_Area.symbol_suppress = suppress;
        Paint();
        EXPECT_EQ(platform::Recorded_Calls_Of("Draw_TreeViewImage").size(), 2u) << suppress;
        EXPECT_EQ(Find_Text(Texts(), "bedeutet:"), nullptr);
        Click(95, 21);
        EXPECT_EQ(Lf(0).unfavourable, 1);
    }
}

// Five load cases at 3 rows per column and a column width of 100: the fourth starts
// the second column at the top.
TEST_F(LastauswahlArea, ColumnsBreakAfterTheRowsPerColumn) {
    Cases(5, Action("Q", EINW_KIND_VERAENDERLICH));
    Tables();
    Lastauswahl_Area.rows_per_column = 3;
    Paint();
    const std::vector<Drawn> expected = {
        {30, 21, "1: L1"}, {30, 37, "2: L2"}, {30, 53, "3: L3"}, {130, 21, "4: L4"}, {130, 37, "5: L5"}};
    EXPECT_EQ(Texts(), expected);
}

// With the action filter an action of code 1 is not shown but keeps its slot, so the
// columns break as without the filter.
TEST_F(LastauswahlArea, FilteredActionsStillAdvanceTheColumnBreak) {
    Action("G", EINW_KIND_STAENDIG);
    Action("Q", EINW_KIND_VERAENDERLICH);
    Action("V", EINW_KIND_VORSPANNUNG);
    Action("Z", EINW_KIND_ZWANG);
    Tables();
    Lastauswahl_Area = LASTAUSWAHL_AREA{0, 0, 0, 1, 2, 80, 0, 0, 0};
    Paint();
    const std::vector<Drawn> expected = {{30, 37, "2: Q"}, {110, 37, "4: Z"}};
    EXPECT_EQ(Texts(), expected);
    Click(40, 21);  // where the hidden action would stand
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 0);
}

// With 14 rows per column, 16 load cases leave 2 entries in the second column: one
// empty line, the heading, then the imperfections. 24 load cases leave 10 entries, so
// the block starts a third column. 14 load cases fill the first column exactly: the
// heading stands at the top of the second without an empty line.
TEST_F(LastauswahlArea, ImperfectionBlockAfterTheLoadCases) {
    struct Case_ {
        int load_cases;
        Drawn heading;
        Drawn first;
    };
    const Case_ cases[] = {
        {16, {110, 69, "Imperfektionen:"}, {130, 85, "-1: I1"}},
        {24, {210, 21, "Imperfektionen:"}, {230, 37, "-1: I1"}},
        {14, {110, 21, "Imperfektionen:"}, {130, 37, "-1: I1"}},
        {0, {10, 21, "Imperfektionen:"}, {30, 37, "-1: I1"}},
    };
    for (const Case_& c : cases) {
        Free_All_Einwirkungen();
        Cases(c.load_cases, Action("Q", EINW_KIND_VERAENDERLICH));
        Imperf("I1");
        Tables();
        Lastauswahl_Area.symbol_mode = 2;
        Paint();
        const std::vector<Drawn> texts = Texts();
        ASSERT_NE(Find_Text(texts, "Imperfektionen:"), nullptr) << c.load_cases;
        EXPECT_EQ(*Find_Text(texts, "Imperfektionen:"), c.heading) << c.load_cases;
        EXPECT_EQ(*Find_Text(texts, "-1: I1"), c.first) << c.load_cases;
        // Drawn twice, one pixel apart.
        int headings = 0;
        for (const Drawn& d : texts) headings += d.text == "Imperfektionen:" ? 1 : 0;
        EXPECT_EQ(headings, 2);
    }
    // Symbol mode 1 lists no imperfections.
    Lastauswahl_Area.symbol_mode = 1;
    Paint();
    EXPECT_EQ(Find_Text(Texts(), "Imperfektionen:"), nullptr);
}

// The legend follows 16 pixels below the last entry while 10 or more rows are left in
// its column, else it starts the next column.
TEST_F(LastauswahlArea, LegendBelowTheListOrInTheNextColumn) {
    EINW_DATA* g = Action("G", EINW_KIND_STAENDIG);
    Cases(4, g);  // 4 entries: 10 rows left
    Tables();
    Paint();
    ASSERT_NE(Find_Text(Texts(), "Das Symbol hinter den"), nullptr);
    EXPECT_EQ(*Find_Text(Texts(), "Das Symbol hinter den"), (Drawn{30, 21 + 3 * 16 + 16, "Das Symbol hinter den"}));
    EXPECT_EQ(*Find_Text(Texts(), "Anklicken verändern."_ct), (Drawn{30, 85 + 110, "Anklicken verändern."_ct}));
    Cases(1, g);  // 5 entries: 9 rows left
    Tables();
    Lastauswahl_Area.symbol_mode = 1;
    Paint();
    EXPECT_EQ(*Find_Text(Texts(), "Das Symbol hinter den"), (Drawn{130, 21, "Das Symbol hinter den"}));
    EXPECT_EQ(*Find_Text(Texts(), "ungünstig wirkend"_ct), (Drawn{148, 65, "ungünstig wirkend"_ct}));
}

// A person presses on the second load case and releases it again after moving 8 pixels
// at most: only the entry under the press point toggles.
TEST_F(LastauswahlArea, PressAndReleaseWithinEightPixelsIsAClick) {
    Cases(3, Action("Q", EINW_KIND_VERAENDERLICH));
    Tables();
    M_LEFT = 1;
    M_XPOS = 40;
    M_YPOS = 37;
    platform::Script_Mouse_Event(48, 45, 1);
    platform::Script_Mouse_Event(48, 45, 0);
    Drag_Select_Lastauswahl(0, 0, 300, 200);
    EXPECT_EQ(Lf(0).selected, 0);
    EXPECT_EQ(Lf(1).selected, 1);
    EXPECT_EQ(Lf(2).selected, 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Pop_Mouse_Move_Restriction").empty());
}

// A rubber rectangle across two columns toggles every entry it touches; marked ones
// become unmarked.
TEST_F(LastauswahlArea, RubberRectangleAcrossTwoColumnsTogglesWhatItTouches) {
    Cases(6, Action("Q", EINW_KIND_VERAENDERLICH));
    Tables();
    Lastauswahl_Area.rows_per_column = 3;
    Lf(1).selected = 1;
    Lf(4).selected = 1;
    // From the second row of the first column to the second row of the second column.
    M_LEFT = 1;
    M_XPOS = 20;
    M_YPOS = 30;
    platform::Script_Mouse_Event(29, 30, 1);   // 9 pixels: a drag
    platform::Script_Mouse_Event(140, 40, 1);
    platform::Script_Mouse_Event(140, 40, 0);
    Drag_Select_Lastauswahl(0, 0, 300, 200);
    EXPECT_EQ(platform::Recorded_Calls_Of("Pop_Mouse_Move_Restriction").size(), 1u);
    EXPECT_EQ(platform::Recorded_Calls_Of("Push_Mouse_Move_Restriction").size(), 1u);
    // Touched: the second rows (y 37) of both columns, marked before; the first rows
    // end at y 21 < 30, the third begin at 53 - 10 = 43 > 40.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Lf(i).selected, 0) << i;
    // Once more: now they become marked.
    M_LEFT = 1;
    M_XPOS = 20;
    M_YPOS = 30;
    platform::Script_Mouse_Event(140, 40, 1);
    platform::Script_Mouse_Event(140, 40, 0);
    Drag_Select_Lastauswahl(0, 0, 300, 200);
    const int after[] = {0, 1, 0, 0, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Lf(i).selected, after[i]) << i;
}

// The list origin of a drag is the area's left edge less the scroll offset.
TEST_F(LastauswahlArea, DragHonoursTheScrollOffset) {
    Cases(3, Action("Q", EINW_KIND_VERAENDERLICH));
    Tables();
    // The first text stands at 100 - 20 + 30 = 110; without the offset it would stand
    // at 130 and its zone begin at 112.
    Lastauswahl_Area.scroll_x = 20;
    M_LEFT = 1;
    M_XPOS = 100;
    M_YPOS = 121;
    platform::Script_Mouse_Event(100, 121, 0);
    Drag_Select_Lastauswahl(100, 100, 400, 300);
    EXPECT_EQ(Lf(0).selected, 1);
}

// Mark all, none and invert act on the listed entries only: the filter's hidden
// actions stay as they are; in load-case mode the listed imperfections go with them.
TEST_F(LastauswahlArea, MarkAllNoneAndInvert) {
    EINW_DATA* g = Action("G", EINW_KIND_STAENDIG);
    Action("Q", EINW_KIND_VERAENDERLICH);
    Case("g1", g);
    Case("g2", g);
    Imperf("I1");
    Tables();
    Lastauswahl_Area = LASTAUSWAHL_AREA{0, 0, 0, 1, 14, 100, 0, 0, 0};
    Mark_All_Lastauswahl();
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 0);
    EXPECT_EQ(Lastauswahl.einw.entries[1].selected, 1);
    Invert_Lastauswahl();
    EXPECT_EQ(Lastauswahl.einw.entries[1].selected, 0);
    Lastauswahl_Area = LASTAUSWAHL_AREA{1, 2, 0, 0, 14, 100, 10, 20, 0};
    Lf(0).selected = 1;
    Invert_Lastauswahl();
    EXPECT_EQ(Lf(0).selected, 0);
    EXPECT_EQ(Lf(1).selected, 1);
    EXPECT_EQ(Lastauswahl.imperf.entries[0].selected, 1);
    Clear_Lastauswahl();
    EXPECT_EQ(Lf(1).selected + Lastauswahl.imperf.entries[0].selected, 0);
    // Each redraws the area rectangle of the sheet at (10, 20).
    const auto views = platform::Recorded_Calls_Of("pxView");
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views[views.size() - 2].args, (std::vector<std::string>{"203", "88", "582", "329"}));
    // Without listed imperfections (symbol mode 1) they stay.
    Lastauswahl_Area.symbol_mode = 1;
    Mark_All_Lastauswahl();
    EXPECT_EQ(Lastauswahl.imperf.entries[0].selected, 0);
}

// The column width of a redraw: the longest load-case text + 40 in symbol mode, else
// + 30 of the listed table's longest text.
TEST_F(LastauswahlArea, RedrawSetsTheColumnWidth) {
    EINW_DATA* g = Action("Eigengewicht", EINW_KIND_STAENDIG);  // "1: Eigengewicht" 15 chars
    Case("Eigengewicht Aufbau", g);                              // 22 chars
    Tables();
    Redraw_Lastauswahl_Area(0, 0, 100, 100);
    EXPECT_EQ(Lastauswahl_Area.column_width, 22 * 7 + 40);
    Lastauswahl_Area.symbol_mode = 0;
    Redraw_Lastauswahl_Area(0, 0, 100, 100);
    EXPECT_EQ(Lastauswahl_Area.column_width, 22 * 7 + 30);
    Lastauswahl_Area.list_mode = 0;
    Redraw_Lastauswahl_Area(0, 0, 100, 100);
    EXPECT_EQ(Lastauswahl_Area.column_width, 15 * 7 + 30);
}

TEST_F(LastauswahlArea, RedElementsMessageNamesTheTrimmedType) {
    NCHW_TYP type{};
    Copy_String_Bounded(type.name, "  Holz EC5   ", sizeof type.name);
    Msg_Red_Elements_Not_Allowed(&type);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Rot dargestellte Listenelemente", "sind im aktuellen Nachweis",
                                                          "Holz EC5", "nicht erlaubt!"}));
    EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Message").size(), 1u);
}

} // namespace
