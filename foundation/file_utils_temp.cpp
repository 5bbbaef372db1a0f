#include "file_utils_temp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "file_services.h"
#include "rmx_env.h"

namespace {

struct TempSlot {
    FILE* file = nullptr;
    std::string name;
};
TempSlot slots[TEMP_FILE_SLOTS];

// Creates and opens a fresh temporary file: first in the TEMP folder with the prefix
// "RMX", then in the system's temporary folder with "RMX_". The descriptor that
// created the file is the one opened, so no other process can slip a file in between.
FILE* Open_Temp(const char* mode, std::string& name) {
    const char* temp = RMXGetEnv("TEMP");
    FILE* f = nullptr;
    if (temp && *temp) f = platform::Open_Temp_Stream(temp, "RMX", ".TMP", mode, &name);
    if (!f) f = platform::Open_Temp_Stream(nullptr, "RMX_", ".TMP", mode, &name);
    if (f && name.size() >= static_cast<size_t>(TEMP_FILE_NAME_SIZE)) {
        std::fclose(f);
        std::remove(name.c_str());
        f = nullptr;
    }
    if (!f) name.clear();
    return f;
}

} // namespace

char* Temp_File_Name(char* dst) {
    if (!dst) return nullptr;
    std::string name;
    FILE* f = Open_Temp("w", name);
    if (!f) {
        dst[0] = '\0';
        return nullptr;
    }
    std::fclose(f);
    std::remove(name.c_str());
    // Only the name and its NUL: the caller's buffer may be just long enough.
    std::memcpy(dst, name.c_str(), name.size() + 1);
    return dst;
}

FILE* Temp_File_Open(const char* mode) {
    if (!mode) return nullptr;
    for (TempSlot& slot : slots) {
        if (slot.file) continue;
        std::string name;
        FILE* f = Open_Temp(mode, name);
        if (!f) return nullptr;
        slot.file = f;
        slot.name = name;
        return f;
    }
    return nullptr;
}

int Temp_File_Close(FILE* f) {
    if (!f) return 0;
    for (TempSlot& slot : slots) {
        if (slot.file != f) continue;
        const bool closed = std::fclose(f) == 0;
        std::remove(slot.name.c_str());
        slot.file = nullptr;
        slot.name.clear();
        return closed ? 1 : 0;
    }
    return 0;
}
