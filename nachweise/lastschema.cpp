/*
 * Keeps the table of load schemes, in which each slot joins a name, an input page and a generator
 * with a flag that enables it. The Register functions fill fixed slots, and the flag functions
 * move the enabled flags and the current choice between this table and the caller's arrays.
 * Registration leaves the flags alone and the flag functions leave names and pages alone, so
 * either may come first. A scheme is offered only once both have been done.
 */
#include "lastschema.h"

#include <algorithm>

#include "core_charset.h"
#include "lastschema_bruecke.h"
#include "lastschema_hochbau.h"
#include "lastschema_stahlbau.h"
#include "ttool_strings.h"

// Slots start disabled, with a blank name and null functions; a slot that is never registered
// keeps the null input page and so is not offered.
LASTSCHEMA Lastschema_Slots[LASTSCHEMA_SLOTS] = {
    {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
    {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
    {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
    {0, " ", nullptr, nullptr},
};
// Counts among the enabled slots, from 0, and is not a slot number.
int Lastschema_Current = 0;

namespace {

// Fills the slot with its name, input page and generator, once.
void Register_Slot(int slot, const char* name, LASTSCHEMA_SHEET_FCT sheet, LASTSCHEMA_GENERATE_FCT generate) {
    // One flag per slot makes repeated registration harmless: the first call wins and later ones
    // change nothing. The slot is used as an index unchecked, so callers must pass one within the
    // table.
    static bool registered[LASTSCHEMA_SLOTS] = {};
    if (registered[slot]) return;
    registered[slot] = true;
    Copy_String_Bounded(Lastschema_Slots[slot].name, name, LASTSCHEMA_NAME_SIZE);
    Lastschema_Slots[slot].input_sheet = sheet;
    Lastschema_Slots[slot].generate = generate;
}

} // namespace

// The slot number is also the index into the flag arrays, so giving a scheme another slot changes
// which flag enables it.
void Register_Lastschema_Hochbau() {
    Register_Slot(0, "DIN 1055-100 / Eurocode", Lastschema_Hochbau_Sheet, Generate_Lastschema_Hochbau);
}
void Register_Lastschema_Strassenbruecke_EC() {
    Register_Slot(1, "Straßenbrücken (EC1/FB101)"_ct, Lastschema_Strassenbruecke_EC_Sheet,
                  Generate_Lastschema_Strassenbruecke_EC);
}
void Register_Lastschema_Stahlbau() {
    Register_Slot(2, "Stahlbau nach DIN 18800", Lastschema_Stahlbau_Sheet, Generate_Lastschema_Stahlbau);
}
void Register_Lastschema_Eisenbahnbruecke_EC() {
    Register_Slot(3, "Eisenbahnbrücken (EC1/FB101)"_ct, Lastschema_Eisenbahnbruecke_EC_Sheet,
                  Generate_Lastschema_Eisenbahnbruecke_EC);
}
void Register_Lastschema_Strassenbruecke_DIN() {
    Register_Slot(4, "Straßenbrücken (DIN 1072)"_ct, Lastschema_Strassenbruecke_DIN_Sheet,
                  Generate_Lastschema_Strassenbruecke_DIN);
}
void Register_Lastschema_Gehwegbruecke_DIN() {
    Register_Slot(5, "Gehwegbrücken (DIN 1072)"_ct, Lastschema_Gehwegbruecke_DIN_Sheet,
                  Generate_Lastschema_Gehwegbruecke_DIN);
}
void Register_Lastschema_Gehwegbruecke_EC() {
    Register_Slot(6, "Gehwegbrücken (EC1/FB101)"_ct, Lastschema_Gehwegbruecke_EC_Sheet,
                  Generate_Lastschema_Gehwegbruecke_EC);
}
void Register_Lastschema_Eisenbahnbruecke_DIN() {
    Register_Slot(7, "Eisenbahnbrücken (DIN 1072)"_ct, Lastschema_Eisenbahnbruecke_DIN_Sheet,
                  Generate_Lastschema_Eisenbahnbruecke_DIN);
}

void Register_All_Lastschemata() {
    Register_Lastschema_Hochbau();
    Register_Lastschema_Strassenbruecke_EC();
    Register_Lastschema_Stahlbau();
    Register_Lastschema_Eisenbahnbruecke_EC();
    Register_Lastschema_Strassenbruecke_DIN();
    Register_Lastschema_Gehwegbruecke_DIN();
    Register_Lastschema_Gehwegbruecke_EC();
    Register_Lastschema_Eisenbahnbruecke_DIN();
}

int Lastschema_Offered(int slot) {
    if (slot < 0 || slot >= LASTSCHEMA_SLOTS) return 0;
    // Both conditions are needed: a flag can be set for a slot that has no input page yet.
    return Lastschema_Slots[slot].enabled && Lastschema_Slots[slot].input_sheet ? 1 : 0;
}

void Set_Lastschema_Flags(const int* flags, int current_slot, int count) {
    // Without flags or with a count of 0 or less, the table and the current choice stay unchanged.
    // Slots from count onwards keep their old flags.
    if (count <= 0 || !flags) return;
    int enabled_so_far = 0;
    for (int i = 0; i < std::min(count, LASTSCHEMA_SLOTS); ++i) {
        Lastschema_Slots[i].enabled = flags[i];
        if (flags[i]) ++enabled_so_far;
        // Turns the slot number into a position among the enabled slots: flags 1, 0, 1, 1 with
        // current_slot 2 give 2 - 1 = 1. If current_slot is not reached by the loop, the old
        // choice remains.
        if (i == current_slot) Lastschema_Current = enabled_so_far - 1;
    }
}

void Get_Lastschema_Flags(int* flags, int* current_slot, int* count, int max) {
    int slot = 0;
    int enabled_so_far = 0;
    // Reads at most max slots, so the caller's array needs room for no more than that.
    for (int i = 0; i < std::min(max, LASTSCHEMA_SLOTS); ++i) {
        if (flags) flags[i] = Lastschema_Slots[i].enabled;
        if (Lastschema_Slots[i].enabled) ++enabled_so_far;
        if (enabled_so_far - 1 == Lastschema_Current) slot = i;
    }
    if (current_slot) *current_slot = slot;
    // Reports the full table size, even when max was smaller and fewer flags were written. Each of
    // the three output pointers may be null.
    if (count) *count = LASTSCHEMA_SLOTS;
}
