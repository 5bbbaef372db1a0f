#pragma once
// A press of the left mouse button in a list area of a sheet: followed until the button
// is released, it is a click while the mouse stays within 8 pixels of the press point
// (in x and in y), else a drag that draws a rubber rectangle, the mouse kept inside the
// area.

// Fills hit with the rectangle the press touched (left, top, right, bottom): the press
// point for a click, the rubber rectangle with ordered corners for a drag. 1 for a drag.
int Track_Sheet_Press(int x1, int y1, int x2, int y2, int hit[4]);
