// X-fix C 45 and C 90 connectors (connection types 4 and 5): characteristic capacities
// of one connector along and across the joint, and its verification for every design
// combination with the interaction of both directions.
#include <algorithm>
#include <cmath>

#include "app/fram52_data.h"
#include "design/berechnung.h"
#include "design/nachweis_gemeinsam.h"

namespace {

// Capacity of one connector in either direction, N, and its depth in the panel, mm.
struct XFIX_TYP {
    double F;
    double tiefe;
};
constexpr XFIX_TYP kXfixC45{14000.0, 45.0};
constexpr XFIX_TYP kXfixC90{28000.0, 90.0};

// Distances e_1, e_2 recorded with the capacities, mm.
constexpr double kRandabstand = 20.0;

constexpr double kDickenToleranz = 0.001;  // mm

}  // namespace

int FRAM52_DATA::Tragfaehigkeit_X_FIX_C(int typ) {
    ERGEBNIS_XFIX& e = erg_xfix;
    e.typ = typ;
    XFIX_TYP x;
    if (typ == STOSSTYP_XFIX_C45) {
        x = kXfixC45;
    } else if (typ == STOSSTYP_XFIX_C90) {
        x = kXfixC90;
    } else {
        e.u_max = 0.0;
        return 0;
    }
    e.F_x_Rk = x.F;
    e.F_y_Rk = x.F;
    e.e_1 = kRandabstand;
    e.e_2 = kRandabstand;
    e.t_rest = std::min(Plattenaufbau_oder_leer(platte1)->dicke, Plattenaufbau_oder_leer(platte2)->dicke) - x.tiefe;
    e.u_max = 0.0;
    // A connector deeper than the thinner panel would stick out of it: refused.
    if (!(e.t_rest >= -kDickenToleranz)) return VM_VERBINDER_TIEFER_ALS_PLATTE;
    return 0;
}

double FRAM52_DATA::Ausnutzung_X_FIX_C(const LAST_KOMBI* kombi, double F_x_Rk, double F_y_Rk, int kled,
                                       ERGEBNIS_XFIX_ZEILE* z) {
    Verbindung_Beiwerte(platte1, platte2, *kombi, kled, z);
    z->F_x_Rd = Bemessungswert(F_x_Rk, z->k_mod_1, z->k_mod_2, z->gamma_M);
    z->F_y_Rd = Bemessungswert(F_y_Rk, z->k_mod_1, z->k_mod_2, z->gamma_M);
    z->F_x_d = kombi->n_xy_d * stoss.a1 / 1000.0 * 1000.0;
    z->F_y_d = kombi->n_yy_d * stoss.a1 / 1000.0 * 1000.0;
    z->u_x = Ausnutzung_Kraft(z->F_x_d, z->F_x_Rd);
    z->u_y = Ausnutzung_Kraft(z->F_y_d, z->F_y_Rd);
    z->u_kom = z->u_x * z->u_x + z->u_y * z->u_y;
    z->u = std::max({z->u_kom, z->u_x, z->u_y});
    return z->u;
}

int FRAM52_DATA::Nachweis_X_FIX_C() {
    ++anzahl_nachweise;
    const int code = Tragfaehigkeit_X_FIX_C(stoss.stosstyp);
    ERGEBNIS_XFIX& e = erg_xfix;
    e.u_max = Kombinationen_Durchlaufen(kombinationen, &e.max_group, &e.max_slot,
                                        [&](const LAST_KOMBI& k, int kled, int g, int s) {
                                            return Ausnutzung_X_FIX_C(&k, e.F_x_Rk, e.F_y_Rk, kled, &e.zeile[g][s]);
                                        });
    return code;
}
