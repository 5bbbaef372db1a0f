// The position's input file, read by the data object from its path as the main window
// has it read. An accepted file is written back by the data object's writer and read
// again: the second reading must accept it and write the same bytes (every stored value
// equal at the file's precision). A rejected file is reported once, by its line (the
// reader counts records as the writer puts them on lines, so the number may exceed the
// file's own line count).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "catalogues/vm_katalog.h"
#include "fuzz_support.h"
#include "nad/nad_list.h"

namespace {

struct Catalogue_Versions {
    int v[9];
    static int* const* Fields() {
        static int* const fields[9] = {&Ec5_Nagel_Katalog.version,          &Ec5_Klammer_Katalog.version,
                                       &Ec5_Schraube_Katalog.version,       &Ec5_Spax_S_VG_Katalog.version,
                                       &Ec5_Spax_S_TG_Katalog.version,      &Ec5_Spax_T_TG_Katalog.version,
                                       &Ec5_Assy_Plus_VG_Z_Katalog.version, &Ec5_Assy_Plus_VG_S_Katalog.version,
                                       &Ec5_Sondernagel_Katalog.version};
        return fields;
    }
    void Save() {
        for (int i = 0; i < 9; ++i) v[i] = *Fields()[i];
    }
    void Restore() const {
        for (int i = 0; i < 9; ++i) *Fields()[i] = v[i];
    }
};

// The bytes the object's writer puts into the input file.
std::string Written(FRAM52_DATA& d) {
    j7fuzz::Check(d.write_data() == 1, "the input file cannot be written");
    return j7fuzz::Read_File(Eingabe_Datei);
}

struct Setup {
    Catalogue_Versions versions;
    Setup() {
        const j7fuzz::Folders& env = j7fuzz::Environment();
        for (const char* name : {"Deutschland.NAD", "Standard.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"})
            j7fuzz::Copy_Source_File(std::string("data/rmxdata/NAD/") + name, env.data + "/NAD/" + name);
        std::snprintf(Eingabe_Datei, sizeof Eingabe_Datei, "%s/W12_07.inp", env.privat.c_str());
        std::snprintf(Vorbemerkungen_Datei, sizeof Vorbemerkungen_Datei, "%s/W12_07.vbm", env.privat.c_str());
        NAD_Make_Deutschland_Current();
        versions.Save();
        Reset();
    }
    void Reset() const {
        versions.Restore();
        Eingabe_Version = 0;
        NAD_Make_Deutschland_Current();
        j7fuzz::Remove(Vorbemerkungen_Datei);
        j7fuzz::Clear_Message_Boxes();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    static const Setup setup;
    j7fuzz::Write_File(Eingabe_Datei, data, size);
    auto first = std::make_unique<FRAM52_DATA>();
    if (first->read_data() == 1) {
        const std::string once = Written(*first);
        auto second = std::make_unique<FRAM52_DATA>();
        j7fuzz::Check(second->read_data() == 1, "a file the program wrote is not read again");
        j7fuzz::Check_Equal(once, Written(*second), "the file read again differs from the file written");
    } else {
        j7fuzz::Check(j7fuzz::Message_Box_Count() == 1, "a rejected file is not reported once");
        const std::string message = j7fuzz::Last_Message_Box();
        const std::string prefix = "Fehler beim Lesen der Eingabedatei in Zeile ";
        j7fuzz::Check(message.rfind(prefix, 0) == 0, "a rejected file is not reported by its line");
        j7fuzz::Check(std::atoi(message.c_str() + prefix.size()) >= 1, "the reported line is no line");
    }
    setup.Reset();
    return 0;
}
