/*
 * Cuts one flag out of a strip bitmap whose flags lie one below the other; both painters go
 * through one helper, which finds the rows from the picture index.
 */
#include "nad_flag_drawing.h"

#include <string>

#include "nad_paths.h"
#include "nad_sheet_pictures.h"
#include "nad_standards.h"
#include "paths.h"
#include "px_draw.h"

namespace {

void Draw_Flag_Index(int x, int y, int k) {
    const char* data = NAD_Env_Folder("DATA");
    if (!data) return;
    const std::string strip = platform::Path_Join(data, NAD_FLAG_STRIP_FILE);
    // Index 18 gives top row 342 and bottom row 360.
    const int top = NAD_FLAG_STRIP_STEP * k;
    pxDrawPartialTransparentDIB(strip.c_str(), 0, top, NAD_FLAG_WIDTH - 1, top + NAD_FLAG_HEIGHT - 1, x, y, x + 24,
                                y + 18, 201, -1, 255, 251, 240);
}

} // namespace

void NAD_Draw_Flag(int x, int y, int, int, void* data) {
    if (!data) return;
    Draw_Flag_Index(x, y, *static_cast<const int*>(data));
}

void NAD_Draw_Current_Flag(int x, int y) { Draw_Flag_Index(x, y, NAD_Current_Flag()); }
