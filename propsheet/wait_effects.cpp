// The sand clock, the deadline and the zoom effect.
#include <chrono>

#include "module_state.h"
#include "screen_text.h"
#include "wait_effects.h"

namespace {

// The sand clock and Set_Timeout share the one deadline, so starting or stepping the clock
// replaces a timeout that is running.
struct Wait_Effect_State {
    int x = 0, y = 0, background = 0;
    int frame = 0;
    double deadline = 0.0;
    int zoom_steps = 10;
    int zoom_delay = 15;
    std::function<double()> clock;
};

Wait_Effect_State& Wait_Of() { return Module_State<Wait_Effect_State>(); }

// Seconds of a monotonic clock: a deadline passes also while the process waits.
double Wait_Now() {
    // An empty function tests false, which selects the monotonic clock below.
    if (Wait_Of().clock) return Wait_Of().clock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Wait_Outline(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

} // namespace

void Start_Sand_Clock(int x, int y, int background) {
    Wait_Of().x = x;
    Wait_Of().y = y;
    Wait_Of().background = background;
    Wait_Of().frame = 0;
    // A deadline of now lets the first step draw without a pause.
    Wait_Of().deadline = Wait_Now();
}

void Step_Sand_Clock() {
    Wait_Effect_State& w = Wait_Of();
    if (Wait_Now() < w.deadline) return;
    const int previous = pxQFgc();
    pxFgc(w.background);
    pxRect(w.x, w.y, w.x + 31, w.y + 61);
    pxFgc(previous);
    // The frames lie side by side, 31 pixels apart: frame 3 begins at column 93 and ends at 123.
    pxDrawPartialTransparentDIB(SAND_CLOCK_PICTURE, 31 * w.frame, 0, 31 * w.frame + 30, -1, w.x, w.y, w.x + 31,
                                w.y + 61, 201, -1, 192, 192, 192);
    pxFlsh();
    w.frame = (w.frame + 1) % 12;
    // Counted from the end of drawing, so late calls slow the animation down and skip no frame.
    w.deadline = Wait_Now() + 0.05;
}

void Set_Timeout(double seconds) { Wait_Of().deadline = Wait_Now() + seconds; }
int Timeout_Reached() { return Wait_Now() > Wait_Of().deadline ? 1 : 0; }

void Set_Zoom_Animation(int steps, int delay) {
    // Zero steps are kept and give a single outline.
    Wait_Of().zoom_steps = steps < 0 ? 10 : steps;
    Wait_Of().zoom_delay = steps < 0 ? 15 : delay;
}

void Zoom_Rectangle_Animation(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2) {
    const int previous = pxQFgc();
    const int steps = Wait_Of().zoom_steps;
    if (steps >= 0) {
        pxFgc(100);
        pxSBop(3);
        for (int i = 0; i <= steps; ++i) {
            // With 10 steps t runs from 0 to 10/11, so the outline stops just short of the target.
            const double t = static_cast<double>(i) / (steps + 1);
            const int a = static_cast<int>(x1 + t * (to_x1 - x1)), b = static_cast<int>(y1 + t * (to_y1 - y1));
            const int c = static_cast<int>(x2 + t * (to_x2 - x2)), d = static_cast<int>(y2 + t * (to_y2 - y2));
            Wait_Outline(a, b, c, d);
            pxFlsh();
            RMXSleep(Wait_Of().zoom_delay);
            // Drawing the same outline again under pxSBop(3) takes it away, so coordinates and
            // colour must not change in between.
            Wait_Outline(a, b, c, d);
        }
    }
    pxFgc(previous);
    // The mode goes to 0, whatever it was before the call; only the colour is remembered.
    pxSBop(0);
}

namespace propsheet {
void Set_Wait_Clock(std::function<double()> clock) { Wait_Of().clock = std::move(clock); }
} // namespace propsheet
