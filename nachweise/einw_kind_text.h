#pragma once
// The kind text of an action under the current view standard (Einw_View_Standard):
// how the overview, the print and the host queries describe what an action is.

// Longest kind text in characters.
inline constexpr int EINW_KIND_TEXT_MAX = 57;

// The kind text of an action of that kind and category under the current view
// standard, as core 8-bit text; "????????" for a combination the standard does not
// describe. The text is constant (it stays valid).
const char* Einw_Kind_Text(int kind, int category);

// Name of a bridge-specific folder type 0..26 ("Eigengewicht G1" .. "externe
// Vorspannung") as core 8-bit text; null for any other subtype.
const char* Einw_Bruecken_Typ_Text(int subtype);
