#pragma once
// The load-selection area: the scrollable list in which the rule, generation and
// collective sheets let the user mark actions, load cases and imperfections of the
// selection tables (lastauswahl.h). Entries stand in columns, each with a box that is
// ticked while the entry is marked; load cases of permanent actions may carry a second
// symbol that says whether they act unfavourably (downward arrow) or favourably. A
// click toggles the entry under the mouse, a rubber rectangle every entry it touches.
// The marks live in the selection tables (selected, unfavourable).
//
// The sheet that shows the area sets Lastauswahl_Area before it paints; the area
// occupies its sheet from origin + (193, 68) to origin + (572, 309).
#include "nchw_typ.h"

struct LASTAUSWAHL_AREA {
    int list_mode;        // 0 actions, otherwise load cases
    int symbol_mode;      // 0 no symbols; above 0 the favourable/unfavourable symbol; 2 also the imperfections
    int symbol_suppress;  // 3 or 4: the symbols are not shown (the generator sheets)
    int action_filter;    // set: only actions of codes 2, 3 and 4 are listed
    int rows_per_column;
    int column_width;     // pixels
    int origin_x;         // top-left of the sheet that shows the area
    int origin_y;
    int scroll_x;         // horizontal scroll offset as last painted
};
extern LASTAUSWAHL_AREA Lastauswahl_Area;

// The area's rectangle relative to its sheet's origin.
inline constexpr int LASTAUSWAHL_AREA_X1 = 193;
inline constexpr int LASTAUSWAHL_AREA_Y1 = 68;
inline constexpr int LASTAUSWAHL_AREA_X2 = 572;
inline constexpr int LASTAUSWAHL_AREA_Y2 = 309;

// Layout of the list: the first text at (left + 30, top + 21), 16 pixels per row.
inline constexpr int LASTAUSWAHL_TEXT_DX = 30;
inline constexpr int LASTAUSWAHL_TEXT_DY = 21;
inline constexpr int LASTAUSWAHL_ROW_HEIGHT = 16;

// The paint callback of the sheet's scrollable area (PS_SCROLL_PAINT): fills the view
// with the area background and paints the list shifted by the scroll offset, which it
// records.
void Paint_Lastauswahl_Area(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* data);
// Recomputes the column width, clears the rectangle and paints the list inside it.
void Redraw_Lastauswahl_Area(int x1, int y1, int x2, int y2);
// Paints every entry with its list origin at (left, top); with a hit rectangle (not
// all four -1) it first toggles every entry the rectangle touches.
void Paint_Lastauswahl_List(int left, int top, int hit_left, int hit_top, int hit_right, int hit_bottom);
// Called when the left button goes down in the area (x1, y1)-(x2, y2): follows the
// mouse until it is released and toggles the entry under the press point (a click) or
// every entry the rubber rectangle touches (a drag beyond 8 pixels).
void Drag_Select_Lastauswahl(int x1, int y1, int x2, int y2);
// Every listed entry marked, unmarked or inverted (in load-case mode the load cases
// and, when listed, the imperfections); then the area is redrawn.
void Mark_All_Lastauswahl();
void Clear_Lastauswahl();
void Invert_Lastauswahl();
// The content width of the area for its scroll area: the columns the listed entries
// fill, times the column width.
int Lastauswahl_Content_Width();
// "Rot dargestellte Listenelemente" / "sind im aktuellen Nachweis" / the trimmed type
// name / "nicht erlaubt!".
void Msg_Red_Elements_Not_Allowed(const NCHW_TYP* type);
