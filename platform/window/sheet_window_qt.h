#pragma once
// The property sheets and the drawing calls of the platform layer for a person at the
// screen.

// Installs the sheet windows, the drawing into their canvases (and into a screen
// canvas outside them) and the Qt text measurer.
void Sheet_Window_Qt_Install();

// Programs whose sheet closes before they ask their last questions (the managers ask
// after leaving whether to discard the changes or where to save) keep the picture of
// their outermost sheet on the screen when it goes, until the next sheet shows: the
// questions stand over the window they are about. Off by default; switching it off
// takes a picture shown away.
void Keep_Last_Sheet_Picture(bool keep);

class QWidget;
// The picture of the last sheet while it stands on the screen, else null.
QWidget* Last_Sheet_Picture();
