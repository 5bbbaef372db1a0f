// The verification section "NACHWEISE-2003" of a host's data file, read from a stream
// with the shipped type file. What was read is written back and read again: the second
// reading writes the same bytes.
#include "fuzz_support.h"
#include "nachweise_2003.h"
#include "nchw_data.h"
#include "nchw_typ.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    static const bool types = [] {
        j7fuzz::Copy_Source_File("data/private/nachweis.def", j7fuzz::Environment().privat + "/nachweis.def");
        return Read_Nachweis_Def() == 1;
    }();
    j7fuzz::Check(types, "the shipped type file cannot be read");
    j7fuzz::Check_Read_Again(
        data, size, [](FILE* f) { Read_Nachweise_2003(f); }, [](FILE* f) { Write_Nachweise_2003(f); },
        "the verification section read again differs from the section written");
    Free_Nachweis_Data();
    return 0;
}
