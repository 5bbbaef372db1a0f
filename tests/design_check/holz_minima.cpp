/*
 * Finds the least fastener spacings that the panels and a timber board demand, and names the first
 * spacing of a joint that falls short. Holz_Minima takes the larger demand of both panels, then
 * raises a1 and a2 by the board's; Holz_Abstand_Unter_Minimum compares the joint's own values with
 * the result. The direction of the grain decides which rule each spacing meets.
 */
#include "holz_minima.h"

#include <algorithm>
#include <cmath>

#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/mindestabstaende.h"
#include "design/mindestabstaende_bsp.h"

namespace {

constexpr double kNull = 0.0001;  // kN/m: the load table's zero

bool Metall(int mat) { return mat == MAT_STAHLBLECH || mat == MAT_ALUMINIUMBLECH; }

// A panel's layup, and whether its cover layers run along the joint (decklage_quer is 0).
struct PANEL {
    const CLT_LAYUP* lay;
    bool parallel;
};

double Panel_a1(const FRAM52_DATA& d, const PANEL& p) {
    const VM_DATA& v = d.vm;
    return p.parallel ? Mindestabstand_BSP_a1(p.lay, v.typ, v.d, v.passbolzen, 0.0)
                      : Mindestabstand_BSP_a2(p.lay, v.typ, v.d, v.passbolzen);
}
// Mirror image of Panel_a1: the two rules swap, because the spacing between rows runs at right
// angles to the joint.
double Panel_a2(const FRAM52_DATA& d, const PANEL& p) {
    const VM_DATA& v = d.vm;
    return p.parallel ? Mindestabstand_BSP_a2(p.lay, v.typ, v.d, v.passbolzen)
                      : Mindestabstand_BSP_a1(p.lay, v.typ, v.d, v.passbolzen, 0.0);
}
double Panel_Rand(const FRAM52_DATA& d, const PANEL& p, bool belastet) {
    const VM_DATA& v = d.vm;
    if (belastet)
        return p.parallel ? Mindestabstand_BSP_a4t(p.lay, v.typ, v.d, v.passbolzen, 90.0)
                          : Mindestabstand_BSP_a3t(p.lay, v.typ, v.d, v.passbolzen, 0.0);
    if (p.parallel) return Mindestabstand_BSP_a4c(p.lay, v.typ, v.d);
    return std::max(Mindestabstand_BSP_a3c(p.lay, v.typ, v.d, v.passbolzen, 0.0),
                    Mindestabstand_BSP_a3c(p.lay, v.typ, v.d, v.passbolzen, 90.0));
}

// The board's rule along its grain (a1 at 0°) or across it (a2 at 90°), its edge.
double Brett_Entlang(const FRAM52_DATA& d) {
    const VM_DATA& v = d.vm;
    const STOSS_DATA& s = d.stoss;
    return Mindestabstand_a1(s.brett_mat_typ, s.brett_mat_guete, s.brett_dicke, v.typ, v.d, v.klammer_wert_5,
                             v.vorgebohrt, v.passbolzen, v.douglasie, v.assy.assy_plus, 0.0);
}
double Brett_Quer(const FRAM52_DATA& d) {
    const VM_DATA& v = d.vm;
    const STOSS_DATA& s = d.stoss;
    return Mindestabstand_a2(s.brett_mat_typ, s.brett_mat_guete, s.brett_dicke, v.typ, v.d, v.klammer_wert_5,
                             v.vorgebohrt, v.passbolzen, v.assy.assy_plus, 90.0);
}
double Brett_Rand(const FRAM52_DATA& d) {
    const VM_DATA& v = d.vm;
    const STOSS_DATA& s = d.stoss;
    // Grain along the joint makes the board's edge a side edge (a4,t at 90°); grain across it
    // makes it an end (a3,t at 0°). The loaded rule is used whether or not a force pulls across
    // the joint.
    if (s.brett_quer == 0)
        return Mindestabstand_a4t(s.brett_mat_typ, s.brett_mat_guete, s.brett_dicke, v.typ, v.d, v.vorgebohrt,
                                  v.passbolzen, v.mindestdicke_t, v.assy.assy_plus, 90.0);
    return Mindestabstand_a3t(s.brett_mat_typ, s.brett_mat_guete, s.brett_dicke, v.typ, v.d, v.vorgebohrt,
                              v.passbolzen, v.douglasie, v.assy.assy_plus, 0.0);
}

} // namespace

// Shear forces alone do not count, so Panel_Rand then uses the unloaded edge rules.
bool Quer_Belastet(const FRAM52_DATA& d) {
    for (const FUGEN_LASTFALL& lf : d.lastfaelle)
        if (lf.aktiv != 0 && (std::fabs(lf.n_yy) > kNull || std::fabs(lf.m_yy) > kNull)) return true;
    return false;
}

HOLZ_MINIMA Holz_Minima(const FRAM52_DATA& d) {
    HOLZ_MINIMA m;
    const PANEL p[] = {{Get_Plattenaufbau(&d.platte1), d.platte1.decklage_quer == 0},
                       {Get_Plattenaufbau(&d.platte2), d.platte2.decklage_quer == 0}};
    const bool belastet = Quer_Belastet(d);
    for (const PANEL& q : p) {
        m.a1 = std::max(m.a1, Panel_a1(d, q));
        m.a2 = std::max(m.a2, Panel_a2(d, q));
        m.rand = std::max(m.rand, Panel_Rand(d, q, belastet));
    }
    // Type 6 has no board to consider, so the board's fields are not read and brett stays 0.
    if (d.stoss.stosstyp == 6) return m;
    if (!Metall(d.stoss.brett_mat_typ)) {
        const bool entlang = d.stoss.brett_quer == 0;
        // Turning the board's grain swaps its two rules, while the panels' share of the maximum
        // stays as it is.
        m.a1 = std::max(m.a1, entlang ? Brett_Entlang(d) : Brett_Quer(d));
        m.a2 = std::max(m.a2, entlang ? Brett_Quer(d) : Brett_Entlang(d));
        m.brett = Brett_Rand(d);
    }
    return m;
}

std::string Holz_Abstand_Unter_Minimum(const FRAM52_DATA& d) {
    const STOSS_DATA& s = d.stoss;
    // An empty text here means not checked, which a caller cannot tell from all spacings kept.
    if (s.stosstyp > 2 && s.stosstyp != 6) return "";
    const HOLZ_MINIMA m = Holz_Minima(d);
    constexpr double eps = 1e-6;
    if (s.a1 < m.a1 - eps) return "a1 " + std::to_string(s.a1) + " < " + std::to_string(m.a1);
    // This return must follow the a1 test, the one check that applies to type 6.
    if (s.stosstyp == 6) return "";
    // A single row has no spacing between rows, so a2 is not tested then.
    if (s.reihen > 1 && s.a2 < m.a2 - eps) return "a2 " + std::to_string(s.a2) + " < " + std::to_string(m.a2);
    if (s.rand < m.rand - eps) return "e_Z " + std::to_string(s.rand) + " < " + std::to_string(m.rand);
    // What is left of half the board beyond the outer row: width 200, rand 30 and two rows 40
    // apart give 100 − 30 − 40 = 30.
    const double aussen = s.brett_breite / 2.0 - s.rand - (s.reihen - 1) * s.a2;
    // A metal plate leaves m.brett at 0, which switches this test off.
    if (m.brett > 0.0 && aussen < m.brett - eps)
        return "board edge " + std::to_string(aussen) + " < " + std::to_string(m.brett);
    return "";
}
