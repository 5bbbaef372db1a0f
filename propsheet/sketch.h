#pragma once
// Sketches of the input masks: coordinates in sketch units mapped through one
// module-wide transform (scale, offsets, rotation) onto the pixels of the current mask
// area, and added there as line, filled-rectangle or user-painted elements. Lines take
// the mask text colour, filled shapes the mask background colour.
//
// Transform: u = s x - ox, v = s y - oy; X = cos(a) u + sin(a) v; Y = -sin(a) u + cos(a) v.
// Pixels are rounded half away from zero. Line elements are added only while the draw
// flag is 1; filled shapes and dimension marks always.

// Sets x offset, y offset, angle (radians) and scale.
void Set_Sketch_Transform(double x_offset, double y_offset, double angle, double scale);
double Get_Sketch_Scale();
void Set_Sketch_Draw_Flag(int flag);
void Sketch_To_Screen(double* x, double* y);
void Screen_To_Sketch(double* x, double* y);
// Unrounded pixel length of the transformed segment.
double Sketch_Screen_Distance(double x1, double y1, double x2, double y2);
void Add_Sketch_Line(double x1, double y1, double x2, double y2);
void Add_Sketch_Rect_Outline(double x1, double y1, double x2, double y2);
void Add_Sketch_Filled_Rect(double x1, double y1, double x2, double y2);
// 72 lines at 5-degree steps.
void Add_Sketch_Circle(double cx, double cy, double r);
// Lines through the points at start + k x 5 degrees below end (radians).
void Add_Sketch_Arc(double cx, double cy, double r, double start, double end);
void Add_Sketch_Polygon(int n, const double* xs, const double* ys);
// The disc covered by inscribed filled rectangles.
void Add_Sketch_Filled_Disc(double cx, double cy, double r);
// One polygon at a time, painted by a user box.
void Add_Sketch_Filled_Polygon(int n, const double* xs, const double* ys);
// A dimension line between the points with ticks e pixels to one side (types 0, 1, 3
// first convert the given coordinates back towards sketch units).
void Add_Sketch_Dimension(int type, double x1, double y1, double x2, double y2, double e);
