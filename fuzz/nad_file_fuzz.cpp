// The national-annex file, read from a stream as the annex loader reads it. An accepted
// file is written back by the annex writer and read again: the second reading writes
// the same bytes (where the format lets the first writing change the set, the third). A
// rejected file leaves the set as it was.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "nad/nad_file.h"
#include "nad/nad_parameter_set.h"

namespace {

std::string Written(const NAD_PARAMETER_SET& set) {
    return j7fuzz::Written([&](FILE* f) { NAD_Write_File(f, &set); });
}

// A scratch set with the defaults (without EC1 tables, which the file does not hold).
struct Scratch_Set {
    NAD_PARAMETER_SET set;
    Scratch_Set() {
        std::memset(&set, 0, sizeof set);
        NAD_Set_Defaults(&set);
    }
    ~Scratch_Set() { Free_NAD_EC1_Tables(&set.ec1); }
};

// The set read from an annex file that the writer wrote, written again.
std::string Read_And_Written(const std::string& file) {
    Scratch_Set again;
    j7fuzz::Memory_File in(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    j7fuzz::Check(NAD_Read_File(in.get(), &again.set) == 1, "a written annex file is not read again");
    return Written(again.set);
}

// What the format lets the first writing change, after which the file reads as it is
// written: a damaged concrete body keeps what was read before the damage, unchecked (a
// national set keeps its k and k_m), and is written as a whole body that the next reading
// checks; the timber body carries five values twice, with six decimals (skipped by the
// reader) and with two (kept), so a value read with more decimals is cut by the first
// writing.
bool Normalised_By_The_First_Writing(const NAD_PARAMETER_SET& set) {
    if (set.ec2.version == 0) return true;
    const NAD_EC5_PARAMS& t = set.ec5;
    for (double v :
         {t.gamma_M_solid_timber, t.gamma_M_glulam, t.gamma_M_accidental, t.kcr_solid_glulam, t.kcr_other}) {
        char two_decimals[400];
        std::snprintf(two_decimals, sizeof two_decimals, "%.2f", v);
        if (std::strtod(two_decimals, nullptr) != v) return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    static const std::string defaults = Written(Scratch_Set().set);
    Scratch_Set first;
    j7fuzz::Memory_File in(data, size);
    if (NAD_Read_File(in.get(), &first.set) != 1) {
        j7fuzz::Check_Equal(defaults, Written(first.set), "a rejected annex file changed the set");
        return 0;
    }
    const std::string once = Written(first.set);
    const std::string twice = Read_And_Written(once);
    if (Normalised_By_The_First_Writing(first.set)) {
        j7fuzz::Check_Equal(twice, Read_And_Written(twice), "the annex file read again differs from the file written");
        return 0;
    }
    j7fuzz::Check_Equal(once, twice, "the annex file read again differs from the file written");
    return 0;
}
