#include "lochleibung.h"

#include <algorithm>
#include <cmath>

#include "ec5_anhang.h"
#include "mat_typ.h"
#include "vm_praedikate.h"
#include "vm_typ.h"

namespace {

// Fastener families of the embedment formulas.
enum class Familie { Nagel, Selbstbohrend, Holzschraube, Stabduebel };

Familie Familie_von(int vm_typ) {
    if (vm_typ == VM_NAGEL || vm_typ == VM_KLAMMER || Is_VM_Sondernagel_Gruppe(vm_typ)) return Familie::Nagel;
    if (Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ)) return Familie::Selbstbohrend;
    if (Is_VM_Holzschraube(vm_typ)) return Familie::Holzschraube;
    return Familie::Stabduebel;
}

// The three formulas every material may have: nail without pre-drilling (A), nail
// pre-drilled (B), dowel (H).
enum class Formel { A, B, H };

Formel Formel_waehlen(Familie familie, bool vorgebohrt, double d, bool anhang) {
    switch (familie) {
    case Familie::Nagel:
        return vorgebohrt ? Formel::B : Formel::A;
    case Familie::Selbstbohrend:
        if (!vorgebohrt) return Formel::A;
        return d <= 8.01 ? Formel::B : Formel::H;
    case Familie::Holzschraube:
        if (anhang) {
            if (d > 6.01) return Formel::H;
            return vorgebohrt ? Formel::B : Formel::A;
        }
        if (vorgebohrt) return d <= 8.01 ? Formel::B : Formel::H;
        if (d < 8.0) return Formel::A;
        return d <= 8.01 ? Formel::B : Formel::H;
    case Familie::Stabduebel:
        break;
    }
    return Formel::H;
}

// Base of k90 (k90 = base + 0.015 d) of the timber and LVL materials that have a dowel
// formula; 0 for the others.
double K90_Basis(int mat_typ) {
    switch (mat_typ) {
    case MAT_NADELHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
        return 1.35;
    case MAT_LAUBHOLZ:
    case MAT_BAUBUCHE_GL75:
        return 0.90;
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_JOIST:
    case MAT_STEICO_WALL:
    case MAT_STEICO_GURT_LVL:
    case MAT_STEICO_LVL:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
        return 1.30;
    default:
        return 0.0;
    }
}

bool Ist_Holzformel(int mat_typ) {
    return K90_Basis(mat_typ) > 0.0 || mat_typ == MAT_BSP;
}

// f_h of a solid timber, glulam, LVL or CLT member by the chosen formula; d_regel is
// the nominal diameter of the rules that depend on the fastener's size.
double Holz(Formel formel, double d, double d_regel, double t, double rho_k, int mat_typ, int guete, double alpha,
            double k90) {
    const bool steico = mat_typ == MAT_STEICO_JOIST || mat_typ == MAT_STEICO_WALL ||
                        mat_typ == MAT_STEICO_GURT_LVL || mat_typ == MAT_STEICO_LVL;
    if (formel == Formel::H) {
        if (mat_typ == MAT_BSP) return 0.0;
        return Lochleibung_Bolzen(d, rho_k) / Lochleibung_Winkelnenner(k90, alpha);
    }
    double f = Lochleibung_Nagel(d, rho_k, formel == Formel::B);
    // Thin webs of the I-joists carry a third.
    if ((mat_typ == MAT_STEICO_JOIST || mat_typ == MAT_STEICO_WALL) && guete != 0 && t < 3.1) f /= 3.0;
    if (formel == Formel::B && steico) f *= 0.8;
    if (mat_typ == MAT_BAUBUCHE_GL75 && guete != 0 && d_regel > 7.9) f *= 0.8;
    return f;
}

// Largest nominal diameter, mm, with which a pre-drilled fastener still embeds in
// plywood, OSB and particleboard by the panels' nail formula: nails up to 8 mm
// (EN 1995-1-1 8.3.1.1), screws up to 6 mm (8.7.1).
constexpr double kNagelformelPlatteNagel = 8.01;
constexpr double kNagelformelPlatteSchraube = 6.01;

// f_h of a panel or Kerto member by the chosen formula; 0 where the material has none.
// d_regel is the nominal diameter that decides between the nail and the dowel formula.
double Platte(Formel formel, Familie familie, double d, double d_regel, double t, double rho_k, int mat_typ,
              double alpha, double k90) {
    // Fasteners under the nail rules embed in plywood, OSB and particleboard by the
    // panels' nail formula, pre-drilled or not (EN 1995-1-1 (8.20), (8.22)); the dowel
    // formula holds above.
    const double nagelformel_bis = familie == Familie::Nagel ? kNagelformelPlatteNagel : kNagelformelPlatteSchraube;
    const bool stabduebelformel = formel == Formel::H || (formel == Formel::B && d_regel > nagelformel_bis);
    switch (mat_typ) {
    case MAT_OSB:
    case MAT_SPANPLATTE:
        return Lochleibung_OSB_Span(d, t, stabduebelformel);
    case MAT_GIPSKARTON:
        return formel == Formel::H ? 0.0 : Lochleibung_Gipskarton(d, t);
    case MAT_SPERRHOLZ:
        return Lochleibung_Sperrholz(d, rho_k, stabduebelformel);
    case MAT_FASERPLATTE:
        return formel == Formel::H ? 0.0 : Lochleibung_Faserplatte(d, t);
    case MAT_FERMACELL:
        return Lochleibung_Gipsfaserplatte(d, t);
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
        // The approval gives Kerto a dowel value only.
        return formel == Formel::H ? Lochleibung_Kerto(d) / Lochleibung_Winkelnenner(k90, alpha) : 0.0;
    default:
        return 0.0;
    }
}

} // namespace

int Lochleibung_VM(double* f_h, double d, int vm_typ, int vorgebohrt, double alpha, double t,
                   double rho_k, int mat_typ, int guete, const LOCHLEIBUNG_FREI* frei) {
    return Lochleibung_VM_Wirksam(f_h, d, d, vm_typ, vorgebohrt, alpha, t, rho_k, mat_typ, guete, frei);
}

int Lochleibung_VM_Wirksam(double* f_h, double d, double d_nenn, int vm_typ, int vorgebohrt, double alpha,
                           double t, double rho_k, int mat_typ, int guete, const LOCHLEIBUNG_FREI* frei) {
    if (!f_h) return VM_MELDUNG_KEINE;
    if (Is_Mat_Metallblech(mat_typ)) {
        *f_h = 0.0;
        return VM_MELDUNG_KEINE;
    }
    int code = VM_MELDUNG_KEINE;
    double f = 0.0;
    if (mat_typ == MAT_BENUTZER) {
        if (frei && frei->aktiv)
            f = frei->faktor * std::pow(d, frei->exp_d) * std::pow(t, frei->exp_t) * std::pow(rho_k, frei->exp_rho);
    } else {
        const bool anhang = EC5_Mit_Anhang();
        const Familie familie = Familie_von(vm_typ);
        // The nominal diameter chooses the rule set, the formulas take d.
        const Formel formel = Formel_waehlen(familie, vorgebohrt != 0, d_nenn, anhang);
        double k90 = K90_Basis(mat_typ) + 0.015 * d;
        if (!anhang && familie == Familie::Stabduebel && d_nenn <= 8.00001 && K90_Basis(mat_typ) > 0.0) {
            k90 = 1.0;
            code = VM_HINWEIS_LOCHLEIBUNG_K90_EINS;
        }
        if (Ist_Holzformel(mat_typ) && mat_typ != MAT_KERTO_S && mat_typ != MAT_KERTO_Q)
            f = Holz(formel, d, d_nenn, t, rho_k, mat_typ, guete, alpha, k90);
        else
            f = Platte(formel, familie, d, d_nenn, t, rho_k, mat_typ, alpha, k90);
    }
    // A diameter, thickness or density outside the formulas' range gives no value.
    if (!std::isfinite(f)) f = 0.0;
    *f_h = f;
    return f <= 0.001 ? VM_LOCHLEIBUNG_NICHT_ERMITTELBAR : code;
}

double Lochleibung_Baubuche(int vm_typ, int guete, double rho_k, double d, int vorgebohrt,
                            double winkel_c, double winkel_d, double winkel_e, double* k,
                            double* k90) {
    const double rho = std::min(rho_k, 550.0);
    const double k90_wert = 1.15 + 0.015 * d;
    const Familie familie = Familie_von(vm_typ);
    const bool stabduebel = vm_typ == VM_STABDUEBEL || vm_typ == VM_BOLZEN;
    // d / (d − 2) of the approval; not defined for d = 2.
    const double q = d != 2.0 ? d / (d - 2.0) : HUGE_VAL;

    double k_wert = 1.0;
    if (familie == Familie::Nagel) {
        if (guete == 2) {
            const double r = 1.0 - 2.0 / d;
            k_wert = r > 0.333 ? 1.0 / r : 3.003003003003003;
        }
    } else if (familie == Familie::Holzschraube) {
        if (guete == 0 || guete == 1) k_wert = d > 12.0 ? std::max(q, 1.15) : 1.0;
        else if (guete == 2) k_wert = d > 12.0 ? std::max(q, 1.15) : std::max(q, 3.0);
    } else if (stabduebel) {
        k_wert = std::max(q, 1.15);
    }

    const double sd = std::sin(winkel_d), cd = std::cos(winkel_d);
    const double se = std::sin(winkel_e), ce = std::cos(winkel_e);
    const double G = k_wert * cd * cd + sd * sd;
    const double S = 2.5 * ce * ce + se * se;
    const double R = Lochleibung_Winkelnenner(k90_wert, winkel_c);

    double f = 0.0;
    if (familie == Familie::Nagel) {
        f = Lochleibung_Nagel(d, rho, vorgebohrt) / G;
    } else if (familie == Familie::Holzschraube) {
        if (vorgebohrt) {
            f = Lochleibung_Bolzen(d, rho) / (S * G);
            if (d > 12.0) f /= R;
        } else if (d < 12.1) {
            f = Lochleibung_Nagel(d, rho, 0) / (G * S);
        }
    } else if (stabduebel) {
        f = Lochleibung_Bolzen(d, rho) / (R * G);
    }
    if (!std::isfinite(f)) f = 0.0;
    if (k) *k = k_wert;
    if (k90) *k90 = k90_wert;
    return f;
}

double K90_VM(double d, int mat_typ) {
    if (!EC5_Mit_Anhang() && d <= 8.0) return 1.0;
    return K90_Werkstoff(d, mat_typ);
}

double K90_Werkstoff(double d, int mat_typ) {
    switch (mat_typ) {
    case MAT_BSP:
    case MAT_NADELHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
        return 1.35 + 0.015 * d;
    case MAT_STEICO_JOIST:
    case MAT_STEICO_WALL:
    case MAT_STEICO_GURT_LVL:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_FURNIERSCHICHTHOLZ:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
        return 1.30 + 0.015 * d;
    case MAT_LAUBHOLZ:
    case MAT_BAUBUCHE_GL75:
        return 0.90 + 0.015 * d;
    default:
        return 0.0;
    }
}

double Lochleibung_Nagel(double d, double rho_k, int vorgebohrt) {
    if (vorgebohrt) return Lochleibung_Bolzen(d, rho_k);
    return 0.082 * rho_k * std::pow(d, -0.3);
}

double Lochleibung_Bolzen(double d, double rho_k) { return 0.082 * (1.0 - 0.01 * d) * rho_k; }

double Lochleibung_Sperrholz(double d, double rho_k, int flag) {
    if (flag) return 0.11 * (1.0 - 0.01 * d) * rho_k;
    return 0.11 * rho_k * std::pow(d, -0.3);
}

double Lochleibung_OSB_Span(double d, double t, int flag) {
    if (flag) return 50.0 * std::pow(d, -0.6) * std::pow(t, 0.2);
    return 65.0 * std::pow(d, -0.7) * std::pow(t, 0.1);
}

double Lochleibung_Faserplatte(double d, double t) { return 30.0 * std::pow(d, -0.3) * std::pow(t, 0.6); }

double Lochleibung_Gipskarton(double d, double t) { return 3.9 * std::pow(d, -0.6) * std::pow(t, 0.7); }

double Lochleibung_Gipsfaserplatte(double d, double t) { return 7.0 * std::pow(d, -0.7) * std::pow(t, 0.9); }

double Lochleibung_Kerto(double d) { return 37.0 * (1.0 - 0.01 * d); }

double Lochleibung_Winkelnenner(double k90, double alpha) {
    const double s = std::sin(alpha);
    const double c = std::cos(alpha);
    return k90 * s * s + c * c;
}

double Lochleibung_Winkel3(double d, double rho_k, double a1, double a2, double a3) {
    const double s1 = std::sin(a1), c1 = std::cos(a1);
    const double s2 = std::sin(a2), c2 = std::cos(a2);
    const double s3 = std::sin(a3), c3 = std::cos(a3);
    return 0.082 * rho_k * std::pow(d, -0.15) /
           (((0.5 + 0.024 * d) * s1 * s1 + c1 * c1) * (1.2 * c2 * c2 + s2 * s2) * (2.5 * c3 * c3 + s3 * s3));
}
