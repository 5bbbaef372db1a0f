#pragma once
// Section values of a plane polygon by the boundary formulas over its edges: area,
// perimeter, centroid, first and second moments of area, principal axes with an
// equivalent rectangle.
//
// A polygon is n vertices x[0..n-1], y[0..n-1], closed implicitly (the first point is
// not repeated at the end). With c_i = x_i y_(i+1) - x_(i+1) y_i the signed area is
// A = sum c_i / 2, positive for counter-clockwise order. Moments are taken about the
// coordinate axes and carry the sign of A; only Polygon_Area and the area inside
// Polygon_Principal_Values are absolute. No tolerance is applied.

struct POLYGON_POINT {
    double x;
    double y;
};

// The centroid; returns 0. n < 1 gives a quiet NaN in both outputs.
int Polygon_Centroid(int n, const double* x, const double* y, double* xs, double* ys);
POLYGON_POINT Polygon_Centroid_Point(int n, const double* x, const double* y);
// abs(A); 0 for n <= 0.
double Polygon_Area(int n, const double* x, const double* y);
// Sum of the edge lengths with the closing edge; 0 for n <= 0.
double Polygon_Perimeter(int n, const double* x, const double* y);
// S_x = integral of y dA, S_y = integral of x dA.
double Polygon_Static_Moment_X(int n, const double* x, const double* y);
double Polygon_Static_Moment_Y(int n, const double* x, const double* y);
// I_x = integral of y^2 dA, I_y = integral of x^2 dA, I_xy = integral of x y dA.
double Polygon_Inertia_X(int n, const double* x, const double* y);
double Polygon_Inertia_Y(int n, const double* x, const double* y);
double Polygon_Product_of_Inertia(int n, const double* x, const double* y);
// Moves the vertices in place so that the centroid is the origin, then writes the
// principal angle alpha = atan(2 I_xy / (I_x - I_y)) / 2 (0 when I_x = I_y and
// I_xy = 0) and the rectangle of the same area and principal ratio: h across the
// first principal axis, b along it. Returns 0; n < 1 gives the angle NaN.
int Polygon_Principal_Values(int n, double* x, double* y, double* b, double* h, double* alpha);
