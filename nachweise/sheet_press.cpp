/*
 * Waits on mouse events while the left button is down, then turns press point and end point into
 * one ordered rectangle.
 */
#include "sheet_press.h"

#include <algorithm>
#include <cstdlib>

#include "file_utils_screen.h"
#include "screen_text.h"

namespace {
constexpr int kClickThreshold = 8;
}

int Track_Sheet_Press(int x1, int y1, int x2, int y2, int hit[4]) {
    const int px = M_XPOS, py = M_YPOS;
    int ex = px, ey = py;
    int dragged = 0;
    RMX_MESSAGE message;
    InitRMXMessage(&message);
    while (M_LEFT) {
        GetRMXMessage(RMX_EVENT_LEFT_UP | RMX_EVENT_MOVE, &message);
        // The release may have ended the wait; movement seen only then must not start a drag.
        if (!M_LEFT) break;
        if (std::abs(M_XPOS - px) > kClickThreshold || std::abs(M_YPOS - py) > kClickThreshold) {
            Pop_Mouse_Move_Restriction(x1, y1, x2, y2);
            Drag_Rubber_Rectangle(px, py, &ex, &ey);
            Push_Mouse_Move_Restriction();
            dragged = 1;
            break;
        }
    }
    // Press (50, 40) and end (20, 90) give 20, 40, 50, 90.
    hit[0] = std::min(px, ex);
    hit[1] = std::min(py, ey);
    hit[2] = std::max(px, ex);
    hit[3] = std::max(py, ey);
    return dragged;
}
