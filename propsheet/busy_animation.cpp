// The busy animation: twelve frames of a picture strip stepped by a timer of the
// event loop.
#include <QCoreApplication>
#include <QTimer>

#include "module_state.h"
#include "screen_text.h"
#include "wait_effects.h"

namespace {

constexpr int kBusySize = 84;
constexpr int kBusyFrames = 12;
constexpr int kBusyInterval = 100; // milliseconds between frames

struct Busy_Animation_State {
    bool running = false;
    int x = 0, y = 0;
    int frame = 0;
};

void Busy_Stop_And_Forget();

// The first call also registers Busy_Stop_And_Forget, so that a module state reset ends a running
// animation; the static flag keeps it to one registration.
Busy_Animation_State& Busy_Of() {
    static Busy_Animation_State s;
    static const bool registered = Register_Module_State_Reset(Busy_Stop_And_Forget);
    (void)registered;
    return s;
}

void Busy_Draw_Frame(const Busy_Animation_State& b) {
    // The pictures stand side by side with one pixel between them: frame 0 covers columns 1 to 84,
    // frame 1 columns 86 to 169.
    const int sx = 1 + 85 * b.frame;
    pxDrawPartialTransparentDIB(BUSY_ANIMATION_PICTURE, sx, 1, sx + kBusySize - 1, kBusySize, b.x, b.y, b.x + kBusySize - 1,
                                b.y + kBusySize - 1, 0, 0, 255, 255, 0);
}

// The next frame replaces the one before on the saved background.
void Busy_Next_Frame() {
    Busy_Animation_State& b = Busy_Of();
    if (!b.running) return;
    b.frame = (b.frame + 1) % kBusyFrames;
    const int previous = pxBuff(1);
    // The old frame is taken off and the bare ground saved again before the new frame is drawn, so
    // that the next step and Stop_Busy_Animation restore a background without a frame in it.
    Restore_Screen_Rectangle(b.x, b.y, b.x + kBusySize - 1, b.y + kBusySize - 1);
    Save_Screen_Rectangle(b.x, b.y, b.x + kBusySize - 1, b.y + kBusySize - 1);
    Busy_Draw_Frame(b);
    pxBuff(previous);
    pxFlsh();
}

QTimer* Busy_Timer() {
    static QTimer* timer = nullptr;
    if (!timer) {
        timer = new QTimer;
        timer->setInterval(kBusyInterval);
        QObject::connect(timer, &QTimer::timeout, Busy_Next_Frame);
    }
    return timer;
}

void Busy_Stop_And_Forget() {
    // Stopping needs running, x and y as they stand to restore the background, so the state is
    // cleared only afterwards.
    Stop_Busy_Animation();
    Busy_Of() = Busy_Animation_State{};
}

} // namespace

int Start_Busy_Animation(int x, int y) {
    Busy_Animation_State& b = Busy_Of();
    // A second start first restores the ground under the old picture, while its place is still
    // known.
    if (b.running) Stop_Busy_Animation();
    if (x < 0 || y < 0) {
        // One negative coordinate is enough to centre both: on a width of 1000, x becomes 459 and
        // the picture ends at 542.
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    b.x = x;
    b.y = y;
    b.frame = 0;
    b.running = true;
    Save_Screen_Rectangle(x, y, x + kBusySize - 1, y + kBusySize - 1);
    const int previous = pxBuff(1);
    Busy_Draw_Frame(b);
    pxBuff(previous);
    pxFlsh();
    // Without an event loop the first frame stays until Stop.
    if (QCoreApplication::instance()) Busy_Timer()->start();
    return 1;
}

void Stop_Busy_Animation() {
    Busy_Animation_State& b = Busy_Of();
    if (!b.running) return;
    if (QCoreApplication::instance()) Busy_Timer()->stop();
    b.running = false;
    Restore_Screen_Rectangle(b.x, b.y, b.x + kBusySize - 1, b.y + kBusySize - 1);
    pxFlsh();
}

namespace propsheet {
bool Busy_Animation_Running() { return Busy_Of().running; }
int Busy_Animation_Frame() { return Busy_Of().frame; }
} // namespace propsheet
