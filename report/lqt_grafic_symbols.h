#pragma once
// Annotation symbols of the graphic block: axis cross, direction arrow, level marks,
// support, ground hatch, distance mark with arrowheads, reinforcement bar mark and
// section line. Each is one group of the open block. Sizes are paper lengths in cm;
// the symbols keep their look in blocks whose axes run the other way.

void Lqt_Grafic_Axis_Cross(double x, double y, const char* x_text, const char* y_text, double size, double angle);
void Lqt_Grafic_Direction_Arrow(double x, double y, double size, double angle, const char* text);
void Lqt_Grafic_Level_Mark(double x, double y, double length, const char* text, const char* small_text, int fill,
                           double size);
// filled: pattern 64.
void Lqt_Grafic_Level_Triangle(double x, double y, const char* text, int filled, double size);
void Lqt_Grafic_Ground_Level(double x, double y, const char* text, double size);
// angle in degrees.
void Lqt_Grafic_Support(double x, double y, double angle, int fill, int hinge, int bar, double size);
void Lqt_Grafic_Ground_Hatch(double x, double y, double angle, double size);
void Lqt_Grafic_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* upper_text,
                                const char* middle_text);
// A reinforcement mark of bars of the grade (0..2) and diameter index (0..9) with
// spacing, area, cover (m) and V value; 0 and nothing written for a mark shorter
// than 5 drawing units or an index outside its table, else 1.
int Lqt_Grafic_Rebar_Mark(double x1, double y1, double x2, double y2, double size, int grade, int diameter_index,
                          double spacing, double area, double cover, double v_value, int position);
// A null label omits its stroke, view triangle and label; an empty one the label only.
void Lqt_Grafic_Section_Line(double x1, double y1, double x2, double y2, double size, const char* first_label,
                             const char* second_label);
