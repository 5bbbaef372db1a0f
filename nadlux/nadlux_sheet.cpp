/*
 * Runs the modal editor for six parts of the current annex. The pages share one scrollable area:
 * Show_Page selects the register member and lets Build_Page fill the area with that part's edit
 * sheet, which works directly on the current set. Changes are found by comparing a fresh copy from
 * Take_Parts with the copy Mark_Saved kept, so no page has to report them. The event loop and the
 * query functions meet in the module state, which holds the area, page, name and saved copy.
 */
#include "nadlux_sheet.h"

#include <cstring>
#include <string>

#include "core_charset.h"
#include "message_window.h"
#include "module_state.h"
#include "nad_display_options.h"
#include "nad_ec0_sheet.h"
#include "nad_ec2_sheet.h"
#include "nad_ec3_sheet.h"
#include "nad_ec5_sheet.h"
#include "nad_ec6_sheet.h"
#include "nad_ec9_sheet.h"
#include "nad_editor_save.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nadlux_preview.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 700;
constexpr int kTabWidth = 62;
constexpr const char* kPageTitles[NAD_LUX_PAGES] = {"EC 0", "EC 2", "EC 3", "EC 5", "EC 6", "EC 9"};
// What the joint program does not read of an annex, under the pages: it builds its load
// combinations with the factors of its own tables.
constexpr int kNoteHeight = 32;
constexpr const char* kJointNote[NAD_LUX_NOTE_LINES] = {
    "Der Holzstoß (J7-ZOBR) liest die Seiten EC 0, EC 2 und EC 6 nicht: seine"_ct,
    "Lastkombinationen rechnen mit den Teilsicherheits- und Kombinationsbeiwerten seiner Tabellen."_ct,
};

// The parts as loaded or saved last, byte for byte: what "changed" is measured against.
struct PARTS {
    NAD_EC0_PARAMS ec0;
    NAD_EC2_PARAMS ec2;
    NAD_EC3_PARAMS ec3;
    NAD_EC5_PARAMS ec5;
    NAD_EC6_PARAMS ec6;
    NAD_EC9_PARAMS ec9;
};

struct LUX_STATE {
    int area = -1;
    // Index 3 is EC 5. NAD_Lux_Sheet does not reset the page, so it opens with whatever index
    // stands here.
    int page = 3;
    char name[NAD_NAME_SIZE] = "";
    int name_element = 0;
    int members[NAD_LUX_PAGES] = {};
    PARTS saved{};
};

LUX_STATE& Lux() { return Module_State<LUX_STATE>(); }

// Copies with memcpy because NAD_Lux_Changed compares with memcmp: a plain assignment need not
// carry padding bytes over, and a difference there would count as a change.
void Take_Parts(PARTS& parts) {
    const NAD_PARAMETER_SET* set = NAD_Prepared_Set();
    std::memcpy(&parts.ec0, &set->ec0, sizeof parts.ec0);
    std::memcpy(&parts.ec2, &set->ec2, sizeof parts.ec2);
    std::memcpy(&parts.ec3, &set->ec3, sizeof parts.ec3);
    std::memcpy(&parts.ec5, &set->ec5, sizeof parts.ec5);
    std::memcpy(&parts.ec6, &set->ec6, sizeof parts.ec6);
    std::memcpy(&parts.ec9, &set->ec9, sizeof parts.ec9);
    // The concrete page sets k and k_m of the fire block to 1.0 under national rules;
    // that is no change of the user's.
    if (parts.ec2.national) {
        // The saved copy and the present one both pass through here, so under national rules these
        // two values compare equal whatever the page wrote. Only the copy is altered, not the set
        // itself.
        parts.ec2.k_hsc = 1.0;
        parts.ec2.k_m_hsc = 1.0;
    }
}

// The parts as they stand now become the saved state; the name field shows the annex.
void Mark_Saved() {
    LUX_STATE& s = Lux();
    Take_Parts(s.saved);
    // Cleared first so that the last byte stays zero: strncpy writes at most NAD_NAME_SIZE - 1
    // characters and adds no terminator when the name fills them all.
    std::memset(s.name, 0, sizeof s.name);
    std::strncpy(s.name, NAD_Current_Name(), NAD_NAME_SIZE - 1);
}

// Besides page changes, this runs after a handled area event, a successful save and accepted
// display options. The part is fetched anew each time, so no pointer to it is kept between builds.
void Build_Page() {
    LUX_STATE& s = Lux();
    switch (s.page) {
    case 0: Edit_NAD_EC0_Parameter(s.area, NAD_Get_EC0(), 1); break;
    case 1: Edit_NAD_EC2_Parameter(s.area, NAD_Get_EC2(), 1); break;
    case 2: Edit_NAD_EC3_Parameter(s.area, NAD_Get_EC3(), 1); break;
    case 3: Edit_NAD_EC5_Parameter(s.area, NAD_Get_EC5(), 1); break;
    case 4: Edit_NAD_EC6_Parameter(s.area, NAD_Get_EC6(), 1); break;
    default: Edit_NAD_EC9_Parameter(s.area, NAD_Get_EC9(), 1); break;
    }
}

void Show_Page(int page) {
    LUX_STATE& s = Lux();
    s.page = page;
    Set_Selected_Register_Member(s.members[page]);
    Build_Page();
    // A page opens at its top.
    int left = -1000000, up = -1000000;
    Scroll_Scrollable_View_Area_By(s.area, &left, &up);
    Show_Scrollable_View_Area(s.area);
}

// Asks before changes that were not saved are lost: 1 to close.
bool May_Close() {
    if (!NAD_Lux_Changed()) return true;
    Init_Message();
    Set_Message_Title("Nationalen Anhang bearbeiten");
    Fill_Message("%s", "Die Änderungen am nationalen Anhang sind nicht gespeichert."_ct);
    Fill_Message("%s", "Ohne Speichern schließen?"_ct);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(0) != 0;
}

} // namespace

int NAD_Lux_Page_Area() { return Lux().area; }
int NAD_Lux_Page() { return Lux().page; }
const char* NAD_Lux_Name() { return Lux().name; }
int NAD_Lux_Name_Element() { return Lux().name_element; }
int NAD_Lux_Page_Element(int page) { return page >= 0 && page < NAD_LUX_PAGES ? Lux().members[page] : 0; }

const char* NAD_Lux_Note(int line) { return line >= 0 && line < NAD_LUX_NOTE_LINES ? kJointNote[line] : nullptr; }

int NAD_Lux_Changed() {
    PARTS now{};
    Take_Parts(now);
    return std::memcmp(&now, &Lux().saved, sizeof now) != 0 ? 1 : 0;
}

int NAD_Lux_Sheet() {
    LUX_STATE& s = Lux();
    // Take_Parts writes only the parts, while memcmp runs over the whole struct, so gaps between
    // the parts must hold zero here.
    std::memset(&s.saved, 0, sizeof s.saved);
    Mark_Saved();
    int x1 = NPIXEL_X / 2 - kWidth / 2, y1 = NPIXEL_Y / 2 - kHeight / 2;
    // Corners are inclusive, hence the - 1: on a screen 1280 wide x1 is 640 - 300 = 340 and x2 is
    // 939, which makes 600 pixels.
    int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationalen Anhang bearbeiten", 16, 1);

    Draw_Funny_Text_to_PS(x1 + 14, y1 + 52, "Name:", 4096, BLACK_CI, 0);
    // The field is bound to s.name itself: saving reads the typed name from there, and Mark_Saved
    // replaces it in place.
    s.name_element = Add_Text_to_PS(x1 + 70, y1 + 38, NAD_NAME_MAX + 1, NAD_NAME_MAX, s.name, NAD_LUX_NAME_EVENT);

    const int tab_top = y1 + 72, tab_bottom = y1 + 94;
    const int reg = Add_Register_to_PS(x1 + 10, tab_top, x2 - 10, y2 - 50 - kNoteHeight, tab_bottom);
    for (int i = 0; i < NAD_LUX_PAGES; ++i) {
        // Tabs start every 62 pixels and span 60, which leaves a small gap. The last one runs from
        // x1 + 322 to x1 + 382.
        const int left = x1 + 12 + kTabWidth * i;
        s.members[i] = Add_Member_to_Register(reg, left, left + kTabWidth - 2, NAD_LUX_FIRST_PAGE_EVENT + i, 1);
        Draw_Funny_Text_to_PS(left + 16, tab_bottom - 6, kPageTitles[i], 4096, BLACK_CI, 0);
    }
    const int ax1 = x1 + 14, ay1 = tab_bottom + 4, ax2 = x2 - 14, ay2 = y2 - 54 - kNoteHeight;
    // Smaller than the view area by one slider width at the right and bottom, so the sliders lie
    // outside the region that reports the area event.
    Add_Escape_Area_to_PS(ax1, ay1, ax2 - SVA_SLIDER_WIDTH, ay2 - SVA_SLIDER_WIDTH, 0, NAD_LUX_AREA_EVENT);
    s.area = Create_Scrollable_View_Area(ax1, ay1, ax2, ay2, 1, 1);

    // The lines stand at y2 - 66 and y2 - 52, between the register's lower edge at y2 - 82 and the
    // buttons at y2 - 40.
    for (int i = 0; i < NAD_LUX_NOTE_LINES; ++i)
        Draw_Funny_Text_to_PS(x1 + 14, y2 - 50 - kNoteHeight + 16 + 14 * i, kJointNote[i], NAD_LUX_NOTE_FONT,
                              BLACK_CI, 0);
    const int by = y2 - 40;
    Add_Single_Button_to_PS(x1 + 14, by, 1, NAD_LUX_SAVE_EVENT, "Speichern", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 124, by, 1, NAD_LUX_PREVIEW_EVENT, "Vorschau", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 234, by, 1, NAD_LUX_OPTIONS_EVENT, "Darstellung...", nullptr, 0);
    Add_Single_Button_to_PS(x2 - 110, by, 1, NAD_LUX_CLOSE_EVENT, "Schließen"_ct, nullptr, 0);
    // The window's close button and Esc close the sheet as "Schließen" does.
    Set_Windows_Break_Button(NAD_LUX_CLOSE_EVENT);
    Show_Page(s.page);
    Activate_Prop_Sheet();

    for (;;) {
        const int code = Edit_Prop_Sheet();
        // Codes 101 to 106 stand for pages 0 to 5; 103, for example, gives page 2, which is EC 3.
        if (code >= NAD_LUX_FIRST_PAGE_EVENT && code < NAD_LUX_FIRST_PAGE_EVENT + NAD_LUX_PAGES) {
            Show_Page(code - NAD_LUX_FIRST_PAGE_EVENT);
        } else if (code == NAD_LUX_AREA_EVENT) {
            if (Handle_Scrollable_View_Area_Event(s.area)) Build_Page();
        } else if (code == NAD_LUX_SAVE_EVENT) {
            // Only a non-zero result moves the saved state on. After a save that did not take
            // place, the typed name stays and closing still asks.
            if (NAD_Editor_Save(s.name) != 0) {
                Mark_Saved();
                Build_Page();
            }
        } else if (code == NAD_LUX_PREVIEW_EVENT) {
            NAD_Lux_Preview();
        } else if (code == NAD_LUX_OPTIONS_EVENT) {
            if (NAD_Display_Options_Sheet()) Build_Page();
        } else if (code == NAD_LUX_CLOSE_EVENT) {
            if (May_Close()) break;
        }
    }
    Free_Scrollable_View_Area(s.area);
    s.area = -1;
    Undefine_Prop_Sheet();
    return 0;
}
