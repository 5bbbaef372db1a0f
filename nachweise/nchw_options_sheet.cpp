/*
 * Lets the user edit a verification's option values in a modal sheet that works on a private copy,
 * and writes the copy back only on OK. The alternative buttons of a group share one value, kept in
 * the slot of the group's first button; the helpers below find that slot and follow the
 * dependencies between options. Before each wait for input the usability of the buttons is worked
 * out again from the copy. After OK the options overview of the verification page is rebuilt.
 */
#include "nchw_options_sheet.h"

#include <cstring>

#include "core_charset.h"
#include "message_window.h"
#include "nchw_data.h"
#include "nchw_pages.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

// Slot of the first alternative button of i's group (i itself for other buttons).
int Group_Slot(const NCHW_TYP* t, int i) {
    // With alternative buttons of one group at 2, 3 and 4, each of them yields 2.
    if (t->buttons[i].element != NCHW_ELEMENT_ALTERNATIVE) return i;
    for (int j = 0; j < t->n_buttons; ++j)
        if (t->buttons[j].element == NCHW_ELEMENT_ALTERNATIVE && t->buttons[j].group == t->buttons[i].group) return j;
    return i;
}

// A button counts as set: a check box while its slot is non-zero, an alternative button
// while its group holds its value.
bool Option_Set(const NCHW_TYP* t, const int* values, int i) {
    const NCHW_PROPS_BUTTON& b = t->buttons[i];
    if (b.element == NCHW_ELEMENT_ALTERNATIVE) return values[Group_Slot(t, i)] == b.value;
    return values[i] != 0;
}

int Parent_Of(const NCHW_TYP* t, int i) {
    const int id = t->buttons[i].dep_option;
    if (id < 1) return -1;
    for (int j = 0; j < t->n_buttons; ++j)
        if (t->buttons[j].id == id) return j;
    return -1;
}

} // namespace

int Nchw_Option_Active(const NCHW_TYP* t, const int* values, int i) {
    // Follow the chain upwards; a chain longer than the buttons is a loop and inactive.
    for (int steps = 0; steps <= NCHW_BUTTON_SLOTS; ++steps) {
        // If A depends on B and B on A, and both are set, the walk reaches neither exit and the
        // step bound ends it with 0.
        if (t->buttons[i].dep_option < 1) return 1;
        const int parent = Parent_Of(t, i);
        // A dependency on an id that no button has makes the option unusable.
        if (parent < 0 || !Option_Set(t, values, parent)) return 0;
        i = parent;
    }
    return 0;
}

void Nachweis_Options_Sheet(NCHW_TYP* t, int* option_value) {
    if (!t || !option_value) return;
    if (t->n_buttons <= 0) {
        Init_Message();
        Fill_Message("%s", "Für den aktuell ausgewählten"_ct);
        Fill_Message("%s", "Nachweis sind keine optionalen");
        Fill_Message("%s", "Einstellungen verfügbar"_ct);
        Draw_Message();
        return;
    }
    int values[NCHW_BUTTON_SLOTS];
    // Copies all the slots, so option_value must have NCHW_BUTTON_SLOTS elements even for a type
    // with fewer buttons.
    std::memcpy(values, option_value, sizeof values);
    const int w = t->options_width > 0 ? t->options_width : 170;
    const int h = t->options_height > 0 ? t->options_height : 90;
    int x1 = NPIXEL_X / 2 - w / 2, y1 = NPIXEL_Y / 2 - h / 2;
    int x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nachweisoptionen", 2 * t->n_buttons + 3, 1);
    Set_Windows_Break_Button(NCHW_OPTIONS_BREAK);
    // 0 means no element: text lines are only drawn and keep it, so the activity loop skips them.
    int elements[NCHW_BUTTON_SLOTS] = {};
    int y = y1 + 30;
    for (int i = 0; i < t->n_buttons; ++i) {
        const NCHW_PROPS_BUTTON& b = t->buttons[i];
        // The button's own height is extra space above it; the fixed step of 19 follows below.
        y += b.height;
        const int x = x1 + b.indent + 15;
        const int code = NCHW_OPTIONS_FIRST_CODE + i;
        if (b.element == NCHW_ELEMENT_CHECK)
            elements[i] = Add_Logical_Button_to_PS(x, y - 12, b.text, &values[i], code);
        else if (b.element == NCHW_ELEMENT_ALTERNATIVE)
            elements[i] = Add_Alternativ_Button_to_PS(x, y - 12, RADIO_BUTTON_LAYOUT, b.text, b.value,
                                                      &values[Group_Slot(t, i)], code);
        else if (b.element == NCHW_ELEMENT_TEXT)
            Draw_Funny_Text_to_PS(x, y, b.text, (b.value ? b.value : RFONT_NORMAL) | 0x10000, BLACK_CI, 0);
        y += 19;
    }
    Add_Single_Button_to_PS(x1 + 10, y2 - 40, 1, NCHW_OPTIONS_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 40, 1, 0, nullptr, t->short_name);
    Add_Single_Button_to_PS(x2 - 45, y2 - 40, 1, NCHW_OPTIONS_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int code = 0;
    do {
        // Any return from the sheet may have changed a value others depend on, so usability is
        // renewed for every button each time.
        for (int i = 0; i < t->n_buttons; ++i)
            if (elements[i]) Change_Activity_PS(elements[i], Nchw_Option_Active(t, values, i) ? 1 : -1);
        code = Edit_Prop_Sheet();
    } while (code != NCHW_OPTIONS_OK && code != NCHW_OPTIONS_BREAK);
    Undefine_Prop_Sheet();
    if (code != NCHW_OPTIONS_OK) return;
    // For a group at 2, 3 and 4 with value 3 chosen, slot 2 gets 3 and slots 3 and 4 get 0. Slots
    // of text lines stay as they were.
    for (int i = 0; i < t->n_buttons; ++i) {
        const NCHW_PROPS_BUTTON& b = t->buttons[i];
        if (b.element == NCHW_ELEMENT_CHECK) option_value[i] = values[i];
        else if (b.element == NCHW_ELEMENT_ALTERNATIVE) option_value[i] = Group_Slot(t, i) == i ? values[i] : 0;
    }
    const NCHW_PAGES& p = Nchw_Pages();
    // Show_Nchw_Description switches the area on again once it is filled.
    if (p.created) Set_Scrollable_View_Area_Activity(p.description_area, 0);
    Show_Nchw_Description();
}
