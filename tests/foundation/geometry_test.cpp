// Plane geometry: transforms, angles, point tests, intersections, overlaps, offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "counted_alloc.h"
#include "geometry.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The unit square, counter-clockwise.
const double SQ_X[4] = {0, 1, 1, 0};
const double SQ_Y[4] = {0, 0, 1, 1};

} // namespace

TEST(GeometryAngles, LineAngleAndLineAngle2Pi) {
    struct Case {
        double x2, y2, line_angle, angle_2pi;
    } cases[] = {
        {0, 5, PI / 2, PI / 2},         {0, -5, 1.5 * PI, 1.5 * PI}, {0, 0, 1.5 * PI, 1.5 * PI},
        {-1, 0, PI, PI},                {1, -1, -PI / 4, 1.75 * PI}, {-3, 0, PI, PI},
        {1, 1, PI / 4, PI / 4},         {-1, -1, 1.25 * PI, 1.25 * PI},
        // Nearly vertical: the exact axis angle.
        {0.000001, 3, PI / 2, PI / 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Line_Angle(0, 0, c.x2, c.y2), c.line_angle, 1e-12) << c.x2 << "," << c.y2;
        EXPECT_NEAR(Line_Angle_2Pi(0, 0, c.x2, c.y2), c.angle_2pi, 1e-12) << c.x2 << "," << c.y2;
    }
}

TEST(GeometryAngles, BisectNormalizeAndAngleBetween) {
    struct Case {
        double a, b, mean;
    } cases[] = {{10, 350, 0}, {30, 90, 60}, {-90, 90, 180}, {350, 20, 5}, {-30, -10, 340}, {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Bisect_Angle_Deg(c.a, c.b), c.mean, 1e-9) << c.a << " " << c.b;
        EXPECT_NEAR(Bisect_Angle_Rad(c.a * PI / 180, c.b * PI / 180), c.mean * PI / 180, 1e-9);
    }
    EXPECT_NEAR(Normalize_Angle_Rad(-PI / 2), 1.5 * PI, 1e-12);
    EXPECT_NEAR(Normalize_Angle_Rad(-5 * PI), PI, 1e-9);
    EXPECT_EQ(Normalize_Angle_Rad(7.0), 7.0);  // no upper reduction
    EXPECT_NEAR(Normalize_Angle_Rad(-0.00001), -0.00001, 0);  // 0 at 4 decimals: stays

    // u = (1, 0); w = (0, 2) gives pi/2, (-1, 0) gives pi, (1, 1) gives pi/4.
    EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 5, 5, 5, 7), PI / 2, 1e-12);
    EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 0, 0, -1, 0), PI, 1e-12);
    EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 0, 0, 1, 1), PI / 4, 1e-12);
    // Parallel vectors of rounding-prone length stay at 0, no NaN.
    EXPECT_EQ(Angle_Between_Lines(0, 0, 0.1, 0.3, 0, 0, 0.2, 0.6), 0.0);
    // A zero-length direction gives 0.
    EXPECT_EQ(Angle_Between_Lines(1, 1, 1, 1, 0, 0, 1, 0), 0.0);
}

TEST(GeometryTransforms, TransformAndBackReturnTheStartingPoints) {
    std::vector<double> x = {0, 3, -2.5, 100}, y = {0, 4, 7, -30};
    const std::vector<double> x0 = x, y0 = y;
    Transform_Points(x.data(), y.data(), 4, 10, -5, 0.7, 2.5);
    // (0,0) relative to (10,-5): dx=-10, dy=5; x' = 2.5(-10 cos .7 + 5 sin .7).
    EXPECT_NEAR(x[0], 2.5 * (-10 * std::cos(0.7) + 5 * std::sin(0.7)), 1e-12);
    EXPECT_NEAR(y[0], 2.5 * (5 * std::cos(0.7) + 10 * std::sin(0.7)), 1e-12);
    Transform_Points_Back(x.data(), y.data(), 4, 10, -5, 0.7, 2.5);
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(x[i], x0[i], 1e-12);
        EXPECT_NEAR(y[i], y0[i], 1e-12);
    }
    const std::vector<double> before = x;
    Transform_Points(x.data(), y.data(), 0, 10, -5, 0.7, 2.5);
    Transform_Points_Back(x.data(), y.data(), -1, 10, -5, 0.7, 2.5);
    EXPECT_EQ(x, before);

    // Rounded half away from zero: 2.5 -> 3, -2.5 -> -3.
    double ix_in[3] = {2.5, -2.5, 1.4}, iy_in[3] = {-2.5, 2.49, -1.6};
    int ix[3], iy[3];
    Transform_Points_Int(ix_in, iy_in, 3, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(ix[0], 3);
    EXPECT_EQ(ix[1], -3);
    EXPECT_EQ(ix[2], 1);
    EXPECT_EQ(iy[0], -3);
    EXPECT_EQ(iy[1], 2);
    EXPECT_EQ(iy[2], -2);

    // Turned into the direction of the line (0,0)->(0,1): the point (0, 2) lies on +x.
    double rx = 0, ry = 2;
    Rotate_to_Line(1, &rx, &ry, 0, 0, 0, 1);
    EXPECT_NEAR(rx, 2, 1e-12);
    EXPECT_NEAR(ry, 0, 1e-12);
}

TEST(GeometryTransforms, OrientationMirrorAndCorners) {
    double x[4] = {0, 0, 1, 1}, y[4] = {0, 1, 1, 0};  // clockwise square
    Orient_CCW(4, x, y);
    EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{1, 1, 0, 0}));
    EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{0, 1, 1, 0}));
    Orient_CCW(4, x, y);  // already counter-clockwise: unchanged
    EXPECT_EQ(x[0], 1);
    Orient_CW(4, x, y);
    EXPECT_EQ(x[0], 0);
    double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};  // no area: the order stays
    Orient_CW(3, lx, ly);
    Orient_CCW(3, lx, ly);
    EXPECT_EQ(lx[0], 0);

    // Mirrored at h = 1: the counter-clockwise square becomes clockwise and is turned back.
    double ox[4], oy[4];
    Mirror_Y_and_Orient(4, SQ_X, SQ_Y, 1, ox, oy);
    EXPECT_EQ(std::vector<double>(oy, oy + 4), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(std::vector<double>(ox, ox + 4), (std::vector<double>{0, 1, 1, 0}));

    double cx[4], cy[4];
    Rectangle_Corners(4, 2, 10, 20, cx, cy);
    EXPECT_EQ(std::vector<double>(cx, cx + 4), (std::vector<double>{8, 12, 12, 8}));
    EXPECT_EQ(std::vector<double>(cy, cy + 4), (std::vector<double>{19, 19, 21, 21}));

    double xmin, ymin, xmax, ymax;
    Bounding_Box(0, cx, cy, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 1e100);
    EXPECT_EQ(ymax, -1e100);
    Bounding_Box(4, cx, cy, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 8);
    EXPECT_EQ(ymax, 21);

    // Equal area: 4-gon of r = 1: R = sqrt((pi/2) / 1), area 2 R^2 = pi.
    double px[4], py[4];
    Equal_Area_Polygon_of_Circle(1, 0, 0, 4, px, py);
    EXPECT_NEAR(px[0], std::sqrt(PI / 2), 1e-12);
    EXPECT_NEAR(py[1], std::sqrt(PI / 2), 1e-12);
}

TEST(GeometryTransforms, ScaleWidenOffsetAndCleanUp) {
    double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    Scale_About_Centroid(4, x, y, 2);  // about (1,1)
    EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{-1, 3, 3, -1}));
    Widen_About_Centroid(4, x, y, 0.5, 1);
    EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{-1.5, 3.5, 3.5, -1.5}));
    EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{-2, -2, 4, 4}));

    // Outward along the bisectors: the corner (0,0) of the square about its centre
    // moves by d = sqrt(2) to (-1,-1).
    double sx[4] = {0, 2, 2, 0}, sy[4] = {0, 0, 2, 2};
    Offset_Vertices_Outward(4, sx, sy, std::sqrt(2.0));
    const double ex[4] = {-1, 3, 3, -1}, ey[4] = {-1, -1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sx[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(sy[i], ey[i], 1e-9) << i;
    }
    // A polygon without area stays as it is (no centroid, no NaN).
    double zx[3] = {0, 1, 2}, zy[3] = {0, 0, 0};
    Offset_Vertices_Outward(3, zx, zy, 1);
    EXPECT_EQ(std::vector<double>(zx, zx + 3), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(std::vector<double>(zy, zy + 3), (std::vector<double>{0, 0, 0}));

    // Concave vertex (1, 0.5) of an arrow shape goes; the convex ones stay.
    double cx[5] = {0, 2, 2, 1, 0}, cy[5] = {0, 0, 2, 1.5, 2};
    EXPECT_EQ(Drop_Concave_Vertices(5, cx, cy), 4);
    EXPECT_EQ(std::vector<double>(cx, cx + 4), (std::vector<double>{0, 2, 2, 0}));
    // (1,0) equals its successor at 5 decimals, the last (0,0) its cyclic successor.
    double rx[5] = {0, 1, 1.000001, 1, 0}, ry[5] = {0, 0, 0, 1, 0};
    EXPECT_EQ(Drop_Repeated_Vertices(5, rx, ry), 3);
    EXPECT_EQ(std::vector<double>(rx, rx + 3), (std::vector<double>{0, 1.000001, 1}));
    double same_x[2] = {3, 3}, same_y[2] = {4, 4};
    EXPECT_EQ(Drop_Repeated_Vertices(2, same_x, same_y), 0);
    EXPECT_EQ(same_x[1], 3);
}

TEST(GeometryTransforms, OffsetPolyline) {
    // A counter-clockwise square grows by 1 on every side for d = -1.
    double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    Offset_Polyline(x, y, 4, -1);
    const double ex[4] = {-1, 3, 3, -1}, ey[4] = {-1, -1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(y[i], ey[i], 1e-9) << i;
    }
    // Open polyline along +x then +y, shifted left by 1: ends keep the shifted segment
    // ends, the corner is the crossing of the two shifted segments.
    double ox[3] = {0, 4, 4}, oy[3] = {0, 0, 4};
    Offset_Polyline(ox, oy, -3, 1);
    EXPECT_NEAR(ox[0], 0, 1e-12);
    EXPECT_NEAR(oy[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], 3, 1e-9);
    EXPECT_NEAR(oy[1], 1, 1e-9);
    EXPECT_NEAR(ox[2], 3, 1e-12);
    EXPECT_NEAR(oy[2], 4, 1e-12);
    // Straight polyline: the inner vertex is the midpoint of its two shifted copies.
    double sx[3] = {0, 1, 2}, sy[3] = {0, 0, 0};
    Offset_Polyline(sx, sy, -3, 1);
    EXPECT_NEAR(sx[1], 1, 1e-12);
    EXPECT_NEAR(sy[1], 1, 1e-12);
    // Outside 2..99 points or d at 0: unchanged.
    std::vector<double> bx(100, 1.0), by(100, 2.0);
    Offset_Polyline(bx.data(), by.data(), 100, 5);
    Offset_Polyline(bx.data(), by.data(), 1, 5);
    Offset_Polyline(bx.data(), by.data(), 4, 0.000001);
    EXPECT_EQ(bx[0], 1.0);
    EXPECT_EQ(by[99], 2.0);
}

TEST(GeometryPoints, PointsOnLinesAndCircles) {
    double x = 0, y = 0;
    Point_Along_Line(0, 0, 3, 4, 10, 0, &x, &y);
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);
    Point_Along_Line(0, 0, 3, 4, 5, 1, &x, &y);
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);
    // Vertical: sine exactly 1.
    Point_Along_Line(2, 0, 2, 5, 3, 0, &x, &y);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(Point_At_Signed_Distance(0, 0, 3, 4, 2.5, &x, &y), 0);
    EXPECT_NEAR(x, 1.5, 1e-12);
    EXPECT_EQ(Point_At_Signed_Distance(0, 0, 3, 4, -1, &x, &y), 0);
    EXPECT_NEAR(x, 2.4, 1e-12);
    EXPECT_NEAR(y, 3.2, 1e-12);
    EXPECT_EQ(Point_At_Signed_Distance(0, 0, 3, 4, -5.5, &x, &y), 1);

    struct OnLine {
        double x1, y1, x2, y2, x, y;
        int digits, expect;
    } on[] = {
        {0, 0, 2, 2, 1, 1, 5, 1},       {0, 0, 2, 2, 1, 1.001, 2, 1}, {0, 0, 2, 2, 1, 1.001, 5, 0},
        {1, 0, 1, 5, 3, 1e100, 5, 1},   {1, 0, 1, 5, -3, -1e100, 5, 1}, {1, 1, 1, 1, 9, 1, 5, 1},
    };
    for (const OnLine& c : on)
        EXPECT_EQ(Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.x, c.y, c.digits), c.expect) << c.x << "," << c.y;

    double a1 = 0, b1 = 0, a2 = 4, b2 = 0;
    Offset_Line(&a1, &b1, &a2, &b2, 2);
    EXPECT_NEAR(b1, 2, 1e-12);
    EXPECT_NEAR(b2, 2, 1e-12);
    EXPECT_NEAR(Distance_Point_Line(3, 4, 0, 0, 10, 0), 4, 1e-12);
    EXPECT_NEAR(Distance_Point_Line(0, 0, 1, 0, 0, 1), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(Distance_Point_Line(3, 4, 0, 0, 0, 0), 5, 1e-12);
    EXPECT_NEAR(Projected_Width(4, SQ_X, SQ_Y, PI / 4), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Projected_Width(0, SQ_X, SQ_Y, 0), 2e100);
    double px[2] = {1, 3}, py[2] = {1, -1};
    Project_to_Line(2, px, py, 0, 0, 4, 0);
    EXPECT_EQ(py[0], 0);
    EXPECT_EQ(px[1], 3);
    EXPECT_EQ(Mirror_Value(3, 5), 7);
    EXPECT_EQ(Point_vs_Circle(3, 4, 5, 0, 0), 2);
    EXPECT_EQ(Point_vs_Circle(3, 4, 5.000001, 0, 0), 2);
    EXPECT_EQ(Point_vs_Circle(1, 1, 5, 0, 0), 1);
    EXPECT_EQ(Point_vs_Circle(6, 0, 5, 0, 0), 0);
}

TEST(GeometryPoints, PointInPolygon) {
    struct Case {
        double x, y;
        int expect;
    } cases[] = {
        {0.5, 0.5, 1}, {1, 0.5, 2}, {2, 2, 0},  {0, 0, 2},      {1, 1, 2},     {0.5, 0, 2},
        {0.5, 1, 2},   {0, 0.5, 2}, {-1, 0.5, 0}, {0.25, 0.75, 1}, {0.5, 1.5, 0}, {0.999, 0.001, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Point_in_Polygon(4, SQ_X, SQ_Y, c.x, c.y), c.expect) << c.x << "," << c.y;
    // A ray through a vertex starts again: the triangle's apex lies on the first ray.
    const double tx[3] = {0, 4, 2}, ty[3] = {0, 0, 3};
    EXPECT_EQ(Point_in_Polygon(3, tx, ty, 1, 0.5), 1);
    EXPECT_EQ(Point_in_Polygon(3, tx, ty, 3.5, 2.5), 0);
    EXPECT_EQ(Point_in_Polygon(0, tx, ty, 1, 1), 0);
}

TEST(GeometryIntersections, LinesAndSegments) {
    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int lines, segments;
        double x, y;
    } cases[] = {
        {0, 0, 2, 2, 0, 2, 2, 0, 0, 1, 1, 1},        // crossing in both
        {0, 0, 1, 1, 1, 1, 2, 0, 0, 1, 1, 1},        // end on end
        {0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0},        // parallel
        {0, 0, 1, 1, 3, 0, 3, 5, 0, 0, 3, 3},        // beyond the first segment
        {2, -1, 2, 1, 0, 0, 4, 0, 0, 1, 2, 0},       // vertical against horizontal
        {2, -1, 2, 1, 2, 5, 2, 9, 1, 0, 0, 0},       // both vertical
    };
    for (const Case& c : cases) {
        double x = -9, y = -9;
        EXPECT_EQ(Intersect_Lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.lines);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
        EXPECT_EQ(Intersect_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.segments);
    }
    double x = 0, y = 0;
    // The ray from (0,0) through (1,1) reaches the segment at x = 3.
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 1, 3, 0, 3, 5, &x, &y), 1);
    EXPECT_NEAR(y, 3, 1e-9);
    // Backwards it does not.
    EXPECT_EQ(Intersect_Ray_Segment(1, 1, 0, 0, 3, 0, 3, 5, &x, &y), 0);

    const double lx[2] = {0, 1}, ly[2] = {0, 1};
    const double s1x[2] = {0, 2}, s1y[2] = {2, 0};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, s1x, s1y), 1);
    EXPECT_NEAR(x, 1, 1e-12);
    const double s2x[2] = {5, 6}, s2y[2] = {0, -1};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, s2x, s2y), 0);
    const double s3x[2] = {5, 6}, s3y[2] = {5, 6};  // on the line
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, s3x, s3y), 2);
    EXPECT_EQ(x, 0);
    const double s4x[2] = {5, 6}, s4y[2] = {4, 5};  // parallel beside it
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, s4x, s4y), 0);

    double xa, ya, xb, yb;
    EXPECT_EQ(Overlap_of_Parallel_Segments(0, 0, 4, 0, 6, 0, 2, 0, &xa, &ya, &xb, &yb), 1);
    EXPECT_EQ(xa, 2);
    EXPECT_EQ(xb, 4);
    EXPECT_EQ(Overlap_of_Parallel_Segments(0, 0, 4, 0, 2, 1, 6, 1, &xa, &ya, &xb, &yb), 0);
    EXPECT_EQ(Overlap_of_Parallel_Segments(0, 0, 2, 2, 1, 1, 3, 3, &xa, &ya, &xb, &yb), 1);
    EXPECT_EQ(ya, 1);
    EXPECT_EQ(yb, 2);
    EXPECT_EQ(Overlap_of_Parallel_Segments(0, 0, 1, 0, 0, 0, 0, 1, &xa, &ya, &xb, &yb), 0);
}

TEST(GeometryIntersections, Circles) {
    double ox[2], oy[2];
    const double lx[2] = {-5, 5}, ly[2] = {0, 0};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 2, lx, ly, ox, oy), 2);
    EXPECT_NEAR(ox[0], -2, 1e-12);
    EXPECT_NEAR(ox[1], 2, 1e-12);
    const double rx[2] = {5, -5};  // the other direction: the order follows it
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 2, rx, ly, ox, oy), 2);
    EXPECT_NEAR(ox[0], 2, 1e-12);
    EXPECT_EQ(Intersect_Line_Circle(0, 2, 2, lx, ly, ox, oy), 1);
    EXPECT_NEAR(ox[1], 0, 1e-12);
    EXPECT_EQ(Intersect_Line_Circle(0, 3, 2, lx, ly, ox, oy), 0);

    struct Case {
        double x0, y0, x1, y1;
        int ends, expect;
        double first_x;
    } cases[] = {
        {-5, 0, 5, 0, 0, 2, -2},  {0, 0, 5, 0, 0, 1, 2},   {0, 2, 5, 2, 1, 0, 0},  // tangent: 0
        {2, 0, 5, 0, 0, 0, 0},    {2, 0, 5, 0, 1, 1, 2},   {-1, 0, 1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const double sx[2] = {c.x0, c.x1}, sy[2] = {c.y0, c.y1};
        EXPECT_EQ(Intersect_Segment_Circle(0, 0, 2, sx, sy, c.ends, ox, oy), c.expect) << c.x0 << " " << c.x1;
        EXPECT_NEAR(ox[0], c.first_x, 1e-12);
    }
    const double sx[2] = {0, 1}, sy[2] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(0, 0, 2, sx, sy, ox, oy), 1);
    EXPECT_NEAR(ox[0], 2, 1e-9);
    EXPECT_EQ(Intersect_Segment_Circle_Ends(0, 0, 2, sx, sy, ox, oy), 0);
}

TEST(GeometryIntersections, PolylinesAndPolygonsIntoAllocatedAndCallerArrays) {
    Reset_Alloc_Count();
    // A zigzag through a circle of radius 2: each of the five segments from x = -5 .. 5
    // crosses it; the points come in segment order.
    const double zx[4] = {-5, 5, -5, 5}, zy[4] = {0, 0, 1, 1};
    double* ox = nullptr;
    double* oy = nullptr;
    EXPECT_EQ(Intersect_Polyline_Circle(4, zx, zy, 0, 0, 0, 2, &ox, &oy), 6);
    EXPECT_NEAR(ox[0], -2, 1e-12);
    EXPECT_NEAR(ox[1], 2, 1e-12);
    EXPECT_EQ(Alloc_Count(), 2);
    const double far_x[2] = {10, 20}, far_y[2] = {0, 0};
    EXPECT_EQ(Intersect_Polyline_Circle(2, far_x, far_y, 0, 0, 0, 2, &ox, &oy), 0);
    EXPECT_EQ(ox, nullptr);
    EXPECT_EQ(oy, nullptr);
    EXPECT_EQ(Alloc_Count(), 0);

    // Caller arrays of 11: stops after the segment that passed 9 points.
    std::vector<double> wx, wy;
    for (int i = 0; i < 12; ++i) {
        wx.push_back(i % 2 ? 5 : -5);
        wy.push_back(0.01 * i);
    }
    double cx[11], cy[11];
    EXPECT_EQ(Intersect_Polyline_Circle_10(12, wx.data(), wy.data(), 0, 0, 0, 2, cx, cy), 10);
    EXPECT_EQ(Intersect_Polyline_Circle_10(1, wx.data(), wy.data(), 0, 0, 0, 2, cx, cy), 0);

    // The unit square against the line y = 0.5: two crossings, allocated.
    const double lx[2] = {-1, 2}, ly[2] = {0.5, 0.5};
    EXPECT_EQ(Polygon_Line_Crossings(4, SQ_X, SQ_Y, 1, lx, ly, &ox, &oy), 2);
    EXPECT_EQ(ox[0], 1);
    EXPECT_EQ(ox[1], 0);
    // Open: the closing edge is not tested.
    EXPECT_EQ(Polygon_Line_Crossings(4, SQ_X, SQ_Y, 0, lx, ly, &ox, &oy), 1);
    // The diagonal line through two corners: each corner once (duplicates dropped).
    const double dx[2] = {0, 1}, dy[2] = {0, 1};
    EXPECT_EQ(Polygon_Line_Crossings(4, SQ_X, SQ_Y, 1, dx, dy, &ox, &oy), 3);
    EXPECT_EQ(Polygon_Line_Crossings_10(4, SQ_X, SQ_Y, 1, lx, ly, cx, cy), 2);
    EXPECT_EQ(Polygon_Segment_Intersections(4, SQ_X, SQ_Y, 1, -1, 0.5, 0.5, 0.5, &ox, &oy), 1);
    EXPECT_EQ(ox[0], 0);
    // Through the corner (0,0): found on the first and on the closing edge; the last
    // point equals the first and is dropped.
    EXPECT_EQ(Polygon_Segment_Intersections(4, SQ_X, SQ_Y, 1, -1, 1, 1, -1, &ox, &oy), 1);
    EXPECT_EQ(Polygon_Segment_Intersections_10(4, SQ_X, SQ_Y, 1, -1, 1, 1, -1, cx, cy), 2);
    // Two squares shifted by 0.5: their outlines cross twice.
    const double bx[4] = {0.5, 1.5, 1.5, 0.5}, by[4] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_EQ(Polygon_Polygon_Intersections(4, SQ_X, SQ_Y, 1, 4, bx, by, 1, &ox, &oy), 2);
    Counted_Free_Double(&ox);
    Counted_Free_Double(&oy);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(GeometryIntersections, SelfIntersections) {
    const double bow_x[4] = {0, 2, 2, 0}, bow_y[4] = {0, 2, 0, 2};  // a bow tie
    EXPECT_EQ(Count_Self_Intersections(4, bow_x, bow_y, 1), 1);
    EXPECT_EQ(Count_Self_Intersections(4, SQ_X, SQ_Y, 1), 0);  // shared corners are not counted
    EXPECT_EQ(Count_Self_Intersections(4, bow_x, bow_y, 0), 1);
    EXPECT_EQ(Count_Self_Intersections(2, bow_x, bow_y, 0), 0);
    EXPECT_EQ(Count_Self_Intersections(1, bow_x, bow_y, 1), 0);
}

TEST(GeometryOverlap, LengthInsideAndSampledArea) {
    // The square [0,2]^2 against B = [1,3] x [-1,1]: inside B lie the bottom edge from
    // x = 1 to 2 (on B's outline... x 1..2 at y 0: inside) and the right edge from y = 0
    // to 1: length 1 + 1 = 2.
    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double bx[4] = {1, 3, 3, 1}, by[4] = {-1, -1, 1, 1};
    EXPECT_NEAR(Length_Inside_Polygon(4, ax, ay, 4, bx, by), 2.0, 1e-9);
    EXPECT_NEAR(Length_Inside_Polygon(4, ax, ay, 4, ax, ay), 8.0, 1e-9);
    EXPECT_EQ(Length_Inside_Polygon(0, ax, ay, 4, bx, by), 0.0);

    // Itself: every cell centre lies inside, the area is exact.
    double area = 0, width = 0, height = 0;
    EXPECT_EQ(Overlap_Area_Sampled(4, ax, ay, 4, ax, ay, &area, &width, &height), 1);
    EXPECT_NEAR(area, 4.0, 1e-9);
    EXPECT_NEAR(width, 2.0 - 0.02, 1e-9);  // extent of the cell centres
    // The common box [0,3] x [-1,2] gives 100 x 100 cells of 0.03: the estimate of the
    // unit overlap lies within one row and one column of cells (2 x 34 x 0.0009).
    EXPECT_NEAR(Overlap_Area(4, ax, ay, 4, bx, by), 1.0, 0.062);
    // Apart: nothing; outputs -2e100.
    const double fx[4] = {5, 6, 6, 5}, fy[4] = {0, 0, 1, 1};
    EXPECT_EQ(Overlap_Area_Sampled(4, ax, ay, 4, fx, fy, &area, &width, &height), 0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(Overlap_Area(4, ax, ay, 4, fx, fy), 0.0);
}

TEST(GeometryOverlap, ClipLeftOfLine) {
    Reset_Alloc_Count();
    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double lx[2] = {1, 1}, ly[2] = {0, 2};  // upwards along x = 1: left is x < 1
    double* ox = nullptr;
    double* oy = nullptr;
    int count = 0;
    EXPECT_EQ(Clip_Polygon_Left_of_Line(4, ax, ay, lx, ly, &count, &ox, &oy), 1);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(std::vector<double>(ox, ox + 4), (std::vector<double>{0, 1, 1, 0}));
    EXPECT_EQ(std::vector<double>(oy, oy + 4), (std::vector<double>{0, 0, 2, 2}));
    const double far_x[2] = {5, 5};
    EXPECT_EQ(Clip_Polygon_Left_of_Line(4, ax, ay, far_x, ly, &count, &ox, &oy), 0);
    EXPECT_EQ(count, 4);
    EXPECT_NE(ox, nullptr);  // the room stays
    Counted_Free_Double(&ox);
    Counted_Free_Double(&oy);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(GeometryOverlap, CirclesWithTheContainmentCases) {
    // Two unit circles at d = 1: chord sqrt(3), each segment (2pi/3 - sin(2pi/3))/2.
    const double seg = (2 * PI / 3 - std::sin(2 * PI / 3)) / 2;
    struct Case {
        double r1, r2, d;
        int result;
        double area, depth, chord;
    } cases[] = {
        {1, 1, 2.5, 0, 0, 0, 0},
        {1, 3, 0.5, 1, PI, 2, 2},       // circle 1 inside circle 2
        {1, 1, 0, 1, PI, 2, 2},
        {3, 1, 0.5, 1, PI, 2, 2},       // circle 2 inside circle 1
        {1, 2, 1, 1, PI, 2, 2},         // r1 = d: the extra test r1 > d fails, still inside
        {1, 1, 1, 1, 2 * seg, 1, std::sqrt(3.0)},
        {1, 1, 2, 1, 0, 0, 0},          // touching
    };
    for (const Case& c : cases) {
        double area = -1, depth = -1, chord = -1;
        EXPECT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.result) << c.r1 << c.r2 << c.d;
        EXPECT_NEAR(area, c.area, 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(depth, c.depth, 1e-12);
        EXPECT_NEAR(chord, c.chord, 1e-7);
        EXPECT_NEAR(Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 1e-12);
    }
    // r1 = 2, r2 = 1, d = 1.5: chord c = 4/d sqrt(s(s-r1)(s-r2)(s-d)), s = 2.25;
    // L = sqrt(c^2/4 + d^2) < r1, so circle 2's centre is on circle 1's side.
    const double s = 2.25, c = 4 / 1.5 * std::sqrt(s * (s - 2) * (s - 1) * (s - 1.5));
    const double t1 = 2 * std::asin(c / 4), t2 = 2 * std::asin(c / 2);
    const double expect = (t1 - std::sin(t1)) * 2 + (PI - (t2 - std::sin(t2)) / 2);
    EXPECT_NEAR(Circle_Overlap_Area(2, 1, 1.5), expect, 1e-12);
    EXPECT_NEAR(Circle_Overlap_Area(1, 2, 1.5), expect, 1e-12);
}
