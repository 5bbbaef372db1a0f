// Section values of plane polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "polygon_section.h"

TEST(PolygonSection, RectangleInBothOrders) {
    // The rectangle 4 x 2 from the origin: A 8, S_x = A y_s = 8, S_y = A x_s = 16,
    // I_x = b h^3/3 = 32/3, I_y = h b^3/3 = 128/3, I_xy = A x_s y_s = 16.
    struct Case {
        std::vector<double> x, y;
        double sign;
    } cases[] = {{{0, 4, 4, 0}, {0, 0, 2, 2}, 1.0}, {{0, 0, 4, 4}, {0, 2, 2, 0}, -1.0}};
    for (const Case& c : cases) {
        const double* x = c.x.data();
        const double* y = c.y.data();
        EXPECT_DOUBLE_EQ(Polygon_Area(4, x, y), 8);
        EXPECT_DOUBLE_EQ(Polygon_Perimeter(4, x, y), 12);
        double xs = 0, ys = 0;
        EXPECT_EQ(Polygon_Centroid(4, x, y, &xs, &ys), 0);
        EXPECT_DOUBLE_EQ(xs, 2);
        EXPECT_DOUBLE_EQ(ys, 1);
        const POLYGON_POINT p = Polygon_Centroid_Point(4, x, y);
        EXPECT_DOUBLE_EQ(p.x, 2);
        EXPECT_DOUBLE_EQ(p.y, 1);
        EXPECT_DOUBLE_EQ(Polygon_Static_Moment_X(4, x, y), c.sign * 8);
        EXPECT_DOUBLE_EQ(Polygon_Static_Moment_Y(4, x, y), c.sign * 16);
        EXPECT_DOUBLE_EQ(Polygon_Inertia_X(4, x, y), c.sign * 32.0 / 3.0);
        EXPECT_DOUBLE_EQ(Polygon_Inertia_Y(4, x, y), c.sign * 128.0 / 3.0);
        EXPECT_DOUBLE_EQ(Polygon_Product_of_Inertia(4, x, y), c.sign * 16);
    }
}

TEST(PolygonSection, PrincipalValuesMoveTheVerticesToTheCentroid) {
    double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 2, 2};
    double b = 0, h = 0, alpha = 1;
    EXPECT_EQ(Polygon_Principal_Values(4, x, y, &b, &h, &alpha), 0);
    EXPECT_DOUBLE_EQ(alpha, 0);
    EXPECT_DOUBLE_EQ(h, 2);
    EXPECT_DOUBLE_EQ(b, 4);
    EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{-2, 2, 2, -2}));
    EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{-1, -1, 1, 1}));

    // The same rectangle turned by +30 degrees keeps b and h; the angle of
    // atan(2 I_xy / (I_x - I_y)) / 2 comes out as -30 degrees for it.
    const double a = 0.5235987755982988, c = std::cos(a), s = std::sin(a);
    double tx[4], ty[4];
    const double ox[4] = {-2, 2, 2, -2}, oy[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        tx[i] = 10 + ox[i] * c - oy[i] * s;
        ty[i] = 5 + ox[i] * s + oy[i] * c;
    }
    Polygon_Principal_Values(4, tx, ty, &b, &h, &alpha);
    EXPECT_NEAR(alpha, -a, 1e-12);
    EXPECT_NEAR(h, 2, 1e-12);
    EXPECT_NEAR(b, 4, 1e-12);

    // A square has no preferred axis: the angle 0, b = h.
    double qx[4] = {0, 3, 3, 0}, qy[4] = {0, 0, 3, 3};
    Polygon_Principal_Values(4, qx, qy, &b, &h, &alpha);
    EXPECT_EQ(alpha, 0.0);
    EXPECT_DOUBLE_EQ(b, 3);
    EXPECT_DOUBLE_EQ(h, 3);
}

TEST(PolygonSection, TriangleAndEmptyPolygon) {
    const double x[3] = {0, 3, 0}, y[3] = {0, 0, 3};
    double xs = 0, ys = 0;
    Polygon_Centroid(3, x, y, &xs, &ys);
    EXPECT_DOUBLE_EQ(xs, 1);
    EXPECT_DOUBLE_EQ(ys, 1);
    EXPECT_DOUBLE_EQ(Polygon_Area(3, x, y), 4.5);

    EXPECT_EQ(Polygon_Area(0, x, y), 0);
    EXPECT_EQ(Polygon_Perimeter(0, x, y), 0);
    EXPECT_EQ(Polygon_Static_Moment_X(0, x, y), 0);
    EXPECT_EQ(Polygon_Inertia_Y(0, x, y), 0);
    Polygon_Centroid(0, x, y, &xs, &ys);
    EXPECT_TRUE(std::isnan(xs));
    EXPECT_TRUE(std::isnan(ys));
    double b = 0, h = 0, alpha = 0;
    Polygon_Principal_Values(0, nullptr, nullptr, &b, &h, &alpha);
    EXPECT_TRUE(std::isnan(alpha));
}
