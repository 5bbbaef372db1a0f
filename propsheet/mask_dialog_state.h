#pragma once
// The stack of open mask dialogs and the module state they share (not for callers).
#include <deque>
#include <vector>

#include "mask_dialog.h"

// The ids of one page of an open dialog.
struct MASK_LEVEL_PAGE {
    int escape_area = -1;
    int area = -1;
    int row_table = -1;
    int row_table_flag = 0;
    int member = 0;        // the page's register member (0: none)
};

// One open mask dialog.
struct MASK_LEVEL {
    MASK_DIALOG_DESCR* dialog = nullptr;
    MASK_PAGE* pages = nullptr;
    int page_count = 0;
    int current_page = 0;
    std::vector<MASK_LEVEL_PAGE> page_ids;
    int shown_page = 0;
    int has_register = 0;
    int hover_registrations = 0; // made by this dialog, dropped when it ends
    int dx = 0, dy = 0;          // the sheet's displacement, kept by the library
};

namespace propsheet {

struct Mask_Dialogs {
    std::deque<MASK_LEVEL> levels; // addresses stay while levels are pushed and popped
    bool centre_set = false;
    int centre_x = 0, centre_y = 0;
    int left = 0, top = 0;        // the last dialog's sheet on the screen
    int cancel_request = 0;
    int confirm_request = 0;
    int rebuild_request = 0;
    int cursor_jump = 1;
    int drop_shadows = 1;
    bool register_centre_set = false;
    int register_centre_x = 0, register_centre_y = 0;
    int register_last_page = 0;
};

Mask_Dialogs& Dialogs();
// The innermost level, null while no dialog runs.
MASK_LEVEL* Innermost_Level();
// The dialog centre, the screen centre at first use.
void Dialog_Centre(int* x, int* y);

// Pushes a level (and a level of the mask tables).
MASK_LEVEL& Push_Mask_Level(MASK_DIALOG_DESCR* dialog, MASK_PAGE* pages, int n);
// Leaving steps 1 to 3 for the innermost level: factors undone, shadows written back,
// clamps dropped.
void Resolve_Innermost_Values();
// The page's area, row table and hover registration in the rectangle (steps 4 to 6 of
// the page set-up); registering unless no_hover.
void Set_Up_Page_Area(MASK_LEVEL& level, int page, int left, int top, int right, int bottom, bool hover);
// Frees the areas and row tables of the level's pages (storing their scroll) and drops
// the hover registrations the level made.
void Free_Page_Areas(MASK_LEVEL& level);
// Pops the innermost level.
void Pop_Mask_Level();
// Builds the page (clear, build callback, row table, scroll request, show).
void Build_Page(MASK_LEVEL& level, int page);
// The framed status box of a status callback in the rectangle.
void Draw_Status_Box(void (*callback)(char* buffer), int x1, int y1, int x2, int y2);
// Hands a page event (2000..) to the page's row table or view area.
void Page_Event(MASK_LEVEL& level, int page);
// Makes a page's area and escape area inactive (another page is shown).
void Hide_Page_Area(const MASK_LEVEL& level, int page);
// The label of a register tab with its baseline above the strip's bottom: with a
// register text two lines (4098 and 4096), else the title alone.
void Draw_Register_Tab_Label(const MASK_PAGE& page, int x, int strip_bottom, int colour);

} // namespace propsheet
