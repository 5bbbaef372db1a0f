/*
 * Installs the window handlers of the platform layer in one call; the two message installers are
 * declared inside the function body itself.
 */
#include "platform_window.h"

#include "editors_qt.h"
#include "help_window_qt.h"
#include "input_qt.h"
#include "lqt_view_qt.h"
#include "sheet_window_qt.h"
#include "tree_view_qt.h"

void Platform_Window_Install() { Help_Window_Qt_Install(); void Message_Window_Qt_Install(); Message_Window_Qt_Install(); void Message_Box_Qt_Install(); Message_Box_Qt_Install(); Lqt_View_Qt_Install();
    Sheet_Window_Qt_Install(); Input_Qt_Install(); Tree_View_Qt_Install(); Editors_Qt_Install(); }
