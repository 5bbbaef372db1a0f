#pragma once
// Mouse and keys of the platform layer for a person at the screen.
class QKeyEvent;

// The key code of the window library for a Qt key press; 0 for keys it has none for.
int Key_Code_Of(const QKeyEvent* event);
// Ends a wait of the layer for input (after the window side queued an event).
void Wake_Input_Wait();
// Installs the wait, the mouse placement and the cursor shapes.
void Input_Qt_Install();
