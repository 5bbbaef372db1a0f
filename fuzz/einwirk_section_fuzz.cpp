// The action section "EINWIRK-2003" of a host's data file, read from a stream as the
// host hands its open data file over. What was read is written back and read again: the
// second reading writes the same bytes. The scan of the load objects (what verifications
// name by number) reads the input too, and of the section written it gives the model's.
#include "einw_nchw_uses.h"
#include "einwirk_2003.h"
#include "einwirkungen.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    j7fuzz::Check_Read_Again(
        data, size, [](FILE* f) { Read_Einwirk_2003(f); }, [](FILE* f) { Write_Einwirk_2003(f); },
        "the action section read again differs from the section written");
    {
        j7fuzz::Memory_File in(data, size);
        Scan_Einwirk_2003(in.get());
    }
    const std::string written = j7fuzz::Written([](FILE* f) { Write_Einwirk_2003(f); });
    j7fuzz::Memory_File again(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    j7fuzz::Check(Scan_Einwirk_2003(again.get()) == Einw_Load_Items(),
                  "the scan of the section written differs from the model's load objects");
    Free_All_Einwirkungen();
    return 0;
}
