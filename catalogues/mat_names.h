#pragma once
// Names of materials for screens, the report and the layup texts: the short grade name
// ("C24") and the long name with the material word ("Nadelvollholz C24").
//
// Each function returns a static buffer of its own that its next call overwrites;
// callers copy what they keep. Undefined types give "nicht definiertes Material".
#include "mat_typ.h"

// Longest text a name buffer holds (a longer user name is cut to fit).
inline constexpr int MAT_NAME_LAENGE = 255;

// Short grade name of (typ, guete): the grade texts of the timber tables (hardwood by
// the current annex state), of the panel and LVL lists and of the I-joist flange LVL;
// the steel grade name for steel sheet; "frei " and "--- " for the types 14 and 15.
// A grade outside its list gives the empty text.
const char* Mat_Guete_Name(MAT_TYP typ, MAT_GUETE guete);

// Long name: the material word, a blank and the grade text. Bit 31 of guete set (or a
// grade outside the type's list) asks for the material word alone, which for some
// types ends in a blank ("Gipskarton "). Steel sheet grades 0..3 name the two sheet
// steels (0: S235, 1..3: S355).
const char* Mat_Name(MAT_TYP typ, MAT_GUETE guete);

// Long name that also covers user-defined materials (type 14 or -999, or grade -999):
// their name is the text behind the first 4-byte field of the user record, without
// trailing blanks, followed by " (benutzerdefiniert)"; null when the record is null.
// Any other material: Mat_Name.
const char* Mat_Name_Benutzer(MAT_TYP typ, MAT_GUETE guete, const void* benutzer);
