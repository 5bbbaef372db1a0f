/*
 * Decides whether a load-table cell is editable: row state first, then column, then the
 * connection's rule or a force already held.
 */
#include "lastzellen.h"

#include <cmath>

#include "design/berechnung.h"

// Negated because NaN fails every comparison and so counts as a force.
bool Lastzelle_Haelt_Kraft(double wert) { return !(std::fabs(wert) <= LASTKOMPONENTE_NULL); }

bool Lastzelle_Editierbar(int stosstyp, bool brett_nadelholz, int vm_typ, bool zeile_aktiv, int spalte,
                          double wert) {
    if (!zeile_aktiv) return false;
    constexpr LAST_KOMPONENTE SPALTEN[] = {KOMPONENTE_N_YY, KOMPONENTE_Q_Y, KOMPONENTE_N_XY, KOMPONENTE_M_YY};
    if (spalte < 1 || spalte > 4) return true;  // the comment
    // Column 2 reads SPALTEN[1], q_y; the check above keeps the index within 0..3.
    return Lastkomponente_Getragen(stosstyp, brett_nadelholz, vm_typ, SPALTEN[spalte - 1]) ||
           Lastzelle_Haelt_Kraft(wert);
}
