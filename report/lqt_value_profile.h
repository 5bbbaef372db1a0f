#pragma once
// Value profile over a depth: the depth runs down through a rectangle of the drawing,
// the value across it. The values form a closed, optionally filled area against their
// zero line; a value axis with ticks and labels runs along the upper edge, the axis text
// stands turned beside the zero line, a title may stand below. One group of the open
// graphic block; 1 when drawn, 0 when nothing was written.
//
// Constant values set the caller's first and last value to 0, so the area rises from
// the zero line at the first point and returns to it at the last.

// depths and values of n points (2..100); h the text height.
int Lqt_Value_Profile(double x1, double y1, double x2, double y2, const double* depths, double* values, int n,
                      const char* axis_text, const char* title, double h);
// The same with the values evenly spaced from y1 to y2 (depth_start and depth_end only
// decide whether the depth range is large enough).
int Lqt_Value_Profile_Even(double x1, double y1, double x2, double y2, double depth_start, double depth_end,
                           double* values, unsigned n, const char* axis_text, const char* title, double h);
