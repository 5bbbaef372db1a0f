#pragma once
// Pictures, the rubber rectangle and property-sheet button states on the
// environment's screen.

// Folder of the pictures of Show_Picture_File (empty at start: the working folder).
void Set_Picture_Folder(const char* folder);

// Clears the screen area from (7, 42) to (screen width - 8, screen height - 8) in a
// light green; draws name + ".BMP" from the picture folder when it exists, else the
// drawing name + ".RPC" at (x, y); then writes the name in grey at the bottom right.
void Show_Picture_File(const char* name, int x, int y);

// While the left mouse button is held, draws a rubber rectangle from (x, y) to the
// mouse position in exclusive-or mode with the cursor hidden; on release erases it
// and restores the drawing mode and the cursor. *x2, *y2 get the last mouse position.
void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2);

// Resets the button's frame and action state; with resnap its coloured layout is
// snapped again; a comment becomes the button's comment.
void Set_Button_State_PS(int button, int resnap, const char* comment);
