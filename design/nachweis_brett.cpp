// The splice board's partial factors, strengths, net section and stress check, shared by
// the verification of one board and of the boards on both faces.
#include "design/nachweis_brett.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogues/alguete.h"
#include "catalogues/mat_lookup.h"
#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_typ.h"
#include "design/ec5_anhang.h"
#include "design/holz_bemessung.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec9.h"
#include "nad/nad_parameter_set.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Partial factors when the national annex has no part for the material.
constexpr double kGammaMOhneAnhang = 1.3;
constexpr double kGammaM2AluminiumOhneAnhang = 1.25;
// The net section of an aluminium plate in tension fractures at 0.9 f_u (EN 1999-1-1
// 6.2.3).
constexpr double kNettoBruch = 0.9;
constexpr double kGammaMAussergewOhneAnhang = 1.0;
constexpr double kGammaM0MetallOhneAnhang = 1.1;
// Material code 20, which has no catalogue entry, keeps the old general factor.
constexpr int kMatTyp20 = 20;
constexpr double kGammaMMaterial20 = 1.3;

// Loading kinds of the strength lookup.
constexpr int kSenkrechtZurFaser = 7;
constexpr int kOsbScheibe = 5;

// Softwood boards take this share of the tensile strength the lookup gives.
constexpr double kNadelholzZug = 0.6;
// Rolling shear strength of softwood as a multiple of f_t,90,k.
constexpr double kRollschub = 2.0;

// Clearance of a bolt hole that is not a fitted bolt's in timber, mm: at most 1 mm
// (EN 1995-1-1 10.4.3(1)). A metal plate's hole is the one its spacings and bearing
// take (Blech_Lochdurchmesser).
constexpr double kLochspielHolz = 1.0;

// Shear stresses of a rectangular section: 1.5 × V / A, with V in kN and A in mm².
constexpr double kSchub = 1500.0;

// Below these magnitudes the board has no bending stress (kNm/m).
constexpr double kBiegungGrenze = 0.0001;

const double kWurzel3 = std::sqrt(3.0);

double Ec5_Beiwert(double NAD_EC5_PARAMS::*feld) { return Act_NAD_EC5->*feld; }

// A partial factor of an aluminium plate: the EC9 part's, in accidental combinations the
// EC5 part's factor of accidental situations (1.0 without an EC5 part); `ohne_anhang`
// without an EC9 part.
double Aluminium_Teilbeiwert(double NAD_EC9_PARAMS::*feld, double ohne_anhang, int aussergewoehnlich) {
    if (Act_NAD_EC9 == nullptr) return ohne_anhang;
    if (aussergewoehnlich != 0) return EC5_Mit_Anhang() ? Act_NAD_EC5->gamma_M_accidental : kGammaMAussergewOhneAnhang;
    return Act_NAD_EC9->*feld;
}

// Yield strength of a steel plate of thickness t (that of its thickness range: a plate
// thicker than the grade's first range yields earlier) or proof strength of an aluminium
// plate, N/mm²; the first (Eurocode) steel set while an EC5 part is current.
double Metall_Festigkeit(int mat_typ, int guete, double t) {
    if (mat_typ == MAT_ALUMINIUMBLECH) return AlGuete_Record(guete)->f_o;
    return StGuete_Fy(Stahlblech_Guete_Code(guete), t);
}

// Every ratio and stress of a board that cannot be verified.
void Nicht_Nachweisbar(ERGEBNIS_BRETT_ZEILE* z, BRETT_SPANNUNGEN* sp, bool aluminium) {
    z->sigma_pl = z->tau_pl = z->sigma_v_pl = kInf;
    z->u_sigma = z->u_tau = z->u_tau_q = z->u_tau_xy = z->u_v = kInf;
    sp->sigma_t = sp->sigma_c = sp->sigma_m = sp->tau_q = sp->tau_xy = kInf;
    if (aluminium) sp->sigma_t_pl = sp->u_u = kInf;
    z->u = kInf;
}

// Design strength of an aluminium plate's net section against fracture.
void Aluminium_Bruchfestigkeit(const FRAM52_DATA& d, int aussergewoehnlich, BRETT_SPANNUNGEN* sp) {
    sp->gamma_M2_alu = Gamma_M2_Aluminium(aussergewoehnlich);
    sp->f_u_d = kNettoBruch * AlGuete_Record(d.stoss.brett_mat_guete)->f_u / sp->gamma_M2_alu;
}

// Fracture of an aluminium plate's net section: its largest tensile stress against
// 0.9 f_u / γM2.
double Aluminium_Bruch(double A, double W, const BRETT_SCHNITTGROESSEN& s, BRETT_SPANNUNGEN* sp) {
    sp->sigma_t_pl = std::max(0.0, s.N * 1000.0 / A + std::fabs(s.M) * 1.0e6 / W);
    sp->u_u = Ausnutzung_Kraft(sp->sigma_t_pl, sp->f_u_d);
    return sp->u_u;
}

// Design yield strength of a steel plate or proof strength of an aluminium plate, and
// the shear yield strength.
void Metall_Bemessungswerte(const FRAM52_DATA& d, ERGEBNIS_BRETT_ZEILE* z) {
    const int mat = d.stoss.brett_mat_typ;
    const double gamma = mat == MAT_ALUMINIUMBLECH ? z->gamma_M0_alu : z->gamma_M0;
    z->f_y_d = Metall_Festigkeit(mat, d.stoss.brett_mat_guete, d.stoss.brett_dicke) / gamma;
    z->tau_y_d = z->f_y_d / kWurzel3;
}

// Design strengths of a timber or wood-based board: k_mod of the board · f_k / γM.
void Holz_Bemessungswerte(const BRETT_FESTIGKEITEN& f, ERGEBNIS_BRETT_ZEILE* z) {
    const double k = z->k_mod_A, g = z->gamma_M;
    z->f_m_d = k * f.f_m_k / g;
    z->f_t_d = k * f.f_t_k / g;
    z->f_c_d = k * f.f_c_k / g;
    z->f_v_d = k * f.f_v_k / g;
    z->f_v_xy_d = k * f.f_v_xy_k / g;
    z->f_c_90_d = k * f.f_c_90_k / g;
    z->f_t_90_d = k * f.f_t_90_k / g;
}

// Steel or aluminium plate: normal stress of the extreme fibre, shear from the
// resultant shear, equivalent stress.
double Metallblech_Nachweis(double A, double W, const BRETT_SCHNITTGROESSEN& s, ERGEBNIS_BRETT_ZEILE* z) {
    z->sigma_pl = std::fabs(s.N) * 1000.0 / A + std::fabs(s.M) * 1.0e6 / W;
    z->tau_pl = s.v_res * kSchub / A;
    z->sigma_v_pl = std::sqrt(z->sigma_pl * z->sigma_pl + 3.0 * z->tau_pl * z->tau_pl);
    z->u_sigma = Ausnutzung_Kraft(z->sigma_pl, z->f_y_d);
    z->u_tau = Ausnutzung_Kraft(z->tau_pl, z->tau_y_d);
    z->u_v = Ausnutzung_Kraft(z->sigma_v_pl, z->f_y_d);
    return std::max({z->u_sigma, z->u_tau, z->u_v});
}

// Timber or wood-based board: tension or compression with bending (EN 1995-1-1, 6.2.3
// and 6.2.4 at the extreme fibre), shear from the transverse force and in-plane shear.
double Holzbrett_Nachweis(double A, double W, const BRETT_SCHNITTGROESSEN& s, ERGEBNIS_BRETT_ZEILE* z,
                          BRETT_SPANNUNGEN* sp) {
    const double sigma_N = s.N * 1000.0 / A;
    const bool zug = s.N > 0.0;
    if (zug) sp->sigma_t = sigma_N;
    else sp->sigma_c = sigma_N;
    const double u_N = Ausnutzung_Kraft(sigma_N, zug ? z->f_t_d : z->f_c_d);
    if (std::fabs(s.M) > kBiegungGrenze) {
        sp->sigma_m = std::fabs(s.M) * 1.0e6 / W;
        const double u_m = Ausnutzung_Kraft(sp->sigma_m, z->f_m_d);
        z->u_sigma = zug ? u_N + u_m : u_m + u_N * u_N;
    } else {
        z->u_sigma = u_N;
    }
    sp->tau_q = s.q * kSchub / A;
    sp->tau_xy = s.n_xy * kSchub / A;
    z->u_tau_q = Ausnutzung_Kraft(sp->tau_q, z->f_v_d);
    z->u_tau_xy = Ausnutzung_Kraft(sp->tau_xy, z->f_v_xy_d);
    z->u_tau = std::max(z->u_tau_q, z->u_tau_xy);
    return std::max(z->u_sigma, z->u_tau);
}

}  // namespace

double Gamma_M_Material(int mat_typ, int guete, int aussergewoehnlich) {
    if (aussergewoehnlich != 0) return EC5_Mit_Anhang() ? Act_NAD_EC5->gamma_M_accidental : kGammaMAussergewOhneAnhang;
    if (!EC5_Mit_Anhang()) return kGammaMOhneAnhang;
    switch (mat_typ) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ: return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_solid_timber);
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_BAUBUCHE_GL75:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GURT_LVL:
    case MAT_STEICO_WALL:
    case MAT_STEICO_JOIST: return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_glulam);
    case MAT_OSB:
    case MAT_SPERRHOLZ: return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_lvl_plywood_osb);
    case MAT_GIPSKARTON:
    case MAT_FERMACELL: return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_gypsum_board);
    case MAT_SPANPLATTE: return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_particleboard);
    case MAT_FASERPLATTE:
        if (guete == 0) return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_hard_fibreboard);
        if (guete == 1) return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_medium_fibreboard);
        return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_soft_fibreboard);
    case MAT_STAHLBLECH: return Ec5_Beiwert(&NAD_EC5_PARAMS::gamma_M_steel_in_connections);
    case MAT_ALUMINIUMBLECH: return Act_NAD_EC9 != nullptr ? Act_NAD_EC9->gamma_M0 : kGammaM0MetallOhneAnhang;
    case kMatTyp20: return kGammaMMaterial20;
    default: return 0.0;
    }
}

double Gamma_M0_Stahl(int aussergewoehnlich) {
    if (Act_NAD_EC3 == nullptr) return kGammaM0MetallOhneAnhang;
    return aussergewoehnlich != 0 ? Act_NAD_EC3->ec3_1.gamma_M0_acc : Act_NAD_EC3->ec3_1.gamma_M0;
}

double Gamma_M2_Aluminium(int aussergewoehnlich) {
    return Aluminium_Teilbeiwert(&NAD_EC9_PARAMS::gamma_M2, kGammaM2AluminiumOhneAnhang, aussergewoehnlich);
}

double Gamma_M0_Aluminium(int aussergewoehnlich) {
    return Aluminium_Teilbeiwert(&NAD_EC9_PARAMS::gamma_M0, kGammaM0MetallOhneAnhang, aussergewoehnlich);
}

BRETT_FESTIGKEITEN Stossbrett_Festigkeiten(int mat_typ, int guete, int nkl, double t, double b, int quer) {
    BRETT_FESTIGKEITEN f;
    // The board's normal stresses and its bending act across the joint: a board whose face
    // grain runs along the joint (quer 0) is stressed perpendicular to it, one whose face
    // grain runs across the joint (quer 1) parallel to it.
    const int art = Is_Mat_Holzwerkstoff(mat_typ) ? (quer != 0 ? MAT_PLATTE_PARALLEL : MAT_PLATTE_SENKRECHT)
                                                  : kSenkrechtZurFaser;
    Mat_Festigkeiten(mat_typ, guete, nkl, art, t, b, &f.f_m_k, &f.f_t_k, &f.f_c_k, &f.f_v_k, &f.f_c_90_k, &f.k_h);
    // OSB and plywood carry the joint's forces in their plane.
    if (mat_typ == MAT_OSB || mat_typ == MAT_SPERRHOLZ) {
        const int scheibe = mat_typ == MAT_OSB ? kOsbScheibe
                                               : (quer != 0 ? MAT_SCHEIBE_PARALLEL : MAT_SCHEIBE_SENKRECHT);
        Mat_Festigkeiten(mat_typ, guete, nkl, scheibe, t, b, nullptr, &f.f_t_k, &f.f_c_k, &f.f_v_xy_k, nullptr,
                         nullptr);
    }
    if (mat_typ == MAT_NADELHOLZ) {
        f.f_t_k *= kNadelholzZug;
        f.f_v_xy_k = f.f_v_k;
    }
    for (double* w : {&f.f_m_k, &f.f_t_k, &f.f_c_k, &f.f_v_k, &f.f_v_xy_k, &f.f_c_90_k}) *w /= 1000.0;
    f.f_t_90_k = Mat_Ft90k(mat_typ, guete);
    // A softwood board lies with its grain along the joint: the moment bends it across
    // the grain, where it holds no more in bending than in tension, and the transverse
    // force shears it across the grain as rolling shear (twice f_t,90,k, EN 1995-1-1
    // 6.1.7). The in-plane shear along the joint stays shear along the grain.
    if (mat_typ == MAT_NADELHOLZ) {
        f.f_m_k = f.f_t_k;
        f.f_v_k = kRollschub * f.f_t_90_k;
    }
    return f;
}

double Stossbrett_Lochdurchmesser(int vm_typ, int passbolzen, double d, int brett_mat_typ) {
    if (Is_Mat_Metallblech(brett_mat_typ)) return Blech_Lochdurchmesser(vm_typ, passbolzen, d);
    if (vm_typ != VM_BOLZEN || passbolzen != 0) return d;
    return d + kLochspielHolz;
}

int FRAM52_DATA::Stossbrett_Nettoquerschnitt(int along, double* breite, double* flaeche, double* widerstandsmoment,
                                             double* traegheitsmoment) const {
    const double h = Stossbrett_Lochdurchmesser(vm.typ, vm.passbolzen, vm.d, stoss.brett_mat_typ);
    const double t = stoss.brett_dicke;
    const double b = along != 0 ? 1000.0 - h * 1000.0 / stoss.a1 : (stoss.brett_breite - stoss.reihen * 2.0 * h) * 0.5;
    if (breite) *breite = b;
    if (flaeche) *flaeche = t * b;
    if (widerstandsmoment) *widerstandsmoment = t * t * b / 6.0;
    if (traegheitsmoment) *traegheitsmoment = t * t * t * b / 12.0;
    return (std::isfinite(b) && b > 0.0 && std::isfinite(t) && t > 0.0) ? 1 : 0;
}

double Stossbrett_Kraftpaar(double m, double hebel) {
    if (m == 0.0) return 0.0;
    if (!(hebel > 0.0)) return kInf;
    return std::fabs(m) / hebel * 1000.0;
}

void Stossbrett_Beiwerte(const FRAM52_DATA& d, const LAST_KOMBI& kombi, int kled, ERGEBNIS_BRETT_ZEILE* z) {
    const int mat = d.stoss.brett_mat_typ;
    const int guete = d.stoss.brett_mat_guete;
    z->gamma_M = Gamma_M_Material(mat, guete, kombi.aussergewoehnlich);
    z->gamma_M0 = Gamma_M0_Stahl(kombi.aussergewoehnlich);
    z->gamma_M0_alu = Gamma_M0_Aluminium(kombi.aussergewoehnlich);
    // Each panel in its own service class; the weaker one governs.
    z->k_mod_B = std::min(Kmod_Platte(Plattenaufbau_oder_leer(d.platte1), d.platte1.nkl, kled),
                          Kmod_Platte(Plattenaufbau_oder_leer(d.platte2), d.platte2.nkl, kled));
    if (Is_Mat_Metallblech(mat)) {
        z->k_mod_A = z->k_mod_B;
    } else {
        // The board's strengths are its own: its k_mod alone (the mean of eq. (2.6)
        // belongs to connections between members).
        double k = 0.0;
        Kmod_Bemessung(mat, guete, Brett_Nutzungsklasse(d.platte1, d.platte2), kled, &k);
        z->k_mod_A = k;
        z->k_mod = k;
    }
}

double Stossbrett_Spannungsnachweis(const FRAM52_DATA& d, const BRETT_FESTIGKEITEN& f, double A, double W,
                                    const BRETT_SCHNITTGROESSEN& s, ERGEBNIS_BRETT_ZEILE* z, BRETT_SPANNUNGEN* sp) {
    *sp = BRETT_SPANNUNGEN{};
    const bool metall = Is_Mat_Metallblech(d.stoss.brett_mat_typ) != 0;
    const bool aluminium = d.stoss.brett_mat_typ == MAT_ALUMINIUMBLECH;
    if (metall) Metall_Bemessungswerte(d, z);
    else Holz_Bemessungswerte(f, z);
    if (aluminium) Aluminium_Bruchfestigkeit(d, s.aussergewoehnlich, sp);
    // A net section that is not positive (holes wider than their spacing, too many rows
    // for the board) carries nothing: the board fails whatever the forces.
    if (!(A > 0.0 && W > 0.0 && std::isfinite(A) && std::isfinite(W))) {
        Nicht_Nachweisbar(z, sp, aluminium);
        return z->u;
    }
    z->u = metall ? Metallblech_Nachweis(A, W, s, z) : Holzbrett_Nachweis(A, W, s, z, sp);
    if (aluminium) z->u = std::max(z->u, Aluminium_Bruch(A, W, s, sp));
    return z->u;
}
