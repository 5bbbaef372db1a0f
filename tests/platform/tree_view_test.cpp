// Tree views: items owned by the tree, shown rows, selection, opening and closing
// through the sheet's event code, and the pictures per item kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform_record.h"
#include "screen_text.h"
#include "tree_view.h"

namespace {

// An item as the callers make it: malloc'd with a malloc'd text.
TREEVIEW_ITEM* Item(const char* text, int flags, int kind) {
    auto* item = static_cast<TREEVIEW_ITEM*>(std::malloc(sizeof(TREEVIEW_ITEM)));
    item->text = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(item->text, text);
    item->flags = flags;
    item->object = nullptr;
    item->icon = kind;
    item->kind = kind;
    item->data = nullptr;
    return item;
}

std::vector<std::string> Rows(TREEVIEW* tree) {
    std::vector<std::string> out;
    for (int row = 0; TREEVIEW_ITEM* item = getTreeViewElementAtPosition(tree, row); ++row) out.push_back(item->text);
    return out;
}

// The load structure of a small model: root, two actions (the second closed), a
// folder with a load case inside the first.
class TreeView : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Reset_Window_Library();
        platform::Clear_Recorded_Calls();
        tree = newTreeView();
        root = addTreeViewItem(tree, nullptr, Item("Gesamte Belastung", 0x8002, 3));
        g = addTreeViewItem(tree, root, Item("1: Eigengewicht", 0x8002, 0));
        folder = addTreeViewItem(tree, g, Item("Ordner", 0x8002, 5));
        lf1 = addTreeViewItem(tree, folder, Item("1: Decke", 0x8010, 1));
        q = addTreeViewItem(tree, root, Item("2: Nutzlast", 0x8000, 0));
        lf2 = addTreeViewItem(tree, q, Item("2: Buero", 0x8010, 1));
    }
    void TearDown() override {
        deleteTreeView(tree); // frees every item (checked by the sanitizer)
        platform::Reset_Window_Library();
    }
    TREEVIEW* tree = nullptr;
    TREEVIEW_ITEM *root, *g, *folder, *lf1, *q, *lf2;
};

} // namespace

TEST_F(TreeView, RowsCountTheShownItems) {
    EXPECT_EQ(Rows(tree), (std::vector<std::string>{"Gesamte Belastung", "1: Eigengewicht", "Ordner", "1: Decke",
                                                    "2: Nutzlast"}));
    EXPECT_EQ(getTreeViewElementAtPosition(tree, 5), nullptr);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, -1), nullptr);
    const auto rows = platform::Tree_Rows(tree);
    EXPECT_EQ(rows[3].depth, 3);
    EXPECT_TRUE(rows[4].has_children);
}

TEST_F(TreeView, SelectExpandAndCollapseThroughTheSheetCode) {
    TREEVIEW_AREA area{10, 80, 320, 500, 16, nullptr, 48};
    activateTreeView(tree, &area);
    struct Step {
        int row;
        int event;
        int code;
        int result;
        const char* selected;
        int selected_row;
        size_t rows;
    };
    const Step steps[] = {
        {3, TREEVIEW_EVENT_SELECT, 48, 1, "1: Decke", 3, 5},
        {4, TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE, 48, 1, "2: Nutzlast", 4, 6}, // opens
        {5, TREEVIEW_EVENT_SELECT, 47, 0, "2: Nutzlast", 4, 6},  // another code: nothing
        {1, TREEVIEW_EVENT_TOGGLE, 48, 1, "2: Nutzlast", 2, 4},   // closes the action, keeps the selection
        {3, TREEVIEW_EVENT_TOGGLE, 48, 0, "2: Nutzlast", 2, 4},   // "2: Buero" has no children
    };
    for (const Step& s : steps) {
        platform::Script_Tree_Event(tree, s.row, s.event);
        EXPECT_EQ(updateTreeView(tree, 0, 0, s.code), s.result) << s.row;
        TREEVIEW_ITEM* item = nullptr;
        int row = -9;
        ASSERT_EQ(getTreeViewSelection(tree, &item, &row), 1);
        EXPECT_STREQ(item->text, s.selected);
        EXPECT_EQ(row, s.selected_row);
        EXPECT_EQ(Rows(tree).size(), s.rows) << s.row;
    }
    EXPECT_EQ(g->flags, 0x8000); // closed
    EXPECT_EQ(q->flags, 0x8002); // open
}

TEST_F(TreeView, TheCallersEventFunctionGetsTheEvent) {
    static TREEVIEW_ITEM* seen = nullptr;
    static int seen_event = 0;
    TREEVIEW_AREA area{0, 0, 100, 100, 16,
                       [](TREEVIEW* t, TREEVIEW_ITEM* item, int event, int extra) {
                           seen = item;
                           seen_event = event;
                           return Default_TreeView_Check_Event_Fct(t, item, event, extra) + 10;
                       },
                       50};
    activateTreeView(tree, &area);
    platform::Script_Tree_Event(tree, 2, TREEVIEW_EVENT_SELECT);
    EXPECT_EQ(updateTreeView(tree, 0, 0, 50), 11);
    EXPECT_EQ(seen, folder);
    EXPECT_EQ(seen_event, TREEVIEW_EVENT_SELECT);
    EXPECT_EQ(updateTreeView(tree, 0, 0, 50), 0); // the event was taken
}

TEST_F(TreeView, ShowingAnItemOpensItsAncestorsAndSelectsIt) {
    showTreeViewElement(tree, lf2, 1);
    TREEVIEW_ITEM* item = nullptr;
    int row = -1;
    ASSERT_EQ(getTreeViewSelection(tree, &item, &row), 1);
    EXPECT_EQ(item, lf2);
    EXPECT_EQ(row, 5);
    EXPECT_TRUE(q->flags & TREEVIEW_ITEM_EXPANDED);
    clearTreeViewSelection(tree);
    EXPECT_EQ(getTreeViewSelection(tree, &item, &row), 0);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(row, -1);
}

TEST_F(TreeView, RemovingAnItemFreesItsSubtreeAndForgetsTheSelection) {
    setTreeViewSelection(tree, lf1);
    removeTreeViewElement(tree, g);
    EXPECT_EQ(Rows(tree), (std::vector<std::string>{"Gesamte Belastung", "2: Nutzlast"}));
    EXPECT_EQ(getTreeViewSelection(tree, nullptr, nullptr), 0);
    // An unknown parent refuses the item, which stays the caller's.
    TREEVIEW_ITEM* stray = Item("x", 0x8010, 1);
    TREEVIEW_ITEM other{};
    EXPECT_EQ(addTreeViewItem(tree, &other, stray), nullptr);
    std::free(stray->text);
    std::free(stray);
}

// A new text for an item: the item stays where it is, with its flags and selection, also
// in a closed branch; an item the tree does not hold keeps its text.
TEST_F(TreeView, AnItemTakesANewText) {
    setTreeViewSelection(tree, lf1);
    setTreeViewItemText(tree, lf1, "1: Decke Nord");
    setTreeViewItemText(tree, lf2, "2: Lager");
    EXPECT_EQ(Rows(tree), (std::vector<std::string>{"Gesamte Belastung", "1: Eigengewicht", "Ordner", "1: Decke Nord",
                                                     "2: Nutzlast"}));
    EXPECT_STREQ(lf2->text, "2: Lager");
    EXPECT_EQ(platform::Tree_Selection(tree), lf1);
    EXPECT_EQ(lf1->flags, 0x8010);
    EXPECT_EQ(q->flags, 0x8000);
    TREEVIEW_ITEM other{};
    other.text = nullptr;
    setTreeViewItemText(tree, &other, "x");
    EXPECT_EQ(other.text, nullptr);
}

TEST_F(TreeView, KindTableChoosesThePictureByState) {
    static const int palette[] = {0x000000, -1};
    static const unsigned char pixels[] = {0, 1, 1, 0};
    static const TREEVIEW_IMAGE a{2, 2, palette, 2, pixels}, b = a, c = a, d = a;
    const TREEVIEW_IMAGE* images[] = {&a, &b, &c, &d};
    // Kind 0: plain a, selected b, open c, open and selected d; every other kind a.
    std::vector<int> kinds(10 * 4, 0);
    kinds[0] = 0;
    kinds[1] = 1;
    kinds[2] = 2;
    kinds[3] = 3;
    setTreeViewImages(tree, images, 4, kinds.data(), 10);
    EXPECT_EQ(platform::Tree_Item_Image(tree, g), &c); // open
    setTreeViewSelection(tree, g);
    EXPECT_EQ(platform::Tree_Item_Image(tree, g), &d);
    EXPECT_EQ(platform::Tree_Item_Image(tree, q), &a); // closed, not selected
    EXPECT_EQ(platform::Tree_Item_Image(tree, lf1), &a);
    TREEVIEW_COLOURS colours{};
    EXPECT_EQ(getTreeViewColours(tree, &colours), 1);
    colours.background = Nearest_RGB_Color(255, 251, 240);
    setTreeViewColours(tree, &colours);
    EXPECT_EQ(platform::Tree_Colours(tree).background, 0xFFFBF0);
}
