// The stack of open mask dialogs, their pages' areas, the commits and the operations
// a page callback uses while a dialog runs.
#include <algorithm>
#include <cstring>

#include "mask_dialog_state.h"
#include "mask_elements.h"
#include "mask_helpers.h"
#include "module_state.h"
#include "screen_draw.h"
#include "screen_text.h"
#include "view_area.h"

namespace propsheet {

// Keeps the open mask dialogs as a stack in the module state, innermost last. A dialog is pushed,
// its page areas are set up, pages are built by their callbacks, and the areas are freed before
// the level is popped, since popping frees none of them. Commits write the edited values back and
// then run the page checks. The functions for page callbacks act on the innermost level or set
// request flags in the shared state.
Mask_Dialogs& Dialogs() { return Module_State<Mask_Dialogs>(); }

MASK_LEVEL* Innermost_Level() { return Dialogs().levels.empty() ? nullptr : &Dialogs().levels.back(); }

void Dialog_Centre(int* x, int* y) {
    Mask_Dialogs& d = Dialogs();
    // Half the screen size is taken on the first call and then kept for later calls.
    if (!d.centre_set) {
        d.centre_x = NPIXEL_X / 2;
        d.centre_y = NPIXEL_Y / 2;
        d.centre_set = true;
    }
    *x = d.centre_x;
    *y = d.centre_y;
}

MASK_LEVEL& Push_Mask_Level(MASK_DIALOG_DESCR* dialog, MASK_PAGE* pages, int n) {
    // Raises the helpers' own level depth along with the stack; Pop_Mask_Level lowers both again,
    // so the two must stay paired.
    Enter_Mask_Level();
    MASK_LEVEL& level = Dialogs().levels.emplace_back();
    level.dialog = dialog;
    // The page array stays the caller's and must outlive the level. Scroll positions are written
    // back into it.
    level.pages = pages;
    level.page_count = n;
    level.page_ids.assign(static_cast<size_t>(n), MASK_LEVEL_PAGE{});
    return level;
}

void Resolve_Innermost_Values() {
    const int depth = Mask_Level_Depth();
    Undo_Mask_Display_Factors(depth);
    Write_Back_Mask_Int_Shadows(depth, Dialogs().drop_shadows != 0);
    // Commit_Values does the first two steps as well, but keeps the clamps because the dialog goes
    // on.
    Drop_Mask_Clamps(depth);
}

void Set_Up_Page_Area(MASK_LEVEL& level, int page, int left, int top, int right, int bottom, bool hover) {
    MASK_PAGE& p = level.pages[page];
    MASK_LEVEL_PAGE& ids = level.page_ids[static_cast<size_t>(page)];
    const int member = ids.member; // the tab, made before the page's area
    ids = MASK_LEVEL_PAGE{};
    ids.member = member;
    // A page of kind -2 gets no areas at all.
    if (p.kind == -2) return;
    ids.row_table_flag = 1;
    if (!p.build_callback) return;
    // The page's area is relative to the given rectangle and cannot pass its right edge. With left
    // 100, right 500, area_x 50 and area_width 600, it runs from 150 to 500.
    if (p.area_x >= 0 && p.area_width > 0) {
        left += p.area_x;
        right = std::min(right, left + p.area_width);
    }
    if (p.area_y >= 0 && p.area_height > 0) {
        top += p.area_y;
        bottom = std::min(bottom, top + p.area_height);
    }
    // The escape area leaves out the slider strips, while the view area below includes them.
    const int escape_right = right - (p.vertical_slider ? SVA_SLIDER_WIDTH : 0);
    const int escape_bottom = bottom - (p.horizontal_slider ? SVA_SLIDER_WIDTH : 0);
    // The page number is part of the event code, so subtracting MASK_EVENT_PAGE gives the page
    // back.
    ids.escape_area = Add_Escape_Area_to_PS(left, top, escape_right, escape_bottom, 0, MASK_EVENT_PAGE + page);
    Set_Escape_Area_to_MouseMoveEvent(ids.escape_area, 1);
    ids.area = Create_Scrollable_View_Area(left, top, right, bottom, p.horizontal_slider, p.vertical_slider);
    // A dialog registers its areas only while there is room, and later drops only what
    // it registered itself, so an outer dialog keeps its hints.
    if (hover && Mask_Hover_Registrations().count < MASK_REGISTRATION_MAX) {
        Register_Mask_Area_for_Hover(ids.escape_area, ids.area, left, top, right, bottom, &level.dx, &level.dy);
        ++level.hover_registrations;
    }
    // Without a set width the table fills the area, less 10 pixels and the vertical slider if
    // there is one.
    const int width = p.row_table_width > 0 ? p.row_table_width
                                            : right - left - 10 - (p.vertical_slider ? SVA_SLIDER_WIDTH : 0);
    ids.row_table = Create_Row_Table(ids.area, p.row_table_y, p.row_table_x, p.row_table_x + width, 20, p.row_size,
                                     p.row_paint_callback);
}

void Free_Page_Areas(MASK_LEVEL& level) {
    for (int page = 0; page < level.page_count; ++page) {
        MASK_LEVEL_PAGE& ids = level.page_ids[static_cast<size_t>(page)];
        if (ids.area < 0) continue;
        // The scroll position must be read before the area is freed; Build_Page uses it when the
        // page is set up again.
        Inquire_Scroll_of_Scrollable_View_Area(ids.area, &level.pages[page].scroll_x, &level.pages[page].scroll_y);
        Free_Row_Tables_of_Area(ids.area);
        Free_Scrollable_View_Area(ids.area);
        // Marks the area as gone, so a second call passes over this page.
        ids.area = -1;
    }
    // Removes the newest registrations, which belong to this level as long as dialogs close from
    // the inside out.
    for (; level.hover_registrations > 0; --level.hover_registrations) Unregister_Mask_Area_for_Hover();
}

void Pop_Mask_Level() {
    Mask_Dialogs& d = Dialogs();
    if (d.levels.empty()) return;
    d.levels.pop_back();
    Leave_Mask_Level();
    // These requests were meant for the closed dialog; left set, they would reach the one around
    // it.
    d.cancel_request = 0;
    d.confirm_request = 0;
}

void Build_Page(MASK_LEVEL& level, int page) {
    if (page < 0 || page >= level.page_count) return;
    const MASK_LEVEL_PAGE& ids = level.page_ids[static_cast<size_t>(page)];
    // Set_Up_Page_Area makes these ids just for pages with a build callback, so the callback is
    // called below without a further test.
    if (ids.escape_area < 0 || ids.area < 0 || ids.row_table < 0) return;
    MASK_PAGE& p = level.pages[page];
    Clear_Scrollable_View_Area(ids.area);
    // Must come before the callback: it makes this area the target of the adders and empties the
    // hover tables.
    Begin_Mask_Area(ids.area);
    p.build_callback(ids.area, ids.row_table);
    // Read after the callback, which can clear the flag through Set_Mask_Page_Table_Flag to leave
    // the table undrawn.
    if (ids.row_table_flag) Draw_Row_Table(ids.row_table);
    if (p.scroll_x > 0 || p.scroll_y > 0) {
        // The stored position in pixels; showing the area keeps it within the content.
        SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(ids.area);
        a->scroll_x = std::max(p.scroll_x, 0);
        a->scroll_y = std::max(p.scroll_y, 0);
        // The stored position is used once, so a later rebuild does not jump back to it.
        p.scroll_x = p.scroll_y = -1;
    }
    Set_Scrollable_View_Area_Activity(ids.area, 1);
    Show_Scrollable_View_Area(ids.area);
    Change_Activity_PS(ids.escape_area, 1);
}

void Draw_Status_Box(void (*callback)(char* buffer), int x1, int y1, int x2, int y2) {
    char text[200];
    std::memset(text, 0, sizeof text);
    // The callback is not told the size and must keep within the 200 bytes, terminator included.
    callback(text);
    text[sizeof text - 1] = '\0';
    Draw_Framed_Text_Box(x1, y1, x2, y2, text, 209, 1, 4096, BLACK_CI, BUTTON_CI);
}

void Page_Event(MASK_LEVEL& level, int page) {
    if (page < 0 || page >= level.page_count) return;
    const MASK_LEVEL_PAGE& ids = level.page_ids[static_cast<size_t>(page)];
    // The row table is asked first; the view area gets the event if the table returns 0.
    if (Handle_Row_Table_Event(ids.row_table) == 0) Handle_Scrollable_View_Area_Event(ids.area);
}

void Hide_Page_Area(const MASK_LEVEL& level, int page) {
    const MASK_LEVEL_PAGE& ids = level.page_ids[static_cast<size_t>(page)];
    // The areas stay allocated, and Build_Page switches both back on.
    if (ids.area >= 0) Set_Scrollable_View_Area_Activity(ids.area, 0);
    if (ids.escape_area >= 0) Change_Activity_PS(ids.escape_area, 0);
}

void Draw_Register_Tab_Label(const MASK_PAGE& p, int x, int strip_bottom, int colour) {
    // With a register text the label takes two rows, 18 and 6 pixels above the strip's bottom; a
    // title alone sits at 10.
    if (p.register_text[0]) {
        Draw_Funny_Text_to_PS(x, strip_bottom - 18, p.register_text, 4098, colour, 0);
        Draw_Funny_Text_to_PS(x, strip_bottom - 6, p.title, 4096, colour, 0);
    } else {
        Draw_Funny_Text_to_PS(x, strip_bottom - 10, p.title, 4096, colour, 0);
    }
}

} // namespace propsheet

using propsheet::Dialogs;
using propsheet::Innermost_Level;

MASK_DIALOG_DESCR* Init_Mask_Dialog_Descr(MASK_DIALOG_DESCR* dialog) {
    if (!dialog) return nullptr;
    *dialog = MASK_DIALOG_DESCR{};
    dialog->type = 0;
    dialog->item_count = 40;
    dialog->content_height = 150;
    dialog->content_width = 200;
    dialog->margin_top = dialog->margin_bottom = dialog->margin_left = dialog->margin_right = 8;
    dialog->last_page = -1;
    dialog->pending_event = -1;
    return dialog;
}

void Init_Mask_Pages(int n, MASK_PAGE* pages) {
    for (int i = 0; pages && i < n; ++i) {
        MASK_PAGE& p = pages[i];
        p = MASK_PAGE{};
        p.kind = 1;
        p.colours[0] = -9;
        p.colours[1] = -6;
        // Negative values make Set_Up_Page_Area use the whole rectangle it is given.
        p.area_x = p.area_y = p.area_width = p.area_height = -1;
        p.scroll_x = p.scroll_y = -1;
        // -1 lets the table width follow from the area.
        p.row_table_width = -1;
        p.row_table_x = 30;
        p.row_table_y = 10;
    }
}

namespace {

// The page checks of a level (1 the outermost) in page order: the first refusal.
int Page_Checks(int level) {
    // Levels count from 1 but the stack from 0. The caller has already checked the range.
    const MASK_LEVEL& l = Dialogs().levels[static_cast<size_t>(level - 1)];
    for (int page = 0; page < l.page_count; ++page)
        if (l.pages[page].page_check)
            if (const int refused = l.pages[page].page_check(l.page_ids[static_cast<size_t>(page)].row_table))
                return refused;
    return 0;
}

// Display factors undone and dropped, integer shadows written back.
void Commit_Values(int level) {
    // The factors are undone before the shadows are written back, as in Resolve_Innermost_Values.
    Undo_Mask_Display_Factors(level);
    Write_Back_Mask_Int_Shadows(level, Dialogs().drop_shadows != 0);
}

} // namespace

int Commit_Mask_Level(int level) {
    // A level that is not open gives 0, the same result as a commit without refusal.
    if (level < 1 || level > static_cast<int>(Dialogs().levels.size())) return 0;
    // Values are written back first, so the page checks see what the user entered.
    Commit_Values(level);
    return Page_Checks(level);
}

int Commit_All_Mask_Levels() {
    const int open = static_cast<int>(Dialogs().levels.size());
    if (open == 0) return 0;
    // The shadows stay: the dialogs go on with their fields.
    Dialogs().drop_shadows = 0;
    int result = 0;
    // Runs from the innermost dialog outwards. A refusal ends the loop, so the checks of the
    // dialogs further out are not called.
    for (int level = open; level >= 1 && result == 0; --level) {
        Commit_Values(open); // the innermost level's values; the factors only the first time
        result = Page_Checks(level);
    }
    // Reached after a refusal too, so later commits drop their shadows again.
    Dialogs().drop_shadows = 1;
    return result;
}

void Set_Mask_Page_Active(int page, int kind) {
    MASK_LEVEL* l = Innermost_Level();
    if (l && page >= 0 && page < l->page_count) l->pages[page].kind = kind;
}

int Get_Mask_Page_Active(int page) {
    const MASK_LEVEL* l = Innermost_Level();
    // 0 also stands for no open dialog or a page out of range.
    return l && page >= 0 && page < l->page_count ? l->pages[page].kind : 0;
}

void Select_Mask_Page(int page) {
    MASK_LEVEL* l = Innermost_Level();
    if (!l || page < 0 || page >= l->page_count || page == l->current_page) return;
    const int old = l->current_page;
    // Set before the callback runs, so Get_Current_Mask_Page already gives the new page there.
    l->current_page = page;
    const int member = l->page_ids[static_cast<size_t>(page)].member;
    if (l->has_register && member) Set_Selected_Register_Member(member);
    // A non-zero result refuses the switch and the old page becomes current again.
    if (l->dialog && l->dialog->page_switch_callback && l->dialog->page_switch_callback(old, page))
        l->current_page = old;
}

int Get_Current_Mask_Page() {
    const MASK_LEVEL* l = Innermost_Level();
    return l ? l->current_page : 0;
}

void Set_Mask_Page_Table_Flag(int page, int flag) {
    MASK_LEVEL* l = Innermost_Level();
    if (l && page >= 0 && page < l->page_count) l->page_ids[static_cast<size_t>(page)].row_table_flag = flag;
}

// These three just set a flag, so the calling callback carries on to its end.
void Request_Mask_Dialog_Cancel() { Dialogs().cancel_request = 1; }
void Request_Mask_Dialog_Confirm() { Dialogs().confirm_request = 1; }
void Request_Mask_Page_Rebuild() { Dialogs().rebuild_request = 1; }

void Get_Mask_Dialog_Position(int* left, int* top) {
    if (left) *left = Dialogs().left;
    if (top) *top = Dialogs().top;
}

void Set_Mask_Cursor_Jump(int on) { Dialogs().cursor_jump = on; }
void Enable_Mask_Cursor_Jump() { Dialogs().cursor_jump = 1; }
void Disable_Mask_Cursor_Jump() { Dialogs().cursor_jump = 0; }
int Mask_Dialog_Depth() { return static_cast<int>(Dialogs().levels.size()); }
