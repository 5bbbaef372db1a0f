// Recessed splice boards on both faces (connection type 2): strengths and net sections
// of one board, and its verification for every design combination.
//
// Each board takes half the normal force, half the transverse force and half the
// in-plane shear; the moment, of either sign, is a force couple between the two boards
// over z_M = panel-1 thickness − 2 t, which adds to one board's normal force and takes
// from the other's. The board's force acts at half its thickness off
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
    const double q = kombi->q_y_d;
    if (std::fabs(q) > BRETT_QUERKRAFT_GRENZE) e->q_flag = 1;
    const double paar = Stossbrett_Kraftpaar(kombi->m_yy_d, e->z_M);

    // The couple pulls one board and pushes the other: with half the normal force the
    // one board gets n/2 + |m|/z_M, the other n/2 − |m|/z_M. Both are checked; the row
    // holds the board that governs (on a tie the first).
    double u_max = 0.0;
    for (const double seite : {1.0, -1.0}) {
        ERGEBNIS_BRETT_BEIDSEITIG_ZEILE r{};
        Stossbrett_Beiwerte(*this, *kombi, kled, &r);
        // A board without a couple (m = 0) is the same board twice.
        const double N = (paar == 0.0 ? 0.0 : seite * paar) + 0.5 * kombi->n_yy_d;
        // The force's eccentricity and the transverse force's lever bend the board each
        // either way: their moments add by magnitude.
        double M = std::fabs(stoss.brett_dicke * N * 0.5 / 1000.0);
        if (std::fabs(q) > BRETT_QUERKRAFT_GRENZE) M += 0.5 * std::fabs(q * e->e_Z / 1000.0);

        r.M_d = M;
        r.n_yym_d = N;
        r.q_y_d_2 = 0.5 * q;
        r.n_xy_d_2 = 0.5 * kombi->n_xy_d;
        r.v_res = std::sqrt(kombi->n_xy_d * kombi->n_xy_d + q * q);
        const BRETT_SCHNITTGROESSEN s{N, M, r.v_res, r.q_y_d_2, r.n_xy_d_2, kombi->aussergewoehnlich};
        const double u = Stossbrett_Zeile_Pruefen(*this, *e, s, &r);
        // A utilisation that is no number stays the row's, as the loop keeps it.
        const bool erste = seite > 0.0;
        if (erste || u > u_max || (std::isnan(u) && !std::isnan(u_max))) {
            *z = r;
            u_max = u;
        }
        if (paar == 0.0) break;
    }
    return u_max;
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
