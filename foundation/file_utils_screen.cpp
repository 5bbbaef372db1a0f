/*
 * Shows a picture file with its name as caption, lets the user drag out a rectangle with the
 * mouse, and updates a button's state and comment. Pictures are looked up in a shared folder that
 * has to be set beforehand.
 */
#include "file_utils_screen.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "paths.h"
#include "screen_text.h"

namespace {

std::string& picture_folder() {
    static std::string folder;
    return folder;
}

void Rubber_Outline(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

} // namespace

void Set_Picture_Folder(const char* folder) { picture_folder() = folder ? folder : ""; }

void Show_Picture_File(const char* name, int x, int y) {
    if (!name) name = "";
    pxFgc(Nearest_RGB_Color(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    const std::string bitmap = platform::Path_Join(picture_folder(), std::string(name) + ".BMP");
    std::error_code ec;
    // The bitmap takes precedence; the .RPC drawing is used only when no .BMP exists, and x and y
    // matter only for it.
    if (std::filesystem::exists(bitmap, ec))
        pxDrawTransparentDIB(bitmap.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File(platform::Path_Join(picture_folder(), std::string(name) + ".RPC").c_str(), x, y);
    pxFgc(Nearest_RGB_Color(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, static_cast<int>(std::strlen(name)));
}

void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2) {
    const int old_mode = pxSBop(3);
    const int old_cursor = msStCu(0);
    int cx = x, cy = y;
    bool drawn = false;
    while (Get_Mouse_Event()) {
        // Events without movement are skipped, which saves erasing and redrawing the same outline.
        if (drawn && M_XPOS == cx && M_YPOS == cy) continue;
        if (drawn) Rubber_Outline(x, y, cx, cy); // exclusive or: drawing again erases
        cx = M_XPOS;
        cy = M_YPOS;
        Rubber_Outline(x, y, cx, cy);
        drawn = true;
    }
    // Erases the last outline and must come before the old drawing mode is restored, since a
    // second drawing erases only in exclusive-or mode.
    if (drawn) Rubber_Outline(x, y, cx, cy);
    pxSBop(old_mode);
    msStCu(old_cursor);
    // Taken from the mouse position after the loop, so both results are set even when no outline
    // was drawn.
    if (x2) *x2 = M_XPOS;
    if (y2) *y2 = M_YPOS;
}

void Set_Button_State_PS(int button, int resnap, const char* comment) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (resnap) Snap_Colored_Layout_of_Single_Button(button);
    if (comment) Set_Comment_to_Button_PS(button, comment);
}
