/*
 * Applies the approval rules of two screw families and fills the AX_WERTE that the caller then
 * combines. Both routines first check thicknesses and axis angle and leave with a code before
 * touching the values. Then they calculate withdrawal, cut it to the steel tension, and take the
 * better of head pull-through and head-side thread. A compression check of the screw goes along
 * for the report and does not alter the axial value.
 */
#include "ausziehen_zulassung.h"
#include "kern_gemeinsam.h"

#include <algorithm>
#include <cmath>

#include "design/ausziehparameter.h"
#include "design/fliessmoment.h"
#include "design/vm_praedikate.h"
#include "nad_parameter_set.h"
#include "schraube_knicken.h"
#include "vm_typ.h"

namespace {


// (ρ/350)^0.8.
double Dichtefaktor(double rho) { return std::pow(rho / 350.0, 0.8); }

// Head bearing diameter: the larger of head and washer, at most 32.
double Kopfdurchmesser(const STIFT_INPUT& e) { return std::min(std::max(e.d_kopf, e.d_scheibe), 32.0); }

// The checks shared by both families after their own panel checks: head-side and
// point-side member at least 1.2 d. Returns the code or 0.
int Dicken_12d(const STIFT_INPUT& e) {
    if (!Metall(e.mat1) && e.t1 < 1.2 * e.d) return 146;
    if (e.t2 < 1.2 * e.d) return 147;
    return 0;
}

// The withdrawal cut to the screw's tension.
void Zugkappe(double F_t, AX_WERTE* a) {
    // Only the withdrawal is cut, before the head side is compared. The flag later makes Abschluss
    // divide by 1.25 instead of using k_mod.
    if (a->F_w > F_t) {
        a->F_w = F_t;
        a->stahl = 1;
    }
}

} // namespace

bool Axial_Spax(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a, int* meldung,
                STIFT_RESULT* r) {
    const double d = e.d, alpha = e.winkel_achse;
    int code = 0;
    // The first matching condition decides the code: plywood of 5 mm reports 144 even if the angle
    // is also too small. Every angle below 30° ends here, which keeps the divisions by sin α below
    // within bounds.
    if ((e.mat1 == MAT_SPERRHOLZ && e.t1 < 6.0) || (e.mat2 == MAT_SPERRHOLZ && e.t2 < 6.0)) code = 144;
    else if ((Ax_Platte(e.mat1) && e.t1 < 8.0) || (Ax_Platte(e.mat2) && e.t2 < 8.0)) code = 145;
    else if (int c = Dicken_12d(e)) code = c;
    else if (alpha < 15.0)
        code = Is_Mat_Holz_BSH_BSP(static_cast<uint32_t>(e.mat1)) || Is_Mat_Holz_BSH_BSP(static_cast<uint32_t>(e.mat2))
                   ? 1014
                   : 1013;
    else if (alpha < 30.0) code = 1013;
    if (code) return *meldung = code, false;

    const AX_WINKEL w = Achswinkel(alpha);
    const double nenner = 1.2 * w.c * w.c + w.s * w.s;
    const double F_t = e.rostfrei ? Zugtragfaehigkeit_Spax_Rostfrei(d) : Zugtragfaehigkeit_Schraube(d);
    if (e.vm_typ == VM_SPAX_BENUTZER) Benutzer_Gewinde(e.ben_spax, 1, t_pen / w.s, e.t1 / w.s, &a->l_ef, &a->l_K);
    else a->l_ef = std::min(e.l_gewinde, t_pen / w.s);
    a->f_ax = Ausziehparameter_Schraube(e.vm_typ, e.vorgebohrt, 0, rho.r2, d);
    const bool nenner_null = std::fabs(nenner) < 1e-5;
    // The parameter is scaled by density: the factor is 1 at 350 and about 1.16 at 420. The
    // divisor is 1 at 90° and 1.15 at 30°.
    a->F_w = nenner_null ? 0.0 : Dichtefaktor(rho.r2) * a->f_ax * d * a->l_ef / nenner;
    Zugkappe(F_t, a);

    if (!Metall(e.mat1)) {
        const double d_h = Kopfdurchmesser(e);
        const bool platte = Ax_Platte(e.mat1);
        const double rho1 = platte ? std::min(rho.r1, 380.0) : rho.r1;
        a->f_head = e.vm_typ == VM_SPAX_BENUTZER
                        ? Kopfdurchziehparameter_Spax_alt(e.vm_typ, e.ben_spax.ints[BS_KOPF], d_h, e.d_kern,
                                                          e.d_scheibe, e.t1, e.mat1)
                        : Kopfdurchziehparameter_Schraube(e.vm_typ, e.mat1, rho1, e.t1, d_h, e.d_scheibe > e.d_kopf);
        // A thick member 1 raises pull-through by 30 %: with d_h = 15 this starts at 45 mm.
        if (e.t1 / d_h >= 3.0) a->f_head *= 1.3;
        a->F_head = Dichtefaktor(rho1) * a->f_head * d_h * d_h;
        if (platte && e.t1 < 12.0) a->F_head = std::min(a->F_head, 400.0);
        // The panel limit and this zero apply to pull-through alone. They must stay ahead of the
        // maximum below, so that a head-side thread can still carry when the head is too small.
        if (e.d_kopf < 1.8 * e.d_kern) a->F_head = 0.0;
        if (e.vm_typ == VM_SPAX_BENUTZER) {
            a->F_K = a->l_K > 0.0 && !nenner_null ? Dichtefaktor(rho.r1) * a->f_ax * d * a->l_K / nenner : 0.0;
            a->F_head = std::max(a->F_head, a->F_K);
        }
    }
    if (r) Calc_Schraube_Knicken(e, t_pen, r);
    a->gruppe = true;
    return true;
}

bool Axial_Assy(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a, int* meldung,
                STIFT_RESULT* r) {
    const double d = e.d, alpha = e.winkel_achse;
    const bool sperrholz = e.mat1 == MAT_SPERRHOLZ || e.mat2 == MAT_SPERRHOLZ;
    const bool platte = Ax_Platte(e.mat1) || Ax_Platte(e.mat2);
    int code = 0;
    if (sperrholz && (e.t1 < 6.0 || e.t2 < 6.0)) code = 142;
    else if (platte && (e.t1 < 8.0 || e.t2 < 8.0)) code = 143;
    else if (int c = Dicken_12d(e)) code = c;
    else if (alpha < 30.0) code = 1015;
    if (code) return *meldung = code, false;

    const AX_WINKEL w = Achswinkel(alpha);
    const bool benutzer = e.vm_typ == VM_ASSY_BENUTZER;
    const double F_t = e.rostfrei ? Zugtragfaehigkeit_Assy_Rostfrei(d)
                                  : Zugtragfaehigkeit_Assy(d, benutzer && e.ben_assy.ints[BS_GEWINDE] != 2 ? 0 : 1);
    a->f_ax = Ausziehparameter_Assy(d);
    // The parameter drops linearly below 45°: 30° gives 0.3 + 0.7 · 30 / 45 ≈ 0.77, and at 45° the
    // factor reaches 1 without a jump.
    if (alpha < 45.0) a->f_ax *= 0.3 + 0.7 * alpha / 45.0;
    // Thread lying in member 1, measured along the axis: l = 160, l_gewinde = 100 and t1 = 80
    // leave 20 mm at 90°. It is negative when the smooth shank passes through member 1; Abschluss
    // then reports 0.
    double l_K = (e.t1 - (e.l - e.l_gewinde)) / w.s;
    if (benutzer) Benutzer_Gewinde(e.ben_assy, 3, t_pen / w.s, e.t1 / w.s, &a->l_ef, &l_K);
    else a->l_ef = std::min(e.l_gewinde, t_pen / w.s);
    a->F_w = Dichtefaktor(rho.r2) * a->f_ax * d * a->l_ef;
    Zugkappe(F_t, a);

    if (!Metall(e.mat1)) {
        const double d_h = Kopfdurchmesser(e);
        const int m1 = e.mat1;
        double rho1 = rho.r1;
        // These two materials are tested ahead of the panel group so that the limit of 730 applies
        // to them and not 380.
        if (m1 == MAT_BAUBUCHE_PLATTE || m1 == MAT_STEICO_LVL) rho1 = std::min(rho1, 730.0);
        else if (Ax_Platte(m1)) rho1 = std::min(rho1, 380.0);
        a->f_head = Kopfdurchziehparameter_Assy_alt(d_h, e.d_scheibe, e.d_kern, e.t1, m1);
        double F_p = Dichtefaktor(rho1) * a->f_head * d_h * d_h;
        if (Ax_Platte(m1) && e.t1 < 12.0) F_p = std::min(F_p, 400.0);
        if (e.d_kopf < 1.8 * e.d_kern) F_p = 0.0;
        a->l_K = l_K;
        a->F_K = Dichtefaktor(rho.r1) * a->f_ax * d * l_K;
        // Head and thread do not add up. A negative thread share loses to the pull-through here.
        a->F_head = std::max(F_p, a->F_K);
    }

    // Compression check of the core, reported beside the axial value.
    const double gamma_M1 = Act_NAD_EC3 != nullptr ? Act_NAD_EC3->ec3_1.gamma_M1 : 1.1;
    // Without a result record there is no k_mod, so the design strength handed on becomes 0.
    const double k = r ? std::sqrt(r->kmod1 * r->kmod2) : 0.0;
    const double f_axd = a->f_ax * k / std::max(e.gammaM1, e.gammaM2);
    // The angle term is 1 at 90° and 2/3 at 30°. With d = 8 and a density of 350, c_h is 0.286 ·
    // 350 = 100.1 at 90°.
    const double c_h = (0.19 + 0.012 * d) * rho.r1 * (alpha + 90.0) / 180.0;
    Schraube_Knickblock(e.d_kern, e.rostfrei, c_h, gamma_M1, a->f_ax, f_axd, a->f_ax * d * a->l_ef,
                        f_axd * d * a->l_ef, r);
    a->gruppe = true;
    return true;
}
