/*
 * Turns characteristic capacities into design values and utilisations, and supplies the small
 * closed formulas around them. For a joint, Kmod_Platte takes a panel's k_mod from Kmod_Bemessung,
 * Bemessungswert combines two of them with the partial factor, and Ausnutzung_Kraft divides the
 * force by the result. The functions keep no state, but k_mod, the partial factors and the
 * shear-plate capacity depend on the EC5 annex current at the call, so changing it between calls
 * mixes two sets of rules. The buckling formulas form a chain: relative slenderness, then k, then
 * k_c.
 */
#include "design/nachweis_gemeinsam.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogues/mat_lookup.h"
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/ec5_anhang.h"
#include "design/vm_praedikate.h"
#include "nad/nad_ec5.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Partial factors when no EC5 part is current.
constexpr double kGammaMOhneAnhangGemeinsam = 1.3;
constexpr double kGammaMAussergewOhneAnhangGemeinsam = 1.0;

// ∛3 and the thick-plate limit 2·∛3 mm of the special nails in aluminium.
constexpr double kKubikwurzel3 = 1.4422495703074083;
constexpr double kAluDickGrenze = 2.8844991406148166;

// Load-duration classes beyond the annex's five rows: "kurz/sehr kurz", accidental and
// earthquake.
constexpr int kKledKurzSehrKurz = 5;
constexpr int kKledErdbeben = 7;

bool Ist_Schraube_Nachweis(int V) { return Is_VM_Holzschraube(V) || Is_VM_Spax(V) || Is_VM_Assy(V); }


}  // namespace

// With F = 10000, k_mod 0.8 and 0.9 and gamma 1.3 the result is √0.72 · 10000 / 1.3 ≈ 6527. A
// k_mod of 0 on either side makes the whole value 0, which Ausnutzung_Kraft then turns into +∞.
double Bemessungswert(double F, double kA, double kB, double gamma) {
    const double k = kA * kB;
    return std::sqrt(k) * F / gamma;
}

double Gamma_M_Verbindung(int aussergewoehnlich) {
    if (aussergewoehnlich != 0) return EC5_Mit_Anhang() ? Act_NAD_EC5->gamma_M_accidental : kGammaMAussergewOhneAnhangGemeinsam;
    return EC5_Mit_Anhang() ? Act_NAD_EC5->gamma_M_connections : kGammaMOhneAnhangGemeinsam;
}

double Ausnutzung_Kraft(double F_d, double R_d) {
    // Tested before the division, so 0/0 cannot arise. A force that is NaN still comes out as NaN,
    // which Kombinationen_Durchlaufen keeps as the maximum.
    if (!(std::isfinite(R_d) && R_d > 0.0)) return std::numeric_limits<double>::infinity();
    return std::fabs(F_d) / R_d;
}

int Kmod_Bemessung(int mat_typ, int guete, int nkl, int kled, double* kmod) {
    // Seeded with the caller's value, so a lookup that writes nothing hands that value back
    // unchanged.
    double katalog = kmod ? *kmod : 0.0;
    // The catalogue is asked first even where the annex table will replace its value: it alone
    // decides whether the function returns 0.
    if (!Mat_Kmod(mat_typ, guete, nkl, kled, &katalog, nullptr)) {
        if (kmod) *kmod = katalog;
        return 0;
    }
    if (kmod) *kmod = katalog;
    const bool tabelle_gilt = mat_typ == MAT_NADELHOLZ || mat_typ == MAT_LAUBHOLZ || mat_typ == MAT_BSH_EC ||
                              mat_typ == MAT_BSH_DIN || mat_typ == MAT_BSP;
    if (!EC5_Mit_Anhang() || !tabelle_gilt || guete == MAT_FREI || guete == MAT_BENUTZER) return 1;
    // Guards the table access below: nkl becomes the column and kled the row. Codes outside these
    // ranges keep the catalogue's value and still return 1.
    if (nkl < 1 || nkl > 3 || kled < NAD_EC5_STAENDIG || kled > kKledErdbeben) return 1;
    const double (&tabelle)[5][3] = Act_NAD_EC5->kmod;
    const int spalte = nkl - 1;
    double k = 0.0;
    if (kled <= NAD_EC5_SEHR_KURZ) k = tabelle[kled][spalte];
    else if (kled == kKledKurzSehrKurz)
        k = Act_NAD_EC5->kmod_short_mean != 0
                ? 0.5 * (tabelle[NAD_EC5_KURZ][spalte] + tabelle[NAD_EC5_SEHR_KURZ][spalte])
                : tabelle[NAD_EC5_KURZ][spalte];
    else k = tabelle[NAD_EC5_SEHR_KURZ][spalte];  // accidental, earthquake
    if (kmod) *kmod = k;
    return 1;
}

double Kmod_Platte(const CLT_LAYUP* aufbau, int nkl, int kled) {
    double k = 0.0;
    if (aufbau != nullptr) Kmod_Bemessung(aufbau->schicht[0].mat_typ, aufbau->schicht[0].mat_guete, nkl, kled, &k);
    return k;
}

// Call this before filling in a record, since it overwrites geometry, materials and fastener
// alike. The screw-cross routine sets its own l, t_1, t_2 and angles afterwards.
VM_VERBINDUNG* Init_VM_Verbindung(VM_VERBINDUNG* v) {
    if (v == nullptr) return nullptr;
    v->lay_1 = nullptr;
    v->lay_2 = nullptr;
    v->mat_1 = MAT_NADELHOLZ;
    v->guete_1 = 5;
    v->mat_2 = MAT_NADELHOLZ;
    v->guete_2 = 5;
    v->vm_typ = VM_NAGEL;
    v->st_guete = 23;
    v->geharzt = 0;
    v->d = 6.0;
    v->l = 200.0;
    v->l_g = 180.0;
    v->epsilon = 90.0;
    v->F_ax = 0.0;
    v->vorgebohrt = 0;
    v->rostfrei = 0;
    v->passbolzen = 0;
    v->gewindestange = 0;
    v->alpha_1 = 0.0;
    v->alpha_2 = 0.0;
    v->f_u_k = 600.0;
    v->bb_D_1 = v->bb_D_2 = v->bb_E_1 = v->bb_E_2 = 0.7853981633974483;
    v->schmalseite = 0;
    v->t_1 = 60.0;
    v->t_2 = 200.0;
    v->frei_1 = nullptr;
    v->frei_2 = nullptr;
    return v;
}

int Blechdicke_Klasse(int vm_typ, int plate_mat, double d, double t, double* faktor) {
    const bool alu = plate_mat == MAT_ALUMINIUMBLECH;
    const double grenze = alu ? kAluDickGrenze : 2.0;
    const double f = alu ? kKubikwurzel3 : 1.0;
    int klasse;
    double k;
    // The special nails of load class 3 (22..24) reach the thick plate from a fixed
    // thickness; thinner plates take the general rule.
    const bool sondernagel_3 = vm_typ >= 22 && vm_typ <= 24;
    // The order of the branches matters: this fixed limit comes before the rule that depends on d,
    // so a 2 mm steel plate is thick here even under a 4 mm nail, where the general rule would
    // call it thin.
    if (sondernagel_3 && t >= grenze) {
        klasse = 2;
        k = 1.0;
    } else if (vm_typ == VM_SIMPSON_CNA || vm_typ == VM_SIMPSON_CSA) {
        klasse = 2;
        k = -1.0;
    } else if (t + 0.0005 >= d * f) {
        // The 0.0005 mm tolerance lets a plate of nominally t = f·d count as thick despite
        // rounding.
        klasse = 2;
        k = 1.0;
    } else if (t - 0.0005 > 0.5 * d * f) {
        klasse = 1;
        // Interpolates linearly from 0 at t = 0.5·f·d to 1 at t = f·d. Steel with d = 4 and t = 3
        // gives 2 · 3 / 4 − 1 = 0.5.
        k = 2.0 * t / (f * d) - 1.0;
    } else {
        klasse = 0;
        k = 0.0;
    }
    if (faktor != nullptr) *faktor = k;
    return klasse;
}

// For d = 6 both terms are 84 mm at ρk = 350; at 420 the second governs with 100.8 mm. Below d ≈
// 2.3 the second term is negative and 14 d governs.
double Mindestdicke_Spaltgefahr(double d, double rho_k) { return std::max(14.0 * d, (13.0 * d - 30.0) * rho_k / 200.0); }

double Mindestdicke_Nagel(double d, double rho_k) { return std::max(7.0 * d, (13.0 * d - 30.0) * rho_k / 400.0); }

// The unsigned cast turns a negative code into a huge number, so one comparison rejects it along
// with the types from 2 up.
double Knickbeiwert_beta_c(int mat_typ) { return static_cast<unsigned>(mat_typ) < 2u ? 0.2 : 0.1; }

double Schlankheitsgrad_rel(double lambda, double f_c, double E) {
    return lambda / 3.14159265359 * std::sqrt(f_c / E);
}

double Knickbeiwert_k(double beta_c, double lambda_rel) {
    return 0.5 * (1.0 + beta_c * (lambda_rel - 0.3) + lambda_rel * lambda_rel);
}

double Knickbeiwert_kc(double k, double lambda_rel) {
    // With k from Knickbeiwert_k and the β_c used here, k is at least λ_rel for any λ_rel ≥ 0, so
    // the root stays real. For β_c = 0.2 and λ_rel = 0.2, k = 0.51 and the quotient is about 1.02,
    // hence the cap at 1.
    const double kc = 1.0 / (k + std::sqrt(k * k - lambda_rel * lambda_rel));
    return std::min(kc, 1.0);
}

double Wurzel_Quotient(double a, double b) { return std::fabs(b) > 1e-17 ? std::sqrt(a / b) : 0.0; }

double Seilwirkung_Anteil(int V, double R, double F) {
    // Returns before the cap below, so this share does not depend on R.
    if (V == VM_SIMPSON_CNA) return 0.6 * F;
    double c = 1.0;
    if (V == VM_SIMPSON_CSA) c = 0.4;
    else if (Ist_Schraube_Nachweis(V)) c = 1.0;
    else if (V == VM_NAGEL || V == VM_KLAMMER) c = 0.15;
    else if (Is_VM_Sondernagel_Gruppe(V)) c = 0.5;
    else if (V == VM_BOLZEN) c = 0.25;
    else if (V == VM_STABDUEBEL) c = 0.0;  // a smooth dowel has no axial hold
    // A nail with R = 1000 and F = 800 gets min(200, 150) = 150; with F = 400 the axial quarter
    // governs and gives 100.
    return std::min(F / 4.0, c * R);
}

double Dueben_Winkelfaktor(double d_c, double alpha) {
    const double s = std::sin(alpha * kPi / 180.0);
    const double c = std::cos(alpha * kPi / 180.0);
    return 1.0 / ((1.3 + 0.001 * d_c) * s * s + c * c);
}

namespace {

// k3 = ρk / 350, at most 1.75.
double Dichtefaktor(double rho_k) { return std::min(rho_k / 350.0, 1.75); }

}  // namespace

// Example: d_c = 100, h_e = 15, α = 0°, ρk = 350, t1 = 36, t2 = 75. The required thicknesses are
// 45 and 75, so k1 = 36/45 = 0.8; F0 = min(35000, 47250), and the result is 28000 N.
double Ringduebel_Tragfaehigkeit(double d_c, double h_e, double alpha, double t1, double t2, double rho_k,
                                 DUEBEL_BEIWERTE* b) {
    const double r1 = std::max(3.0 * h_e, 24.0);
    const double r2 = std::max(5.0 * h_e, 24.0);
    const double F0 = std::min(35.0 * std::pow(d_c, 1.5), 31.5 * d_c * h_e);
    const double ka = Dueben_Winkelfaktor(d_c, alpha);
    const double k3 = Dichtefaktor(rho_k);
    const double k1 = (t1 >= r1 && t2 >= r2) ? 1.0 : std::min({t1 / r1, t2 / r2, 1.0});
    if (b != nullptr) {
        b->k_eindring = 1.0;
        b->k_alpha = ka;
        b->k3_duebel = k3;
        b->k1_duebel = k1;
        // Raised rather than assigned, so a record reused over several calls keeps the largest
        // requirement, while the factors above hold the last call's values.
        b->t1_erf = std::max(b->t1_erf, r1);
        b->t2_erf = std::max(b->t2_erf, r2);
    }
    return k1 * k3 * F0 * ka;
}

double Scheibenduebel_Tragfaehigkeit(double d_c, double h_e, double alpha, double t, double rho_k,
                                     DUEBEL_BEIWERTE* b) {
    const double r = 5.0 * h_e < 24.0 ? 2.4 : 5.0 * h_e / 10.0;
    const double k1 = std::min(t / r, 1.0);
    const double c = EC5_Mit_Anhang() ? 1.1 : 1.0;
    // The annex factor touches only the d_c^1.5 term. With d_c = 100 and h_e = 15 it lifts F0 from
    // 35000 to 38500; with h_e = 11 the other term governs at 34650 either way.
    const double F0 = std::min(31.5 * d_c * h_e, 35.0 * std::pow(d_c, 1.5) * c);
    const double ka = Dueben_Winkelfaktor(d_c, alpha);
    const double k3 = Dichtefaktor(rho_k);
    if (b != nullptr) {
        b->k_eindring = 1.0;
        b->k_alpha = ka;
        b->k3_duebel = k3;
        b->k1_duebel = k1;
        b->t2_erf = r;
    }
    return k1 * k3 * F0 * ka;
}
