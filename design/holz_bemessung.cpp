#include "holz_bemessung.h"

#include <algorithm>
#include <cmath>

#include "mat_lookup.h"
#include "nad_parameter_set.h"
#include "vm_praedikate.h"

namespace {

constexpr bool Zwischen_Holz(int x, int von, int bis) { return x >= von && x <= bis; }

// Fastener kinds with a formula of their own.
constexpr int kKlammer = 1;
constexpr int kStabduebel = 29;
constexpr int kBolzen = 30;

// Dowels, bolts and every screw share the slip formula of pre-drilled nails.
bool Stabduebel_Bolzen_Schraube(int vm_typ) {
    return vm_typ == kStabduebel || vm_typ == kBolzen || Is_VM_Holzschraube(vm_typ) ||
           Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ);
}

// kN/m² of the lookups -> N/mm².
constexpr double kKiloNewtonProQm = 1000.0;

// Service class of the strength lookups unless the caller gives one.
constexpr int kNkl = 2;

// Loading kind "parallel to the grain" of solid members.
constexpr int kParallel = 6;

double Ft_k(int mat_typ, int guete, int art, double h, double b, double* k_h) {
    double f_t = 0.0;
    Mat_Festigkeiten(mat_typ, guete, kNkl, art, h, b, nullptr, &f_t, nullptr, nullptr, nullptr,
                     k_h);
    return f_t;
}

// Share of the tensile strength that an unsymmetric tension connection may use:
// 2/3, and 0.4 for staples, dowels and (flag set) nails and special nails.
double Zug_Abminderung(int vm_typ, int flag) {
    if (Act_NAD_EC5 != nullptr && Act_NAD_EC5->na_8_1_6 == 0) return 1.0;
    if (vm_typ == kKlammer || vm_typ == kStabduebel) return 0.4;
    if (flag != 0 && Is_VM_Nagelartig(vm_typ)) return 0.4;
    return 1.0 / 1.5;
}

// Clearance of a hole in a steel or aluminium plate, the largest the hole may have, so
// that the spacings, the bearing and the net section are never counted for a tighter
// hole than the plate may get: a bolt's up to max(2 mm, 0.1 d) (EN 1995-1-1
// 10.4.3(2)); a nail's, a screw's or a staple leg's 1 mm, as plates punched for nails
// have them.
constexpr double kBlechLochspielMin = 2.0;
constexpr double kBlechLochspielAnteil = 0.1;
constexpr double kBlechLochspielStift = 1.0;

} // namespace

double Kser_VM(int vm_typ, int vorgebohrt, double d, int mat1, int guete1, double dicke1,
               int mat2, int guete2, double dicke2, const double* benutzer) {
    double rho1 = 0.0;
    double rho2 = 0.0;
    Mat_Rhok(mat1, guete1, dicke1, &rho1, benutzer);
    Mat_Rhok(mat2, guete2, dicke2, &rho2, benutzer);
    const bool blech1 = Is_Mat_Metallblech(mat1);
    const bool blech2 = Is_Mat_Metallblech(mat2);
    double rho = blech1 ? rho2 : (blech2 ? rho1 : std::sqrt(rho1 * rho2));

    // With an annex the mean density of EN 1995-1-1 is taken as 1.2·ρ_k, and the
    // divisors are those of its Table 7.1; without one those of DIN 1052.
    const bool nad = Act_NAD_EC5 != nullptr;
    if (nad) rho *= 1.2;
    const double rho15 = std::pow(rho, 1.5);

    double k = 0.0;
    if (Stabduebel_Bolzen_Schraube(vm_typ) || (Is_VM_Nagelartig(vm_typ) && vorgebohrt))
        k = rho15 * d / (nad ? 23.0 : 20.0);
    else if (Is_VM_Nagelartig(vm_typ))
        k = rho15 * std::pow(d, 0.8) / (nad ? 30.0 : 25.0);
    else if (vm_typ == kKlammer)
        k = 2.0 * rho15 * std::pow(d, 0.8) / (nad ? 80.0 : 60.0);
    else if (vm_typ == 26 || vm_typ == 27 || vm_typ == 32)   // C1, C5, C2
        k = (nad ? 0.375 : 0.3) * rho * d;
    else if (vm_typ == 28 || vm_typ == 33)                   // C10, C11
        k = (nad ? 0.5 : 0.45) * rho * d;
    else if (vm_typ == 25 || vm_typ == 31)                   // A1, B1
        k = (nad ? 0.5 : 0.6) * rho * d;

    // A steel or aluminium side member doubles the slip modulus.
    if (blech1 || blech2) k *= 2.0;
    return k;
}

double Kc90_Faktor(int mat_typ, double l, double h, int flag) {
    const bool lang = l >= 2.0 * h;
    switch (mat_typ) {
    case MAT_NADELHOLZ: return lang ? 1.25 : 1.0;
    case MAT_BSH_EC:
    case MAT_BSH_DIN: return lang ? 1.5 : 1.0;
    case MAT_KERTO_S:
    case MAT_KERTO_Q: return (flag == 0 && h < 45.0) ? 1.4 : 1.0;
    case MAT_STEICO_LVL: return (lang && h < 80.0) ? 1.25 : 1.0;
    default: return 1.0;
    }
}

double Kc90_Faktor2(int mat_typ, double l, double h, int flag) {
    return Kc90_Faktor(mat_typ, l, h, flag);
}

double Faktor_25_30(int flag, double a, double b) {
    if (flag == 0) return 25.0 * a * b;
    if (flag == 1) return 30.0 * a * b;
    return 0.0;
}

int Beanspruchung_Mat(int mat_typ, double x) {
    const bool klein = x > -1.0 && x < 1.0;
    if (mat_typ == MAT_STEICO_GURT_LVL || Zwischen_Holz(mat_typ, MAT_SPANPLATTE, MAT_KERTO_Q) ||
        mat_typ == MAT_BAUBUCHE_PLATTE || mat_typ == MAT_STEICO_LVL)
        return 5;
    if (Zwischen_Holz(mat_typ, MAT_NADELHOLZ, MAT_BSH_DIN) || mat_typ == MAT_BAUBUCHE_GL75)
        return klein ? 6 : 7;
    if (Zwischen_Holz(mat_typ, MAT_OSB, MAT_SPERRHOLZ)) return klein ? 2 : 3;
    return -1;
}

double Kfi_Mat(int mat_typ) {
    if (mat_typ == MAT_NADELHOLZ || mat_typ == MAT_LAUBHOLZ) return 1.25;
    if (Zwischen_Holz(mat_typ, MAT_BSH_EC, MAT_KERTO_Q)) return 1.15;
    if (Zwischen_Holz(mat_typ, MAT_STEICO_JOIST, MAT_STEICO_GURT_LVL) ||
        Zwischen_Holz(mat_typ, MAT_BAUBUCHE_GL75, MAT_STEICO_LVL))
        return 1.1;
    return 1.0;
}

// EN 1995-1-1 (3.1) and (3.2) limit the factor to 1.3 and 1.1, as the strength
// lookup does; very shallow members would otherwise gain strength without bound.
double Kh_Mat(int mat_typ, double h) {
    if (Is_Mat_Holz_oder_BSP(mat_typ) && h > 1.0 && h < 150.1)
        return std::min(std::pow(150.0 / h, 0.2), 1.3);
    if (Is_Mat_Brettschichtholz(mat_typ) && h > 1.0 && h < 600.1)
        return std::min(std::pow(600.0 / h, 0.1), 1.1);
    return 1.0;
}

// The annex's kcr rule: 1 takes its two kcr values; 2 (and 0 of older files) the
// national rule 2.0/f_v,k for softwood, 2.5/f_v,k for glulam, 0.67 for hardwood.
double Kcr_Mat(int mat_typ, double f_vk) {
    if (Act_NAD_EC5 == nullptr) return 1.0;
    const int regel = Act_NAD_EC5->kcr_rule;
    if (regel != 0 && regel != 2)
        return Is_Mat_Holz_BSH_BSP(mat_typ) ? Act_NAD_EC5->kcr_solid_glulam : Act_NAD_EC5->kcr_other;
    if (mat_typ == MAT_LAUBHOLZ) return 0.67;
    const bool nadelholz = mat_typ == MAT_NADELHOLZ;
    if (!nadelholz && !Is_Mat_Brettschichtholz(mat_typ)) return 1.0;
    if (f_vk <= 0.0) return 0.0;   // no shear strength: no shear capacity either
    return (nadelholz ? 2.0 : 2.5) / f_vk;
}

double Fmd_Mat(int mat_typ, int guete, int art, double h, double b, double kmod, double gamma,
               double* k_h) {
    double f_m = 0.0;
    Mat_Festigkeiten(mat_typ, guete, kNkl, art, h, b, &f_m, nullptr, nullptr, nullptr, nullptr,
                     k_h);
    return f_m * kmod / kKiloNewtonProQm / gamma;
}

double Ftd_Mat(int, int, int mat_typ, int guete, int art, double h, double b, double kmod,
               double gamma, double* k_h) {
    return Ft_k(mat_typ, guete, art, h, b, k_h) * kmod / kKiloNewtonProQm / gamma;
}

double Fcd_Mat(int mat_typ, int guete, int nkl, int, double groesse, double kmod, double gamma) {
    double f_c = 0.0;
    Mat_Festigkeiten(mat_typ, guete, nkl, kParallel, groesse, groesse, nullptr, nullptr, &f_c,
                     nullptr, nullptr, nullptr);
    return f_c * kmod / kKiloNewtonProQm / gamma;
}

double Fvd_Mat(int mat_typ, int guete, int art, double groesse, double kmod, double gamma) {
    double f_v = 0.0;
    Mat_Festigkeiten(mat_typ, guete, kNkl, art, groesse, groesse, nullptr, nullptr, nullptr, &f_v,
                     nullptr, nullptr);
    const bool nadelholz = mat_typ == MAT_NADELHOLZ;
    const bool bsh = Is_Mat_Brettschichtholz(mat_typ);
    if (Act_NAD_EC5 != nullptr && (nadelholz || bsh)) {
        if (Act_NAD_EC5->national != 0)
            f_v = nadelholz ? 4000.0 : 3500.0;
        else
            f_v *= 0.67;
    }
    return f_v * kmod / kKiloNewtonProQm / gamma;
}

double Ftk_Anschluss(int vm_typ, int flag, int mat_typ, int guete, int art, double h, double b,
                     double* k_h) {
    return Ft_k(mat_typ, guete, art, h, b, k_h) * Zug_Abminderung(vm_typ, flag) / kKiloNewtonProQm;
}

double Ftd_Anschluss(int vm_typ, int flag, int mat_typ, int guete, int art, double h, double b,
                     double kmod, double gamma, double* k_h) {
    return Ftk_Anschluss(vm_typ, flag, mat_typ, guete, art, h, b, k_h) * kmod / gamma;
}

double Brand_Restquerschnitt_Faktor(int typ, double a, double b, double c) {
    double breite = b;   // residual width
    double hoehe = c;    // residual height
    double p = 0.0;      // exposed residual perimeter
    switch (typ) {
    case 0:
        breite = b - 2.0 * a;
        hoehe = c - 2.0 * a;
        p = 2.0 * breite + 2.0 * hoehe;
        break;
    case 1:
    case 3:
        breite = b - 2.0 * a;
        hoehe = c - a;
        p = breite + 2.0 * hoehe;
        break;
    case 2:
    case 4:
        breite = b - a;
        hoehe = c - 2.0 * a;
        p = hoehe + 2.0 * breite;
        break;
    default:
        break;
    }
    // A section charred through on both axes has no residual area, even though the
    // product of the two negative dimensions is positive.
    if (breite <= 0.0 || hoehe <= 0.0) return 0.001;
    return 1.0 - p / (225.0 * breite * hoehe);
}

double Brand_Abbrandtiefe(double beta, double t, double t_f, double t_ch, double k2, double k3) {
    const bool geschuetzt = t_ch > 0.01;
    // Zero-strength layer d0·k0 with d0 = 7 mm.
    const double k0d0 = 7.0 * Abminderung_d20(geschuetzt, t, t_ch);
    if (!geschuetzt) return k0d0 + beta * t;
    if (t_ch >= t_f - 0.001) return k0d0 + 25.0;
    const double vor_versagen = beta * (t_f - t_ch);
    return k0d0 + vor_versagen + (25.0 - k2 * vor_versagen) / k3;
}

double Blech_Lochdurchmesser(int vm_typ, int passbolzen, double d) {
    if (vm_typ == kStabduebel) return d;
    if (vm_typ == kBolzen) return passbolzen != 0 ? d : d + std::max(kBlechLochspielMin, kBlechLochspielAnteil * d);
    return d + kBlechLochspielStift;
}

void Stahlblech_Mindestabstaende(int vm_typ, double d, int passbolzen, double* p1, double* e1, double* e2,
                                 double* p2) {
    const double d0 = Blech_Lochdurchmesser(vm_typ, passbolzen, d);
    if (p1) *p1 = 2.2 * d0;
    if (e1) *e1 = 1.2 * d0;
    if (e2) *e2 = 1.2 * d0;
    if (p2) *p2 = 2.4 * d0;
}

double Stahlblech_Alpha_b(int vm_typ, double d, int passbolzen) {
    double p1 = 0.0, e1 = 0.0;
    Stahlblech_Mindestabstaende(vm_typ, d, passbolzen, &p1, &e1, nullptr, nullptr);
    const double d0 = Blech_Lochdurchmesser(vm_typ, passbolzen, d);
    return std::min(p1 / (3.0 * d0) - 0.25, e1 / (3.0 * d0));
}

double Stahlblech_K1(int vm_typ, double d, int passbolzen) {
    double e2 = 0.0, p2 = 0.0;
    Stahlblech_Mindestabstaende(vm_typ, d, passbolzen, nullptr, nullptr, &e2, &p2);
    const double d0 = Blech_Lochdurchmesser(vm_typ, passbolzen, d);
    return std::min({p2 * 1.4 / d0 - 1.7, e2 * 2.8 / d0 - 1.7, 2.5});
}

double Stahlblech_Lochleibung_Kraft(int vm_typ, double d, int passbolzen, double F, double* k1, double* alpha_b) {
    const double k = Stahlblech_K1(vm_typ, d, passbolzen);
    const double a = Stahlblech_Alpha_b(vm_typ, d, passbolzen);
    if (k1) *k1 = k;
    if (alpha_b) *alpha_b = a;
    return F * k * a;
}

double Stahlblech_Lochleibung(int vm_typ, double d, double f_u, int passbolzen, double t, double, double* k1,
                              double* alpha_b) {
    return Stahlblech_Lochleibung_Kraft(vm_typ, d, passbolzen, f_u * d * t, k1, alpha_b);
}
