/*
 * Writes texts and framed labels of the graphic block, each time to two targets: a record in the
 * list file, with the point multiplied by the block scales, and the plot, which gets the unscaled
 * point. The text writers pass through Turned, which applies the block rotation and text angle, or
 * Anchored, which leaves the point unturned; the plain text does both steps itself. The label
 * functions add a filled, framed box or circle behind a centred text. The last two functions use
 * these parts to build and show a sheet of fill patterns.
 */
#include "lqt_grafic_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core_charset.h"
#include "file_utils.h"
#include "geometry.h"
#include "grafo_plot.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_codes.h"
#include "lqt_text.h"
#include "lqt_view.h"

namespace {

constexpr double DEGREES = 57.29577951308232;
constexpr int TEXT_SIZE = 255;  // with the terminating zero
// Made up as 192 + 2 + 16, centred both ways. The three codes below swap one part each: 4 for 2 at
// the right, 32 for 16 at the top, 8 for 16 at the bottom.
constexpr int CODE_CENTRED = 210;
constexpr int CODE_RIGHT_MIDDLE = 212;  // anchor 6
constexpr int CODE_TOP_CENTRE = 226;    // anchor 8
constexpr int CODE_BOTTOM_CENTRE = 202; // anchor 2
constexpr int CODE_VERTICAL = 256;


// A turned text: the point turned, the text angle record, the record, the plot text.
void Turned(LQT_GRAFIC_CODE code, double x, double y, int align, int anchor, const char* text) {
    // Turns the local copies of the coordinates about the origin; the caller's values are
    // unchanged.
    Transform_Points(&x, &y, 1, 0.0, 0.0, Lqt_Grafic_State().rotation, 1.0);
    // Must come directly before the text, since record 14 sets the angle of the turned texts after
    // it. The record takes the text angle minus the rotation, the plot below their sum.
    Lqt_Grafic_Rec_Text_Angle((Lqt_Grafic_State().text_angle - Lqt_Grafic_State().rotation) * DEGREES);
    if (code == LQT_GC_TURNED_TEXT)
        Lqt_Grafic_Rec_Turned_Text(x * Lqt_Grafic_State().sx, y * Lqt_Grafic_State().sy, text);
    else
        Lqt_Grafic_Rec_Aligned_Text(code, x * Lqt_Grafic_State().sx, y * Lqt_Grafic_State().sy, align, text);
    Grafo_Text(x, y, text, anchor, (Lqt_Grafic_State().rotation + Lqt_Grafic_State().text_angle) * DEGREES, true);
}

// An anchored (unturned) text, record 9.
void Anchored(double x, double y, int align, int anchor, const char* text, double plot_degrees, bool turned) {
    // No angle record is written here, so plot_degrees and turned affect the plot only.
    Lqt_Grafic_Rec_Aligned_Text(LQT_GC_ALIGNED_TEXT, x * Lqt_Grafic_State().sx, y * Lqt_Grafic_State().sy, align, text);
    Grafo_Text(x, y, text, anchor, plot_degrees, turned);
}

} // namespace

int Lqt_Grafic_Align_Code(int vertical, int horizontal) {
    // An unknown value falls back separately in each part, to 1 here and to 32 below. The pair (4,
    // 4) gives 192 + 2 + 16 = 210.
    const int h = horizontal == 3 ? 1 : horizontal == 4 ? 2 : horizontal == 1 ? 4 : 1;
    const int v = vertical == 0 ? 8 : vertical == 4 ? 16 : 32;
    return 192 + h + v;
}

int Lqt_Grafic_Plot_Anchor(int vertical, int horizontal) {
    const int row = vertical == 0 ? 0 : vertical == 4 ? 1 : vertical == 2 ? 2 : -1;
    const int column = horizontal == 3 ? 1 : horizontal == 4 ? 2 : horizontal == 1 ? 3 : -1;
    // One unknown value makes the whole anchor 5, unlike the alignment code, which keeps the known
    // part. The pair (4, 1) gives 3 * 1 + 3 = 6.
    return row < 0 || column < 0 ? 5 : 3 * row + column;
}

// Record 3 has no alignment field, so the 0 is not written; anchor 7 applies to the plot.
void Lqt_Grafic_Text(double x, double y, const char* text) { Turned(LQT_GC_TURNED_TEXT, x, y, 0, 7, text); }

void Lqt_Grafic_Ref_Text(double x, double y, const char* text) {
    Turned(LQT_GC_TURNED_ALIGNED_TEXT, x, y, CODE_CENTRED, 5, text);
}

void Lqt_Grafic_Ref_Printf(double x, double y, int vertical, int horizontal, const char* format, ...) {
    char text[TEXT_SIZE];
    va_list args;
    va_start(args, format);
    // Cuts a long text to fit and still ends it with a zero.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Turned(LQT_GC_TURNED_ALIGNED_TEXT, x, y, Lqt_Grafic_Align_Code(vertical, horizontal),
           Lqt_Grafic_Plot_Anchor(vertical, horizontal), text);
}

void Lqt_Grafic_Plain_Text(double x, double y, const char* text) {
    // Neither rotation nor text angle is applied, in the record or in the plot.
    Lqt_Grafic_Rec_Plain_Text(x * Lqt_Grafic_State().sx, y * Lqt_Grafic_State().sy, text);
    Grafo_Text(x, y, text, 7, 0.0, false);
}

void Lqt_Grafic_Text_Anchor6(double x, double y, const char* text) {
    Anchored(x, y, CODE_RIGHT_MIDDLE, 6, text, 0.0, false);
}
void Lqt_Grafic_Text_Anchor5(double x, double y, const char* text) { Anchored(x, y, CODE_CENTRED, 5, text, 0.0, false); }
void Lqt_Grafic_Text_Anchor5_Vertical(double x, double y, const char* text) {
    // The added 256 gives 466 and tells the record what the 90 degrees tell the plot.
    Anchored(x, y, CODE_CENTRED + CODE_VERTICAL, 5, text, 90.0, false);
}
void Lqt_Grafic_Text_Anchor8(double x, double y, const char* text) {
    Anchored(x, y, CODE_TOP_CENTRE, 8, text, 0.0, false);
}
void Lqt_Grafic_Text_Anchor2(double x, double y, const char* text) {
    Anchored(x, y, CODE_BOTTOM_CENTRE, 2, text, 0.0, false);
}

void Lqt_Grafic_Aligned_Printf(double x, double y, int vertical, int horizontal, const char* format, ...) {
    char text[TEXT_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Unlike Lqt_Grafic_Ref_Printf, this leaves the point unturned and passes the angle to the
    // plot alone.
    Anchored(x, y, Lqt_Grafic_Align_Code(vertical, horizontal), Lqt_Grafic_Plot_Anchor(vertical, horizontal), text,
             (Lqt_Grafic_State().rotation + Lqt_Grafic_State().text_angle) * DEGREES, true);
}

// ---- labels ----

void Lqt_Grafic_Label_Box(const char* text, double x, double y, double height, double scale) {
    const int n = static_cast<int>(std::strlen(text ? text : ""));
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Fill(0);
    const double f = 0.8 * height / scale;
    // One character gives a square box, and more take 0.8 of that width each. With height 0.25 and
    // scale 1, f is 0.2 and three characters give g = 0.48. An empty text gives width 0.
    const double g = n < 2 ? n * f : 0.8 * n * f;
    // The fill comes first, so that frame and text are drawn over it.
    Lqt_Grafic_Fill_Rect(x - g, y - f, x + g, y + f);
    Lqt_Grafic_Rect_Outline(x - g, y - f, x + g, y + f);
    Lqt_Grafic_Ref_Text(x, y, text);
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Label_Box_Styled(double x, double y, double height, double scale, const char* text) {
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 2);
    Lqt_Grafic_Label_Box(text, x, y, height, scale);
}

void Lqt_Grafic_Label_Box_Height(double x, double y, double height, const char* text) {
    // The label box uses height only for its own dimensions and writes no record 13, so the text
    // height has to be set beforehand.
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, height);
    Lqt_Grafic_Label_Box(text, x, y, height, Lqt_Grafic_State().sy);
}

void Lqt_Grafic_Number_Box(double x, double y, double height, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    Lqt_Grafic_Label_Box_Height(x, y, height, text);
}

void Lqt_Grafic_Label_Circle(double x, double y, double height, double scale, const char* text) {
    const int n = static_cast<int>(std::strlen(text ? text : ""));
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Dash(0);
    Lqt_Grafic_Rec_Fill(0);
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 2);
    // Grows with the number of characters: at height 0.25 and scale 1, two give 0.76. A single one
    // would give 0.38 and is widened to 0.57. An empty text gives 0.
    double d = 1.52 * n * height / scale;
    if (n <= 1) d *= 1.5;
    Lqt_Grafic_Fill_Circle(x, y, d);
    Lqt_Grafic_Arc(x, y, d, 0.0, 360.0);
    Lqt_Grafic_Ref_Text(x, y, text);
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Number_Circle(double x, double y, double height, double scale, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    Lqt_Grafic_Label_Circle(x, y, height, scale, text);
}

// ---- fill-pattern sheet ----

void Lqt_Grafic_Fill_Samples(FILE* file) {
    // The heading is a normal paragraph and must be written before the graphic block begins.
    Lqt_Paragraph(file, LQT_IC_BOLD "Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_ct);
    Lqt_Grafic_Begin(file, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    double x = 0.0, y = 0.0;
    for (int i = 0; i <= 64; ++i) {
        // Set anew for each cell, because the number window further down switches to pattern 0.
        Lqt_Grafic_Fill(i);
        Lqt_Grafic_Fill_Rect(x, y, x + 2.5, y + 2.0);
        Lqt_Grafic_Line(x, y, x, y + 2.0);
        Lqt_Grafic_Line(x, y + 2.0, x + 2.5, y + 2.0);
        Lqt_Grafic_Line(x + 2.5, y + 2.0, x + 2.5, y);
        Lqt_Grafic_Line(x + 2.5, y, x, y);
        // Opens a window of 0.5 by 0.5 in the middle of the cell, so the number does not stand on
        // the pattern.
        Lqt_Grafic_Fill(0);
        Lqt_Grafic_Fill_Rect(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
        char number[8];
        std::snprintf(number, sizeof number, "%d", i);
        Lqt_Grafic_Text_Anchor5(x + 1.25, y + 1.0, number);
        // Starts a new row after the sixth cell, at x = 12.5. Multiples of 2.5 are exact in a
        // double, so the comparison is reliable. The 65 cells fill ten rows and five places of an
        // eleventh.
        if (x >= 12.5) {
            x = 0.0;
            y += 2.0;
        } else {
            x += 2.5;
        }
    }
    // Ends the block but leaves the file open; closing it is the caller's task.
    Lqt_Grafic_Rec_End();
}

int Lqt_Grafic_Show_Fill_Samples() {
    FILE* f = Fopen_Prefixed(".TMP", "w");
    if (!f) return 0;
    Lqt_Grafic_Fill_Samples(f);
    // Closing flushes the buffered lines, so the sheet is complete on disk before the viewer opens
    // it.
    std::fclose(f);
    char path[262];
    // Also returns 0 when the path cannot be built, although the sheet has then already been
    // written.
    if (!Build_Prefixed_Path(path, ".TMP", sizeof path)) return 0;
    return Quick_LQT_View(Get_File_Prefix(), path);
}
