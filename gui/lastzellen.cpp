#include "lastzellen.h"

#include "design/berechnung.h"

bool Lastzelle_Editierbar(int stosstyp, bool brett_nadelholz, int vm_typ, bool zeile_aktiv, int spalte) {
    if (!zeile_aktiv) return false;
    constexpr LAST_KOMPONENTE SPALTEN[] = {KOMPONENTE_N_YY, KOMPONENTE_Q_Y, KOMPONENTE_N_XY, KOMPONENTE_M_YY};
    if (spalte < 1 || spalte > 4) return true;  // the comment
    return Lastkomponente_Getragen(stosstyp, brett_nadelholz, vm_typ, SPALTEN[spalte - 1]);
}
