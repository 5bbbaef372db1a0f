#pragma once
// Plane geometry on point lists held as two parallel double arrays x[0..n-1],
// y[0..n-1] with an int count: transforms for drawings, line angles, points on and
// distances to lines, intersections of lines, segments, rays, circles, polylines and
// polygons, point in polygon, lengths and areas of overlap, clean-up, orientation and
// offsets.
//
// Frame: right-handed, y upwards; angles in radians counter-clockwise from +x. A
// polygon is closed implicitly (the last point joins the first); a positive signed
// area means counter-clockwise order.
//
// Line direction rule (wherever a routine needs the direction of P1 -> P2): when
// |x2 - x1| < 0.00001 the direction is pi/2 for y2 > y1, else 3 pi/2, with the sine
// exactly +1 or -1 and the cosine cos(pi/2) resp. cos(3 pi/2); otherwise
// atan((y2 - y1)/(x2 - x1)), plus pi when x2 < x1. Range (-pi/2, 3 pi/2).
//
// Slope rule (intersections): a segment whose x extent is below 0.00001 is vertical
// with the slope 1e100; two slopes closer than 0.00001 are parallel.
//
// "Within" tests compare through Round_to_Digits: a lies between b and c when
// round(b - a) <= 0 and round(a - c) <= 0, or the same with b and c exchanged, at 5
// decimals (segments, circles), 8 (line against segment) or 4 (side of a line).
//
// Result arrays are the caller's (with the maximum stated) or allocated through the
// counted allocation from the caller's pointers: reallocated, shrunk to the points
// found, and freed (null pointers) when none was found. The caller frees them.
//
// Degenerate input gives no NaN: a zero-length direction between two lines gives the
// angle 0, an offset of a polygon without area leaves it as it is, and a circle lies
// in the other whenever r2 >= r1 + d (or r1 >= r2 + d).

// ---- transforms and orientation ----
// In place: x' = f (cos a (x - x0) + sin a (y - y0)), y' = f (cos a (y - y0) - sin a (x - x0)).
void Transform_Points(double* x, double* y, int n, double x0, double y0, double angle, double scale);
// The exact inverse of Transform_Points with the same arguments.
void Transform_Points_Back(double* x, double* y, int n, double x0, double y0, double angle, double scale);
// Transform_Points, then ix, iy the results rounded half away from zero.
void Transform_Points_Int(double* x, double* y, int n, double x0, double y0, double angle, double scale, int* ix,
                          int* iy);
// Turns n points about the origin into the direction of the line P1 -> P2 (the line
// direction rule): x' = x cos a + y sin a, y' = y cos a - x sin a.
void Rotate_to_Line(int n, double* x, double* y, double x1, double y1, double x2, double y2);
// ox = x, oy = h - y, then counter-clockwise order.
void Mirror_Y_and_Orient(int n, const double* x, const double* y, double h, double* ox, double* oy);
// Reverses the points when the signed area is negative and flag bit 0 is set, or
// positive and bit 0 is clear; an area of exactly 0 keeps the order.
void Orient_Polygon(int n, double* x, double* y, int flag);
void Orient_CCW(int n, double* x, double* y);
void Orient_CW(int n, double* x, double* y);
// Every point to centroid + factor (point - centroid); returns 0.
int Scale_About_Centroid(int n, double* x, double* y, double factor);
// Points left of the centroid (at 4 decimals) move left by dx, right of it right by
// dx; likewise in y with dy. Returns 0.
int Widen_About_Centroid(int n, double* x, double* y, double dx, double dy);
// Every vertex moves by d along the bisector of its edges, away from the polygon.
// Returns 0.
int Offset_Vertices_Outward(int n, double* x, double* y, double d);
// Parallel offset in place, to the left of the direction of travel for positive d;
// n > 0 a closed polygon, n < 0 an open polyline of |n| points; only 2 <= |n| <= 99.
void Offset_Polyline(double* x, double* y, int n, double d);
// The corners counter-clockwise from the lower left.
void Rectangle_Corners(double w, double h, double xc, double yc, double* x, double* y);
// The regular n-gon with the area of the circle; nothing for n < 1; returns 0.
int Equal_Area_Polygon_of_Circle(double r, double xc, double yc, int n, double* x, double* y);
// Starts from 1e100 / -1e100; n <= 0 leaves those values.
void Bounding_Box(int n, const double* x, const double* y, double* xmin, double* ymin, double* xmax, double* ymax);
// Keeps the vertices whose turn (cross product of the neighbouring edges) is not
// negative; compacts in place and returns the number kept.
int Drop_Concave_Vertices(int n, double* x, double* y);
// Keeps the vertices that differ from their cyclic successor at 5 decimals; compacts
// and returns the number kept (0 leaves the arrays as they were).
int Drop_Repeated_Vertices(int n, double* x, double* y);

// ---- angles and single points ----
double Line_Angle(double x1, double y1, double x2, double y2);
// abs(dx) < 0.00001: pi/2 or 3 pi/2 by dy; abs(dy) < 0.00001: 0 or pi by dx; else
// atan2 in [0, 2 pi).
double Line_Angle_2Pi(double x1, double y1, double x2, double y2);
// The angle in [0, pi] between P1 -> P2 and P3 -> P4.
double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// The direction halfway between two directions, degrees resp. radians.
double Bisect_Angle_Deg(double a, double b);
double Bisect_Angle_Rad(double a, double b);
// Adds 2 pi while the angle is negative at 4 decimals.
double Normalize_Angle_Rad(double a);
// The point at distance dist along P1 -> P2, from P1 (from_end 0) or from P2.
void Point_Along_Line(double x1, double y1, double x2, double y2, double dist, int from_end, double* x, double* y);
// dist > 0: dist beyond P1 towards P2; dist <= 0: P2 + dist along the direction.
// 1 when abs(dist) exceeds the segment's length, else 0.
int Point_At_Signed_Distance(double x1, double y1, double x2, double y2, double dist, double* x, double* y);
// 1 when y equals the line's y at x at the given decimals.
int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int digits);
// Moves the line by d at right angles, to the left of P1 -> P2 for positive d.
void Offset_Line(double* x1, double* y1, double* x2, double* y2, double d);
// Perpendicular distance of (x, y) from the line through P1 and P2 (from P1 when
// the two points coincide).
double Distance_Point_Line(double x, double y, double x1, double y1, double x2, double y2);
// max - min of x cos a + y sin a; n < 1 gives 2e100.
double Projected_Width(int n, const double* x, const double* y, double angle);
// Every point to its perpendicular foot on the line through P1 and P2.
void Project_to_Line(int n, double* x, double* y, double x1, double y1, double x2, double y2);
// 2b - a.
double Mirror_Value(double a, double b);
// 2 on the circle (5 decimals), 1 inside, 0 outside.
int Point_vs_Circle(double x, double y, double r, double xc, double yc);
// 2 on the outline, 1 inside, 0 outside.
int Point_in_Polygon(int n, const double* x, const double* y, double px, double py);

// ---- intersections ----
// 0 with the crossing; 1 for parallel lines with the point (0, 0).
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double* x, double* y);
// 1 when the crossing lies within both segments (5 decimals), else 0.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double* x, double* y);
// The ray from P1 through P2 against the segment P3 P4.
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double* x, double* y);
// The line through l against the segment s: 1 within the segment (8 decimals), 0
// not; parallel: 2 when the segment's first point lies on the line, else 0.
int Intersect_Line_Segment(double* x, double* y, const double* lx, const double* ly, const double* sx,
                           const double* sy);
// 1 with the common part when the two segments' boxes lie on one line and overlap.
int Overlap_of_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4, double* xa, double* ya, double* xb, double* yb);
// 0 apart, 1 tangent (both outputs the foot point), 2 two crossings in the line's
// direction.
int Intersect_Line_Circle(double xc, double yc, double r, const double* lx, const double* ly, double* ox,
                          double* oy);
// 0, 1 or 2 crossings of the segment with the circle (a tangent gives 0), counted
// points first; with ends_count 0 a crossing at a segment end does not count.
int Intersect_Segment_Circle(double xc, double yc, double r, const double* sx, const double* sy, int ends_count,
                             double* ox, double* oy);
int Intersect_Segment_Circle_Ends(double xc, double yc, double r, const double* sx, const double* sy, double* ox,
                                  double* oy);
int Intersect_Ray_Circle(double xc, double yc, double r, const double* sx, const double* sy, double* ox,
                         double* oy);
// Every segment of the polyline against the circle, into allocated arrays.
int Intersect_Polyline_Circle(int n, const double* x, const double* y, int unused, double xc, double yc, double r,
                              double** ox, double** oy);
// The same into caller arrays of 11 points: stops after the segment at which more
// than 9 points were found.
int Intersect_Polyline_Circle_10(int n, const double* x, const double* y, int unused, double xc, double yc,
                                 double r, double* ox, double* oy);
int Polygon_Line_Crossings(int n, const double* x, const double* y, int closed, const double* lx,
                           const double* ly, double** ox, double** oy);
int Polygon_Line_Crossings_10(int n, const double* x, const double* y, int closed, const double* lx,
                              const double* ly, double* ox, double* oy);
int Polygon_Segment_Intersections(int n, const double* x, const double* y, int closed, double x1, double y1,
                                  double x2, double y2, double** ox, double** oy);
int Polygon_Segment_Intersections_10(int n, const double* x, const double* y, int closed, double x1, double y1,
                                     double x2, double y2, double* ox, double* oy);
int Polygon_Polygon_Intersections(int na, const double* xa, const double* ya, int closed_a, int nb,
                                  const double* xb, const double* yb, int closed_b, double** ox, double** oy);
int Count_Self_Intersections(int n, const double* x, const double* y, int closed);
// Length of the closed outline A inside or on polygon B.
double Length_Inside_Polygon(int na, const double* xa, const double* ya, int nb, const double* xb,
                             const double* yb);
// Grid estimate of the area common to A and B and of the extent of that region; 1
// when the area is above 0.
int Overlap_Area_Sampled(int na, const double* xa, const double* ya, int nb, const double* xb, const double* yb,
                         double* area, double* width, double* height);
double Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb, const double* yb);
// The part of the polygon left of the directed line, into *ox, *oy (reallocated with
// room for every vertex and crossing, never shrunk or freed); 1 when the line crossed
// an edge.
int Clip_Polygon_Left_of_Line(int n, const double* x, const double* y, const double* lx, const double* ly,
                              int* count, double** ox, double** oy);
double Circle_Overlap_Area(double r1, double r2, double d);
// Area, depth and chord of the overlap of two circles; 0 (all outputs 0) when apart.
int Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord);
