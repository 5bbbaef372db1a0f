// The version file of an installed program ("<EXEC>/<program>/VERSION").
#include <cstring>
#include <filesystem>

#include "fuzz_support.h"
#include "nad/nad_version_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    const j7fuzz::Folders& env = j7fuzz::Environment();
    // The folder is needed once per process and must exist before Write_File, which creates no
    // folders; the file itself is replaced for each input.
    static const bool made = [&] {
        std::filesystem::create_directories(env.exec + "/j7-frm47");
        return true;
    }();
    (void)made;
    j7fuzz::Write_File(env.exec + "/j7-frm47/VERSION", data, size);
    const char* version = Read_Version_File("j7-frm47");
    j7fuzz::Check(version != nullptr, "an existing version file gives no text");
    // An empty file must therefore give an empty text, not null.
    j7fuzz::Check(std::strlen(version) <= size, "the version text is longer than its file");
    return 0;
}
