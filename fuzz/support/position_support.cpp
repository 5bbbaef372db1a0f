/*
 * Brings the program's global state to a known starting point for targets that need a whole
 * position. Position_Setup does the file copies and path names once per process and ends in
 * Daten_Neu. Daten_Neu can be called again by itself to drop what an input left in Daten.
 */
#include "position_support.h"

#include <cstdio>
#include <filesystem>
#include <new>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "catalogues/vm_katalog.h"
#include "fuzz_support.h"
#include "nad/nad_list.h"

namespace j7fuzz {

void Position_Setup() {
    static const bool fertig = [] {
        const Folders& env = Environment();
        for (const char* name : {"Deutschland.NAD", "Standard.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"})
            Copy_Source_File(std::string("data/rmxdata/NAD/") + name, env.data + "/NAD/" + name);
        for (const auto& e : std::filesystem::directory_iterator(std::string(J7_SOURCE_DIR) + "/data/private"))
            if (e.path().extension() == ".dat")
                Copy_Source_File("data/private/" + e.path().filename().string(), env.privat + "/" + e.path().filename().string());
        std::snprintf(Eingabe_Datei, sizeof Eingabe_Datei, "%s/W12_07.inp", env.temp.c_str());
        std::snprintf(Vorbemerkungen_Datei, sizeof Vorbemerkungen_Datei, "%s/W12_07.vbm", env.temp.c_str());
        std::snprintf(Lqt_Datei, sizeof Lqt_Datei, "%s/W12_07.lqt", env.temp.c_str());
        std::snprintf(Ini_Datei, sizeof Ini_Datei, "%s/W12_07.ini", env.temp.c_str());
        // Daten_Neu sets the annex again at its end; this earlier call makes it current while
        // Daten is rebuilt and the catalogues are read.
        NAD_Make_Deutschland_Current();
        Daten_Neu();
        return true;
    }();
    (void)fertig;
}

void Daten_Neu() {
    // Rebuilt in place, so the address of Daten stays valid, but pointers to anything the old
    // object owned do not.
    Daten.~FRAM52_DATA();
    new (&Daten) FRAM52_DATA();
    Read_Ec5_Simpson_CNA();
    Read_Ec5_Simpson_CSA();
    NAD_Make_Deutschland_Current();
}

} // namespace j7fuzz
