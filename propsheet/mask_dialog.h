#pragma once
// Mask dialogs: modal property sheets that show input masks built with the mask
// helpers, on one page or on register pages, with buttons by the dialog's type, a
// status box, hover hints, checks before leaving, and a row table on every page.
//
// Dialogs nest: a callback may open another one. Each open dialog is a level of one
// stack; the integer shadows, clamps and display factors added while a level is the
// innermost belong to it and are resolved when it is committed or left.
//
// Dialog types (top bar, bottom bar, buttons with their event codes):
//   0 centred, 33, 27: "abbrechen" (100), "Hilfe", "bestätigen" (200); default "abbrechen"
//   1 centred, 33, 27: "Weiter      " (100)
//   2 centred, 33, 0: none
//   3 centred, 33, 27: "Weiter      " (200)
//   4 the whole screen without frame or title: none
//   5 as 0 with the default "bestätigen"
//   6 centred, 33, 27: "bestätigen" (200)
//   7 centred, 33, 27: "abbrechen" (100), "Hilfe"
//   8 the whole screen, cleared: "Weiter      " (200) 8 pixels higher
//   9 centred, 33, 27: "Hilfe", "bestätigen" (200)
// any other type acts as 0. "Hilfe" is there only with a help topic.
#include "row_table.h"

struct MASK_DIALOG_DESCR {
    int type;
    int item_count;            // sheet items the page callbacks add
    char title[100];
    int content_height;        // wanted size of the page region
    int content_width;
    int margin_top;
    int margin_bottom;
    int margin_left;
    int margin_right;
    int register_height;       // tab strip of the register dialogs; <= 0: 30
    int tab_width;             // <= 0: the width shared equally
    char strip_picture[100];   // drawn over the tab strip instead of the labels
    char help_topic[52];       // empty: no "Hilfe"
    void (*status_text_callback)(char* buffer); // fills 200 bytes; null: no status box
    void (*decoration_callback)(int x0, int y0, int x1, int y1);
    int (*event_callback)(int event);           // non-zero: handled
    int (*confirm_check)();                     // non-zero keeps the dialog open
    int (*cancel_check)();
    int (*page_switch_callback)(int old_page, int new_page); // non-zero refuses
    void (*pass_callback)(int current_page);
    void (*exit_callback)();
    int last_page;             // the page shown last
    int pending_event;         // processed before asking the sheet; -1 none
};

struct MASK_PAGE {
    int kind;                  // 1 active, 0 inactive, -2 a gap without area (and tab)
    char register_text[50];    // small first line of the tab label
    char title[50];            // the tab label
    int colours[2];            // label colour of an active and an inactive tab
    int area_x, area_y;        // offsets in the page region (used when >= 0)
    int area_width, area_height; // sizes (used when > 0); -1: the whole region
    int horizontal_slider;
    int vertical_slider;
    int scroll_x, scroll_y;    // scroll position in pixels between two showings; -1 none
    int row_size;              // bytes of a row record of the page's row table
    int row_table_width;       // <= 0: the area width less 10 and the slider
    int row_table_x, row_table_y;
    ROW_PAINT_FUNC row_paint_callback;
    void (*row_table_init_callback)(int table);
    void (*build_callback)(int area, int table); // null: the page has no area
    int (*page_check)(int table);                // non-zero refuses confirmation
};

// Defaults: type 0, 40 items, content 200 x 150, margins 8, no callbacks, last page -1,
// no pending event. Returns the descriptor.
MASK_DIALOG_DESCR* Init_Mask_Dialog_Descr(MASK_DIALOG_DESCR* dialog);
// Defaults of n pages: kind 1, colours -9 and -6, the whole region, no sliders, no
// scroll request, row table at (30, 10).
void Init_Mask_Pages(int n, MASK_PAGE* pages);

// 1 when the dialog ended by confirming (event 200), 0 by cancelling (event 100).
int Run_Mask_Dialog(MASK_DIALOG_DESCR* dialog, MASK_PAGE* page);
// The same with n register pages (0 at once for n < 1).
int Run_Mask_Dialog_with_Registers(MASK_DIALOG_DESCR* dialog, int n, MASK_PAGE* pages);
// The older register dialog with its fixed layout: 1 confirmed, 0 cancelled.
int Run_Register_Dialog(int content_height, int content_width, const char* title, int n, MASK_PAGE* pages,
                        void (*status_text_callback)(char* buffer), const char* help_topic);

// Writes back the level's display factors and integer shadows and runs its page
// checks: 0 when all pass, else the first non-zero answer. Levels count from 1.
int Commit_Mask_Level(int level);
// Commits every open level from the innermost outwards (shadows kept); 0, or the first
// non-zero page check.
int Commit_All_Mask_Levels();

// ---- while a dialog runs (the innermost one) ----
void Set_Mask_Page_Active(int page, int kind);
int Get_Mask_Page_Active(int page);
void Select_Mask_Page(int page);
int Get_Current_Mask_Page();
// The page's row table is shown after each build of the page.
void Set_Mask_Page_Table_Flag(int page, int flag);
void Request_Mask_Dialog_Cancel();
void Request_Mask_Dialog_Confirm();
void Request_Mask_Page_Rebuild();
// The screen position of the last mask dialog's sheet, after the user moved it.
void Get_Mask_Dialog_Position(int* left, int* top);
// Whether a new dialog puts the mouse onto its default button (initially on).
void Set_Mask_Cursor_Jump(int on);
void Enable_Mask_Cursor_Jump();
void Disable_Mask_Cursor_Jump();
// The number of open mask dialogs.
int Mask_Dialog_Depth();

// Event codes of the mask dialogs.
inline constexpr int MASK_EVENT_CANCEL = 100;
inline constexpr int MASK_EVENT_CONFIRM = 200;
inline constexpr int MASK_EVENT_TAB = 1000;   // + page
inline constexpr int MASK_EVENT_PAGE = 2000;  // + page: the page's view area
