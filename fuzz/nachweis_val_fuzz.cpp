// The factor file "nachweis.val" of the private data folder, applied to the factor
// tables (their values from earlier runs do not matter to the reader).
#include "fuzz_support.h"
#include "nachweise/nachweis_val.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Write_File(j7fuzz::Environment().privat + "/nachweis.val", data, size);
    Read_Nachweis_Val();
    return 0;
}
