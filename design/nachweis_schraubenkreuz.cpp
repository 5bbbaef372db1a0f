// Fully threaded screws crossed at 45° (connection type 6): the characteristic values of
// one screw that runs from panel 1 across the joint into panel 2, and the verification
// of one screw cross (two screws) per spacing e_x for every design combination.
//
// The cross takes the normal and the transverse force of the joint as axial forces of
// its screws (each force component is √2 times the axial share of the inclined screw),
// the shear along the joint laterally (half on each screw), and the moment by the
// bending of the screw pair.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/fram52_data.h"
#include "design/nachweis_gemeinsam.h"
#include "design/nachweis_vm.h"
#include "design/tragfaehigkeit_abscheren.h"
#include "design/zulaessigkeit.h"
#include "foundation/core_charset.h"

namespace {

constexpr double kWurzel2 = std::numbers::sqrt2;
constexpr double kSchraubenwinkel = 45.0;   // between screw axis and grain
constexpr double kMomentGrenze = 0.00001;   // Nm: a smaller moment is none

// Required end or edge distance in a panel: a3,t at 0° when its cover layers run across
// the joint, a4,t at 90° otherwise.
double Randabstand(const PLATTE_DATA& p, const MINDESTABSTAENDE& a) {
    return p.decklage_quer == 1 ? a.a3_t_0 : a.a4_t_90;
}

} // namespace

int FRAM52_DATA::Tragfaehigkeit_Vollgewindeschrauben(double winkel) {
    ERGEBNIS_VGS& e = erg_vgs;
    VM_KENNWERTE& kw = e.kennwerte;
    // A routine that stops at an error leaves zeros after the step it reached.
    kw = VM_KENNWERTE{};
    e.knick = KNICK_TEILE{};
    e.a_req = 0.0;
    e.l_2 = 0.0;
    e.l_ef_45 = 0.0;

    const VM_GLIED p1 = Platte_Glied(*this, 1);
    const VM_GLIED p2 = Platte_Glied(*this, 2);
    const double T1 = p1.dicke;
    const double T2 = p2.dicke;
    const double l = vm.l;
    const double l_ef = vm.l_ef;
    // The screw can act over no more than the diagonal through panel 1.
    const double L = std::min(l, kWurzel2 * T1);
    const double s = l / (2.0 * kWurzel2);

    // Connection record: panel 1 on side 1, panel 2 on side 2; the cross sits in the
    // middle of the thinner panel, each screw half in each panel. The admissibility check
    // takes the service class of panel 2, the member on side 2 of the record.
    VM_VERBINDUNG v;
    Init_VM_Verbindung(&v);
    VM_Verbindung_Verbindungsmittel(&v, vm, platte2.nkl);
    VM_Verbindung_Seite(&v, 1, p1);
    VM_Verbindung_Seite(&v, 2, p2);
    v.l = L;
    v.l_g = std::min(L, l_ef);
    v.epsilon = kSchraubenwinkel;
    v.t_1 = s;
    v.t_2 = s;
    v.alpha_1 = winkel;
    v.alpha_2 = winkel;
    const double A = (std::min(T1, T2) - L / kWurzel2) / 2.0;
    const double halb = L / (2.0 * kWurzel2);
    v.von_1 = A;
    v.bis_1 = A + halb;
    v.von_2 = T1 - A - halb;
    v.bis_2 = T1 - A;
    v.schmalseite = 1;

    int code = check_VM_Laenge(&v);
    if (VM_Ist_Fehler(code)) return code;
    int pruefung = 0;
    VM_SEITEN_NAMEN namen;
    namen.dicke_1 = "Tiefe der Schraubenhälfte in Platte 1 s"_ct;
    namen.dicke_2 = "Tiefe der Schraubenhälfte in Platte 2 s"_ct;
    namen.eindringtiefe = "Eindringtiefe l - s";
    Pruefe_VM_Verbindung(&v, &pruefung, namen);
    code = VM_Meldung_Folgt(code, pruefung);
    if (VM_Ist_Fehler(code)) return code;

    // Both panels are taken as cross-laminated timber.
    const VM_GLIED b1 = Platte_Glied_BSP(*this, 1);
    const VM_GLIED b2 = Platte_Glied_BSP(*this, 2);
    VM_Abstaende(vm, b1, T1, &kw.abst_1);
    VM_Abstaende(vm, b2, T2, &kw.abst_2);
    e.a_req = std::max(Randabstand(platte1, kw.abst_1), Randabstand(platte2, kw.abst_2));
    e.l_2 = 2.0 * l_ef - l;
    e.l_ef_45 = L;

    kw.R_tu_k = VM_Zugtragfaehigkeit(vm);
    // The thread of each half of the screw in its panel.
    int c = 0;
    kw.F_ax_Rk_1 =
        VM_Auszug(vm, b1, L, v.l_g, l - l_ef, l / 2.0, kSchraubenwinkel, &kw.f_ax_k_1, &kw.l_ef_1, &c);
    code = VM_Meldung_Folgt(code, c);
    kw.F_ax_Rk_2 =
        VM_Auszug(vm, b2, L, v.l_g, L - l / 2.0, L + l_ef - l, kSchraubenwinkel, &kw.f_ax_k_2, &kw.l_ef_2, &c);
    code = VM_Meldung_Folgt(code, c);
    // The pushed screw buckles in panel 1, bedded down to half the length it acts
    // over, with its thread beyond the screw's half.
    e.knick = VM_Knicken_Teile(vm, b1, L / 2.0, l_ef - l / 2.0, kSchraubenwinkel);
    kw.F_ki_Rk = e.knick.F_ki;
    kw.F_ax_Rk_1 = std::min(kw.F_ax_Rk_1, kw.R_tu_k);
    kw.F_ax_Rk_2 = std::min(kw.F_ax_Rk_2, kw.R_tu_k);
    kw.F_ki_Rk = std::min(kw.F_ki_Rk, kw.R_tu_k);
    if (VM_Ist_Fehler(code)) return code;

    v.F_ax = kw.F_ax_Rk_2;
    kw.F_v_Rk = Tragfaehigkeit_VM_einschnittig(&v, &kw);
    return code;
}

double FRAM52_DATA::Ausnutzung_Vollgewindeschrauben(const LAST_KOMBI* kombi, ERGEBNIS_VGS* e, int kled,
                                                    ERGEBNIS_VGS_ZEILE* z) {
    const VM_KENNWERTE& kw = e->kennwerte;
    // Each panel with its own service class.
    Verbindung_Beiwerte(platte1, platte2, *kombi, kled, z);
    z->gamma_M2 = Gamma_M2_Stahl(kombi->aussergewoehnlich);

    const double k1 = z->k_mod_1, k2 = z->k_mod_2;
    z->R_tu_d = Stahl_Bemessungswert(kw.R_tu_k, z->gamma_M2);
    z->F_v_Rd = Bemessungswert(kw.F_v_Rk, k1, k2, z->gamma_M);
    z->F_ax_Rd_1 = Bemessungswert(kw.F_ax_Rk_1, k1, k2, z->gamma_M);
    z->F_ax_Rd_2 = Bemessungswert(kw.F_ax_Rk_2, k1, k2, z->gamma_M);
    z->F_ki_Rd = Bemessungswert(kw.F_ki_Rk, k1, k2, z->gamma_M);
    // Two screws bend together; steel alone, so no k_mod (Nmm to Nm).
    z->M_Rd = kw.M_y_Rk * 2.0 / 1000.0 / z->gamma_M2;
    z->F_ax_Rd = std::min({z->F_ki_Rd, z->F_ax_Rd_1, z->F_ax_Rd_2, z->R_tu_d});

    // Forces on one cross (kN/m × mm = N; kNm/m × mm = Nm).
    const double e_x = stoss.a1;
    z->F_n = kombi->n_yy_d * e_x / 1000.0 * 1000.0;
    z->F_q = kombi->q_y_d * e_x / 1000.0 * 1000.0;
    z->F_xy = kombi->n_xy_d * e_x / 1000.0 * 1000.0;
    z->M_d = kombi->m_yy_d * e_x / 1000.0 * 1000.0;

    // The pair bends either way: the moment counts by its magnitude.
    z->u_M = std::fabs(z->M_d) > kMomentGrenze ? Ausnutzung_Kraft(z->M_d, z->M_Rd) : 0.0;
    // The two screws of a cross take (F_n ∓ F_q)/√2 along their axes; the more loaded
    // one governs, whatever the signs of the normal and the transverse force.
    z->u_ax = Ausnutzung_Kraft((std::fabs(z->F_n) + std::fabs(z->F_q)) / kWurzel2, z->F_ax_Rd);
    z->u_v = Ausnutzung_Kraft(z->F_xy * 0.5, z->F_v_Rd);
    z->u_kom = z->u_v * z->u_v + z->u_ax * z->u_ax;
    z->u = std::max({z->u_ax, z->u_v, z->u_kom, z->u_M});
    return z->u;
}

int FRAM52_DATA::Nachweis_Vollgewindeschrauben(double winkel) {
    ++anzahl_nachweise;
    const int code = Tragfaehigkeit_Vollgewindeschrauben(winkel);
    ERGEBNIS_VGS& e = erg_vgs;
    e.u_max = Kombinationen_Durchlaufen(kombinationen, &e.max_group, &e.max_slot,
                                        [&](const LAST_KOMBI& k, int kled, int g, int s) {
                                            return Ausnutzung_Vollgewindeschrauben(&k, &e, kled, &e.zeile[g][s]);
                                        });
    return code;
}
