#include "design/gewindelaenge_brett.h"

#include <algorithm>

#include "catalogues/vm_typ.h"

namespace {

// Where the thread of a user-defined screw lies.
enum class Gewindelage { Spitze, Kopf, Keine };

// Thread types of the user-defined ASSY screw: partial, under-head, full, double thread.
Gewindelage Assy_Gewindelage(int gewinde) {
    switch (gewinde) {
    case 0:
    case 2: return Gewindelage::Spitze;
    case 1:
    case 3: return Gewindelage::Kopf;
    default: return Gewindelage::Keine;
    }
}

// Thread types of the user-defined SPAX screw: partial, double, full thread.
Gewindelage Spax_Gewindelage(int gewinde) {
    switch (gewinde) {
    case 0:
    case 2: return Gewindelage::Spitze;
    case 1: return Gewindelage::Kopf;
    default: return Gewindelage::Keine;
    }
}

double Benutzer_Schraube(const BEN_SCHRAUBE_DATA& s, Gewindelage lage, double t1) {
    switch (lage) {
    case Gewindelage::Spitze: return t1 - (s.werte[BS_L] - s.werte[BS_LEF_S]);
    case Gewindelage::Kopf: return std::min(t1, s.werte[BS_LEF_K]);
    case Gewindelage::Keine: break;
    }
    return 0.0;
}

} // namespace

double VM_Gewindelaenge_Brett(const VM_DATA* vm) {
    if (vm == nullptr) return 0.0;
    switch (vm->typ) {
    case VM_ASSY_BENUTZER: return Benutzer_Schraube(vm->assy, Assy_Gewindelage(vm->assy.ints[BS_GEWINDE]), vm->t1);
    case VM_SPAX_BENUTZER: return Benutzer_Schraube(vm->spax, Spax_Gewindelage(vm->spax.ints[BS_GEWINDE]), vm->t1);
    case VM_KLAMMER: return 0.0;
    default: return vm->t1 - (vm->l - vm->l_ef);
    }
}
