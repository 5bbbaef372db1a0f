#pragma once
// Where the values of a splice board's material end: the thickness range of its
// strengths and the service classes of its k_mod, and the check of a joint's board
// against them (stossbrett_tabelle.h has the codes and their reasons).
//
// Thickness ranges, mm: where the strengths come in thickness classes, the catalogue's
// limits of these classes (OSB over 6 up to 25, particleboard over 6 up to 50, EN
// 12369-1; gypsum plasterboard 12 to 18.5); plywood, whose strengths do not depend on
// the thickness, the catalogue's thicknesses of plywood (3 to 999); a steel plate up to
// the end of its grade's second yield-strength range; an aluminium plate the range of its
// alloy (EN 1999-1-1); solid timber and the other materials whose values do not depend
// on the thickness have no range (the window has its own limits, and a board without a
// positive section fails as such). Service classes: those
// for which the catalogue has a k_mod (OSB/2 only service class 1, EN 1995-1-1 Table
// 3.1); a metal plate has no k_mod of its own and fits every class.
class FRAM52_DATA;

// A thickness range: von < t ≤ bis when von_offen, else von ≤ t ≤ bis; every thickness
// when not begrenzt.
struct BRETT_DICKENBEREICH {
    bool begrenzt = true;
    double von = 0.0;
    bool von_offen = true;
    double bis = 0.0;
    const char* quelle = "";  // the table the range comes from (core text); empty: the catalogue's own limits
};

// The thickness range of a board of material mat_typ and grade guete (a steel grade or
// aluminium alloy code for the metal plates).
BRETT_DICKENBEREICH Stossbrett_Dickenbereich(int mat_typ, int guete);

// Whether the range holds the thickness t (mm); a thickness that is no finite number
// lies outside every limited range.
bool Stossbrett_Dicke_Im_Bereich(const BRETT_DICKENBEREICH& bereich, double t);

// Whether the material has a k_mod for the service class.
bool Stossbrett_Nutzungsklasse_Geeignet(int mat_typ, int guete, int nkl);

// Checks the board of a splice-board joint (connection types 0 to 2; the other types have
// no board): VM_BRETT_DICKE_AUSSERHALB when its thickness lies outside its material's
// range, else VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET when its material has no k_mod for the
// service class of the board (the higher of the panels'), else 0. Keeps the reason of a
// refusal as the code's text.
int Stossbrett_Tabelle_Pruefen(const FRAM52_DATA& daten);
