// The load-case factor record of a combination type, read from a stream. What was read
// is written back and read again: the second reading writes the same bytes.
#include "fuzz_support.h"
#include "lf_faktoren.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    LF_FAKTOREN* record = nullptr;
    j7fuzz::Check_Read_Again(
        data, size, [&record](FILE* f) { record = Read_LF_Faktoren(f, record); },
        [&record](FILE* f) { Write_LF_Faktoren(f, record); },
        "the load-case factor record read again differs from the record written");
    Free_LF_Faktoren(record);
    return 0;
}
