/*
 * Holds the storage for the catalogue globals and finds a connector type's table. All of it is
 * constant-initialised, so a loader that runs during static initialisation does not have its
 * entries wiped afterwards. The dowel and bolt lists come from constants here instead of a data
 * file.
 */
#include "vm_katalog.h"

#include "vm_typ.h"

// The tables start empty (zero) and are filled by their loaders.
constinit VM_KATALOG Ec5_Nagel_Katalog{};
constinit VM_KATALOG Ec5_Klammer_Katalog{};
constinit VM_KATALOG Ec5_Schraube_Katalog{};
constinit VM_KATALOG Ec5_Assy_Plus_VG_Z_Katalog{};
constinit VM_KATALOG Ec5_Assy_Plus_VG_S_Katalog{};
constinit VM_KATALOG Ec5_Spax_S_VG_Katalog{};
constinit VM_KATALOG Ec5_Spax_S_TG_Katalog{};
constinit VM_KATALOG Ec5_Spax_T_TG_Katalog{};
constinit VM_KATALOG Ec5_Sondernagel_Katalog{};
constinit VM_KATALOG Ec5_Simpson_CNA_Katalog{};
constinit VM_KATALOG Ec5_Simpson_CSA_Katalog{};

constinit VM_DUEBEL_KATALOG Ec5_Ringduebel_A1_Katalog{};
constinit VM_DUEBEL_KATALOG Ec5_Schduebel_C1_Katalog{};
constinit VM_DUEBEL_KATALOG Ec5_Schduebel_C5_Katalog{};
constinit VM_DUEBEL_KATALOG Ec5_Schduebel_C10_Katalog{};
constinit VM_DUEBEL_KATALOG Ec5_Schduebel_B1_Katalog{};
constinit VM_DUEBEL_KATALOG Ec5_Schduebel_C2_Katalog{};
constinit VM_DUEBEL_KATALOG Ec5_Schduebel_C11_Katalog{};

namespace {

// The first number must equal the count of values given; the remaining slots up to VM_KATALOG_MAX
// are 0.0, so here d[7] is already no diameter.
constexpr VM_DURCHMESSER_LISTE kStabduebel{7, {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0}};
constexpr VM_DURCHMESSER_LISTE kBolzen{8, {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0, 30.0}};

} // namespace

// The built-in lists hold their diameters from the start, so that a reader during
// static initialisation never sees them empty; Init_Stabduebel_Bolzen writes them again.
constinit VM_DURCHMESSER_LISTE Stabduebel_Liste = kStabduebel;
constinit VM_DURCHMESSER_LISTE Bolzen_Liste = kBolzen;

// Assigns whole structs, so a changed list gets its constants back, unused slots included.
int Init_Stabduebel_Bolzen() {
    Stabduebel_Liste = kStabduebel;
    Bolzen_Liste = kBolzen;
    return 1;
}

// Loads nothing: the address is valid at once, but count stays 0 until the table's loader has run.
// Dowels and bolts (29, 30) lie between the connector types and give null.
VM_DUEBEL_KATALOG* VM_Duebel_Katalog_Tabelle(int type) {
    switch (type) {
    case VM_RINGDUEBEL_A1: return &Ec5_Ringduebel_A1_Katalog;
    case VM_SCHDUEBEL_C1: return &Ec5_Schduebel_C1_Katalog;
    case VM_SCHDUEBEL_C5: return &Ec5_Schduebel_C5_Katalog;
    case VM_SCHDUEBEL_C10: return &Ec5_Schduebel_C10_Katalog;
    case VM_SCHDUEBEL_B1: return &Ec5_Schduebel_B1_Katalog;
    case VM_SCHDUEBEL_C2: return &Ec5_Schduebel_C2_Katalog;
    case VM_SCHDUEBEL_C11: return &Ec5_Schduebel_C11_Katalog;
    default: return nullptr;
    }
}
