/*
 * Works out the lateral capacity of one fastener per shear plane from a single root, √(2 M f_h d),
 * times factors that depend on fastener and material. Each Calc_ routine takes a yield moment and
 * the embedment strengths of both members, then a reduction k for penetration and thickness; the
 * dowel routine instead compares the member thicknesses with the required ones. The helpers in the
 * unnamed namespace hold the shared pieces, K_Faktor fetching k and Beta_Form finishing the
 * routines that weight by f2/f1. No state is kept between calls: results leave by the return value
 * and, when a record is given, by its fields. Some routines leave FvRk alone, so their capacity is
 * had from the return value only.
 */
#include "vereinfachte_faelle.h"

#include <algorithm>
#include <cmath>

#include "design/fliessmoment.h"
#include "design/vm_praedikate.h"
#include "eindringung.h"
#include "stift_lochleibung.h"
#include "vm_typ.h"

namespace {

// Both codes go to meldung in Calc_Nagel_Einfach, where they take the place of the embedment code.
constexpr int VM_MELDUNG_ZU_KURZ = 6;
constexpr int VM_MELDUNG_ZU_LANG = 11;

// √(2 M f_h d).
double Biegung(double M, double f_h, double d) { return std::sqrt(2.0 * M * f_h * d); }

// √(2β / (1 + β)).
double Beta_Faktor(double beta) { return std::sqrt(2.0 * beta / (1.0 + beta)); }

// The factor k of Calc_k_Eindring with the routine's data at 90°; the code of the
// penetration goes to *code when given.
double K_Faktor(int vm_typ, double f_u, int schnitte, double d, double l, int vorgebohrt, int rostfrei,
                int gewindestange, int weiter, double t1, double t2, double rho1, double rho2, int mat1, int mat2,
                int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2,
                double winkel_achse = 90.0, int* code = nullptr, double d_regel = 0.0) {
    // Starts at 0, so a call that writes no k yields no capacity.
    double k = 0.0;
    // The axis angle sits in the middle of this argument list but near the end of K_Faktor's own,
    // where it has a default of 90. The null pointers are outputs that no routine here needs.
    const int c = Calc_k_Eindring(vm_typ, f_u, schnitte, d, l, winkel_achse, vorgebohrt, rostfrei, gewindestange,
                                  weiter, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2, nullptr,
                                  nullptr, &k, nullptr, nullptr, d_regel);
    if (code) *code = c;
    return k;
}

// Writes the values every simplified routine reports.
void Grundwerte(STIFT_RESULT* r, double f_u, double M, double f1, double f2, double k) {
    r->f_uk_ist = f_u;
    r->Myk = M;
    r->fh1k = f1;
    r->fh2k = f2;
    // Receives whatever reduction the routine really used: plain k, the k' of the gypsum cases or
    // the Q of the dowels.
    r->k_eindring = k;
}

// k' of the gypsum-fibreboard cases: k · t1 / (7 d) when member 1 is thinner than 7 d.
double Einzelfall_k(double k, double d, double t1) { return 7.0 * d > t1 ? k * t1 / (7.0 * d) : k; }

// A range test, so it relies on the numeric order of the material constants: the panels K_Platte
// knows must stay between these two. A code placed between them without a case there would count
// as a panel with factor 0.
bool Ist_Platte_mit_Faktor(int mat) { return mat >= MAT_OSB && mat <= MAT_FASERPLATTE; }

// The β form shared by the nail, wood-screw and approval routines.
double Beta_Form(STIFT_RESULT* r, double f_u, double M, double f1, double f2, double k, double d) {
    // f1 must be above 0; with f1 = 0 the ratio is infinite or NaN and the capacity becomes NaN.
    const double beta = f2 / f1;
    // Equal strengths give β = 1 and a factor of 1; β = 3 gives √(6/4) = 1.22. The factor stays
    // below √2 however strong member 2 is.
    const double F = k * Beta_Faktor(beta) * Biegung(M, f1, d);
    if (r) {
        Grundwerte(r, f_u, M, f1, f2, k);
        r->beta = beta;
        r->FvRk = F;
    }
    return F;
}

} // namespace

double K_Platte(int mat, int guete) {
    switch (mat) {
    case MAT_OSB:
    case MAT_SPANPLATTE: return 0.8;
    case MAT_GIPSKARTON: return 1.1;
    case MAT_SPERRHOLZ:
        // Grades not listed here fall to 0.8, the user-defined grade counts with the better ones.
        return guete == 0 || guete == 1 || guete == 2 || guete == 14 || guete == MAT_BENUTZER ? 0.9 : 0.8;
    case MAT_FASERPLATTE: return 0.7;
    // As a multiplier the 0 removes the capacity altogether, so an unsuitable material shows as a
    // zero result and not as an error code.
    default: return 0.0;
    }
}

double Calc_Nagel_Einfach(int schnitte, double d, double l, double f_u, int vorgebohrt, int weiter, double t1,
                          double t2, double rho1, double rho2, double alpha1, double alpha2, int mat1, int mat2,
                          int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2,
                          STIFT_RESULT* r) {
    // For d = 4 and f_u = 600, M is 0.3 · 600 · 4^2.6, about 6617 Nmm; with f1 = 20 and k = 1 the
    // capacity below is √(2 · 6617 · 20 · 4), about 1029 N.
    const double M = Fliessmoment_VM(d, f_u);
    double f1 = 0.0, f2 = 0.0;
    const int code = Calc_Lochleibung(&f1, &f2, VM_NAGEL, d, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1,
                                      mat2, guete1, guete2, frei1, frei2);
    int eindringung = 0;
    const double k = K_Faktor(VM_NAGEL, f_u, schnitte, d, l, vorgebohrt, 0, 0, weiter, t1, t2, rho1, rho2, mat1, mat2,
                              guete1, guete2, frei1, frei2, 90.0, &eindringung);
    // Only f1 enters the capacity; f2 is reported but does not weight it, unlike in Beta_Form.
    const double F = k * Biegung(M, f1, d);
    if (r) {
        // Penetration outranks embedment: the embedment code is reported only when the penetration
        // code is neither 0 nor 4. Here 0 is the code for a fastener that is too short, not for
        // success.
        r->meldung = eindringung == 0 ? VM_MELDUNG_ZU_KURZ : eindringung == 4 ? VM_MELDUNG_ZU_LANG : code;
        Grundwerte(r, f_u, M, f1, f2, k);
        r->FvRk = F;
    }
    return F;
}

double Calc_Stift_Einzelfall_A(double d, double l, double f_u, int vorgebohrt, int weiter, double t1, double t2,
                               double rho1, double rho2, int mat1, int mat2, int guete1, int guete2, STIFT_RESULT* r) {
    const double M = Fliessmoment_VM(d, f_u);
    double f1 = 0.0, f2 = 0.0;
    Calc_Lochleibung(&f1, &f2, VM_NAGEL, d, vorgebohrt, 0.0, 0.0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                     nullptr, nullptr);
    // Thickness is judged against 7 d: d = 3 and t1 = 12.5 give 12.5 / 21 = 0.595 of k.
    double k = Einzelfall_k(K_Faktor(VM_NAGEL, f_u, 1, d, l, vorgebohrt, 0, 0, weiter, t1, t2, rho1, rho2, mat1, mat2,
                                     guete1, guete2, nullptr, nullptr),
                            d, t1);
    // Multiplies onto the reduction above instead of replacing it: the same d = 3 and t1 = 12.5
    // end at 0.595 · 0.833 = 0.496 of k.
    if (t1 <= 12.5 && d > 2.5) k *= 2.5 / d;
    // The recorded k' does not contain the 0.7, which is applied in the return value alone.
    if (r) Grundwerte(r, f_u, M, f1, f2, k);
    return 0.7 * k * Biegung(M, f1, d);
}

double Calc_Stift_Einzelfall_B(double d, double l, double f_u, int weiter, double t1, double t2, double rho1,
                               double rho2, int mat1, int mat2, int guete1, int guete2, STIFT_RESULT* r) {
    const double M = Fliessmoment_VM(d, f_u);
    double f1 = 0.0, f2 = 0.0;
    Calc_Lochleibung(&f1, &f2, VM_NAGEL, d, 0, 0.0, 0.0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, nullptr,
                     nullptr);
    // Penetration follows the staple rule, although the embedment strengths above are those of a
    // nail that is not pre-drilled.
    const double k = Einzelfall_k(K_Faktor(VM_KLAMMER, f_u, 1, d, l, 0, 0, 0, weiter, t1, t2, rho1, rho2, mat1, mat2,
                                           guete1, guete2, nullptr, nullptr),
                                  d, t1);
    if (r) Grundwerte(r, f_u, M, f1, f2, k);
    // The 2 counts the two legs of the staple, d being the diameter of one leg.
    return 2.0 * 0.7 * k * Biegung(M, f1, d);
}

double Calc_Klammer(int schnitte, double d, double l, double f_u, int weiter, double t1, double t2, double rho1,
                    double rho2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                    const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r) {
    const double M = Fliessmoment_VM(d, f_u);
    double f1 = 0.0, f2 = 0.0;
    Calc_Lochleibung(&f1, &f2, VM_NAGEL, d, 0, 0.0, 0.0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    const double k = K_Faktor(VM_KLAMMER, f_u, schnitte, d, l, 0, 0, 0, weiter, t1, t2, rho1, rho2, mat1, mat2, guete1,
                              guete2, frei1, frei2);
    // Stays 0 when no branch below applies, which makes the capacity 0.
    double X = 0.0;
    // Tested before the general timber case, so two softwood members keep X = 1 even when their
    // embedment strengths differ.
    if (mat1 == MAT_NADELHOLZ && mat2 == MAT_NADELHOLZ) X = 1.0;
    else if (Is_Mat_Holz_BSH_BSP(static_cast<uint32_t>(mat1))) X = Beta_Faktor(f2 / f1);
    else if (Ist_Platte_mit_Faktor(mat1)) X = K_Platte(mat1, guete1);
    if (r) {
        Grundwerte(r, f_u, M, f1, f2, k);
        // X may also hold the β factor or the 1 of softwood; only a true panel factor is reported,
        // otherwise 0.
        r->k_platte = Ist_Platte_mit_Faktor(mat1) ? X : 0.0;
    }
    return 2.0 * k * X * Biegung(M, f1, d);
}

double Calc_Nagel_Holzwerkstoff(int schnitte, double d, double l, double f_u, int vorgebohrt, int rostfrei,
                                int weiter, double t1, double t2, double rho1, double rho2, double alpha1,
                                double alpha2, int mat1, int mat2, int guete1, int guete2,
                                const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r) {
    const double M = Fliessmoment_VM(d, f_u);
    double f1 = 0.0, f2 = 0.0;
    Calc_Lochleibung(&f1, &f2, VM_NAGEL, d, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                     frei1, frei2);
    const double k = K_Faktor(VM_NAGEL, f_u, schnitte, d, l, vorgebohrt, rostfrei, 0, weiter, t1, t2, rho1, rho2,
                              mat1, mat2, guete1, guete2, frei1, frei2);
    // The panel member gives the factor and, when it is member 2, the embedment strength.
    double P = 0.0, f_h = f1;
    // Member 2 is asked first, so when both members are panels its factor and embedment strength
    // govern and those of member 1 are ignored.
    if (Ist_Platte_mit_Faktor(mat2)) {
        P = K_Platte(mat2, guete2);
        f_h = f2;
    } else if ((mat2 >= MAT_NADELHOLZ && mat2 <= MAT_BSH_DIN) || (mat2 >= MAT_STAHLBLECH && mat2 <= MAT_BAUBUCHE_GL75) ||
               mat2 >= 20 || mat2 < MAT_STEICO_JOIST) {
        // Member 1 keeps f_h = f1 set above. If it is no panel either, K_Platte gives 0 and so
        // does the routine.
        P = K_Platte(mat1, guete1);
    }
    if (r) {
        Grundwerte(r, f_u, M, f1, f2, k);
        r->k_platte = P;
    }
    return P * k * Biegung(M, f_h, d);
}

double Calc_Nagel_Beta(int schnitte, double d, double l, double f_u, int vorgebohrt, int rostfrei, int gewindestange,
                       double t1, double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                       const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r) {
    double f1 = 0.0, f2 = 0.0;
    Calc_Lochleibung(&f1, &f2, VM_NAGEL, d, vorgebohrt, 0.0, 0.0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1,
                     frei2);
    // The argument 0 after gewindestange is weiter, which this routine does not take from its
    // caller.
    const double k = K_Faktor(VM_NAGEL, f_u, schnitte, d, l, vorgebohrt, rostfrei, gewindestange, 0, t1, t2, rho1,
                              rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    return Beta_Form(r, f_u, Fliessmoment_VM(d, f_u), f1, f2, k, d);
}

double Calc_Holzschraube(int schnitte, double d, double l, double f_u, int vorgebohrt, int rostfrei,
                         int gewindestange, double t1, double t2, double rho1, double rho2, double alpha1,
                         double alpha2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                         const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r, double d_nenn) {
    double f1 = 0.0, f2 = 0.0;
    // d_nenn only steers the choice of rule here and in K_Faktor; the moment and the root below
    // keep using d.
    Calc_Lochleibung(&f1, &f2, VM_SCHRAUBE_1A, d, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1,
                     guete2, frei1, frei2, d_nenn);
    const double k = K_Faktor(VM_SCHRAUBE_1A, f_u, schnitte, d, l, vorgebohrt, rostfrei, gewindestange, 0, t1, t2,
                              rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2, 90.0, nullptr, d_nenn);
    // M stands under the root, so half the yield moment lowers the capacity to √0.5 = 0.71 of the
    // full one, not to half.
    return Beta_Form(r, f_u, Fliessmoment_halb(d, f_u), f1, f2, k, d);
}

double Calc_Schraube_Zulassung(int schnitte, int vm_typ, double d, double l, double winkel_achse, int vorgebohrt,
                               int rostfrei, int weiter, double t1, double t2, double rho1, double rho2, double alpha1,
                               double alpha2, int mat1, int mat2, int guete1, int guete2,
                               const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r) {
    constexpr double f_u = 400.0;
    const bool mit_moment = Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ) || vm_typ == VM_SIMPSON_CSA;
    // A type outside the three groups gets M = 0 and thus capacity 0, while k and the embedment
    // strengths are still reported.
    const double M = mit_moment ? Stift_Fliessmoment(vm_typ, d, f_u, rostfrei, 0) : 0.0;
    double f1 = 0.0, f2 = 0.0;
    Calc_Lochleibung(&f1, &f2, VM_NAGEL, d, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                     frei1, frei2);
    // The real screw type and axis angle go in here; the other callers of K_Faktor leave the angle
    // at 90°.
    const double k = K_Faktor(vm_typ, f_u, schnitte, d, l, vorgebohrt, rostfrei, 0, weiter, t1, t2, rho1, rho2, mat1,
                              mat2, guete1, guete2, frei1, frei2, winkel_achse);
    return Beta_Form(r, f_u, M, f1, f2, k, d);
}

double Calc_Stabduebel_Einfach(int schnitte, double d, int rostfrei, int passbolzen, int gewindestange, double t1,
                               double t2, double rho2, double rho1, int mat1, int mat2, int guete1, int guete2,
                               double f_u, double alpha1, double alpha2, const LOCHLEIBUNG_FREI* frei1,
                               const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r) {
    // A threaded rod bends with its equivalent diameter, but bears on the timber with d, which
    // stays in the root below.
    const double M = gewindestange ? Fliessmoment_VM(Gewinde_Ersatzdurchmesser(d), f_u) : Fliessmoment_VM(d, f_u);
    // A metal member 1 needs practically no thickness. The value is small but not 0, because t1 is
    // divided by it below.
    const double t1_erf = Is_Mat_Metallblech(mat1)
                              ? 0.1
                              : Calc_t1_erf(VM_STABDUEBEL, 1, rostfrei, d, passbolzen, gewindestange, alpha1, alpha2,
                                            0.0, f_u, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    double t2_erf;
    if (schnitte == 1) {
        double f1 = 0.0, f2 = 0.0;
        Calc_Lochleibung(&f1, &f2, VM_STABDUEBEL, d, 1, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                         frei1, frei2);
        const double beta = f2 / f1;
        // With β = 1 the bracket is 3.41; d = 12, M = 69070 and f2 = 24 then require 1.15 · 3.41 ·
        // 15.5, about 61 mm.
        t2_erf = 1.15 * (2.0 * std::sqrt(beta / (1.0 + beta)) + 2.0) * std::sqrt(M / (f2 * d));
    } else {
        t2_erf = Calc_t2_erf(schnitte, d, 0.0, 90.0, VM_STABDUEBEL, 1, rostfrei, passbolzen, gewindestange, alpha1,
                             alpha2, 0.0, f_u, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    }
    double f1 = 0.0, f2 = 0.0;
    // Computed afresh, since a hole with clearance takes the strength for d + 1, whereas the
    // required thickness above used d. Its code is the one reported.
    const int code = Calc_Lochleibung(&f1, &f2, VM_STABDUEBEL, passbolzen ? d : d + 1.0, 1, alpha1, alpha2, t1, t2,
                                      rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    // The test keeps Q from rising above 1 when both members are thick enough. One thin member
    // suffices: t2 = 50 against 61 required gives 0.82 if member 1 is sufficient.
    const double Q = t1_erf > t1 || t2_erf > t2 ? std::min(t2 / t2_erf, t1 / t1_erf) : 1.0;
    const double beta = f2 / f1;
    const double F = Q * Beta_Faktor(beta) * Biegung(M, f1, d);
    if (r) {
        // Keeps the larger of old and new value, so several calls can share one record; the fields
        // must hold a valid number, such as 0, beforehand.
        r->t1_erf = std::max(r->t1_erf, t1_erf);
        r->t2_erf = std::max(r->t2_erf, t2_erf);
        r->meldung = code;
        Grundwerte(r, f_u, M, f1, f2, Q);
        r->beta = beta;
        r->FvRk = F;
    }
    return F;
}

double Fu_Klammer(double d, int vm_typ) {
    if (vm_typ != 5) return 800.0;
    // The upper limit belongs to this class: d = 1.25 gives 950, anything just above it 680.
    if (d >= 1.0 && d <= 1.25) return 950.0;
    if (d > 1.25 && d <= 1.6) return 680.0;
    // Also reached by a diameter below 1; a strength of 0 leaves no yield moment and hence no
    // capacity.
    return 0.0;
}
