#pragma once
// Where the verification library's sheets open: each keeps its centre between openings
// (the screen centre the first time) and fits its rectangle to the screen.

struct NCHW_SHEET_PLACE {
    int set;
    int centre_x;
    int centre_y;
};

// The rectangle of width x height around the kept centre, fitted to the screen.
void Nchw_Sheet_Rect(NCHW_SHEET_PLACE& place, int width, int height, int* x1, int* y1, int* x2, int* y2);
// Keeps the centre of the rectangle as the user left it (moved by dx, dy).
void Nchw_Keep_Sheet_Place(NCHW_SHEET_PLACE& place, int x1, int y1, int x2, int y2, int dx, int dy);
