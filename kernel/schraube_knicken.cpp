/*
 * Checks whether a compressed screw fails by buckling of its core or by being pressed in.
 * Calc_Schraube_Knicken turns the input into the bedding stiffness and the two pressing-in caps,
 * then hands them to Schraube_Knickblock, which finds the buckling loads, compares and stores. The
 * modification factors are read from the same result that is later written, so they must be set
 * beforehand.
 */
#include "schraube_knicken.h"
#include "kern_gemeinsam.h"

#include <algorithm>
#include <cmath>

#include "design/ausziehparameter.h"
#include "mat_lookup.h"
#include "nad_parameter_set.h"

namespace {

constexpr double kE_Stahl = 210000.0;

} // namespace

int Schraube_Knickblock(double d1, int rostfrei, double c_h, double gamma_M1, double f_axk, double f_axd,
                        double grenze_k, double grenze_d, STIFT_RESULT* r) {
    const double f_yk = rostfrei ? 500.0 : 1000.0;
    const double N_plk = kPi * d1 * d1 / 4.0 * f_yk;
    const double N_pld = N_plk / gamma_M1;
    const double I = kPi * std::pow(d1, 4) / 64.0;
    const double N_kik = std::sqrt(c_h * kE_Stahl * I);
    // Slenderness rests on characteristic values, so one k_c serves both the characteristic and
    // the design load. c_h must be above 0.
    const double lambda = std::sqrt(N_plk / N_kik);
    const double k = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
    // Both branches meet at 0.2, where k = 0.52 and the root is 0.48, giving 1. A slenderness of 1
    // gives k = 1.196 and k_c about 0.54.
    const double k_c = lambda > 0.2 ? 1.0 / (k + std::sqrt(k * k - lambda * lambda)) : 1.0;
    const double knick_k = k_c * N_plk, knick_d = k_c * N_pld;
    // A tie counts as buckling. The characteristic verdict is formed separately and can differ,
    // since the design values carry other factors.
    const int massgebend_d = knick_d <= grenze_d ? 1 : 0;
    if (r) {
        r->k_c = k_c;
        r->lambda_k = lambda;
        r->k_knick = k;
        r->N_kik = N_kik;
        r->N_plk = N_plk;
        r->N_pld = N_pld;
        r->f_yk_schraube = f_yk;
        r->c_h = c_h;
        r->E_schraube = kE_Stahl;
        r->I_schraube = I;
        r->gammaM1_stahl = gamma_M1;
        r->F_knick_k = knick_k;
        r->F_druck_grenze_k = grenze_k;
        r->F_knick_d = knick_d;
        r->F_druck_grenze_d = grenze_d;
        r->f_axk_druck = f_axk;
        r->f_axd_druck = f_axd;
        r->F_druck_k = std::min(knick_k, grenze_k);
        r->F_druck_d = std::min(knick_d, grenze_d);
        r->knick_massgebend_k = knick_k <= grenze_k ? 1 : 0;
        r->knick_massgebend_d = massgebend_d;
    }
    return massgebend_d;
}

int Calc_Schraube_Knicken(STIFT_INPUT e, double t_pen, STIFT_RESULT* r) {
    double rho = 0.0;
    if (!Mat_Rhok(e.mat1, e.guete1, e.t1, &rho, e.mat_frei)) return 0;
    const double gamma_M1 = Act_NAD_EC5 != nullptr ? Act_NAD_EC5->gamma_M_particleboard : 1.1;
    const double alpha = e.winkel_achse * kPi / 180.0;
    const double s = std::sin(alpha), c = std::cos(alpha);
    const double kmod1 = r ? r->kmod1 : 0.0, kmod2 = r ? r->kmod2 : 0.0;

    // t_pen is measured across the member, so dividing by the sine gives the length along the
    // screw: 60 at 30° becomes 120.
    const double l_ef = std::min(e.l_gewinde, t_pen / s);
    const double f_axk = Ausziehparameter_Spax(e.d);
    // The two members' factors enter as a geometric mean, 0.8 and 0.9 giving about 0.85, with the
    // larger partial factor. Without a result both are 0 and so is the design cap.
    const double f_axd = std::sqrt(kmod1 * kmod2) * f_axk / std::max(e.gammaM1, e.gammaM2);
    const double nenner = std::pow(rho / 350.0, 0.8) * s * s + 1.2 * c * c;
    // The angle term is 1 at 90° and 0.5 along the grain.
    const double c_h = (0.19 + 0.12 * e.d) * rho * (e.winkel_achse + 90.0) / 180.0;
    return Schraube_Knickblock(e.d_kern, e.rostfrei, c_h, gamma_M1, f_axk, f_axd, f_axk * e.d * l_ef / nenner,
                               f_axd * e.d * l_ef / nenner, r);
}
