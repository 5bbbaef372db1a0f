// The progress window: a sheet with one scrollable view area, redrawn row by row from
// the module's row states after every change.
#include "progress_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "colours.h"
#include "module_state.h"
#include "prop_sheet.h"
#include "screen_draw.h"
#include "screen_text.h"
#include "view_area.h"
#include "view_area_state.h"

namespace {

struct Row_State {
    char text[100] = "";
    int value = 0;
    int maximum = 0;
};

struct Progress_State {
    bool on = true;
    // Points to the caller's descriptor. Labels and styles are read from it at each redraw, so it
    // must live until the window is closed.
    PROGRESS_DESCRIPTOR* open = nullptr;
    int area = -1;
    int width = 0;          // the window's width in pixels
    int rows = 0;           // rows drawn
    // The centre outlasts a window, so the next one opens around the same point.
    bool centre_known = false;
    int centre_x = 0;
    int centre_y = 0;
    Row_State row[PROGRESS_ROWS];
    int progress_colour = 0;
    int background_colour = 0;
};

Progress_State& State() { return Module_State<Progress_State>(); }

// Checks against the size of the table, not against the rows drawn, so a row outside the window
// can be set without being shown.
bool Valid_Row(int row) { return row >= 0 && row < PROGRESS_ROWS; }

// The outline of a rectangle as four lines.
void Outline(int area, int x1, int y1, int x2, int y2, int colour) {
    Add_Line_to_Scrollable_View_Area(area, x1, y1, x2, y1, colour);
    Add_Line_to_Scrollable_View_Area(area, x2, y1, x2, y2, colour);
    Add_Line_to_Scrollable_View_Area(area, x2, y2, x1, y2, colour);
    Add_Line_to_Scrollable_View_Area(area, x1, y2, x1, y1, colour);
}

// Rows stand 47 pixels apart, with the label above the bar: row 2 has its text at 124 and its bar
// from 131 to 146.
void Draw_Row(int area, int r) {
    Progress_State& s = State();
    const Row_State& row = s.row[r];
    const int y = 30 + 47 * r;
    const int right = s.width - 40;
    // A maximum below 1 draws a grey row without count or filling. Returning early there also
    // keeps the division further down away from 0.
    const bool active = row.maximum >= 1;
    const int label_colour = active ? BLACK_CI : Nearest_RGB_Color(120, 120, 120);
    Add_Text_to_Scrollable_View_Area(area, 20, y, s.open->rows[r].label, RFONT_NORMAL, label_colour, 0);
    if (!active) {
        Add_Filled_Rect_to_Scrollable_View_Area(area, 20, y + 7, right, y + 22, Nearest_RGB_Color(225, 225, 225));
        Outline(area, 20, y + 7, right, y + 22, Nearest_RGB_Color(80, 80, 80));
        return;
    }
    if (row.text[0]) {
        // Middle of the bar, which runs from 20 to the width less 40: for a width of 300 this is
        // 140.
        const int centre = (s.width - 60) / 2 + 20;
        Add_Text_to_Scrollable_View_Area(area, centre - propsheet::Text_Width(row.text, RFONT_NORMAL) / 2, y, row.text,
                                         RFONT_NORMAL, BLACK_CI, 0);
    }
    char count[64];
    if (s.open->rows[r].style == 1) std::snprintf(count, sizeof count, "%d von maximal %d", row.value, row.maximum);
    else std::snprintf(count, sizeof count, "%d von %d", row.value, row.maximum);
    Add_Text_to_Scrollable_View_Area(area, right, y, count, RFONT_NORMAL, BLACK_CI, 1);
    Add_Filled_Rect_to_Scrollable_View_Area(area, 20, y + 7, right, y + 22, Nearest_RGB_Color(255, 255, 225));
    Outline(area, 20, y + 7, right, y + 22, BLACK_CI);
    // A value beyond its maximum (or below 0) fills the bar, never more.
    const double fraction = std::clamp(static_cast<double>(row.value) / row.maximum, 0.0, 1.0);
    // The filling keeps 2 pixels to the outline on both sides. At a width of 300, 3 of 10 gives
    // 70.8, rounded to 71, so it ends at 93. A full bar ends at 258, with the outline at 260.
    const int end = 22 + static_cast<int>(std::lround(fraction * (s.width - 64)));
    if (end <= 22) return;
    Add_Filled_Rect_to_Scrollable_View_Area(area, 22, y + 9, end, y + 20, s.progress_colour);
    // Two lighter bands give the filled part a rounded look.
    Add_Filled_Rect_to_Scrollable_View_Area(area, 22, y + 10, end, y + 11, Lighten_Color_Index(s.progress_colour, 60));
    Add_Filled_Rect_to_Scrollable_View_Area(area, 22, y + 12, end, y + 13, Lighten_Color_Index(s.progress_colour, 30));
}

// Rebuilds the whole area from the row states. Without an open window, or while switched off, it
// returns at once, though the setters have already stored their values.
void Redraw() {
    Progress_State& s = State();
    if (!s.on || !s.open || s.area < 0) return;
    Clear_Scrollable_View_Area(s.area);
    Set_Scrollable_View_Area_Color(s.area, s.background_colour);
    for (int r = 0; r < s.rows; ++r) Draw_Row(s.area, r);
    Show_Scrollable_View_Area(s.area);
}

} // namespace

void Init_Progress_Descriptor(PROGRESS_DESCRIPTOR* d, int n) {
    if (!d) return;
    d->title[0] = '\0';
    d->second_text[0] = '\0';
    d->width = -1;
    d->row_count = n;
    // row_count keeps n as given, but no more rows are cleared than the descriptor has room for.
    // The width of -1 becomes the minimum of 200 when the window opens.
    for (int r = 0; r < std::min(n, PROGRESS_ROWS); ++r) {
        d->rows[r].label[0] = '\0';
        d->rows[r].maximum = 0;
        d->rows[r].style = 0;
    }
}

void Progress_Window_On() { State().on = true; }
// While off, opening, closing and redrawing return at once. A window that is already open
// therefore stays until the module is switched on again and the window is closed.
void Progress_Window_Off() { State().on = false; }
int Progress_Window_Open() { return State().open && State().on ? 1 : 0; }

void Open_Progress_Window(PROGRESS_DESCRIPTOR* d) {
    Progress_State& s = State();
    if (!s.on || !d) return;
    // One window at a time: the old one goes before its row states are overwritten.
    if (s.open) Close_Progress_Window();
    if (!s.centre_known) {
        s.centre_x = NPIXEL_X / 2;
        s.centre_y = NPIXEL_Y / 2;
        s.centre_known = true;
    }
    s.rows = std::clamp(d->row_count, 0, PROGRESS_ROWS);
    // Texts and counts set before opening are lost here; the maximum comes from the descriptor.
    for (int r = 0; r < s.rows; ++r) s.row[r] = Row_State{"", 0, d->rows[r].maximum};
    s.progress_colour = Nearest_RGB_Color(0, 88, 176);
    s.background_colour = Nearest_RGB_Color(233, 240, 245);
    s.width = std::max(200, std::min(d->width, NPIXEL_X - 44));
    const int height = std::min(d->row_count * 48 + 31, NPIXEL_Y - 87);
    // The sheet is larger than its view area by the margins, 14 at the sides and bottom and 42 at
    // the top. Centred on 512 with a width of 300, it runs from 355 to 668.
    int x = s.centre_x - (s.width + 14) / 2;
    int y = s.centre_y - (height + 42) / 2;
    int x2 = x + s.width + 13;
    int y2 = y + height + 41;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    // The corners may have been changed by the check, so the centre is taken again from where the
    // sheet really stands.
    s.centre_x = (x + x2) / 2;
    s.centre_y = (y + y2) / 2;
    Define_Prop_Sheet(x, y, x2, y2, 1, 0, d->title, 40, 1);
    s.area = Create_Scrollable_View_Area(x + 14, y + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    // Must be set before Redraw, which does nothing without an open descriptor and reads the
    // labels from it.
    s.open = d;
    Redraw();
}

void Close_Progress_Window() {
    Progress_State& s = State();
    if (!s.on || !s.open) return;
    // The area lies on the sheet, so it is freed first. Clearing area and open afterwards stops
    // later redraws.
    if (s.area >= 0) Free_Scrollable_View_Area(s.area);
    s.area = -1;
    Undefine_Prop_Sheet();
    s.open = nullptr;
}

// A null text empties the row's text, and a longer one is cut to 99 characters.
void Set_Progress_Text(int row, const char* text) {
    if (!Valid_Row(row)) return;
    std::snprintf(State().row[row].text, sizeof State().row[row].text, "%s", text ? text : "");
    Redraw();
}

void Set_Progress_Maximum(int row, int maximum) {
    if (!Valid_Row(row)) return;
    State().row[row].maximum = maximum;
    // A new maximum starts the row's count again from 0.
    State().row[row].value = 0;
    Redraw();
}

void Step_Progress(int row) {
    if (!Valid_Row(row) || State().row[row].maximum <= 0) return;
    // The value may run past the maximum. The bar then stays full while the count shows the real
    // numbers, such as 12 von 10.
    ++State().row[row].value;
    Redraw();
}

void Step_Progress_Text(int row, const char* text) {
    if (!Valid_Row(row)) return;
    // Unlike in Set_Progress_Text, null keeps the present text. The redraw is left to
    // Step_Progress, so text and count appear together; in a row without a maximum the text is
    // stored but not drawn yet.
    if (text) std::snprintf(State().row[row].text, sizeof State().row[row].text, "%s", text);
    Step_Progress(row);
}

void Set_Progress_Value(int row, int value) {
    if (!Valid_Row(row) || State().row[row].maximum <= 0) return;
    State().row[row].value = value;
    Redraw();
}

int Progress_Value(int row) { return Valid_Row(row) ? State().row[row].value : -1; }

void Clear_Progress_Row(int row) {
    if (!Valid_Row(row)) return;
    State().row[row].value = 0;
    // With -1 the row is drawn grey, and steps and values are ignored until Set_Progress_Maximum
    // gives it a positive maximum. The text is kept and shows again then.
    State().row[row].maximum = -1;
    Redraw();
}

namespace propsheet {
int Progress_Window_Area() { return State().open ? State().area : -1; }
} // namespace propsheet
