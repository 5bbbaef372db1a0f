#pragma once
// The report's preview, print and busy window for a person at the screen.
//
// The preview (Quick_LQT_View) is a modal window "Druckliste <component>" with the
// report's pages (lqt_preview_dialog.h); printing (Quick_LQT_Print) asks for a printer
// and prints every page. A list file that cannot be read or is damaged gives one
// message box naming the file (and the damaged line) and no window.
#include <string>

// Installs the handlers of Quick_LQT_View, Quick_LQT_Print and the busy window.
void Lqt_View_Qt_Install();

// The handlers themselves: 0 when shown or printed, -1 for a file that cannot be shown
// (its message box was shown) or a print that was cancelled. In the recording test mode
// the message box is recorded ("Message_Box": icon, title, text) instead of shown.
int Lqt_View_Show(const std::string& kennung, const std::string& datei);
int Lqt_View_Print(const std::string& kennung, const std::string& datei);
