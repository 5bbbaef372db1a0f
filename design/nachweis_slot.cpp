// VOVO 90 connector (connection type 3): characteristic capacity of one connector set
// into the panel edges, and its verification for every design combination.
//
// The connector carries only the shear along the joint. It bears on the layers that run
// in the connector direction within its depth h_slot below the insertion depth b_in;
// the layers across it count with a tenth.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/fram52_data.h"
#include "clt/clt_section.h"
#include "design/berechnung.h"
#include "design/bsp_lagen.h"
#include "design/nachweis_gemeinsam.h"

namespace {

constexpr double kBezugsabstand = 480.0;  // spacing from which k_e = 1, mm
constexpr double kAbstandSteigung = 0.001;  // loss of k_e per mm below it
constexpr double kHalbeLaenge = 60.0;     // mm
constexpr double kVersatz = 5.0;          // mm
constexpr double kQuerlagen = 0.1;        // share of the layers across the connector
constexpr double kNkl1 = 1.4;             // panel 1 in service class 1
constexpr double kDickenToleranz = 0.001;  // mm

// Connector direction of a panel: 1 when its cover layers run across the joint.
int Richtung(const PLATTE_DATA& p) { return p.decklage_quer == 1 ? 1 : 0; }

// Mean compressive strength (N/mm²) of the layers of the panel's connector direction;
// not a number when the layup has no such layer.
double Druckfestigkeit(const PLATTE_DATA& p) {
    return Bsph_Mittel_Fc(Plattenaufbau_oder_leer(p), Richtung(p), p.nkl) / 1000.0;
}

// Length of the layers in the connector direction within the connector's depth.
double Lagen_parallel(const PLATTE_DATA& p, double von, double bis) {
    return Lagenlaenge_BSP(Plattenaufbau_oder_leer(p), von, bis, Richtung(p));
}

// True when the connector's depth range holds some layer of the panel.
bool Lagen_im_Bereich(const PLATTE_DATA& p, double von, double bis) {
    const CLT_LAYUP* a = Plattenaufbau_oder_leer(p);
    return Lagenlaenge_BSP(a, von, bis, 0) + Lagenlaenge_BSP(a, von, bis, 1) > 0.0;
}

}  // namespace

int FRAM52_DATA::Tragfaehigkeit_RothoBlaasSLOT() {
    ERGEBNIS_SLOT& e = erg_slot;

    e.f_c_1 = Druckfestigkeit(platte1);
    e.f_c_2 = Druckfestigkeit(platte2);
    // A panel without a layer in its connector direction gives no strength, and so the
    // connector has no capacity (not the other panel's strength alone).
    e.f_c_k = (std::isnan(e.f_c_1) || std::isnan(e.f_c_2)) ? std::numeric_limits<double>::quiet_NaN()
                                                          : std::min(e.f_c_1, e.f_c_2);
    if (platte1.nkl == 1) e.f_c_k = e.f_c_k * kNkl1;

    const double von = stoss.b_in;
    const double bis = stoss.b_in + e.h_slot;
    e.t_par_1 = Lagen_parallel(platte1, von, bis);
    e.t_par_2 = Lagen_parallel(platte2, von, bis);
    e.t_par = std::min(e.t_par_1, e.t_par_2);

    e.l_e = kHalbeLaenge - 0.5 * stoss.fuge;
    e.t_ef = e.t_par + (e.h_slot - e.t_par) * kQuerlagen;

    e.rho_1 = Rhok_Mittel_BSP(Plattenaufbau_oder_leer(platte1), -1.0, -1.0);
    e.rho_2 = Rhok_Mittel_BSP(Plattenaufbau_oder_leer(platte2), -1.0, -1.0);
    e.rho_1_20 = e.rho_1 / 20.0;
    e.rho_2_20 = e.rho_2 / 20.0;

    const double e_x = stoss.a1;
    e.k_e = e_x < kBezugsabstand ? 1.0 - (kBezugsabstand - e_x) * kAbstandSteigung : 1.0;

    const double a = stoss.fuge;
    const double B = e.l_e - kVersatz;
    e.F_x_Rk = e.k_e * e.t_ef * e.f_c_k * (std::sqrt(2.0 * B * B + a * a + 2.0 * a * B) - a - B);
    // A connector whose depth lies wholly outside a panel bears on nothing.
    if (!Lagen_im_Bereich(platte1, von, bis) || !Lagen_im_Bereich(platte2, von, bis)) e.F_x_Rk = 0.0;
    // One that reaches beyond the thinner panel's far face is refused.
    const double dicke = std::min(Plattenaufbau_oder_leer(platte1)->dicke, Plattenaufbau_oder_leer(platte2)->dicke);
    if (!(bis <= dicke + kDickenToleranz)) return VM_VERBINDER_TIEFER_ALS_PLATTE;
    return 0;
}

double FRAM52_DATA::Ausnutzung_RothoBlaasSLOT(const LAST_KOMBI* kombi, double F_x_Rk, int kled,
                                              ERGEBNIS_SLOT_ZEILE* z) {
    Verbindung_Beiwerte(platte1, platte2, *kombi, kled, z);
    z->R_d = Bemessungswert(F_x_Rk, z->k_mod_1, z->k_mod_2, z->gamma_M);
    z->F_d = kombi->n_xy_d * stoss.a1 / 1000.0 * 1000.0;
    // The connector takes shear either way along the joint.
    z->u = Ausnutzung_Kraft(z->F_d, z->R_d);
    return z->u;
}

int FRAM52_DATA::Nachweis_RothoBlaasSLOT() {
    ++anzahl_nachweise;
    const int code = Tragfaehigkeit_RothoBlaasSLOT();
    ERGEBNIS_SLOT& e = erg_slot;
    e.u_max = Kombinationen_Durchlaufen(kombinationen, &e.max_group, &e.max_slot,
                                        [&](const LAST_KOMBI& k, int kled, int g, int s) {
                                            return Ausnutzung_RothoBlaasSLOT(&k, e.F_x_Rk, kled, &e.zeile[g][s]);
                                        });
    return code;
}
