/*
 * Overwrites the standard screw fields with a user screw's record; each entry point binds one type
 * code to one embedded record, so both can be chained and at most one copies.
 */
#include "stift_daten.h"

#include "vm_typ.h"

namespace {

// The standard fields take the user screw's own values.
STIFT_INPUT* Schraube_uebernehmen(STIFT_INPUT* e, int vm_typ, const BEN_SCHRAUBE_DATA STIFT_INPUT::*schraube) {
    if (e == nullptr || e->vm_typ != vm_typ) return e;
    const BEN_SCHRAUBE_DATA& s = e->*schraube;
    e->rostfrei = s.ints[BS_ROSTFREI];
    // The flag decides, not the diameter: flag 0 with 30 stored still gives -1.
    e->d_scheibe = s.ints[BS_SCHEIBE] != 0 ? s.werte[BS_DU] : -1.0;
    e->d = s.werte[BS_D];
    e->d_kern = s.werte[BS_D1];
    e->d_kopf = s.werte[BS_DK];
    e->l = s.werte[BS_L];
    e->winkel_achse = s.werte[BS_WINKEL];
    e->l_gewinde = s.werte[BS_LEF_S];
    return e;
}

} // namespace

STIFT_INPUT* Normalize_Stift_Input_43(STIFT_INPUT* e) {
    return Schraube_uebernehmen(e, VM_ASSY_BENUTZER, &STIFT_INPUT::ben_assy);
}

STIFT_INPUT* Normalize_Stift_Input_44(STIFT_INPUT* e) {
    return Schraube_uebernehmen(e, VM_SPAX_BENUTZER, &STIFT_INPUT::ben_spax);
}
