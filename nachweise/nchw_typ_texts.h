#pragma once
// How a verification type is described in words: its materials, the combinations and
// superposition rules it allows, its calculation mode, and whether extremisation rules
// and load collectives are possible in the library's calculation mode. Shared by the
// type-selection sheet, the description panel of the add sheet and the options
// overview of the verification page.
#include "nchw_typ.h"

// "Stahlbeton" ... "Aluminium"; any other code "alle Materialien".
const char* Nchw_Material_Text(int materials);
// 1 "selten" ... 8 "nicht-häufig"; any other code "frei wählbar".
const char* Nchw_Comb_Text(int comb_allowed);
// The same for the verification page: "für seltene Kombinationen" ...
const char* Nchw_Comb_Page_Text(int comb_allowed);
// 1 "DIN1055-100" ... 32 "Brückenbau"; any other value "einstellbar".
const char* Nchw_Rule_Text(int rule_allowed);
// 1 "lineare Schnittgrößenberechnung", 2 "nichtlineare ...", else "keine Angaben".
const char* Nchw_Calc_Mode_Text(int calc_mode);
// "Extremierungen erlaubt" / "... erforderlich" / "... nicht möglich".
const char* Nchw_Extr_Line(const NCHW_TYP* type);
// "Lastkollektive erlaubt" / "... erforderlich" / "... nicht möglich".
const char* Nchw_Lkom_Line(const NCHW_TYP* type);
// 1 "Tragfähigkeitsnachweis", 2 "Gebrauchstauglichkeitsnachweis", 3 "frei wählbar",
// any other value "irelevant".
const char* Nchw_Kind_Text(int kind_allowed);
// The superposition rule as the rule page names it: 1 "DIN 1055-100", 2 "Eurocode",
// 4 "DIN 18800", 8 "charakteristisch" in double quotes, 16 "DIN 1072", 32
// "Brückenbau"; "" otherwise.
const char* Nchw_Rule_Name(int rule);
