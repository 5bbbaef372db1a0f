#pragma once
// The main window's generated form (classes Ui_MainWindow47 and Ui::MainWindow47).
// Include this header rather than ui_mainwindow47.h: the form gives one combo box the
// size policy AdjustToMinimumContentsLength, which Qt 5.15 marks as deprecated, and the
// warning is silenced here for the generated code only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include "ui_mainwindow47.h"
#pragma GCC diagnostic pop
