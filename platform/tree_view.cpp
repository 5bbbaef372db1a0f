/*
 * Keeps trees of items with their selection, icons, colours and screen area, and turns them into
 * the list of rows a window shows. The caller allocates the items; the tree links them through its
 * node map and frees them on removal. Functions that take an item check it against that map before
 * changing anything. Events are posted into a single pending slot and delivered later by
 * updateTreeView to the area's own function or the default one. Drawing is left to window
 * handlers, which are not called in test mode, and a change counter tells when the rows or their
 * images have changed.
 */
#include "tree_view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>

#include "colours.h"
#include "platform_record.h"
#include "prop_sheet_model.h"
#include "px_draw.h"

// The links between items live here in nodes, not in the items themselves. Each item of the tree
// has one entry in nodes and stands once in either roots or its parent's children; adding and
// removing must keep both in step.
struct TREEVIEW {
    struct Node {
        TREEVIEW_ITEM* parent = nullptr;
        std::vector<TREEVIEW_ITEM*> children;
    };
    std::vector<TREEVIEW_ITEM*> roots;
    // Looked up by item for every item added, removed or shown: a tree of thousands.
    std::unordered_map<TREEVIEW_ITEM*, Node> nodes;
    TREEVIEW_ITEM* selected = nullptr;
    // Room for one event: posting another before updateTreeView has run replaces it.
    TREEVIEW_ITEM* pending_item = nullptr;
    int pending_event = 0;
    std::vector<const TREEVIEW_IMAGE*> images;
    // Four image indexes per kind, one for each state; empty when items use their own icon.
    std::vector<int> kind_icons;
    TREEVIEW_COLOURS colours{Nearest_RGB_Color(255, 255, 255), 0, Nearest_RGB_Color(0, 80, 150),
                             Nearest_RGB_Color(255, 255, 255), Nearest_RGB_Color(128, 128, 128)};
    TREEVIEW_AREA area{0, 0, 0, 0, 16, nullptr, 0};
    int activity = 0;
    int sheet = 0;
    int rows_changes = 0;  // Tree_Rows_Changes
};

namespace platform {
namespace {

// One set of handlers shared by all trees.
Tree_Window_Handlers& Handlers() {
    static Tree_Window_Handlers h;
    return h;
}

void Redraw(TREEVIEW* tree) {
    if (!Test_Mode() && Handlers().redraw) Handlers().redraw(tree);
}

// Gives the list itself, to be changed in place. A parent unknown to the map would gain an entry
// here, so callers make sure it belongs to the tree first.
std::vector<TREEVIEW_ITEM*>& Siblings(TREEVIEW* tree, TREEVIEW_ITEM* parent) {
    return parent ? tree->nodes[parent].children : tree->roots;
}

// Frees an item with everything below it, children first. It does not take the item out of its
// parent's list; the caller does that or discards the whole tree. Items and their texts are
// released with free, so both must come from malloc or a relative of it.
void Free_Subtree(TREEVIEW* tree, TREEVIEW_ITEM* item) {
    auto it = tree->nodes.find(item);
    if (it == tree->nodes.end()) return;
    // A copy, so the loop does not depend on the map while the calls inside it erase entries.
    const std::vector<TREEVIEW_ITEM*> children = it->second.children;
    for (TREEVIEW_ITEM* c : children) Free_Subtree(tree, c);
    // The selection and the pending event must not keep pointing at an item about to be freed.
    if (tree->selected == item) tree->selected = nullptr;
    if (tree->pending_item == item) {
        tree->pending_item = nullptr;
        tree->pending_event = 0;
    }
    tree->nodes.erase(item);
    std::free(item->text);
    std::free(item);
}

// Walks depth first, so rows come out in display order. With A open over B and C, and D as a
// second root, the rows are A at depth 0, B and C at 1, D at 0. Items below a closed one are
// neither listed nor counted.
void Collect_Rows(TREEVIEW* tree, const std::vector<TREEVIEW_ITEM*>& items, int depth, std::vector<Tree_Row>& rows) {
    Tree_Rows_Walked() += static_cast<long long>(items.size());
    for (TREEVIEW_ITEM* item : items) {
        const auto& children = tree->nodes[item].children;
        rows.push_back({item, depth, !children.empty()});
        if (item->flags & TREEVIEW_ITEM_EXPANDED) Collect_Rows(tree, children, depth + 1, rows);
    }
}

// The pointer is looked up, not followed, so the test itself does not read the item.
bool Known(TREEVIEW* tree, TREEVIEW_ITEM* item) { return tree && item && tree->nodes.count(item); }

} // namespace

// Counts the items walked while rows are collected, over all trees. It is returned by reference,
// so a caller can also set it back.
long long& Tree_Rows_Walked() {
    static long long walked = 0;
    return walked;
}

// The list is built anew at each call, at a cost that grows with the number of shown rows.
std::vector<Tree_Row> Tree_Rows(TREEVIEW* tree) {
    std::vector<Tree_Row> rows;
    if (tree) Collect_Rows(tree, tree->roots, 0, rows);
    return rows;
}

// Chooses the image by the item's kind and state when a kind table is set, else by its own icon
// index. An index outside the tables means no image.
const TREEVIEW_IMAGE* Tree_Item_Image(TREEVIEW* tree, const TREEVIEW_ITEM* item) {
    if (!tree || !item) return nullptr;
    int index = item->icon;
    if (!tree->kind_icons.empty()) {
        // State 0 is plain, 1 selected, 2 expanded and 3 both. An item of kind 2 that is selected
        // and expanded therefore uses slot 2 * 4 + 3 = 11.
        const int state = (item == tree->selected ? 1 : 0) + ((item->flags & TREEVIEW_ITEM_EXPANDED) ? 2 : 0);
        const size_t slot = static_cast<size_t>(item->kind) * 4 + static_cast<size_t>(state);
        // A negative kind is tested for itself, because the cast to size_t does not keep its sign.
        if (item->kind < 0 || slot >= tree->kind_icons.size()) return nullptr;
        index = tree->kind_icons[slot];
    }
    if (index < 0 || index >= static_cast<int>(tree->images.size())) return nullptr;
    return tree->images[static_cast<size_t>(index)];
}

// Goes up when items are added or removed, when a branch opens or closes through this code, and
// when images are set. A new selection, text or colour leaves it as it is.
int Tree_Rows_Changes(TREEVIEW* tree) { return tree ? tree->rows_changes : 0; }
TREEVIEW_COLOURS Tree_Colours(TREEVIEW* tree) { return tree ? tree->colours : TREEVIEW_COLOURS{}; }
TREEVIEW_AREA Tree_Area(TREEVIEW* tree) { return tree ? tree->area : TREEVIEW_AREA{}; }
int Tree_Activity(TREEVIEW* tree) { return tree ? tree->activity : 0; }
int Tree_Sheet(TREEVIEW* tree) { return tree ? tree->sheet : 0; }
TREEVIEW_ITEM* Tree_Selection(TREEVIEW* tree) { return tree ? tree->selected : nullptr; }

// Stores the event for updateTreeView and does not act on it. Items that are not in the tree are
// ignored.
void Post_Tree_Event(TREEVIEW* tree, TREEVIEW_ITEM* item, int event) {
    if (!Known(tree, item)) return;
    tree->pending_item = item;
    tree->pending_event = event;
}

void Script_Tree_Event(TREEVIEW* tree, int row, int event) {
    // A row outside the list gives a null item, which Post_Tree_Event ignores.
    Post_Tree_Event(tree, getTreeViewElementAtPosition(tree, row), event);
}

void Set_Tree_Window_Handlers(Tree_Window_Handlers handlers) { Handlers() = std::move(handlers); }

} // namespace platform

using platform::Arg;
using platform::Record_Call;

TREEVIEW* newTreeView() {
    Record_Call("newTreeView");
    return new TREEVIEW;
}

void deleteTreeView(TREEVIEW* tree) {
    Record_Call("deleteTreeView");
    if (!tree) return;
    // The window side is told first, while the tree and its items can still be read.
    if (!platform::Test_Mode() && platform::Handlers().deleted) platform::Handlers().deleted(tree);
    const std::vector<TREEVIEW_ITEM*> roots = tree->roots;
    // All items go with the tree, so pointers to them that the caller kept are no longer valid.
    for (TREEVIEW_ITEM* r : roots) platform::Free_Subtree(tree, r);
    delete tree;
}

// Appends the item as the last child of parent, or as the last root for a null parent. On success
// the tree owns the item; on null it still belongs to the caller. No redraw follows, so many items
// can be added before one redrawTreeView.
TREEVIEW_ITEM* addTreeViewItem(TREEVIEW* tree, TREEVIEW_ITEM* parent, TREEVIEW_ITEM* item) {
    // Trees of thousands of items: the record's texts are made only where it is kept.
    if (platform::Test_Mode())
        Record_Call("addTreeViewItem", {item ? Arg(item->text) : "(null)", item ? Arg(item->flags) : "0",
                                        item ? Arg(item->kind) : "0"});
    // An item already in the tree is refused: standing in two lists, it would be freed twice.
    if (!tree || !item || tree->nodes.count(item)) return nullptr;
    // A parent has to be added before its children.
    if (parent && !tree->nodes.count(parent)) return nullptr;
    platform::Siblings(tree, parent).push_back(item);
    tree->nodes[item].parent = parent;
    ++tree->rows_changes;
    return item;
}

void removeTreeViewElement(TREEVIEW* tree, TREEVIEW_ITEM* item) {
    if (platform::Test_Mode()) Record_Call("removeTreeViewElement", {item ? Arg(item->text) : "(null)"});
    if (!platform::Known(tree, item)) return;
    // Looked for from the end: taking a tree down from its last item, every removal is
    // then done at once (an item is among its siblings once).
    auto& siblings = platform::Siblings(tree, tree->nodes[item].parent);
    const auto at = std::find(siblings.rbegin(), siblings.rend(), item);
    // The base of a reverse iterator lies one place after its element. For B in A, B, C, at.base()
    // is C and std::next(at).base() is B, the one to erase.
    if (at != siblings.rend()) siblings.erase(std::next(at).base());
    // Runs after the item has left its siblings' list, as it frees the memory and leaves that list
    // alone.
    platform::Free_Subtree(tree, item);
    ++tree->rows_changes;
}

void setTreeViewItemText(TREEVIEW* tree, TREEVIEW_ITEM* item, const char* text) {
    if (platform::Test_Mode()) Record_Call("setTreeViewItemText", {text ? Arg(text) : "(null)"});
    if (!platform::Known(tree, item) || !text) return;
    const size_t n = std::strlen(text);
    // The copy is made before the old text is freed, so text may be the item's own text, and the
    // old text stays when no memory is left.
    auto* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy) return;
    std::memcpy(copy, text, n + 1);
    std::free(item->text);
    item->text = copy;
    // The window is told about this one item; no redraw of the tree is asked for.
    if (!platform::Test_Mode() && platform::Handlers().retext) platform::Handlers().retext(tree, item);
}

void redrawTreeView(TREEVIEW* tree) {
    Record_Call("redrawTreeView");
    if (tree) platform::Redraw(tree);
}

void redrawTreeViewEx(TREEVIEW* tree, const TREEVIEW_AREA* area) {
    Record_Call("redrawTreeViewEx");
    if (!tree) return;
    // A null area keeps the one already set.
    if (area) tree->area = *area;
    platform::Redraw(tree);
}

void showTreeViewElement(TREEVIEW* tree, TREEVIEW_ITEM* item, int select) {
    Record_Call("showTreeViewElement", {item ? Arg(item->text) : "(null)", Arg(select)});
    if (!platform::Known(tree, item)) return;
    // Opens each ancestor up to the root, so the item gets a row; the item's own open or closed
    // state is not touched. The counter goes up just for ancestors that were closed.
    for (TREEVIEW_ITEM* p = tree->nodes[item].parent; p; p = tree->nodes[p].parent) {
        if (!(p->flags & TREEVIEW_ITEM_EXPANDED)) ++tree->rows_changes;
        p->flags |= TREEVIEW_ITEM_EXPANDED;
    }
    if (select) tree->selected = item;
    platform::Redraw(tree);
}

void setTreeViewSelection(TREEVIEW* tree, TREEVIEW_ITEM* item) {
    Record_Call("setTreeViewSelection", {item ? Arg(item->text) : "(null)"});
    // A null item is allowed and clears the selection; an item from elsewhere changes nothing.
    if (!tree || (item && !tree->nodes.count(item))) return;
    tree->selected = item;
    platform::Redraw(tree);
}

// Returns whether an item is selected, even when it has no row: under a closed ancestor the result
// is 1 with row -1. Finding the row walks all shown rows, so pass a null row when it is not
// needed.
int getTreeViewSelection(TREEVIEW* tree, TREEVIEW_ITEM** item, int* row) {
    TREEVIEW_ITEM* selected = tree ? tree->selected : nullptr;
    if (item) *item = selected;
    if (row) {
        *row = -1;
        const auto rows = platform::Tree_Rows(tree);
        for (size_t i = 0; selected && i < rows.size(); ++i)
            if (rows[i].item == selected) *row = static_cast<int>(i);
    }
    return selected ? 1 : 0;
}

void clearTreeViewSelection(TREEVIEW* tree) {
    Record_Call("clearTreeViewSelection");
    if (!tree) return;
    tree->selected = nullptr;
    platform::Redraw(tree);
}

// Row 0 is the first root, counted over the shown rows as Tree_Rows lists them; a row out of range
// gives null.
TREEVIEW_ITEM* getTreeViewElementAtPosition(TREEVIEW* tree, int row) {
    const auto rows = platform::Tree_Rows(tree);
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<size_t>(row)].item;
}

void setTreeViewImages(TREEVIEW* tree, const TREEVIEW_IMAGE* const* images, int count, const int* kind_icons,
                       int kinds) {
    Record_Call("setTreeViewImages", {Arg(count), Arg(kinds)});
    if (!tree) return;
    // A null array or a count of 0 or less empties the list. The image pointers are copied but not
    // the images, which must outlive their use by the tree.
    tree->images.assign(images, images + (images && count > 0 ? count : 0));
    // kinds counts kinds, not entries: 3 kinds need 12 indexes, in the state order that
    // Tree_Item_Image reads.
    tree->kind_icons.assign(kind_icons, kind_icons + (kind_icons && kinds > 0 ? 4 * kinds : 0));
    ++tree->rows_changes;
    platform::Redraw(tree);
}

int getTreeViewColours(TREEVIEW* tree, TREEVIEW_COLOURS* colours) {
    if (!tree || !colours) return 0;
    *colours = tree->colours;
    return 1;
}

void setTreeViewColours(TREEVIEW* tree, const TREEVIEW_COLOURS* colours) {
    Record_Call("setTreeViewColours", {colours ? Arg(colours->background) : "(null)"});
    if (!tree || !colours) return;
    tree->colours = *colours;
    platform::Redraw(tree);
}

// Places the tree on the screen and makes it active. The area also brings the event function and
// the code that updateTreeView compares.
void activateTreeView(TREEVIEW* tree, const TREEVIEW_AREA* area) {
    if (!tree || !area) return;
    Record_Call("activateTreeView", {Arg(area->x1), Arg(area->y1), Arg(area->x2), Arg(area->y2),
                                     Arg(area->row_height), Arg(area->code)});
    tree->area = *area;
    tree->activity = 1;
    // The tree is tied to whichever sheet is current at this moment, so call this while its sheet
    // is; 0 stands for none.
    const platform::Sheet* sheet = platform::Current_Sheet();
    tree->sheet = sheet ? sheet->number : 0;
    platform::Redraw(tree);
}

void setTreeViewActivity(TREEVIEW* tree, int activity) {
    Record_Call("setTreeViewActivity", {Arg(activity)});
    if (!tree) return;
    tree->activity = activity;
    platform::Redraw(tree);
}

int updateTreeView(TREEVIEW* tree, int, int, int code) {
    Record_Call("updateTreeView", {Arg(code)});
    // A code other than this tree's leaves the event pending, so a later call with the right code
    // still delivers it.
    if (!tree || code != tree->area.code || !tree->pending_item) return 0;
    TREEVIEW_ITEM* item = tree->pending_item;
    const int event = tree->pending_event;
    // The slot is emptied before the event function runs, so an event posted from inside it is
    // kept for the next call.
    tree->pending_item = nullptr;
    tree->pending_event = 0;
    const int result = tree->area.event ? tree->area.event(tree, item, event, 0)
                                        : Default_TreeView_Check_Event_Fct(tree, item, event, 0);
    // The tree is used again here, so an event function must not delete it. It may remove the
    // item, which is not used after the call.
    platform::Redraw(tree);
    return result;
}

// Applies the select and toggle bits, which may come together in one event, and returns 1 when
// either changed something.
int Default_TreeView_Check_Event_Fct(TREEVIEW* tree, TREEVIEW_ITEM* item, int event, int extra) {
    Record_Call("Default_TreeView_Check_Event_Fct", {item ? Arg(item->text) : "(null)", Arg(event), Arg(extra)});
    if (!platform::Known(tree, item)) return 0;
    int changed = 0;
    // Selecting the item that is already selected counts as no change.
    if ((event & TREEVIEW_EVENT_SELECT) && tree->selected != item) {
        tree->selected = item;
        changed = 1;
    }
    // An item without children has nothing to open, so its flag and the counter stay as they are.
    if ((event & TREEVIEW_EVENT_TOGGLE) && !tree->nodes[item].children.empty()) {
        item->flags ^= TREEVIEW_ITEM_EXPANDED;
        ++tree->rows_changes;
        changed = 1;
    }
    return changed;
}

// Draws the image centred on (x, y), row by row. Palette entries below 0 and pixel values past the
// palette's end take the background colour; with a negative background those pixels are not drawn.
void Draw_TreeViewImage(const TREEVIEW_IMAGE* image, int x, int y, int background) {
    Record_Call("Draw_TreeViewImage", {Arg(x), Arg(y), Arg(background)});
    platform::Draw_Target* target = platform::Current_Draw_Target();
    if (!target || !image || !image->pixels || !image->palette || image->width <= 0 || image->height <= 0) return;
    // A width of 16 at x = 100 covers 92 to 107.
    const int left = x - image->width / 2, top = y - image->height / 2;
    // A copy of the current style, so the changes of colour below stay local.
    platform::Draw_Style style = platform::Current_Draw_Style();
    // One rectangle per run of equal colour along a row.
    for (int r = 0; r < image->height; ++r) {
        int c = 0;
        while (c < image->width) {
            const int p = image->pixels[r * image->width + c];
            int end = c + 1;
            while (end < image->width && image->pixels[r * image->width + end] == p) ++end;
            int colour = p < image->colours ? image->palette[p] : -1;
            if (colour < 0) colour = background;
            if (colour >= 0) {
                // The right edge belongs to the rectangle, hence end - 1: a run from column 3 up
                // to end = 6 fills columns 3 to 5.
                style.rgb = platform::Colour_Rgb(colour);
                target->Fill_Rect(left + c, top + r, left + end - 1, top + r, style);
            }
            c = end;
        }
    }
}
