#pragma once
// Hatched bands beside a line, leader labels and bold text of the graphic block.

// A band of width w beside the base line (x1, y1)-(x2, y2): side 0 / 1 below / above
// a line running to the right (left / right of one running upwards), 2 right and 3
// left of the line. The list file gets a quadrilateral with the hatch pattern 45, the
// plot file explicit hatch lines. The result carries no meaning.
int Lqt_Hatched_Band(double x1, double y1, double x2, double y2, double w, int side);
// A printf-style label on an underline from (x2, y2) with a leader line from (x1, y1)
// to the nearer end of the underline; h the text height. Trailing blanks of the label
// are not written.
void Lqt_Leader_Label(double x1, double y1, double x2, double y2, double h, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// The same with a text height record and, for no_mark 0, a small filled right
// triangle after the text.
void Lqt_Leader_Label_Marked(double x1, double y1, double x2, double y2, int no_mark, double h, const char* format,
                             ...) __attribute__((format(printf, 7, 8)));
// The text four times, offset by 0.01 cm on paper.
void Lqt_Bold_Text(double x, double y, const char* text);
