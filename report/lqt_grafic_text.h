#pragma once
// Texts and labels of the graphic block.
//
// A text stands at a drawing point, plainly or with an anchor that says which part of
// the text lies on the point, either horizontal or turned by the module's text angle.
// Alignment code of the records 9 and 10: 192 + a horizontal part (anchor value 3: 1,
// 4: 2, 1: 4, other: 1) + a vertical part (0: 8, 4: 16, 2: 32, other: 32); 256 more
// for a text turned by 90 degrees. Plot anchor of a pair (vertical, horizontal):
// (0,3) 1, (0,4) 2, (0,1) 3, (4,3) 4, (4,4) 5, (4,1) 6, (2,3) 7, (2,4) 8, (2,1) 9, any
// other 5.
//
// Turned texts (records 3 and 10) turn their point by the block rotation r and are
// preceded by " 14 (theta - r) degrees 0"; plain and anchored texts (records 2 and 9)
// write their point unturned. The printf forms format into a buffer of 255 bytes
// with its terminating zero (a longer text is cut to 254 characters).
#include <cstdio>

// The pair (vertical value, horizontal value) of the anchored writers.
struct LQT_TEXT_ANCHOR {
    int vertical;
    int horizontal;
};

int Lqt_Grafic_Align_Code(int vertical, int horizontal);
int Lqt_Grafic_Plot_Anchor(int vertical, int horizontal);

void Lqt_Grafic_Text(double x, double y, const char* text);
// Centred (210).
void Lqt_Grafic_Ref_Text(double x, double y, const char* text);
void Lqt_Grafic_Ref_Printf(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Lqt_Grafic_Plain_Text(double x, double y, const char* text);
void Lqt_Grafic_Text_Anchor6(double x, double y, const char* text);
void Lqt_Grafic_Text_Anchor5(double x, double y, const char* text);
void Lqt_Grafic_Text_Anchor5_Vertical(double x, double y, const char* text);
void Lqt_Grafic_Text_Anchor8(double x, double y, const char* text);
void Lqt_Grafic_Text_Anchor2(double x, double y, const char* text);
void Lqt_Grafic_Aligned_Printf(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// A short text in a filled and framed box: half height 0.8 height / scale, half width
// n times that for one character, else 0.8 n times that.
void Lqt_Grafic_Label_Box(const char* text, double x, double y, double height, double scale);
// " 4 2", then the label box.
void Lqt_Grafic_Label_Box_Styled(double x, double y, double height, double scale, const char* text);
// " 13 height", then the label box at the block's y scale.
void Lqt_Grafic_Label_Box_Height(double x, double y, double height, const char* text);
void Lqt_Grafic_Number_Box(double x, double y, double height, int number);
// A short text in a filled and framed circle of diameter 1.52 n height / scale (1.5
// times that for one character).
void Lqt_Grafic_Label_Circle(double x, double y, double height, double scale, const char* text);
void Lqt_Grafic_Number_Circle(double x, double y, double height, double scale, int number);

// The sheet of the 65 fill patterns: a paragraph and a graphic block of 11 rows of six
// cells 2.5 x 2 with the pattern number in each.
void Lqt_Grafic_Fill_Samples(FILE* file);
// Writes the sheet into the file ".TMP" and shows it; 0 when the file cannot be made,
// else the result of the preview.
int Lqt_Grafic_Show_Fill_Samples();
