// One recessed splice board on the top face (connection type 0) or the bottom face
// (type 1): strengths and net sections of the board, and its verification for every
// design combination.
//
// A moment that puts the board's face in compression bends the board. A moment of the
// other sign is taken as a force couple: tension in the board, compression zone in the
// panels, lever arm e_M = 2/3 of the thinner panel's thickness below the board; the
// couple's force then acts at half the board thickness off the panel face. A transverse
// force adds its moment over the edge distance e_Z of the fastener rows.
#include <algorithm>
#include <cmath>

#include "app/fram52_data.h"
#include "design/berechnung.h"
#include "design/nachweis_brett.h"
#include "design/nachweis_gemeinsam.h"

namespace {

constexpr double kHebel = 2.0 / 3.0;

}  // namespace

int FRAM52_DATA::Tragfaehigkeit_DecklageEinseitig() {
    ERGEBNIS_BRETT_EINSEITIG& e = erg_brett_einseitig;
    e.moment_art = 0;
    const double t = stoss.brett_dicke;
    e.e_M = kHebel * std::min(Plattenaufbau_oder_leer(platte1)->dicke - t, Plattenaufbau_oder_leer(platte2)->dicke - t);
    Stossbrett_Kennwerte(*this, &e);
    return 0;
}

double FRAM52_DATA::Ausnutzung_DecklageEinseitig(const LAST_KOMBI* kombi, ERGEBNIS_BRETT_EINSEITIG* e, int kled,
                                                 ERGEBNIS_BRETT_EINSEITIG_ZEILE* z) {
    *z = ERGEBNIS_BRETT_EINSEITIG_ZEILE{};
    Stossbrett_Beiwerte(*this, *kombi, kled, z);

    const double t = stoss.brett_dicke;
    const double m = kombi->m_yy_d;
    const double q = kombi->q_y_d;
    double N = kombi->n_yy_d;
    double M = 0.0;
    auto biegung = [&] {
        M = m;
        e->moment_art = 1;
    };
    auto kraftpaar = [&] {
        N = kombi->n_yy_d + Stossbrett_Kraftpaar(m, e->e_M);
        M = t * N * 0.5 / 1000.0;
        e->moment_art = -1;
    };
    const bool oben = stoss.stosstyp == STOSSTYP_BRETT_OBEN;
    const bool unten = stoss.stosstyp == STOSSTYP_BRETT_UNTEN;
    if (m > BRETT_MOMENT_GRENZE) {
        if (oben) biegung();
        else if (unten) kraftpaar();
    } else if (m < -BRETT_MOMENT_GRENZE) {
        if (unten) biegung();
        else if (oben) kraftpaar();
    }
    if (std::fabs(q) > BRETT_QUERKRAFT_GRENZE) {
        e->q_flag = 1;
        const double k = std::fabs(q * e->e_Z / 1000.0);
        M = M > 0.0 ? M + k : M - k;
    }

    z->M_d = M;
    z->n_yym_d = N;
    z->n_xy_d = kombi->n_xy_d;
    z->n_xy_d_2 = kombi->n_xy_d;
    z->q_y_d = q;
    z->v_res = std::sqrt(kombi->n_xy_d * kombi->n_xy_d + q * q);

    return Stossbrett_Zeile_Pruefen(*this, *e, BRETT_SCHNITTGROESSEN{N, M, z->v_res, q, kombi->n_xy_d, kombi->aussergewoehnlich}, z);
}

int FRAM52_DATA::Nachweis_DecklageEinseitig() {
    ++anzahl_nachweise;
    const int code = Tragfaehigkeit_DecklageEinseitig();
    ERGEBNIS_BRETT_EINSEITIG& e = erg_brett_einseitig;
    e.u_max = Kombinationen_Durchlaufen(kombinationen, &e.max_group, &e.max_slot,
                                        [&](const LAST_KOMBI& k, int kled, int g, int s) {
                                            return Ausnutzung_DecklageEinseitig(&k, &e, kled, &e.zeile[g][s]);
                                        });
    return code;
}
