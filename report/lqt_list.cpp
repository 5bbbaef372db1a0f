/*
 * Prints tables through the paragraph calls. Lqt_List_Begin sets style, tab stops and the column
 * counter, Cell_Text adds the tab or line end to each cell and moves the counter, and Lqt_List_End
 * ends the paragraph and resets the state. The row helpers pass three cells in turn to
 * Lqt_List_Cell, so they fill one row only in a three-column list whose counter stands at 0.
 * Lqt_List_Begin gets no file and cannot end a paragraph itself, which is why a list begun over an
 * open one leaves that to its first cell.
 */
#include "lqt_list.h"

#include <cstdarg>
#include <string>
#include <vector>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_layout.h"
#include "lqt_paragraph.h"
#include "lqt_text.h"
#include "numeric.h"
#include "module_state.h"

namespace {

// While a list is open, column is the 0-based index of the next cell; it is -1 when closed.
struct List_State {
    int style = LQT_STYLE_PLAIN;
    bool open = false;
    bool close_previous = false;
    bool first_at_margin = false;
    int columns = 0;
    int column = -1;
    std::vector<double> tabs;  // the tab stops of the list, cm
};

List_State& List_S() { return Module_State<List_State>(); }

// The style is left as it is, so one set by Lqt_Set_List_Style holds for later lists too.
void Close() {
    List_State& s = List_S();
    s.open = false;
    s.close_previous = false;
    s.first_at_margin = false;
    s.columns = 0;
    s.column = -1;
    s.tabs.clear();
}

void Apply_Style_And_Tabs() {
    Lqt_Para_Set_Style(List_S().style);
    Lqt_Para_Set_Tabs(2, nullptr, List_S().tabs.data(), static_cast<int>(List_S().tabs.size()));
}

int Cell_Text(FILE* f, std::string cell) {
    List_State& s = List_S();
    if (!s.open) return 0;
    if (s.close_previous) {
        // The list begun while another was open starts here, after the old paragraph.
        Lqt_Para_End(f);
        // Cleared at once, so that only the first cell of the new list ends the old paragraph.
        s.close_previous = false;
        s.column = 0;
        Apply_Style_And_Tabs();
    }
    Lqt_Para_Set_Style(s.style);
    // With three columns the cell at index 2 ends the line; with one column each cell does.
    const bool last = s.column >= s.columns - 1;
    if (last) cell += '\n';
    // A first column at the margin has no tab stop of its own, so its cell must not carry a tab.
    // Positions 0, 5, 9 give the stops 5 and 9, and only the second and third cells are tabbed;
    // positions 2, 5, 9 give three stops and all three cells are tabbed.
    if (s.column == 0 && s.first_at_margin) Lqt_Para_Print_Text(f, cell.c_str());
    else Lqt_Para_Print_Text(f, (std::string(LQT_IC_TAB ""_ct) + cell).c_str());
    s.column = last ? 0 : s.column + 1;
    return s.column;
}

// Longer text is cut at LQT_TEXT_MAX characters, and a null format gives an empty cell.
std::string Format_V(const char* format, va_list args) {
    char text[LQT_TEXT_MAX + 1] = "";
    if (format) std::vsnprintf(text, sizeof text, format, args);
    return text;
}

// The format must take exactly one double, since that is what is passed; "%d" here would be
// undefined behaviour.
std::string Format_Number(const char* format, double value) {
    char text[LQT_TEXT_MAX + 1] = "";
    if (format) std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

void Lqt_Set_List_Style(int style) { List_S().style = style; }
int Lqt_Get_List_Style() { return List_S().style; }

void Lqt_List_Begin(int n, const double* positions) {
    List_State& s = List_S();
    Lqt_Para_Set_Style(s.style);
    if (n <= 0) {
        Close();
        return;
    }
    // Null positions count as a first column at the margin and leave the list without tab stops.
    // The test for null must come first, before positions[0] is read.
    const bool first_at_margin = !positions || Round_to_Digits(positions[0], 2) == 0.0;
    s.tabs.clear();
    if (positions)
        for (int i = first_at_margin ? 1 : 0; i < n; ++i) s.tabs.push_back(positions[i]);
    s.first_at_margin = first_at_margin;
    Lqt_Para_Set_Tabs(2, nullptr, s.tabs.data(), static_cast<int>(s.tabs.size()));
    // Must be tested before open is set below; the other way round, each list would look as if it
    // followed an open one.
    if (s.open) s.close_previous = true;
    s.open = true;
    s.columns = n;
    s.column = 0;
}

void Lqt_List_Begin2(double p1, double p2) {
    const double p[] = {p1, p2};
    Lqt_List_Begin(2, p);
}

void Lqt_List_Begin3(double p1, double p2, double p3) {
    const double p[] = {p1, p2, p3};
    Lqt_List_Begin(3, p);
}

int Lqt_List_Cell(FILE* f, const char* format, ...) {
    if (!List_S().open) return 0;
    va_list args;
    va_start(args, format);
    std::string cell = Format_V(format, args);
    va_end(args);
    return Cell_Text(f, cell);
}

void Lqt_List_Row3(FILE* f, const char* cell1, const char* cell2, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string third = Format_V(format, args);
    va_end(args);
    // Finished texts go through "%s", so that a percent sign in them is not read as a format
    // again.
    Lqt_List_Cell(f, "%s", cell1 ? cell1 : "");
    Lqt_List_Cell(f, "%s", cell2 ? cell2 : "");
    Lqt_List_Cell(f, "%s", third.c_str());
}

void Lqt_List_Compare_Row(FILE* f, const char* cell1, const char* cell2, const char* format_a, double a,
                          char relation, const char* format_b, double b) {
    Lqt_List_Compare_Row_Flagged(f, cell1, cell2, format_a, a, relation, format_b, b, 1, nullptr);
}

void Lqt_List_Compare_Row_Flagged(FILE* f, const char* cell1, const char* cell2, const char* format_a, double a,
                                  char relation, const char* format_b, double b, int ok, const char* note) {
    const std::string va = Format_Number(format_a, a), vb = Format_Number(format_b, b);
    const std::string rel = std::string(" ") + relation + " ";
    std::string third;
    if (ok) {
        third = va + rel + vb;
    } else {
        const std::string bold = LQT_IC_BOLD ""_ct;
        // Each value gets its own pair of bold codes and the relation stands between the pairs.
        // With a = 3.5, '>' and b = 2 the text reads "3.5 > 2", then two blanks and the note.
        third = bold + va + bold + rel + bold + vb + bold + "  " + (note ? note : "");
    }
    Lqt_List_Cell(f, "%s", cell1 ? cell1 : "");
    Lqt_List_Cell(f, "%s", cell2 ? cell2 : "");
    Lqt_List_Cell(f, "%s", third.c_str());
    if (ok) return;
    // The third cell has ended the row, so the mark first goes back up by one line and then uses
    // the text width as its left margin. The saved margin must be put back, or what follows would
    // start at the right edge too.
    const double left = Lqt_Para_Get_Left_Margin();
    Lqt_Para_Add_Space(-LQT_LINE_CM);
    Lqt_Para_Set_Left_Margin(Lqt_Get_Text_Width());
    Lqt_Para_Printf(f, LQT_IC_BOLD "!!\n"_ct);
    Lqt_Para_Set_Left_Margin(left);
}

// The open flag is not tested, so the running paragraph is ended even when no list has been begun.
void Lqt_List_End(FILE* f) {
    Lqt_Para_End(f);
    Close();
}

void Lqt_Para_Add_Lines(double n) { Lqt_Para_Add_Space(n * LQT_LINE_CM); }
