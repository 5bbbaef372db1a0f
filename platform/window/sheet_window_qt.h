#pragma once
// The property sheets and the drawing calls of the platform layer for a person at the
// screen.

// Installs the sheet windows, the drawing into their canvases (and into a screen
// canvas outside them) and the Qt text measurer.
void Sheet_Window_Qt_Install();
