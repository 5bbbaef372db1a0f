/*
 * Keeps the table footnotes in one shared list, in the order they were added. Callers look up an
 * index by key, then read the mark and text or count a use through that index. An index is a
 * position, so it loses its meaning when the list is cleared.
 */
#include "lqt_footnote.h"
#include "module_state.h"

#include <string>
#include <vector>

namespace {

struct Footnote {
    int key = 0;
    std::string mark;
    std::string text;
    int uses = 0;
};

std::vector<Footnote>& List() { return Module_State<std::vector<Footnote>>(); }

std::string Cut(const char* text, int max) {
    std::string s = text ? text : "";
    if (s.size() > static_cast<size_t>(max)) s.resize(static_cast<size_t>(max));
    return s;
}

// Lets the -1 of a failed Lqt_Footnote_Find be passed straight on: the result is an empty text or
// 0 uses.
bool Valid(int index) { return index >= 0 && index < static_cast<int>(List().size()); }

} // namespace

int Lqt_Table_Add_Footnote(int key, const char* mark, const char* text) {
    const std::string m = Cut(mark, LQT_FOOTNOTE_MARK_MAX);
    // Compared after cutting, so marks that agree in their first 9 characters count as the same.
    for (const Footnote& f : List())
        if (f.mark == m) return 0;
    if (Lqt_Footnote_Find(key) >= 0) return -1;
    List().push_back(Footnote{key, m, Cut(text, LQT_FOOTNOTE_TEXT_MAX), 0});
    // The new footnote's index is this count minus 1.
    return static_cast<int>(List().size());
}

int Lqt_Table_Footnote_Count() { return static_cast<int>(List().size()); }

void Lqt_Table_Clear_Footnotes() { List().clear(); }

int Lqt_Footnote_Find(int key) {
    for (size_t i = 0; i < List().size(); ++i)
        if (List()[i].key == key) return static_cast<int>(i);
    return -1;
}

const char* Lqt_Footnote_Mark(int index) { return Valid(index) ? List()[index].mark.c_str() : ""; }
const char* Lqt_Footnote_Text(int index) { return Valid(index) ? List()[index].text.c_str() : ""; }
int Lqt_Footnote_Uses(int index) { return Valid(index) ? List()[index].uses : 0; }

void Lqt_Footnote_Count_Use(int index) {
    if (Valid(index)) List()[index].uses += 1;
}

int Lqt_Footnote_Widest_Mark() {
    size_t widest = 0;
    for (const Footnote& f : List()) widest = f.mark.size() > widest ? f.mark.size() : widest;
    return static_cast<int>(widest);
}
