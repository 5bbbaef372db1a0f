/*
 * Sets both k_mod values, with a table lookup only for non-metal members.
 */
#include "stift_kmod.h"

#include "design/vm_praedikate.h"
#include "mat_lookup.h"

void Kmod_Setzen(const STIFT_INPUT& e, STIFT_RESULT* r) {
    if (!(e.kmod_berechnen || e.kmod_vorgabe < 1e-7)) {
        r->kmod1 = r->kmod2 = e.kmod_vorgabe;
        return;
    }
    const bool metall1 = Is_Mat_Metallblech(e.mat1), metall2 = Is_Mat_Metallblech(e.mat2);
    // Member 2 goes first because a metal member 1 copies its value; two metal members both end
    // with the incoming kmod2.
    if (!metall2) Mat_Kmod(e.mat2, e.guete2, e.nkl2, e.kled, &r->kmod2, e.mat_frei);
    if (!metall1) Mat_Kmod(e.mat1, e.guete1, e.nkl1, e.kled, &r->kmod1, e.mat_frei);
    else r->kmod1 = r->kmod2;
    if (metall2) r->kmod2 = r->kmod1;
}
