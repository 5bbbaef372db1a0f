/*
 * Gives the message channel a window of its own by handing it a table of mask routines. When the
 * channel runs a window, its paint routine is parked in a file-wide pointer, the dialog starts,
 * and the page's build callback calls that routine with the area.
 */
#include "message_screen.h"

#include <cstdio>

#include "mask_dialog.h"
#include "mask_elements.h"
#include "messages.h"
#include "view_area.h"

namespace {

// The paint routine of the window being shown (windows may nest).
void (*g_screen_paint)(int area) = nullptr;

void Message_Screen_Build(int area, int) {
    if (g_screen_paint) g_screen_paint(area);
}

// A type 1 mask dialog ("Weiter") with one page that the paint routine builds.
int Message_Screen_Run_Window(const char* title, int width, int height, void (*paint)(int area)) {
    MASK_DIALOG_DESCR dialog;
    Init_Mask_Dialog_Descr(&dialog);
    dialog.type = 1;
    std::snprintf(dialog.title, sizeof dialog.title, "%s", title ? title : "");
    dialog.content_height = height;
    dialog.content_width = width;
    MASK_PAGE page;
    Init_Mask_Pages(1, &page);
    page.build_callback = Message_Screen_Build;
    // The outer routine is put back after the dialog ends, so an enclosing window that builds its
    // page again calls its own painter.
    void (*outer)(int) = g_screen_paint;
    g_screen_paint = paint;
    const int result = Run_Mask_Dialog_with_Registers(&dialog, 1, &page);
    g_screen_paint = outer;
    return result;
}

// The entries are matched by position, so their order must follow the members of
// MESSAGE_SCREEN_ROUTINES.
const MESSAGE_SCREEN_ROUTINES kMessageScreenRoutines = {
    Begin_Mask_Area,
    Set_Mask_Font,
    Set_Mask_Text_Color,
    Get_Mask_Text_Color,
    Set_Scrollable_View_Area_Color,
    Add_Text_to_Mask,
    Add_Bold_Text_to_Mask,
    Add_Button_to_Mask,
    Mask_Text_Width,
    Message_Screen_Run_Window,
};

} // namespace

void Install_Message_Screen_Window() { Set_Message_Screen_Routines(&kMessageScreenRoutines); }
