/*
 * Records every view, print and busy-window call, then passes it to the installed handler unless
 * the test mode is on. Both report calls run through Hand_Over and both busy calls through Busy,
 * sharing one static set of handlers.
 */
#include "lqt_view.h"

#include <cstdio>

#include "platform_record.h"

namespace {

platform::Lqt_View_Handlers& handlers() {
    static platform::Lqt_View_Handlers h;
    return h;
}

using Handler = std::function<int(const std::string&, const std::string&)>;

int Hand_Over(const char* name, const Handler& handler, const char* kennung, const char* datei) {
    const std::string k = kennung ? kennung : "";
    // Recorded before the null check, so a refused call also appears, with (null) as its path.
    platform::Record_Call(name, {k, datei ? datei : "(null)"});
    if (!datei) return -1;
    if (platform::Test_Mode()) return 0;
    if (handler) return handler(k, datei);
    std::printf("%s: %s\n", name, datei);
    std::fflush(stdout);
    return 0;
}

void Busy(const char* name, const std::function<void()>& handler) {
    platform::Record_Call(name);
    if (platform::Test_Mode()) return;
    if (handler) handler();
}

} // namespace

int Quick_LQT_View(const char* bauteilkennung, const char* lqt_datei) {
    return Hand_Over("Quick_LQT_View", handlers().view, bauteilkennung, lqt_datei);
}

int Quick_LQT_Print(const char* bauteilkennung, const char* lqt_datei) {
    return Hand_Over("Quick_LQT_Print", handlers().print, bauteilkennung, lqt_datei);
}

void Busy_Window_Show() { Busy("Busy_Window_Show", handlers().busy_show); }

void Busy_Window_Hide() { Busy("Busy_Window_Hide", handlers().busy_hide); }

namespace platform {

// Replaces all four handlers, so a busy window set through Set_Busy_Window_Handlers must be
// installed after this call.
void Set_Lqt_View_Handlers(Lqt_View_Handlers h) { handlers() = std::move(h); }

void Set_Busy_Window_Handlers(std::function<void()> show, std::function<void()> hide) {
    handlers().busy_show = std::move(show);
    handlers().busy_hide = std::move(hide);
}

} // namespace platform
