#pragma once
// Load symbols: a single load arrow with its label, uniform and linearly varying line
// loads as rows of arrows between a base line and an upper line with a boxed label,
// and rows of load arrows along a line whose values run linearly from q1 to q2. In a
// block whose y axis runs downwards the single arrows and the varying line load negate
// their lengths, so that they point the same way on paper.

// Tip at (x, y), tail length above it, label beyond the tail.
void Lqt_Load_Arrow_Down(double x, double y, double length, const char* text);
// Tip at (x, y), tail length to the right.
void Lqt_Load_Arrow_Side(double x, double y, double length, const char* text);
// Five arrows per cm of paper (at least three) on the base line.
void Lqt_Line_Load(double x1, double y1, double x2, double y2, double length, double text_height, const char* text);
// One arrow per 2 cm of paper (at least three), growing from h1 at x1 to h2 at x2.
// Everything stands on the base line (x1, y1)-(x2, y2): the tips, the upper line at
// the arrows' tails and the label midway between.
void Lqt_Line_Load_Varying(double x1, double y1, double x2, double y2, double h1, double h2, double text_height,
                           const char* text);
void Lqt_Load_Row_Along(double x1, double y1, double x2, double y2, double q1, double q2);
void Lqt_Load_Row_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2);
void Lqt_Load_Row_Vertical(double x1, double y1, double x2, double y2, double q1, double q2);
void Lqt_Load_Row_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
