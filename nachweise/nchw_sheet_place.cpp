/*
 * Turns a kept centre into a sheet rectangle with inclusive edges, and such a rectangle back into
 * its centre.
 */
#include "nchw_sheet_place.h"

#include "host_open_note.h"
#include "screen_text.h"

void Nchw_Sheet_Rect(NCHW_SHEET_PLACE& place, int width, int height, int* x1, int* y1, int* x2, int* y2) {
    if (!place.set) {
        place.centre_x = NPIXEL_X / 2 + Sheet_Stack_Offset();
        place.centre_y = NPIXEL_Y / 2 + Sheet_Stack_Offset();
        place.set = 1;
    }
    *x1 = place.centre_x - width / 2;
    *y1 = place.centre_y - height / 2;
    *x2 = *x1 + width - 1;
    *y2 = *y1 + height - 1;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

void Nchw_Keep_Sheet_Place(NCHW_SHEET_PLACE& place, int x1, int y1, int x2, int y2, int dx, int dy) {
    // The + 1 undoes the inclusive edge: width 100 around 500 spans 450 to 549, which gives 500
    // again.
    place.centre_x = (x1 + x2 + 1) / 2 + dx;
    place.centre_y = (y1 + y2 + 1) / 2 + dy;
    place.set = 1;
}
