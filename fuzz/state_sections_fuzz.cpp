// The settings sections of a host's text data file, read from a stream as the host
// hands its open data file over: "EINWIRK-STATE", "EINWIRK-ARGS", "NACHWEISE-STATE" and
// "NACHWEISE-ARGS" (each reader finds its own keyword from the start of the file).
#include "einwirk_state_args.h"
#include "fuzz_support.h"
#include "nachweise_state_args.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    j7fuzz::Memory_File in(data, size);
    EINW_CONFIG einw{};
    Read_Einwirk_State(in.get(), &einw);
    Free_Einwirk_Args(Read_Einwirk_Args(in.get()));
    NCHW_CONFIG nchw{};
    Read_Nachweise_State(in.get(), &nchw);
    Free_Nachweise_Args(Read_Nachweise_Args(in.get()));
    return 0;
}
