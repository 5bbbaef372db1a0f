/*
 * Turns printed text into paragraph blocks of the list file and decides when a running paragraph
 * must be closed and a new one opened. The setters write nothing; each text call compares the
 * current attributes with those last written and, on a difference, puts a closing record and a new
 * header before the text. State, both attribute records and the tab table sit in one shared
 * Para_Writer that is not tied to a file, so Lqt_Para_End has to finish a block before text goes
 * to another file. The record writers at the end keep no state and write what their arguments
 * hold.
 */
#include "lqt_paragraph.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "lqt_file.h"
#include "lqt_stdio_out.h"
#include "module_state.h"

namespace {

// FRESH is left once and not entered again. The first text opens a block; after that a non-empty
// text leaves LINE_START when it ends with a line feed and IN_LINE when it does not. Lqt_Para_End
// goes back to IDLE.
enum Para_State {
    FRESH = 0,      // nothing set yet
    IDLE = 1,       // attributes set, no paragraph open
    LINE_START = 2, // paragraph open, the next text starts a new line
    IN_LINE = 3,    // paragraph open, the last line has no line feed yet
};

struct Para_Writer {
    int state = FRESH;
    LQT_PARA_ATTR current;
    LQT_PARA_ATTR written;     // the attributes last written to the file
    // The generations cover what the attribute record cannot show: new contents of the tab table
    // behind the same tab_writer pointer, and resets. Only whether the two are equal matters.
    int current_generation = 0;
    int written_generation = 0;
    int tab_count = 0;         // 0..100, or -1 for one equidistant stop
    // With tab_count -1 only element 0 of both arrays counts: the unit flags and the distance.
    int tab_units[LQT_PARA_MAX_TABS] = {};
    double tab_positions[LQT_PARA_MAX_TABS] = {};
};

Para_Writer& writer() { return Module_State<Para_Writer>(); }

void ensure_started() {
    Para_Writer& w = writer();
    // Later calls stop here, so attributes already set survive.
    if (w.state != FRESH) return;
    w.current = LQT_PARA_ATTR{};
    w.written = LQT_PARA_ATTR{};
    w.current_generation = 0;
    w.written_generation = 0;
    w.tab_count = 0;
    w.state = IDLE;
}

// The installed tab writer: the module's tab table as a tab record.
int write_current_tabs(FILE* f, int) {
    // The table is read when the header is written, not when the tabs are set. The result is
    // turned round because an LQT_PARA_WRITER reports success as non-zero, while the record
    // functions return 0 for it.
    const Para_Writer& w = writer();
    int rc = w.tab_count < 0
                 ? Lqt_Para_Write_Equidistant_Tab(f, w.tab_units[0], w.tab_positions[0])
                 : Lqt_Para_Write_Tab_Record(f, 0, w.tab_units, w.tab_positions, w.tab_count);
    return rc == 0 ? 1 : 0;
}

// The tab writer is the same function for every table, so two different tables look equal in the
// attribute record; the raised generation is what makes the next text open a new paragraph. The
// writer stays set after a clear as well, and the header then carries the empty tab record "0x0
// 0".
void tabs_changed() {
    Para_Writer& w = writer();
    ++w.current_generation;
    w.current.tab_writer = write_current_tabs;
}

void clear_tabs_if_set() {
    Para_Writer& w = writer();
    // A list (above 0) and the equidistant stop (-1) both count as set. With nothing set the
    // generation stays, so a needless clear does not split the running paragraph.
    if (w.tab_count == 0) return;
    w.tab_count = 0;
    tabs_changed();
}

// Compares stored bytes, not numbers: a NaN equals its own copy and does not force a new paragraph
// at each text, while 0.0 and -0.0 count as different.
bool same_bytes(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Covers every field of the record. A field added to LQT_PARA_ATTR must be added here too, or a
// change to it alone goes unnoticed and the text runs on under the old header.
bool same_attributes(const LQT_PARA_ATTR& a, const LQT_PARA_ATTR& b) {
    return a.flags == b.flags && a.header_writer_a == b.header_writer_a && a.header_writer_b == b.header_writer_b &&
           a.style == b.style && same_bytes(a.space, b.space) && same_bytes(a.second_value, b.second_value) &&
           a.space_unit_flags == b.space_unit_flags && a.second_value_unit_flags == b.second_value_unit_flags &&
           same_bytes(a.left_margin, b.left_margin) && same_bytes(a.right_margin, b.right_margin) &&
           a.left_margin_unit_flags == b.left_margin_unit_flags &&
           a.right_margin_unit_flags == b.right_margin_unit_flags && same_bytes(a.line_factor, b.line_factor) &&
           a.count_a == b.count_a && a.count_b == b.count_b && a.tab_writer == b.tab_writer &&
           a.user_value == b.user_value;
}

// The closing record after the paragraph of the last-written attributes, carrying
// the current space.
LQT_PARA_END closing_record() {
    const Para_Writer& w = writer();
    LQT_PARA_END end;
    // Needs 0x80 in the paragraph being closed and in the current attributes.
    if ((w.current.flags & 0x80) && (w.written.flags & 0x80)) end.flags |= LQT_PARA_END_KEEP;
    // The space is zeroed once a header is out, so a value found here was added since then. Adding
    // 0.3 and then 0.2 cm gives the bit 0x1000 and the value 0.5.
    if (w.current.space != 0.0) {
        end.flags |= LQT_PARA_END_HAS_SPACE;
        end.value = w.current.space;
    }
    if (w.written.flags & LQT_PARA_END_FLAG) end.flags |= LQT_PARA_END_FLAG;
    return end;
}

// Marks the current attributes as written.
void attributes_written() {
    Para_Writer& w = writer();
    w.written = w.current;
    w.written_generation = w.current_generation;
}

// Opens a block, or switches to a new paragraph inside the open one when the
// attributes changed since they were last written.
int open_or_switch(FILE* f) {
    Para_Writer& w = writer();
    if (w.state == IDLE) {
        // No closing record precedes the first header, so the header itself carries the pending
        // space. It is zeroed afterwards, or the next closing record would write the same space
        // again.
        if (Lqt_Para_Write_Header(f, &w.current, true) < 0 || Lqt_Para_Write_Minus_One(f) < 0) return -1;
        w.current.space = 0.0;
        attributes_written();
        w.state = LINE_START;
        w.current_generation = 0;
        w.written_generation = 0;
        return 0;
    }
    if (same_attributes(w.current, w.written) && w.current_generation == w.written_generation) return 0;
    // The end-of-text keyword needs a line of its own. Text that would have continued an open line
    // therefore starts a new one after an attribute change.
    if (w.state == IN_LINE) {
        if (Lqt_Stdio_Fprintf(f, "%s", "\n") < 0) return -1;
        w.state = LINE_START;
    }
    // Built before the space is zeroed: the closing record takes the space and the header after it
    // has none, so the gap is written once.
    LQT_PARA_END end = closing_record();
    if (Lqt_Para_Write_End_Of_Text(f) < 0 || Lqt_Para_Write_End_Record(f, &end, false) < 0) return -1;
    w.current.space = 0.0;
    if (Lqt_Para_Write_Header(f, &w.current, false) < 0 || Lqt_Para_Write_Minus_One(f) < 0) return -1;
    attributes_written();
    return 0;
}

// Writes the text line by line: a line starts with one blank, a line feed ends it.
int write_lines(FILE* f, const char* text) {
    Para_Writer& w = writer();
    const char* p = text;
    // From the start of a line, "a\nb" goes out as " a", a line feed and " b", and the state stays
    // IN_LINE; a following "c" then makes it " bc" without a second blank. An empty text writes
    // nothing here, though the paragraph has been opened by then.
    while (*p) {
        const char* lf = std::strchr(p, '\n');
        int len = lf ? static_cast<int>(lf - p) : static_cast<int>(std::strlen(p));
        if (w.state != IN_LINE) {
            // The blank also keeps text apart from keywords: a text line "#END_OF_TEXT" goes out
            // as " #END_OF_TEXT".
            if (Lqt_Stdio_Fprintf(f, "%s", " ") < 0) return -1;
            w.state = IN_LINE;
        }
        // The text is an argument, not the format, so percent signs in it are printed as they
        // stand.
        if (Lqt_Stdio_Fprintf(f, "%.*s", len, p) < 0) return -1;
        if (!lf) break;
        if (Lqt_Stdio_Fprintf(f, "%s", "\n") < 0) return -1;
        w.state = LINE_START;
        p = lf + 1;
    }
    return 0;
}

int print_text(FILE* f, const char* text) {
    ensure_started();
    Para_Writer& w = writer();
    if (w.state != IDLE && w.state != LINE_START && w.state != IN_LINE) return -1;
    if (open_or_switch(f) < 0) return -1;
    return write_lines(f, text);
}

} // namespace

// Bit 0x2 is tested first, so flags 3 give 2, and flags 0 give 4.
int Lqt_Para_Unit_Code(int unit_flags) {
    if (unit_flags & 0x2) return 2;
    if (unit_flags & 0x1) return 1;
    return 4;
}

// --- Attributes ---------------------------------------------------------------------

void Lqt_Para_Reset_Attributes() {
    // The generation rises even when the attributes were at their defaults already, so the next
    // text in an open block starts a new paragraph. Space added but not yet written is dropped.
    ensure_started();
    Para_Writer& w = writer();
    w.current = LQT_PARA_ATTR{};
    w.tab_count = 0;
    ++w.current_generation;
}

void Lqt_Para_Set_Style(int style) {
    ensure_started();
    writer().current.style = style;
}

int Lqt_Para_Get_Style() {
    ensure_started();
    return writer().current.style;
}

// Amounts add up until a header or closing record takes them. In an open block, added space alone
// is enough to start a new paragraph.
void Lqt_Para_Add_Space(double cm) {
    ensure_started();
    writer().current.space += cm;
}

void Lqt_Para_Set_Second_Value(double value) {
    ensure_started();
    writer().current.second_value = value;
}

double Lqt_Para_Get_Second_Value() {
    ensure_started();
    return writer().current.second_value;
}

void Lqt_Para_Set_Line_Factor(double factor) {
    ensure_started();
    writer().current.line_factor = factor;
}

double Lqt_Para_Get_Line_Factor() {
    ensure_started();
    return writer().current.line_factor;
}

void Lqt_Para_Set_Left_Margin(double cm) {
    ensure_started();
    writer().current.left_margin = cm;
}

double Lqt_Para_Get_Left_Margin() {
    ensure_started();
    return writer().current.left_margin;
}

void Lqt_Para_Set_Right_Margin(double cm) {
    ensure_started();
    writer().current.right_margin = cm;
}

double Lqt_Para_Get_Right_Margin() {
    ensure_started();
    return writer().current.right_margin;
}

// Caller bits missing from the argument are cleared, and other bits in it are ignored: 0x92 leaves
// 0x80 set and 0x8 and 0x100 cleared.
void Lqt_Para_Set_Flag_Bits(unsigned bits) {
    ensure_started();
    LQT_PARA_ATTR& a = writer().current;
    a.flags = static_cast<int>((static_cast<unsigned>(a.flags) & ~LQT_PARA_CALLER_BITS) |
                               (bits & LQT_PARA_CALLER_BITS));
}

// Marks the last-written record, not the current one. The two then differ, so the next text closes
// the paragraph even without another change. Opening a block overwrites the written record, so the
// call takes effect only while a block is open.
void Lqt_Para_Set_End_Flag() {
    ensure_started();
    writer().written.flags |= LQT_PARA_END_FLAG;
}

void Lqt_Para_Set_Tabs(int unit, const int* units, const double* positions, int n) {
    Para_Writer& w = writer();
    if (n <= 0 || !positions) {
        clear_tabs_if_set();
        return;
    }
    // The stops are copied, so the caller's arrays need not outlive the call; of 150 stops the
    // first 100 are kept. Setting the same stops again still counts as a change.
    w.tab_count = std::min(n, LQT_PARA_MAX_TABS);
    for (int i = 0; i < w.tab_count; ++i) {
        w.tab_units[i] = units ? units[i] : unit;
        w.tab_positions[i] = positions[i];
    }
    tabs_changed();
}

void Lqt_Para_Set_Equidistant_Tab(int unit, double distance) {
    Para_Writer& w = writer();
    // Negated so that a NaN distance clears the stops too.
    if (!(distance > 0.0)) {
        clear_tabs_if_set();
        return;
    }
    w.tab_count = -1;
    w.tab_units[0] = unit;
    w.tab_positions[0] = distance;
    tabs_changed();
}

void Lqt_Para_Clear_Tabs() { clear_tabs_if_set(); }

// --- Text -----------------------------------------------------------------------------

int Lqt_Para_Printf(FILE* f, const char* format, ...) {
    if (!f || !format) return -1;
    char text[LQT_PARA_TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    // The result is the length the whole text needs, so 1000 or more means it was cut. Returning
    // here leaves file and paragraph state untouched; 999 characters still fit with the
    // terminator.
    if (n < 0 || n >= LQT_PARA_TEXT_SIZE) return -1;
    return print_text(f, text);
}

int Lqt_Para_Print_Text(FILE* f, const char* text) {
    if (!f || !text) return -1;
    char collapsed[LQT_PARA_TEXT_SIZE];
    if (Lqt_Collapse_Percent(collapsed, sizeof collapsed, text) < 0) return -1;
    return print_text(f, collapsed);
}

int Lqt_Para_End(FILE* f) {
    Para_Writer& w = writer();
    if (w.state == FRESH) {
        ensure_started(); // also sets the last-written attributes and generation
    }
    int rc = -1;
    if (f && (w.state == LINE_START || w.state == IN_LINE)) {
        rc = 0;
        if (w.state == IN_LINE && Lqt_Stdio_Fprintf(f, "%s", "\n") < 0) rc = -1;
        // Must come before the reset below, since it reads the space and the 0x80 bit of the
        // current attributes.
        LQT_PARA_END end = closing_record();
        if (rc == 0 && (Lqt_Para_Write_End_Of_Text(f) < 0 || Lqt_Para_Write_End_Record(f, &end, true) < 0))
            rc = -1;
    }
    // With or without a file, the next paragraph starts from the defaults.
    w.current = LQT_PARA_ATTR{};
    w.tab_count = 0;
    w.state = IDLE;
    ++w.current_generation;
    return rc;
}

// --- Record writers -------------------------------------------------------------------

int Lqt_Para_Write_Header(FILE* f, const LQT_PARA_ATTR* attrs, bool with_keyword) {
    if (!f) return -1;
    const LQT_PARA_ATTR defaults;
    const LQT_PARA_ATTR& a = attrs ? *attrs : defaults;
    // The presence bits announce which lines follow, so they are worked out from the values and
    // not taken from the caller; these conditions and those of the lines below must stay in step.
    // With flags 0x80, style 4, space 0.5 and line factor 1.2 the word is 0x490, followed by "4",
    // "2 0.5" and "1.2".
    unsigned flags = static_cast<unsigned>(a.flags) &
                     ~(LQT_PARA_HAS_WRITER_A | LQT_PARA_HAS_WRITER_B | LQT_PARA_HAS_SPACE | LQT_PARA_HAS_MARGINS |
                       LQT_PARA_HAS_TABS | LQT_PARA_HAS_COUNTS | LQT_PARA_HAS_LINE_FACTOR |
                       LQT_PARA_HAS_SECOND_VALUE);
    if (a.header_writer_a) flags |= LQT_PARA_HAS_WRITER_A;
    if (a.header_writer_b) flags |= LQT_PARA_HAS_WRITER_B;
    if (a.space != 0.0) flags |= LQT_PARA_HAS_SPACE;
    // One margin is enough: the line holds both, the other one as 0.
    if (a.left_margin != 0.0 || a.right_margin != 0.0) flags |= LQT_PARA_HAS_MARGINS;
    if (a.tab_writer) flags |= LQT_PARA_HAS_TABS;
    if (a.count_a != 0 || a.count_b != 0) flags |= LQT_PARA_HAS_COUNTS;
    if (a.line_factor != 1.0) flags |= LQT_PARA_HAS_LINE_FACTOR;
    if (a.second_value != 0.0) flags |= LQT_PARA_HAS_SECOND_VALUE;

    if (with_keyword && Lqt_Stdio_Fprintf(f, "\n%s\n", LQT_KEY_SHOWPARA) < 0) return -1;
    if (Lqt_Stdio_Fprintf(f, "0x%x\n", flags) < 0) return -1;
    if (a.header_writer_a && !a.header_writer_a(f, a.user_value)) return -1;
    if (a.header_writer_b && !a.header_writer_b(f, a.user_value)) return -1;
    if (Lqt_Stdio_Fprintf(f, "%d\n", a.style) < 0) return -1;
    if ((flags & LQT_PARA_HAS_SPACE) &&
        Lqt_Stdio_Fprintf(f, "%d %.6g\n", Lqt_Para_Unit_Code(a.space_unit_flags), a.space) < 0)
        return -1;
    if ((flags & LQT_PARA_HAS_MARGINS) &&
        Lqt_Stdio_Fprintf(f, "%d %.6g %d %.6g\n", Lqt_Para_Unit_Code(a.left_margin_unit_flags), a.left_margin,
                          Lqt_Para_Unit_Code(a.right_margin_unit_flags), a.right_margin) < 0)
        return -1;
    // From here the lines do not follow the order of their bits: tabs (0x40), line factor (0x400),
    // second value (0x800), and counts (0x200) last.
    if (a.tab_writer && !a.tab_writer(f, a.user_value)) return -1;
    if ((flags & LQT_PARA_HAS_LINE_FACTOR) && Lqt_Stdio_Fprintf(f, "%.6g\n", a.line_factor) < 0) return -1;
    if ((flags & LQT_PARA_HAS_SECOND_VALUE) &&
        Lqt_Stdio_Fprintf(f, "%d %.6g\n", Lqt_Para_Unit_Code(a.second_value_unit_flags), a.second_value) < 0)
        return -1;
    if ((flags & LQT_PARA_HAS_COUNTS) && Lqt_Stdio_Fprintf(f, "%d %d\n", a.count_a, a.count_b) < 0) return -1;
    return 0;
}

int Lqt_Para_Write_Block_Header(FILE* f, const LQT_PARA_ATTR* attrs) { return Lqt_Para_Write_Header(f, attrs, true); }

int Lqt_Para_Write_End_Record(FILE* f, const LQT_PARA_END* end, bool last) {
    if (!f) return -1;
    const LQT_PARA_END none;
    const LQT_PARA_END& e = end ? *end : none;
    unsigned flags = static_cast<unsigned>(e.flags);
    // The argument last decides about 0x4, whatever the caller's flags say. Flags 0x1000 with the
    // value 0.5 give "0x1004" and "2 0.5" when another header follows.
    flags = last ? (flags & ~LQT_PARA_END_MORE) : (flags | LQT_PARA_END_MORE);
    if (Lqt_Stdio_Fprintf(f, "0x%x\n", flags) < 0) return -1;
    if ((flags & LQT_PARA_END_HAS_SPACE) &&
        Lqt_Stdio_Fprintf(f, "%d %.6g\n", Lqt_Para_Unit_Code(e.value_unit_flags), e.value) < 0)
        return -1;
    // Otherwise the next header follows directly, and the "-1" comes after that header.
    if (last) return Lqt_Para_Write_Minus_One(f);
    return 0;
}

// Writes the two records only; the end-of-text line before them and the "-1" after the header are
// the caller's part.
int Lqt_Para_Write_Switch(FILE* f, const LQT_PARA_END* end, const LQT_PARA_ATTR* attrs) {
    if (Lqt_Para_Write_End_Record(f, end, false) < 0) return -1;
    return Lqt_Para_Write_Header(f, attrs, false);
}

int Lqt_Para_Write_Final_Close(FILE* f, const LQT_PARA_END* end) { return Lqt_Para_Write_End_Record(f, end, true); }

int Lqt_Para_Write_Minus_One(FILE* f) {
    if (!f) return -1;
    return Lqt_Stdio_Fprintf(f, "%s", "-1\n") < 0 ? -1 : 0;
}

int Lqt_Para_Write_End_Of_Text(FILE* f) {
    if (!f) return -1;
    return Lqt_Stdio_Fprintf(f, "%s\n", LQT_KEY_END_OF_TEXT) < 0 ? -1 : 0;
}

int Lqt_Para_Write_Tab_Record(FILE* f, int unit, const int* units, const double* positions, int n) {
    if (!f) return -1;
    // Missing positions count as no stops. Two stops at 2 and 5 with unit flags 2 give "0x0 2", "2
    // 2" and "2 5".
    if (n < 0 || !positions) n = 0;
    if (Lqt_Stdio_Fprintf(f, "0x%x %d\n", 0u, n) < 0) return -1;
    for (int i = 0; i < n; ++i) {
        int code = Lqt_Para_Unit_Code(units ? units[i] : unit);
        if (Lqt_Stdio_Fprintf(f, "%d %.6g\n", code, positions[i]) < 0) return -1;
    }
    return 0;
}

// The flag word 0x2 tells this record from a stop list with 0x0; no count follows, just one unit
// code and the distance.
int Lqt_Para_Write_Equidistant_Tab(FILE* f, int unit, double distance) {
    if (!f) return -1;
    if (Lqt_Stdio_Fprintf(f, "0x%x\n", 2u) < 0) return -1;
    return Lqt_Stdio_Fprintf(f, "%d %.6g\n", Lqt_Para_Unit_Code(unit), distance) < 0 ? -1 : 0;
}
