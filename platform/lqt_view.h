#pragma once
// Preview and print of a list-output file (a report) by the environment, and the busy
// window that stands while they are started.
//
// Quick_LQT_View shows the report to a person, Quick_LQT_Print prints it. Both take the
// component identifier (for the window title) and the report's path. In the recording
// test mode every call is recorded (names "Quick_LQT_View", "Quick_LQT_Print",
// "Busy_Window_Show", "Busy_Window_Hide") and nothing is shown. Otherwise the window
// side installs its handlers (Set_Lqt_View_Handlers); without them the call names the
// file on the console. The calls return when the handler returns.
#include <functional>
#include <string>

// 0 when the report was handed over, -1 for a null path.
int Quick_LQT_View(const char* bauteilkennung, const char* lqt_datei);
int Quick_LQT_Print(const char* bauteilkennung, const char* lqt_datei);

// Shows the busy window (centred on the active window) until Busy_Window_Hide.
void Busy_Window_Show();
void Busy_Window_Hide();

namespace platform {

struct Lqt_View_Handlers {
    // (component identifier, path) -> 0 when shown or printed
    std::function<int(const std::string& kennung, const std::string& datei)> view;
    std::function<int(const std::string& kennung, const std::string& datei)> print;
    std::function<void()> busy_show;
    std::function<void()> busy_hide;
};

// Installed by the window side; an empty function falls back to the console (busy
// window: nothing).
void Set_Lqt_View_Handlers(Lqt_View_Handlers handlers);
// Replaces only the busy window's two handlers (for the program's own busy window).
void Set_Busy_Window_Handlers(std::function<void()> show, std::function<void()> hide);

} // namespace platform
