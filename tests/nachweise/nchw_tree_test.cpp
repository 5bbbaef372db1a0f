// The verification tree: its items, labels, flags, kinds and handles, the host's type
// filter, the current object found again after a rebuild, clearing, and the pages its
// events open.
#include "nchw_tree.h"

#include "nchw_manager_state.h"
#include "nchw_pages.h"
#include "nchw_sheet_fixture.h"

namespace {

int Rejects_221(int type_id) { return type_id != 221; }

class NchwTree : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        v1 = Nachweis(1, 500, "Eurocode GZT   ");
        e1 = Rule(v1, 1, "automatisch (suv Bs)", 1, 1);
        k1 = Lkom(v1, 1, "LK 1");
        k2 = Lkom(v1, 2, "LK 2");
        g1 = Gen(v1, 1, "Generierungsvorschrift 1");
        v2 = Nachweis(7, 221, "Holz");
        v2->tree_state = 0;
        Define_Prop_Sheet(0, 0, 691, 438, 1, 0, "Verwaltung", 10, 1);
    }
    void TearDown() override {
        Close_Nchw_Tree();
        NchwSheetFresh::TearDown();
    }
    static void Open() {
        TREEVIEW_AREA area{5, 73, 255, 424, 18, Nchw_Tree_Event, 51};
        ASSERT_EQ(Open_Nchw_Tree(&area), 1);
    }
    struct Row {
        std::string text;
        int depth, flags, kind;
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Rows() {
        std::vector<Row> out;
        for (const platform::Tree_Row& r : platform::Tree_Rows(Get_Nchw_Tree()))
            out.push_back({r.item->text, r.depth, r.item->flags, r.item->kind});
        return out;
    }
    NCHW_DATA *v1, *v2;
    NCHW_EXTR* e1;
    NCHW_LKOM *k1, *k2;
    NCHW_LKOMGEN* g1;
};

// Labels "%d: %s" without trailing blanks; the root expanded, a verification with its
// tree_state, its objects as leaves; a collapsed verification shows no children.
TEST_F(NchwTree, ItemsLabelsFlagsAndKinds) {
    Open();
    const std::vector<Row> expected = {
        {"Nachweise", 0, 0x8002, NCHW_TREE_ROOT},
        {"1: Eurocode GZT", 1, 0x8002, NCHW_TREE_NACHWEIS},
        {"1: automatisch (suv Bs)", 2, 0x8010, NCHW_TREE_EXTR},
        {"1: LK 1", 2, 0x8010, NCHW_TREE_LKOM},
        {"2: LK 2", 2, 0x8010, NCHW_TREE_LKOM},
        {"1: Generierungsvorschrift 1", 2, 0x8010, NCHW_TREE_LKOMGEN},
        {"7: Holz", 1, 0x8000, NCHW_TREE_NACHWEIS},
    };
    EXPECT_EQ(Rows(), expected);
    // Handles lead back to the objects' items.
    EXPECT_EQ(Nchw_Tree_Item(k2->tree_item)->object, k2);
    EXPECT_EQ(Nchw_Tree_Item(v2->tree_item)->object, v2);
    EXPECT_EQ(Nchw_Tree_Item(g1->tree_item)->icon, 3);
}

TEST_F(NchwTree, TheHostsTypeFilterLeavesVerificationsOut) {
    Nchw_Manager().args.type_filter = Rejects_221;
    Open();
    EXPECT_EQ(Rows().back().text, "1: Generierungsvorschrift 1");
    EXPECT_EQ(v2->tree_item, 0);
}

// Nothing happens while the manager has no tree.
TEST_F(NchwTree, BuildAndClearDoNothingWhileClosed) {
    Nchw_Manager().cur_nachweis = 1;
    Build_Nchw_Tree(0);
    Clear_Nchw_Tree(1);
    EXPECT_EQ(Get_Nchw_Tree(), nullptr);
    EXPECT_EQ(v1->tree_item, 0);
    EXPECT_EQ(Nchw_Manager().cur_nachweis, 1);
    EXPECT_TRUE(platform::Recorded_Calls_Of("newTreeView").empty());
}

// The current numbers are remembered and found again; the object found is current and
// its item selected. A collective of another verification with the same number is not.
TEST_F(NchwTree, RebuildFindsTheCurrentObjectAgain) {
    Open();
    Set_Current_Lkom(k2);
    Lkom(v2, 2, "anderes LK 2");
    Build_Nchw_Tree(0);
    EXPECT_EQ(Nchw_Current.lkom, k2);
    EXPECT_EQ(Nchw_Current.nachweis, nullptr);
    EXPECT_EQ(Nchw_Manager().cur_nachweis, 1);
    EXPECT_EQ(Nchw_Manager().cur_lkom, 2);
    EXPECT_EQ(Nchw_Manager().cur_extr, -1);
    EXPECT_EQ(platform::Tree_Selection(Get_Nchw_Tree()), Nchw_Tree_Item(k2->tree_item));
    // An object that went away leaves nothing current and nothing selected.
    Clear_Nchw_Tree(0);
    Free_Lkom(k2);
    Build_Nchw_Tree(0);
    EXPECT_EQ(Nchw_Current.lkom, nullptr);
    EXPECT_EQ(Nchw_Manager().cur_lkom, -1);
}

TEST_F(NchwTree, ClearRemovesEveryVerificationsItemsAndHandles) {
    Open();
    Clear_Nchw_Tree(1);
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Nachweise", 0, 0x8002, NCHW_TREE_ROOT}}));
    for (int handle : {v1->tree_item, e1->tree_item, k1->tree_item, k2->tree_item, g1->tree_item, v2->tree_item})
        EXPECT_EQ(handle, 0);
    EXPECT_EQ(platform::Recorded_Calls_Of("redrawTreeView").size() > 0, true);
}

// A click on a row (the tree's code handed to updateTreeView) opens the page of its
// object; a double click on a verification keeps its state in tree_state.
TEST_F(NchwTree, EventsOpenPagesAndKeepTheExpandedState) {
    Open();
    TREEVIEW* tree = Get_Nchw_Tree();
    platform::Script_Tree_Event(tree, 3, TREEVIEW_EVENT_SELECT);  // "1: LK 1"
    EXPECT_EQ(updateTreeView(tree, 0, 0, platform::Tree_Area(tree).code), 0);
    EXPECT_EQ(Nchw_Current.lkom, k1);
    platform::Script_Tree_Event(tree, 1, TREEVIEW_EVENT_TOGGLE);  // double click on "1: Eurocode GZT"
    updateTreeView(tree, 0, 0, platform::Tree_Area(tree).code);
    EXPECT_EQ(Nchw_Current.nachweis, v1);
    EXPECT_EQ(v1->tree_state, 0);
    EXPECT_EQ(Nchw_Tree_Item(v1->tree_item)->flags & TREEVIEW_ITEM_EXPANDED, 0);
    platform::Script_Tree_Event(tree, 0, TREEVIEW_EVENT_SELECT);  // the root: the empty page
    updateTreeView(tree, 0, 0, platform::Tree_Area(tree).code);
    EXPECT_EQ(Nchw_Current.nachweis, nullptr);
    EXPECT_EQ(Nchw_Manager().forbid_delete, 1);
}

} // namespace
