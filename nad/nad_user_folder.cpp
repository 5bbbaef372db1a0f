#include "nad_user_folder.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "nad_ec2_section.h"
#include "nad_file.h"
#include "nad_find_section.h"
#include "nad_parameter_set.h"
#include "nad_paths.h"
#include "paths.h"
#include "textfile.h"

namespace {

constexpr int kUserLineSize = 300; // at most 299 characters of a line

void Report_Error(int code) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", code);
    std::fflush(stdout);
}

// One "#NAD" block, read from behind its first line into the scratch set: flag picture
// index and name, then the parts in their collection-block form. Each part reader finds
// its sub-block forward from where the one before stopped, up to the next "#NAD" line:
// the EC2 body right after the name, then EC3, EC5 and the EC0 sub-block.
void Read_Collection_Block(FILE* f, NAD_PARAMETER_SET* scratch) {
    NAD_Set_Defaults(scratch);
    int flag = scratch->flag_index;
    char name[NAD_NAME_SIZE];
    NAD_Read_Header(f, &flag, name, nullptr);
    Read_NAD_EC2_Parameter(f, &scratch->ec2);
    Read_NAD_EC3_Parameter(f, &scratch->ec3, 0);
    Read_NAD_EC5_Parameter(f, &scratch->ec5, 0);
    Read_NAD_EC0_Parameter(f, &scratch->ec0, 0);
    scratch->flag_index = flag;
    scratch->national = 0;
    std::memcpy(scratch->name, name, sizeof scratch->name);
}

void Split_Collection_File(const char* zudo) {
    FILE* f = std::fopen(platform::Path_Join(zudo, NAD_COLLECTION_FILE).c_str(), "r");
    if (!f) return;
    auto scratch = std::make_unique<NAD_PARAMETER_SET>();
    char line[kUserLineSize];
    int n = 1;
    while (!(Read_Line_Bounded(f, line, kUserLineSize) == 1 && std::feof(f))) {
        if (std::strncmp(line, NAD_COLLECTION_STOP, std::strlen(NAD_COLLECTION_STOP)) != 0) continue;
        Read_Collection_Block(f, scratch.get());
        NAD_Write_User_File(n, scratch.get());
        ++n; // also when the file could not be written
    }
    std::fclose(f);
}

} // namespace

void Safeguard_Proper_Version() {
    const char* zudo = NAD_Env_Folder("ZUDO");
    if (!zudo) {
        Report_Error(1);
        return;
    }
    const std::filesystem::path folder = NAD_User_Annex_Folder(zudo);
    std::error_code ec;
    if (std::filesystem::exists(folder, ec)) return;
    if (!std::filesystem::create_directory(folder, ec)) {
        Report_Error(2);
        return;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        Report_Error(3);
        return;
    }
    Split_Collection_File(zudo);
}
