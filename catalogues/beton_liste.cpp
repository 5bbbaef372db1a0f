/*
 * Builds selection lists for concrete and steel grades and answers queries on them. The two
 * builders collect entries in display order in a temporary vector, and Liste_Aus copies these into
 * a counted-allocation record with parallel arrays sharing one index. Callers turn a stored code
 * into a row with Liste_Position and a chosen row back into code and attributes with Liste_Code.
 * The caller owns the list and hands it to Liste_Freigeben when done.
 */
#include "beton_liste.h"

#include <vector>

#include "counted_alloc.h"
#include "ps_lists.h"
#include "ttool_strings.h"

namespace {

// The stride includes the terminator: "C100/115" has 8 characters and just fits into 9 bytes. A
// longer class name needs a larger width.
constexpr int BETON_BREITE = 9;
constexpr int STAHL_BREITE = 13;
constexpr const char* TRENNER = "-------";

struct Eintrag {
    const char* text;
    int colour, attributes, code;
};

int Gruen() { return Nearest_Color_Index(0, 164, 0); }
int Orange() { return Nearest_Color_Index(234, 164, 0); }
int Braun() { return Nearest_Color_Index(155, 126, 66); }
int Blau() { return Nearest_Color_Index(0, 0, 255); }

Eintrag Trenner() { return {TRENNER, Orange(), BETON_ATTR_TRENNER, -1}; }

template <typename T>
T* Block(int count) {
    // An empty list, as from kind 0 without flag 0x1, therefore has null arrays and count 0; the
    // position checks in the query functions keep these from being read.
    if (count <= 0) return nullptr;
    return static_cast<T*>(Counted_Realloc(nullptr, count * static_cast<int>(sizeof(T)), 1));
}

BETON_LISTE* Liste_Aus(int kind, int flag, int width, const std::vector<Eintrag>& eintraege) {
    BETON_LISTE* l = Block<BETON_LISTE>(1);
    const int n = static_cast<int>(eintraege.size());
    l->kind = kind;
    l->flag = flag;
    l->count = n;
    l->width = width;
    l->texts = Block<char>(n * width);
    l->colours = Block<int>(n);
    l->attributes = Block<int>(n);
    l->codes = Block<int>(n);
    for (int i = 0; i < n; ++i) {
        const Eintrag& e = eintraege[static_cast<size_t>(i)];
        // The text is copied into its fixed-width slot, entry i starting at byte i * width, so the
        // list does not depend on the vector or its strings afterwards.
        Copy_String_Bounded(l->texts + i * width, e.text, static_cast<unsigned>(width));
        l->colours[i] = e.colour;
        l->attributes[i] = e.attributes;
        l->codes[i] = e.code;
    }
    return l;
}

constexpr const char* ALT_LISTE[] = {"B15", "B25", "B35", "B45", "B55"};
constexpr const char* NORMAL_LISTE[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
                                  "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
constexpr const char* LEICHT_LISTE[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                  "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
constexpr const char* STAHL_ALT[] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};

} // namespace

// With kind 1 and flags 0x7 the old grades take positions 0..4, the normal classes 6..20, the
// lightweight classes 22..32 and "frei" 34, with separators at 5, 21 and 33. Without 0x1 the list
// starts with a separator.
BETON_LISTE* Beton_Liste(int kind, int flags) {
    std::vector<Eintrag> e;
    if (flags & 0x1)
        for (int i = 0; i < 5; ++i) e.push_back({ALT_LISTE[i], Gruen(), BETON_ATTR_ALT, i});
    if (kind != 0) {
        e.push_back(Trenner());
        for (int i = 0; i < 15; ++i) e.push_back({NORMAL_LISTE[i], BLACK_CI, 0, i + 5});
        if (flags & 0x2) {
            e.push_back(Trenner());
            // These codes overlap those of the normal classes: 5 is both C12/15 and LC12/13. Only
            // the attribute tells them apart, so code and attributes must be kept together.
            for (int i = 0; i < 11; ++i) e.push_back({LEICHT_LISTE[i], Braun(), BETON_ATTR_LEICHT, i + 5});
        }
        if (flags & 0x4) {
            e.push_back(Trenner());
            e.push_back({"frei", Blau(), BETON_ATTR_FREI, 20});
        }
    }
    // The flag is stored as 8 or 0, not as 1 or 0, so test it for non-zero.
    return Liste_Aus(kind, flags & 0x8, BETON_BREITE, e);
}

BETON_LISTE* Betonstahl_Liste(int kind) {
    std::vector<Eintrag> e;
    for (int i = 0; i < 3; ++i) e.push_back({STAHL_ALT[i], Gruen(), BETON_ATTR_STAHL_ALT, i});
    if (kind != 0) {
        e.push_back(Trenner());
        e.push_back({kind == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3});
        e.push_back({kind == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4});
        e.push_back(Trenner());
        e.push_back({"frei", Blau(), BETON_ATTR_STAHL_FREI, 5});
    }
    return Liste_Aus(kind, 0, STAHL_BREITE, e);
}

// The result points into the list's own text block and is valid only until Liste_Freigeben; a null
// list or a bad position gives an empty string.
const char* Liste_Text(const BETON_LISTE* list, int position) {
    if (!list || position < 0 || position >= list->count) return "";
    return list->texts + position * list->width;
}

// In the full list above, code 5 with mask 0 finds C12/15 at 6, and with BETON_ATTR_LEICHT finds
// LC12/13 at 22. Normal classes have attribute 0, so a non-zero mask never matches them. A result
// of 0 can mean either the first entry or no match.
int Liste_Position(const BETON_LISTE* list, int code, int mask) {
    if (!list) return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->codes[i] == code && (mask == 0 || (list->attributes[i] & mask) != 0)) return i;
    return 0;
}

void Liste_Code(const BETON_LISTE* list, int position, int* code, int* attributes) {
    // The outputs get their defaults before the checks, so they are defined on the early return
    // too. Either pointer may be null.
    if (code) *code = -1;
    if (attributes) *attributes = 0;
    if (!list || position < 0 || position >= list->count) return;
    while (position > 0 && (list->attributes[position] & BETON_ATTR_TRENNER)) --position;
    // In a full steel list, position 6 is a separator and steps back to 5, giving code 4. A
    // separator at position 0 has nothing before it and reports its own -1 and BETON_ATTR_TRENNER.
    if (code) *code = list->codes[position];
    if (attributes) *attributes = list->attributes[position];
}

void Liste_Freigeben(BETON_LISTE* list) {
    if (!list) return;
    // The arrays go first because their pointers are read from the list record, which is released
    // last.
    Counted_Free(list->texts);
    Counted_Free(list->colours);
    Counted_Free(list->attributes);
    Counted_Free(list->codes);
    Counted_Free(list);
}
