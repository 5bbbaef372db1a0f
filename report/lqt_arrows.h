#pragma once
// Arrows of the drawings, each a group of the open graphic block in one of three head
// styles: 0 open head (three lines from the tip), 1 outlined head (shaft from the head
// base and the head triangle as a closed polyline), 2 filled head (fill 55, shaft, and
// the filled triangle while the fill switch is on); any other style draws nothing.

// Tip at (x, y), pointing in the direction angle (radians).
void Lqt_Arrow(double x, double y, double angle, double length, double head_length, double head_width, int style);
// The same with a label beyond the tail.
void Lqt_Arrow_Text(double x, double y, double angle, double length, double head_length, double head_width,
                    int style, double text_height, const char* text);
// Tip at (x1, y1), tail at (x2, y2).
void Lqt_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                       int style);
// An arc about (cx, cy) from start to end (radians, counter-clockwise) with the head
// and the label at its end.
void Lqt_Moment_Arrow(double cx, double cy, double r, double start, double end, double head_length,
                      double head_width, int style, double text_height, const char* text);
