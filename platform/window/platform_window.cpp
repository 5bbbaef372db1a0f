#include "platform_window.h"

#include "help_window_qt.h"
#include "lqt_view_qt.h"

void Platform_Window_Install() { Help_Window_Qt_Install(); void Message_Window_Qt_Install(); Message_Window_Qt_Install(); void Message_Box_Qt_Install(); Message_Box_Qt_Install(); Lqt_View_Qt_Install(); }
