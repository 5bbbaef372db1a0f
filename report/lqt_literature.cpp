/*
 * Collects cited titles in a fixed table and prints them as a numbered block. A title's number is
 * its table index plus one; entries are only appended, so a number holds until
 * Lqt_Literature_Clear.
 */
#include "lqt_literature.h"

#include <cstring>

#include "lqt_records.h"
#include "ttool_output.h"
#include "ttool_strings.h"

namespace {

constexpr double kLineCm = 0.286;
constexpr int kHeadingLines = 3;
constexpr double kAfterHeadingCm = -0.8;

struct Literature_List {
    char titles[LQT_LITERATURE_ENTRIES][LQT_LITERATURE_SIZE] = {};
    int count = 0;
};

Literature_List& Literature() {
    static Literature_List l;
    return l;
}

} // namespace

// The old texts stay in the table but are out of reach, because searching and printing stop at
// count.
void Lqt_Literature_Clear() { Literature().count = 0; }

int Lqt_Literature_Number(const char* title) {
    if (!title) return 0;
    Literature_List& l = Literature();
    char cut[LQT_LITERATURE_SIZE];
    // Cut before comparing, so an overlong title finds its own stored form again; titles that
    // differ only beyond the cut share one number.
    Copy_String_Bounded(cut, title, sizeof cut);
    for (int i = 0; i < l.count; ++i)
        if (!std::strcmp(l.titles[i], cut)) return i + 1;
    // Tested after the search, so a known title still gets its number when the table is full.
    if (l.count >= LQT_LITERATURE_ENTRIES) return 0;
    std::memcpy(l.titles[l.count], cut, sizeof cut);
    return ++l.count;
}

int Lqt_Literature_Count() { return Literature().count; }

void Lqt_Literature_Print(FILE* file) {
    const Literature_List& l = Literature();
    if (!file || l.count == 0) return;
    // Five titles reserve (5 + 3) x 0.286 = 2.288 cm, which keeps heading and list together.
    LQT_reserveSpaceCM(file, static_cast<float>((l.count + kHeadingLines) * kLineCm));
    Fprintf_If_Open(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Fprintf_If_Open(file, "0 0 -1 -1\n");
    Fprintf_If_Open(file, "#END_OF_TEXT\n");
    LQT_setYPositionCM(file, 1, static_cast<float>(kAfterHeadingCm));
    LQT_setConvertionFlags(file, 1);
    Fprintf_If_Open(file, "#SHOWTABLE\n 0 0 %d\n", l.count);
    for (int i = 0; i < l.count; ++i) Fprintf_If_Open(file, "  [%d] %s\n", i + 1, l.titles[i]);
    Fprintf_If_Open(file, "0 0 -1 -1\n");
    Fprintf_If_Open(file, "#END_OF_TEXT\n");
    LQT_setConvertionFlags(file, 0);
}
