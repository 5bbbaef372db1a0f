#pragma once
// The property sheets as the layer keeps them: the stack of defined sheets and the
// table of their elements, read by the window side (which shows them to a person)
// and by tests. One table serves every sheet, string list, scrollable area and
// slider.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "prop_sheet.h"

namespace platform {

enum class Element_Kind {
    Button,
    Help,
    Escape_Area,
    Float,
    Text,
    Logical,
    Alternative,
    Stringlist,
    Table,
    Register,
    Register_Member,
    Scroll_Area,
    VSlider,
    HSlider,
};

struct Stringlist_Entry {
    std::string text; // core text
    int colour;
};

struct Table_Column {
    bool number = true;
    std::string title;
    int chars = 0;
    std::string format;
    std::vector<double> values; // number column
    std::vector<std::string> texts; // text column
    bool readonly = false;
    int activity = 1; // 1 editable, 2 read-only, -1 greyed and read-only, 0 empty
};

// A scrollable area of a sheet as the library keeps it.
struct Scroll_State {
    int mode = 0, flag = 0;
    int step_x = 10, step_y = 10;
    PS_SCROLL_PAINT paint = nullptr;
    void* data = nullptr;
    int content_width = 0, content_height = 0;
    int scroll_x = 0, scroll_y = 0;
    int frame = 0;
    int vslider = 0, hslider = 0; // slider elements, 0 none
};

struct Element {
    int number = 0;
    int sheet = 0; // 0: a string list filled before (or without) its sheet
    Element_Kind kind = Element_Kind::Button;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // as defined (x2, y2 = x1, y1 for placed elements)
    int code = 0;
    int activity = 1;
    int action_state = 0;
    int kind_code = 0; // button kind, list kind, escape-area flag, alternative layout
    int flag = 0;
    std::string text;    // label (core text)
    std::string picture; // button picture
    std::string comment; // tooltip
    bool coloured = false;                  // a button with its own caption and face colours
    int text_colour = 0, face_colour = 0;
    int font = 0;        // a button's caption font; 0: the sheet's normal font
    std::string topic;   // help topic
    bool reports_moves = false; // escape area
    // fields and buttons bound to the caller's variables
    int chars = 0, rows = 0, max_length = 0;
    std::string format;
    double* real = nullptr; // a number field's variable
    char* buffer = nullptr;
    bool name_field = false; // a text field holding a name (Set_Text_Field_Holds_Name)
    int* value = nullptr; // check state, alternative variable, list selection
    int alternative = 0;  // value of an alternative button
    bool stepped = false;
    double step_min = 0, step_max = 0, step = 0;
    std::vector<Stringlist_Entry> entries;
    // How often the entries were emptied: between two emptyings a list only grows, so a
    // window showing it appends what came since (each entry filled is told on its own,
    // and a list of n entries shown anew each time built n * n / 2 rows).
    int entries_emptied = 0;
    std::vector<Table_Column> columns;
    int table_rows = 0;
    int parent = 0; // the register of a member, the area of a slider
    int tab_bottom = 0;
    int selected = 0; // register: the selected member
    double speed = 0, acceleration = 0; // slider
    Scroll_State scroll;
};

struct Sheet {
    int number = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int framed = 1, flag = 0, items = 0, flag2 = 0;
    std::string title; // core text
    int dx = 0, dy = 0;
    int* bound_dx = nullptr;
    int* bound_dy = nullptr;
    bool active = false;
    int break_code = 0, ok_code = 0, move_code = 0, key_code = 0, shortkey_ok_code = 0, click_outside_code = 0;
    int min_width = 0, min_height = 0, max_width = 0, max_height = 0;
    bool float_auto = false;
    std::vector<int> elements; // in the order of adding
};

// The current (innermost) sheet, null without one.
Sheet* Current_Sheet();
Sheet* Find_Sheet(int number);
// The element of a number, null when there is none.
Element* Find_Element(int number);
// Every element of the table, by number.
const std::map<int, Element>& Elements();
// Moves the sheet by the user to the displacement (dx, dy), keeping bound variables.
void Set_Sheet_Displacement(Sheet& sheet, int dx, int dy);
// The window side's measure of what a window manager's frame adds round a framed sheet
// (Prop_Sheet_Frame).
void Note_Sheet_Frame(const PROP_SHEET_FRAME& frame);
// The elements' number of the next adder, and the adder's common part.
Element& New_Element(Element_Kind kind, int x1, int y1, int x2, int y2, int code);
// The string list of a number, made (without sheet) when there is none yet.
Element& Stringlist_Of(int list);
// Reads a number typed into a field: a decimal point or comma, blanks around it;
// false (and *value unchanged) for anything else, also for "inf" or "nan", which no
// field of the program can take (the data files would not read them back).
bool Read_Typed_Number(const std::string& text, double* value);
// A number as a field shows it: the printf format applied (at most 511 characters).
std::string Format_Field_Number(const std::string& format, double value);
// Stores a typed number into a number field's variable, kept within its step limits;
// false when the text is no number.
bool Store_Typed_Number(Element& field, const std::string& text);
// The screen position of a defined point of a sheet (its displacement added).
int Screen_X(const Sheet& sheet, int x);
int Screen_Y(const Sheet& sheet, int y);

// Calls the paint callback of a scrollable area with its view at the current place
// (only while the area's activity is 1).
void Paint_Scroll_Area(int area);
// Scrolls an area by a number of steps of its sliders (wheel, arrows), clamped, and
// paints it when it moved. Returns 1 when it moved.
int Scroll_Area_By_Steps(int area, int steps_x, int steps_y);
// The sheet whose area is being painted now (0: none; drawing then goes to the
// current sheet; -1: onto the screen over every sheet, Draw_Over_Sheets).
int Painting_Sheet();
// The area's view size (x2 - x1, y2 - y1).
int View_Width(const Element& area);
int View_Height(const Element& area);

// What the window side does with the sheets. Each handler may be empty; in the
// recording test mode none is called.
struct Sheet_Window_Handlers {
    std::function<void(Sheet&)> define;
    std::function<void(Sheet&)> activate;
    std::function<int(Sheet&)> edit; // runs until an element's code; returns it
    std::function<void(Sheet&)> undefine;
    // An element was added or changed (activity, entries, value, scroll, comment).
    std::function<void(Element&)> element_changed;
    std::function<void(Element&, int dx, int dy)> move_cursor;
    std::function<void(Element&)> snap;
    std::function<void(Sheet&)> settings_changed; // sizes, codes, frame
};
void Set_Sheet_Window_Handlers(Sheet_Window_Handlers handlers);
// The call-always function while it is active, else null.
PS_CALL_ALLWAYS_FUNC Active_Call_Allways_Function();

} // namespace platform
