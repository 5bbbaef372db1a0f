#include "message_screen.h"

#include <cstdio>

#include "mask_area.h"
#include "mask_elements.h"
#include "messages.h"

namespace {

int Message_Screen_Run_Window(const char* title, int width, int height, void (*paint)(int area)) {
    MASK_DIALOG_DESCR dialog;
    Init_Mask_Dialog_Descr(&dialog);
    MASK_PAGE page;
    Init_Mask_Pages(1, &page);
    dialog.kind = 1;
    std::snprintf(dialog.title, sizeof dialog.title, "%s", title ? title : "");
    dialog.height = height;
    dialog.width = width;
    dialog.paint = paint;
    return Run_Mask_Dialog_with_Registers(&dialog, 1, &page);
}

const MESSAGE_SCREEN_ROUTINES kMessageScreenRoutines = {
    Begin_Mask_Area,        Set_Mask_Font,         Set_Mask_Text_Color,   Get_Mask_Text_Color,
    Set_Scrollable_View_Area_Color, Add_Text_to_Mask, Add_Bold_Text_to_Mask, Add_Button_to_Mask,
    Mask_Text_Width,        Message_Screen_Run_Window,
};

} // namespace

void Install_Message_Screen_Window() { Set_Message_Screen_Routines(&kMessageScreenRoutines); }
