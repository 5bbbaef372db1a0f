/*
 * Turns a fastener, a member material and a load angle into six minimum distances in mm.
 * Calc_Mindestabstaende reduces the angle once, picks one family of rules by fastener type,
 * diameter and material, and hands the filled set to Schreiben along with a code naming the rule.
 * The global Act_NAD_EC5 is read there once and passed down as a flag, so one call cannot mix the
 * rules with and without an annex. The two approval routines bypass that choice: they test whether
 * the screw qualifies, then write fixed multiples of its diameter.
 */
#include "stift_abstaende.h"
#include "kern_gemeinsam.h"

#include <algorithm>
#include <cmath>

#include "design/vm_praedikate.h"
#include "mat_typ.h"
#include "nad_parameter_set.h"
#include "vm_typ.h"

namespace {


// Distances in mm, already multiplied by the diameter. The rules fill this by position, so
// changing the field order would silently swap loaded and unloaded values.
struct Abstaende {
    double a1, a2, a3t, a3c, a4t, a4c;
};

// The angle between force and grain as the rules read it: c and s of the acute angle,
// the angle in degrees as passed, and the signed sine as passed.
struct Winkel {
    double c, s, grad, sin_alpha;
};

Winkel Winkel_von(double alpha) {
    double x = std::fmod(alpha, kPi);
    if (x > kPi / 2.0) x -= kPi;
    if (x < 0.0) x += kPi;
    // The arcsine folds every direction into 0 to 90 degrees, so c and s are never negative. For
    // 210 degrees c = 0.866 and s = 0.5, while grad stays 210 and sin_alpha stays -0.5.
    const double theta = std::asin(std::sin(x));
    return {std::cos(theta), std::sin(theta), alpha * 180.0 / kPi, std::sin(alpha)};
}

bool Ist_Kerto(int mat) { return mat == MAT_KERTO_S || mat == MAT_KERTO_Q; }

// Panels of the spacing rules, cross-laminated timber included.
bool Ist_Platte(int mat) {
    // The ranges rely on the numeric order of the material constants; a new material numbered
    // inside one of them becomes a panel here.
    return (mat >= MAT_OSB && mat <= MAT_FERMACELL) || mat == MAT_BAUBUCHE_PLATTE || mat == MAT_STEICO_LVL ||
           (mat >= MAT_STEICO_JOIST && mat <= MAT_BSP);
}

bool Ist_Selbstbohrend_Abstand(int vm_typ) { return Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ); }

// The bands of the angle in which the unloaded end distance grows with the angle.
bool Im_Band(double grad) {
    // The lower limits 90 and 210 belong to their bands, while 30 and all upper limits do not.
    return (grad > 30.0 && grad < 60.0) || (grad >= 90.0 && grad < 150.0) || (grad >= 210.0 && grad < 270.0);
}

// a4,t of bolts and dowels with an annex and in Kerto.
double Rand_belastet(const Winkel& w, double d) { return std::max((2.0 + 2.0 * w.sin_alpha) * d, 3.0 * d); }

// Takes one of the two Kerto materials; whatever is not MAT_KERTO_S gets the second row. Density,
// pre-drilling and annex have no influence.
Abstaende Nagel_Kerto(int mat, double d, const Winkel& w) {
    if (mat == MAT_KERTO_S) {
        const bool klein = d < 5.0;
        return {(klein ? 5.0 + 5.0 * w.c : 5.0 + 7.0 * w.c) * d, 5.0 * d, (10.0 + 5.0 * w.c) * d, 10.0 * d,
                (klein ? 5.0 + 2.0 * w.s : 5.0 + 5.0 * w.s) * d, 5.0 * d};
    }
    return {(5.0 + 2.0 * w.c) * d, 5.0 * d, (4.0 + 3.0 * w.c) * d, 5.0 * d, (3.0 + 4.0 * w.s) * d, 3.0 * d};
}

Abstaende Nagel_Holz(int mat, double rho, double d, bool vorgebohrt, bool anhang, const Winkel& w) {
    const bool klein = d < 5.0;
    // Pre-drilled holes are settled first, so density plays no part in them.
    if (vorgebohrt)
        return {(anhang ? 4.0 + w.c : 3.0 + 2.0 * w.c) * d, (anhang ? 3.0 + w.s : 3.0) * d, (7.0 + 5.0 * w.c) * d,
                7.0 * d, (klein ? 3.0 + 2.0 * w.s : 3.0 + 4.0 * w.s) * d, 3.0 * d};
    if (rho <= 420.0) {
        // Without an annex, thin nails get shorter end distances: at d = 4 along the grain a3t is
        // 12 d = 48 mm instead of 15 d = 60 mm.
        const bool kurz = !anhang && klein;
        return {(klein ? 5.0 + 5.0 * w.c : 5.0 + 7.0 * w.c) * d, 5.0 * d,
                (kurz ? 7.0 + 5.0 * w.c : 10.0 + 5.0 * w.c) * d, (kurz ? 7.0 : 10.0) * d,
                (klein ? 5.0 + 2.0 * w.s : 5.0 + 5.0 * w.s) * d, 5.0 * d};
    }
    return {(mat == MAT_GIPSKARTON ? 10.0 : 7.0 + 8.0 * w.c) * d, 7.0 * d, (15.0 + 5.0 * w.c) * d, 15.0 * d,
            (klein ? 7.0 + 2.0 * w.s : 7.0 + 5.0 * w.s) * d, 7.0 * d};
}

Abstaende Nagel(int vm_typ, int vorgebohrt, int douglasie, int randabstand_erhoeht, int mat, double rho, double d,
                bool anhang, const Winkel& w) {
    // The replaced diameter acts twice, on the d < 5 choice and on the multiplication: a 5 mm nail
    // not pre-drilled at density 350, along the grain, gets a1 = 10 · 4 = 40 mm, not 12 · 5 = 60
    // mm.
    if (vm_typ == VM_SIMPSON_CSA && d > 4.1 && d < 5.1) d = 4.0;
    // Leaves before the corrections below, so none of them reaches Kerto.
    if (Ist_Kerto(mat)) return Nagel_Kerto(mat, d, w);
    // Screws count as pre-drilled; the user-defined SPAX screw follows its flag.
    const bool vb = (Is_VM_Holzschraube(vm_typ) || (Ist_Selbstbohrend_Abstand(vm_typ) && vm_typ != VM_SPAX_BENUTZER))
                        ? true
                        : vorgebohrt != 0;
    Abstaende a = Nagel_Holz(mat, rho, d, vb, anhang, w);
    if (randabstand_erhoeht && !vb) a.a4t = a.a4c = (rho <= 420.0 ? 10.0 : 14.0) * d;
    if (vm_typ == VM_SPAX_BENUTZER && !vb) {
        // The 15 d must be set before the Douglas fir factor: at d = 8 the end distances become
        // 120 mm, then 180 mm.
        if (d >= 8.0) a.a3t = a.a3c = 15.0 * d;
        if (douglasie) {
            a.a1 *= 1.5;
            a.a3t *= 1.5;
            a.a3c *= 1.5;
        }
    }
    if (anhang) {
        const double f = Ist_Platte(mat) ? 0.85 : Is_Mat_Metallblech(mat) ? 0.7 : 1.0;
        a.a1 *= f;
        a.a2 *= f;
    } else if ((vm_typ == VM_NAGEL || Is_VM_Sondernagel_Gruppe(vm_typ)) && !vb && Is_Mat_Metallblech(mat)) {
        // Halving stops at 5 d: 12 d becomes 6 d, but 5 d across the grain stays 5 d.
        a.a1 = std::max(0.5 * a.a1, 5.0 * d);
    }
    return a;
}

// beta is in degrees, unlike the force angle. The zeros for a2, a4t and a4c are placeholders that
// both branches below fill.
Abstaende Klammer(int mat, double d, double beta, bool anhang, const Winkel& w) {
    const bool steil = beta >= 30.0;
    const double sb = std::sin(beta * kPi / 180.0);
    Abstaende a{(steil ? 10.0 + 5.0 * w.c : 15.0 + 5.0 * w.c) * d, 0.0, (15.0 + 5.0 * w.c) * d, 15.0 * d, 0.0, 0.0};
    if (anhang) {
        a.a2 = 15.0 * d;
        a.a4t = (15.0 + 5.0 * w.s) * d;
        a.a4c = 10.0 * d;
        if (Ist_Platte(mat) || Ist_Kerto(mat)) {
            a.a1 *= 0.85;
            a.a2 *= 0.85;
        }
    } else {
        // The two formulas meet at 30 degrees, where 5 + 10 · 0.5 gives 10 d; at 90 degrees it is
        // 15 d.
        a.a2 = (steil ? 5.0 + 10.0 * sb : 10.0) * d;
        a.a4t = (10.0 + 5.0 * w.s) * d;
        a.a4c = (5.0 + 5.0 * sb) * d;
    }
    return a;
}

Abstaende Bolzen(int mat, double d, bool anhang, const Winkel& w) {
    const double band = Im_Band(w.grad) ? (1.0 + 6.0 * w.s) * d : 4.0 * d;
    // The fixed minimum in mm governs below d = 15: a 12 mm bolt needs 105 mm, not 84 mm.
    if (mat == MAT_KERTO_S)
        return {(4.0 + 3.0 * w.c) * d, 4.0 * d, std::max(7.0 * d, 105.0), band, Rand_belastet(w, d), 3.0 * d};
    if (mat == MAT_KERTO_Q)
        return {4.0 * d, 4.0 * d, std::max(4.0 * d, 60.0), 4.0 * d, Rand_belastet(w, d), 3.0 * d};
    if (anhang) return {(4.0 + w.c) * d, 4.0 * d, std::max(7.0 * d, 80.0), band, Rand_belastet(w, d), 3.0 * d};
    // The 4 d floor on a1 takes over once the acute angle exceeds 60 degrees, where 3 + 2 c falls
    // below 4.
    return {std::max((3.0 + 2.0 * w.c) * d, 4.0 * d), 4.0 * d, std::max(7.0 * d, 80.0),
            std::max(7.0 * d * w.s, 4.0 * d), 3.0 * d, 3.0 * d};
}

// a3,c of a dowel in timber with an annex.
double Stabduebel_Hirnholz_unbelastet(double a3t, double d, const Winkel& w) {
    // Angles below 90 degrees are read as their opposite direction, so 30 counts as 210 and falls
    // in the second band. With d = 12 and a3t = 84 this gives 42 mm.
    const double g = w.grad < 90.0 ? w.grad + 180.0 : w.grad;
    if ((g >= 90.0 && g < 150.0) || (g >= 210.0 && g < 270.0)) return a3t * std::fabs(w.sin_alpha);
    if (g >= 150.0 && g < 210.0) return std::max(3.5 * d, 40.0);
    return 3.5 * d;
}

Abstaende Stabduebel(int mat, double d, bool anhang, const Winkel& w) {
    if (mat == MAT_KERTO_S) {
        const double a3t = std::max(7.0 * d, 105.0);
        return {(4.0 + 3.0 * w.c) * d, 4.0 * d, a3t, Im_Band(w.grad) ? std::max(a3t * w.s, 3.0 * d) : 3.0 * d,
                Rand_belastet(w, d), 3.0 * d};
    }
    if (mat == MAT_KERTO_Q)
        return {(3.0 + w.c) * d, 3.0 * d, std::max(4.0 * d, 60.0), (3.0 + w.s) * d, Rand_belastet(w, d), 3.0 * d};
    const double a3t = std::max(7.0 * d, 80.0);
    if (anhang)
        return {(3.0 + 2.0 * w.c) * d, 3.0 * d, a3t, Stabduebel_Hirnholz_unbelastet(a3t, d, w), Rand_belastet(w, d),
                3.0 * d};
    // The unloaded end uses 7 d without the 80 mm minimum: d = 8 at 90 degrees gives a3c = 56 mm
    // beside a3t = 80 mm.
    return {(3.0 + 2.0 * w.c) * d, 3.0 * d, a3t, std::max(7.0 * d * w.s, 3.0 * d), 3.0 * d, 3.0 * d};
}

// Each value the larger of the connector's own (in d_c) and the bolt rule's for its bolt.
Abstaende Duebel(int vm_typ, double d_c, double d_bolzen, bool anhang, const Winkel& w) {
    const bool klein = vm_typ == VM_SCHDUEBEL_C1 || vm_typ == VM_SCHDUEBEL_C5 || vm_typ == VM_SCHDUEBEL_C2;
    const bool flach = w.grad <= 30.0;
    const Abstaende eigen{(klein ? 1.2 + 0.3 * w.c : 1.2 + 0.8 * w.c) * d_c,
                          1.2 * d_c,
                          (klein ? 1.5 : 2.0) * d_c,
                          (flach ? 1.2 : klein ? 0.9 + 0.6 * w.s : 0.4 + 1.6 * w.s) * d_c,
                          (0.6 + 0.2 * w.s) * d_c,
                          0.6 * d_c};
    // The bolt is always rated as in softwood, whatever the member. For a C1 with d_c = 50, a 12
    // mm bolt and an annex, along the grain, a1 is 75 mm from the connector (bolt 60), but a3t is
    // 84 mm from the bolt (connector 75).
    const Abstaende b = Bolzen(MAT_NADELHOLZ, d_bolzen, anhang, w);
    return {std::max(eigen.a1, b.a1),   std::max(eigen.a2, b.a2),   std::max(eigen.a3t, b.a3t),
            std::max(eigen.a3c, b.a3c), std::max(eigen.a4t, b.a4t), std::max(eigen.a4c, b.a4c)};
}

int Duebel_Code(int vm_typ, bool anhang) {
    if (vm_typ == VM_RINGDUEBEL_A1 || vm_typ == VM_SCHDUEBEL_B1)
        return anhang ? STIFT_ABSTAND_RING_NA : STIFT_ABSTAND_RING;
    if (vm_typ == VM_SCHDUEBEL_C10 || vm_typ == VM_SCHDUEBEL_C11)
        return anhang ? STIFT_ABSTAND_SCHEIBE_GROSS_NA : STIFT_ABSTAND_SCHEIBE_GROSS;
    return anhang ? STIFT_ABSTAND_SCHEIBE_NA : STIFT_ABSTAND_SCHEIBE;
}

void Schreiben(const Abstaende& a, double* a1, double* a2, double* a3t, double* a3c, double* a4t, double* a4c) {
    if (a1) *a1 = a.a1;
    if (a2) *a2 = a.a2;
    if (a3t) *a3t = a.a3t;
    if (a3c) *a3c = a.a3c;
    if (a4t) *a4t = a.a4t;
    if (a4c) *a4c = a.a4c;
}

// The approval rules of a user-defined screw apply without pre-drilling (flag 0) in
// solid timber, glulam and CLT to the two tips named.
bool Zulassung_gilt(const BEN_SCHRAUBE_DATA& s, int flag, int mat, int spitze_1, int spitze_2) {
    const int spitze = s.ints[BS_SPITZE];
    return flag == 0 && Is_Mat_Holz_BSH_BSP(static_cast<uint32_t>(mat)) && (spitze == spitze_1 || spitze == spitze_2);
}

// a4,t of the approval rules (signed sine).
double Zulassung_Rand_belastet(double d, double alpha) {
    // The step at 4.01 keeps a 4 mm screw in the smaller formula: at 90 degrees d = 4 gives 20 mm,
    // d = 6 gives 42 mm.
    return (d < 4.01 ? 3.0 + 2.0 * std::sin(alpha) : 3.0 + 4.0 * std::sin(alpha)) * d;
}

} // namespace

int Calc_Mindestabstaende(int vm_typ, int vorgebohrt, int passbolzen, int douglasie, int randabstand_erhoeht,
                          int mat_typ, double rho, double d, double d_2, double alpha, double beta, double, double,
                          double* a1, double* a2, double* a3t, double* a3c, double* a4t, double* a4c) {
    if (vm_typ < VM_NAGEL || vm_typ > VM_SIMPSON_CSA) return 0;
    const bool anhang = Act_NAD_EC5 != nullptr;
    const Winkel w = Winkel_von(alpha);
    const bool kerto = Ist_Kerto(mat_typ);
    int typ = vm_typ;
    // From here a thicker wood screw is a bolt in every test below, including the one on
    // passbolzen; a 6 mm screw stays with the nail rules.
    if (Is_VM_Holzschraube(typ) && d > 6.01) typ = VM_BOLZEN;

    Abstaende a{};
    int code = 0;
    if (typ == VM_KLAMMER) {
        a = Klammer(mat_typ, d, beta, anhang, w);
        code = anhang ? STIFT_ABSTAND_KLAMMER_NA : STIFT_ABSTAND_KLAMMER;
    } else if ((Ist_Selbstbohrend_Abstand(typ) && d > 6.1 && kerto) || (typ == VM_BOLZEN && (!passbolzen || kerto))) {
        // Besides ordinary bolts, this takes fitted bolts in Kerto and self-drilling screws above
        // 6.1 mm in Kerto. It must precede the dowel branch, which accepts any remaining bolt.
        a = Bolzen(mat_typ, d, anhang, w);
        code = anhang ? STIFT_ABSTAND_BOLZEN_NA : STIFT_ABSTAND_BOLZEN;
    } else if (Is_VM_Duebel_besonderer_Bauart(typ)) {
        a = Duebel(typ, d, d_2, anhang, w);
        code = Duebel_Code(typ, anhang);
    } else if (typ == VM_STABDUEBEL || typ == VM_BOLZEN) {
        // A bolt that gets this far is a fitted one outside Kerto and is spaced like a dowel.
        a = Stabduebel(mat_typ, d, anhang, w);
        code = anhang ? STIFT_ABSTAND_STABDUEBEL_NA : STIFT_ABSTAND_STABDUEBEL;
    } else {
        a = Nagel(typ, vorgebohrt, douglasie, randabstand_erhoeht, mat_typ, rho, d, anhang, w);
        code = anhang ? STIFT_ABSTAND_NAGEL_NA : STIFT_ABSTAND_NAGEL;
    }
    Schreiben(a, a1, a2, a3t, a3c, a4t, a4c);
    return code;
}

int Calc_Mindestabstaende_Spax(BEN_SCHRAUBE_DATA schraube, int flag, int mat_typ, double alpha, double* a1,
                               double* a2, double* a3t, double* a3c, double* a4t, double* a4c) {
    // On 0 the outputs keep their previous contents, so the caller must check the return value
    // before using them.
    if (!Zulassung_gilt(schraube, flag, mat_typ, 1, 2)) return 0;
    const double d = schraube.werte[BS_D];
    Schreiben({5.0 * d, (3.0 + std::fabs(std::sin(alpha))) * d, 12.0 * d, 12.0 * d, Zulassung_Rand_belastet(d, alpha),
               3.0 * d},
              a1, a2, a3t, a3c, a4t, a4c);
    return 1;
}

int Calc_Mindestabstaende_Assy(BEN_SCHRAUBE_DATA schraube, int flag, int mat_typ, double alpha, double* a1,
                               double* a2, double* a3t, double* a3c, double* a4t, double* a4c) {
    if (!Zulassung_gilt(schraube, flag, mat_typ, 2, 3)) return 0;
    const double d = schraube.werte[BS_D];
    // Unlike the SPAX rule, a2 ignores the angle and the unloaded end is shorter: d = 8 gives a2 =
    // 20 mm and a3c = 40 mm beside a3t = 96 mm.
    Schreiben({5.0 * d, 2.5 * d, 12.0 * d, 5.0 * d, Zulassung_Rand_belastet(d, alpha), 3.0 * d}, a1, a2, a3t, a3c, a4t,
              a4c);
    return 1;
}
