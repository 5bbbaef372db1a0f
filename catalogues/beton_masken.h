#pragma once
// Input masks of the concrete grades and reinforcing steels: selection rows and panels
// with the density and alpha rows a grade needs, the parameter panels of a free
// definition (inline, or in a dialog of its own reached through a link, by the link
// mode of beton_guete.h), the two parameter dialogs and the bar-area sheet.
//
// The panels draw into the current mask area (mask_helpers.h); x and y are content
// pixels of that area, y the baseline of a row. Values kept in kN/m² show in MN/m²,
// strains (negative fractions for compression) in per mille.
#include "beton_guete.h"
#include "beton_liste.h"

// A number field showing *value x factor ("%w.df"). With a factor other than 1 the
// value is registered once per mask level and multiplied in place; the level divides
// it back when it ends. state 1 the mask's text colour, -1 highlighted and read-only,
// else grey. Returns 8 w + 15, 0 when nothing was added (no mask area, w < 1).
int Add_Scaled_Float_Field(int x, int y, double* value, double factor, int w, int d, int* state);

// The state of the concrete masks: 0 shows their labels grey (initially 1).
void Set_Beton_Masken_Zustand(int state);
int Beton_Masken_Zustand();

// ---- selection ----
// "Betongüte" / "Stahlgüte" and the list at x + 75; return 0.
int Beton_Auswahl_Zeile(int x, int y, BETON_LISTE* list, int* position);
int Betonstahl_Auswahl_Zeile(int x, int y, BETON_LISTE* list, int* position);
// The steel list alone; returns its width.
int Betonstahl_Auswahl_Liste(int x, int y, BETON_LISTE* list, int* position, int* state);
// The concrete list at (x, y) with the rows the chosen entry needs below it (density of
// a lightweight class, alpha when the list's flag is set) or, for "frei", the
// parameter panel or the link to the parameter dialog. Returns the height added.
int Beton_Auswahl_Panel(int area, int x, int y, BETON_GUETE* b, BETON_LISTE* list, int* position);
// The same with "Betongüte" at (x, y) and the panel at x + 75.
int Beton_Auswahl_Panel_Beschriftet(int area, int x, int y, BETON_GUETE* b, BETON_LISTE* list, int* position);
// "Stahlgüte", the steel list at x + 75 and, for "frei", the parameter panel or the link.
int Betonstahl_Auswahl_Panel(int area, int x, int y, BETONSTAHL_GUETE* s, BETON_LISTE* list, int* position);

// ---- free definition ----
// The picture of the stress-strain curve and the fields of the record. Return 183 and
// 107.
int Beton_Parameter_Panel(int area, int x, int y, BETON_GUETE* b);
int Betonstahl_Parameter_Panel(int area, int x, int y, BETONSTAHL_GUETE* s);
// The panel of the record the running dialog edits, at (20, 0) and (20, 15); 0 when
// no dialog runs.
int Beton_Panel_Callback(int area);
int Betonstahl_Panel_Callback(int area);
// The record starts as C25/30 normal concrete (BSt 500 (A)); 1 when the user
// confirmed, 0 when cancelled, which gives the caller's record back unchanged.
int Beton_Parameter_Dialog(BETON_GUETE* b);
int Betonstahl_Parameter_Dialog(BETONSTAHL_GUETE* s);

// ---- bar areas ----
// The sheet "Bew.fläche Stabstahl": bar counts of nine diameters and their areas. The
// total cross-section area in m², or -1 when the user breaks off; the counts and the
// sheet's place are kept for the next call.
double Bewehrungsflaeche_Stabstahl();

inline constexpr const char* BETON_PICTURE = "tools\\dazir_fcd.bmp";
inline constexpr const char* BETONSTAHL_PICTURE = "tools\\dazir_fyk.bmp";

namespace catalogues {
// The nine bar counts of the bar-area sheet, for the tests.
double* Stabstahl_Anzahlen();
} // namespace catalogues
