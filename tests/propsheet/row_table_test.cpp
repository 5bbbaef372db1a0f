// Row tables: the row list, 55 tables, the buttons by scripted clicks, the column menu
// with sorting and filling, and the fill dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core_charset.h"
#include "platform_record.h"
#include "propsheet_fixture.h"
#include "row_table.h"

using platform::Recorded_Calls_Of;
using Args = std::vector<std::string>;

namespace {

struct Row {
    double value;
    double second;
};

// Rows of 20 pixels from y 30, x 20 .. 250 in the fixture's area (view (10, 20)).
class Row_Tables : public propsheet_test::Sheet_With_Area {
protected:
    void SetUp() override {
        Sheet_With_Area::SetUp();
        table = Create_Row_Table(area, 30, 20, 250, 20, sizeof(Row), nullptr);
        ASSERT_GE(table, 0);
    }
    void TearDown() override {
        Free_Row_Tables_of_Area(area);
        Sheet_With_Area::TearDown();
    }
    void Add(std::initializer_list<double> values) {
        for (double v : values) {
            const Row r{v, -v};
            Append_Row(table, &r);
        }
    }
    std::vector<double> Values() {
        std::vector<double> out;
        for (void* r = First_Row(table); r; r = Next_Row(table)) out.push_back(static_cast<Row*>(r)->value);
        return out;
    }
    // A click at a content point of the area, handed to the table.
    int Click_At(int x, int y) {
        Clear_Scrollable_View_Area(area);
        Draw_Row_Table(table);
        Show_Scrollable_View_Area(area);
        propsheet_test::Press(10 + x, 20 + y);
        platform::Script_Mouse_Event(10 + x, 20 + y, 0);
        return Handle_Row_Table_Event(table);
    }
    int Count_Kind(int kind) {
        int n = 0;
        for (SVA_ELEMENT* e : propsheet_test::Elements(area)) n += e->kind == kind;
        return n;
    }
    int table = -1;
};

} // namespace

TEST_F(Row_Tables, ListOperations) {
    EXPECT_EQ(Row_Count(table), 0);
    EXPECT_EQ(First_Row(table), nullptr);
    Add({3, 1, 2});
    EXPECT_EQ(Row_Count(table), 3);
    EXPECT_EQ(Values(), (std::vector<double>{3, 1, 2}));
    void* second = First_Row(table);
    second = Next_Row(table);
    EXPECT_EQ(Row_Index(table, second), 2);
    EXPECT_EQ(Row_Index(table, &table), 0);
    Clear_Row_Table(table);
    EXPECT_EQ(Row_Count(table), 0);
    // Invalid or free tables do nothing.
    Append_Row(60, nullptr);
    EXPECT_EQ(Row_Count(60), 0);
    EXPECT_EQ(Row_Count(-1), 0);
    EXPECT_EQ(First_Row(54), nullptr);
}

TEST_F(Row_Tables, FiftyFiveTablesAtMost) {
    std::vector<int> made;
    for (int i = 0; i < 60; ++i) made.push_back(Create_Row_Table(area, 0, 0, 100, 20, 8, nullptr));
    EXPECT_EQ(made[53], 54);
    EXPECT_EQ(made[54], -1); // the fixture's table is the first
    Free_Row_Table(17);
    EXPECT_EQ(Create_Row_Table(area, 0, 0, 100, 20, 8, nullptr), 17);
}

TEST_F(Row_Tables, DrawingBandsButtonsNumbersAndColumns) {
    static std::vector<Args> painted;
    painted.clear();
    Free_Row_Table(table);
    table = Create_Row_Table(area, 30, 20, 250, 20, sizeof(Row), [](int mode, int a, int x, int y, const void* r) {
        painted.push_back({std::to_string(mode), std::to_string(a), std::to_string(x), std::to_string(y),
                           std::to_string(static_cast<const Row*>(r)->value)});
    });
    Add({1, 2});
    Enable_Row_Table_Button(table, ROW_DELETE_BUTTON, 200, 2);
    Enable_Row_Table_Button(table, ROW_DUPLICATE_BUTTON, 180, 2);
    Enable_Row_Table_Button(table, ROW_APPEND_BUTTON, 5, 2);
    Enable_Row_Table_Button(table, ROW_NUMBERS, 15, 14);
    Add_Row_Table_Column(table, 100, 15, 0, ROW_COLUMN_SORTABLE, nullptr, 0);
    Draw_Row_Table(table);
    EXPECT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[1], (Args{"1", std::to_string(area), "20", "50", "2.000000"}));
    const auto e = propsheet_test::Elements(area);
    // Row 1: band from 6 pixels higher, delete picture and area, duplicate picture and
    // area, number; row 2 the same; no append button without a template; the column.
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e[0]->kind, SVA_FILLED_RECT);
    EXPECT_EQ((std::vector<int>{e[0]->x1, e[0]->y1, e[0]->x2, e[0]->y2}), (std::vector<int>{20, 24, 250, 50}));
    EXPECT_EQ(e[0]->colour, Nearest_Color_Index(232, 232, 232));
    EXPECT_EQ(e[1]->kind, SVA_TREE_IMAGE);
    EXPECT_EQ((std::vector<int>{e[1]->x1, e[1]->y1, e[1]->x2, e[1]->y2}), (std::vector<int>{220, 32, 234, 48}));
    EXPECT_EQ(e[2]->kind, SVA_CLICK_AREA);
    EXPECT_STREQ(e[2]->second_text, "Zeile löschen"_ct);
    EXPECT_EQ(e[2]->aux, 18);
    EXPECT_STREQ(e[4]->second_text, "Zeile duplizieren");
    EXPECT_EQ(e[5]->kind, SVA_TEXT);
    EXPECT_STREQ(e[5]->text, "1:");
    EXPECT_EQ(e[5]->colour, Nearest_Color_Index(130, 130, 130));
    EXPECT_EQ(e[5]->x1, 35 - 14); // right-aligned at 35: "1:" is 14 wide
    EXPECT_EQ(Count_Kind(SVA_CLICK_AREA), 2 * 2 + 1);
    // With a template the append button follows the last row.
    const Row t{0, 0};
    Set_Row_Template(table, &t);
    Clear_Scrollable_View_Area(area);
    Draw_Row_Table(table);
    EXPECT_EQ(Count_Kind(SVA_CLICK_AREA), 2 * 2 + 2);
    bool append = false;
    for (SVA_ELEMENT* el : propsheet_test::Elements(area))
        if (el->kind == SVA_CLICK_AREA && el->second_text && std::string(el->second_text) == "neue Zeile anfügen"_ct) {
            append = true;
            EXPECT_EQ(el->y1, 30 + 40 + 2);
        }
    EXPECT_TRUE(append);
}

TEST_F(Row_Tables, DeleteDuplicateAndAppendByClicks) {
    Add({1, 2, 3});
    const Row t{9, 9};
    Set_Row_Template(table, &t);
    Enable_Row_Table_Button(table, ROW_DELETE_BUTTON, 200, 2);
    Enable_Row_Table_Button(table, ROW_DUPLICATE_BUTTON, 180, 2);
    Enable_Row_Table_Button(table, ROW_APPEND_BUTTON, 5, 2);
    // Delete row 2 (its button at (220, 52)).
    EXPECT_EQ(Click_At(225, 58), 2);
    EXPECT_EQ(Values(), (std::vector<double>{1, 3}));
    // Duplicate row 1: the copy right after it.
    EXPECT_EQ(Click_At(205, 38), 2);
    EXPECT_EQ(Values(), (std::vector<double>{1, 1, 3}));
    // Append after the last row (y 90): a copy of the template.
    EXPECT_EQ(Click_At(10 + 20, 30 + 60 + 8), 2);
    EXPECT_EQ(Values(), (std::vector<double>{1, 1, 3, 9}));
    // The tail is right after a duplicate of the last row.
    EXPECT_EQ(Click_At(205, 30 + 60 + 8), 2);
    const Row tail{0, 0};
    Append_Row(table, &tail);
    EXPECT_EQ(Values(), (std::vector<double>{1, 1, 3, 9, 9, 0}));
    // At a maximum of 6 rows neither duplicate nor append reacts.
    Set_Max_Rows(table, 6);
    EXPECT_EQ(Click_At(205, 38), 1);
    EXPECT_EQ(Row_Count(table), 6);
    EXPECT_EQ(Click_At(10 + 20, 30 + 120 + 8), 1); // the append row's place: nothing there
    EXPECT_EQ(Row_Count(table), 6);
    // A click outside the table is not the table's.
    EXPECT_EQ(Click_At(270, 38), 0);
}

TEST_F(Row_Tables, SortingThroughTheColumnMenu) {
    Add({3, 1, 2});
    void* first = First_Row(table);
    Add_Row_Table_Column(table, 100, 15, 0, ROW_COLUMN_SORTABLE | ROW_COLUMN_FILLABLE, nullptr, 0);
    // The column button at (100, 15): menu entry 0 ("Spalte sortieren"), submenu entry 0
    // ("aufsteigend").
    platform::Script_Answer("Menue_Manager", 0);
    platform::Script_Answer("Menue_Manager", 0);
    EXPECT_EQ(Click_At(100, 15), 1);
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(First_Row(table), first); // the nodes stay, their contents move
    EXPECT_EQ(static_cast<Row*>(first)->second, -1.0);
    platform::Script_Answer("Menue_Manager", 0);
    platform::Script_Answer("Menue_Manager", 1);
    Click_At(100, 15);
    EXPECT_EQ(Values(), (std::vector<double>{3, 2, 1}));
    // A column that cannot be sorted: the entry is inactive and runs nothing.
    Free_Row_Table(table);
    table = Create_Row_Table(area, 30, 20, 250, 20, sizeof(Row), nullptr);
    Add({3, 1, 2});
    Add_Row_Table_Column(table, 100, 15, 0, ROW_COLUMN_FILLABLE, nullptr, 0);
    platform::Script_Answer("Menue_Manager", 0);
    platform::Script_Answer("Menue_Manager", 0);
    Click_At(100, 15);
    EXPECT_EQ(Values(), (std::vector<double>{3, 1, 2}));
}

TEST_F(Row_Tables, SortingEdgeCases) {
    Add_Row_Table_Column(table, 100, 15, 0, ROW_COLUMN_SORTABLE, nullptr, 8);
    ROW_TABLE_COLUMN* column = Row_Table_Slot(table)->first_column;
    propsheet::Set_Current_Row_Table_Column(table, column);
    Sort_Column_Ascending(); // empty
    Add({5});
    Sort_Column_Descending(); // one row
    EXPECT_EQ(Values(), (std::vector<double>{5}));
    Add({7, 6});
    // Sorted by the second double (offset 8): -5, -7, -6 descending.
    Sort_Column_Descending();
    EXPECT_EQ(Values(), (std::vector<double>{5, 6, 7}));
}

namespace {

// The fill dialog driven at each of its waits: a step gets the sheet's elements (first
// row, last row, the two alternatives, start, increment, buttons), queues edits for the
// next wait and answers this one.
std::vector<std::function<void(const std::vector<int>&)>> fill_steps;

void Fill_Dialog_Wait() {
    const platform::Sheet* s = platform::Current_Sheet();
    if (fill_steps.empty() || !s) return;
    auto step = fill_steps.front();
    fill_steps.erase(fill_steps.begin());
    step(s->elements);
}

enum { kFirst = 0, kLast = 1, kColumn = 2, kRange = 3, kStart = 4, kIncrement = 5 };

void Edit(const std::vector<int>& e, int which, const std::string& text) { platform::Script_Sheet_Edit(e[which], text); }
void Answer(int code) { platform::Script_Answer("Edit_Prop_Sheet", code); }

class Fill_Dialog : public Row_Tables {
protected:
    void SetUp() override {
        Row_Tables::SetUp();
        Add_Row_Table_Column(table, 100, 15, 0, ROW_COLUMN_FILLABLE, "%8.2f", 0);
        propsheet::Set_Current_Row_Table_Column(table, Row_Table_Slot(table)->first_column);
        fill_steps.clear();
        Define_Call_Allways_Function(Fill_Dialog_Wait);
        Activate_Call_Allways_Function(1);
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Row_Tables::TearDown();
    }
};

} // namespace

TEST_F(Fill_Dialog, WholeColumnAndRowRange) {
    Add({0, 0, 0, 0});
    fill_steps = {
        [](const std::vector<int>& e) {
            Edit(e, kStart, "10");
            Edit(e, kIncrement, "5");
            Answer(0); // ignored
        },
        [](const std::vector<int>&) { Answer(1); },
    };
    platform::Clear_Recorded_Calls();
    Fill_Column_Dialog();
    EXPECT_EQ(Values(), (std::vector<double>{10, 15, 20, 25}));
    const auto define = Recorded_Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(define.size(), 1u);
    EXPECT_EQ(define[0].args, (Args{"477", "393", "803", "631", "1", "0", "Tabellenspalte belegen", "11", "1"}));
    // The value fields take as many characters as the format gives for 1.0: 8.
    const auto floats = Recorded_Calls_Of("Add_Float_to_PS");
    ASSERT_EQ(floats.size(), 4u);
    EXPECT_EQ(floats[0].args, (Args{"567", "484", "5", "%5.0f", "1", "4"}));
    EXPECT_EQ(floats[2].args, (Args{"674", "526", "8", "%8.2f", "1", "0"}));
    EXPECT_EQ(Recorded_Calls_Of("msStCu")[0].args, (Args{"504", "611"}));

    // Rows 2 .. 3 of five: start 1, increment 1; rows 1, 4 and 5 keep their values.
    Add({0});
    fill_steps = {
        [](const std::vector<int>& e) {
            Edit(e, kRange, "1");
            Answer(0);
        },
        [](const std::vector<int>& e) {
            Edit(e, kFirst, "2");
            Edit(e, kLast, "3");
            Edit(e, kStart, "1");
            Edit(e, kIncrement, "1");
            Answer(3); // the mode changed: the row fields become active
        },
        [](const std::vector<int>&) { Answer(1); },
    };
    Fill_Column_Dialog();
    EXPECT_EQ(Values(), (std::vector<double>{10, 1, 2, 25, 0}));
    // Cancel changes nothing.
    fill_steps = {[](const std::vector<int>& e) {
                      Edit(e, kStart, "99");
                      Answer(0);
                  },
                  [](const std::vector<int>&) { Answer(2); }};
    Fill_Column_Dialog();
    EXPECT_EQ(Values(), (std::vector<double>{10, 1, 2, 25, 0}));
}

TEST_F(Fill_Dialog, RowFieldsFollowTheMode) {
    Add({0, 0});
    fill_steps = {
        [](const std::vector<int>& e) {
            Edit(e, kRange, "1"); // typed now, taken at the next wait
            Answer(0);
        },
        [](const std::vector<int>&) { Answer(3); },
        [](const std::vector<int>&) { Answer(2); },
    };
    platform::Clear_Recorded_Calls();
    Fill_Column_Dialog();
    // Inactive at first; the mode "Zeilenausschnitt" makes them active.
    std::vector<std::string> activity;
    for (const auto& c : Recorded_Calls_Of("Change_Activity_PS")) activity.push_back(c.args[1]);
    EXPECT_EQ(activity, (std::vector<std::string>{"-1", "-1", "1", "1"}));
}

TEST_F(Fill_Dialog, FirstAndLastRowStayInOrder) {
    Add({0, 0, 0, 0, 0});
    fill_steps = {
        [](const std::vector<int>& e) {
            Edit(e, kRange, "1");
            Answer(0);
        },
        [](const std::vector<int>& e) {
            Edit(e, kLast, "2");
            Edit(e, kFirst, "4");
            Answer(3);
        },
        // A first row of 4 above the last row 2: the last row follows.
        [](const std::vector<int>& e) {
            Edit(e, kStart, "7");
            Answer(4);
        },
        [](const std::vector<int>&) { Answer(1); },
    };
    Fill_Column_Dialog();
    EXPECT_EQ(Values(), (std::vector<double>{0, 0, 0, 7, 0}));
}

TEST_F(Fill_Dialog, TheColumnMenuOpensIt) {
    Add({0, 0, 0});
    // The column button at (100, 15), menu entry 1 ("Spalte belegen"): start 4, step 2.
    fill_steps = {
        [](const std::vector<int>& e) {
            Edit(e, kStart, "4");
            Edit(e, kIncrement, "2");
            Answer(0);
        },
        [](const std::vector<int>&) { Answer(1); },
    };
    platform::Script_Answer("Menue_Manager", 1);
    EXPECT_EQ(Click_At(100, 15), 1);
    EXPECT_EQ(Values(), (std::vector<double>{4, 6, 8}));
    EXPECT_EQ(Recorded_Calls_Of("Define_Prop_Sheet").back().args[6], "Tabellenspalte belegen");
}
