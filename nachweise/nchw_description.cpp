/*
 * Draws the properties of a verification type into a rectangle of a sheet. Both public drawing
 * functions end in Draw_Panel and differ in their captions and in the offset of the value column;
 * the one that takes a position first finds the type among those the host's filter passes and
 * corrects its codes in the shared type record. Draw_Panel carries y downwards from line to line,
 * so a description broken into several lines pushes down everything below it.
 */
#include "nchw_description.h"

#include <cstdio>
#include <string>

#include "nchw_manager_state.h"
#include "nchw_pages.h"
#include "nchw_typ_texts.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

constexpr int kBold = RFONT_NORMAL | 0x10000;
constexpr int kLine = 14;

// The captions and value_dx belong together: the longer captions need the wider offset (162
// instead of 75 pixels), or the values would be drawn over them.
struct Labels {
    const char* combination_types;
    const char* combination_rule;
    int value_dx;
};

void Label(int x, int y, const char* text) {
    Pop_RFont(kBold);
    pxText(x, y, text, -1);
    Push_RFont();
}

void Value(int x, int y, const char* text) {
    Pop_RFont(RFONT_NORMAL);
    pxText(x, y, text, -1);
    Push_RFont();
}

// A value of the type file that may be longer than the panel: broken into lines ending
// before right. Returns the y of the last line.
int Wrapped_Value(int x, int y, int right, const char* text) {
    // The first line stays at y and y grows before each further one: three lines from y = 100
    // stand at 100, 114 and 128, and 128 is returned. An empty text draws nothing and returns y
    // unchanged, which leaves one blank line.
    const std::vector<std::string> lines = Nchw_Broken_Lines(text, RFONT_NORMAL, right - x);
    for (size_t i = 0; i < lines.size(); ++i) Value(x, i ? y += kLine : y, lines[i].c_str());
    return y;
}

void Draw_Panel(int left, int top, int right, int bottom, const NCHW_TYP* t, const Labels& labels) {
    int v[4];
    // The caller's view is kept here and set again at the end, also for a null type.
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    Clear_Sheet_Rect(left, top, right, bottom);
    pxView(left, top, right, bottom);
    if (t) {
        pxFgc(BLACK_CI);
        const int lx = left + 5, vx = left + 5 + labels.value_dx;
        int y = top + 15;
        Label(lx, y, "BEZEICHNUNG:");
        Value(vx, y, Trim_Copy(t->name));
        y = Wrapped_Value(vx, y + kLine, right - 5, t->text);
        char number[40];
        std::snprintf(number, sizeof number, "interne Nummer = %d", t->id);
        Value(vx, y += kLine, number);
        Label(lx, y += kLine + 6, "MATERIAL:");
        Value(vx, y, Nchw_Material_Text(t->materials));
        Label(lx, y += kLine + 6, labels.combination_types);
        Value(vx, y, Nchw_Extr_Line(t));
        Value(vx, y += kLine, Nchw_Lkom_Line(t));
        Label(lx, y += kLine + 6, "NACHWEISTYP:");
        Value(vx, y, Nchw_Kind_Text(t->kind_allowed));
        // Only a type that allows serviceability alone shows its combination; with kind 3 (both
        // kinds) the line is left out and the rest moves up.
        if (t->kind_allowed == 2) {
            Label(lx, y += kLine, "KOMBINATION:");
            Value(vx, y, Nchw_Comb_Text(t->comb_allowed));
        }
        Label(lx, y += kLine + 6, labels.combination_rule);
        Value(vx, y, Nchw_Rule_Text(t->rule_allowed));
        Label(lx, y += kLine, "OPTIONEN:");
        Value(vx, y, t->n_buttons > 0 ? "einstellbar" : "keine");
        Label(lx, y += kLine, "RECHENMODUS:");
        Value(vx, y, Nchw_Calc_Mode_Text(t->calc_mode));
    }
    pxView(v[0], v[1], v[2], v[3]);
}

bool Known_Material(int m) { return (m >= 1 && m <= 8) || m == 16 || m == 32; }

} // namespace

std::vector<std::string> Nchw_Broken_Lines(const char* text, int font, int width) {
    std::vector<std::string> lines;
    Pop_RFont(font);
    std::string rest = text ? text : "";
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so everything is
    // erased and no line results.
    rest.erase(rest.find_last_not_of(' ') + 1);  // the files pad their texts with blanks
    int extent[4];
    while (!rest.empty()) {
        size_t end = rest.size();
        // Starts with the whole rest and steps back blank by blank until the piece fits. With no
        // blank left the single word is taken although it is too wide; a blank at position 0 is no
        // break either, since it would give an empty line.
        while (pxQTxX(rest.c_str(), static_cast<int>(end), extent) > width) {
            const size_t blank = rest.rfind(' ', end - 1);
            if (blank == std::string::npos || blank == 0) break;
            end = blank;
        }
        lines.push_back(rest.substr(0, end));
        const size_t next = rest.find_first_not_of(' ', end);
        rest.erase(0, next == std::string::npos ? rest.size() : next);
    }
    Push_RFont();
    return lines;
}

NCHW_TYP* Nchw_Shown_Typ(int n) {
    if (n < 0) return nullptr;
    // n is counted down only at types that pass the filter, because && skips the decrement for the
    // others: n = 1 passes over the first shown type and returns the second.
    for (NCHW_TYP* t = Nchw_Typen.first; t; t = t->next)
        if (Nchw_Type_Shown(t) && n-- == 0) return t;
    return nullptr;
}

int Nchw_Shown_Typ_Count() {
    int n = 0;
    for (NCHW_TYP* t = Nchw_Typen.first; t; t = t->next) n += Nchw_Type_Shown(t);
    return n;
}

void Draw_Nchw_Typ_Description(int left, int top, int right, int bottom, int n) {
    NCHW_TYP* t = Nchw_Shown_Typ(n);
    if (!t) t = Nchw_Shown_Typ(0);
    if (t) {
        // The corrections go into the type record itself and so outlast the drawing. The kind
        // comes before the combination because the latter is checked only for kind 2: a kind of 5
        // becomes 0 and the combination stays as it was.
        if (!Known_Material(t->materials)) t->materials = 63;
        if (t->kind_allowed < 1 || t->kind_allowed > 3) t->kind_allowed = 0;
        if (t->kind_allowed == 2 && (t->comb_allowed < 1 || t->comb_allowed > 8)) t->comb_allowed = 7;
    }
    Draw_Panel(left, top, right, bottom, t, Labels{"KOMBI-TYPEN:", "KOMBI-REGEL:", 75});
}

void Draw_Nchw_Typ_Panel(int left, int top, int right, int bottom, const NCHW_TYP* type) {
    Draw_Panel(left, top, right, bottom, type, Labels{"KOMBINATIONSTYPEN:", "KOMBINATIONSREGEL:", 162});
}
