// The action section "EINWIRK-2003" of a host's data file, read from a stream as the
// host hands its open data file over. What was read is written back and read again: the
// second reading writes the same bytes.
#include "einwirk_2003.h"
#include "einwirkungen.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    j7fuzz::Check_Read_Again(
        data, size, [](FILE* f) { Read_Einwirk_2003(f); }, [](FILE* f) { Write_Einwirk_2003(f); },
        "the action section read again differs from the section written");
    Free_All_Einwirkungen();
    return 0;
}
