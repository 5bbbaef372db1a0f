/*
 * Runs a property sheet in which the user picks the current annex from a scrollable list.
 * NAD_Selection_Sheet builds the list, lays out a header area and a list area, and then loops on
 * event codes until OK or cancel. A click arrives through a pointer: the area stores the row's
 * name in the choice record, and the next NAD_Draw_List makes it the current name. Position,
 * colours, click choice and editor request live in one shared state object, parts of which
 * NAD_Editor_Request and NAD_Sheet_Colours hand out.
 */
#include "nad_selection_sheet.h"

#include <cstdio>
#include <string>

#include "module_state.h"
#include "nad_editor.h"
#include "nad_flag_drawing.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nad_sheet_pictures.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "view_area.h"

namespace {

constexpr int kSelectionHalf = 145;
constexpr int kRowStep = 25;
constexpr int kNameWidth = 180;

// Event codes of the sheet.
constexpr int kListEvent = 1;
constexpr int kOkEvent = 2;
constexpr int kCancelEvent = 3;
constexpr int kHeaderEvent = 4;

struct SELECTION_STATE {
    bool placed = false;
    int cx = 0, cy = 0;
    bool coloured = false;
    NAD_SHEET_COLOURS colours{};
    NAD_CLICK_CHOICE choice{};
    int request = 0;
    // The drawn boxes are given addresses into this array, so it must outlive NAD_Draw_List and
    // have room for every row of the list.
    int flags[NAD_LIST_MAX] = {}; // the flag picture index of each drawn row
    int inactive = 0;
    int active = 1;
};

SELECTION_STATE& Selection() { return Module_State<SELECTION_STATE>(); }

// The name cut until it fits the column: each pass keeps one character less and "...".
std::string Fitting_Name(const char* name) {
    const std::string full = name ? name : "";
    std::string shown = full;
    Pop_RFont(4096);
    // The loop ends when the text fits or nothing is left: from 8 characters the first cut shows 7
    // and the dots, and at 0 the dots alone remain.
    for (size_t keep = full.size(); keep > 0 && Text_Pixel_Width(shown.c_str()) > kNameWidth;) {
        --keep;
        shown = full.substr(0, keep) + "...";
    }
    Push_RFont();
    return shown;
}

void Header(int area) {
    SELECTION_STATE& s = Selection();
    const int background = NAD_Sheet_Colours().background;
    Add_Text_to_Scrollable_View_Area(area, 3, 13, "Auswahl:", 4096, BLACK_CI, 0);
    Add_Bitmap_Button_to_Scrollable_View_Area(area, 206, 6, NAD_BUTTON_HEADER.width, NAD_BUTTON_HEADER.height,
                                              NAD_BUTTON_PICTURE_FILE, NAD_BUTTON_HEADER.row, background, 0, nullptr, 0,
                                              nullptr, &s.inactive);
    // A press shows up in request, which the event loop reads after the area has handled the
    // event.
    Add_Bitmap_Button_to_Scrollable_View_Area(area, 251, 7, NAD_BUTTON_EDIT.width, NAD_BUTTON_EDIT.height,
                                              NAD_BUTTON_PICTURE_FILE, NAD_BUTTON_EDIT.row, background, 0,
                                              "Anwendungs-\ndokumente\nbearbeiten", 1, &s.request, &s.active);
    Show_Scrollable_View_Area(area);
}

} // namespace

int* NAD_Editor_Request() { return &Selection().request; }

const NAD_SHEET_COLOURS& NAD_Sheet_Colours() {
    SELECTION_STATE& s = Selection();
    if (!s.coloured) {
        s.colours.highlight = Nearest_RGB_Color(255, 255, 255);
        s.colours.fixed_entry = Nearest_RGB_Color(0, 100, 150);
        s.colours.background = Nearest_RGB_Color(212, 208, 200);
        s.colours.field = Nearest_RGB_Color(232, 232, 0);
        s.coloured = true;
    }
    return s.colours;
}

void NAD_Draw_List(int area) {
    SELECTION_STATE& s = Selection();
    const NAD_SHEET_COLOURS& colours = NAD_Sheet_Colours();
    if (s.choice.name) {
        // The name points to the list's own string, so a copy is taken before the current name
        // changes. Clearing the pointer afterwards keeps a later redraw from applying the same
        // click again.
        const std::string chosen = s.choice.name;
        NAD_Set_Current_Name(chosen.c_str());
        s.choice.name = nullptr;
    }
    Clear_Scrollable_View_Area(area);
    const char* current = NAD_Current_Name_If_Set();
    int scroll_to = 0;
    for (int i = 0; i < NAD_List_Count(); ++i) {
        // Row 3 has y = 80: its highlight runs from 79 to 103 and, if it is the current row, the
        // range 70 to 140 is scrolled into view.
        const int y = 5 + kRowStep * i;
        const char* name = NAD_List_Name(i);
        if (current && std::string(name) == current) {
            Add_Filled_Rect_to_Scrollable_View_Area(area, 2, y - 1, 240, y + 23, colours.highlight);
            Add_Line_to_Scrollable_View_Area(area, 2, y - 1, 240, y - 1, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 240, y - 1, 240, y + 23, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 240, y + 23, 2, y + 23, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 2, y + 23, 2, y - 1, BLACK_CI);
            scroll_to = y + 25;
        }
        s.flags[i] = NAD_List_Flag(i);
        Add_User_Box_to_Scrollable_View_Area(area, 5, y + 2, 220, y + 27, &s.flags[i], NAD_Draw_Flag);
        const std::string shown = Fitting_Name(name);
        Add_Text_to_Scrollable_View_Area(area, 37, y + 14, shown.c_str(), 0x11000,
                                         i < 2 ? colours.fixed_entry : BLACK_CI, 0);
        Add_Click_Area_to_Scrollable_View_Area(area, 2, y - 1, 220, y + 23, const_cast<char*>(name), &s.choice.name);
    }
    // With no current row in the list scroll_to is still 0, which asks for the top of the list.
    Scroll_Rect_into_Scrollable_View_Area(area, 0, scroll_to - 35, 100, scroll_to + 35);
    Show_Scrollable_View_Area(area);
}

void NAD_Selection_Sheet() {
    SELECTION_STATE& s = Selection();
    NAD_Build_List();
    const char* before = NAD_Current_Name();
    // Clicks change the current name while the sheet is open, so the former one is copied now for
    // cancel.
    const std::string former = before ? before : "";
    const int buffer = pxBuff(-1);
    if (!s.placed) {
        s.cx = NPIXEL_X / 2;
        s.cy = NPIXEL_Y / 2;
        s.placed = true;
    }
    // A centre of 500, 400 gives x from 355 to 645 and y from 255 to 544.
    int x1 = s.cx - kSelectionHalf, x2 = s.cx + kSelectionHalf;
    int y1 = s.cy - kSelectionHalf, y2 = s.cy + kSelectionHalf - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The check may have changed the frame, so the centre is taken again from the resulting
    // corner.
    s.cx = x1 + kSelectionHalf;
    s.cy = y1 + kSelectionHalf;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    // Both belong to the shared state and could still hold a value from an earlier opening.
    s.request = 0;
    s.choice.name = nullptr;

    const int cancel = Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, kCancelEvent, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 133, y1 + 261, 1, 0, nullptr, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, kOkEvent, nullptr, SYMBOLIC_OK_RASTER, 0);
    // Shares its code with the header's escape area, so both lead to the same branch of the loop.
    Add_Single_Button_to_PS(x1 + 237, y1 + 113, 0, kHeaderEvent, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 0, kListEvent);
    const int list = Create_Scrollable_View_Area(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
    const int header_escape = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, kHeaderEvent);
    Set_Escape_Area_to_MouseMoveEvent(header_escape, 1);
    const int header = Create_Scrollable_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    Clear_Scrollable_View_Area(header);
    Set_Scrollable_View_Area_Color(header, GetRMXColor(-1));
    Set_Scrollable_View_Area_Frameflag(header, 0);
    Header(header);
    NAD_Draw_List(list);

    // Closing the window counts as cancel, so the sheet can always be left.
    Set_Windows_Break_Button(kCancelEvent);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kListEvent) {
            if (Handle_Scrollable_View_Area_Event(list)) NAD_Draw_List(list);
        } else if (code == kHeaderEvent) {
            if (Handle_Scrollable_View_Area_Event(header) && s.request) {
                NAD_Start_Editor();
                // The editor may have changed the annexes, so the list is built again before it is
                // drawn.
                NAD_Build_List();
                NAD_Draw_List(list);
                // Left set, it would start the editor again at the next handled header event.
                s.request = 0;
            }
        } else if (code == kOkEvent || code == kCancelEvent) {
            // dx and dy were passed by address before the loop; adding them here moves the
            // remembered centre for the next opening.
            s.cx += dx;
            s.cy += dy;
            Free_Scrollable_View_Area(list);
            Free_Scrollable_View_Area(header);
            Undefine_Prop_Sheet();
            // Undoes the names set by clicks, and has to come before NAD_Set_Current, which both
            // ways of leaving reach.
            if (code == kCancelEvent) NAD_Set_Current_Name(former.c_str());
            break;
        }
    }
    if (NAD_Verbose) {
        const char* name = NAD_Current_Name_If_Set();
        std::printf("\nSELECT: Preparing %s ...\n", name ? name : "");
    }
    NAD_Set_Current();
}

void NAD_Open_Selection_Sheet() { NAD_Selection_Sheet(); }
