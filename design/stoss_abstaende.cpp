#include "design/stoss_abstaende.h"

#include <algorithm>
#include <cmath>

#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "design/berechnung.h"
#include "design/mindestabstaende.h"
#include "design/mindestabstaende_bsp.h"
#include "design/vm_praedikate.h"

namespace {

constexpr double ENTLANG = 0.0;         // a1 and a3 rules: force along the grain
constexpr double QUER = 90.0;           // a2 and a4 rules: force across the grain
constexpr double MIN_OHNE_BRETT = 4.0;  // mm: where no spacing rule applies
constexpr double A1_SLOT = 320.0;       // mm: spacing of the plate connectors
constexpr double A1_XFIX = 300.0;       // mm: spacing of the dovetail connectors
constexpr double KRAFT_NULL = 0.0001;   // kN/m, kNm/m: a smaller force is none

// The minima of one member, each with the angle its rule takes.
double Holz_a1(const STOSS_LAGE& l, int m, int g, double t) {
    const VM_DATA& v = l.vm;
    return Mindestabstand_a1(m, g, t, v.typ, v.d, v.klammer_wert_5, v.vorgebohrt, v.passbolzen, v.douglasie,
                             v.assy.assy_plus, ENTLANG);
}
double Holz_a2(const STOSS_LAGE& l, int m, int g, double t) {
    const VM_DATA& v = l.vm;
    return Mindestabstand_a2(m, g, t, v.typ, v.d, v.klammer_wert_5, v.vorgebohrt, v.passbolzen, v.assy.assy_plus,
                             QUER);
}
double Holz_a3t(const STOSS_LAGE& l, int m, int g, double t) {
    const VM_DATA& v = l.vm;
    return Mindestabstand_a3t(m, g, t, v.typ, v.d, v.vorgebohrt, v.passbolzen, v.douglasie, v.assy.assy_plus, ENTLANG);
}
double Holz_a4t(const STOSS_LAGE& l, int m, int g, double t) {
    const VM_DATA& v = l.vm;
    return Mindestabstand_a4t(m, g, t, v.typ, v.d, v.vorgebohrt, v.passbolzen, v.mindestdicke_t, v.assy.assy_plus,
                              QUER);
}
double Holz_a4c(const STOSS_LAGE& l, int m, int g, double t) {
    const VM_DATA& v = l.vm;
    return Mindestabstand_a4c(m, g, t, v.typ, v.d, v.klammer_wert_5, v.vorgebohrt, v.passbolzen, v.mindestdicke_t,
                              v.assy.assy_plus, QUER);
}

// A panel's minima. In CLT the cover layers decide which grain direction the joint
// follows: parallel cover layers take the rules along the grain for the spacing along
// the joint, perpendicular ones those across it.
double Platte_a1(const STOSS_LAGE& l, const STOSS_PLATTE& p) {
    if (!p.clt) return Holz_a1(l, p.material, p.guete, l.t_platte);
    return p.parallel ? Mindestabstand_BSP_a1(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, ENTLANG)
                      : Mindestabstand_BSP_a2(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, QUER);
}
double Platte_a2(const STOSS_LAGE& l, const STOSS_PLATTE& p) {
    if (!p.clt) return Holz_a2(l, p.material, p.guete, l.t_platte);
    return p.parallel ? Mindestabstand_BSP_a2(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, QUER)
                      : Mindestabstand_BSP_a1(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, ENTLANG);
}
// Distance of the rows from the joint edge of a panel that carries loads across it.
double Platte_Rand_belastet(const STOSS_LAGE& l, const STOSS_PLATTE& p) {
    if (!p.clt) return Holz_a4t(l, p.material, p.guete, l.t_platte);
    return p.parallel ? Mindestabstand_BSP_a4t(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, QUER)
                      : Mindestabstand_BSP_a3t(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, ENTLANG);
}
// The same without such loads. Cover layers across the joint make its edge an end of
// their boards, and the force then runs along the joint, across their grain: the
// unloaded end's rule of bolts and dowels grows with the angle (4d at 90°, where 0°
// gives 3d), so it takes the larger of both directions.
double Platte_Rand_unbelastet(const STOSS_LAGE& l, const STOSS_PLATTE& p) {
    if (!p.clt) return Holz_a4c(l, p.material, p.guete, l.t_platte);
    if (p.parallel) return Mindestabstand_BSP_a4c(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, QUER);
    return std::max(Mindestabstand_BSP_a3c(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, ENTLANG),
                    Mindestabstand_BSP_a3c(p.aufbau, l.vm.typ, l.vm.d, l.vm.passbolzen, QUER));
}
double Platte_Rand(const STOSS_LAGE& l, const STOSS_PLATTE& p) {
    return l.quer_belastet ? Platte_Rand_belastet(l, p) : Platte_Rand_unbelastet(l, p);
}

// The larger value of both panels.
template <class Regel>
double Beide_Platten(const STOSS_LAGE& l, Regel regel) {
    return std::max(regel(l, l.platte[0]), regel(l, l.platte[1]));
}

bool Blech(const STOSS_LAGE& l) { return Is_Mat_Metallblech(l.brett_material) != 0; }

// The board's minima: with its cover layer parallel to the joint the spacing along the
// joint follows the board's grain and the rows' edge is a side edge; across the joint
// the rules change places and the edge is an end. A plate's rules give p1 for a1 and p2
// for a2; a force across the joint makes a1 the spacing across the plate's force, p2.
double Brett_a1(const STOSS_LAGE& l) {
    const double entlang = Holz_a1(l, l.brett_material, l.brett_guete, l.brett_t);
    const double quer = Holz_a2(l, l.brett_material, l.brett_guete, l.brett_t);
    if (Blech(l)) return l.quer_belastet ? std::max(entlang, quer) : entlang;
    return l.brett_parallel ? entlang : quer;
}
double Brett_a2(const STOSS_LAGE& l) {
    return l.brett_parallel ? Holz_a2(l, l.brett_material, l.brett_guete, l.brett_t)
                            : Holz_a1(l, l.brett_material, l.brett_guete, l.brett_t);
}
double Brett_Rand(const STOSS_LAGE& l) {
    return l.brett_parallel ? Holz_a4t(l, l.brett_material, l.brett_guete, l.brett_t)
                            : Holz_a3t(l, l.brett_material, l.brett_guete, l.brett_t);
}

bool Vollgewinde(const STOSS_LAGE& l) { return l.stosstyp == STOSSTYP_VGS45; }

// A spacing of the joint: screws at 45° have only the panels, a splice board adds its
// own rule; the connectors have no rule for it.
double Stoss_Minimum(const STOSS_LAGE& l, double (*platte)(const STOSS_LAGE&, const STOSS_PLATTE&),
                     double (*brett)(const STOSS_LAGE&)) {
    const bool vollgewinde = Vollgewinde(l);
    if (!vollgewinde && !Ist_Brettstoss(l.stosstyp)) return MIN_OHNE_BRETT;
    const double platten = Beide_Platten(l, platte);
    return vollgewinde ? platten : std::max(brett(l), platten);
}

} // namespace

bool Stoss_Quer_Belastet(const FRAM52_DATA& d) {
    for (const FUGEN_LASTFALL& lf : d.lastfaelle) {
        if (lf.aktiv == 0) continue;
        if (std::fabs(lf.n_yy) > KRAFT_NULL || std::fabs(lf.m_yy) > KRAFT_NULL) return true;
    }
    return false;
}

STOSS_LAGE Stoss_Lage(const FRAM52_DATA& d) {
    STOSS_LAGE l;
    l.vm = d.vm;
    l.stosstyp = d.stoss.stosstyp;
    l.t_platte = std::min(d.platte1_dicke, d.platte2_dicke) - d.stoss.brett_dicke;
    const int art[] = {d.platte1_art, d.platte2_art};
    const int guete[] = {d.platte1_guete, d.platte2_guete};
    const PLATTE_DATA* platte[] = {&d.platte1, &d.platte2};
    for (int i = 0; i < 2; ++i) {
        STOSS_PLATTE& p = l.platte[i];
        p.clt = art[i] == MAT_BSP;
        p.aufbau = p.clt ? Get_Plattenaufbau(platte[i]) : nullptr;
        p.parallel = platte[i]->decklage_quer == 0;
        p.material = art[i];
        p.guete = guete[i];
    }
    l.brett_material = d.stoss.brett_mat_typ;
    l.brett_guete = d.stoss.brett_mat_guete;
    l.brett_t = d.stoss.brett_dicke;
    l.brett_parallel = Is_Mat_Metallblech(l.brett_material) || d.stoss.brett_quer == 0;
    l.quer_belastet = Stoss_Quer_Belastet(d);
    return l;
}

double Stoss_Min_a1(const STOSS_LAGE& l) {
    if (l.stosstyp == STOSSTYP_VOVO90) return A1_SLOT;
    if (l.stosstyp == STOSSTYP_XFIX_C45 || l.stosstyp == STOSSTYP_XFIX_C90) return A1_XFIX;
    return Stoss_Minimum(l, Platte_a1, Brett_a1);
}

double Stoss_Min_a2(const STOSS_LAGE& l) { return Stoss_Minimum(l, Platte_a2, Brett_a2); }

double Stoss_Min_Rand(const STOSS_LAGE& l) { return Stoss_Minimum(l, Platte_Rand_belastet, Brett_Rand); }

double Stoss_Platten_Rand(const STOSS_LAGE& l) { return Beide_Platten(l, Platte_Rand); }

double Stoss_Brett_Rand(const STOSS_LAGE& l) { return Brett_Rand(l); }

double Stoss_Platte_a1(const STOSS_LAGE& l, int nr) { return Platte_a1(l, l.platte[nr]); }
double Stoss_Platte_a2(const STOSS_LAGE& l, int nr) { return Platte_a2(l, l.platte[nr]); }
double Stoss_Platte_Rand(const STOSS_LAGE& l, int nr) { return Platte_Rand(l, l.platte[nr]); }
double Stoss_Brett_a1(const STOSS_LAGE& l) { return Brett_a1(l); }
double Stoss_Brett_a2(const STOSS_LAGE& l) { return Brett_a2(l); }
