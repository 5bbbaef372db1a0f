/*
 * Collects formatted lines in a fixed set of lists and later hands a list to an installed printer.
 * A list must be initialised before entries are added, as adding to an unused one does nothing.
 * Blank and other entries share the slots, so the next free slot is the sum of both counts. The
 * lists, the column positions and the printer live in one shared state reached through S().
 */
#include "lqt_text_list.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "lqt_codes.h"

namespace {

constexpr int kBlankCompare = 99; // characters of a format compared against blanks

struct TextListState {
    LQT_TEXT_LIST lists[LQT_TEXT_LISTS];
    double positions[3] = {0.0, 0.0, 0.0};
    LQT_TEXT_LIST_PRINTER printer = nullptr;
};

TextListState& S() {
    // Created on the first call, so it is ready even when another file's static initialisation
    // installs the printer.
    static TextListState s;
    return s;
}

// Judges the format and not the finished text: "%s" with an empty argument is no blank entry,
// while an empty format is one.
bool All_Blanks(const char* format) {
    for (int i = 0; i < kBlankCompare && format[i]; ++i)
        if (format[i] != ' ') return false;
    return true;
}

// The widest entry after entry number `number` (0-based, blank entries not counted)
// of display width `width` came in.
int Widest_After(const LQT_TEXT_LIST& l, int number, int width) {
    const double* p = S().positions;
    switch (l.kind) {
    case LQT_TEXT_LIST_TWO_COLUMNS:
        if (number % 2 == 0) return l.widest;
        // Only the second column can set the width here: a text of 10 characters with p[1] = 7.5
        // gives 17.
        return std::max(l.widest, static_cast<int>(width + p[1]));
    case LQT_TEXT_LIST_THREE_COLUMNS:
        if (number % 3 == 0) return l.widest;
        return std::max(l.widest, static_cast<int>(width + p[2]));
    default:
        return std::max(l.widest, width);
    }
}

} // namespace

// The unsigned index covers negative values too: converted, they become huge and yield null.
LQT_TEXT_LIST* Lqt_Text_List(unsigned index) { return index < LQT_TEXT_LISTS ? &S().lists[index] : nullptr; }

const double* Lqt_Text_List_Positions() { return S().positions; }

void Init_Lqt_Text_List(unsigned index) {
    LQT_TEXT_LIST* l = Lqt_Text_List(index);
    if (!l) return;
    // Only the flag and counters are reset; old texts stay in their slots until overwritten.
    l->used = 1;
    l->entries = 0;
    l->blanks = 0;
    l->widest = 0;
}

void Init_Lqt_Text_List2(unsigned index, double first, double second) {
    LQT_TEXT_LIST* l = Lqt_Text_List(index);
    if (!l) return;
    l->kind = LQT_TEXT_LIST_TWO_COLUMNS;
    // The positions belong to all lists, so this also changes the layout of any other list in
    // columns.
    S().positions[0] = first;
    S().positions[1] = second;
    Init_Lqt_Text_List(index);
}

void Init_Lqt_Text_List3(unsigned index, double first, double second, double third) {
    LQT_TEXT_LIST* l = Lqt_Text_List(index);
    if (!l) return;
    l->kind = LQT_TEXT_LIST_THREE_COLUMNS;
    S().positions[0] = first;
    S().positions[1] = second;
    S().positions[2] = third;
    Init_Lqt_Text_List(index);
}

void Add_Lqt_Text_List_Entry(unsigned index, const char* format, ...) {
    LQT_TEXT_LIST* l = Lqt_Text_List(index);
    if (!l || !l->used || !format) return;
    const int slot = l->entries + l->blanks;
    if (slot >= LQT_TEXT_LIST_ENTRIES) return;
    va_list args;
    va_start(args, format);
    // Longer text is cut to 299 characters plus the terminating zero.
    std::vsnprintf(l->texts[slot], LQT_TEXT_LIST_ENTRY_SIZE, format, args);
    va_end(args);
    l->blank[slot] = All_Blanks(format);
    if (l->blank[slot]) {
        ++l->blanks;
        return;
    }
    // The count before the increment is the entry's number from 0, which decides its column. Blank
    // entries do not shift the columns.
    l->widest = Widest_After(*l, l->entries, MT_String_Length(l->texts[slot]));
    ++l->entries;
}

void Print_Lqt_Text_List(FILE* list, int index, double width_cm) {
    if (index < 0) return;
    // With a printer installed, the used flag is not cleared here; releasing the list is left to
    // the printer.
    if (S().printer) {
        S().printer(list, index, width_cm);
        return;
    }
    if (LQT_TEXT_LIST* l = Lqt_Text_List(static_cast<unsigned>(index))) l->used = 0;
}

int Lqt_Text_List_Used(unsigned index) {
    const LQT_TEXT_LIST* l = Lqt_Text_List(index);
    return l && l->used ? 1 : 0;
}

int Lqt_Text_List_Size(unsigned index) {
    const LQT_TEXT_LIST* l = Lqt_Text_List(index);
    return l ? l->entries + l->blanks : 0;
}

void Lqt_Text_List_Drop(int index, int n) {
    // Only the eleven lists exist; any other index would reach memory outside them.
    if (index < 0 || n < 1) return;
    LQT_TEXT_LIST* l = Lqt_Text_List(static_cast<unsigned>(index));
    if (!l) return;
    // Only this count falls; the blank count and the widest entry keep their values.
    l->entries -= std::min(n, l->entries);
}

const char* Lqt_Text_List_Entry(unsigned index, int slot) {
    const LQT_TEXT_LIST* l = Lqt_Text_List(index);
    if (!l || !l->used) return "?????";
    if (slot < 0 || slot >= LQT_TEXT_LIST_ENTRIES) return "";
    // Points into the list's own storage, so the text changes when the slot is filled again.
    return l->texts[slot];
}

void Set_Lqt_Text_List_Printer(LQT_TEXT_LIST_PRINTER printer) { S().printer = printer; }

void Lqt_Text_List_Reset() {
    TextListState& s = S();
    for (LQT_TEXT_LIST& l : s.lists) l = LQT_TEXT_LIST{};
    for (double& p : s.positions) p = 0.0;
}
