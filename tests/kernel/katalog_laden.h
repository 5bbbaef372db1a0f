#pragma once
// Loads the program's own connector catalogues (data/private) for the calling test case:
// every case starts with empty tables, and a table already loaded in this case is not
// read again. The private data folder is restored.
#include <string>

#include "rmx_env.h"
#include "vm_katalog.h"

namespace {

inline void Duebelkataloge_Laden() {
    const std::string alt = CurOb_Privat_Datapath() ? CurOb_Privat_Datapath() : "";
    Set_CurOb_Privat_Datapath((std::string(J7_SOURCE_DIR) + "/data/private").c_str());
    for (auto laden : {Read_Ec5_Ringduebel_A1, Read_Ec5_Schduebel_C1, Read_Ec5_Schduebel_C5,
                       Read_Ec5_Schduebel_C10, Read_Ec5_Schduebel_B1, Read_Ec5_Schduebel_C2,
                       Read_Ec5_Schduebel_C11})
        laden();
    Init_Stabduebel_Bolzen();
    Set_CurOb_Privat_Datapath(alt.c_str());
}

} // namespace
