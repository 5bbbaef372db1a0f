// The load tree on a small model: which items it holds, in which order, with which
// texts, kinds, flags and objects; the selection from the current ids; collapsing kept
// across a rebuild; the items gone with the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_fresh.h"
#include "einw_manager_state.h"
#include "einw_model_fixture.h"
#include "einw_tree.h"
#include "einw_tree_rows.h"
#include "screen_text.h"
#include "ttool_strings.h"

namespace {

// Every item of the tree, also below closed ones, as depth, text, kind, flags and object.
struct Tree_Item_Row {
    int depth;
    std::string text;
    int kind;
    int flags;
    void* object;
    bool operator==(const Tree_Item_Row&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Tree_Item_Row& r) {
    return os << r.depth << " '" << r.text << "' kind " << r.kind << " flags 0x" << std::hex << r.flags << std::dec;
}

std::vector<Tree_Item_Row> All_Items(TREEVIEW* tree) {
    std::vector<Tree_Item_Row> rows;
    for (const platform::Tree_Row& r : All_Tree_Rows(tree))
        rows.push_back({r.depth, r.item->text, r.item->kind, r.item->flags, r.item->object});
    return rows;
}

// Two actions; a folder of the first, collapsed, holding a nested folder with a host
// load case; a load case of the second action lying in the first action's folder; host
// load cases directly under an action and without action; two imperfections.
//
//   A1 Eigengewicht            A2 Schnee (collapsed)
//     F1 Ausbau (collapsed)       L5 Schnee rechts (host)
//       F2 Estrich: L3 (host)
//       L2 Putz, L4 Schnee links (action A2)
//     L1 Eigenlast
//   without action: L6 frei (host), L7 frei 2; imperfections I1, I2
struct Tree_Model {
    EINW_DATA* a1;
    EINW_DATA* a2;
    EINW_ORDNER* f1;
    EINW_ORDNER* f2;
    EINW_LASTFALL* l[8];
    EINW_IMPERF* i1;
    EINW_IMPERF* i2;

    // The model fixture's objects; ids unlike numbers, so that the texts show numbers.
    static EINW_DATA* Action(const char* name, int tree_state) {
        EINW_DATA* e = Einw_Model_Fixture::Action(name, 2, 1);
        e->id += 10;
        e->tree_state = tree_state;
        return e;
    }
    static EINW_ORDNER* Folder(const char* name, EINW_DATA* action, EINW_ORDNER* parent, int tree_state) {
        EINW_ORDNER* o = Einw_Model_Fixture::Folder(name, action, parent, 0, 0);
        o->tree_state = tree_state;
        return o;
    }
    static EINW_LASTFALL* Case(const char* name, EINW_DATA* action, EINW_ORDNER* folder, int host) {
        EINW_LASTFALL* lf = Einw_Model_Fixture::Case(name, action, folder);
        lf->id += 100;
        lf->host_linked = host;
        return lf;
    }
    static EINW_IMPERF* Imperf(const char* name) {
        EINW_IMPERF* im = Einw_Model_Fixture::Imperf(name);
        im->id += 200;
        return im;
    }

    Tree_Model() {
        a1 = Action("Eigengewicht", 2);
        a2 = Action(" Schnee", 0);
        f1 = Folder("  Ausbau", a1, nullptr, 0);
        f2 = Folder("Estrich", a1, f1, 2);
        l[0] = nullptr;
        l[1] = Case("Eigenlast", a1, nullptr, 0);
        l[2] = Case("Putz", a1, f1, 0);
        l[3] = Case("Estrich", a1, f2, 1);
        l[4] = Case("Schnee links", a2, f1, 0);
        l[5] = Case("Schnee rechts", a2, nullptr, 1);
        l[6] = Case("frei", nullptr, nullptr, 1);
        l[7] = Case("frei 2", nullptr, nullptr, 0);
        i1 = Imperf("Vorkrümmung"_ct);
        i2 = Imperf("Schiefstellung");
    }
};

using EinwTree = EinwFresh;

TEST_F(EinwTree, ItemsOfASmallModel) {
    Tree_Model m;
    Build_Einw_Tree(1);
    TREEVIEW* tree = Get_Einw_Tree();
    ASSERT_NE(tree, nullptr);
    constexpr int leaf = 0x8010, open = 0x8002, closed = 0x8000;
    const std::vector<Tree_Item_Row> expected = {
        {0, "Gesamte Belastung", EINW_TREE_ROOT, open, nullptr},
        {1, "1: Eigengewicht", EINW_TREE_ACTION, open, m.a1},
        {2, "Ausbau", EINW_TREE_ORDNER, closed, m.f1},
        {3, "Estrich", EINW_TREE_ORDNER, open, m.f2},
        {4, "3: Estrich", EINW_TREE_HOSTLASTFALL, leaf, m.l[3]},
        {3, "2: Putz", EINW_TREE_LASTFALL, leaf, m.l[2]},
        {3, "4: Schnee links", EINW_TREE_LASTFALL, leaf, m.l[4]},  // in A1's folder, A2's load case
        {2, "1: Eigenlast", EINW_TREE_LASTFALL, leaf, m.l[1]},
        {1, "2: Schnee", EINW_TREE_ACTION, closed, m.a2},
        {2, "5: Schnee rechts", EINW_TREE_HOSTLASTFALL, leaf, m.l[5]},
        {1, "Imperfektionen", EINW_TREE_IMPERF_ORDNER, open, nullptr},
        {2, "1: Vorkrümmung"_ct, EINW_TREE_IMPERF, leaf, m.i1},
        {2, "2: Schiefstellung", EINW_TREE_IMPERF, leaf, m.i2},
        {1, "Lastfälle ohne Nachweis"_ct, EINW_TREE_SONDERORDNER, open, nullptr},
        {2, "6: frei", EINW_TREE_LASTFALL_OHNE, leaf, m.l[6]},  // a host load case without action
        {2, "7: frei 2", EINW_TREE_LASTFALL_OHNE, leaf, m.l[7]},
    };
    EXPECT_EQ(All_Items(tree), expected);
    // Every object holds its item, each kind shows its own icon in all four states.
    for (int i = 1; i <= 7; ++i) ASSERT_NE(m.l[i]->tree_item, nullptr) << i;
    EXPECT_EQ(static_cast<TREEVIEW_ITEM*>(m.f2->tree_item)->object, m.f2);
    EXPECT_EQ(static_cast<TREEVIEW_ITEM*>(m.l[4]->tree_item)->data, m.l[4]);
    for (int k = 0; k < EINW_TREE_KINDS; ++k)
        for (int state = 0; state < 4; ++state) EXPECT_EQ(Einw_Tree_Kind_Icons()[k * 4 + state], k);
    EXPECT_EQ(platform::Tree_Item_Image(tree, static_cast<TREEVIEW_ITEM*>(m.l[6]->tree_item)), Prepare_Icon_Lastfall_ohne());
    EXPECT_EQ(platform::Tree_Item_Image(tree, static_cast<TREEVIEW_ITEM*>(m.l[3]->tree_item)), Prepare_Icon_Hostlastfall());
    // Only the root and the open nodes' children are shown.
    EXPECT_EQ(platform::Tree_Rows(tree).size(), 11u);
}

// Under an action and inside each folder the items keep the order of the model's lists,
// whatever order the objects were made in: sub-folders first (a folder made before its
// parent included), then the load cases. A folder lies under its parent, whichever action
// it names; a folder without action and without parent is not shown, and neither is what
// lies in it.
//
//   lists: A1, A2; F1 (in F3), F2 (A1), F3 (A1), F4 (in F3, names A2), F5 (no action);
//          L1 in F3, L2 A1, L3 in F1, L4 in F3, L5 in F4, L6 A1, L7 A2 in F5, L8 in F2
TEST_F(EinwTree, ItemsKeepTheOrderOfTheListsUnderEveryNode) {
    EINW_DATA* a1 = Tree_Model::Action("A1", 2);
    EINW_DATA* a2 = Tree_Model::Action("A2", 2);
    EINW_ORDNER* f1 = Tree_Model::Folder("F1", a1, nullptr, 2);
    EINW_ORDNER* f2 = Tree_Model::Folder("F2", a1, nullptr, 2);
    EINW_ORDNER* f3 = Tree_Model::Folder("F3", a1, nullptr, 2);
    EINW_ORDNER* f4 = Tree_Model::Folder("F4", a2, f3, 2);
    EINW_ORDNER* f5 = Tree_Model::Folder("F5", nullptr, nullptr, 2);
    f1->parent = f3;
    Tree_Model::Case("L1", a1, f3, 0);
    Tree_Model::Case("L2", a1, nullptr, 0);
    Tree_Model::Case("L3", a1, f1, 0);
    Tree_Model::Case("L4", a1, f3, 0);
    Tree_Model::Case("L5", a2, f4, 0);
    Tree_Model::Case("L6", a1, nullptr, 0);
    Tree_Model::Case("L7", a2, f5, 0);
    Tree_Model::Case("L8", a1, f2, 0);
    Build_Einw_Tree(1);
    std::vector<std::string> texts;
    for (const Tree_Item_Row& r : All_Items(Get_Einw_Tree())) texts.push_back(std::string(2 * r.depth, ' ') + r.text);
    const std::vector<std::string> expected = {
        "Gesamte Belastung",
        "  1: A1",
        "    F2",
        "      8: L8",
        "    F3",
        "      F1",
        "        3: L3",
        "      F4",
        "        5: L5",
        "      1: L1",
        "      4: L4",
        "    2: L2",
        "    6: L6",
        "  2: A2",
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(f5->tree_item, nullptr);
}

TEST_F(EinwTree, EmptyModelShowsOnlyTheRoot) {
    Build_Einw_Tree(1);
    const auto rows = platform::Tree_Rows(Get_Einw_Tree());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].item->text, "Gesamte Belastung");
    EXPECT_EQ(rows[0].item->flags, 0x8002);
    EXPECT_EQ(rows[0].item->kind, EINW_TREE_ROOT);
    EXPECT_EQ(platform::Tree_Selection(Get_Einw_Tree()), nullptr);
}

TEST_F(EinwTree, SelectionFollowsTheCurrentIds) {
    Tree_Model m;
    // A load case in a folder of the first action but belonging to the second: selected,
    // its folder opened, the current action becomes the load case's action.
    Set_Current_Einwirkung_Id(-1);
    Set_Current_Lastfall_Id(m.l[4]->id);
    Set_Current_Imperf_Id(-1);
    Build_Einw_Tree(1);
    TREEVIEW* tree = Get_Einw_Tree();
    EXPECT_EQ(platform::Tree_Selection(tree), m.l[4]->tree_item);
    EXPECT_TRUE(static_cast<TREEVIEW_ITEM*>(m.f1->tree_item)->flags & TREEVIEW_ITEM_EXPANDED);
    EXPECT_EQ(m.f1->tree_state, 0);  // the object stays collapsed
    EXPECT_EQ(Get_Current_Einwirkung_Id(), m.a2->id);
    EXPECT_EQ(Get_Current_Lastfall_Id(), m.l[4]->id);

    // An imperfection: the current action is cleared even when it named one.
    Set_Current_Einwirkung_Id(m.a1->id);
    Set_Current_Lastfall_Id(-1);
    Set_Current_Imperf_Id(m.i2->id);
    Build_Einw_Tree(1);
    EXPECT_EQ(platform::Tree_Selection(Get_Einw_Tree()), m.i2->tree_item);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), -1);
    EXPECT_EQ(Get_Current_Imperf_Id(), m.i2->id);

    // A load case without action, and ids that name nothing: they become -1.
    Set_Current_Einwirkung_Id(99);
    Set_Current_Lastfall_Id(m.l[7]->id);
    Set_Current_Imperf_Id(99);
    Build_Einw_Tree(1);
    EXPECT_EQ(platform::Tree_Selection(Get_Einw_Tree()), m.l[7]->tree_item);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), -1);
    EXPECT_EQ(Get_Current_Imperf_Id(), -1);
    EXPECT_EQ(Get_Current_Lastfall_Id(), m.l[7]->id);

    // Only an action: the action is selected.
    Set_Current_Einwirkung_Id(m.a2->id);
    Set_Current_Lastfall_Id(-1);
    Build_Einw_Tree(1);
    EXPECT_EQ(platform::Tree_Selection(Get_Einw_Tree()), m.a2->tree_item);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), m.a2->id);
}

TEST_F(EinwTree, CollapseIsKeptInTheObjectAcrossARebuild) {
    Tree_Model m;
    Build_Einw_Tree(1);
    TREEVIEW* tree = Get_Einw_Tree();
    Define_Prop_Sheet(0, 0, 630, 530, 1, 0, "Baum", 1, 1);
    const TREEVIEW_AREA area{11, 71, 324, 520, 16, Einw_Tree_Event, 48};
    activateTreeView(tree, &area);
    // A click that closes the first action (the tree's code handed to the tree).
    platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(m.a1->tree_item), TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE);
    updateTreeView(tree, 0, 0, platform::Tree_Area(tree).code);
    EXPECT_EQ(m.a1->tree_state, 0);
    EXPECT_EQ(Einw_Current.einwirkung, m.a1);  // its page was shown
    // Opening the collapsed folder.
    platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(m.f1->tree_item), TREEVIEW_EVENT_TOGGLE);
    updateTreeView(tree, 0, 0, 48);
    EXPECT_EQ(m.f1->tree_state, 2);
    EXPECT_EQ(Einw_Current.ordner, m.f1);

    Clear_Einw_Tree();
    EXPECT_EQ(m.a1->tree_item, nullptr);
    EXPECT_EQ(platform::Tree_Rows(tree).size(), 1u);  // the root stays
    Build_Einw_Tree(0);
    EXPECT_EQ(Get_Einw_Tree(), tree);  // the same tree and root
    EXPECT_EQ(static_cast<TREEVIEW_ITEM*>(m.a1->tree_item)->flags, 0x8000);
    EXPECT_EQ(static_cast<TREEVIEW_ITEM*>(m.f1->tree_item)->flags, 0x8002);
    Undefine_Prop_Sheet();
}

TEST_F(EinwTree, SelectingTheSpecialFolderSetsItsMarkAndOtherItemsClearIt) {
    Tree_Model m;
    Build_Einw_Tree(1);
    TREEVIEW* tree = Get_Einw_Tree();
    TREEVIEW_ITEM* special = nullptr;
    for (const platform::Tree_Row& r : platform::Tree_Rows(tree))
        if (r.item->kind == EINW_TREE_SONDERORDNER) special = r.item;
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(Einw_Tree_Event(tree, special, TREEVIEW_EVENT_SELECT, 0), 0);
    EXPECT_EQ(Einw_Manager_State().special_folder, 1);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 1);
    EXPECT_EQ(Einw_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(m.i1->tree_item), TREEVIEW_EVENT_SELECT, 0), 0);
    EXPECT_EQ(Einw_Manager_State().special_folder, 0);
    EXPECT_EQ(Einw_Current.imperf, m.i1);
    EXPECT_EQ(platform::Tree_Selection(tree), m.i1->tree_item);
    EXPECT_EQ(Get_Current_Imperf_Id(), m.i1->id);
}

TEST_F(EinwTree, FreeingTheModelTakesTheItemsAway) {
    Tree_Model m;
    Build_Einw_Tree(1);
    TREEVIEW* tree = Get_Einw_Tree();
    Free_All_Einwirkungen();
    const auto rows = platform::Tree_Rows(tree);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item->kind, EINW_TREE_ROOT);
}

TEST(EinwTreeIcons, TenSixteenPixelPalettePictures) {
    const TREEVIEW_IMAGE* icons[] = {Prepare_Icon_Einwirkung(),    Prepare_Icon_Lastfall(),
                                     Prepare_Icon_Imperfektion(),  Prepare_Icon_Root(),
                                     Prepare_Icon_Lastfall_ohne(), Prepare_Icon_Ordner(),
                                     Prepare_Icon_6(),             Prepare_Icon_Imperf_Ordner(),
                                     Prepare_Icon_Sonderordner(),  Prepare_Icon_Hostlastfall()};
    for (const TREEVIEW_IMAGE* icon : icons) {
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->width, 16);
        EXPECT_EQ(icon->height, 16);
        EXPECT_EQ(icon->palette[0], -1);  // transparent background
        for (int p = 0; p < 256; ++p) ASSERT_LT(icon->pixels[p], icon->colours);
    }
    EXPECT_EQ(Get_Einwirkung_Icon(), icons[0]);
    EXPECT_EQ(Get_Hostlastfall_Icon(), icons[9]);
    // The three load-case pictures differ only in colour: red without action, green for
    // the host's.
    EXPECT_EQ(std::vector<unsigned char>(icons[1]->pixels, icons[1]->pixels + 256),
              std::vector<unsigned char>(icons[4]->pixels, icons[4]->pixels + 256));
    EXPECT_EQ(icons[4]->palette[3], Nearest_Color_Index(220, 0, 0));
    EXPECT_EQ(icons[9]->palette[3], Nearest_Color_Index(0, 160, 0));
}

} // namespace
