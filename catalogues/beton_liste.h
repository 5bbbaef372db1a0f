#pragma once
// Selection lists of the concrete grades and reinforcing steels, with the colour,
// attributes and code of every entry.

// Attributes of a list entry.
enum : int {
    BETON_ATTR_ALT = 0x1,          // old concrete grade
    BETON_ATTR_LEICHT = 0x2,       // lightweight concrete
    BETON_ATTR_FREI = 0x4,         // free concrete definition
    BETON_ATTR_STAHL_ALT = 0x10,   // old steel grade
    BETON_ATTR_STAHL_FREI = 0x20,  // free steel definition
    BETON_ATTR_TRENNER = 0x1000,   // separator line
};

struct BETON_LISTE {
    int kind;          // 0 only old grades, 1 full list, 2 full list with EC2 steel names
    int flag;          // bit 0x8 of the flags the list was made with
    int count;
    int width;         // text stride: 9 for concrete, 13 for steel
    char* texts;       // count x width bytes
    int* colours;      // palette index per entry
    int* attributes;   // per entry
    int* codes;        // per entry; -1 for a separator
};

// A new concrete list. flags 0x1: the old grades B15..B55 first (kind 0 ends there);
// kind != 0: a separator and the 15 normal classes (codes 5..19), 0x2 a separator
// and the lightweight classes (codes 5..15), 0x4 a separator and "frei" (code 20).
BETON_LISTE* Beton_Liste(int kind, int flags);
// A new steel list: the three old steels (codes 0..2); kind != 0 adds a separator,
// BSt 500 (A)/(B) (kind 2: B500A/B500B; codes 3, 4), a separator and "frei" (code 5).
BETON_LISTE* Betonstahl_Liste(int kind);
// The text of an entry.
const char* Liste_Text(const BETON_LISTE* list, int position);
// Position of the first entry with the code (and, for mask != 0, an attribute sharing
// a bit with mask); 0 when there is none.
int Liste_Position(const BETON_LISTE* list, int code, int mask);
// Code and attributes of the entry at position, a separator stepping back to the
// nearest earlier entry that is not one; -1 and 0 outside the list.
void Liste_Code(const BETON_LISTE* list, int position, int* code, int* attributes);
// Releases the list; null is ignored.
void Liste_Freigeben(BETON_LISTE* list);
