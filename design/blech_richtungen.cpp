#include "design/blech_richtungen.h"

#include <algorithm>
#include <cmath>

#include "app/fram52_data.h"
#include "design/berechnung.h"

namespace {

constexpr double kEnde = 1.2;          // the plate's end at the end of the joint: e = 1.2 d0
constexpr double kKraftNull = 0.0001;  // N: a smaller force part is none
constexpr double kK1Max = 2.5;
constexpr double kAlphaMax = 1.0;

// One direction: p1, e1 along the force, p2, e2 across it.
BLECH_RICHTUNG Richtung(const BLECH_LOCHLEIBUNG& b, double f_ub, double p1, double e1, double p2, double e2) {
    BLECH_RICHTUNG r;
    r.p1 = p1;
    r.e1 = e1;
    r.p2 = p2;
    r.e2 = e2;
    const double d0 = b.d_0;
    r.k_1 = std::min({1.4 * p2 / d0 - 1.7, 2.8 * e2 / d0 - 1.7, kK1Max});
    double alpha = std::min({p1 / (3.0 * d0) - 0.25, e1 / (3.0 * d0), kAlphaMax});
    if (f_ub > 0.0 && b.f_u_k > 0.0) alpha = std::min(alpha, f_ub / b.f_u_k);
    r.alpha_b = alpha;
    r.F_b_Rk = b.loecher * r.k_1 * r.alpha_b * b.f_u_k * b.d * b.t;
    return r;
}

} // namespace

double BLECH_LAGE::reihenabstand() const { return reihen > 1 ? std::min(zwei_e_Z, a2) : zwei_e_Z; }

BLECH_LAGE Blech_Lage(const FRAM52_DATA& d) {
    const STOSS_DATA& st = d.stoss;
    BLECH_LAGE l;
    // Two plates with the fasteners alternating: each plate holds every second one.
    l.wechselnd = st.stosstyp == STOSSTYP_BRETT_BEIDSEITIG && d.erg_vm_beidseitig.anordnung == 1;
    l.e_x = l.wechselnd ? 2.0 * st.a1 : st.a1;
    l.reihen = st.reihen;
    l.a2 = st.a2;
    l.zwei_e_Z = 2.0 * st.rand;
    l.rand = st.brett_breite / 2.0 - st.rand - (st.reihen - 1) * st.a2;
    return l;
}

void Blech_Lochleibung_Richtungen(const BLECH_LAGE& l, double f_ub, BLECH_LOCHLEIBUNG* b) {
    if (!b || b->mat == 0 || !(b->d_0 > 0.0)) return;
    b->f_ub = f_ub;
    const double ende = kEnde * b->d_0;
    const double reihen = l.reihenabstand();
    b->entlang = Richtung(*b, f_ub, l.e_x, ende, reihen, l.rand);
    b->quer = Richtung(*b, f_ub, reihen, l.rand, l.e_x, ende);
}

double Blech_Lochleibung_Kraft(const BLECH_LOCHLEIBUNG& b, double F_n, double F_xy) {
    const bool quer = std::fabs(F_n) > kKraftNull;
    const bool entlang = std::fabs(F_xy) > kKraftNull;
    if (quer && !entlang) return b.quer.F_b_Rk;
    if (entlang && !quer) return b.entlang.F_b_Rk;
    return std::min(b.entlang.F_b_Rk, b.quer.F_b_Rk);
}
