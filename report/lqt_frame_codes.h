#pragma once
// Frame codes: the inline line and area codes that tables and texts put into a line
// of the list file. Each writer appends its code to the current line (nothing for a
// null file). Fractions run from 0 at the left or top to 1 at the right or bottom of
// the text line and are clamped to 0..1; a rule under a table row uses 1, the rule
// above a sum row 0.
#include <cstdio>

// " ╬{╬L 0 x1 x2 y1 y2 } " ("%f" each).
void Lqt_Frame_Line(FILE* file, double x1, double x2, double y1, double y2);
// " ╬{╬L 0 -1 -1 y y }": a line over the whole width.
void Lqt_Frame_Rule(FILE* file, double y);
// " ╬{╬L 0 -1 -1 a a } " twice, with a = y - 0.1 and a = y + 0.1 of the clamped y.
void Lqt_Frame_Double_Rule(FILE* file, double y);
// " ╬{╬R k x1 x2 ya yb } " over the area between x1 and x2 and between the smaller and
// the larger of ya and yb; k is the shade n (0 when n > 64), plus 3840 with flag.
void Lqt_Frame_Area(FILE* file, bool flag, int n, double x1, double x2, double ya, double yb);
// " ╬{╬R k -1 -1 -1 -1} ": the whole line.
void Lqt_Frame_Area_Full(FILE* file, bool flag, int n);
