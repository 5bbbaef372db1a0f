#pragma once
// The sheets of the verification manager that add a verification, an extremisation
// rule or a load collective, and the deletion of the current object.
//
// Codes of the add sheets: OK 1, cancel 2 (also closing the window), the type or
// verification list 3, "Bezeichnung des Nachweistyps ... übernehmen" 4, number 5,
// name 6.
#include "nchw_data.h"

// Adds a verification of a type chosen in the type-selection sheet (when the type
// file has a tree) or in a plain list of the types; the new verification gets the
// type's option presets and object modes, its standard extremisation rule(s) or,
// when configured, its standard generation rule, and its page is opened. Null when
// the user cancels or nothing could be made.
NCHW_DATA* Add_Nachweis_Sheet();
// Adds an extremisation rule, or a load collective, to a verification chosen in the
// sheet and opens its page.
void New_Extr_Page();
void New_Lkom_Page();
// Deletes the current object after asking; the next object of its list (else the
// previous one, else its owner) becomes current and its page opens.
void Delete_Nchw_Object();
