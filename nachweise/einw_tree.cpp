#include "einw_tree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core_charset.h"
#include "einw_config.h"
#include "einw_manager_state.h"
#include "einw_page_einwirkung.h"
#include "einw_pages.h"
#include "module_state.h"
#include "textfile_trim.h"

namespace {

struct Tree_State {
    TREEVIEW* tree = nullptr;
    TREEVIEW_ITEM* root = nullptr;
    TREEVIEW_ITEM* imperf_folder = nullptr;  // made with the first imperfection
    TREEVIEW_ITEM* ohne_folder = nullptr;    // made with the first load case without action
    const TREEVIEW_IMAGE* icons[EINW_TREE_KINDS] = {};
    int kind_icons[EINW_TREE_KINDS * 4] = {};
};

Tree_State& TS() {
    static Tree_State state;
    // A fresh start (the test runner's, before each case) takes the tree away with its
    // items; the objects then hold no item.
    static const bool registered = Register_Module_State_Reset([] { Delete_Einw_Tree(); });
    (void)registered;
    return state;
}

// A tree item as the tree view takes it over (it frees item and text).
TREEVIEW_ITEM* New_Item(const char* text, int flags, void* object, int kind) {
    auto* item = static_cast<TREEVIEW_ITEM*>(std::malloc(sizeof(TREEVIEW_ITEM)));
    if (!item) return nullptr;
    const size_t n = std::strlen(text);
    item->text = static_cast<char*>(std::malloc(n + 1));
    if (!item->text) {
        std::free(item);
        return nullptr;
    }
    std::memcpy(item->text, text, n + 1);
    item->flags = flags;
    item->object = object;
    item->icon = kind;
    item->kind = kind;
    item->data = object;
    return item;
}

// Adds the item; the tree owns it afterwards. Null when it cannot be made or added.
TREEVIEW_ITEM* Add(TREEVIEW_ITEM* parent, const char* text, int flags, void* object, int kind) {
    TREEVIEW_ITEM* item = New_Item(text, flags, object, kind);
    if (!item) return nullptr;
    TREEVIEW_ITEM* added = addTreeViewItem(TS().tree, parent, item);
    if (!added) {
        std::free(item->text);
        std::free(item);
    }
    return added;
}

// The item text of an action, load case or imperfection: "%d: %s" of number and trimmed
// name.
struct Numbered_Text {
    template <class T>
    explicit Numbered_Text(const T* object) {
        std::snprintf(text, sizeof text, "%d: %s", object->number, Trim_Copy(object->name));
    }
    char text[64];
};

template <class T>
TREEVIEW_ITEM* Add_Numbered(TREEVIEW_ITEM* parent, T* object, int flags, int kind) {
    return Add(parent, Numbered_Text(object).text, flags, object, kind);
}

// The object's item, when the tree holds one, takes the text.
template <class T>
void Retext(const T* object, const char* text) {
    if (object && TS().tree && object->tree_item)
        setTreeViewItemText(TS().tree, static_cast<TREEVIEW_ITEM*>(object->tree_item), text);
}

int Tree_Flags(int tree_state) { return TREEVIEW_ITEM_ALWAYS | tree_state; }

TREEVIEW_ITEM* Add_Lastfall_Item(TREEVIEW_ITEM* parent, EINW_LASTFALL* lf) {
    lf->tree_item = Add_Numbered(parent, lf, TREEVIEW_ITEM_ALWAYS | TREEVIEW_ITEM_LEAF,
                                 lf->host_linked ? EINW_TREE_HOSTLASTFALL : EINW_TREE_LASTFALL);
    return static_cast<TREEVIEW_ITEM*>(lf->tree_item);
}

void Fill_Icon_Tables() {
    Tree_State& s = TS();
    using Prepare = const TREEVIEW_IMAGE* (*)();
    static constexpr Prepare prepare[EINW_TREE_KINDS] = {
        Prepare_Icon_Einwirkung,  Prepare_Icon_Lastfall,   Prepare_Icon_Imperfektion,  Prepare_Icon_Root,
        Prepare_Icon_Lastfall_ohne, Prepare_Icon_Ordner,   Prepare_Icon_6,             Prepare_Icon_Imperf_Ordner,
        Prepare_Icon_Sonderordner, Prepare_Icon_Hostlastfall,
    };
    for (int k = 0; k < EINW_TREE_KINDS; ++k) {
        s.icons[k] = prepare[k]();
        for (int state = 0; state < 4; ++state) s.kind_icons[k * 4 + state] = k;
    }
}

template <class T>
void Forget_Items(const EINW_LIST<T>& list) {
    for (T* r = list.first; r; r = r->next) r->tree_item = nullptr;
}

// Who lies in what, each list in the model's order, gathered in one walk over the model:
// the tree is built in one walk more, however many actions and folders share the load
// cases.
struct EINW_TREE_INDEX {
    std::unordered_map<const EINW_DATA*, std::vector<EINW_ORDNER*>> top_folders;  // without parent
    std::unordered_map<const EINW_DATA*, std::vector<EINW_LASTFALL*>> action_cases;
    std::unordered_map<const EINW_ORDNER*, std::vector<EINW_ORDNER*>> sub_folders;
    std::unordered_map<const EINW_ORDNER*, std::vector<EINW_LASTFALL*>> folder_cases;
};

EINW_TREE_INDEX Einw_Tree_Index() {
    EINW_TREE_INDEX index;
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) {
        if (o->parent) index.sub_folders[o->parent].push_back(o);
        else index.top_folders[o->action].push_back(o);
    }
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        index.action_cases[lf->action].push_back(lf);
        if (lf->folder) index.folder_cases[lf->folder].push_back(lf);
    }
    return index;
}

template <class K, class V>
const std::vector<V*>& Entries(const std::unordered_map<const K*, std::vector<V*>>& map, const K* key) {
    static const std::vector<V*> none;
    const auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

TREEVIEW_ITEM* Add_Ordner_Items(TREEVIEW* tree, TREEVIEW_ITEM* parent, EINW_ORDNER* ordner,
                                const EINW_TREE_INDEX& index) {
    if (!tree || !ordner) return nullptr;
    TREEVIEW_ITEM* item = Add(parent, Trim_Copy(ordner->name), Tree_Flags(ordner->tree_state), ordner, EINW_TREE_ORDNER);
    ordner->tree_item = item;
    if (!item) return nullptr;
    TREEVIEW_ITEM* last = item;
    for (EINW_ORDNER* o : Entries(index.sub_folders, ordner))
        if (TREEVIEW_ITEM* added = Add_Ordner_Items(tree, item, o, index)) last = added;
    for (EINW_LASTFALL* lf : Entries(index.folder_cases, ordner))
        if (TREEVIEW_ITEM* added = Add_Lastfall_Item(item, lf)) last = added;
    return last;
}

} // namespace

TREEVIEW* Get_Einw_Tree() { return TS().tree; }

const TREEVIEW_IMAGE* const* Einw_Tree_Icons() { return TS().icons; }
const int* Einw_Tree_Kind_Icons() { return TS().kind_icons; }

void Delete_Einw_Tree() {
    Tree_State& s = TS();
    if (s.tree) deleteTreeView(s.tree);
    s.tree = nullptr;
    s.root = s.imperf_folder = s.ohne_folder = nullptr;
    Forget_Items(Einw_Model.einwirkungen);
    Forget_Items(Einw_Model.ordner);
    Forget_Items(Einw_Model.lastfaelle);
    Forget_Items(Einw_Model.imperfektionen);
}

TREEVIEW_ITEM* Add_Ordner_Tree_Items(TREEVIEW* tree, TREEVIEW_ITEM* parent, EINW_ORDNER* ordner) {
    return Add_Ordner_Items(tree, parent, ordner, Einw_Tree_Index());
}

void Build_Einw_Tree(int rebuild) {
    Tree_State& s = TS();
    Set_Einw_Tree_Remove_Hook(Remove_Einw_Tree_Items);
    const int cur_action = Set_Current_Einwirkung_Id(-1);
    const int cur_lastfall = Set_Current_Lastfall_Id(-1);
    const int cur_imperf = Set_Current_Imperf_Id(-1);

    const bool new_tree = rebuild || !s.tree;
    if (new_tree) {
        Delete_Einw_Tree();
        s.tree = newTreeView();
        if (s.tree) s.root = Add(nullptr, "Gesamte Belastung", TREEVIEW_ITEM_ALWAYS | TREEVIEW_ITEM_EXPANDED, nullptr,
                                 EINW_TREE_ROOT);
        if (!s.tree || !s.root) {
            std::fputs("Can't create EINWTREEROOT\n", stdout);
            Delete_Einw_Tree();
            return;
        }
    }

    // The field that will hold the item of the object to select: an object inside a
    // folder of a later action gets its item only when that action is built.
    EINW_TREE_ITEM* remembered = nullptr;
    const EINW_TREE_INDEX index = Einw_Tree_Index();
    for (EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) {
        e->tree_item = Add_Numbered(s.root, e, Tree_Flags(e->tree_state), EINW_TREE_ACTION);
        if (!e->tree_item) {
            std::fputs("Can't create EINWTREEROOT\n", stdout);
            Delete_Einw_Tree();
            return;
        }
        if (e->id == cur_action) {
            Set_Current_Einwirkung_Id(e->id);
            remembered = &e->tree_item;
        }
        TREEVIEW_ITEM* action_item = static_cast<TREEVIEW_ITEM*>(e->tree_item);
        for (EINW_ORDNER* o : Entries(index.top_folders, e)) Add_Ordner_Items(s.tree, action_item, o, index);
        for (EINW_LASTFALL* lf : Entries(index.action_cases, e)) {
            if (!lf->folder) Add_Lastfall_Item(action_item, lf);
            if (lf->id == cur_lastfall) {
                Set_Current_Lastfall_Id(lf->id);
                Set_Current_Einwirkung_Id(e->id);
                remembered = &lf->tree_item;
            }
        }
    }
    for (EINW_IMPERF* im = Einw_Model.imperfektionen.first; im; im = im->next) {
        if (!s.imperf_folder)
            s.imperf_folder = Add(s.root, "Imperfektionen", TREEVIEW_ITEM_ALWAYS | TREEVIEW_ITEM_EXPANDED, nullptr,
                                  EINW_TREE_IMPERF_ORDNER);
        im->tree_item = Add_Numbered(s.imperf_folder, im, TREEVIEW_ITEM_ALWAYS | TREEVIEW_ITEM_LEAF, EINW_TREE_IMPERF);
        if (im->id == cur_imperf) {
            Set_Current_Imperf_Id(im->id);
            Set_Current_Einwirkung_Id(-1);
            remembered = &im->tree_item;
        }
    }
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        if (lf->action) continue;
        if (!s.ohne_folder)
            s.ohne_folder = Add(s.root, "Lastfälle ohne Nachweis"_ct, TREEVIEW_ITEM_ALWAYS | TREEVIEW_ITEM_EXPANDED,
                                nullptr, EINW_TREE_SONDERORDNER);
        lf->tree_item = Add_Numbered(s.ohne_folder, lf, TREEVIEW_ITEM_ALWAYS | TREEVIEW_ITEM_LEAF,
                                     EINW_TREE_LASTFALL_OHNE);
        if (lf->id == cur_lastfall) {
            Set_Current_Lastfall_Id(lf->id);
            Set_Current_Einwirkung_Id(-1);
            remembered = &lf->tree_item;
        }
    }

    Fill_Icon_Tables();
    if (new_tree) setTreeViewImages(s.tree, s.icons, EINW_TREE_KINDS, s.kind_icons, EINW_TREE_KINDS);
    if (remembered && *remembered) showTreeViewElement(s.tree, static_cast<TREEVIEW_ITEM*>(*remembered), 1);
}

void Remove_Einw_Tree_Items(int redraw) {
    Tree_State& s = TS();
    // From the last item to the first: each is then the last of its siblings when it
    // goes, and the tree takes it away at once (from the first on, every removal moved
    // all the siblings after it: a thousand actions, or thousands of load cases under one
    // folder, took the square of their number). Folder items go with their action's item.
    const auto remove = [&s](EINW_TREE_ITEM& item) {
        if (s.tree && item) removeTreeViewElement(s.tree, static_cast<TREEVIEW_ITEM*>(item));
        item = nullptr;
    };
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.last; lf; lf = lf->prev) remove(lf->tree_item);
    for (EINW_IMPERF* im = Einw_Model.imperfektionen.last; im; im = im->prev) remove(im->tree_item);
    if (s.tree && s.ohne_folder) removeTreeViewElement(s.tree, s.ohne_folder);
    if (s.tree && s.imperf_folder) removeTreeViewElement(s.tree, s.imperf_folder);
    s.imperf_folder = s.ohne_folder = nullptr;
    for (EINW_DATA* e = Einw_Model.einwirkungen.last; e; e = e->prev) remove(e->tree_item);
    Forget_Items(Einw_Model.ordner);
    // Once the items are gone: the tree then shows its root alone, where clearing the
    // selection first showed every item once more.
    if (s.tree) clearTreeViewSelection(s.tree);
    if (redraw && s.tree) redrawTreeView(s.tree);
}

void Clear_Einw_Tree() { Remove_Einw_Tree_Items(1); }

void Show_Einw_Item_Page(const TREEVIEW_ITEM* item) {
    void* object = item ? item->object : nullptr;
    const int kind = item ? item->kind : -1;
    if (object) {
        switch (kind) {
        case EINW_TREE_ACTION: Edit_Einwirkung_Page(static_cast<EINW_DATA*>(object)); return;
        case EINW_TREE_LASTFALL:
        case EINW_TREE_LASTFALL_OHNE:
        case EINW_TREE_HOSTLASTFALL: Edit_Lastfall_Page(static_cast<EINW_LASTFALL*>(object)); return;
        case EINW_TREE_IMPERF: Edit_Imperfektion_Page(static_cast<EINW_IMPERF*>(object)); return;
        case EINW_TREE_ORDNER: Edit_Ordner_Page(static_cast<EINW_ORDNER*>(object)); return;
        default: break;
        }
    } else if (kind == EINW_TREE_SONDERORDNER) {
        Show_Sonderordner_Page();
        Einw_Manager_State().special_folder = 1;
        return;
    }
    Show_Empty_Page();
}

int Einw_Tree_Event(TREEVIEW* tree, TREEVIEW_ITEM* item, int event, int extra) {
    Einw_Manager_State().special_folder = 0;
    if (!item || !(event & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)))
        return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
    setTreeViewSelection(tree, item);
    Show_Einw_Item_Page(item);
    if (!(event & TREEVIEW_EVENT_TOGGLE)) return 0;
    const int state = (item->flags & TREEVIEW_ITEM_EXPANDED) ? 0 : 2;
    if (item->object && item->kind == EINW_TREE_ACTION) static_cast<EINW_DATA*>(item->object)->tree_state = state;
    if (item->object && item->kind == EINW_TREE_ORDNER) static_cast<EINW_ORDNER*>(item->object)->tree_state = state;
    return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
}

void Rebuild_Einw_Tree_At(EINW_TREE_ITEM const* item_field) {
    Clear_Einw_Tree();
    Build_Einw_Tree(0);
    TREEVIEW* tree = Get_Einw_Tree();
    if (!tree) return;
    redrawTreeView(tree);
    if (item_field && *item_field) showTreeViewElement(tree, static_cast<TREEVIEW_ITEM*>(*item_field), 1);
}

// A rename changes one item's text: the tree, with thousands of items, is not made anew.
void Rename_Einw_Tree_Item(EINW_DATA* einwirkung) { Retext(einwirkung, einwirkung ? Numbered_Text(einwirkung).text : ""); }
void Rename_Einw_Tree_Item(EINW_LASTFALL* lastfall) { Retext(lastfall, lastfall ? Numbered_Text(lastfall).text : ""); }
void Rename_Einw_Tree_Item(EINW_IMPERF* imperf) { Retext(imperf, imperf ? Numbered_Text(imperf).text : ""); }
void Rename_Einw_Tree_Item(EINW_ORDNER* ordner) { Retext(ordner, ordner ? Trim_Copy(ordner->name) : ""); }

void Select_Einw_Current_Item() {
    Tree_State& s = TS();
    if (!s.tree) return;
    const EINW_CURRENT& c = Einw_Current;
    EINW_TREE_ITEM item = c.einwirkung ? c.einwirkung->tree_item
                          : c.ordner   ? c.ordner->tree_item
                          : c.lastfall ? c.lastfall->tree_item
                          : c.imperf   ? c.imperf->tree_item
                                       : nullptr;
    if (!item && Einw_Manager_State().special_folder) item = s.ohne_folder;
    if (item) showTreeViewElement(s.tree, static_cast<TREEVIEW_ITEM*>(item), 1);
    else clearTreeViewSelection(s.tree);
}
