#pragma once
// Drawing primitives of a graphic block: lines, polylines, filled polygons, rectangles,
// arcs, discs, rings, slots, filled regions with holes, arrows and thick lines.
//
// Every primitive takes drawing coordinates (the units of the drawing, e.g. millimetres
// of the joint), turns them by the block rotation r about the origin
//     x' = x cos r + y sin r,   y' = y cos r - x sin r
// multiplies them by the block scales (x' sx, y' sy: page centimetres) and appends the
// records of lqt_grafic_records.h to the list file of the graphic writer (lqt_grafic.h).
// With no list file nothing is written, but the drawing extents are still widened.
//
// Drawing extents: the smallest x, smallest y, largest x, largest y of the untransformed
// drawing coordinates drawn so far, kept in Lqt_Grafic_State().extents. Opening a block
// does not reset them; only Lqt_Grafic_Reset_Extents does.
//
// Arrays handed to the polygon and region primitives are turned in place for the
// output and turned back afterwards (by minus the rotation), so the caller gets its
// values back up to rounding in the last bits.
//
// While a plot file is open (grafo_plot.h) every primitive also writes its geometry
// there: lines as line entities, filled polygons, rectangles, discs, rings and
// regions as areas (while the plot filling is not negative), arcs as groups.
//
// Angles of arcs and sectors are degrees, counter-clockwise from the x axis.

#include "lqt_grafic_colours.h"

// ---- lines ----
void Lqt_Grafic_Line(double x1, double y1, double x2, double y2);
// The line from (x1 + dx, y1 + dy) to (x2 + dx, y2 + dy); the two points and the
// offset are turned each, then added.
void Lqt_Grafic_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy);
// Lines through |n| points: n < 0 open, n > 0 closed by a last line from point 0 to
// point n - 1. Fewer than two points draw nothing.
void Lqt_Grafic_Polyline(int n, const double* xs, const double* ys);
// A filled quadrilateral of the given width about the line from (x1, y1) to (x2, y2),
// while the fill switch is on; with outline set also its closed outline.
void Lqt_Grafic_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);

// ---- filled polygons (record 18, ending " \n") ----
void Lqt_Grafic_Polygon(int n, double* xs, double* ys);
void Lqt_Grafic_Triangle(double* xs, double* ys);
void Lqt_Grafic_Quad(double* xs, double* ys);
// Lqt_Grafic_Polygon while the fill switch is on, else nothing.
void Lqt_Grafic_Fill_Polygon(int n, double* xs, double* ys);

// ---- rectangles ----
// Four lines: left, top, right, bottom side, from the corner (x1, y1).
void Lqt_Grafic_Rect_Outline(double x1, double y1, double x2, double y2);
void Lqt_Grafic_Rect_Centered(double x, double y, double width, double height);
// Record 24. The turned corners are ordered like the block (X1, X2 in the block's x
// direction, Y1, Y2 in its y direction) and written as the first corner (X1, Y2) and
// the second (X2, Y1): in a block with rising x and y, upper left and lower right.
void Lqt_Grafic_Fill_Rect(double x1, double y1, double x2, double y2);
void Lqt_Grafic_Fill_Rect_Centered(double x, double y, double width, double height);
// The outer rectangle, " 20  0", and the hole as a second record 24 when it lies
// strictly inside the outer rectangle.
void Lqt_Grafic_Fill_Rect_Hole(double x1, double y1, double x2, double y2, double hole_x1, double hole_y1,
                               double hole_x2, double hole_y2);

// ---- arcs, sectors, discs, rings, slots ----
// Lines from the start point through the points at whole multiples of the step
// (pi/32 for a sweep up to 180 degrees, else pi/16) counted from angle 0, then to the
// end point.
void Lqt_Grafic_Arc(double x, double y, double diameter, double start, double sweep);
// The same arc drawn about the origin and moved by (x, y) with Lqt_Grafic_Line_Offset.
void Lqt_Grafic_Arc_Offset(double x, double y, double diameter, double start, double sweep);
// One record 18: the centre, the start point, the points at the multiples of pi/16
// strictly between start and end (at most 64) and the end point.
void Lqt_Grafic_Fill_Sector(double x, double y, double diameter, double start, double sweep);
// A slot of extent a in x and b in y, rounded at the ends of its longer axis: outline
// of 34 lines, resp. one record 18 of 34 points.
void Lqt_Grafic_Slot(double x, double y, double a, double b);
void Lqt_Grafic_Fill_Slot(double x, double y, double a, double b);
// A disc: record 18 with 32 points, whatever the fill switch.
void Lqt_Grafic_Fill_Circle(double x, double y, double diameter);
void Lqt_Grafic_Fill_Circle_2(double x, double y, double diameter);
// A ring: record 18 with 33 points of the outer and 33 of the inner circle.
void Lqt_Grafic_Fill_Ring(double x, double y, double outer_diameter, double inner_diameter);

// ---- region with holes ----
// The outline (n points) as record 18, " 20  0", then k polygon holes (counts[i]
// points each, taken in turn from hole_xs, hole_ys) and m circular holes (centre and
// area; drawn as discs of radius sqrt(area / pi)). Only the outline widens the extents.
void Lqt_Grafic_Fill_Region(int n, double* xs, double* ys, int k, const int* counts, double* hole_xs,
                            double* hole_ys, int m, const double* circle_xs, const double* circle_ys,
                            const double* circle_areas);

// ---- arrow (groups: lqt_grafic_colours.h) ----
// A group of three lines: the shaft from (x1, y1) to (x2, y2) and the two head lines
// from the tip (x1, y1), head_length along the shaft and head_width across.
void Lqt_Grafic_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width);

// ---- drawing extents ----
void Lqt_Grafic_Reset_Extents();
// Fills each out-pointer that is not null.
void Lqt_Grafic_Get_Extents(double* min_x, double* min_y, double* max_x, double* max_y);
