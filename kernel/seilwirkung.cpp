#include "seilwirkung.h"

#include <algorithm>
#include <cmath>

#include "ausziehen_din.h"
#include "ausziehen_na.h"
#include "design/eindringtiefe.h"
#include "design/vm_praedikate.h"
#include "eindringung.h"
#include "mat_lookup.h"
#include "nad_parameter_set.h"
#include "kern_gemeinsam.h"
#include "stift_kmod.h"
#include "vm_typ.h"

namespace {

constexpr double kKein = -1.0;  // no share

bool Kerto(int m) { return m == MAT_KERTO_S || m == MAT_KERTO_Q; }

// Member-1 materials under which the annex lets nails and special nails count the rope
// effect, and those of the panels and plates.
bool Seil_Werkstoff(int m) {
    return (m >= MAT_STEICO_JOIST && m <= MAT_BSP) || (m >= MAT_NADELHOLZ && m <= MAT_OSB) ||
           (m >= MAT_SPERRHOLZ && m <= MAT_STAHLBLECH) || m == MAT_ALUMINIUMBLECH || m == MAT_BAUBUCHE_PLATTE ||
           m == MAT_STEICO_LVL;
}
bool Platte_oder_Metall(int m) {
    return (m >= MAT_STEICO_JOIST && m <= MAT_BSP) || m == MAT_OSB || (m >= MAT_SPERRHOLZ && m <= MAT_STAHLBLECH) ||
           m == MAT_ALUMINIUMBLECH || m == MAT_BAUBUCHE_PLATTE || m == MAT_STEICO_LVL;
}

// Limit factor of nail-like kinds with share s: none when pre-drilled; without annex only
// under member 1 `ohne(m1)`; with an annex always when its national-rules flag is clear,
// else under the rope materials.
double Naegel_Faktor(const STIFT_INPUT& e, double s, bool (*ohne)(int)) {
    if (e.vorgebohrt) return kKein;
    if (Act_NAD_EC5 == nullptr) return ohne(e.mat1) ? s : kKein;
    if (Act_NAD_EC5->national == 0) return s;
    return Seil_Werkstoff(e.mat1) ? s : kKein;
}

bool Gipsfaser(int m) { return m == MAT_FERMACELL; }

double Grenzfaktor(const STIFT_INPUT& e) {
    const int vm = e.vm_typ;
    const bool anhang = Act_NAD_EC5 != nullptr;
    if (vm == VM_NAGEL) return Naegel_Faktor(e, anhang ? 0.15 : 0.5, Gipsfaser);
    if (vm == VM_KLAMMER) return anhang ? 0.15 : 0.5;
    if ((vm >= VM_SCHRAUBE_1A && vm <= VM_ASSY_VG_SENKKOPF) || vm == VM_ASSY_BENUTZER || vm == VM_SPAX_BENUTZER)
        return 1.0;
    if (vm >= 22 && vm <= VM_SONDERNAGEL_3C && !anhang) return Naegel_Faktor(e, 0.5, Platte_oder_Metall);
    if (Is_VM_Sondernagel_Gruppe(vm) && vm != VM_SIMPSON_CNA && vm != VM_SIMPSON_CSA)
        return Naegel_Faktor(e, 0.5, Gipsfaser);
    if (vm == VM_SIMPSON_CNA || vm == VM_SIMPSON_CSA) {
        if (!anhang) return Naegel_Faktor(e, 0.5, Gipsfaser);
        if (e.vorgebohrt) return kKein;
        if (Act_NAD_EC5->national != 0 && !Seil_Werkstoff(e.mat1)) return kKein;
        return vm == VM_SIMPSON_CNA ? 0.6 : 0.4;
    }
    if (vm == VM_BOLZEN || vm == VM_SCHDUEBEL_C1 || vm == VM_SCHDUEBEL_C5 || vm == VM_SCHDUEBEL_C10 ||
        vm == VM_SCHDUEBEL_C2 || vm == VM_SCHDUEBEL_C11)
        return 0.25;
    return kKein;
}

// f_c,90,k (kN/m²) of a member from the strength tables, by the loading kind of its type;
// 0 when the tables have none.
double Fc90_Tabelle(int mat, int guete, int nkl, double t) {
    int art = 0;
    if ((mat >= MAT_NADELHOLZ && mat <= MAT_BSH_DIN) || mat == MAT_BAUBUCHE_GL75) art = 7;
    else if (mat == MAT_OSB || mat == MAT_GIPSKARTON || mat == MAT_SPERRHOLZ || mat == MAT_KERTO_S ||
             mat == MAT_KERTO_Q || mat == MAT_BAUBUCHE_PLATTE || mat == MAT_STEICO_LVL || mat == MAT_STEICO_GURT_LVL)
        art = 1;
    else if (mat == MAT_SPANPLATTE || mat == MAT_FASERPLATTE || mat == MAT_FERMACELL) art = 4;
    double f = 0.0;
    Mat_Festigkeiten(mat, guete, nkl, art, t, t, nullptr, nullptr, nullptr, nullptr, &f, nullptr);
    return f;
}

} // namespace

namespace {

// No share at all: Kerto against a steel plate, gypsum board as member 1, a staple
// without resin, and every kind the rules leave out (k < 0).
bool Ohne_Seil(const STIFT_INPUT& e) {
    return (Kerto(e.mat1) && e.mat2 == MAT_STAHLBLECH) || (Kerto(e.mat2) && e.mat1 == MAT_STAHLBLECH) ||
           e.mat1 == MAT_GIPSKARTON || (e.vm_typ == VM_KLAMMER && !e.geharzt) || Grenzfaktor(e) < 0.0;
}

} // namespace

bool Seilwirkung_Regel(const STIFT_INPUT& e, double F_ax, SEIL_REGEL* s) {
    if (Ohne_Seil(e)) return false;
    if (e.vm_typ == VM_SIMPSON_CNA && Act_NAD_EC5 != nullptr) *s = {0.6 * F_ax, 0.0, false};
    else *s = {F_ax / 4.0, Grenzfaktor(e), true};
    return true;
}

double Calc_Seilwirkung(STIFT_INPUT e, double F_ref, double t_ax, double f_c90k, STIFT_RESULT* r) {
    if (Ohne_Seil(e)) return 0.0;
    const double F_ax = Act_NAD_EC5 != nullptr ? Calc_Ausziehwiderstand_NA(e, t_ax, f_c90k, r)
                                               : Calc_Ausziehwiderstand_DIN(e, t_ax, f_c90k, r);
    SEIL_REGEL s;
    Seilwirkung_Regel(e, F_ax, &s);
    const double dF = Seil_Anteil(&s, F_ref);
    if (r) r->dFvRk_seil = dF;
    return dF;
}

int Calc_Stift_Einzeln(STIFT_INPUT e, STIFT_RESULT* r) {
    if (!r) return 0;
    *r = STIFT_RESULT{};
    VM_Meldungslisten_Leeren();
    Mat_Rhok(e.mat1, e.guete1, e.t1, &r->rhok1, e.mat_frei);
    Mat_Rhok(e.mat2, e.guete2, e.t2, &r->rhok2, e.mat_frei);
    r->gammaM_duebel = r->gammaM = 1.0;
    Kmod_Setzen(e, r);
    if (!Is_VM_Holzschraube(e.vm_typ) && !Is_VM_Spax(e.vm_typ) && !Is_VM_Assy(e.vm_typ)) e.winkel_achse = 90.0;
    const bool stift = Is_VM_Nagel_oder_Schraube(e.vm_typ) && e.d > 0.0 && e.l > 0.0;
    if (stift) {
        Calc_k_Eindring(e.vm_typ, e.f_uk, e.schnitte, e.d, e.l, e.winkel_achse, e.vorgebohrt, e.rostfrei, 0, 0, e.t1,
                        e.t2, r->rhok1, r->rhok2, e.mat1, e.mat2, e.guete1, e.guete2, &e.lochleibung_frei, nullptr,
                        &r->t_pen, &r->schnitte_wirksam, nullptr, &r->t1_erf, &r->t2_erf);
        e.d_ef = e.d;
        e.d_kopf = std::max(e.d_kopf, e.d);
        // The length that lies inside the members.
        const double s = std::sin(e.winkel_achse * kPi / 180.0);
        if (e.schnitte == 1) {
            const double t2 = std::min(e.t2, r->t_pen);
            if (e.l * s > e.t1 + t2) e.l = (e.t1 + t2) / s;
        } else if (e.t1 / s > r->t_pen) {
            e.l -= e.t1 / s - r->t_pen;
        }
    }
    r->FvRk_ges = r->FvRk;

    // f_c,90,k: member 2 under a metal member 1, else member 1 (the user material's own
    // value), in single shear the smaller of both; a member without a value takes the
    // other's.
    const double fc2 = Fc90_Tabelle(e.mat2, e.guete2, e.nkl2, e.t2);
    double fc90;
    if (Is_Mat_Metallblech(e.mat1)) {
        fc90 = fc2;
    } else {
        const double fc1 = e.guete1 == MAT_BENUTZER || e.guete1 == MAT_FREI ? 1000.0 * e.mat_frei[STIFT_MAT_FREI_FC90]
                                                                           : Fc90_Tabelle(e.mat1, e.guete1, e.nkl1, e.t1);
        fc90 = fc1 > 0.0 ? fc1 : fc2;
        if (e.schnitte == 1 && fc1 > 0.0 && fc2 > 0.0) fc90 = std::min(fc1, fc2);
    }

    double t_ax = e.t2;
    if (stift)
        Calc_k_Eindring(e.vm_typ, e.f_uk, e.schnitte, e.d, e.l, e.winkel_achse, 0, e.rostfrei, e.gewindestange, 0,
                        e.t1, e.t2, r->rhok1, r->rhok2, e.mat1, e.mat2, e.guete1, e.guete2, &e.lochleibung_frei,
                        nullptr, &t_ax, nullptr, nullptr, nullptr, nullptr);
    r->FaxRk = Act_NAD_EC5 != nullptr ? Calc_Ausziehwiderstand_NA(e, t_ax, fc90 / 1000.0, r)
                                      : Calc_Ausziehwiderstand_DIN(e, t_ax, fc90 / 1000.0, r);
    if (e.in_kN) {
        r->FaxRk /= 1000.0;
        r->FaxRd /= 1000.0;
    }
    return 0;
}
