// Minimum spacings in the side face of cross-laminated timber, by fastener group.
#include "design/mindestabstaende_bsp.h"

#include <algorithm>

#include "catalogues/vm_typ.h"
#include "design/vm_praedikate.h"

namespace {

// Gives minimum spacings for a fastener in the side face of cross-laminated timber as multiples of
// its diameter. Each rule first sorts the fastener kind into one of these groups through
// Gruppe_Von, then picks the factor for that group, in some rows adjusted by the angle between
// force and grain in degrees. Mindestabstaende_BSP runs the six rules at 0° and 90° and fills the
// record. The rules keep no state, so they can be called in any order.
enum class Bsp_Gruppe { Schraube, Nagel, DuebelPassbolzen, Bolzen, Sonstige };

// The groups are tested in this order, so a screw never reaches the nail row.
Bsp_Gruppe Gruppe_Von(int V, int fitted) {
    if (Is_VM_Holzschraube(V) || Is_VM_Spax(V) || Is_VM_Assy(V)) return Bsp_Gruppe::Schraube;
    if (V == VM_KLAMMER || Is_VM_Nagelartig(V)) return Bsp_Gruppe::Nagel;
    // Must stay ahead of the plain bolt test, which no longer looks at the fitted flag. A fitted
    // bolt of 16 mm thus gets a2 = 3d = 48 mm, a plain one 4d = 64 mm.
    if (V == VM_STABDUEBEL || (V == VM_BOLZEN && fitted)) return Bsp_Gruppe::DuebelPassbolzen;
    if (V == VM_BOLZEN) return Bsp_Gruppe::Bolzen;
    return Bsp_Gruppe::Sonstige;
}

}  // namespace

double Mindestabstand_BSP_a1(const CLT_LAYUP*, VM_TYP V, double d, int fitted, double alpha) {
    const double c = Abstand_Cos_Grad(alpha);
    switch (Gruppe_Von(V, fitted)) {
    case Bsp_Gruppe::Schraube: return 4.0 * d;
    case Bsp_Gruppe::Nagel: return (3.0 + 3.0 * c) * d;
    case Bsp_Gruppe::DuebelPassbolzen: return (3.0 + 2.0 * c) * d;
    case Bsp_Gruppe::Bolzen: return std::min((3.0 + 2.0 * c) * d, 4.0 * d);
    case Bsp_Gruppe::Sonstige: break;
    }
    // Reached only by the group Sonstige, whose case breaks out of the switch; the other rules end
    // the same way with their own factor.
    return 6.0 * d;
}

double Mindestabstand_BSP_a2(const CLT_LAYUP*, VM_TYP V, double d, int fitted, int, int) {
    switch (Gruppe_Von(V, fitted)) {
    case Bsp_Gruppe::Schraube: return 2.5 * d;
    case Bsp_Gruppe::Nagel:
    case Bsp_Gruppe::DuebelPassbolzen: return 3.0 * d;
    case Bsp_Gruppe::Bolzen:
    case Bsp_Gruppe::Sonstige: break;
    }
    return 4.0 * d;
}

// Only the nail row depends on the angle: a 4 mm nail needs 10d = 40 mm at 0° and 7d = 28 mm at
// 90°.
double Mindestabstand_BSP_a3t(const CLT_LAYUP*, VM_TYP V, double d, int fitted, double alpha) {
    switch (Gruppe_Von(V, fitted)) {
    case Bsp_Gruppe::Schraube: return 6.0 * d;
    case Bsp_Gruppe::Nagel: return (7.0 + 3.0 * Abstand_Cos_Grad(alpha)) * d;
    case Bsp_Gruppe::DuebelPassbolzen:
    case Bsp_Gruppe::Bolzen: return 5.0 * d;
    case Bsp_Gruppe::Sonstige: break;
    }
    return 10.0 * d;
}

// For dowels and bolts the sine term takes over from the 3d floor once sin α exceeds 0.75. With d
// = 12 that gives 36 mm at 30°, where the term is only 24 mm, and 48 mm at 90°.
double Mindestabstand_BSP_a3c(const CLT_LAYUP*, VM_TYP V, double d, int fitted, double alpha) {
    switch (Gruppe_Von(V, fitted)) {
    case Bsp_Gruppe::Schraube:
    case Bsp_Gruppe::Nagel: return 6.0 * d;
    case Bsp_Gruppe::DuebelPassbolzen:
    // Towards the unloaded end never below 3d (EN 1995-1-1 Tables 8.5, 8.4), also where the
    // force runs along the grain.
    case Bsp_Gruppe::Bolzen: return std::max(3.0 * d, std::min(4.0 * d, 4.0 * d * Abstand_Sin_Grad(alpha)));
    case Bsp_Gruppe::Sonstige: break;
    }
    return 6.0 * d;
}

// The nail row grows with the sine, from 3d at 0° to 7d at 90°.
double Mindestabstand_BSP_a4t(const CLT_LAYUP*, VM_TYP V, double d, int fitted, double alpha) {
    switch (Gruppe_Von(V, fitted)) {
    case Bsp_Gruppe::Schraube: return 6.0 * d;
    case Bsp_Gruppe::Nagel: return (3.0 + 4.0 * Abstand_Sin_Grad(alpha)) * d;
    case Bsp_Gruppe::DuebelPassbolzen:
    case Bsp_Gruppe::Bolzen: return 3.0 * d;
    case Bsp_Gruppe::Sonstige: break;
    }
    return 7.0 * d;
}

double Mindestabstand_BSP_a4c(const CLT_LAYUP*, VM_TYP V, double d, int, int, int) {
    // The fitted flag does not matter here: screws 2.5d, every other group 3d.
    return Gruppe_Von(V, 0) == Bsp_Gruppe::Schraube ? 2.5 * d : 3.0 * d;
}

// Writes all twelve fields, or nothing for a null record. The layup is only passed through and
// does not influence the values.
void Mindestabstaende_BSP(const CLT_LAYUP* layup, VM_TYP V, double d, int fitted,
                          MINDESTABSTAENDE* abst) {
    if (!abst) return;
    abst->a1_0 = Mindestabstand_BSP_a1(layup, V, d, fitted, 0.0);
    abst->a1_90 = Mindestabstand_BSP_a1(layup, V, d, fitted, 90.0);
    abst->a3_c_0 = Mindestabstand_BSP_a3c(layup, V, d, fitted, 0.0);
    abst->a3_c_90 = Mindestabstand_BSP_a3c(layup, V, d, fitted, 90.0);
    abst->a3_t_0 = Mindestabstand_BSP_a3t(layup, V, d, fitted, 0.0);
    abst->a3_t_90 = Mindestabstand_BSP_a3t(layup, V, d, fitted, 90.0);
    abst->a4_t_0 = Mindestabstand_BSP_a4t(layup, V, d, fitted, 0.0);
    abst->a4_t_90 = Mindestabstand_BSP_a4t(layup, V, d, fitted, 90.0);
    // a2 and a4,c do not depend on the angle.
    abst->a2_0 = abst->a2_90 = Mindestabstand_BSP_a2(layup, V, d, fitted);
    abst->a4_c_0 = abst->a4_c_90 = Mindestabstand_BSP_a4c(layup, V, d);
}
