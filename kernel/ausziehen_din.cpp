/*
 * Determines the axial capacity of a fastener by a rule chosen from vm_typ. Each rule leaves its
 * governing value, head parameter and steel flag in a DIN_WERTE; a return of false ends the
 * calculation with 0, while a code left together with true is only a note. The common end clamps
 * the value at 0 and derives the design value, so a result record must arrive with its densities
 * and both k_mod filled in. The washer area under bolts and connectors changes with the global
 * Act_NAD_EC5.
 */
#include "ausziehen_din.h"
#include "kern_gemeinsam.h"

#include <algorithm>
#include <cmath>

#include "ausziehen_werte.h"
#include "design/ausziehparameter.h"
#include "design/fliessmoment.h"
#include "design/vm_praedikate.h"
#include "nad_parameter_set.h"
#include "vm_typ.h"

namespace {

constexpr double kVierDrittel = 1.3333333333333333;

// Both bounds belong to the range. A diameter between two ranges, such as 25, finds no entry and
// goes to the formula in Calc_Scheibenflaeche.
struct Scheibe {
    double von, bis, flaeche;
};
constexpr Scheibe kScheiben[] = {{21, 23, 390},   {27, 29, 664},   {33, 35, 1020},  {43, 45, 1550},
                                 {55, 57, 2670},  {71, 73, 4270},  {84, 86, 6080},  {104, 106, 9430}};

// The kind's value and what the frame needs besides it.
struct DIN_WERTE {
    double F = 0.0;     // governing value before clamping
    double f2 = 0.0;    // head pull-through parameter used
    bool stahl = false; // the tension of a screw governs
};


// Head side of nails, staples and special nails: f_2 by the head-side member, or the
// fixed 400 N of a thin panel (then *fest is set). Writes 380 into rhok1 for a thick panel
// above that density.
double Kopf_f2(const STIFT_INPUT& e, double rho1, STIFT_RESULT* r, bool* fest) {
    *fest = false;
    const int m1 = e.mat1;
    if (m1 == MAT_SPERRHOLZ || m1 == MAT_SPANPLATTE || m1 == MAT_OSB) {
        if (e.t1 < 12.0) {
            *fest = true;
            // This 0 is no strength: the caller must test *fest and take 400 N instead, and f2k
            // then reports 0.
            return 0.0;
        }
        if (e.t1 < 20.0) return 8.0;
        // rho1 is a copy, so this write serves only later readers of the result; the cap for this
        // calculation is the std::min below. A density of 600 counts as 380, one of 300 stays 300.
        if (rho1 > 380.0 && r) r->rhok1 = 380.0;
        return Kopfdurchziehparameter(e.vm_typ, e.feucht_eingebaut, std::min(rho1, 380.0));
    }
    if (m1 == MAT_FERMACELL) return 15.0;
    return Kopfdurchziehparameter(e.vm_typ, e.feucht_eingebaut, rho1);
}

// Governing value of withdrawal and head side (a metal head side takes no part).
double Kopfseite(const STIFT_INPUT& e, double F_w, double F_head) {
    if (Metall(e.mat1)) return F_w;
    return F_head <= F_w ? F_head : F_w;
}

// Nails, special nails and Simpson nails.
bool Naegel(const STIFT_INPUT& e, double t_pen, double rho1, double rho2, STIFT_RESULT* r, DIN_WERTE* w,
            int* meldung) {
    const double d = e.d;
    const int vm = e.vm_typ;
    if (e.vorgebohrt) return *meldung = 1007, false;
    double l_ef = t_pen;
    // Two classes of minimum penetration, told apart by the numeric order of the type codes: with
    // d = 4 the first needs 48 mm, the second 32 mm.
    if (vm == VM_NAGEL || (vm >= VM_SONDERNAGEL_1A && vm <= VM_SONDERNAGEL_1A + 2)) {
        if (t_pen < 12.0 * d) return *meldung = 154, false;
    } else if (vm > VM_SONDERNAGEL_1A + 2 && vm <= VM_SONDERNAGEL_3C) {
        if (t_pen < 8.0 * d) return *meldung = 155, false;
    }
    // Only the plain nail is cut here, and the calculation goes on with the note: d = 4 and t_pen
    // = 100 count as 80 mm.
    if (vm == VM_NAGEL && t_pen > 20.0 * d) {
        *meldung = 156;
        l_ef = 20.0 * d;
    }
    const double F_w = Ausziehparameter_f1k(vm, e.holzfeuchte, e.vorgebohrt, e.vorgebohrt_kern, rho2) * d * l_ef;
    bool fest = false;
    w->f2 = Kopf_f2(e, rho1, r, &fest);
    const double F_head = fest ? 400.0 : w->f2 * e.d_kopf * e.d_kopf;
    w->F = Kopfseite(e, F_w, F_head);
    return true;
}

bool Klammer(const STIFT_INPUT& e, double t_pen, double rho1, double rho2, STIFT_RESULT* r, DIN_WERTE* w,
             int* meldung) {
    const double d = e.d;
    if (!e.geharzt) return *meldung = 153, false;
    if (t_pen < 12.0 * d) return *meldung = 154, false;
    if (t_pen > 20.0 * d) *meldung = 156;
    // The shortest of the three lengths counts, one leg at a time; the factor 2 below adds the
    // second leg. With d = 1.5, l_gewinde = 25 and t_pen = 35 this gives 25 mm, although note 156
    // was set for passing 30 mm.
    const double l_ef = std::min({e.l_gewinde, t_pen, 20.0 * d});
    const double F_w = 2.0 * Ausziehparameter_f1k(VM_KLAMMER, e.holzfeuchte, e.vorgebohrt, e.vorgebohrt_kern, rho2) *
                       d * l_ef;
    bool fest = false;
    w->f2 = Kopf_f2(e, rho1, r, &fest);
    const double F_head = fest ? 400.0 : w->f2 * d * e.d_kopf;
    w->F = Kopfseite(e, F_w, F_head);
    if (e.holzfeuchte > 20.0) *meldung = 1009;
    // One flat angle is enough. The cut comes after the head side was compared, so it lowers
    // whichever of the two governs.
    if (e.winkel_klammer1 < 30.0 || e.winkel_klammer2 < 30.0) {
        *meldung = 1010;
        w->F *= 0.7;
    }
    return true;
}

void Holzschraube(const STIFT_INPUT& e, double t_pen, double rho1, double rho2, DIN_WERTE* w) {
    const double d = e.d;
    const AX_WINKEL a = Achswinkel(e.winkel_achse);
    const double nenner = kVierDrittel * a.c * a.c + a.s * a.s;
    const double l_ef = std::min(e.l_gewinde, t_pen);
    const double F_w = std::fabs(nenner) < 1e-5
                           ? 0.0
                           : Ausziehparameter_Schraube(e.vm_typ, e.vorgebohrt, 0, rho2, d) * d * l_ef / nenner;
    w->f2 = Kopfdurchziehparameter_Schraube(e.vm_typ, e.mat1, rho1, e.t1, e.d_kopf, e.d_scheibe > d);
    w->F = Kopfseite(e, F_w, w->f2 * e.d_kopf * e.d_kopf);
}

// The tension cap of the approval screws.
double Zugkappe(double F, double F_t, DIN_WERTE* w) {
    // Only a real cut sets the flag, which sends the design value through F / 1.25 instead of
    // k_mod. At equality the timber side keeps governing.
    if (F_t < F) {
        w->stahl = true;
        return F_t;
    }
    return F;
}

bool Spax(const STIFT_INPUT& e, double t_pen, double rho2, DIN_WERTE* w, int* meldung) {
    const double d = e.d;
    // This exit must precede the division by sin α: between 30° and 90° the sine is at least 0.5.
    // A penetration of 40 mm measured across the member becomes 80 mm along the axis at 30°.
    if (e.winkel_achse < 30.0) return *meldung = 1013, false;
    const AX_WINKEL a = Achswinkel(e.winkel_achse);
    const double nenner = kVierDrittel * a.c * a.c + a.s * a.s;
    const double l_ef = std::min(e.l_gewinde, t_pen / a.s);
    const double F_t = e.rostfrei ? Zugtragfaehigkeit_Spax_Rostfrei(d) : Zugtragfaehigkeit_Schraube(d);
    const double F_w = Ausziehparameter_Schraube(e.vm_typ, 0, 0, rho2, d) * d * l_ef / nenner;
    if (Metall(e.mat1)) {
        w->F = Zugkappe(F_w, F_t, w);
        return true;
    }
    const int m1 = e.mat1;
    // The range test relies on the numeric order of the material codes from MAT_OSB to
    // MAT_KERTO_Q.
    const bool platte = (m1 >= MAT_OSB && m1 <= MAT_KERTO_Q) || m1 == MAT_BAUBUCHE_PLATTE || m1 == MAT_STEICO_LVL;
    const bool mittel = platte && e.t1 >= 12.0 && e.t1 <= 20.0;
    w->f2 = mittel ? 8.0 : 10.0;
    const double d_k = std::min(e.d_kopf, 35.0);
    w->F = Zugkappe(std::min(F_w, w->f2 * d_k * d_k), F_t, w);
    // Overrides everything calculated before: with d = 8, a member 1 thinner than 9.6 mm carries
    // nothing. A metal member has already returned above.
    if (e.t1 < 1.2 * d) w->F = 0.0;
    return true;
}

bool Assy(const STIFT_INPUT& e, double t_pen, double rho1, double rho2, DIN_WERTE* w, int* meldung) {
    const double d = e.d;
    if (e.winkel_achse < 30.0) return *meldung = 1015, false;
    const AX_WINKEL a = Achswinkel(e.winkel_achse);
    const double nenner = kVierDrittel * a.c * a.c + a.s * a.s;
    const bool benutzer = e.vm_typ == VM_ASSY_BENUTZER;
    const double F_t = e.rostfrei ? Zugtragfaehigkeit_Assy_Rostfrei(d)
                                  : Zugtragfaehigkeit_Assy(d, benutzer && e.ben_assy.ints[BS_GEWINDE] != 2 ? 0 : 1);
    const double F_w = Ausziehparameter_Schraube(e.vm_typ, e.vorgebohrt, 0, rho2, d) * d * (t_pen / a.s) / nenner;
    if (Metall(e.mat1)) {
        w->F = Zugkappe(F_w, F_t, w);
        return true;
    }
    const double d_w = std::min(e.d_scheibe, 35.0);
    // Without a washer this term is 0 and the thread in member 1 alone holds the head side. With
    // rho1 = 350 and d_w = 25 it is 9.8 · 625 = 6125 N.
    const double scheibe = e.d_scheibe > 0.0 ? 80e-6 * rho1 * rho1 * d_w * d_w : 0.0;
    const double gewinde =
        Ausziehparameter_Schraube(e.vm_typ, e.vorgebohrt, 0, rho1, d) * d * (std::min(e.l_gewinde, e.t1) / a.s) / nenner;
    // Washer and head-side thread do not add up; the stronger one counts, and only then is it
    // compared with withdrawal and tension.
    w->F = Zugkappe(std::min(F_w, std::max(scheibe, gewinde)), F_t, w);
    if (e.t1 < 1.2 * d) w->F = 0.0;
    return true;
}

// The bearing of a washer under a bolt of diameter d, with the fallback for washers
// whose table area is not positive.
double Scheibe_Lager(double d, double d_w, double f_c90k) {
    const double A = Calc_Scheibenflaeche(d, d_w);
    // Reached under an EC5 part when d_w is at most d + 2: d = 12 and d_w = 14 give an area of 14
    // · min(62, 48) = 672 mm². Without any washer (d_w = 0) the result is 0.
    if (A <= 0.0) return d_w * std::min(d_w + 60.0 - d, 4.0 * d) * f_c90k;
    return A * f_c90k;
}

} // namespace

double Calc_Scheibenflaeche(double d, double d_w) {
    if (Act_NAD_EC5 != nullptr) return 3.0 * (kPi / 4.0) * (d_w * d_w - (d + 2.0) * (d + 2.0));
    for (const Scheibe& s : kScheiben)
        if (d_w >= s.von && d_w <= s.bis) return s.flaeche;
    // Example: d = 16 and d_w = 50 match no table range and give 1963.5 + 50 · 14 − 254.5 = 2409
    // mm².
    return kPi / 4.0 * d_w * d_w + d_w * std::min(4.0 * d - d_w, 60.0) - kPi / 4.0 * (d + 2.0) * (d + 2.0);
}

double Calc_Eindringfaktor(double d, double t, int vorgebohrt) {
    if (t > 14.0 * d) return 1.0;
    // Each test relies on the ones above having excluded longer penetrations, and the pieces meet
    // at their limits. With d = 4, t = 34 gives 0.7 + 0.15 · 6 / 12 = 0.775; t = 22 gives 0.6 with
    // vorgebohrt and 0.55 without.
    if (t >= 10.0 * d) return 0.85 + 0.15 * (t - 10.0 * d) / (4.0 * d);
    if (t >= 7.0 * d) return 0.7 + 0.15 * (t - 7.0 * d) / (3.0 * d);
    if (vorgebohrt) return t >= 4.0 * d ? 0.5 + 0.2 * (t - 4.0 * d) / (3.0 * d) : 0.5 * t / (4.0 * d);
    return 0.7 * t / (7.0 * d);
}

double Calc_Ausziehwiderstand_DIN(STIFT_INPUT e, double t_pen, double f_c90k, STIFT_RESULT* r) {
    const double rho1 = r ? r->rhok1 : 0.0, rho2 = r ? r->rhok2 : 0.0;
    const int vm = e.vm_typ;
    DIN_WERTE w;
    int meldung = 0;
    bool weiter = true;
    if (vm == VM_NAGEL || Is_VM_Sondernagel_Gruppe(vm)) weiter = Naegel(e, t_pen, rho1, rho2, r, &w, &meldung);
    else if (vm == VM_KLAMMER) weiter = Klammer(e, t_pen, rho1, rho2, r, &w, &meldung);
    else if (Is_VM_Holzschraube(vm)) Holzschraube(e, t_pen, rho1, rho2, &w);
    else if (Is_VM_Spax(vm)) weiter = Spax(e, t_pen, rho2, &w, &meldung);
    else if (Is_VM_Assy(vm)) weiter = Assy(e, t_pen, rho1, rho2, &w, &meldung);
    else if (vm == VM_BOLZEN) {
        w.F = std::min(Scheibe_Lager(e.d, e.d_scheibe, f_c90k), Zug_Bolzen(e));
        if (Metall(e.mat1) && e.ax_option1 == 0) w.F = Zug_Bolzen(e);
    } else if (Is_VM_Duebel_besonderer_Bauart(vm) && vm != VM_RINGDUEBEL_A1 && vm != VM_SCHDUEBEL_B1) {
        w.F = Scheibe_Lager(e.d_bolzen, e.d_scheibe, f_c90k);
    }
    // Stored before the exit so that the code survives it. An exit leaves FaxRk and FaxRd as they
    // were, and without a new code an earlier meldung also stays.
    if (meldung && r) r->meldung = meldung;
    if (!weiter) return 0.0;
    const double F = std::max(w.F, 0.0);
    if (r) {
        r->FaxRk = F;
        // With F = 1000 and k_mod of 0.8 and 0.9, a partial factor of 1.3 gives about 653 N; the
        // steel route gives 800 N.
        r->FaxRd = w.stahl ? F / 1.25 : F * std::sqrt(r->kmod1 * r->kmod2) / std::max(e.gammaM1, e.gammaM2);
        r->f1k = Ausziehparameter_f1k(vm, e.holzfeuchte, e.vorgebohrt, e.vorgebohrt_kern, rho2);
        r->f2k = w.f2;
    }
    return F;
}
