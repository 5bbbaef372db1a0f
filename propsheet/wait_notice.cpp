// The wait notice: a message window that stays while the program works, with the busy
// animation over it and a status line drawn straight onto the screen.
#include "wait_notice.h"

#include <cstdarg>
#include <cstdio>

#include "colours.h"
#include "message_window.h"
#include "messages.h"
#include "module_state.h"
#include "px_draw.h"
#include "screen_text.h"
#include "wait_effects.h"

namespace {

struct Wait_Notice_State {
    bool shown = false;
    int status[4] = {0, 0, 0, 0}; // the status line's screen rectangle
};

bool& Notice_Shown_Flag() { return Module_State<Wait_Notice_State>().shown; }

// The status line centred under the notice's text, on the environment's colour.
void Draw_Status(const char* text) {
    const int cx = NPIXEL_X / 2;
    const int cy = NPIXEL_Y / 2;
    const int* r = Module_State<Wait_Notice_State>().status;
    pxFgc(GetRMXColor(-1));
    pxRect(r[0], r[1], r[2], r[3]);
    pxFgc(BLACK_CI);
    Pop_RFont(4098);
    pxBTxt(cx, cy + 53, cx, cy + 53, text, -1, 210);
    Push_RFont();
    pxFlsh();
}

void Open_Notice() {
    Init_Message();
    for (int i = 0; i < 6; ++i) Fill_Message("%s", " ");
    Fill_Message("%s", "................... Bitte etwas Geduld ...................");
    Fill_Message("%s", " ");
    Show_Message();
    Start_Busy_Animation(NPIXEL_X / 2 - 48, NPIXEL_Y / 2 - 62);
    // What lies under the status line comes back when the notice ends.
    int* r = Module_State<Wait_Notice_State>().status;
    r[0] = NPIXEL_X / 2 - 131, r[1] = NPIXEL_Y / 2 + 47, r[2] = NPIXEL_X / 2 + 123, r[3] = NPIXEL_Y / 2 + 59;
    Save_Screen_Rectangle(r[0], r[1], r[2], r[3]);
    Notice_Shown_Flag() = true;
}

void Status(bool open_first, const char* format, va_list args) {
    if (!Messages_Are_On()) return;
    if (!Notice_Shown_Flag() && !open_first) return;
    char text[256];
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    if (!Notice_Shown_Flag()) Open_Notice();
    Draw_Status(text);
}

} // namespace

void Wait_Notice_Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Status(true, format, args);
    va_end(args);
}

void Wait_Notice_Update(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Status(false, format, args);
    va_end(args);
}

void Wait_Notice_End() {
    if (!Messages_Are_On() || !Notice_Shown_Flag()) return;
    Stop_Busy_Animation();
    Quit_Message();
    const int* r = Module_State<Wait_Notice_State>().status;
    Restore_Screen_Rectangle(r[0], r[1], r[2], r[3]);
    Notice_Shown_Flag() = false;
}

namespace propsheet {
bool Wait_Notice_Shown() { return Notice_Shown_Flag(); }
} // namespace propsheet
