/*
 * Connects a fastener type with the data file and the loader that fill its table. Datei_Index
 * turns the type into a position in kDateien, and the entry found there serves both to load the
 * table and to build the path. The question whether a table is loaded is answered by running its
 * loader, so it can read from disk.
 */
#include "vm_katalog_dateien.h"

#include <iterator>

#include "paths.h"
#include "rmx_env.h"
#include "vm_katalog.h"
#include "vm_typ.h"

namespace {

// Datei_Index returns positions in this array as plain numbers, so a row inserted before the end
// shifts every later type to a wrong file. Each loader opens its file under its own copy of the
// name, which must agree with the one here.
constexpr VM_KATALOG_DATEI kDateien[] = {
    {"ec5_nagel.dat", Read_Ec5_Nagel},
    {"ec5_klammer.dat", Read_Ec5_Klammer},
    {"ec5_schraube.dat", Read_Ec5_Schraube},
    {"ec5_assy_plus_vg_z.dat", Read_Ec5_Assy_Plus_VG_Z},
    {"ec5_assy_plus_vg_s.dat", Read_Ec5_Assy_Plus_VG_S},
    {"ec5_spax_s_vg.dat", Read_Ec5_Spax_S_VG},
    {"ec5_spax_s_tg.dat", Read_Ec5_Spax_S_TG},
    {"ec5_spax_t_tg.dat", Read_Ec5_Spax_T_TG},
    {"ec5_sondernagel.dat", Read_Ec5_Sondernagel},
    {"ec5_simpson_cna.dat", Read_Ec5_Simpson_CNA},
    {"ec5_simpson_csa.dat", Read_Ec5_Simpson_CSA},
    {"ec5_ringduebel_a1.dat", Read_Ec5_Ringduebel_A1},
    {"ec5_schduebel_c1.dat", Read_Ec5_Schduebel_C1},
    {"ec5_schduebel_c5.dat", Read_Ec5_Schduebel_C5},
    {"ec5_schduebel_c10.dat", Read_Ec5_Schduebel_C10},
    {"ec5_schduebel_B1.dat", Read_Ec5_Schduebel_B1},
    {"ec5_schduebel_c2.dat", Read_Ec5_Schduebel_C2},
    {"ec5_schduebel_c11.dat", Read_Ec5_Schduebel_C11},
};

// Index into kDateien of a kind's file; -1 for none.
int Datei_Index(int type) {
    if (type >= VM_SCHRAUBE_1A && type <= VM_SCHRAUBE_3C) return 2;
    // Two ranges share one file because other types lie between them: type 36 falls in the second
    // and gives 8, "ec5_sondernagel.dat".
    if ((type >= VM_SONDERNAGEL_1A && type <= VM_SONDERNAGEL_3C) ||
        (type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F))
        return 8;
    switch (type) {
    case VM_NAGEL: return 0;
    case VM_KLAMMER: return 1;
    case VM_ASSY_VG_ZYLINDERKOPF: return 3;
    case VM_ASSY_VG_SENKKOPF: return 4;
    case VM_SPAX_SENKKOPF_VG: return 5;
    case VM_SPAX_SENKKOPF_TG: return 6;
    case VM_SPAX_TELLERKOPF_TG: return 7;
    case VM_SIMPSON_CNA: return 9;
    case VM_SIMPSON_CSA: return 10;
    case VM_RINGDUEBEL_A1: return 11;
    case VM_SCHDUEBEL_C1: return 12;
    case VM_SCHDUEBEL_C5: return 13;
    case VM_SCHDUEBEL_C10: return 14;
    case VM_SCHDUEBEL_B1: return 15;
    case VM_SCHDUEBEL_C2: return 16;
    case VM_SCHDUEBEL_C11: return 17;
    default: return -1;
    }
}

} // namespace

const VM_KATALOG_DATEI* VM_Katalog_Dateien(int* n) {
    *n = static_cast<int>(std::size(kDateien));
    return kDateien;
}

const VM_KATALOG_DATEI* VM_Katalog_Datei(int type) {
    const int i = Datei_Index(type);
    return i >= 0 ? &kDateien[i] : nullptr;
}

// A failed load is tried again on each call, so a file supplied later is picked up.
bool VM_Katalog_Geladen(const VM_KATALOG_DATEI& datei) { return datei.laden() != 0; }

std::string VM_Katalog_Pfad(const VM_KATALOG_DATEI& datei) {
    const char* ordner = CurOb_Privat_Datapath();
    // The loaders open nothing without a folder, so the bare name then only identifies the file.
    if (!ordner || !*ordner) return datei.name;
    return platform::Path_Join(ordner, datei.name);
}
