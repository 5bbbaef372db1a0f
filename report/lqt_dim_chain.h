#pragma once
// Dimension chains: a row of adjacent dimensions along one dimension line over a set
// of points of the open graphic block. The points are moved onto the line, ordered
// along it, and every pair of neighbours gets one dimension (lqt_grafic_dimension.h).
// The drawing operations take ownership of the points: afterwards they are freed and
// the list is empty (the caller deletes the list itself).
//
// Unit text: exactly "cm" the centimetre dimension, exactly "mm" the millimetre
// dimension, anything else (also null) the dimension for other units.
#include "ptrarr.h"

// One point of a chain, a block of its own from the C library's allocator.
struct LQT_CHAIN_POINT {
    double x;
    double y;
};

// Chain modes of Lqt_Dim_Chain_Draw.
enum : int {
    LQT_CHAIN_HORIZONTAL_DESC = 0,  // horizontal line, x descending
    LQT_CHAIN_VERTICAL_DESC = 1,    // vertical line, y descending
    LQT_CHAIN_HORIZONTAL_ASC = 2,   // horizontal line, x ascending
    LQT_CHAIN_VERTICAL_ASC = 3,     // vertical line, y ascending
};

// Appends a point; 1, or 0 with the list unchanged when no memory was had.
int Lqt_Dim_Chain_Add_Point(PTRARR* list, double x, double y);
// A horizontal or vertical chain at position (the y of a horizontal, the x of a
// vertical line). Pairs that coincide along the line get no dimension. Returns the
// largest result of its dimensions; a null list, fewer than two points or an unknown
// mode: 0, nothing written, the list untouched.
double Lqt_Dim_Chain_Draw(PTRARR* list, const char* unit, int mode, double position, double size,
                          double units_per_cm, int placement);
// A chain on the line through (x0, y0) in the direction angle: every point projected
// at right angles onto it, ordered along it.
double Lqt_Dim_Chain_Draw_Oblique(PTRARR* list, const char* unit, double x0, double y0, double angle, double size,
                                  double units_per_cm, int placement);
