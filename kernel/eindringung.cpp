/*
 * Derives the member thicknesses a fastener needs and the factor k that lowers its lateral
 * capacity when they are not met. Most thickness routines take a yield moment and a pair of
 * embedment strengths, form their ratio β where the rule needs it, and scale √(M / (f_h d)).
 * Calc_k_Eindring combines them: it finds the penetration and its code, sets the required values Q
 * and R for the two members, and lets the code decide how the shortfalls turn into k. No state is
 * kept between calls, but the materials and plate class select the branch, so these must match the
 * thicknesses passed.
 */
#include "eindringung.h"

#include <algorithm>
#include <cmath>

#include "design/eindringtiefe.h"
#include "design/fliessmoment.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "kern_gemeinsam.h"
#include "stift_lochleibung.h"
#include "vm_typ.h"

namespace {

// Calc_k_Eindring takes the force across the grain in both members, whatever the real load angle
// is.
constexpr double kHalbPi = kPi / 2.0;

// The range test relies on the connector types having consecutive values. Those types get a
// minimum from x alone, before any yield moment is formed.
bool Ist_Verbinder_bis_28(int vm_typ) { return vm_typ >= VM_RINGDUEBEL_A1 && vm_typ <= VM_SCHDUEBEL_C10; }

bool Ist_Selbstbohrend(int vm_typ) { return Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ); }

// A threaded rod whose bolt is not fitted sits in a hole 1 mm wider.
double Lochleibungsdurchmesser(int vm_typ, double d, int passbolzen, int gewindestange) {
    // Only the embedment strength sees the wider hole: a rod with d = 16 is looked up with 17,
    // while the yield moment and the d under the root do not take this extra millimetre.
    return vm_typ == VM_BOLZEN && gewindestange && !passbolzen ? d + 1.0 : d;
}

// beta() divides by f1, so it needs a member 1 with an embedment strength above zero.
// Calc_t2_erf_Blech, used beside a metal plate, does without it.
struct Lochleibungen {
    double f1 = 0.0, f2 = 0.0;
    double beta() const { return f2 / f1; }
};

Lochleibungen Beide(int vm_typ, double d, int vorgebohrt, int passbolzen, int gewindestange, double alpha1,
                    double alpha2, double t1, double t2, double rho1, double rho2, int mat1, int mat2, int guete1,
                    int guete2, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, double d_regel) {
    Lochleibungen f;
    Calc_Lochleibung(&f.f1, &f.f2, vm_typ, Lochleibungsdurchmesser(vm_typ, d, passbolzen, gewindestange), vorgebohrt,
                     alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2, d_regel);
    return f;
}

// 1.15 (2 √(β/(1 + β)) + 2) √(M / (f_h d)).
double Mindestdicke_Seitenholz(double M, double f_h, double beta, double d) {
    // At β = 1 the factor is 1.15 (√2 + 2) = 3.93, so M = 6400, f_h = 16 and d = 4 give √100 = 10
    // and a thickness of 39.3 mm.
    return 1.15 * (2.0 * std::sqrt(beta / (1.0 + beta)) + 2.0) * std::sqrt(M / (f_h * d));
}

// Member 1 as Calc_t1_erf and its variants compute it; f_h,2 under the root when
// mit_f_h2 is set.
double t1_erf(int vm_typ, int vorgebohrt, int rostfrei, double d, int passbolzen, int gewindestange, double alpha1,
              double alpha2, double x, double f_u, double t1, double t2, double rho1, double rho2, int mat1, int mat2,
              int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2,
              bool holzschraube_60, bool mit_f_h2, double d_regel = 0.0) {
    if (Ist_Verbinder_bis_28(vm_typ)) return Mindestwert_3d(x);
    // With the flag set, a wood screw's moment does not depend on f_u, since 0.3 · 200 is the
    // fixed 60. Without it the screw follows the general formula with the given f_u.
    const double M = Is_VM_Holzschraube(vm_typ) && holzschraube_60
                         ? Fliessmoment_VM(d, 200.0)  // 60 d^2.6
                         : Stift_Fliessmoment(vm_typ, d, f_u, rostfrei, gewindestange);
    const Lochleibungen f = Beide(vm_typ, d, vorgebohrt, passbolzen, gewindestange, alpha1, alpha2, t1, t2, rho1, rho2,
                                  mat1, mat2, guete1, guete2, frei1, frei2, d_regel);
    const double t = Mindestdicke_Seitenholz(M, mit_f_h2 ? f.f2 : f.f1, f.beta(), d);
    // The lower bound applies to panels only: a self-tapping screw with d = 8 needs at least 9.6
    // mm there, even if the formula gives less.
    if (Ist_Selbstbohrend(vm_typ) && Is_Mat_Holzwerkstoff(mat1)) return std::max(t, 1.2 * d);
    return t;
}

// One member in both positions: factor · √(M / (f_h,1 d)).
double t_erf_ein_Glied(double faktor, double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen,
                       int gewindestange, double alpha, double x, double f_u, double t, double rho, int mat, int guete,
                       const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2) {
    if (Ist_Verbinder_bis_28(vm_typ)) return Mindestwert_5d(x);
    const double M = Stift_Fliessmoment(vm_typ, d, f_u, rostfrei, gewindestange);
    // The same member data go into both positions, and only f1 is used afterwards. The rule
    // diameter is 0 here, so d counts as the nominal diameter.
    const Lochleibungen f = Beide(vm_typ, d, vorgebohrt, passbolzen, gewindestange, alpha, alpha, t, t, rho, rho, mat,
                                  mat, guete, guete, frei1, frei2, 0.0);
    return faktor * std::sqrt(M / (f.f1 * d));
}

// Required penetration beside a metal side plate by the plate class: 10 d thick,
// 9 d thin, between by the plate factor; the Simpson nails (factor −1) 8 d.
double Eindringung_Blech_Naegel(int vm_typ, int mat1, double d, double t1) {
    double Y = 0.0;
    Blechdicke_Klasse(vm_typ, mat1, d, t1, &Y);
    // For d = 4 this gives 40 mm at Y = 1, 38 mm at Y = 0.5 and 36 mm at Y = 0. The factor −1
    // turns it into −40 + 72 = 32 mm.
    return Y * 10.0 * d + (1.0 - Y) * 9.0 * d;
}

// Required value of a member 1 of a panel material.
double Seitenholz_Platte(int vm_typ, int mat1, int guete1, double d) {
    // The fastener is tested before the material, so a self-tapping screw needs 1.2 d in whichever
    // panel it meets. A nail with d = 3 needs 30 mm of gypsum board, but 18 mm of fibreboard.
    if (Ist_Selbstbohrend(vm_typ)) return 1.2 * d;
    if (mat1 == MAT_GIPSKARTON) return 10.0 * d;
    if (mat1 == MAT_FASERPLATTE) return 6.0 * d;
    // The listed plywood grades fall through to 7 d; the remaining plywood grades need 6 d.
    if (mat1 == MAT_SPERRHOLZ && !(guete1 == 0 || guete1 == 1 || guete1 == 2 || guete1 == 14 || guete1 == MAT_BENUTZER))
        return 6.0 * d;
    return 7.0 * d;
}

} // namespace

double Stift_Fliessmoment(int vm_typ, double d, double f_u, int rostfrei, int gewindestange) {
    // The table-based screws leave before the general formula, so their moment ignores f_u and
    // changes with the stainless flag.
    if (Is_VM_Spax(vm_typ)) return rostfrei ? Fliessmoment_Spax_Rostfrei(d) : Fliessmoment_Spax(d);
    if (Is_VM_Assy(vm_typ)) return rostfrei ? Fliessmoment_Assy_Rostfrei(d) : Fliessmoment_Assy(d);
    if (vm_typ == VM_SIMPSON_CSA) return Fliessmoment_Simpson(d, 1);
    // A threaded rod bends at its thread, so the smaller substitute diameter replaces d in the
    // formula.
    if (vm_typ == VM_BOLZEN && gewindestange) return Fliessmoment_VM(Gewinde_Ersatzdurchmesser(d), f_u);
    return Fliessmoment_VM(d, f_u);
}

double Stift_Fliessmoment_Moden(int vm_typ, double d, double f_u, int rostfrei, int gewindestange) {
    // Wood screws and staples must be caught before the delegation, because Stift_Fliessmoment
    // would give both the general 0.3 f_u d^2.6.
    if (Is_VM_Holzschraube(vm_typ)) return Fliessmoment_halb(d, f_u);
    if (vm_typ == VM_KLAMMER) return Fliessmoment_d3(d);
    return Stift_Fliessmoment(vm_typ, d, f_u, rostfrei, gewindestange);
}

double Calc_t1_erf(int vm_typ, int vorgebohrt, int rostfrei, double d, int passbolzen, int gewindestange,
                   double alpha1, double alpha2, double x, double f_u, double t1, double t2, double rho1,
                   double rho2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                   const LOCHLEIBUNG_FREI* frei2, double d_regel) {
    // The two flags select the fixed wood screw moment and f_h,1 under the root; Calc_t2_erf_Var
    // passes the opposite pair.
    return t1_erf(vm_typ, vorgebohrt, rostfrei, d, passbolzen, gewindestange, alpha1, alpha2, x, f_u, t1, t2, rho1,
                  rho2, mat1, mat2, guete1, guete2, frei1, frei2, true, false, d_regel);
}

double Calc_t2_erf(int schnitte, double d, double l, double winkel, int vm_typ, int vorgebohrt, int rostfrei,
                   int passbolzen, int gewindestange, double alpha1, double alpha2, double x, double f_u, double t1,
                   double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                   const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, double d_regel) {
    if (Ist_Verbinder_bis_28(vm_typ)) return Mindestwert_5d(x);
    const double M = Stift_Fliessmoment(vm_typ, d, f_u, rostfrei, gewindestange);
    const Lochleibungen f = Beide(vm_typ, d, vorgebohrt, passbolzen, gewindestange, alpha1, alpha2, t1, t2, rho1, rho2,
                                  mat1, mat2, guete1, guete2, frei1, frei2, d_regel);
    const double wurzel = std::sqrt(M / (f.f2 * d));
    // Only the penetration code matters here, not the depth. Codes 1 and 2 mean that the nail ends
    // in member 2, which raises the factor at β = 1 from 3.25 to 3.93.
    if (vm_typ == VM_NAGEL) {
        double eindringung = 0.0;
        const int fall = Eindringtiefe_VM(schnitte, d, l, winkel, t1, t2, &eindringung, nullptr);
        if (fall == 1 || fall == 2) return 1.15 * (2.0 / std::sqrt(1.0 + f.beta()) + 2.0) * wurzel;
    }
    return 1.15 * 4.0 / std::sqrt(1.0 + f.beta()) * wurzel;
}

double Calc_t2_erf_Blech(int vm_typ, int vorgebohrt, int rostfrei, double d, int passbolzen, int gewindestange,
                         double alpha, double f_u, double t, double rho, int mat, int guete1, int guete2,
                         const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, double d_regel) {
    const double M = Stift_Fliessmoment(vm_typ, d, f_u, rostfrei, gewindestange);
    const Lochleibungen f = Beide(vm_typ, d, vorgebohrt, passbolzen, gewindestange, alpha, alpha, t, t, rho, rho, mat,
                                  mat, guete1, guete2, frei1, frei2, d_regel);
    // 4.6 is 1.15 · 4, the value the general penetration formula takes for β = 0. M = 6400, f_h =
    // 16 and d = 4 give 46 mm.
    return 4.6 * std::sqrt(M / (f.f2 * d));
}

int Calc_k_Eindring(int vm_typ, double f_u, int schnitte, double d, double l, double winkel_achse, int vorgebohrt,
                    int rostfrei, int gewindestange, int, double t1, double t2, double rho1, double rho2, int mat1,
                    int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2,
                    double* t_pen, int* eindring_art, double* k, double* t1_erf_aus, double* t2_erf_aus,
                    double d_regel) {
    const bool metall1 = Is_Mat_Metallblech(mat1) != 0;
    double Q0 = 0.0;
    if (!metall1)
        Q0 = Calc_t1_erf(vm_typ, vorgebohrt, rostfrei, d, gewindestange, 1, kHalbPi, kHalbPi, 0.0, f_u, t1, t2, rho1,
                         rho2, mat1, mat2, guete1, guete2, frei1, frei2, d_regel);
    // Other types leave the outputs untouched, so a caller has to preset them, as
    // Calc_Stahlblech_Kopf does with k = 0.
    if (!Is_VM_Nagel_oder_Schraube(vm_typ)) return 0;

    double pen = 0.0;
    const int code = Eindringtiefe_VM(schnitte, d, l, winkel_achse, t1, t2, &pen, eindring_art);

    double Q, R, S = 1.0;
    if (!metall1) {
        R = Calc_t2_erf(schnitte, d, l, winkel_achse, vm_typ, vorgebohrt, rostfrei, gewindestange, 1, kHalbPi,
                        kHalbPi, 0.0, f_u, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2, d_regel);
        // For these panels the larger of the formula and the panel rule counts, while
        // MAT_FERMACELL replaces the formula by 7 d altogether. The range test relies on the order
        // of the material values.
        if (mat1 >= MAT_OSB && mat1 <= MAT_FASERPLATTE) Q = std::max(Q0, Seitenholz_Platte(vm_typ, mat1, guete1, d));
        else if (mat1 == MAT_FERMACELL) Q = 7.0 * d;
        else Q = Q0;
        // S falls below 1 only when member 1 is too thin: 18 mm present and 24 mm required give
        // 0.75.
        if (t1 < Q) S = t1 / Q;
    } else {
        // Beside a metal plate S keeps its 1, so the plate's thickness does not reduce k through
        // t1 / Q. Only R can still depend on it, for nails by way of the plate class.
        Q = 0.1;
        if (vm_typ == VM_NAGEL || Is_VM_Sondernagel_Gruppe(vm_typ))
            R = Eindringung_Blech_Naegel(vm_typ, mat1, d, t1);
        else
            R = Calc_t2_erf_Blech(vm_typ, vorgebohrt, rostfrei, d, 1, gewindestange, kHalbPi, f_u, t2, rho2, mat2,
                                  guete1, guete2, frei1, frei2, d_regel);
    }

    double faktor;
    switch (code) {
    case 1:
    // The smaller of the two ratios governs. With d = 4, R = 40 and S = 0.9, a depth of 30 mm
    // gives 0.75, whereas 15 mm lies below 4 d = 16 and gives 0.
    case 2: faktor = pen >= 4.0 * d ? std::min(R > pen ? pen / R : 1.0, S) : 0.0; break;
    case 0: faktor = 0.0; break;
    case 3: {
        // The point has left member 2 here, so its whole thickness t2 is compared with R: 30 mm of
        // 40 mm gives 0.75.
        const double a = R > t2 ? t2 / R : 1.0;
        if (pen >= 4.0 * d && Q > pen) S = pen / Q;
        // A short point in the third member does not set k to 0 as in codes 1 and 2. The depth
        // handed back becomes t2, which Axialer_Gang then uses as the axial depth.
        if (pen < 4.0 * d) pen = t2;
        faktor = std::min(a, S);
        break;
    }
    default: faktor = 1.0; break;
    }
    if (t1_erf_aus) *t1_erf_aus = Q;
    if (t2_erf_aus) *t2_erf_aus = R;
    // The depth is written after the switch because code 3 may have replaced it.
    if (t_pen) *t_pen = pen;
    if (k) *k = faktor;
    return code;
}

double Calc_t1_erf_Var(double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen, int gewindestange,
                       double alpha1, double alpha2, double x, double f_u, double t1, double t2, double rho1,
                       double rho2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                       const LOCHLEIBUNG_FREI* frei2) {
    // The early return keeps a metal member 1 out of the β formula, which is meant for two
    // embedment strengths.
    if (Is_Mat_Metallblech(mat1)) return 0.1;
    return Calc_t1_erf(vm_typ, vorgebohrt, rostfrei, d, passbolzen, gewindestange, alpha1, alpha2, x, f_u, t1, t2,
                       rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
}

double Calc_t2_erf_Var(double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen, int gewindestange,
                       double alpha1, double alpha2, double x, double f_u, double t1, double t2, double rho1,
                       double rho2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                       const LOCHLEIBUNG_FREI* frei2) {
    return t1_erf(vm_typ, vorgebohrt, rostfrei, d, passbolzen, gewindestange, alpha1, alpha2, x, f_u, t1, t2, rho1,
                  rho2, mat1, mat2, guete1, guete2, frei1, frei2, false, true);
}

double Calc_t_erf_zweischnittig(double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen,
                                int gewindestange, double alpha, double x, double f_u, double t, double rho, int mat,
                                int guete, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2) {
    // The factor 2√2 equals 4/√(1 + β) at β = 1, so it agrees with Calc_t2_erf for two equal
    // members.
    return t_erf_ein_Glied(1.15 * 2.0 * std::sqrt(2.0), d, vm_typ, vorgebohrt, rostfrei, passbolzen, gewindestange,
                           alpha, x, f_u, t, rho, mat, guete, frei1, frei2);
}

double Calc_t_erf_einschnittig(double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen,
                               int gewindestange, double alpha, double x, double f_u, double t, double rho, int mat,
                               int guete, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2) {
    // The factor 2 + √2 is what Mindestdicke_Seitenholz gives for β = 1, the case of two equal
    // members.
    return t_erf_ein_Glied(1.15 * (2.0 + std::sqrt(2.0)), d, vm_typ, vorgebohrt, rostfrei, passbolzen, gewindestange,
                           alpha, x, f_u, t, rho, mat, guete, frei1, frei2);
}
