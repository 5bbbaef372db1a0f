#include "nad_version_file.h"

#include <cstdio>
#include <cstring>

#include "nad_paths.h"
#include "paths.h"
#include "textfile.h"

namespace {

constexpr int kVersionLineSize = 256; // at most 255 characters of a line

} // namespace

const char* Read_Version_File(const char* program_folder) {
    static char version[kVersionLineSize];
    const char* exec = NAD_Process_Folder("EXEC");
    if (!exec || !program_folder) return nullptr;
    const std::string path = platform::Path_Join(platform::Path_Join(exec, program_folder), "VERSION");
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return nullptr;

    // The first line without its line end; an empty file gives an empty text (the
    // line end is taken off only where there is one, never before the buffer).
    Read_Line_Bounded(f, version, kVersionLineSize);
    const size_t len = std::strlen(version);

    // A patch level: "<12" anywhere in a later line makes the last two characters "12".
    char line[kVersionLineSize];
    while (!(Read_Line_Bounded(f, line, kVersionLineSize) == 1 && std::feof(f))) {
        if (len < 2) continue;
        for (const char* p = std::strchr(line, '<'); p; p = std::strchr(p + 1, '<')) {
            if (p[1] == '\0' || p[2] == '\0') continue; // fewer than two characters follow
            version[len - 2] = p[1];
            version[len - 1] = p[2];
        }
    }
    std::fclose(f);
    return version;
}
