#pragma once
// Loads the program's own fastener catalogues (data/private) for the calling test case:
// every case starts with empty tables, and a table already loaded in this case is not
// read again. The private data folder is restored.
#include <string>

#include "catalogues/vm_katalog.h"
#include "rmx_env.h"

namespace {

inline void Duebelkataloge_Laden() {
    const std::string alt = CurOb_Privat_Datapath() ? CurOb_Privat_Datapath() : "";
    Set_CurOb_Privat_Datapath((std::string(J7_SOURCE_DIR) + "/data/private").c_str());
    Stift_Kataloge_Laden();
    Duebel_Kataloge_Laden();
    Set_CurOb_Privat_Datapath(alt.c_str());
}

} // namespace
