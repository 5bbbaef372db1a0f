#pragma once
// Installs the Qt implementations of the platform layer's windows (help, and every
// further window stand-in as it is added). Called once by main after the QApplication
// exists.
void Platform_Window_Install();
