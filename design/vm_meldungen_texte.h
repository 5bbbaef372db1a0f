#pragma once
// The text tables behind VM_Fehlertext and VM_Hinweistext: per code the text with a
// current EC5 part and the text without one, as printf formats in core text.
#include <span>

// What the "%s" of a text stand for.
enum VM_TEXT_ARGUMENTE : unsigned char {
    VM_ARG_KEINE = 0,
    VM_ARG_DELTA,            // one "%s": Δ (the increase of a capacity)
    VM_ARG_DURCHMESSER_GE,   // "%s %s": ⌀ and ≥ before a diameter limit
    VM_ARG_ANHANGSWERT,      // one "%s": the annex value outside its range, with field and range
    VM_ARG_NACHWEIS,         // "%s" "%s": the verification not carried out and why (nachweis_abbruch.h)
    VM_ARG_STOSSBRETT,       // one "%s": why the board lies outside its material's tables (stossbrett_tabelle.h)
    VM_ARG_ABSTAND,          // one "%s": which distance lies below its minimum (abstaende_grund.h)
};

struct VM_TEXT {
    int code;
    const char* mit_nad;      // with a current EC5 part; null: no text in that case
    const char* ohne_nad;     // without one; null: no text in that case
    VM_TEXT_ARGUMENTE arg;
    bool nur_national;        // with an EC5 part the text needs its national rules;
                              // otherwise the text is a single blank
};

// Both tables are sorted by code.
std::span<const VM_TEXT> VM_Fehlertexte();
std::span<const VM_TEXT> VM_Hinweistexte();

// The entry of a code, or null.
const VM_TEXT* VM_Text_Suchen(std::span<const VM_TEXT> tabelle, int code);
