#pragma once
// A splice board outside the tables of its material: its thickness lies outside the
// thickness range of its strengths, or its material has no k_mod for the panels' service
// class. Its strengths or its k_mod would be 0, and every verification with it would be
// one that cannot be carried out: the calculation refuses the joint with one of the two
// codes below instead (stossbrett_tabelle_pruefen.h finds them), and the code's text
// says which value lies outside which table.
//
// The reason of a code is that of the last check that found it; before that a general
// one.

// The board's thickness lies outside the thickness range of its material's values.
inline constexpr int VM_BRETT_DICKE_AUSSERHALB = 171;
// The board's material has no k_mod for the panels' service class (EN 1995-1-1 Table 3.1).
inline constexpr int VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET = 172;

// Why the board was refused with the code (core text), as the last check found it.
const char* Stossbrett_Tabelle_Grund(int code);

// Keeps the reason (core text) of the code's refusal.
void Stossbrett_Tabelle_Grund_Setzen(int code, const char* grund);
