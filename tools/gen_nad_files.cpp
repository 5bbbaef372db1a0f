// Writes the national-annex files that ship with the program, "Standard.NAD" and
// "Deutschland.NAD", from the code's defaults.
//
// Usage (from a configured build folder):
//   cmake --build <build> --target gen_nad_files
//   <build>/nad/gen_nad_files <source>/data/rmxdata/NAD
//
// The output is committed; the store's tests check that it still matches the code.
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "nad_file.h"
#include "nad_fixed_annexes.h"
#include "paths.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder NAD of the data folder>\n", argv[0]);
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    auto set = std::make_unique<NAD_PARAMETER_SET>();
    for (int which : {NAD_FIXED_STANDARD, NAD_FIXED_DEUTSCHLAND}) {
        NAD_Fixed_Annex_Set(which, set.get());
        const std::string path = platform::Path_Join(argv[1], std::string(NAD_Fixed_Annex_File(which)) + ".NAD");
        FILE* f = std::fopen(path.c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
        NAD_Write_File(f, set.get());
        const bool ok = std::ferror(f) == 0;
        if (std::fclose(f) != 0 || !ok) {
            std::fprintf(stderr, "%s: error writing %s\n", argv[0], path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
