// An application rule file ("<EXEC>/<folder>/APP<number>.DEF"), scanned as the annex
// store scans the rule files, with the environment naming its application so that the
// entry is selected and its rule strings are asked.
#include <cstdlib>
#include <filesystem>

#include "fuzz_support.h"
#include "nad/nad_application.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    static const std::string path = [] {
        const std::string folder = j7fuzz::Environment().exec + "/Statik";
        std::filesystem::create_directories(folder);
        setenv("RMX_APPLICATION_NUMBER", "115", 1);
        return folder + "/APP0115.DEF";
    }();
    j7fuzz::Write_File(path, data, size);
    NAD_Forget_Application_Files();
    NAD_Scan_Application_Files();
    const NAD_APP_TABLE* t = NAD_Application_Table();
    j7fuzz::Check(t->count >= 0 && t->count <= 1, "one rule file gives more than one entry");
    for (unsigned part = 0; part <= NAD_APP_PARTS; ++part)
        for (int row = -1; row < 120; ++row) NAD_Rule_Applies(part, row);
    NAD_Rules_Detailed();
    return 0;
}
