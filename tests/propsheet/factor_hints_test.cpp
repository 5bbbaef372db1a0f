// Factor table heads and legends, and the program-hints page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_charset.h"
#include "factor_table.h"
#include "mask_fixture.h"
#include "counted_alloc.h"
#include "program_hints.h"
#include "propsheet_fixture.h"

using mask_test::Mask_Area;

namespace {

// A copy of what the tests compare of a text element; it stays valid after the area is cleared.
struct Placed {
    int x, y;
    std::string text;
    int font;
};

// Keeps the order of the elements and skips lines and buttons, so the index in a test is the order
// in which the texts were added.
std::vector<Placed> Texts_Of(const std::vector<SVA_ELEMENT*>& elements) {
    std::vector<Placed> out;
    for (const SVA_ELEMENT* e : elements)
        if (e->kind == SVA_TEXT) out.push_back({e->x1, e->y1, e->text, e->font});
    return out;
}

// Adds a factor table with room for three columns to the mask area of the base fixture. The
// columns are freed before the base is torn down, the reverse of the order in SetUp.
class Factor_Table : public Mask_Area {
protected:
    void SetUp() override {
        Mask_Area::SetUp();
        // The member has no initial value, so the pointer is cleared before the table is handed to
        // its initialiser.
        table.columns = nullptr;
        Init_Factor_Table(&table, 3);
    }
    void TearDown() override {
        // After DefaultsAndWidth this runs with columns already null, so freeing has to accept
        // that.
        Free_Factor_Columns(&table);
        Mask_Area::TearDown();
    }
    FACTOR_TABLE table;
};

} // namespace

TEST_F(Factor_Table, DefaultsAndWidth) {
    // Room for three columns does not make them count: they hold placeholder values until they are
    // added.
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.min_line_end, -1);
    EXPECT_STREQ(table.columns[2].name, "Welcher Faktor ?");
    EXPECT_STREQ(table.columns[2].symbol, "???");
    // The placeholder of the third column lies at 2 x (63 + 5) = 136, without the 8 pixels that
    // added columns start with.
    EXPECT_EQ(table.columns[2].x, 136);
    EXPECT_EQ(table.columns[2].width, 63);
    EXPECT_EQ(table.layout[1], 1);
    for (int i = 0; i < 3; ++i) Add_Factor_Column(&table, "Teilsicherheitsbeiwert", "γ"_ct, "M", "NA", 6, 63, 5);
    // 8 + 3 x 68.
    EXPECT_EQ(Factor_Table_Width(&table), 212);
    EXPECT_EQ(table.columns[1].x, 8 + 68);
    table.left_width = 20;
    // The left width is added on top: 212 + 20.
    EXPECT_EQ(Factor_Table_Width(&table), 232);
    // The separate form forgets the table's own columns: they are freed first.
    Free_Factor_Columns(&table);
    FACTOR_COLUMN* separate = nullptr;
    Init_Factor_Columns(&table, 2, &separate);
    EXPECT_EQ(table.columns, nullptr);
    EXPECT_STREQ(separate[1].code, "???");
    double* block = reinterpret_cast<double*>(separate);
    // The separate block belongs to the caller, who gives it back through the counted free
    // function for doubles, hence the cast.
    Counted_Free_Double(&block);
}

TEST_F(Factor_Table, HeadsWithCodesAndBaseLine) {
    Add_Factor_Column(&table, "Kombinationsbeiwert", "ψ"_ct, "0", "psi0", 6, 63, 5);
    Add_Factor_Column(&table, "Faktor", "k", "", "", 6, 63, 5);
    // Further right than the table, which ends at 10 + 8 + 2 x 68 = 154, so the minimum decides
    // where the base line ends.
    table.min_line_end = 400;
    // An arbitrary colour, so that the check after the drawing notices if it is not put back.
    Set_Mask_Text_Color(77);
    const int font = Draw_Factor_Table_Heads(10, 100, &table);
    EXPECT_EQ(font, MASK_FONT_NORMAL);
    EXPECT_EQ(Get_Mask_Text_Color(), 77); // restored
    const auto t = Texts_Of(All());
    // Column 1: centre 10 + 8 + 32 = 50, less 4: the pair "ψ" (7) / "0" (5) centred on 46:
    // d = 7 + 3 + 2 (bold) = 12, width 12 + 5 + 6 = 23, from 46 - 12 = 34.
    ASSERT_EQ(t.size(), 4u);
    // The symbols and indices of all columns come first and the codes after them. The second
    // column has neither index nor code, which leaves four texts.
    EXPECT_EQ(t[0].x, 34);
    EXPECT_EQ(t[0].y, 69);
    EXPECT_EQ(t[1].text, "0");
    // Column 2 without index: "k" bold, 7 + 2 + 3 = 12 wide, centred on 118 - 4.
    EXPECT_EQ(t[2].text, "k");
    EXPECT_EQ(t[2].x, 114 - 6);
    // The code "psi0": 28 + 3 = 31, centred on 50 (round(15.5) = 16), less 4.
    EXPECT_EQ(t[3].text, "psi0");
    EXPECT_EQ(t[3].x, 50 - 16 - 4);
    EXPECT_EQ(t[3].y, 85);
    // The base line to the minimum line end.
    SVA_ELEMENT* line = Last();
    EXPECT_EQ(line->kind, SVA_LINE);
    // The line lies 9 pixels above the y passed in, below the codes at 85.
    EXPECT_EQ((std::vector<int>{line->x1, line->y1, line->x2, line->y2}), (std::vector<int>{10, 91, 400, 91}));
}

TEST_F(Factor_Table, HeadsWithoutCodesTakeOneRow) {
    Add_Factor_Column(&table, "Faktor", "kmod", "", "", 6, 63, 5);
    Draw_Factor_Table_Heads(0, 100, &table);
    const auto t = Texts_Of(All());
    ASSERT_EQ(t.size(), 1u);
    // Without a code row the symbol moves down 15 pixels, from 69 to 84.
    EXPECT_EQ(t[0].y, 84);
    // min_line_end still has its default of -1, so the table's own width sets the end.
    EXPECT_EQ(Last()->x2, 0 + 8 + 68); // the line to the table's width
}

TEST_F(Factor_Table, ColumnHeadsAndLegend) {
    Add_Factor_Column(&table, "Beiwert eins", "ab", "", "c1", 6, 63, 5);
    Add_Factor_Column(&table, "", "cd", "", "", 6, 63, 5);
    // Works on a range of columns instead of a table, so no left width or minimum line end is
    // passed.
    Draw_Factor_Column_Heads(10, 100, 0, table.count, table.columns);
    const auto heads = Texts_Of(All());
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(heads[0].y, 69);
    EXPECT_EQ(heads[2].text, "c1");
    EXPECT_EQ(heads[2].y, 85);
    // The drawing colour is black after this call, whereas Draw_Factor_Table_Heads put the
    // caller's colour back.
    EXPECT_EQ(Get_Mask_Text_Color(), BLACK_CI);
    EXPECT_EQ(Last()->x2, 10 + 76 + 63 + 5); // to the end of the last column
    // Otherwise the heads would be counted among the legend's texts.
    Clear_Scrollable_View_Area(area);
    // Two-character symbols without index: names from x + 50; a column without name is
    // left out.
    Draw_Factor_Legend(20, 200, table.count, table.columns);
    // Two texts for the one column that has a name: the symbol and, 50 pixels to the right, the
    // name.
    const auto legend = Texts_Of(All());
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[0].x, 20);
    EXPECT_EQ(legend[1].x, 70);
    EXPECT_EQ(legend[1].text, "Beiwert eins");
    EXPECT_EQ(Get_Mask_Text_Color(), Nearest_Color_Index(128, 128, 128));
}

TEST_F(Mask_Area, ProgramHintsPageByTheSwitches) {
    // A switch of 1 means that the hint is on. The page counts the zeros: {0, 0, 1, 0} gives
    // "drei" and the plural "sind", while one or none gives the singular "ist". The button is
    // active as soon as one hint is off.
    struct Case { int switches[4]; const char* first; const char* count; const char* button; int active; };
    const Case cases[] = {
        {{1, 1, 1, 1}, "Von insgesamt vier möglichen Programmhinweisen ist"_ct, "keiner", "0 Hinweis wieder aktivieren", 0},
        {{1, 0, 1, 1}, "Von insgesamt vier möglichen Programmhinweisen ist"_ct, "einer", "1 Hinweis wieder aktivieren", 1},
        {{0, 0, 1, 0}, "Von insgesamt vier möglichen Programmhinweisen sind"_ct, "drei", "3 Hinweise wieder aktivieren", 1},
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        // The page takes a writable array, as it can switch hints on, so each case works on a
        // copy.
        int switches[4] = {c.switches[0], c.switches[1], c.switches[2], c.switches[3]};
        Draw_Program_Hints_Page(area, switches, 500);
        const auto t = Texts_Of(All());
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(t[0].text, c.first);
        // Centred in the page width: x = round((500 - (width + 3)) / 2), 7 px a character.
        EXPECT_EQ(t[0].x, Round_Half_Away((500 - (7 * static_cast<int>(t[0].text.size()) + 3)) / 2.0));
        EXPECT_EQ(t[0].y, 50);
        EXPECT_EQ(t[1].text, c.count);
        EXPECT_EQ(t[2].text, "deaktiviert.");
        // Stays null if the page adds no button, which the assertion below catches before the
        // pointer is used.
        SVA_ELEMENT* button = nullptr;
        for (SVA_ELEMENT* e : All())
            if (e->kind == SVA_BITMAP_BUTTON) button = e;
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->second_text, c.button);
        EXPECT_EQ(*button->active, c.active);
        EXPECT_EQ(button->x1, 144); // (500 - 212) / 2
        EXPECT_EQ(button->y1, 130);
    }
}

TEST_F(Mask_Area, PressingTheButtonSwitchesAllHintsOn) {
    int switches[4] = {0, 1, 0, 1};
    Draw_Program_Hints_Page(area, switches, 500);
    // The area has to be shown before the press, which is given in screen coordinates: (160, 155)
    // is the view point (150, 135), just inside the button.
    Show_Scrollable_View_Area(area);
    // The button at (144, 130) of the view, whose top-left is the screen point (10, 20).
    propsheet_test::Press(10 + 150, 20 + 135);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    Clear_Scrollable_View_Area(area);
    // The switches are compared only after the page is drawn again, so the press may take effect
    // as late as in this call.
    Draw_Program_Hints_Page(area, switches, 500);
    EXPECT_EQ((std::vector<int>{switches[0], switches[1], switches[2], switches[3]}), (std::vector<int>{1, 1, 1, 1}));
    // A negative area adds nothing, but the switches are still looked after.
    switches[2] = 0;
    // The press was used up by the draw before; if it were still pending, this call would switch
    // the hint on again.
    Draw_Program_Hints_Page(-1, switches, 500);
    EXPECT_EQ(switches[2], 0);
}
