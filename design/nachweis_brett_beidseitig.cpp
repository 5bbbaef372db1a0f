// Recessed splice boards on both faces (connection type 2): strengths and net sections
// of one board, and its verification for every design combination.
//
// Each board takes half the normal force, half the transverse force and half the
// in-plane shear; the moment, of either sign, is a force couple between the two boards
// over z_M = panel-1 thickness − 2 t. The board's force acts at half its thickness off
// the panel face, and half the transverse force adds its moment over the edge distance
// e_Z of the fastener rows. A metal plate takes the whole resultant shear.
#include <cmath>

#include "app/fram52_data.h"
#include "design/nachweis_brett.h"
#include "design/nachweis_gemeinsam.h"

int FRAM52_DATA::Tragfaehigkeit_DecklageBeidseitig() {
    ERGEBNIS_BRETT_BEIDSEITIG& e = erg_brett_beidseitig;
    e.z_M = Plattenaufbau_oder_leer(platte1)->dicke - 2.0 * stoss.brett_dicke;
    Stossbrett_Kennwerte(*this, &e);
    return 0;
}

double FRAM52_DATA::Ausnutzung_DecklageBeidseitig(const LAST_KOMBI* kombi, ERGEBNIS_BRETT_BEIDSEITIG* e, int kled,
                                                  ERGEBNIS_BRETT_BEIDSEITIG_ZEILE* z) {
    *z = ERGEBNIS_BRETT_BEIDSEITIG_ZEILE{};
    Stossbrett_Beiwerte(*this, *kombi, kled, z);

    const double q = kombi->q_y_d;
    const double N = Stossbrett_Kraftpaar(kombi->m_yy_d, e->z_M) + 0.5 * kombi->n_yy_d;
    double M = stoss.brett_dicke * N * 0.5 / 1000.0;
    if (std::fabs(q) > BRETT_QUERKRAFT_GRENZE) {
        e->q_flag = 1;
        M += 0.5 * std::fabs(q * e->e_Z / 1000.0);
    }

    z->M_d = M;
    z->n_yym_d = N;
    z->q_y_d_2 = 0.5 * q;
    z->n_xy_d_2 = 0.5 * kombi->n_xy_d;
    z->v_res = std::sqrt(kombi->n_xy_d * kombi->n_xy_d + q * q);

    return Stossbrett_Zeile_Pruefen(*this, *e, BRETT_SCHNITTGROESSEN{N, M, z->v_res, z->q_y_d_2, z->n_xy_d_2}, z);
}

int FRAM52_DATA::Nachweis_DecklageBeidseitig() {
    ++anzahl_nachweise;
    const int code = Tragfaehigkeit_DecklageBeidseitig();
    ERGEBNIS_BRETT_BEIDSEITIG& e = erg_brett_beidseitig;
    e.u_max = Kombinationen_Durchlaufen(kombinationen, &e.max_group, &e.max_slot,
                                        [&](const LAST_KOMBI& k, int kled, int g, int s) {
                                            return Ausnutzung_DecklageBeidseitig(&k, &e, kled, &e.zeile[g][s]);
                                        });
    return code;
}
