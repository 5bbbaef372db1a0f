/*
 * Computes the section values by running one edge loop, Edge_Sum, with a different term for each
 * quantity and dividing by that formula's constant. The centroid, area and moment functions all
 * rest on it; only the perimeter has its own loop. Results keep the sign of the vertex order
 * unless a caller takes the absolute value or divides two of them. Polygon_Principal_Values chains
 * the others: centroid, shift of the vertices, then area and moments about the new origin.
 */
#include "polygon_section.h"

#include <cmath>
#include <limits>

namespace {

// Sum over the edges i -> i+1 (the last to the first) of c_i * term(i, j).
template <typename Term>
double Edge_Sum(int n, const double* x, const double* y, Term term) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // The last vertex is joined to vertex 0, so callers pass an open list. A single vertex
        // pairs with itself and adds 0.
        const int j = i + 1 < n ? i + 1 : 0;
        const double c = x[i] * y[j] - x[j] * y[i];
        sum += c * term(i, j);
    }
    return sum;
}

double Signed_Area_Section(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [](int, int) { return 1.0; }) / 2.0;
}

} // namespace

int Polygon_Centroid(int n, const double* x, const double* y, double* xs, double* ys) {
    if (n < 1) {
        *xs = *ys = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    // Both sums carry the same sign as the area, so either vertex order gives the same point. Unit
    // square from (0,0) counter-clockwise: c = 0, 1, 1, 0, area 1, x sum 2 + 1 = 3, and 3 / 6 =
    // 0.5.
    const double a6 = 6.0 * Signed_Area_Section(n, x, y);
    *xs = Edge_Sum(n, x, y, [x](int i, int j) { return x[i] + x[j]; }) / a6;
    *ys = Edge_Sum(n, x, y, [y](int i, int j) { return y[i] + y[j]; }) / a6;
    return 0;
}

POLYGON_POINT Polygon_Centroid_Point(int n, const double* x, const double* y) {
    POLYGON_POINT p{};
    Polygon_Centroid(n, x, y, &p.x, &p.y);
    return p;
}

double Polygon_Area(int n, const double* x, const double* y) {
    return n <= 0 ? 0.0 : std::fabs(Signed_Area_Section(n, x, y));
}

double Polygon_Perimeter(int n, const double* x, const double* y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        sum += std::hypot(x[j] - x[i], y[j] - y[i]);
    }
    return sum;
}

double Polygon_Static_Moment_X(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [y](int i, int j) { return y[i] + y[j]; }) / 6.0;
}

double Polygon_Static_Moment_Y(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [x](int i, int j) { return x[i] + x[j]; }) / 6.0;
}

double Polygon_Inertia_X(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [y](int i, int j) { return y[i] * y[i] + y[i] * y[j] + y[j] * y[j]; }) / 12.0;
}

double Polygon_Inertia_Y(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [x](int i, int j) { return x[i] * x[i] + x[i] * x[j] + x[j] * x[j]; }) / 12.0;
}

double Polygon_Product_of_Inertia(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y,
                    [x, y](int i, int j) {
                        return x[i] * y[j] + 2.0 * x[i] * y[i] + 2.0 * x[j] * y[j] + x[j] * y[i];
                    }) /
           24.0;
}

int Polygon_Principal_Values(int n, double* x, double* y, double* b, double* h, double* alpha) {
    // Only the angle is written here; b and h keep the caller's values.
    if (n < 1) {
        *alpha = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    // The moment functions refer to the coordinate origin, so the shift must come before them. The
    // caller's vertices stay shifted afterwards.
    double xs = 0.0, ys = 0.0;
    Polygon_Centroid(n, x, y, &xs, &ys);
    for (int i = 0; i < n; ++i) {
        x[i] -= xs;
        y[i] -= ys;
    }
    const double area = std::fabs(Signed_Area_Section(n, x, y));
    const double ix = Polygon_Inertia_X(n, x, y);
    const double iy = Polygon_Inertia_Y(n, x, y);
    const double ixy = Polygon_Product_of_Inertia(n, x, y);
    // A section without a preferred axis (I_x = I_y, I_xy = 0) takes the angle 0.
    const double a = (ix - iy == 0.0 && ixy == 0.0) ? 0.0 : std::atan(2.0 * ixy / (ix - iy)) / 2.0;
    // The sign of the vertex order cancels in i1 / i2. A rectangle 2 wide and 4 high has ix =
    // 10.667, iy = 2.667 and area 8: the ratio is 4, h = sqrt(8 * 2) = 4 and b = 2.
    const double mean = (ix + iy) / 2.0, half = (ix - iy) / 2.0;
    const double i1 = mean + half * std::cos(2.0 * a) + ixy * std::sin(2.0 * a);
    const double i2 = mean - half * std::cos(2.0 * a) - ixy * std::sin(2.0 * a);
    *h = std::sqrt(area * std::sqrt(i1 / i2));
    *b = area / *h;
    *alpha = a;
    return 0;
}
