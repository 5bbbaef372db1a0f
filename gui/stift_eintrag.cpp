/*
 * Reads the pin-fastener catalogues through two bounds: Stift_Anzahl limits the entry index and
 * Stift_Laengen the length index, and the other functions ask them before touching a table.
 */
#include "stift_eintrag.h"

#include <algorithm>

#include "catalogues/vm_katalog.h"
#include "catalogues/vm_typ.h"

int Stift_Anzahl(int art) {
    const VM_KATALOG* k = VM_Katalog_Tabelle(art);
    return k ? std::clamp(k->count, 0, VM_KATALOG_MAX) : 0;
}

const VM_STIFT* Stift_Eintrag(int art, int index) {
    if (index < 0 || index >= Stift_Anzahl(art)) return nullptr;
    // A kind without a table counts 0 entries, so an index that passed the check implies a table
    // here.
    return &VM_Katalog_Tabelle(art)->stift[index];
}

int Stift_Laengen(const VM_STIFT* e) {
    return e ? std::clamp(e->n_l, 0, VM_LAENGEN_MAX) : 0;
}

double Stift_L(const VM_STIFT* e, int i) {
    return i >= 0 && i < Stift_Laengen(e) ? e->l[i] : 0.0;
}

double Stift_Lef(const VM_STIFT* e, int i) {
    return i >= 0 && i < Stift_Laengen(e) ? e->l_ef[i] : 0.0;
}
