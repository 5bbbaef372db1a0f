/*
 * Tests type codes for LVL and shifts old codes in place, so convert each stored value once.
 */
#include "mat_typ_hilfen.h"

int Is_Mat_LVL(MAT_TYP typ) {
    switch (typ) {
    case MAT_STEICO_GURT_LVL: case MAT_KERTO_S: case MAT_KERTO_Q: case MAT_BAUBUCHE_PLATTE: case MAT_STEICO_LVL:
        return 1;
    default:
        return 0;
    }
}

int Mat_Typ_Umsetzen(int* typ) {
    if (!typ) return 0;
    if (*typ > 1) ++*typ;
    return *typ;
}
