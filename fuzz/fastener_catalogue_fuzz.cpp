// The fastener catalogue files of the private data folder. The first byte of the input
// picks one of the eighteen loaders, the rest is its file. Whatever the loader makes of
// the file, every table keeps its counts inside its arrays.
#include "catalogues/vm_katalog.h"
#include "fuzz_support.h"
#include "platform/module_state.h"

namespace {

struct Loader {
    const char* file;
    int (*load)();
    VM_KATALOG* pins;            // the pin-fastener table, or
    VM_DUEBEL_KATALOG* connectors;  // the connector table
};

const Loader kLoaders[] = {
    {"ec5_nagel.dat", Read_Ec5_Nagel, &Ec5_Nagel_Katalog, nullptr},
    {"ec5_klammer.dat", Read_Ec5_Klammer, &Ec5_Klammer_Katalog, nullptr},
    {"ec5_schraube.dat", Read_Ec5_Schraube, &Ec5_Schraube_Katalog, nullptr},
    {"ec5_assy_plus_vg_z.dat", Read_Ec5_Assy_Plus_VG_Z, &Ec5_Assy_Plus_VG_Z_Katalog, nullptr},
    {"ec5_assy_plus_vg_s.dat", Read_Ec5_Assy_Plus_VG_S, &Ec5_Assy_Plus_VG_S_Katalog, nullptr},
    {"ec5_spax_s_vg.dat", Read_Ec5_Spax_S_VG, &Ec5_Spax_S_VG_Katalog, nullptr},
    {"ec5_spax_s_tg.dat", Read_Ec5_Spax_S_TG, &Ec5_Spax_S_TG_Katalog, nullptr},
    {"ec5_spax_t_tg.dat", Read_Ec5_Spax_T_TG, &Ec5_Spax_T_TG_Katalog, nullptr},
    {"ec5_sondernagel.dat", Read_Ec5_Sondernagel, &Ec5_Sondernagel_Katalog, nullptr},
    {"ec5_simpson_cna.dat", Read_Ec5_Simpson_CNA, &Ec5_Simpson_CNA_Katalog, nullptr},
    {"ec5_simpson_csa.dat", Read_Ec5_Simpson_CSA, &Ec5_Simpson_CSA_Katalog, nullptr},
    {"ec5_ringduebel_a1.dat", Read_Ec5_Ringduebel_A1, nullptr, &Ec5_Ringduebel_A1_Katalog},
    {"ec5_schduebel_c1.dat", Read_Ec5_Schduebel_C1, nullptr, &Ec5_Schduebel_C1_Katalog},
    {"ec5_schduebel_c5.dat", Read_Ec5_Schduebel_C5, nullptr, &Ec5_Schduebel_C5_Katalog},
    {"ec5_schduebel_c10.dat", Read_Ec5_Schduebel_C10, nullptr, &Ec5_Schduebel_C10_Katalog},
    {"ec5_schduebel_B1.dat", Read_Ec5_Schduebel_B1, nullptr, &Ec5_Schduebel_B1_Katalog},
    {"ec5_schduebel_c2.dat", Read_Ec5_Schduebel_C2, nullptr, &Ec5_Schduebel_C2_Katalog},
    {"ec5_schduebel_c11.dat", Read_Ec5_Schduebel_C11, nullptr, &Ec5_Schduebel_C11_Katalog},
};
constexpr std::size_t kLoaderCount = sizeof kLoaders / sizeof kLoaders[0];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    if (size == 0) return 0;
    const Loader& loader = kLoaders[data[0] % kLoaderCount];
    const std::string path = j7fuzz::Environment().privat + "/" + loader.file;
    j7fuzz::Write_File(path, data + 1, size - 1);
    // As a freshly started program: every table empty and not loaded.
    Reset_Module_States();
    loader.load();
    if (loader.pins) {
        const VM_KATALOG& k = *loader.pins;
        j7fuzz::Check(k.count >= 0 && k.count <= VM_KATALOG_MAX, "a catalogue count outside its table");
        for (int i = 0; i < k.count; ++i)
            j7fuzz::Check(k.stift[i].n_l >= 0 && k.stift[i].n_l <= VM_LAENGEN_MAX, "a length count outside its entry");
    } else {
        const int count = loader.connectors->count;
        j7fuzz::Check(count >= 0 && count <= VM_KATALOG_MAX, "a connector count outside its table");
    }
    j7fuzz::Remove(path);
    return 0;
}
