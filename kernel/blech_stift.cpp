/*
 * Computes the lateral capacity of a fastener through a metal plate from yield moment and timber
 * embedment strength. Calc_Stahlblech_Stift classifies the plate and calls the thin routine, the
 * thick one or both; these fill the intermediate values, and it then adds the class, the factor
 * and the final capacity. Calc_Stahlblech_Kopf is a separate path that covers the plate class by a
 * head factor and adds the penetration factor k.
 */
#include "blech_stift.h"

#include <cmath>

#include "design/fliessmoment.h"
#include "design/lochleibung.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "eindringung.h"
#include "stift_lochleibung.h"
#include "vm_typ.h"

namespace {

// Yield moment of the plate routines; the Simpson CSA nail only where the routine asks.
double Blech_Fliessmoment(int vm_typ, double d, double f_u, int rostfrei, bool simpson) {
    // Wood screws are tested first so that they get the halved moment and not the general formula
    // in the last line.
    if (Is_VM_Holzschraube(vm_typ)) return Fliessmoment_halb(d, f_u);
    if (Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ) || (simpson && vm_typ == VM_SIMPSON_CSA))
        return Stift_Fliessmoment(vm_typ, d, f_u, rostfrei, 0);
    return Fliessmoment_VM(d, f_u);
}

// Embedment strength of the timber beside the plate at the angle alpha; writes k90,
// fh0k and fh2k.
double Holz_Lochleibung(int mat, double d, double rho, double alpha, STIFT_RESULT* r) {
    // The strength along the grain is divided by a value that grows from 1 at 0° to k90 at 90°.
    // Softwood with d = 10 and ρ = 380 gives f0 = 28.0 and k90 = 1.5, hence 18.7 N/mm² across the
    // grain.
    const double k90 = K90_Werkstoff(d, mat);
    const double f0 = Lochleibung_Bolzen(d, rho);
    const double f = f0 / Lochleibung_Winkelnenner(k90, alpha);
    if (r) {
        r->k90 = k90;
        r->fh0k = f0;
        r->fh2k = f;
    }
    return f;
}

// The simplified form has no penetration reduction, so k is stored as 1, and the one required
// thickness stands for both members.
void Blech_Werte(STIFT_RESULT* r, double M, double f_u, double t_erf) {
    if (!r) return;
    r->Myk = M;
    r->f_uk_ist = f_u;
    r->k_eindring = 1.0;
    r->t1_erf = t_erf;
    r->t2_erf = t_erf;
}

} // namespace

double Calc_Stahlblech_Stift(int vm_typ, int vorgebohrt, double d, double d_klasse, double t_holz, int schnitte,
                             int rostfrei, int passbolzen, double t_blech, double alpha, double f_u, int mat_blech,
                             int mat_holz, int unbenutzt, int guete_holz, double rho, STIFT_RESULT* r) {
    double Y = 0.0;
    // Only the classification uses d_klasse; the capacities below are computed with d.
    const int klasse = Blechdicke_Klasse(vm_typ, mat_blech, d_klasse, t_blech, &Y);
    double R;
    if (klasse == 2) {
        R = Calc_Dickblech_Einfach(vm_typ, vorgebohrt, d, d_klasse, t_holz, schnitte, rostfrei, passbolzen, t_blech,
                                   alpha, f_u, mat_blech, mat_holz, unbenutzt, guete_holz, rho, r);
    } else if (klasse == 0) {
        R = Calc_Duennblech_Einfach(vm_typ, vorgebohrt, d, d_klasse, t_holz, schnitte, rostfrei, passbolzen, t_blech,
                                    alpha, f_u, mat_blech, mat_holz, unbenutzt, guete_holz, rho, r);
    } else {
        // Both routines write to the same r, so after the second call the thick-plate values for
        // t1_erf, t2_erf and fh1k remain there, whatever Y is.
        const double duenn = Calc_Duennblech_Einfach(vm_typ, vorgebohrt, d, d_klasse, t_holz, schnitte, rostfrei,
                                                     passbolzen, t_blech, alpha, f_u, mat_blech, mat_holz, unbenutzt,
                                                     guete_holz, rho, r);
        const double dick = Calc_Dickblech_Einfach(vm_typ, vorgebohrt, d, d_klasse, t_holz, schnitte, rostfrei,
                                                   passbolzen, t_blech, alpha, f_u, mat_blech, mat_holz, unbenutzt,
                                                   guete_holz, rho, r);
        // A steel plate of 6 mm with d_klasse = 8 gives Y = 2·6/8 − 1 = 0.5, the mean of the two
        // capacities. As thick is √2 times thin, that is 1.207 times the thin value.
        R = (1.0 - Y) * duenn + Y * dick;
    }
    if (r) {
        r->blech_art = klasse;
        r->FvRk = R;
        r->blech_faktor = Y;
    }
    return R;
}

double Calc_Duennblech_Einfach(int vm_typ, int vorgebohrt, double d, double, double t_holz, int schnitte,
                               int rostfrei, int, double t_blech, double alpha, double f_u, int mat_blech,
                               int mat_holz, int, int guete_holz, double rho, STIFT_RESULT* r) {
    const double M = Blech_Fliessmoment(vm_typ, d, f_u, rostfrei, false);
    const double f = Holz_Lochleibung(mat_holz, d, rho, alpha, r);
    double f_h = 0.0;
    // This second strength serves only the required thickness and follows the fastener's own
    // embedment rule; the capacity below uses f. The plate is member 1, and its result is not
    // requested.
    Calc_Lochleibung(nullptr, &f_h, vm_typ, d, vorgebohrt, 0.0, alpha, t_blech, t_holz, 0.0, rho, mat_blech, mat_holz,
                     -1, guete_holz, nullptr, nullptr);
    // The factor is 3.93 for one shear plane and 3.25 for any other count.
    const double faktor = schnitte == 1 ? 1.15 * (2.0 + std::sqrt(2.0)) : 1.15 * 2.0 * std::sqrt(2.0);
    Blech_Werte(r, M, f_u, faktor * std::sqrt(M / (f_h * d)));
    // With d = 10, f_u = 400 and f = 28.04, M is about 47770 Nmm and the result about 5176 N; the
    // thick plate gives about 7320 N.
    return std::sqrt(2.0 * M * f * d);
}

double Calc_Dickblech_Einfach(int vm_typ, int vorgebohrt, double d, double, double t_holz, int, int rostfrei,
                              int passbolzen, double, double alpha, double f_u, int, int mat_holz, int, int guete_holz,
                              double rho, STIFT_RESULT* r) {
    const double M = Blech_Fliessmoment(vm_typ, d, f_u, rostfrei, false);
    const double f = Holz_Lochleibung(mat_holz, d, rho, alpha, r);
    // The timber grade is passed twice because Calc_t2_erf_Blech describes the one timber member
    // in both positions.
    Blech_Werte(r, M, f_u,
                Calc_t2_erf_Blech(vm_typ, vorgebohrt, rostfrei, d, passbolzen, 0, alpha, f_u, t_holz, rho, mat_holz,
                                  guete_holz, guete_holz, nullptr, nullptr));
    if (r) r->fh1k = f;
    return std::sqrt(2.0) * std::sqrt(2.0 * M * f * d);
}

double Calc_Stahlblech_Kopf(int vm_typ, int schnitte, double d, double l, double t_blech, double winkel_achse,
                            int vorgebohrt, int rostfrei, double t_holz, double alpha, double f_u, int mat_blech,
                            int mat_holz, int guete_holz, int weiter, double rho, STIFT_RESULT* r, double d_nenn) {
    double Y = 0.0;
    const int klasse = Blechdicke_Klasse(vm_typ, mat_blech, d, t_blech, &Y);
    const double M = Blech_Fliessmoment(vm_typ, d, f_u, rostfrei, true);
    double k = 0.0;
    // The penetration factor is computed with a fixed strength of 600, so f_u changes the moment M
    // but not k. If the point reaches less than 4 d into the timber, k is 0 and so is the
    // capacity.
    Calc_k_Eindring(vm_typ, 600.0, schnitte, d, l, winkel_achse, vorgebohrt, rostfrei, 0, weiter, t_blech, t_holz,
                    0.0, rho, MAT_STAHLBLECH, mat_holz, -1, guete_holz, nullptr, nullptr, nullptr, nullptr, &k, nullptr,
                    nullptr, d_nenn);
    double f2 = 0.0;
    Calc_Lochleibung(nullptr, &f2, vm_typ, d, vorgebohrt, 0.0, alpha, t_blech, t_holz, 0.0, rho, MAT_STAHLBLECH,
                     mat_holz, -1, guete_holz, nullptr, nullptr, d_nenn);
    // The head factor is linear in the plate factor: Y = −1 gives 0.6, 0 gives 1.0, 0.5 gives 1.2
    // and 1 gives 1.4.
    const double kopf = 1.0 + 0.4 * Y;
    const double R = kopf * k * std::sqrt(2.0 * M * f2 * d);
    if (r) {
        r->blech_art = klasse;
        r->f_uk_ist = f_u;
        r->Myk = M;
        r->k_eindring = k;
        r->kopf_wert = kopf;
        r->fh2k = f2;
        r->FvRk = R;
        r->blech_faktor = Y;
        r->t2_erf = Y * 10.0 * d + (1.0 - Y) * 9.0 * d;
    }
    return R;
}
