#pragma once
// The sheet in which a user edits the load-case factor record of a combination type: a
// menu bar "Typ   Ansicht   Bearbeiten   Auswahl" above a scrollable table with one
// line per load case (ψ · γ = factor for the load cases that take part).
//
// Codes: OK 1, break 2 (also closing the window), a click in the table 3, the menus
// "Ansicht" 11, "Bearbeiten" 12, "Auswahl" 13, "Typ" 14. Menu items: "alle Lastfälle
// anzeigen" 1, "nur aktivierte Lastfälle anzeigen" 2, "Beiwerte editieren" 3,
// "Faktoren editieren" 4, "alle Lastfälle aktivieren" 5, "alle Lastfälle
// deaktivieren" 6, "standard" 7, "benutzerdefiniert" 8.
#include "lf_faktoren.h"

// Runs the sheet for the record (consumed: freed or returned) and returns the result:
// on OK the record made from the marked load cases, on break the prepared record.
LF_FAKTOREN* Edit_LF_Faktoren_Sheet(const char* title, LF_FAKTOREN* record);
// Completes the marked load cases' rows: with factors edited, ψ and γ from the factor
// (a factor of 0 becomes 1); with coefficients edited, the factor from ψ and γ (a ψ of
// 0 becomes 1, a γ of 0 becomes 1 with the factor ψ).
void Normalize_LF_Faktoren();
// Draws the table into the view area.
void Draw_LF_Faktoren_Table(int area);
// The menu items' function (item numbers above); returns 1.
int LF_Faktoren_Menu_Callback(int item);
// For the standard type, the explanatory lines of the bridge factors from y on; the
// new y (y itself for the user-defined type).
int Show_LF_Faktoren_Hint(int area, int y);
