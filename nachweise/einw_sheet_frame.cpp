/*
 * Places a sheet around a remembered centre and carries that centre over to the next opening.
 * Define_Einw_Sheet opens the sheet, and Close_Einw_Sheet must get the same centre, so that the
 * user's move is added to it before the sheet is gone.
 */
#include "einw_sheet_frame.h"

#include "host_open_note.h"
#include "screen_text.h"

EINW_SHEET_RECT Frame_Einw_Sheet(EINW_SHEET_CENTRE& centre, int width, int height) {
    if (!centre.set) {
        centre.x = NPIXEL_X / 2 + Sheet_Stack_Offset();
        centre.y = NPIXEL_Y / 2 + Sheet_Stack_Offset();
        centre.set = true;
    }
    const int half_w = (width + 1) / 2, half_h = (height + 1) / 2;
    EINW_SHEET_RECT r{centre.x - half_w, centre.y - half_h, 0, 0};
    r.right = r.left + width;
    r.bottom = r.top + height;
    Check_Prop_Sheet_Frames(&r.left, &r.top, &r.right, &r.bottom);
    // Uses the same rounded half as above, so an uncorrected sheet does not drift: at width 341,
    // 171 is taken off and added again.
    centre.x = r.left + half_w;
    centre.y = r.top + half_h;
    return r;
}

EINW_SHEET_RECT Define_Einw_Sheet(EINW_SHEET_CENTRE& centre, int width, int height, const char* title, int items) {
    const EINW_SHEET_RECT r = Frame_Einw_Sheet(centre, width, height);
    Define_Prop_Sheet(r.left, r.top, r.right, r.bottom, 1, 0, title, items, 1);
    return r;
}

void Close_Einw_Sheet(EINW_SHEET_CENTRE& centre) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre.x += dx;
    centre.y += dy;
    Undefine_Prop_Sheet();
}

void Einw_Sheet_Text(int x, int y, const char* text, int font, int colour) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Draw_Funny_Text_to_PS(x + dx, y + dy, text, font, colour, 0);
}
