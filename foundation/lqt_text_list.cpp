#include "lqt_text_list.h"

#include <cstdarg>
#include <cstring>

#include "core_charset.h"
#include "lqt_codes.h"

namespace {

constexpr int kBlankCompare = 99; // characters of a format compared against blanks
constexpr double kLineHeightCm = 0.38;
constexpr double kCharWidthCm = 0.18;

struct TextList {
    bool used = false;
    int kind = 1;
    int entries = 0;
    int blanks = 0;
    int widest = 0;
    char slots[LQT_TEXT_LIST_ENTRIES][LQT_TEXT_LIST_ENTRY_SIZE] = {};
    bool blank[LQT_TEXT_LIST_ENTRIES] = {};
};

struct TextListState {
    TextList lists[LQT_TEXT_LISTS];
    Lqt_Text_List_Frame frame;
};

TextListState& S() {
    static TextListState s;
    return s;
}

TextList* List(unsigned n) { return n < LQT_TEXT_LISTS ? &S().lists[n] : nullptr; }

bool All_Blanks(const char* format) {
    for (int i = 0; i < kBlankCompare && format[i]; ++i)
        if (format[i] != ' ') return false;
    return true;
}

// Writes the entries as one plain text block and releases the list.
void Write_Text_Block(TextList& l, FILE* file) {
    std::fputs("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", file);
    const int total = l.entries + l.blanks;
    for (int i = 0; i < total; ++i) {
        if (l.blank[i]) std::fputs(" \n", file);
        else std::fprintf(file, " %s\n", l.slots[i][0] == '+' ? l.slots[i] + 1 : l.slots[i]);
    }
    std::fputs("#END_OF_TEXT\n", file);
}

} // namespace

void Init_Lqt_Text_List(unsigned n) {
    TextList* l = List(n);
    if (!l) return;
    l->used = true;
    l->entries = 0;
    l->blanks = 0;
    l->widest = 0;
}

void Add_Lqt_Text_List_Entry(unsigned n, const char* format, ...) {
    TextList* l = List(n);
    if (!l || !l->used || !format) return;
    const int slot = l->entries + l->blanks;
    if (slot >= LQT_TEXT_LIST_ENTRIES) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(l->slots[slot], LQT_TEXT_LIST_ENTRY_SIZE, format, args);
    va_end(args);
    l->blank[slot] = All_Blanks(format);
    if (l->blank[slot]) {
        ++l->blanks;
        return;
    }
    ++l->entries;
    const int w = MT_String_Length(l->slots[slot]);
    if (w > l->widest) l->widest = w;
}

void Print_Lqt_Text_List(FILE* list, int n, double width_cm) {
    TextList* l = n >= 0 ? List(static_cast<unsigned>(n)) : nullptr;
    if (!l || !l->used) return;
    if (list) {
        const double height = (l->entries + 0.8) * kLineHeightCm + l->blanks * kLineHeightCm;
        const double width = width_cm < 0 ? l->widest * kCharWidthCm : width_cm;
        if (S().frame.begin) S().frame.begin(list, width, height);
        Write_Text_Block(*l, list);
        if (S().frame.end) S().frame.end(list);
    }
    l->used = false;
}

int Lqt_Text_List_Used(unsigned n) {
    const TextList* l = List(n);
    return l && l->used ? 1 : 0;
}

int Lqt_Text_List_Size(unsigned n) {
    const TextList* l = List(n);
    return l ? l->entries + l->blanks : 0;
}

const char* Lqt_Text_List_Entry(unsigned n, int slot) {
    const TextList* l = List(n);
    if (!l || !l->used) return "?????";
    if (slot < 0 || slot >= LQT_TEXT_LIST_ENTRIES) return "";
    return l->slots[slot];
}

void Set_Lqt_Text_List_Frame(Lqt_Text_List_Frame frame) { S().frame = frame; }
