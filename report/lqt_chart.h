#pragma once
// A chart: a graphic block whose drawing coordinates are the values of an x-y diagram,
// opened at a paper size in cm with margins, with both axes through the origin,
// arrowheads, axis texts and optional ticks, labels and grid. Between Lqt_Chart_Begin
// and Lqt_Chart_End the caller draws curves in value coordinates with the primitives.
#include <cstdio>

struct LQT_CHART {
    double width;          // 5.0 cm on paper
    double height;         // 5.0
    double margin_top;     // 0.5
    double margin_right;   // 0.5
    double margin_bottom;  // 0.5
    double margin_left;    // 0.5
    double x_min, x_max;   // 0, 100
    double y_min, y_max;   // 0, 100
    int x_direction;       // 1: x grows to the right (3 also moves the x-axis text anchor)
    int y_direction;       // 0: y grows upwards (2 also moves the y-axis text anchor)
    double x_step;         // -1: no ticks
    double y_step;         // -1
    int grid;              // non-zero: a dashed grid line at every tick
    char x_text[100];
    char y_text[100];
};

LQT_CHART* Lqt_Chart_Defaults(LQT_CHART* chart);
// Opens the chart block and draws the axes: 0; 1 with nothing written when a value
// range is empty (the chart then stays closed for End and Quick_Curve).
int Lqt_Chart_Begin(FILE* file, const LQT_CHART* chart);
// " -1" while a chart is open.
void Lqt_Chart_End();
// A block of its own with axes and the polyline of count points; nothing while the
// chart is closed, without points, or when all x or all y are 0.
void Lqt_Chart_Quick_Curve(FILE* file, int count, const double* xs, const double* ys, int x_direction,
                           int y_direction, double width, double height);
