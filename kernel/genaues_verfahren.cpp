/*
 * Finds the yield mode that governs a fastener loaded across its axis, once from characteristic
 * strengths and once from design strengths. Both entry points fetch embedment strengths and yield
 * moment, replace the second thickness by the penetration where that applies, let Moden fill an
 * array of modes and let Kleinster pick one. They differ in where the partial factors act: the
 * first divides finished modes while comparing them, the second reduces the strengths beforehand.
 * The only shared state is the active annex, read for the factor in the first.
 */
#include "genaues_verfahren.h"
#include "kern_gemeinsam.h"

#include <cmath>

#include "design/eindringtiefe.h"
#include "design/vm_praedikate.h"
#include "eindringung.h"
#include "nad_parameter_set.h"
#include "seil_regel.h"
#include "stift_lochleibung.h"
#include "versagensart.h"
#include "vm_typ.h"

namespace {

// A failure mode: its own (Johansen) value J and the rope-effect share S it carries.
struct Modus {
    int nr;
    double J;
    double S;
    double wert() const { return J + S; }
};

// The modes of (8.6) (single shear) or (8.7) (double shear) with the embedment strengths,
// yield moment and thicknesses given; the bending modes carry the share of the rope rule.
// Returns the number of modes (0 for another number of shear planes).
int Moden(int schnitte, double f1, double f2, double M, double t1, double t2, double d, const SEIL_REGEL* seil,
          Modus m[6]) {
    // All modes are written with this ratio and with a, the full embedment force of member 1, so
    // f1, t1 and d must not be zero. Example: f1 = f2 = 20, t1 = t2 = 40, d = 4 give b = 1 and a =
    // 3200.
    const double b = f2 / f1;
    const double a = f1 * t1 * d;
    // Shared by modes 4 and 9, since both bend the fastener once with member 1 as the reference.
    // With the numbers above and M = 6000 it gives about 1272, against about 1127 for two hinges.
    const double ein_gelenk = 1.05 * a / (2.0 + b) *
                              (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * M / (f1 * d * t1 * t1)) - b);
    const double zwei_gelenke = 1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * M * f1 * d);
    int n = 0;
    if (schnitte == 1) {
        const double q = t2 / t1;
        m[n++] = {1, a, 0.0};
        m[n++] = {2, f2 * t2 * d, 0.0};
        // Rotation of the stiff fastener in both members, hence without M. For b = 1 and q = 1 it
        // comes to 0.414 a.
        m[n++] = {3, a / (1.0 + b) *
                         (std::sqrt(b + 2.0 * b * b * (1.0 + q + q * q) + b * b * b * q * q) - b * (1.0 + q)), 0.0};
        m[n++] = {4, ein_gelenk, 0.0};
        m[n++] = {5, 1.05 * f1 * t2 * d / (1.0 + 2.0 * b) *
                         (std::sqrt(2.0 * b * b * (1.0 + b) + 4.0 * b * (1.0 + 2.0 * b) * M / (f1 * d * t2 * t2)) - b),
                  0.0};
        m[n++] = {6, zwei_gelenke, 0.0};
    } else if (schnitte == 2) {
        m[n++] = {7, a, 0.0};
        // The middle member bears against both shear planes, so each plane gets half of its
        // embedment force.
        m[n++] = {8, 0.5 * f2 * t2 * d, 0.0};
        m[n++] = {9, ein_gelenk, 0.0};
        m[n++] = {10, zwei_gelenke, 0.0};
    }
    // The rope share depends on the mode's own value, so it is added only once every J is known.
    for (int i = 0; i < n; ++i)
        if (Seil_Modus(m[i].nr)) m[i].S = Seil_Anteil(seil, m[i].J);
    return n;
}

// Nails, staples, wood screws and the Simpson CSA nail carry in member 2 with their
// penetration in single shear.
double Wirksame_Dicke_2(int schnitte, int vm_typ, double d, double l, double winkel_achse, double t1, double t2) {
    if (schnitte != 1) return t2;
    if (vm_typ != VM_NAGEL && vm_typ != VM_KLAMMER && !Is_VM_Holzschraube(vm_typ) && vm_typ != VM_SIMPSON_CSA)
        return t2;
    // Preset to t2, so the thickness is defined even if the call leaves it unwritten.
    double eindringung = t2;
    Eindringtiefe_VM(1, d, l, winkel_achse, t1, t2, &eindringung, nullptr);
    return eindringung;
}

// The smallest mode, rope share included, after each is divided by its factor
// (teiler(mode)).
template <class Teiler>
Modus Kleinster(const Modus* m, int n, Teiler teiler) {
    // Number 0 marks that nothing has been chosen yet; with n = 0 this empty mode is the result.
    Modus best{0, 0.0, 0.0};
    double best_geteilt = 0.0;
    for (int i = 0; i < n; ++i) {
        // Only the comparison uses the divided value; the mode itself is returned undivided.
        // Example: 1000 with factor 1.3 (769) wins over 900 with factor 1.1 (818).
        const double w = m[i].wert() / teiler(m[i].nr);
        // A mode that is not a number makes the result none: it is never passed over.
        if (best.nr == 0 || w < best_geteilt || std::isnan(w)) {
            best = m[i];
            best_geteilt = w;
            if (std::isnan(w)) break;
        }
    }
    return best;
}

} // namespace

int Calc_Versagensarten(int verfahren, int schnitte, double d, double l, double winkel_achse, int vorgebohrt,
                        int rostfrei, int passbolzen, int gewindestange, int vm_typ, double alpha1, double alpha2,
                        double t1, double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                        double f_u, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r,
                        const SEIL_REGEL* seil, double d_nenn) {
    double f1 = 0.0, f2 = 0.0;
    // The code is only reported in the result and does not stop the calculation. The adjusted
    // diameter serves the embedment strengths alone; the modes below go on with d.
    const int code = Calc_Lochleibung(&f1, &f2, vm_typ, Lochleibungsdurchmesser(vm_typ, d, passbolzen), vorgebohrt,
                                      alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2,
                                      d_nenn);
    const double M = Stift_Fliessmoment_Moden(vm_typ, d, f_u, rostfrei, gewindestange);
    const double t2_wirksam = Wirksame_Dicke_2(schnitte, vm_typ, d, l, winkel_achse, t1, t2);
    Modus m[6];
    const int n = Moden(schnitte, f1, f2, M, t1, t2_wirksam, d, seil, m);
    // The factor of a mode: none for design values, else the annex's or the mode's own.
    auto faktor = [verfahren](int nr) {
        if (verfahren == 2) return 1.0;
        // The annex factor is the same for every mode and so does not change which one governs;
        // factors by mode can.
        return Act_NAD_EC5 != nullptr ? Act_NAD_EC5->gamma_M_connections : GammaM_Versagensart(nr);
    };
    Modus best = Kleinster(m, n, faktor);
    // Reducing after the choice is enough, because one common factor would not change the order of
    // the modes. J and S shrink together: d = 1.8 scales both by 0.833.
    if (vm_typ == VM_KLAMMER && mat1 == MAT_FERMACELL && d > 1.5) {
        best.J *= 1.5 / d;
        best.S *= 1.5 / d;
    }
    if (r) {
        r->meldung = code;
        r->versagen_k = best.nr;
        r->gammaM = faktor(best.nr);
        r->FvRk = best.J;
        // Without a rope rule the field keeps whatever the caller had in it.
        if (seil) r->dFvRk_seil = best.S;
        r->k_eindring = 1.0;
        r->Myk = M;
        r->f_uk_ist = f_u;
        r->fh1k = f1;
        r->fh2k = f2;
        r->beta = f2 / f1;
    }
    return 0;
}

int Calc_Versagensarten_Bd(double gammaM1, double gammaM2, double gammaM_s, double kmod1, double kmod2, int schnitte,
                           double d, double l, double winkel_achse, int vorgebohrt, int rostfrei, int passbolzen,
                           int gewindestange, int vm_typ, double alpha1, double alpha2, double t1, double t2,
                           double rho1, double rho2, int mat1, int mat2, int guete1, int guete2, double f_u,
                           const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r,
                           const SEIL_REGEL* seil, double d_nenn) {
    double f1 = 0.0, f2 = 0.0;
    Calc_Lochleibung(&f1, &f2, vm_typ, Lochleibungsdurchmesser(vm_typ, d, passbolzen), vorgebohrt, alpha1, alpha2, t1,
                     t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2, d_nenn);
    // Each member has its own k_mod and factor, so the strength ratio can differ from the
    // characteristic one. Example: equal strengths of 20 with k_mod 0.9 and 0.6 and both factors
    // 1.3 become 13.85 and 9.23, and beta falls from 1 to 0.667.
    const double f1d = kmod1 * f1 / gammaM1;
    const double f2d = kmod2 * f2 / gammaM2;
    // The yield moment belongs to the steel and therefore takes no k_mod.
    const double Md = Stift_Fliessmoment_Moden(vm_typ, d, f_u, rostfrei, gewindestange) / gammaM_s;
    const double t2_wirksam = Wirksame_Dicke_2(schnitte, vm_typ, d, l, winkel_achse, t1, t2);
    Modus m[6];
    const int n = Moden(schnitte, f1d, f2d, Md, t1, t2_wirksam, d, seil, m);
    // The factors are already in the strengths, so a divisor other than 1 would count them twice.
    const Modus best = Kleinster(m, n, [](int) { return 1.0; });
    if (r) {
        r->versagen_d = best.nr;
        r->FvRd = best.wert();
        r->Myd = Md;
        r->fh1d = f1d;
        r->fh2d = f2d;
        r->beta = f2d / f1d;
        r->f_uk_ist = f_u;
        r->k_eindring = 1.0;
    }
    return 0;
}
