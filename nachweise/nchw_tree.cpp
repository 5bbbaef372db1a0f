/*
 * Mirrors the linked verification list into a tree view and links the two both ways: an object
 * stores a handle into one vector of items, and an item points back to its object. A build drops
 * the old items, adds new ones and finds the current object again by its numbers. Events run the
 * other way, from the clicked item through its kind to the page of its object. Clearing finds the
 * items by walking the list, so a verification must still be in it at that time.
 */
#include "nchw_tree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "module_state.h"
#include "nchw_icons.h"
#include "nchw_manager_state.h"
#include "nchw_pages.h"

namespace {

// Handles are positions in items, so entries are only appended, or dropped all together. The root
// is not among them and has no handle.
struct Tree_State {
    bool open = false;
    TREEVIEW_AREA area{};
    TREEVIEW* tree = nullptr;
    TREEVIEW_ITEM* root = nullptr;
    std::vector<TREEVIEW_ITEM*> items;  // handle h is items[h - 1]
};
Tree_State g;

// The label "%d: %s" without trailing blanks, in the C allocator's memory the tree frees.
char* Label(int number, const char* name) {
    char text[96];
    std::snprintf(text, sizeof text, "%d: %s", number, name);
    // The length is taken from the text itself because a long name is cut to 95 characters. Number
    // 7 with the name "Riss  " gives "7: Riss"; an empty name leaves "7:".
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

// A new item under parent; its handle (0 when it could not be added).
int Add_Item(TREEVIEW_ITEM* parent, char* text, int flags, void* object, int kind) {
    auto* item = static_cast<TREEVIEW_ITEM*>(std::calloc(1, sizeof(TREEVIEW_ITEM)));
    if (!item) {
        // The text belongs to this function from the call on, so a failure frees it here; it may
        // be null when Label got no memory.
        std::free(text);
        return 0;
    }
    item->text = text;
    item->flags = flags;
    item->object = object;
    // The kind doubles as the index into the icon table, so a negative kind falls back to icon 0.
    item->icon = kind < 0 ? 0 : kind;
    item->kind = kind;
    if (!addTreeViewItem(g.tree, parent, item)) {
        std::free(text);
        std::free(item);
        return 0;
    }
    g.items.push_back(item);
    // The size after appending is the handle: the first item gets 1, which keeps 0 free for
    // "none".
    return static_cast<int>(g.items.size());
}

bool Make_Tree() {
    if (g.tree) deleteTreeView(g.tree);
    g.tree = nullptr;
    g.root = nullptr;
    g.items.clear();
    g.tree = newTreeView();
    if (g.tree) {
        g.root = static_cast<TREEVIEW_ITEM*>(std::calloc(1, sizeof(TREEVIEW_ITEM)));
        char* text = static_cast<char*>(std::malloc(sizeof "Nachweise"));
        if (g.root && text) {
            std::memcpy(text, "Nachweise", sizeof "Nachweise");
            *g.root = TREEVIEW_ITEM{text, TREEVIEW_ITEM_ALWAYS | TREEVIEW_ITEM_EXPANDED, nullptr, 0, NCHW_TREE_ROOT,
                                    nullptr};
            if (addTreeViewItem(g.tree, nullptr, g.root)) {
                setTreeViewImages(g.tree, Nchw_Tree_Icons(), NCHW_TREE_ICONS, nullptr, 0);
                activateTreeView(g.tree, &g.area);
                return true;
            }
        }
        // Reached when an allocation or the adding failed. Root and text are still owned here
        // then, and free accepts whichever of them is null.
        std::free(text);
        std::free(g.root);
        g.root = nullptr;
        deleteTreeView(g.tree);
        g.tree = nullptr;
    }
    std::printf("Can't create NCHWTREEROOT\n");
    std::fflush(stdout);
    return false;
}

template <class T>
void Clear_Handles(T* first) {
    for (T* o = first; o; o = o->next) o->tree_item = 0;
}

} // namespace

int Open_Nchw_Tree(const TREEVIEW_AREA* area) {
    g = Tree_State{};
    // Build_Nchw_Tree returns at once unless open is set, and Make_Tree activates the view with
    // g.area, so both are filled in before the build.
    g.open = true;
    if (area) g.area = *area;
    Build_Nchw_Tree(1);
    return g.tree ? 1 : 0;
}

void Close_Nchw_Tree() {
    // Clearing comes first: it needs the view and the items to take the handles back out of the
    // objects.
    Clear_Nchw_Tree(0);
    if (g.tree) deleteTreeView(g.tree);
    g = Tree_State{};
}

TREEVIEW* Get_Nchw_Tree() { return g.open ? g.tree : nullptr; }
TREEVIEW_ITEM* Nchw_Tree_Root() { return g.tree ? g.root : nullptr; }

TREEVIEW_ITEM* Nchw_Tree_Item(int handle) {
    if (!g.tree || handle <= 0 || handle > static_cast<int>(g.items.size())) return nullptr;
    return g.items[static_cast<size_t>(handle - 1)];
}

void Show_Nchw_Tree_Item(int handle) {
    if (TREEVIEW_ITEM* item = Nchw_Tree_Item(handle)) showTreeViewElement(g.tree, item, 1);
}

void Clear_Nchw_Tree(int redraw) {
    if (!g.tree) return;
    clearTreeViewSelection(g.tree);
    for (NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        if (!v->tree_item) continue;
        // Removing the verification's item takes the items below it along.
        if (TREEVIEW_ITEM* item = Nchw_Tree_Item(v->tree_item)) removeTreeViewElement(g.tree, item);
        v->tree_item = 0;
        // Removing items does not touch the model, so the handles of the objects below are reset
        // here.
        Clear_Handles(v->extr_first);
        Clear_Handles(v->lkom_first);
        Clear_Handles(v->lkomgen_first);
    }
    // Emptied only after the loop, which still looks up each handle in it.
    g.items.clear();
    if (redraw) redrawTreeView(g.tree);
}

void Build_Nchw_Tree(int new_tree) {
    if (!g.open) return;
    NCHW_MANAGER_STATE& m = Nchw_Manager();
    // The numbers are copied before they are reset; if no tree can be made, they stay at -1.
    const int cur[4] = {m.cur_nachweis, m.cur_extr, m.cur_lkom, m.cur_lkomgen};
    m.cur_nachweis = m.cur_extr = m.cur_lkom = m.cur_lkomgen = -1;
    if (new_tree || !g.tree) {
        if (!Make_Tree()) return;
    } else {
        Clear_Nchw_Tree(0);
    }
    int found_kind = NCHW_TREE_ROOT;
    void* found = nullptr;
    int found_handle = 0;
    // A later match replaces an earlier one. With verification 3 and rule 2 current, verification
    // 3 is noted first and its rule 2 then takes over; if that rule is gone, the verification
    // remains.
    auto note = [&](int kind, void* object, int handle) {
        found_kind = kind;
        found = object;
        found_handle = handle;
    };
    for (NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        if (!Nchw_Type_Shown(v->typ)) continue;
        v->tree_item = Add_Item(g.root, Label(v->number, v->name), TREEVIEW_ITEM_ALWAYS | v->tree_state, v,
                                NCHW_TREE_NACHWEIS);
        TREEVIEW_ITEM* parent = Nchw_Tree_Item(v->tree_item);
        if (!parent) continue;
        const bool current = v->number == cur[0];
        if (current) note(NCHW_TREE_NACHWEIS, v, v->tree_item);
        constexpr int leaf = TREEVIEW_ITEM_ALWAYS | TREEVIEW_ITEM_LEAF;
        for (NCHW_EXTR* e = v->extr_first; e; e = e->next) {
            e->tree_item = Add_Item(parent, Label(e->number, e->name), leaf, e, NCHW_TREE_EXTR);
            // Compared only below the current verification, since a rule of another one may carry
            // the same number.
            if (current && e->number == cur[1]) note(NCHW_TREE_EXTR, e, e->tree_item);
        }
        for (NCHW_LKOM* k = v->lkom_first; k; k = k->next) {
            k->tree_item = Add_Item(parent, Label(k->number, k->name), leaf, k, NCHW_TREE_LKOM);
            if (current && k->number == cur[2]) note(NCHW_TREE_LKOM, k, k->tree_item);
        }
        for (NCHW_LKOMGEN* r = v->lkomgen_first; r; r = r->next) {
            r->tree_item = Add_Item(parent, Label(r->number, r->name), leaf, r, NCHW_TREE_LKOMGEN);
            if (current && r->number == cur[3]) note(NCHW_TREE_LKOMGEN, r, r->tree_item);
        }
    }
    Init_Nchw_Tree_Colors();
    Ensure_Extr_Icon_Palette();
    Ensure_Lkom_Icon_Palette();
    Ensure_Lkomgen_Icon_Palette();
    switch (found_kind) {
    case NCHW_TREE_NACHWEIS: Set_Current_Nachweis(static_cast<NCHW_DATA*>(found)); break;
    case NCHW_TREE_EXTR: Set_Current_Extr(static_cast<NCHW_EXTR*>(found)); break;
    case NCHW_TREE_LKOM: Set_Current_Lkom(static_cast<NCHW_LKOM*>(found)); break;
    case NCHW_TREE_LKOMGEN: Set_Current_LkomGen(static_cast<NCHW_LKOMGEN*>(found)); break;
    default: Clear_Current_Nchw_Objects(); break;  // nothing may point at a removed object
    }
    // The handle is 0 when the found object's item could not be added; the object is current all
    // the same.
    if (found_handle) Show_Nchw_Tree_Item(found_handle);
    redrawTreeView(g.tree);
}

void Open_Nchw_Item_Page(TREEVIEW_ITEM* item) {
    if (!item || !item->object) {
        Show_Empty_Nchw_Page();
        return;
    }
    // The kind decides the cast of the untyped object pointer, so both must be set as a matching
    // pair when the item is added.
    switch (item->kind) {
    case NCHW_TREE_NACHWEIS: Edit_Nachweis_Page(static_cast<NCHW_DATA*>(item->object)); break;
    case NCHW_TREE_EXTR: Edit_Extr_Table_Sheet(static_cast<NCHW_EXTR*>(item->object)); break;
    case NCHW_TREE_LKOM: Edit_Lkom_Table_Sheet(static_cast<NCHW_LKOM*>(item->object)); break;
    case NCHW_TREE_LKOMGEN: Edit_LkomGen_Page(static_cast<NCHW_LKOMGEN*>(item->object)); break;
    default: Show_Empty_Nchw_Page(); break;
    }
}

int Nchw_Tree_Event(TREEVIEW* tree, TREEVIEW_ITEM* item, int event, int extra) {
    if (!item || !(event & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)))
        return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
    setTreeViewSelection(tree, item);
    Open_Nchw_Item_Page(item);
    if (!(event & TREEVIEW_EVENT_TOGGLE)) return 0;
    if (item->kind == NCHW_TREE_NACHWEIS && item->object) {
        auto* v = static_cast<NCHW_DATA*>(item->object);
        // The flags are read before the default handling runs and still show the state before the
        // double click, so the opposite is stored: an expanded item stores 0, a collapsed one 2.
        v->tree_state = (item->flags & TREEVIEW_ITEM_EXPANDED) ? 0 : 2;
    }
    return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
}
