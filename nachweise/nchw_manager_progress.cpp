#include "nchw_manager_progress.h"

#include <algorithm>
#include <chrono>

#include "module_state.h"
#include "screen_text.h"

namespace {

struct Progress_Bar {
    int open = 0;
    int x = 0, y = 0, width = 0, framed = 0;
    int filled = 0;  // pixels filled so far
    std::chrono::steady_clock::time_point shown{};  // when the bar was last put on the screen
};
Progress_Bar& Bar() { return Module_State<Progress_Bar>(); }

void Open(int x, int y, int width, int framed) {
    Progress_Bar& b = Bar();
    b = Progress_Bar{1, x, y, std::max(width, 1), framed, 0};
    if (framed) {
        Save_Screen_Rectangle(x - 10, y - 10, x + width + 20, y + 28);
        pxFgc(GetRMXColor(-1));
        pxRect(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 20, y + 28);
    }
    // The empty bar with a sunken edge.
    pxFgc(GetRMXColor(-1));
    pxRect(x, y, x + width, y + 7);
    pxFgc(GetRMXColor(-3));
    pxLine(x, y, x + width, y);
    pxLine(x, y, x, y + 7);
    pxFgc(GetRMXColor(-2));
    pxLine(x, y + 7, x + width, y + 7);
    pxLine(x + width, y, x + width, y + 7);
    pxFlsh();
}

void Set(double fraction) {
    Progress_Bar& b = Bar();
    if (!b.open) return;
    const int target = std::clamp(static_cast<int>(fraction * b.width), 0, b.width - 2);
    if (target == b.filled) return;
    // Only the part that changed is drawn.
    pxFgc(target > b.filled ? Nearest_Color_Index(0, 0, 160) : GetRMXColor(-1));
    pxRect(b.x + 1 + std::min(b.filled, target), b.y + 1, b.x + 1 + std::max(b.filled, target), b.y + 6);
    b.filled = target;
    // Putting the bar on the screen costs more than a step of the generator: a few
    // times a second is enough for the eye.
    const auto now = std::chrono::steady_clock::now();
    if (now - b.shown < std::chrono::milliseconds(40)) return;
    b.shown = now;
    pxFlsh();
}

void Text(const char* text, int erase) {
    const LKOMGEN_STATE& s = LkomGen_State;
    pxFgc(erase ? GetRMXColor(-1) : BLACK_CI);
    pxText(s.progress_x, s.progress_y - 4, text, -1);
    pxFlsh();
}

void Close() {
    Progress_Bar& b = Bar();
    if (!b.open) return;
    if (b.framed) {
        Restore_Screen_Rectangle(b.x - 10, b.y - 10, b.x + b.width + 20, b.y + 28);
    } else {
        pxFgc(GetRMXColor(-1));
        pxRect(b.x, b.y, b.x + b.width, b.y + 7);
    }
    pxFlsh();
    b = Progress_Bar{};
}

const LKOMGEN_PROGRESS kManagerProgress{Open, Set, Text, Close};

} // namespace

const LKOMGEN_PROGRESS* Nchw_Manager_Progress() { return &kManagerProgress; }
