#pragma once
// The records of a graphic block, each with its exact line.
//
// Every writer appends one record to the list file of the graphic writer (lqt_grafic.h)
// and writes nothing while that file is null. Coordinates and lengths are page
// coordinates in centimetres (already turned by the block rotation and multiplied by
// the scales) and are written with "%lf". Texts stand between the bytes 0xAE and 0xAF
// and may carry inline codes; a line break in a text is written as a blank, since it
// would end the record early.
//
// A record line begins with a blank and its code, except the colour records 50 and 51,
// the markers 59 to 62 and the short no-fill record "20 0". The group markers 52 and
// 53, the colour records and the markers 59 to 62 are written only while the verbose
// switch is on.
//
// Code  line                                    meaning
//  1    " 1  x1 y1 x2 y2"                       line
//  2    " 2 x y «text»"                         plain text
//  3    " 3 x y «text»"                         text turned by the last record 14
//  4    " 4 n"                                  integer attribute
//  6    " 6 w"                                  line width, cm
//  7    " 7 n"                                  integer attribute (paragraph style of a heading)
//  8    " 8 n"                                  integer text attribute
//  9    " 9 x y x y align «text»"               aligned text
// 10    " 10 x y x y align «text»"              aligned text, turned by the last record 14
// 13    " 13 h"                                 text height, cm
// 14    " 14 degrees 0"                         text angle of the following turned texts
// 16    " 16 v"                                 one value (level mark)
// 18    " 18 n x y x y ..."                     filled polygon; ends " \n" or "\n"
// 20    " 20  pattern" / "20 0"                 fill pattern of the following filled records
// 23    " 23 a b"                               two integers
// 24    " 24  x1 y1 x2 y2"                      filled rectangle
// 27    " 27 x y %FONT%\name"                   symbol or picture file ("%.1f")
// 30/31 " 30" / " 31"                           begin / end of a group
// 38    " 38 count pattern 0"                   line pattern
// 50/51 "50 r g b" / "51 r g b"                 pen / fill colour
// 52/53 " 52" / " 53"                           follow 30 / 31
// 59..61 "59", "60", "61"                       markers
// 62    "62 tag"                                tag number
// -1    " -1"                                   end of the block
//
// Each writer returns the result of its write (0 when nothing was written).

enum LQT_GRAFIC_CODE {
    LQT_GC_LINE = 1,
    LQT_GC_PLAIN_TEXT = 2,
    LQT_GC_TURNED_TEXT = 3,
    LQT_GC_ATTRIBUTE = 4,
    LQT_GC_LINE_WIDTH = 6,
    LQT_GC_STYLE = 7,
    LQT_GC_TEXT_ATTRIBUTE = 8,
    LQT_GC_ALIGNED_TEXT = 9,
    LQT_GC_TURNED_ALIGNED_TEXT = 10,
    LQT_GC_TEXT_HEIGHT = 13,
    LQT_GC_TEXT_ANGLE = 14,
    LQT_GC_VALUE = 16,
    LQT_GC_POLYGON = 18,
    LQT_GC_FILL = 20,
    LQT_GC_PAIR = 23,
    LQT_GC_FILL_RECT = 24,
    LQT_GC_SYMBOL = 27,
    LQT_GC_GROUP_BEGIN = 30,
    LQT_GC_GROUP_END = 31,
    LQT_GC_LINE_PATTERN = 38,
    LQT_GC_PEN_COLOUR = 50,
    LQT_GC_FILL_COLOUR = 51,
    LQT_GC_GROUP_BEGIN_MARK = 52,
    LQT_GC_GROUP_END_MARK = 53,
    LQT_GC_MARK_59 = 59,
    LQT_GC_MARK_60 = 60,
    LQT_GC_MARK_61 = 61,
    LQT_GC_TAG = 62,
    LQT_GC_END = -1,
};

int Lqt_Grafic_Rec_Line(double x1, double y1, double x2, double y2);
// Records 2 and 3.
int Lqt_Grafic_Rec_Plain_Text(double x, double y, const char* text);
int Lqt_Grafic_Rec_Turned_Text(double x, double y, const char* text);
// Records 4, 7 and 8 (" code value"); other codes write nothing and give -1.
int Lqt_Grafic_Rec_Int(LQT_GRAFIC_CODE code, int value);
// Records 6, 13 and 16 (" code value" with "%lf"); other codes: nothing, -1.
int Lqt_Grafic_Rec_Value(LQT_GRAFIC_CODE code, double value);
// Records 9 and 10: the anchor twice, the alignment code and the text; other codes:
// nothing, -1.
int Lqt_Grafic_Rec_Aligned_Text(LQT_GRAFIC_CODE code, double x, double y, int align, const char* text);
int Lqt_Grafic_Rec_Text_Angle(double degrees);
// Record 18 with n points (xs, ys); blank_before_end ends the line with " \n", else "\n".
int Lqt_Grafic_Rec_Polygon(int n, const double* xs, const double* ys, bool blank_before_end);
// " 20  pattern".
int Lqt_Grafic_Rec_Fill(int pattern);
// "20 0": no fill, the short form of a tagged fill while the fill switch is off.
int Lqt_Grafic_Rec_Fill_None_Short();
int Lqt_Grafic_Rec_Pair(int a, int b);
// Record 24: first corner x1 y1, second corner x2 y2, in the order given.
int Lqt_Grafic_Rec_Fill_Rect(double x1, double y1, double x2, double y2);
// " 27 %.1f %.1f %FONT%\name".
int Lqt_Grafic_Rec_Symbol(double x, double y, const char* name);
// Records without fields: 30, 31, 52, 53, 59, 60, 61; other codes: nothing, -1.
int Lqt_Grafic_Rec_Mark(LQT_GRAFIC_CODE code);
// " 38 count pattern 0"; a null or empty pattern is written as one blank (solid line).
int Lqt_Grafic_Rec_Line_Pattern(int count, const char* pattern);
// Records 50 and 51; other codes: nothing, -1.
int Lqt_Grafic_Rec_Colour(LQT_GRAFIC_CODE code, int r, int g, int b);
int Lqt_Grafic_Rec_Tag(int tag);
// " -1", the end of the block.
int Lqt_Grafic_Rec_End();
