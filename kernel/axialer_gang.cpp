/*
 * Runs the axial step for one fastener: it picks the governing compression strength across the
 * grain and the axial depth, gets FaxRk from the rule set in force, and passes that value on to
 * the rope rule. The capacity has to be stored first because Seilwirkung_Regel reads r->FaxRk. r
 * must not be null, and its rhok1 and rhok2 must already be filled.
 */
#include "axialer_gang.h"
#include "kern_gemeinsam.h"

#include <algorithm>

#include "ausziehen_din.h"
#include "ausziehen_na.h"
#include "design/ausziehparameter.h"
#include "design/vm_praedikate.h"
#include "eindringung.h"
#include "mat_lookup.h"
#include "nad_parameter_set.h"
#include "seilwirkung.h"
#include "vm_typ.h"

bool Axialer_Gang(const STIFT_INPUT& e, STIFT_RESULT* r, SEIL_REGEL* seil) {
    const double fc1 = Metall(e.mat1)                                             ? 0.0
                       : e.guete1 == MAT_BENUTZER || e.guete1 == MAT_FREI ? e.mat_frei[STIFT_MAT_FREI_FC90] * 1000.0
                                                                          : Mat_Fc90k(e.mat1, e.guete1, e.nkl1, 1);
    const double fc2 = Mat_Fc90k(e.mat2, e.guete2, e.nkl2, 1);
    double fc90;
    // A single-shear bolt takes the weaker timber side, so 2500 and 2200 give 2200, then 2.2 after
    // the division.
    if (e.schnitte == 1 && e.vm_typ == VM_BOLZEN)
        fc90 = Metall(e.mat1) ? fc2 : (Metall(e.mat2) || fc1 <= fc2) ? fc1 : fc2;
    else
        fc90 = Metall(e.mat1) ? fc2 : fc1;
    fc90 /= 1000.0;

    double t_ax = e.t2;
    if (Is_VM_Nagel_oder_Schraube(e.vm_typ))
        Calc_k_Eindring(e.vm_typ, e.f_uk, e.schnitte, e.d, e.l, e.winkel_achse, 0, e.rostfrei, e.gewindestange, 0,
                        e.t1, e.t2, r->rhok1, r->rhok2, e.mat1, e.mat2, e.guete1, e.guete2, &e.lochleibung_frei,
                        nullptr, &t_ax, nullptr, nullptr, nullptr, nullptr);
    r->FaxRk = Act_NAD_EC5 != nullptr ? Calc_Ausziehwiderstand_NA(e, t_ax, fc90, r)
                                      : Calc_Ausziehwiderstand_DIN(e, t_ax, fc90, r);
    if (e.seilwirkung != 1 ||
        Verbindungsmittel_Klasse(e.vm_typ, e.geharzt, e.vorgebohrt, e.passbolzen, e.mat1, e.mat2) == 0)
        return false;
    return Seilwirkung_Regel(e, r->FaxRk, seil);
}
