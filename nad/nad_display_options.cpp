/*
 * Lets the user choose between all rules and the rules of one application, and stores the choice
 * in the shared application table. The toggles write straight into that table while the sheet is
 * open, so the former selection is saved first and put back unless OK was pressed. After OK the
 * dependent fields (part mask, cached number, no-rules flag) are brought in line with the toggles.
 * The sheet's centre is kept between calls, so it opens again where it was left.
 */
#include "nad_display_options.h"

#include <string>

#include "core_charset.h"
#include "module_state.h"
#include "nad_application.h"
#include "nad_sheet_pictures.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kOptionsHalfWidth = 160;
constexpr int kEntryStep = 18;
constexpr int kListEvent = 1;
constexpr int kButtonEvent = 2;
constexpr int kCancelKeyEvent = 9;
constexpr int kCancelValue = 1;
constexpr int kOkValue = 2;

// Lives beyond one call of the sheet: the centre is meant to be remembered, while button has to be
// reset at each opening. The always member stays 1 in this code and accompanies the controls that
// depend on no other choice.
struct OPTIONS_STATE {
    bool placed = false;
    int cx = 0, cy = 0;
    int always = 1;
    int button = 0;
};

OPTIONS_STATE& Options() { return Module_State<OPTIONS_STATE>(); }

void Fill_List(int area, NAD_APP_TABLE* t) {
    OPTIONS_STATE& o = Options();
    const int grey = Nearest_RGB_Color(150, 150, 150);
    Clear_Scrollable_View_Area(area);
    Add_Toggle_to_Scrollable_View_Area(area, 30, 20, "alle Regeln darstellen", 4096, BLACK_CI, 0, &t->selected,
                                       &o.always);
    Add_Toggle_to_Scrollable_View_Area(area, 30, 38, "Darstellung optimieren für"_ct, 4096, BLACK_CI, 1, &t->selected,
                                       &o.always);
    for (int i = 0; i < t->count; ++i) {
        const NAD_APP_ENTRY& e = t->entries[i];
        // The entries start below the two main choices: the third one (i = 2) stands at y 94.
        const int y = 58 + kEntryStep * i;
        // Each application toggle carries its table index for selected_index and is also given
        // selected, the variable behind the two main choices.
        Add_Toggle_to_Scrollable_View_Area(area, 50, y, e.name ? e.name : "", 4096, BLACK_CI, i, &t->selected_index,
                                           &t->selected);
        const std::string service = std::string("(") + (e.service ? e.service : "") + ")";
        Add_Text_to_Scrollable_View_Area(area, 120, y, service.c_str(), 4096, grey, 0);
    }
    Show_Scrollable_View_Area(area);
}

void Fill_Buttons(int area) {
    OPTIONS_STATE& o = Options();
    const int back = Nearest_RGB_Color(255, 251, 240);
    Clear_Scrollable_View_Area(area);
    Add_Bitmap_Button_to_Scrollable_View_Area(area, 240, 1, NAD_BUTTON_CANCEL.width, NAD_BUTTON_CANCEL.height,
                                              NAD_BUTTON_PICTURE_FILE, NAD_BUTTON_CANCEL.row, back, 0, "abbrechen",
                                              kCancelValue, &o.button, &o.always);
    Add_Bitmap_Button_to_Scrollable_View_Area(area, 262, 1, NAD_BUTTON_OK.width, NAD_BUTTON_OK.height,
                                              NAD_BUTTON_PICTURE_FILE, NAD_BUTTON_OK.row, back, 0, "ok", kOkValue,
                                              &o.button, &o.always);
    Show_Scrollable_View_Area(area);
}

} // namespace

int NAD_Display_Options_Sheet() {
    OPTIONS_STATE& o = Options();
    NAD_Scan_Application_Files();
    NAD_APP_TABLE* t = NAD_Application_Table();
    const int former_selected = t->selected;
    const int former_index = t->selected_index;
    // The former values are already saved at this point, so Cancel undoes this change as well.
    if (t->count == 0) t->selected = 0;
    if (!o.placed) {
        o.cx = NPIXEL_X / 2;
        o.cy = NPIXEL_Y / 2;
        o.placed = true;
    }
    // Three entries give a height of 184. On a screen 1080 pixels high, 50 entries would need
    // 1030, which is over the limit of 1021, so the sheet takes the full height.
    int height = kEntryStep * t->count + 130;
    if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
    int x1 = o.cx - kOptionsHalfWidth, x2 = o.cx + kOptionsHalfWidth - 1;
    int y1 = o.cy - height / 2, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame check may have moved the corners, so the centre is worked out again from them;
    // otherwise the next opening would start from the unchecked place.
    o.cx = x1 + kOptionsHalfWidth;
    o.cy = y1 + height / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 12, 1);
    const int list_escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 10 - SVA_SLIDER_WIDTH, y2 - 35, 0, kListEvent);
    Set_Escape_Area_to_MouseMoveEvent(list_escape, 1);
    const int list = Create_Scrollable_View_Area(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
    Add_Escape_Area_to_PS(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, kButtonEvent);
    const int buttons = Create_Scrollable_View_Area(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
    Set_Scrollable_View_Area_Frameflag(buttons, 0);
    Set_Windows_Break_Button(kCancelKeyEvent);
    Fill_List(list, t);
    // The value of the last call is still stored here. Without the reset, the first button event
    // would end the loop whatever was clicked.
    o.button = 0;
    Fill_Buttons(buttons);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    // The two variables are handed over by address before the loop and added to the centre after
    // it.
    Prop_Sheet_Displacement(&dx, &dy);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kListEvent) {
            Handle_Scrollable_View_Area_Event(list);
        } else if (code == kButtonEvent) {
            Handle_Scrollable_View_Area_Event(buttons);
            if (o.button) break;
        } else if (code == kCancelKeyEvent) {
            // The button value is still 0 here, so this way out is treated like Cancel below.
            break;
        }
    }
    o.cx += dx;
    o.cy += dy;
    Free_Scrollable_View_Area(list);
    Free_Scrollable_View_Area(buttons);
    Undefine_Prop_Sheet();
    if (o.button != kOkValue) {
        // The toggles wrote into the table while the sheet was open.
        t->selected = former_selected;
        t->selected_index = former_index;
        return 0;
    }
    // The index is checked before it is used on the entries; "optimise" without a valid entry
    // counts as all rules.
    const bool chosen = t->selected != 0 && t->selected_index >= 0 && t->selected_index < t->count;
    t->selected = chosen ? 1 : 0;
    t->part_mask = chosen ? t->entries[t->selected_index].part_mask : NAD_APP_DEFAULT_PART_MASK;
    // A value of 0 or more makes NAD_Select_Application return this choice instead of asking the
    // environment again.
    t->cached_number = chosen ? t->entries[t->selected_index].number : 0;
    t->no_rules = chosen ? 0 : 1;
    return 1;
}
