/*
 * Shows the tree of verification types in a property sheet and returns the type the user picks.
 * Add_Nachweis_Typ_Sheet loads the type file, builds the sheet and loops on its event codes; a
 * press in the tree is turned into a row number and the row into a node. Painting and hit testing
 * count the rows separately, so both must visit the nodes in the same order. The module state
 * carries the selection and the sheet's centre to the next opening, and the last painted view to
 * the drawing functions.
 */
#include "nchw_typ_sheet.h"

#include "core_charset.h"
#include "module_state.h"
#include "nchw_description.h"
#include "nchw_pages.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

constexpr int kTypSheetWidth = 800;
constexpr int kTypSheetHeight = 420;

struct Typ_Sheet_State {
    bool centre_set = false;
    int centre_x = 0, centre_y = 0;
    NCHW_TYP_NODE* selection = nullptr;
    // the tree area as last painted
    int view_x1 = 0, view_y1 = 0, view_x2 = 0, view_y2 = 0;
    int scroll_x = 0, scroll_y = 0;
};
Typ_Sheet_State& Typ_Sheet() { return Module_State<Typ_Sheet_State>(); }

// Compares addresses only and does not read through wanted, so a pointer kept from a tree freed
// since can be passed. Closed groups are searched too.
bool In_Tree(const NCHW_TYP_NODE* node, const NCHW_TYP_NODE* wanted) {
    for (; node; node = node->next)
        if (node == wanted || In_Tree(node->child, wanted)) return true;
    return false;
}

// Walks the rows shown: the root's children and, below every expanded node, its own.
template <class F>
int Walk_Rows(NCHW_TYP_NODE* node, int depth, int row, F&& f) {
    for (; node; node = node->next) {
        f(node, depth, row++);
        // The row count runs on through the recursion: an open group at row 0 with two types below
        // it gives them rows 1 and 2, and its next sibling row 3.
        if (node->expanded && node->child) row = Walk_Rows(node->child, depth + 1, row, f);
    }
    return row;
}

bool Is_Group(const NCHW_TYP_NODE* node) { return node->id == 0; }

// The drawing functions take their coordinates from the module state, so view and scroll position
// must be stored before the tree is drawn.
void Paint_Typ_Tree(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void*) {
    Typ_Sheet_State& s = Typ_Sheet();
    s.view_x1 = x1;
    s.view_y1 = y1;
    s.view_x2 = x2;
    s.view_y2 = y2;
    s.scroll_x = scroll_x;
    s.scroll_y = scroll_y;
    Draw_Nchw_Typ_Tree(area);
}

void Show_Selection_Panel(int left, int top) {
    const NCHW_TYP_NODE* node = Nchw_Typ_Tree_Selection();
    const NCHW_TYP* type = node && !Is_Group(node) ? Find_Nachweis_Typ(node->id) : nullptr;
    Draw_Nchw_Typ_Panel(left + 300, top + 40, left + kTypSheetWidth - 10, top + 370, type);
}

} // namespace

NCHW_TYP_NODE* Nchw_Typ_Tree_Selection() {
    Typ_Sheet_State& s = Typ_Sheet();
    NCHW_TYP_NODE* root = Nchw_Typ_Tree_Root();
    // Drops a selection that is not in the current tree, as after the type file was read again. A
    // type inside a closed group still counts, so it stays selected while its row is hidden.
    if (!s.selection || !root || !In_Tree(root->child, s.selection)) s.selection = nullptr;
    return s.selection;
}

void Set_Nchw_Typ_Tree_Selection(NCHW_TYP_NODE* node) { Typ_Sheet().selection = node; }

NCHW_TYP_NODE* Nchw_Typ_Node_At_Row(int row) {
    NCHW_TYP_NODE* root = Nchw_Typ_Tree_Root();
    NCHW_TYP_NODE* found = nullptr;
    if (root) Walk_Rows(root->child, 0, 0, [&](NCHW_TYP_NODE* n, int, int r) { if (r == row) found = n; });
    return found;
}

int Nchw_Typ_Tree_Rows() {
    NCHW_TYP_NODE* root = Nchw_Typ_Tree_Root();
    return root ? Walk_Rows(root->child, 0, 0, [](NCHW_TYP_NODE*, int, int) {}) : 0;
}

int Draw_Nchw_Typ_Subtree(int area, int indent, int row, NCHW_TYP_NODE* node) {
    if (!node) return row;
    const Typ_Sheet_State& s = Typ_Sheet();
    const bool selected = node == Nchw_Typ_Tree_Selection() && !Is_Group(node);
    // With a scroll of 18, row 3 starts 54 - 18 = 36 pixels below the top of the view; the click
    // handling in Add_Nachweis_Typ_Sheet reverses this sum.
    const int top = s.view_y1 - s.scroll_y + NCHW_TYP_TREE_ROW_HEIGHT * row;
    const int x = s.view_x1 - s.scroll_x + 6 + 16 * indent;
    pxFgc(selected ? node->select_color : node->back_color);
    pxRect(s.view_x1, top, s.view_x2, top + NCHW_TYP_TREE_ROW_HEIGHT - 1);
    const int symbol = selected ? WHITE_CI : node->mark_color;
    pxFgc(symbol);
    if (Is_Group(node)) {
        // A box with a minus while the group is open, a plus while it is closed.
        pxLine(x, top + 4, x + 8, top + 4);
        pxLine(x, top + 12, x + 8, top + 12);
        pxLine(x, top + 4, x, top + 12);
        pxLine(x + 8, top + 4, x + 8, top + 12);
        pxLine(x + 2, top + 8, x + 6, top + 8);
        if (!node->expanded) pxLine(x + 4, top + 6, x + 4, top + 10);
    } else {
        pxRect(x + 2, top + 6, x + 7, top + 11);
    }
    pxFgc(selected ? WHITE_CI : node->text_color);
    Pop_RFont(node->font);
    pxText(x + 14, top + 13, Trim_Copy(node->label), -1);
    Push_RFont();
    ++row;
    // Must agree with Walk_Rows on which children are shown, or a click would reach another node
    // than the one drawn there.
    if (node->expanded)
        for (NCHW_TYP_NODE* c = node->child; c; c = c->next) row = Draw_Nchw_Typ_Subtree(area, indent + 1, row, c);
    return row;
}

void Draw_Nchw_Typ_Tree(int area) {
    const Typ_Sheet_State& s = Typ_Sheet();
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(s.view_x1, s.view_y1, s.view_x2, s.view_y2);
    pxFgc(WHITE_CI);
    pxRect(s.view_x1, s.view_y1, s.view_x2, s.view_y2);
    int row = 0;
    if (NCHW_TYP_NODE* root = Nchw_Typ_Tree_Root())
        for (NCHW_TYP_NODE* n = root->child; n; n = n->next) row = Draw_Nchw_Typ_Subtree(area, 0, row, n);
    pxView(v[0], v[1], v[2], v[3]);
}

NCHW_TYP* Add_Nachweis_Typ_Sheet() {
    if (!Read_Nachweis_Def() || !Nchw_Typ_Tree_Root()) return nullptr;
    Typ_Sheet_State& s = Typ_Sheet();
    if (!s.centre_set) {
        s.centre_x = NPIXEL_X / 2;
        s.centre_y = NPIXEL_Y / 2;
        s.centre_set = true;
    }
    int x1 = s.centre_x - kTypSheetWidth / 2, y1 = s.centre_y - kTypSheetHeight / 2;
    int x2 = x1 + kTypSheetWidth - 1, y2 = y1 + kTypSheetHeight - 1;
    // Takes the frame by pointer and can change it, so the positions below are computed from x1 to
    // y2 only after this call.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "einen neuen Nachweis hinzufügen"_ct, 10, 1);
    Set_Windows_Break_Button(2);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 30, "Auswahl der Nachweistypen", RFONT_NORMAL | 0x10000, BLACK_CI, 0);
    const int tx1 = x1 + 10, ty1 = y1 + 40, tx2 = x1 + 290, ty2 = y1 + 370;
    Add_Escape_Area_to_PS(tx1, ty1, tx2 - 17, ty2, 0, 3);
    // The slider lies right of the view, inside the tree's rectangle.
    const int area = Add_Scrollable_Area_to_PS(tx1, ty1, tx2 - 17, ty2, 0, 0, 10, NCHW_TYP_TREE_ROW_HEIGHT, Paint_Typ_Tree,
                                               nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, NCHW_TYP_TREE_ROW_HEIGHT, 5 * NCHW_TYP_TREE_ROW_HEIGHT, 1, 0);
    Add_Single_Button_to_PS(x1 + 10, y2 - 40, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 40, 1, 0, nullptr, "XNCHW_GLOBAL");
    const int ok = Add_Single_Button_to_PS(x2 - 45, y2 - 40, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        // Opening or closing a group changes the number of rows, so the extent is set anew on each
        // pass: 12 rows give 12 * 18 + 4 = 220 pixels.
        Resize_Origin_of_Scrollable_Area_PS(area, tx2 - tx1 - 17, Nchw_Typ_Tree_Rows() * NCHW_TYP_TREE_ROW_HEIGHT + 4);
        platform::Paint_Scroll_Area(area);
        const NCHW_TYP_NODE* sel = Nchw_Typ_Tree_Selection();
        Change_Activity_PS(ok, sel && !Is_Group(sel) ? 1 : -1);
        Show_Selection_Panel(x1 + dx, y1 + dy);
        code = Edit_Prop_Sheet();
        if (code == 1 || code == 2) break;
        if (code != 3) continue;
        int sx = 0, sy = 0;
        Inquire_Scrollable_Area_PS(area, &sx, &sy);
        // Adding the scroll offset gives the distance from the first row: a press 40 pixels below
        // the top with a scroll of 18 gives 58, and 58 / 18 is row 3. The test for row_y >= 0 is
        // needed because integer division rounds towards zero, so -5 / 18 would hit row 0.
        const int row_y = M_YPOS - (ty1 + dy) + sy;
        NCHW_TYP_NODE* node = row_y >= 0 ? Nchw_Typ_Node_At_Row(row_y / NCHW_TYP_TREE_ROW_HEIGHT) : nullptr;
        if (!node) continue;
        if (Is_Group(node))
            node->expanded = node->expanded ? 0 : 1;
        else
            Set_Nchw_Typ_Tree_Selection(node);
    }
    s.centre_x = (x1 + x2) / 2 + dx;
    s.centre_y = (y1 + y2) / 2 + dy;
    Undefine_Prop_Sheet();
    if (code != 1) return nullptr;
    const NCHW_TYP_NODE* sel = Nchw_Typ_Tree_Selection();
    return sel && !Is_Group(sel) ? Find_Nachweis_Typ(sel->id) : nullptr;
}
