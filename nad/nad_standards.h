#pragma once
// Names of the standards that the parameter prints quote, the reference lines of a
// standard, and the display name and flag of the current annex.
//
// Standard codes (the same codes in both lists):
//    0 DIN 1045            1 DIN 1045-1          2 DIN-Fachbericht 102  3 ÖNORM B 4700
//    4 EN 1992-1-1         5 DIN-Fachbericht 101 6 DIN-Fachbericht 103  7 DIN-Fachbericht 104
//    8 DIN 1055-100        9 DIN 1053-100       10 EN 1992-1-2         11 EN 1990
//   12 EN 1993-1-1        13 EN 1993-1-8        14 DIN 4085            15 DIN 1054
//   16 DIN 18800          17 DIN 1052-1:1988    18 DIN 1052:2008       19 EN 1995-1-1
//   20 EN 1995-1-2        21 EN 1992-2          22 EN 1996-1-1         23 EN 1991
//   24 EN 1993-1-5        25 DIN 18800          26 EN 1993-1-9         27 EN 1993-6
//   28 EN 1991-3          29 EN 1999-1-1        30 DAfStb guideline (water-polluting substances)
//   31 EN 1993-1-2        32 EN 1991-1-2
// The editions follow the edition switch (nad_ec2_edition.h).
//
// All texts are core text (code page 850).
#include <concepts>
#include <cstdint>

// The edition switch and the fixed EC1 loader belong with these services; their
// callers reach them through this header too.
#include "nad_ec1_values.h"
#include "nad_ec2_edition.h"

inline constexpr unsigned NAD_STANDARD_CODE_MAX = 32;

// Designation of a standard in a static buffer of 64 bytes (overwritten by the next
// call): the long text ("EN 1993-1-8 (EC 3, Anschlüsse)") or, with short_form, the short
// one ("EC 3-1-8"); with with_edition the edition follows in parentheses
// ("EC 3-1-8 (12.10)"), inside the closing parenthesis of a long text that ends in one
// ("EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"). The empty text for a code without a name.
const char* NAD_Standard_Name(unsigned code, int with_edition, int short_form);

inline constexpr int NAD_LITERATURE_MAX_LINES = 6;  // lines a standard may have
inline constexpr int NAD_LITERATURE_LINE_SIZE = 110; // at most 109 characters a line

// The caller's record that NAD_Literature_List fills: six line pointers, also reached
// by index as an array of them.
struct NAD_LITERATURE_LINES {
    const char* line[NAD_LITERATURE_MAX_LINES];
    const char*& operator[](int i) { return line[i]; }
    const char* operator[](int i) const { return line[i]; }
};

// The reference lines of a standard (title, edition, corrections; continuation lines
// begin with two blanks), with the lines of the German national annex added while the
// current annex is "Deutschland". Points the record's first entries at the lines and
// returns their number (0 for a code without references); every entry after them
// points at an empty line. The lines stay valid until the next call.
int NAD_Literature_List(unsigned code, NAD_LITERATURE_LINES* lines);

// The current annex name for display: "Deutschland" and "EC-Standardparameter" as they
// are, every other (user-defined) name followed by " (benutzerdefiniert)".
const char* NAD_Current_Display_Name();

// Flag picture index of the current annex.
int NAD_Current_Flag();

// One pointer-sized value kept for the environment; nothing here reads it.
void NAD_Set_Spare_Word(void* value);
void* NAD_Spare_Word();
// The same value given as an integer (kept in the pointer's bits).
template <std::integral T>
void NAD_Set_Spare_Word(T value) {
    NAD_Set_Spare_Word(reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
}
