/*
 * Formats the records of the list file as text lines, a numeric code first and its values after
 * it. Coordinates are written as they come, so callers such as the drawing primitives turn and
 * scale them beforehand. The writers share the graphic state, which supplies the list file and the
 * verbose switch at each call, and records land in the file in call order. Writers that take a
 * code check it first and return -1 for one they do not handle.
 */
#include "lqt_grafic_records.h"

#include <cstdio>
#include <string>

#include "core_charset.h"
#include "lqt_grafic.h"
#include "ttool_output.h"

namespace {

FILE* Records_Out() { return Lqt_Grafic_State().list_file; }
bool Verbose() { return Lqt_Grafic_State().verbose != 0; }

// A text of a record is one line: a line break would end the record early.
std::string One_Line(const char* text) {
    // A null text counts as empty. Each break character becomes one blank, so the length stays the
    // same and a CR LF pair leaves two blanks.
    std::string s = text ? text : "";
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

int Text_Record(int code, double x, double y, const char* text) {
    return Fprintf_If_Open(Records_Out(), " %d %lf %lf %c%s%c\n", code, x, y, BYTE_QUOTE_OPEN, One_Line(text).c_str(),
                           BYTE_QUOTE_CLOSE);
}

} // namespace

int Lqt_Grafic_Rec_Line(double x1, double y1, double x2, double y2) {
    return Fprintf_If_Open(Records_Out(), " 1  %lf %lf %lf %lf\n", x1, y1, x2, y2);
}

int Lqt_Grafic_Rec_Plain_Text(double x, double y, const char* text) {
    return Text_Record(LQT_GC_PLAIN_TEXT, x, y, text);
}

int Lqt_Grafic_Rec_Turned_Text(double x, double y, const char* text) {
    return Text_Record(LQT_GC_TURNED_TEXT, x, y, text);
}

int Lqt_Grafic_Rec_Int(LQT_GRAFIC_CODE code, int value) {
    if (code != LQT_GC_ATTRIBUTE && code != LQT_GC_STYLE && code != LQT_GC_TEXT_ATTRIBUTE) return -1;
    return Fprintf_If_Open(Records_Out(), " %d %d\n", static_cast<int>(code), value);
}

int Lqt_Grafic_Rec_Value(LQT_GRAFIC_CODE code, double value) {
    if (code != LQT_GC_LINE_WIDTH && code != LQT_GC_TEXT_HEIGHT && code != LQT_GC_VALUE) return -1;
    return Fprintf_If_Open(Records_Out(), " %d %lf\n", static_cast<int>(code), value);
}

int Lqt_Grafic_Rec_Aligned_Text(LQT_GRAFIC_CODE code, double x, double y, int align, const char* text) {
    if (code != LQT_GC_ALIGNED_TEXT && code != LQT_GC_TURNED_ALIGNED_TEXT) return -1;
    return Fprintf_If_Open(Records_Out(), " %d %lf %lf %lf %lf %d %c%s%c\n", static_cast<int>(code), x, y, x, y, align,
                           BYTE_QUOTE_OPEN, One_Line(text).c_str(), BYTE_QUOTE_CLOSE);
}

int Lqt_Grafic_Rec_Text_Angle(double degrees) { return Fprintf_If_Open(Records_Out(), " 14 %lf 0\n", degrees); }

// The line is built by several writes, so no other record may be written in between. With n = 0
// the arrays may be null and the record is just the code and the count 0. A negative write result
// stops the loop and is returned.
int Lqt_Grafic_Rec_Polygon(int n, const double* xs, const double* ys, bool blank_before_end) {
    if (n < 0 || (n > 0 && (!xs || !ys))) return -1;
    FILE* f = Records_Out();
    int rc = Fprintf_If_Open(f, " 18 %d", n);
    for (int i = 0; i < n && rc >= 0; ++i) rc = Fprintf_If_Open(f, " %lf %lf", xs[i], ys[i]);
    if (rc < 0) return rc;
    return Fprintf_If_Open(f, blank_before_end ? " \n" : "\n");
}

int Lqt_Grafic_Rec_Fill(int pattern) { return Fprintf_If_Open(Records_Out(), " 20  %d\n", pattern); }

int Lqt_Grafic_Rec_Fill_None_Short() { return Fprintf_If_Open(Records_Out(), "20 0\n"); }

int Lqt_Grafic_Rec_Pair(int a, int b) { return Fprintf_If_Open(Records_Out(), " 23 %d %d\n", a, b); }

int Lqt_Grafic_Rec_Fill_Rect(double x1, double y1, double x2, double y2) {
    return Fprintf_If_Open(Records_Out(), " 24  %lf %lf %lf %lf\n", x1, y1, x2, y2);
}

int Lqt_Grafic_Rec_Symbol(double x, double y, const char* name) {
    return Fprintf_If_Open(Records_Out(), " 27 %.1f %.1f %%FONT%%\\%s\n", x, y, One_Line(name).c_str());
}

// Group codes are written regardless of the verbose switch, the other marks only while it is on. A
// suppressed mark returns 0, an unknown code -1.
int Lqt_Grafic_Rec_Mark(LQT_GRAFIC_CODE code) {
    switch (code) {
    case LQT_GC_GROUP_BEGIN:
    case LQT_GC_GROUP_END: return Fprintf_If_Open(Records_Out(), " %d\n", static_cast<int>(code));
    case LQT_GC_GROUP_BEGIN_MARK:
    case LQT_GC_GROUP_END_MARK: return Verbose() ? Fprintf_If_Open(Records_Out(), " %d\n", static_cast<int>(code)) : 0;
    case LQT_GC_MARK_59:
    case LQT_GC_MARK_60:
    case LQT_GC_MARK_61: return Verbose() ? Fprintf_If_Open(Records_Out(), "%d\n", static_cast<int>(code)) : 0;
    default: return -1;
    }
}

int Lqt_Grafic_Rec_Line_Pattern(int count, const char* pattern) {
    // A null or empty pattern becomes one blank, which keeps something between the count and the
    // closing 0.
    const std::string text = pattern && *pattern ? One_Line(pattern) : std::string(" ");
    return Fprintf_If_Open(Records_Out(), " 38 %d %s %d\n", count, text.c_str(), 0);
}

int Lqt_Grafic_Rec_Colour(LQT_GRAFIC_CODE code, int r, int g, int b) {
    // Checked before the verbose switch, so a wrong code gives -1 even when colours are not
    // written.
    if (code != LQT_GC_PEN_COLOUR && code != LQT_GC_FILL_COLOUR) return -1;
    if (!Verbose()) return 0;
    return Fprintf_If_Open(Records_Out(), "%d %d %d %d\n", static_cast<int>(code), r, g, b);
}

int Lqt_Grafic_Rec_Tag(int tag) { return Verbose() ? Fprintf_If_Open(Records_Out(), "62 %d\n", tag) : 0; }

int Lqt_Grafic_Rec_End() { return Fprintf_If_Open(Records_Out(), " -1\n"); }
