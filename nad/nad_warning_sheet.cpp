/*
 * Tells the user that a requested annex was not found and which one is in force instead.
 * NAD_Warning_Sheet places the frame, has Fill draw the text and the picture button into a
 * scrollable area, and then loops on the sheet's events. The button reports through the flag
 * behind NAD_Editor_Request: it is cleared before the sheet is built, ends the loop once set, and
 * leads to the selection sheet only after this sheet has been taken down.
 */
#include "nad_warning_sheet.h"

#include <cstdio>

#include "core_charset.h"
#include "module_state.h"
#include "nad_list.h"
#include "nad_selection_sheet.h"
#include "nad_sheet_pictures.h"
#include "platform_record.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

// Wide enough for the first line in the screen's font (at 260 pixels it ran past the
// sheet's edge), with the picture button right of the lines it stood over.
constexpr int kWarningHalfWidth = 170;
// The area gets 224 - 50 = 174 pixels of this height and the lowest text line stands at 163, so a
// further line needs a taller sheet.
constexpr int kWarningHalfHeight = 112;
// 340 - 30 = 310: the area is inset by 10 on both sides and so 320 wide, which leaves 10 pixels
// free at the right as at the left.
constexpr int kFieldRight = 2 * kWarningHalfWidth - 30;  // the yellow fields, up to the area's margin
constexpr int kButtonLeft = 2 * kWarningHalfWidth - 70;
constexpr int kAreaEvent = 1;
constexpr int kCloseEvent = 2;
constexpr int kTextStyle = 0x41003;
constexpr int kNameStyle = 0x11003;

// Outlives the single call: the centre is reused by the next warning, and the button is given the
// address of the active flag, so that flag cannot be a local of Fill.
struct WARNING_STATE {
    bool placed = false;
    int cx = 0, cy = 0;
    int active = 1;
};

WARNING_STATE& Warning() { return Module_State<WARNING_STATE>(); }

void Console_Warning(const char* requested, const char* current) {
    std::printf("Warnung: Das mit dem Programm verknuepfte NAD \"%s\" kann nicht gefunden werden; "
                "es wird auf das NAD \"%s\" umgeschaltet.\n",
                requested ? requested : "", current ? current : "");
    // Output into a pipe or file is block buffered; without the flush the line could appear much
    // later.
    std::fflush(stdout);
}

void Fill(int area, const char* requested, const char* current) {
    const int field = NAD_Sheet_Colours().field;
    auto text = [area](int y, const char* t) { Add_Text_to_Scrollable_View_Area(area, 10, y, t, kTextStyle, BLACK_CI, 0); };
    text(20, "Das mit dem Programm verknüpfte NAD"_ct);
    Add_Filled_Rect_to_Scrollable_View_Area(area, 10, 27, kFieldRight, 42, field);
    Add_Text_to_Scrollable_View_Area(area, 14, 38, requested, kNameStyle, BLACK_CI, 0);
    text(56, "kann nicht gefunden werden.");
    text(79, "Um die Stabilität des Programms zu"_ct);
    text(95, "gewährleisten, wird auf das NAD"_ct);
    Add_Filled_Rect_to_Scrollable_View_Area(area, 10, 102, kFieldRight, 117, field);
    Add_Text_to_Scrollable_View_Area(area, 14, 113, current, kNameStyle, BLACK_CI, 0);
    text(131, "umgeschaltet. Wenn Sie dies");
    text(147, "nicht wünschen, wählen Sie"_ct);
    text(163, "bitte ein anderes NAD aus.");
    Add_Bitmap_Button_to_Scrollable_View_Area(area, kButtonLeft, 124, NAD_BUTTON_CHOOSE.width, NAD_BUTTON_CHOOSE.height,
                                              NAD_BUTTON_PICTURE_FILE, NAD_BUTTON_CHOOSE.row,
                                              Get_Scrollable_View_Area_Color(area), 0,
                                              "Anwendungs-\ndokument\nauswählen"_ct, 1, NAD_Editor_Request(),
                                              &Warning().active);
}

} // namespace

void NAD_Warning_Sheet(const char* requested) {
    const char* current = NAD_Current_Name_If_Set();
    if (!platform::Test_Mode() && !platform::Sheet_Window_Installed()) {
        Console_Warning(requested, current);
        return;
    }
    WARNING_STATE& w = Warning();
    int* request = NAD_Editor_Request();
    *request = 0;
    const int buffer = pxBuff(-1);
    if (!w.placed) {
        w.cx = NPIXEL_X / 2;
        w.cy = NPIXEL_Y / 2;
        w.placed = true;
    }
    int x1 = w.cx - kWarningHalfWidth, x2 = w.cx + kWarningHalfWidth;
    int y1 = w.cy - kWarningHalfHeight, y2 = w.cy + kWarningHalfHeight;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame check gets the corners by address and may move them, so the centre is taken back
    // from the corrected top left corner. This fits as long as the size stays 340 by 224.
    w.cx = x1 + kWarningHalfWidth;
    w.cy = y1 + kWarningHalfHeight;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
    const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, kAreaEvent);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Create_Scrollable_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
    Clear_Scrollable_View_Area(area);
    Fill(area, requested ? requested : "", current ? current : "");
    Show_Scrollable_View_Area(area);
    Set_Windows_OK_Button(kCloseEvent);
    // Esc and the window's close button end the sheet as OK does.
    Set_Windows_Break_Button(kCloseEvent);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kAreaEvent) {
            // Other handled events in the area leave the flag at 0, and the sheet stays open.
            if (Handle_Scrollable_View_Area_Event(area) && *request) break;
        } else if (code == kCloseEvent) {
            break;
        }
    }
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    if (*request) NAD_Selection_Sheet();
}
