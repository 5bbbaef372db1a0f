#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "list_file_fixture.h"
#include "lqt_grafic.h"
#include "lqt_grafic_primitives.h"
#include "ttool_output.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Seg {
    double x1, y1, x2, y2;
};

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line records (" 1  x1 y1 x2 y2") of a written text, in order.
std::vector<Seg> Segments(const std::string& text) {
    std::vector<Seg> segs;
    for (const std::string& line : Lines_Of(text)) {
        Seg s{};
        if (line.rfind(" 1  ", 0) == 0 && std::sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4)
            segs.push_back(s);
    }
    return segs;
}

// The points of the first record 18: its count and the coordinate pairs.
std::vector<double> Polygon_Values(const std::string& line, int* count) {
    std::istringstream in(line);
    int code = 0;
    in >> code >> *count;
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v);
    return values;
}

// Records written into a block of scale 1 and no rotation, without the block's head.
std::string Records(const std::function<void()>& calls, double scale = 1.0, double rotation = 0.0) {
    const std::string all = Written_List([&](FILE* f) {
        Lqt_Grafic_Begin_Uniform(f, 0, 0, 100, 100, scale, rotation, nullptr);
        calls();
    });
    // The head is five lines: "#SHOWGRAFIC", two caption flag lines, "-1", the extents.
    size_t at = 0;
    for (int i = 0; i < 5 && at != std::string::npos; ++i) at = all.find('\n', at) + 1;
    return all.substr(at);
}

struct Extents {
    double x1, y1, x2, y2;
};
Extents Current_Extents() {
    Extents e{};
    Lqt_Grafic_Get_Extents(&e.x1, &e.y1, &e.x2, &e.y2);
    return e;
}

double Degrees_Of(double x, double y) {
    double a = std::atan2(y, x) * 180.0 / kPi;
    return a < -1e-6 ? a + 360.0 : a;
}

} // namespace

// A drawing of 100 x 50 units at 0.1 cm per unit with one line along its lower edge:
// the whole block byte for byte, the line in page cm (100 x 0.1 = 10).
TEST(LqtGraficPrimitives, BlockWithOneLine) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Grafic_Begin_Uniform(f, 0, 0, 100, 50, 0.1, 0, nullptr);
        Lqt_Grafic_Line(0, 0, 100, 0);
        Fprintf_If_Open(f, " -1\n");
    });
    EXPECT_EQ(got, "#SHOWGRAFIC\n"
                   " 0 0 0\n"
                   " 0 0 0\n"
                   "-1\n"
                   "0.000000 10.000000 0.000000 5.000000\n"
                   " 1  0.000000 0.000000 10.000000 0.000000\n"
                   " -1\n");
}

// Lines in a quarter-turned block: (x, y) becomes (y, -x) before the scales. The
// offset form turns the points and the offset each and adds them.
TEST(LqtGraficPrimitives, LinesAreTurnedAndScaled) {
    const std::string got = Records(
        [] {
            Lqt_Grafic_Line(1, 0, 1, 3);              // (0,-1) (3,-1), x 2
            Lqt_Grafic_Line_Offset(0, 0, 1, 0, 5, 0); // (0,0)+(0,-5), (0,-1)+(0,-5), x 2
        },
        2.0, kPi / 2);
    EXPECT_EQ(got, " 1  0.000000 -2.000000 6.000000 -2.000000\n"
                   " 1  0.000000 -10.000000 0.000000 -12.000000\n");
}

TEST(LqtGraficPrimitives, PolylineOpenAndClosed) {
    const double xs[] = {0, 1, 1}, ys[] = {0, 0, 2};
    struct Case {
        int n;
        const char* want;
    } cases[] = {
        {-2, " 1  0.000000 0.000000 1.000000 0.000000\n"},
        // Closed: the closing line runs from point 0 to the last point, so two points
        // give the same line twice.
        {2, " 1  0.000000 0.000000 1.000000 0.000000\n"
            " 1  0.000000 0.000000 1.000000 0.000000\n"},
        {3, " 1  0.000000 0.000000 1.000000 0.000000\n"
            " 1  1.000000 0.000000 1.000000 2.000000\n"
            " 1  0.000000 0.000000 1.000000 2.000000\n"},
        {-3, " 1  0.000000 0.000000 1.000000 0.000000\n"
             " 1  1.000000 0.000000 1.000000 2.000000\n"},
        {1, ""},
        {-1, ""},
        {0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Records([&] { Lqt_Grafic_Polyline(c.n, xs, ys); }), c.want) << c.n;
}

// The caller's arrays are turned for the record and turned back: after a polygon in a
// turned block they hold the caller's values again. Quarter turn: (1,0) (2,0) (2,3)
// become (0,-1) (0,-2) (3,-2); the extents are those of the untransformed points.
TEST(LqtGraficPrimitives, PolygonTurnsTheCallersArraysBack) {
    double xs[] = {1, 2, 2}, ys[] = {0, 0, 3};
    Lqt_Grafic_Reset_Extents();
    const std::string got = Records([&] { Lqt_Grafic_Polygon(3, xs, ys); }, 1.0, kPi / 2);
    EXPECT_EQ(got, " 18 3 0.000000 -1.000000 0.000000 -2.000000 3.000000 -2.000000 \n");
    const double want_x[] = {1, 2, 2}, want_y[] = {0, 0, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(xs[i], want_x[i], 1e-12);
        EXPECT_NEAR(ys[i], want_y[i], 1e-12);
    }
    const Extents e = Current_Extents();
    EXPECT_EQ(e.x1, 1);
    EXPECT_EQ(e.y1, 0);
    EXPECT_EQ(e.x2, 2);
    EXPECT_EQ(e.y2, 3);
}

TEST(LqtGraficPrimitives, FillPolygonFollowsTheFillSwitch) {
    double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
    const std::string on = Records([&] {
        Lqt_Grafic_Fill_Polygon(3, xs, ys);
        Lqt_Grafic_Quad(xs, ys);
    });
    EXPECT_EQ(on, " 18 3 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000 \n"
                  " 18 4 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000 0.000000 1.000000 \n");
    Lqt_Grafic_Set_Fill_Switch(0);
    const std::string off = Records([&] {
        Lqt_Grafic_Fill_Polygon(3, xs, ys);
        Lqt_Grafic_Triangle(xs, ys);
    });
    EXPECT_EQ(off, " 18 3 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000 \n");
}

// The corners of a filled rectangle are ordered like the block: the first x is the
// block's first (left for a rising x, the larger for a falling x), the first y the
// upper one for a rising y. Rectangle x 10..30, y 5..20 at 0.1 cm per unit.
TEST(LqtGraficPrimitives, FillRectOrdersItsCornersLikeTheBlock) {
    struct Case {
        double bx1, by1, bx2, by2;
        double x1, y1, x2, y2;
        const char* want;
    } cases[] = {
        {0, 0, 100, 50, 10, 5, 30, 20, " 24  1.000000 2.000000 3.000000 0.500000\n"},
        {0, 0, 100, 50, 30, 20, 10, 5, " 24  1.000000 2.000000 3.000000 0.500000\n"},
        // x1 > x2 in the block (x direction 3): the first x is the larger.
        {100, 0, 0, 50, 10, 5, 30, 20, " 24  3.000000 2.000000 1.000000 0.500000\n"},
        // y1 > y2 in the block (y orientation 2): the first y is the lower.
        {0, 50, 100, 0, 10, 5, 30, 20, " 24  1.000000 0.500000 3.000000 2.000000\n"},
    };
    for (const Case& c : cases) {
        const std::string got = Written_List([&](FILE* f) {
            Lqt_Grafic_Begin_Uniform(f, c.bx1, c.by1, c.bx2, c.by2, 0.1, 0, nullptr);
            Lqt_Grafic_Fill_Rect(c.x1, c.y1, c.x2, c.y2);
        });
        EXPECT_EQ(got.substr(got.rfind(" 24")), c.want) << c.bx1 << " " << c.by1;
    }
    // The centred form is the same rectangle: centre (20, 12.5), 20 x 15.
    EXPECT_EQ(Records([] { Lqt_Grafic_Fill_Rect_Centered(20, 12.5, 20, 15); }, 0.1),
              " 24  1.000000 2.000000 3.000000 0.500000\n");
}

// Outline sides: left, top, right, bottom from the lower left corner.
TEST(LqtGraficPrimitives, RectOutlines) {
    EXPECT_EQ(Records([] { Lqt_Grafic_Rect_Centered(2, 1, 4, 2); }),
              " 1  0.000000 0.000000 0.000000 2.000000\n"
              " 1  0.000000 2.000000 4.000000 2.000000\n"
              " 1  4.000000 2.000000 4.000000 0.000000\n"
              " 1  4.000000 0.000000 0.000000 0.000000\n");
}

// Outer 0..100 x 0..50, hole 20..40 x 10..30, at 0.1 cm per unit.
TEST(LqtGraficPrimitives, FillRectWithHole) {
    const char* outer = " 24  0.000000 5.000000 10.000000 0.000000\n 20  0\n";
    struct Case {
        double hx1, hy1, hx2, hy2;
        std::string want;
    } cases[] = {
        {20, 10, 40, 30, std::string(outer) + " 24  2.000000 3.000000 4.000000 1.000000\n"},
        {40, 30, 20, 10, std::string(outer) + " 24  2.000000 3.000000 4.000000 1.000000\n"},
        // A hole touching the outer edge is not drawn.
        {0, 10, 40, 30, outer},
        {20, 10, 40, 50, outer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Records([&] { Lqt_Grafic_Fill_Rect_Hole(0, 0, 100, 50, c.hx1, c.hy1, c.hx2, c.hy2); }, 0.1), c.want)
            << c.hx1 << " " << c.hy1;
    // Without fill the hole's no-pattern line is the same.
    Lqt_Grafic_Set_Fill_Switch(0);
    EXPECT_EQ(Records([] { Lqt_Grafic_Fill_Rect_Hole(0, 0, 100, 50, 20, 10, 40, 30); }, 0.1),
              std::string(outer) + " 24  2.000000 3.000000 4.000000 1.000000\n");
}

// Arc of radius 1 from 10 to 40 degrees (sweep 30, step pi/32 = 5.625 degrees): the
// vertices between start and end are the multiples of 5.625 degrees counted from 0,
// not from the start: 10, 11.25, 16.875, 22.5, 28.125, 33.75, 39.375, 40.
TEST(LqtGraficPrimitives, ArcVerticesLieOnMultiplesOfTheStepFromZero) {
    const std::vector<Seg> segs = Segments(Records([] { Lqt_Grafic_Arc(0, 0, 2, 10, 30); }));
    const double want[] = {10, 11.25, 16.875, 22.5, 28.125, 33.75, 39.375, 40};
    ASSERT_EQ(segs.size(), 7u);
    for (size_t i = 0; i < segs.size(); ++i) {
        EXPECT_NEAR(Degrees_Of(segs[i].x1, segs[i].y1), want[i], 1e-4) << i;
        EXPECT_NEAR(Degrees_Of(segs[i].x2, segs[i].y2), want[i + 1], 1e-4) << i;
    }
}

// Arcs of radius 10 about (50, 50), in lines of printed page cm:
//  - 0 + 90: step pi/32, 16 lines ending exactly at 90 degrees;
//  - -90 + 180: start 270, end 90 raised to 450, counter-clockwise over the right half;
//  - 0 - 90: the end -90 is raised to 270, so the arc runs counter-clockwise over
//    three quarters in steps of pi/32 (48 lines);
//  - a full circle: step pi/16, 32 lines.
// Lines of zero length (a vertex that falls on the start or end) are not counted.
TEST(LqtGraficPrimitives, ArcSweeps) {
    struct Case {
        double start, sweep;
        size_t lines;
        double from_deg, to_deg; // angles of the first and last point
        double min_x;            // leftmost point, relative to the centre
    } cases[] = {
        {0, 90, 16, 0, 90, 0},
        {-90, 180, 32, 270, 90, 0},
        {0, -90, 48, 0, 270, -10},
        {0, 360, 32, 0, 0, -10},
        {45, 360, 32, 45, 45, -10},
    };
    for (const Case& c : cases) {
        const std::vector<Seg> all = Segments(Records([&] { Lqt_Grafic_Arc(50, 50, 20, c.start, c.sweep); }));
        std::vector<Seg> segs;
        for (const Seg& s : all)
            if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) > 1e-5) segs.push_back(s);
        ASSERT_EQ(segs.size(), c.lines) << c.start << " " << c.sweep;
        double min_x = 1e9;
        for (size_t i = 0; i < segs.size(); ++i) {
            // A chain: each line starts where the one before ended; every point on the circle.
            if (i > 0) {
                EXPECT_NEAR(segs[i].x1, segs[i - 1].x2, 1e-6);
                EXPECT_NEAR(segs[i].y1, segs[i - 1].y2, 1e-6);
            }
            EXPECT_NEAR(std::hypot(segs[i].x2 - 50, segs[i].y2 - 50), 10, 1e-5);
            // Counter-clockwise: the cross product of the position and the line is positive.
            EXPECT_GT((segs[i].x1 - 50) * (segs[i].y2 - segs[i].y1) - (segs[i].y1 - 50) * (segs[i].x2 - segs[i].x1), 0);
            min_x = std::fmin(min_x, std::fmin(segs[i].x1, segs[i].x2) - 50);
        }
        EXPECT_NEAR(Degrees_Of(segs.front().x1 - 50, segs.front().y1 - 50), c.from_deg, 1e-4);
        const double last = Degrees_Of(segs.back().x2 - 50, segs.back().y2 - 50);
        EXPECT_NEAR(std::fmod(last + 360.0, 360.0), std::fmod(c.to_deg, 360.0), 1e-4);
        EXPECT_NEAR(min_x, c.min_x, 1e-5);
    }
}

// The quarter arc ends on its exact end point: the last line is the 16th, from the
// vertex at 84.375 degrees to (0, 1).
TEST(LqtGraficPrimitives, QuarterArcLastLine) {
    const std::vector<Seg> segs = Segments(Records([] { Lqt_Grafic_Arc(0, 0, 2, 0, 90); }));
    ASSERT_EQ(segs.size(), 16u);
    // cos 84.375 deg = 0.098017, sin = 0.995185
    char last[100];
    std::snprintf(last, sizeof last, "%f %f %f %f", segs[15].x1, segs[15].y1, segs[15].x2, segs[15].y2);
    EXPECT_STREQ(last, "0.098017 0.995185 0.000000 1.000000");
}

// The offset form draws the same arc (rotation 0) and widens the extents by the
// shifted points.
TEST(LqtGraficPrimitives, ArcOffsetDrawsTheSameArc) {
    Lqt_Grafic_Reset_Extents();
    const std::string offset = Records([] { Lqt_Grafic_Arc_Offset(50, 40, 20, 30, 200); });
    const Extents e = Current_Extents();
    EXPECT_EQ(Records([] { Lqt_Grafic_Arc(50, 40, 20, 30, 200); }), offset);
    EXPECT_NEAR(e.x1, 40, 1e-9); // through 180 degrees
    EXPECT_NEAR(e.y2, 40 + 10 * std::sin(kPi / 2), 1e-9);
}

// Angles that cannot be walked draw nothing; angles many turns away end quickly.
TEST(LqtGraficPrimitives, ArcWithUnusableAngles) {
    EXPECT_EQ(Records([] { Lqt_Grafic_Arc(0, 0, 2, NAN, 90); }), "");
    EXPECT_EQ(Records([] { Lqt_Grafic_Arc(0, 0, 2, 0, INFINITY); }), "");
    EXPECT_FALSE(Records([] { Lqt_Grafic_Arc(0, 0, 2, -1e30, 90); }).empty());
    EXPECT_FALSE(Records([] { Lqt_Grafic_Arc(0, 0, 2, 0, -1e30); }).empty());
    EXPECT_FALSE(Records([] { Lqt_Grafic_Fill_Sector(0, 0, 2, 1e30, 90); }).empty());
}

// Quarter sector of radius 1: centre, start (1, 0), the multiples of pi/16 strictly
// between 0 and 90 degrees (k = 1..7), end (0, 1): 10 points, the record ends "\n".
// The extents take the centre +- the diameter.
TEST(LqtGraficPrimitives, FillSector) {
    Lqt_Grafic_Reset_Extents();
    const std::string got = Records([] { Lqt_Grafic_Fill_Sector(0, 0, 2, 0, 90); });
    std::string want = " 18 10 0.000000 0.000000 1.000000 0.000000";
    for (int k = 1; k <= 7; ++k) {
        char pair[64];
        std::snprintf(pair, sizeof pair, " %lf %lf", std::cos(k * kPi / 16), std::sin(k * kPi / 16));
        want += pair;
    }
    want += " 0.000000 1.000000\n";
    EXPECT_EQ(got, want);
    const Extents e = Current_Extents();
    EXPECT_EQ(e.x1, -2);
    EXPECT_EQ(e.y2, 2);

    // -90 + 180: 270 to 450 degrees, the multiples k = 25..39 between: 18 points, the
    // first after the start at 25 pi/16 (cos 0.195090, sin -0.980785).
    int count = 0;
    const std::vector<double> v = Polygon_Values(Records([] { Lqt_Grafic_Fill_Sector(0, 0, 2, -90, 180); }), &count);
    ASSERT_EQ(count, 18);
    ASSERT_EQ(v.size(), 36u);
    EXPECT_NEAR(v[4], 0.195090, 1e-6);
    EXPECT_NEAR(v[5], -0.980785, 1e-6);
    EXPECT_NEAR(v[34], 0, 1e-6);
    EXPECT_NEAR(v[35], 1, 1e-6);
}

// A disc of diameter 2 at (5, 5): 32 points from (6, 5) counter-clockwise, written
// whatever the fill switch; the extents take the centre +- the diameter.
TEST(LqtGraficPrimitives, FillCircleIgnoresTheFillSwitch) {
    Lqt_Grafic_Set_Fill_Switch(0);
    Lqt_Grafic_Reset_Extents();
    const std::string got = Records([] { Lqt_Grafic_Fill_Circle(5, 5, 2); });
    int count = 0;
    const std::vector<double> v = Polygon_Values(got, &count);
    EXPECT_EQ(count, 32);
    ASSERT_EQ(v.size(), 64u);
    EXPECT_EQ(got.rfind(" 18 32 6.000000 5.000000 5.980785 5.195090 ", 0), 0u) << got;
    EXPECT_NEAR(v[16], 5, 1e-6); // k = 8: (5, 6)
    EXPECT_NEAR(v[17], 6, 1e-6);
    EXPECT_EQ(got.substr(got.size() - 2), "0\n"); // no blank before the line feed
    const Extents e = Current_Extents();
    EXPECT_EQ(e.x1, 3);
    EXPECT_EQ(e.y1, 3);
    EXPECT_EQ(e.x2, 7);
    EXPECT_EQ(e.y2, 7);
    EXPECT_EQ(Records([] { Lqt_Grafic_Fill_Circle_2(5, 5, 2); }), got);
}

// In a turned block only the centre of a disc or sector is turned; its points are
// laid about the turned centre from the page's angle 0. Quarter turn: the centre
// (5, 0) becomes (0, -5), the first disc point (1, -5); the quarter sector ends at
// (0, -4).
TEST(LqtGraficPrimitives, DiscAndSectorAboutTheTurnedCentre) {
    const std::string disc = Records([] { Lqt_Grafic_Fill_Circle(5, 0, 2); }, 1.0, kPi / 2);
    EXPECT_EQ(disc.rfind(" 18 32 1.000000 -5.000000 ", 0), 0u) << disc;
    int count = 0;
    const std::vector<double> v =
        Polygon_Values(Records([] { Lqt_Grafic_Fill_Sector(5, 0, 2, 0, 90); }, 1.0, kPi / 2), &count);
    ASSERT_EQ(count, 10);
    EXPECT_NEAR(v[0], 0, 1e-6);
    EXPECT_NEAR(v[1], -5, 1e-6);
    EXPECT_NEAR(v[2], 1, 1e-6);
    EXPECT_NEAR(v[3], -5, 1e-6);
    EXPECT_NEAR(v[18], 0, 1e-6);
    EXPECT_NEAR(v[19], -4, 1e-6);
}

// Ring R = 2, r = 1 about (0, 0): 33 outer points (the first repeated at the end),
// then 33 inner.
TEST(LqtGraficPrimitives, FillRing) {
    int count = 0;
    const std::vector<double> v = Polygon_Values(Records([] { Lqt_Grafic_Fill_Ring(0, 0, 4, 2); }), &count);
    EXPECT_EQ(count, 66);
    ASSERT_EQ(v.size(), 132u);
    EXPECT_NEAR(v[0], 2, 1e-6);
    EXPECT_NEAR(v[64], 2, 1e-6); // k = 32 of the outer circle
    EXPECT_NEAR(v[65], 0, 1e-6);
    EXPECT_NEAR(v[66], 1, 1e-6); // first inner point
    EXPECT_NEAR(v[130], 1, 1e-6);
}

// Slot of the connector sketches: a = 40, b = 120 at (0, 0), along y. The outline has
// 34 lines: 15 over the upper semicircle (radius 20 about (0, 60)) up to its point at
// 15 pi / 16, the line from there to (-20, 60), 16 from that same point over the lower
// semicircle (about (0, -60)), the line to (20, -60) and the right side up to (20, 60).
// It spans x +-20 and y -80..80.
TEST(LqtGraficPrimitives, SlotAlongY) {
    Lqt_Grafic_Reset_Extents();
    const std::vector<Seg> segs = Segments(Records([] { Lqt_Grafic_Slot(0, 0, 40, 120); }));
    ASSERT_EQ(segs.size(), 34u);
    const Extents e = Current_Extents();
    EXPECT_NEAR(e.x1, -20, 1e-9);
    EXPECT_NEAR(e.x2, 20, 1e-9);
    EXPECT_NEAR(e.y1, -80, 1e-9);
    EXPECT_NEAR(e.y2, 80, 1e-9);
    // First line: (20, 60) to (20 cos pi/16, 60 + 20 sin pi/16) = (19.615706, 63.901806).
    EXPECT_NEAR(segs[0].x1, 20, 1e-6);
    EXPECT_NEAR(segs[0].y1, 60, 1e-6);
    EXPECT_NEAR(segs[0].x2, 19.615706, 1e-6);
    EXPECT_NEAR(segs[0].y2, 63.901806, 1e-6);
    // Point at 15 pi / 16: (-19.615706, 63.901806); from it the line to (-20, 60) and
    // the line down to the lower semicircle's start (-20, -60).
    EXPECT_NEAR(segs[15].x1, -19.615706, 1e-6);
    EXPECT_NEAR(segs[15].y2, 60, 1e-6);
    EXPECT_NEAR(segs[16].x1, -19.615706, 1e-6);
    EXPECT_NEAR(segs[16].y1, 63.901806, 1e-6);
    EXPECT_NEAR(segs[16].x2, -20, 1e-6);
    EXPECT_NEAR(segs[16].y2, -60, 1e-6);
    // Last lower point at pi + 15 pi / 16 = (19.615706, -63.901806), then (20, -60),
    // then the right side.
    EXPECT_NEAR(segs[32].x1, 19.615706, 1e-6);
    EXPECT_NEAR(segs[32].y1, -63.901806, 1e-6);
    EXPECT_NEAR(segs[33].x1, 20, 1e-6);
    EXPECT_NEAR(segs[33].y1, -60, 1e-6);
    EXPECT_NEAR(segs[33].x2, 20, 1e-6);
    EXPECT_NEAR(segs[33].y2, 60, 1e-6);
}

// Slot along x: a = 120, b = 40. Upper side left to right, lower side right to left,
// the left semicircle from 90 to 270 degrees about (-40, 0), the right one from 270 to
// 450 about (40, 0): 2 + 16 + 16 lines.
TEST(LqtGraficPrimitives, SlotAlongX) {
    const std::vector<Seg> segs = Segments(Records([] { Lqt_Grafic_Slot(0, 0, 120, 40); }));
    ASSERT_EQ(segs.size(), 34u);
    EXPECT_NEAR(segs[0].x1, -40, 1e-9);
    EXPECT_NEAR(segs[0].y1, 20, 1e-9);
    EXPECT_NEAR(segs[0].x2, 40, 1e-9);
    EXPECT_NEAR(segs[1].x1, 40, 1e-9);
    EXPECT_NEAR(segs[1].y1, -20, 1e-9);
    EXPECT_NEAR(segs[1].x2, -40, 1e-9);
    EXPECT_NEAR(segs[2].x1, -40, 1e-6); // left semicircle starts at its top
    EXPECT_NEAR(segs[2].y1, 20, 1e-6);
    EXPECT_NEAR(segs[9].x2, -60, 1e-6); // its 8th line ends at 180 degrees
    EXPECT_NEAR(segs[17].y2, -20, 1e-6);
    EXPECT_NEAR(segs[18].x1, 40, 1e-6); // right semicircle starts at its bottom
    EXPECT_NEAR(segs[18].y1, -20, 1e-6);
    EXPECT_NEAR(segs[25].x2, 60, 1e-6);
    EXPECT_NEAR(segs[33].y2, 20, 1e-6);
}

// Filled slots: 34 points. Along y (40 x 120): 16 upper points from 0, (-20, 60), 16
// lower points from pi, the closing point (20, -60). Along x (120 x 40): 16 left
// points from pi/2, (40, -20), 16 right points from 3 pi/2, the closing (-40, 20).
// The extents are those of the points drawn (x +-20, y +-80 for the upright slot).
TEST(LqtGraficPrimitives, FillSlot) {
    Lqt_Grafic_Reset_Extents();
    int count = 0;
    const std::string upright = Records([] { Lqt_Grafic_Fill_Slot(0, 0, 40, 120); });
    std::vector<double> v = Polygon_Values(upright, &count);
    EXPECT_EQ(count, 34);
    ASSERT_EQ(v.size(), 68u);
    EXPECT_EQ(upright.substr(upright.size() - 2), "0\n");
    EXPECT_NEAR(v[0], 20, 1e-6);
    EXPECT_NEAR(v[1], 60, 1e-6);
    EXPECT_NEAR(v[32], -20, 1e-6);
    EXPECT_NEAR(v[33], 60, 1e-6);
    EXPECT_NEAR(v[34], -20, 1e-6);
    EXPECT_NEAR(v[35], -60, 1e-6);
    EXPECT_NEAR(v[66], 20, 1e-6);
    EXPECT_NEAR(v[67], -60, 1e-6);
    const Extents e = Current_Extents();
    EXPECT_NEAR(e.x1, -20, 1e-9);
    EXPECT_NEAR(e.x2, 20, 1e-9);
    EXPECT_NEAR(e.y1, -80, 1e-9);
    EXPECT_NEAR(e.y2, 80, 1e-9);

    v = Polygon_Values(Records([] { Lqt_Grafic_Fill_Slot(0, 0, 120, 40); }), &count);
    EXPECT_EQ(count, 34);
    ASSERT_EQ(v.size(), 68u);
    EXPECT_NEAR(v[0], -40, 1e-6);
    EXPECT_NEAR(v[1], 20, 1e-6);
    EXPECT_NEAR(v[32], 40, 1e-6);
    EXPECT_NEAR(v[33], -20, 1e-6);
    EXPECT_NEAR(v[66], -40, 1e-6);
    EXPECT_NEAR(v[67], 20, 1e-6);
}

// Region: the square 0..10 as outline, " 20  0", a triangular hole, a circular hole
// of area 4 pi (radius 2) about (5, 5). Only the outline widens the extents, and the
// caller's arrays come back.
TEST(LqtGraficPrimitives, FillRegionWithHoles) {
    double xs[] = {0, 10, 10, 0}, ys[] = {0, 0, 10, 10};
    double hx[] = {1, 3, 1}, hy[] = {1, 1, 30};
    const int counts[] = {3};
    const double cx[] = {5}, cy[] = {5}, area[] = {4 * kPi};
    Lqt_Grafic_Set_Fill_Switch(0);
    Lqt_Grafic_Reset_Extents();
    const std::string got = Records([&] { Lqt_Grafic_Fill_Region(4, xs, ys, 1, counts, hx, hy, 1, cx, cy, area); });
    const std::vector<std::string> lines = Lines_Of(got);
    ASSERT_EQ(lines.size(), 4u) << got;
    EXPECT_EQ(lines[0], " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 10.000000 0.000000 10.000000 ");
    EXPECT_EQ(lines[1], " 20  0");
    EXPECT_EQ(lines[2], " 18 3 1.000000 1.000000 3.000000 1.000000 1.000000 30.000000 ");
    EXPECT_EQ(lines[3].rfind(" 18 32 7.000000 5.000000 ", 0), 0u) << lines[3];
    const Extents e = Current_Extents();
    EXPECT_EQ(e.y2, 10);
    EXPECT_EQ(hy[2], 30);
}

// Arrow from the tip (0, 0) to (3, 4) with a head 5 long and 2 wide: the head points
// lie 5 along the unit direction (0.6, 0.8) and 1 to either side along (-0.8, 0.6):
// (3 - 0.8, 4 + 0.6) = (2.2, 4.6) and (3.8, 3.4). A group of the shaft and the two
// head lines; " 52"/" 53" only while verbose.
TEST(LqtGraficPrimitives, ArrowInAGroup) {
    const char* lines = " 1  0.000000 0.000000 3.000000 4.000000\n"
                        " 1  0.000000 0.000000 2.200000 4.600000\n"
                        " 1  0.000000 0.000000 3.800000 3.400000\n";
    EXPECT_EQ(Records([] { Lqt_Grafic_Arrow(0, 0, 3, 4, 5, 2); }), std::string(" 30\n 52\n") + lines + " 31\n 53\n");
    Lqt_Grafic_Set_Verbose(0);
    EXPECT_EQ(Records([] { Lqt_Grafic_Arrow(0, 0, 3, 4, 5, 2); }), std::string(" 30\n") + lines + " 31\n");
}

// The group end gives back the text angle and rotation of its begin.
TEST(LqtGraficPrimitives, GroupKeepsAnglesAndRotation) {
    Lqt_Grafic_Set_Text_Angle(0.5);
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_State().rotation = 1.0;
    Lqt_Grafic_Set_Text_Angle(2.0);
    Lqt_Grafic_Group_End();
    EXPECT_EQ(Lqt_Grafic_State().rotation, 0.0);
    EXPECT_EQ(Lqt_Grafic_Get_Text_Angle(), 0.5);
}

// Thick line of width 2: the quadrilateral's first two points lie to the right of the
// direction, the last two to the left; the outline closes from point 0 to point 3.
TEST(LqtGraficPrimitives, ThickLine) {
    EXPECT_EQ(Records([] { Lqt_Grafic_Thick_Line(0, 0, 10, 0, 2, 1); }),
              " 18 4 0.000000 -1.000000 10.000000 -1.000000 10.000000 1.000000 0.000000 1.000000 \n"
              " 1  0.000000 -1.000000 10.000000 -1.000000\n"
              " 1  10.000000 -1.000000 10.000000 1.000000\n"
              " 1  10.000000 1.000000 0.000000 1.000000\n"
              " 1  0.000000 -1.000000 0.000000 1.000000\n");
    // Upwards: right of the direction is +x. The line's angle is pi/2, whose cosine
    // is 6e-17 in doubles: the first point's y comes back as -6e-17 ("-0.000000").
    EXPECT_EQ(Records([] { Lqt_Grafic_Thick_Line(0, 0, 0, 10, 2, 0); }),
              " 18 4 1.000000 -0.000000 1.000000 10.000000 -1.000000 10.000000 -1.000000 0.000000 \n");
    Lqt_Grafic_Set_Fill_Switch(0);
    EXPECT_EQ(Records([] { Lqt_Grafic_Thick_Line(0, 0, 10, 0, 2, 0); }), "");
}

// The extents gather every primitive, survive the opening of a block and are only
// emptied by the reset; primitives without a list file still widen them.
TEST(LqtGraficPrimitives, ExtentsLiveAcrossBlocks) {
    Extents e = Current_Extents();
    EXPECT_EQ(e.x1, 1e100);
    EXPECT_EQ(e.y1, 1e100);
    EXPECT_EQ(e.x2, -1e100);
    EXPECT_EQ(e.y2, -1e100);
    Lqt_Grafic_Line(-3, 2, 4, 7); // no list file yet
    Records([] { Lqt_Grafic_Line(0, -1, 1, 1); });
    e = Current_Extents();
    EXPECT_EQ(e.x1, -3);
    EXPECT_EQ(e.y1, -1);
    EXPECT_EQ(e.x2, 4);
    EXPECT_EQ(e.y2, 7);
    double only_max_y = 0;
    Lqt_Grafic_Get_Extents(nullptr, nullptr, nullptr, &only_max_y);
    EXPECT_EQ(only_max_y, 7);
    Lqt_Grafic_Reset_Extents();
    e = Current_Extents();
    EXPECT_EQ(e.x1, 1e100);
    EXPECT_EQ(e.y2, -1e100);
}
