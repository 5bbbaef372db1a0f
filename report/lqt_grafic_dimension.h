#pragma once
// Dimension lines of the graphic block: a dimension line a little past both points, an
// extension line and a 45-degree tick (or a dot) at each end, and the length as text
// beside the line with a raised digit for half units or tenths. Each dimension is one
// group; it leaves the block rotation, the text angle and the plot settings as it
// found them.
//
// Size: the size of the dimension on paper in cm (the text height is 2.1 x size).
// Placement: 0 centred (moved off the line when the text is wider than the line), -1
// before the first point, 1 after the second, -2 / 2 centred when the text fits and
// before / after the line when it does not.
// Result: 0 when the text sits at the line or nothing was drawn, 2 when the text was
// moved off the line by the first offset, 3.2 by the second (texts too wide for their
// lines alternate between the two offsets while the stagger switch is on).

// Dimension flags.
enum : int {
    LQT_DIM_NO_FIRST_END = 1,   // no extension line and mark at the first point
    LQT_DIM_NO_SECOND_END = 2,  // ... at the second point
    LQT_DIM_DOTS = 8,           // dots instead of ticks
    LQT_DIM_KEEP_UNIT = 0x10,   // no switch to metres (cm); always metres (unit dimension)
};

void Lqt_Grafic_Set_Dim_Flags(int flags);
void Lqt_Grafic_Stagger_On();
void Lqt_Grafic_Stagger_Off();

// The core of every dimension: main text, raised text (may be empty, not null), the
// width of the main text in drawing units and the placement.
double Lqt_Grafic_Dimension(double x1, double y1, double x2, double y2, double size, const char* text,
                            const char* superscript, double text_width, int placement);
// The length in centimetres, units_per_cm drawing units in one centimetre (negative:
// tenths as raised digit); 0 units per centimetre draws nothing and returns 0.
double Lqt_Grafic_Dimension_cm(int placement, double x1, double y1, double x2, double y2, double size,
                               double units_per_cm);
double Lqt_Grafic_Dimension_cm_Checked(double x1, double y1, double x2, double y2, double size, double units_per_cm,
                                       int placement);
// The length in millimetres (drawing units are millimetres).
double Lqt_Grafic_Dimension_mm(double x1, double y1, double x2, double y2, double size, int placement);
// The same of the two points moved by distance to the left of the first -> second.
double Lqt_Grafic_Dimension_mm_Offset(double x1, double y1, double x2, double y2, double distance, double size,
                                      int placement);
// The length (drawing units are metres) in centimetres below 1 m, in metres from 1 m.
double Lqt_Grafic_Dimension_Unit(double x1, double y1, double x2, double y2, double size);
// Unit dimensions between neighbouring points, ordered along the reference line
// (x1, y1) -> (x2, y2); the points themselves are dimensioned.
void Lqt_Grafic_Dimension_Row(int n, const double* xs, const double* ys, double x1, double y1, double x2, double y2,
                              double size);
