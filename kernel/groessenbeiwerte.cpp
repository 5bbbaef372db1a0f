/*
 * Supplies factors and section values for member design: size factors for strength, reductions for
 * buckling and lateral buckling, properties of composed sections, and the area lost to fasteners.
 * The functions taking a material code look up its values and pass them to the plain formulas,
 * which can also be called directly. The rest stand alone and keep nothing between calls. The
 * active annex is read where the fastener loss and the lateral buckling depend on it.
 */
#include "groessenbeiwerte.h"

#include <algorithm>
#include <cmath>

#include "design/nachweis_gemeinsam.h"
#include "mat_lookup.h"
#include "nad_parameter_set.h"
#include "numeric.h"
#include "vm_typ.h"
#include "vm_zugriff.h"

namespace {

// Torsion coefficient β of I_tor = β·b·c³ by the ratio of the sides.
constexpr double kTorsion[][2] = {{1.0, 0.14},  {1.25, 0.171}, {1.5, 0.196}, {2.0, 0.229}, {3.0, 0.263},
                                  {4.0, 0.281}, {6.0, 0.299},  {10.0, 0.313}, {1000.0, 0.333}};

// Nominal diameter → the two table columns (flag 1, other flag).
constexpr double kTabellendurchmesser[][3] = {{4.0, 3.0, 2.5}, {4.5, 3.5, 2.5}, {5.0, 3.5, 3.0},
                                              {6.0, 4.0, 4.0}, {7.0, 5.0, 4.0}, {8.0, 6.0, 5.0},
                                              {10.0, 7.0, 6.0}, {12.0, 8.0, 7.0}, {14.0, 9.0, 8.0}};

// Loading kinds of the modulus and the strength lookups and β_c of the buckling rule.
struct Knickwerte {
    int art_modul;
    int art_festigkeit;
    double beta_c;
};

// A material without a case, such as MAT_BSP or MAT_KERTO_S, gives false and leaves w untouched;
// Calc_kc_Material then returns 0.
bool Knickwerte_von(int mat_typ, Knickwerte* w) {
    switch (mat_typ) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ: *w = {6, 6, 0.2}; return true;
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_BAUBUCHE_GL75: *w = {6, 6, 0.1}; return true;
    case MAT_OSB:
    case MAT_SPERRHOLZ:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GURT_LVL: *w = {2, 5, 0.1}; return true;
    case MAT_GIPSKARTON:
    case MAT_SPANPLATTE:
    case MAT_FASERPLATTE: *w = {5, 5, 0.1}; return true;
    default: return false;
    }
}

// Two separate code ranges plus the nail; codes between the ranges do not count.
bool Ist_Stift(int vm_typ) {
    return vm_typ == VM_NAGEL || (vm_typ >= VM_SCHRAUBE_1A && vm_typ <= VM_SONDERNAGEL_3C) ||
           (vm_typ >= VM_SONDERNAGEL_1D && vm_typ <= VM_SIMPSON_CSA);
}

} // namespace

// The cap of 1.1 holds up to a depth of about 304; h = 400 gives 1.058, and from 600 on the factor
// is 1. The lower bound keeps zero and negative depths out of the division.
double Calc_kh_Brettschicht(double h) {
    return h > 1.0 && h <= 600.0 ? std::min(std::pow(600.0 / h, 0.14), 1.1) : 1.0;
}

double Calc_kh_Furnier(double h, double s) { return h > 1.0 ? std::min(std::pow(300.0 / h, s), 1.2) : 1.0; }

double Calc_kh_Material(int mat_typ, int guete, double h) {
    switch (mat_typ) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BSP: {
        double rho = 0.0;
        // The increase depends on the density, so a grade that cannot be looked up gets none.
        if (!Mat_Rhok(mat_typ, guete, h, &rho, nullptr)) return 1.0;
        // The cap of 1.3 applies up to about h = 40; h = 100 gives 1.084.
        return rho <= 700.0 && h > 1.0 && h <= 150.0 ? std::min(std::pow(150.0 / h, 0.2), 1.3) : 1.0;
    }
    case MAT_BSH_EC:
    case MAT_BSH_DIN: return Calc_kh_Brettschicht(h);
    case MAT_KERTO_S:
    case MAT_KERTO_Q: return Calc_kh_Furnier(h, 0.12);
    case MAT_STEICO_LVL:
    case MAT_STEICO_GURT_LVL: return Calc_kh_Furnier(h, 0.15);
    case MAT_BAUBUCHE_GL75: return Mat_Kh_Baubuche(h);
    // The window starts at the reference depth, so shallower sections get no increase and the
    // factor here works as a reduction.
    case MAT_BAUBUCHE_PLATTE: return h > 299.9 && h < 1000.0 ? Calc_kh_Furnier(h, 0.12) : 1.0;
    default: return 1.0;
    }
}

double Calc_kc_Knicken(double E_05, double f_c0k, double beta_c, double l_ef, double h, double* i, double* lambda,
                       double* lambda_rel, double* k) {
    // 0.289 is 1/√12, the radius of gyration of a rectangle per unit of depth. Example: h = 100
    // gives 28.9, and l_ef = 2890 then a slenderness of 100.
    const double i_wert = 0.289 * h;
    const double lambda_wert = l_ef / i_wert;
    const double rel = Schlankheitsgrad_rel(lambda_wert, f_c0k, E_05);
    const double k_wert = Knickbeiwert_k(beta_c, rel);
    if (i) *i = i_wert;
    if (lambda) *lambda = lambda_wert;
    if (lambda_rel) *lambda_rel = rel;
    if (k) *k = k_wert;
    return Knickbeiwert_kc(k_wert, rel);
}

double Calc_kc_Material(int mat_typ, int guete, double l_ef, double h, double t, double* i, double* lambda,
                        double* lambda_rel, double* k) {
    Knickwerte w{};
    // 0 means that no factor could be found, here and after the two lookups. The optional outputs
    // are not written in that case.
    if (!Knickwerte_von(mat_typ, &w)) return 0.0;
    double E_05 = 0.0, f_c = 0.0;
    if (!Mat_Moduln(mat_typ, guete, w.art_modul, t, nullptr, nullptr, &E_05, nullptr)) return 0.0;
    if (!Mat_Festigkeiten(mat_typ, guete, 2, w.art_festigkeit, t, h, nullptr, nullptr, &f_c, nullptr, nullptr,
                          nullptr))
        return 0.0;
    // Both values are scaled alike, which leaves their ratio unchanged.
    return Calc_kc_Knicken(E_05 / 1000.0, f_c / 1000.0, w.beta_c, l_ef, h, i, lambda, lambda_rel, k);
}

double Calc_kcrit_Kippen(int mit_anhang, double b, double h, double l_ef, double f_mk, double E, double G) {
    // Sorting the sides makes the order of b and h irrelevant and keeps the ratio for the torsion
    // table at 1 or more, where the table begins. l_ef has to be in the unit of the scaled sides,
    // and f_mk in that of E and G.
    const double klein = std::min(0.01 * b, 0.01 * h);
    const double gross = std::max(0.01 * b, 0.01 * h);
    // Must come before the ratio of the sides is formed, which divides by the smaller one.
    if (klein <= 0.0) return 0.0;
    const double W = klein * gross * gross / 6.0;
    const double I_z = gross * klein * klein * klein / 12.0;
    const double beta = Interpolate_Table_Column(&kTorsion[0][0], 9, 2, gross / klein, 0, 1, 0);
    const double I_tor = beta * gross * klein * klein * klein;
    const double f = mit_anhang ? NAD_Get_EC5()->glulam_slenderness_factor : 1.0;
    const double sigma_crit = 3.141592653589 * std::sqrt(f * I_tor * I_z * E * G) / (l_ef * W);
    const double lambda = std::sqrt(f_mk / sigma_crit);
    // The branches nearly meet at their limits: 0.9975 against 1 at 0.75, and 0.51 on both sides
    // at 1.4. A slenderness of 1 gives 0.81.
    if (lambda <= 0.75) return 1.0;
    if (lambda <= 1.4) return 1.56 - 0.75 * lambda;
    return 1.0 / (lambda * lambda);
}

// Adds a strip reaching from a to b with area c, weighted by n - 1: n = 1 changes nothing, n = 0
// takes the strip out. Starting from zeros, a = 0, b = 10, c = 100 and n = 2 give area 100,
// centroid 5 and I = 833.3.
void Add_Teilflaeche(double* I, double* z, double* S, double* A, double a, double b, double c, double n) {
    const double I0 = I ? *I : 0.0, z0 = z ? *z : 0.0, S0 = S ? *S : 0.0, A0 = A ? *A : 0.0;
    const double dA = c * (n - 1.0);
    const double A1 = A0 + dA;
    const double S1 = S0 + dA * (a + b) / 2.0;
    const double z1 = S1 / A1;
    // Old part and strip are taken about the common origin, then moved to the new centroid. The
    // total area must not be 0, as z1 divides by it.
    const double I1 = I0 + A0 * z0 * z0 + dA * (a * a + a * b + b * b) / 3.0 - A1 * z1 * z1;
    if (A) *A = A1;
    if (S) *S = S1;
    if (z) *z = z1;
    if (I) *I = I1;
}

double Calc_Querschnittsschwaechung(int vm_typ, double d, int katalog_nr, int bolzen_index, int vorgebohrt,
                                    int passbolzen, double t) {
    const bool anhang = Act_NAD_EC5 != nullptr;
    // Bolt hole for the connector cases, with 1 mm of clearance unless the bolt is fitted.
    const double d_b = VM_Durchmesser(VM_BOLZEN, bolzen_index) + (passbolzen ? 0.0 : 1.0);
    switch (vm_typ) {
    // Two legs, counted only above 6 mm.
    case VM_KLAMMER: return d > 6.0 ? (anhang ? 2.0 * d * t : 2.0 * d * 0.9 * t) : 0.0;
    case VM_STABDUEBEL: return d * t;
    case VM_BOLZEN: return passbolzen ? d * t : (d + 1.0) * t;
    case VM_RINGDUEBEL_A1:
    case VM_SCHDUEBEL_B1:
        // The connector's own area covers the depth he, so the bolt hole counts only over the
        // remaining thickness.
        return VM_Duebel_Wert(vm_typ, katalog_nr, "F") + d_b * (t - VM_Duebel_Wert(vm_typ, katalog_nr, "he"));
    case VM_SCHDUEBEL_C1:
    case VM_SCHDUEBEL_C5:
    case VM_SCHDUEBEL_C10:
    case VM_SCHDUEBEL_C2:
    case VM_SCHDUEBEL_C11: return VM_Duebel_Wert(vm_typ, katalog_nr, "F") + d_b * t;
    default: break;
    }
    if (!Ist_Stift(vm_typ)) return 0.0;
    // Thin fasteners driven without pre-drilling take nothing from the section. For d = 8 and t =
    // 40 the loss is 320 with an annex and 288 without.
    if (!vorgebohrt && !(d > 6.0)) return 0.0;
    return anhang ? d * t : 0.9 * d * t;
}

double Calc_Querschnittsschwaechung_Katalog(int vm_typ, int katalog_nr, int bolzen_index, int vorgebohrt,
                                            int passbolzen, double t, double* loch_d) {
    const double D = VM_Durchmesser(vm_typ, katalog_nr);
    double loch = D, flaeche = 0.0;
    switch (vm_typ) {
    case VM_NAGEL:
        // The hole is 1 less than the catalogue diameter, and the limit of 6 is tested on the
        // hole: without pre-drilling D = 7 loses nothing, while D = 8 with t = 40 loses 252.
        loch = D - 1.0;
        flaeche = vorgebohrt || loch > 6.0 ? 0.9 * t * loch : 0.0;
        break;
    case VM_STABDUEBEL: flaeche = t * D; break;
    case VM_BOLZEN:
        loch = passbolzen ? D : D + 1.0;
        flaeche = t * loch;
        break;
    case VM_SCHDUEBEL_B1:
        loch = VM_Duebel_Wert(vm_typ, katalog_nr, "d3");
        flaeche = t * loch;
        break;
    case VM_SCHDUEBEL_C2:
    case VM_SCHDUEBEL_C11: {
        const double d_b = VM_Durchmesser(VM_BOLZEN, bolzen_index);
        flaeche = t * (d_b + 1.0);
        // The reported hole is the mean of connector and bolt hole, while the area counts the bolt
        // hole alone. Example: D = 75 with a bolt of 20 reports 48.
        loch = (D + d_b + 1.0) / 2.0;
        break;
    }
    default: break;
    }
    // Kinds without a case report their catalogue diameter and an area of 0.
    if (loch_d) *loch_d = loch;
    return flaeche;
}

double Tabellendurchmesser(int spalte, double d) {
    // Rows lie at least 0.5 apart, so the tolerance of 0.1 can match only one. d = 5.05 finds the
    // row 5.0 and gives 3.5 for spalte 1, otherwise 3.0.
    for (const auto& zeile : kTabellendurchmesser)
        if (std::fabs(d - zeile[0]) <= 0.1) return spalte == 1 ? zeile[1] : zeile[2];
    // A diameter without a row, such as 9, gives -1, which callers must test before using it as a
    // size.
    return -1.0;
}
