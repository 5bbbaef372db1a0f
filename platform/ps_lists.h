#pragma once
// Property-sheet string lists and the colour indices of the environment's palette.
//
// A property-sheet string list is a choice element of a sheet (Add_Stringlist_to_PS);
// its entries are appended one by one with a text and a colour index. A list may be
// filled before its sheet exists: the number then names a list of its own, kept in
// the sheets' element table, so that a host sheet (and a test) can read it back.
#include <string>
#include <vector>

#include "colours.h"
#include "prop_sheet.h"
#include "prop_sheet_model.h"

// One entry of a property-sheet string list: colour index and 8-bit core text.
struct PS_LIST_ITEM {
    int colour;
    const char* text;
};

// Appends text (copied) in the colour to the string list numbered list. Returns the
// number of entries the list holds afterwards; a null text appends an empty entry.
int Fill_Stringlist_of_PS(int list, const char* text, int colour);

// Removes every entry of the string list numbered list.
void Truncate_Stringlist_of_PS(int list);

// Makes room for n entries in the string list numbered list; its entries stay.
void Resize_Stringlist_of_PS(int list, int n);

namespace platform {

// The entries appended so far to the string list numbered list.
const std::vector<Stringlist_Entry>& Stringlist_Entries(int list);
// Empties the string list numbered list (a list without sheet is forgotten).
void Clear_Stringlist(int list);

// The activity last given to the element numbered element; 1 (active) when none was.
int Element_Activity(int element);

} // namespace platform
