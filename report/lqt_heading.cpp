/*
 * Numbers the headings of a report, writes them and keeps the bookmark levels in step. The public
 * heading functions differ only in the bookmark mode or the layout switch and all pass through
 * Heading_V, which settles the bookmark code, formats the title, lets Count advance the counters
 * and hands the result to Heading_Line or Heading_Block, depending on the writer level. Everything
 * remembered between headings sits in the one state returned by H(). Lqt_Reset_Headings comes
 * before Lqt_Set_Level_Indent_Modes, because it overwrites all modes, and Lqt_Close_Bookmarks
 * comes after the last heading.
 */
#include "lqt_heading.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_file.h"
#include "lqt_grafic.h"
#include "lqt_layout.h"
#include "lqt_paragraph.h"
#include "lqt_records.h"
#include "ttool_output.h"
#include "module_state.h"

namespace {

constexpr double kIndentNarrow = 0.28;  // cm, indent mode 1
constexpr double kIndentWide = 0.48;    // cm, every other mode

// indents[i] always follows from indent_modes[i], so the two are changed together. layout_on is
// false only while Lqt_Heading_Count_Only runs.
struct LQT_HEADING_STATE {
    int counters[LQT_HEADING_LEVELS] = {};
    // Number of levels whose indents make up the hanging position. A deeper heading raises it, and
    // only a reset lowers it again.
    int numbered_depth = 3;
    int indent_modes[LQT_HEADING_LEVELS] = {1, 1, 1, 1, 1, 1};
    double indents[LQT_HEADING_LEVELS] = {kIndentNarrow, kIndentNarrow, kIndentNarrow,
                                          kIndentNarrow, kIndentNarrow, kIndentNarrow};
    bool no_hanging_indent = false;
    bool no_numbers = false;
    bool layout_on = true;
    int bookmark_depth = 2;
    int group_depth = 3;
    int last_bookmark_level = -1;
    // Room for six counters of up to 11 characters, each with its dot, and the terminator: 6 * 12
    // + 1 = 73 bytes.
    char last_number[LQT_HEADING_LEVELS * 12 + 1] = "???";
};

LQT_HEADING_STATE& H() { return Module_State<LQT_HEADING_STATE>(); }

double Indent_Of_Mode(int mode) { return mode == 1 ? kIndentNarrow : kIndentWide; }

int Clamp_Level(int level) { return std::clamp(level, 1, LQT_HEADING_LEVELS); }

// How a heading treats bookmarks.
enum class Bookmarks { usual, none, given_code };

// What the counting of one heading yields.
struct Numbered {
    int level = 1;             // 1..6
    std::string number;        // "1.2." (empty while numbers are off)
    std::string printed;       // the text of the heading line
    std::string bookmark;      // the bookmark name
    bool hanging = false;
    double hanging_position = 0.0;  // cm
};

// The left edge of heading titles under a hanging indent: the indents of the numbered
// levels, plus room for the number that grows with the depth.
double Hanging_Position() {
    // Depends on the numbered depth and not on the level of the heading, so titles of different
    // levels line up. Depth 3 with narrow indents gives 3 * 0.28 + 0.35 + 0.3 = 1.49 cm, depth 4
    // gives 1.12 + 0.35 + 0.2 = 1.67 cm.
    const LQT_HEADING_STATE& h = H();
    double pos = 0.0;
    for (int i = 0; i < h.numbered_depth && i < LQT_HEADING_LEVELS; ++i) pos += h.indents[i];
    pos += 0.35;
    if (h.numbered_depth == 3) pos += 0.3;
    else if (h.numbered_depth == 4) pos += 0.2;
    return pos;
}

// Expects a level of at least 1, because level - 1 is used as an index; Heading_V has dealt with 0
// and negative levels before.
Numbered Count(int level, const char* title) {
    LQT_HEADING_STATE& h = H();
    Numbered n;
    n.level = std::min(level, LQT_HEADING_LEVELS);
    // Must be raised before Hanging_Position is called below, which sums the indents over this
    // depth.
    h.numbered_depth = std::max(h.numbered_depth, n.level);
    if (h.numbered_depth < 1) h.numbered_depth = 1;
    h.counters[n.level - 1] += 1;
    // Index n.level is the next deeper level. Counters 1, 2, 3 and a heading of level 2 become 1,
    // 3, 0, which prints as "1.3.".
    for (int i = n.level; i < LQT_HEADING_LEVELS; ++i) h.counters[i] = 0;

    n.hanging = !h.no_hanging_indent;
    // The counters have already moved on, so numbers switched on again later continue behind the
    // unnumbered headings. last_number keeps its old value here.
    if (h.no_numbers) {
        n.printed = title;
        n.bookmark = title;
    } else {
        for (int i = 0; i < n.level; ++i) n.number += std::to_string(h.counters[i]) + ".";
        std::snprintf(h.last_number, sizeof h.last_number, "%s", n.number.c_str());
        const std::string marker = LQT_IC_HEADING_MARKER ""_ct;
        // The tab meets the tab stop that Heading_Line sets at the hanging position. The bookmark
        // name uses a blank in both cases.
        n.printed = marker + n.number + (n.hanging ? std::string(LQT_IC_TAB ""_ct) : std::string(" ")) + title;
        n.bookmark = marker + n.number + " " + title;
    }
    if (n.hanging) n.hanging_position = Hanging_Position();
    return n;
}

void Heading_Zero(FILE* f, const char* title) {
    LQT_setYPositionCM(f, 1, 0.114f);
    // The style in force is put back afterwards, as a level 0 line is not meant to alter the style
    // of the text around it.
    const int old_style = Lqt_Para_Get_Style();
    if (old_style != LQT_STYLE_BODY) Lqt_Para_Set_Style(LQT_STYLE_BODY);
    Lqt_Para_Printf(f, LQT_IC_EMPHASIS "%s" LQT_IC_REGULAR "\n"_ct, title);
    if (old_style != LQT_STYLE_BODY) Lqt_Para_Set_Style(old_style);
    Lqt_Para_End(f);
}

// raw_level is the level as the caller gave it. A heading of level 7 is counted as level 6 but
// compared with the bookmark depth as 7.
void Heading_Line(FILE* f, const Numbered& n, bool bookmark, int code, int raw_level) {
    const LQT_HEADING_STATE& h = H();
    if (h.layout_on) {
        // The number starts at the left edge; the margin set at the end then puts the following
        // text under the title.
        if (n.hanging) Lqt_Set_Left_Margin(f, 0.0);
        LQT_setYPositionCM(f, 1, 0.254f);
        LQT_reserveSpaceCM(f, 3.0f);
    }
    // Stands before the layout check so that a heading that is only counted still gets its
    // bookmark.
    if (bookmark && raw_level <= h.bookmark_depth) LQT_setBookmark(f, code, n.bookmark.c_str());
    if (!h.layout_on) return;

    Lqt_Para_Set_Style(n.level == 1 ? LQT_STYLE_TITLE : LQT_STYLE_BODY);
    if (n.hanging) Lqt_Para_Set_Tabs(17, nullptr, &n.hanging_position, 1);
    if (n.level == 1) {
        Lqt_Para_Printf(f, "%s\n", n.printed.c_str());
        Lqt_Para_Add_Space(0.1);
        Lqt_Para_End(f);
        LQT_setYPositionCM(f, 1, 0.1f);
    } else {
        Lqt_Para_Printf(f, LQT_IC_EMPHASIS "%s" LQT_IC_REGULAR "\n"_ct, n.printed.c_str());
        Lqt_Para_End(f);
    }
    if (n.hanging) Lqt_Set_Left_Margin(f, n.hanging_position);
}

// One text record of the graphic heading; levels 2 and 3 are drawn four times, a
// hundredth of a centimetre apart, to stand out.
void Block_Text(FILE* f, int level, double x, const std::string& text) {
    const char* t = text.c_str();
    auto record = [&](double rx, double ry) {
        Fprintf_If_Open(f, " 2 %lf %lf %c%s%c\n", rx, ry, BYTE_QUOTE_OPEN, t, BYTE_QUOTE_CLOSE);
    };
    if (level == 1) {
        record(x, 0.2);
    } else if (level <= 3) {
        record(x, 0.1);
        record(x + 0.01, 0.1);
        record(x, 0.11);
        record(x + 0.01, 0.11);
    } else {
        record(x, 0.1);
    }
}

void Heading_Block(FILE* f, const Numbered& n, bool bookmark, int code, int raw_level, const char* title) {
    const LQT_HEADING_STATE& h = H();
    if (h.layout_on) {
        Lqt_Set_Left_Margin(f, 0.0);
        LQT_reserveSpaceCM(f, 3.0f);
    }
    if (bookmark && raw_level <= h.bookmark_depth) {
        LQT_setBookmark(f, code, n.bookmark.c_str());
        LQT_setBookmark(f, LQT_BOOKMARK_END, "");
    }
    if (!h.layout_on) return;

    Fprintf_If_Open(f, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(f, "%d\n", -1);
    Fprintf_If_Open(f, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, n.level == 1 ? 0.8 : 0.7);
    Fprintf_If_Open(f, " 7 %d\n", n.level == 1 ? LQT_STYLE_TITLE : LQT_STYLE_BODY);
    if (n.hanging && !h.no_numbers) {
        // Each counter is a text of its own, placed at i times the indent of its level: 0, 0.28
        // and 0.56 cm for level 3 with narrow indents.
        for (int i = 0; i < n.level; ++i)
            Block_Text(f, n.level, i * h.indents[i], std::to_string(h.counters[i]) + ".");
        Block_Text(f, n.level, n.hanging_position, title);
    } else if (n.hanging) {
        Block_Text(f, n.level, n.hanging_position, title);
    } else {
        Block_Text(f, n.level, 0.0, n.printed);
    }
    Fprintf_If_Open(f, " -1\n");
    LQT_setYPositionCM(f, 1, -0.6f);
    Lqt_Set_Left_Margin(f, n.hanging ? n.hanging_position : 0.0);
}

void Heading_V(FILE* f, int level, Bookmarks mode, int given_code, const char* format, va_list args) {
    if (!f || level < 0) return;
    LQT_HEADING_STATE& h = H();

    int code = LQT_BOOKMARK_ENTRY;
    // The limit bookmark depth - 1 lies below the one for writing a bookmark, so in the usual mode
    // a heading that opens a level also gets the record that says so.
    if (mode != Bookmarks::none && level != 0 && level <= std::min(h.group_depth, h.bookmark_depth - 1)) {
        int to_close = 0;
        if (h.last_bookmark_level == level) to_close = 1;
        else if (h.last_bookmark_level > level) to_close = h.last_bookmark_level - level + 1;
        // Closes the levels from the last opened one up to and including this one: after level 3 a
        // heading of level 2 closes 3 - 2 + 1 = 2. A deeper heading closes none, and neither does
        // the first, as -1 is below every level.
        for (int i = 0; i < to_close; ++i) LQT_setBookmark(f, LQT_BOOKMARK_CLOSE_LEVEL, nullptr);
        h.last_bookmark_level = level;
        code = LQT_BOOKMARK_OPEN_LEVEL;
    }
    // Replaces only the code; the closing records above and last_bookmark_level have been handled
    // as usual.
    if (mode == Bookmarks::given_code) code = given_code;

    char title[LQT_HEADING_TITLE_MAX + 1] = "";
    // A null format leaves the title empty, and the heading is still counted.
    if (format) std::vsnprintf(title, sizeof title, format, args);

    if (level == 0) {
        Heading_Zero(f, title);
        return;
    }
    const Numbered n = Count(level, title);
    const bool bookmark = mode != Bookmarks::none;
    if (Lqt_Grafic_Get_Level() > LQT_LEVEL_OLDER_FORMS) Heading_Line(f, n, bookmark, code, level);
    else Heading_Block(f, n, bookmark, code, level, title);
    if (n.level == 1) LQT_setYPositionCM(f, 1, -0.19f);
}

} // namespace

// Bookmark depth, group depth and last_number keep their values. Open bookmark levels are
// forgotten without closing records, so close them first.
void Lqt_Reset_Headings(int depth, int indent_mode, unsigned flags) {
    LQT_HEADING_STATE& h = H();
    for (int& c : h.counters) c = 0;
    h.numbered_depth = std::min(depth, LQT_HEADING_LEVELS);
    for (int i = 0; i < LQT_HEADING_LEVELS; ++i) {
        h.indent_modes[i] = indent_mode;
        h.indents[i] = Indent_Of_Mode(indent_mode);
    }
    h.no_hanging_indent = (flags & LQT_HEADINGS_NO_HANGING_INDENT) != 0;
    h.no_numbers = (flags & LQT_HEADINGS_NO_NUMBERS) != 0;
    h.last_bookmark_level = -1;
}

// The array must hold at least as many modes as the numbered depth, up to 6. Deeper levels keep
// their mode.
void Lqt_Set_Level_Indent_Modes(const int* modes) {
    if (!modes) return;
    LQT_HEADING_STATE& h = H();
    for (int i = 0; i < h.numbered_depth && i < LQT_HEADING_LEVELS; ++i) {
        h.indent_modes[i] = modes[i];
        h.indents[i] = Indent_Of_Mode(modes[i]);
    }
}

void Lqt_Heading(FILE* f, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Heading_V(f, level, Bookmarks::usual, 0, format, args);
    va_end(args);
}

void Lqt_Heading_No_Bookmark(FILE* f, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Heading_V(f, level, Bookmarks::none, 0, format, args);
    va_end(args);
}

void Lqt_Heading_With_Code(FILE* f, int level, int code, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Heading_V(f, level, Bookmarks::given_code, code, format, args);
    va_end(args);
}

// Switches the layout off for this one call and then restores the previous value, so that later
// headings print as before.
void Lqt_Heading_Count_Only(FILE* f, int level, const char* format, ...) {
    LQT_HEADING_STATE& h = H();
    const bool layout = h.layout_on;
    h.layout_on = false;
    va_list args;
    va_start(args, format);
    Heading_V(f, level, Bookmarks::usual, 0, format, args);
    va_end(args);
    h.layout_on = layout;
}

void Lqt_Close_Bookmarks(FILE* f) {
    if (!f) return;
    LQT_HEADING_STATE& h = H();
    // One record per level: 2 after level 2, none for -1, so a second call writes nothing.
    for (int i = 0; i < h.last_bookmark_level; ++i) LQT_setBookmark(f, LQT_BOOKMARK_CLOSE_LEVEL, nullptr);
    h.last_bookmark_level = -1;
}

void Lqt_Set_Bookmark_Depth(int depth) { H().bookmark_depth = depth; }
void Lqt_Set_Group_Depth(int depth) { H().group_depth = depth; }
void Lqt_Numbers_Off() { H().no_numbers = true; }
void Lqt_Numbers_On() { H().no_numbers = false; }

// Points into the shared state; the next numbered heading overwrites the text, so copy it to keep
// it.
const char* Lqt_Last_Number() { return H().no_numbers ? nullptr : H().last_number; }

int Lqt_Last_Bookmark_Level() { return H().last_bookmark_level; }

int Lqt_Get_Level_Counter(int level) { return H().counters[Clamp_Level(level) - 1]; }
// The next heading of this level adds 1 first: set 4 to get number 5. Deeper counters stay as they
// are.
void Lqt_Set_Level_Counter(int level, int value) { H().counters[Clamp_Level(level) - 1] = value; }
void Lqt_Increment_Level_Counter(int level) { H().counters[Clamp_Level(level) - 1] += 1; }
