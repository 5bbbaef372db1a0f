// The connection kernel on any record: "name=value" lines as the probe reads them (every
// field of STIFT_INPUT, its arrays and user screws, and the annex), any number strtod
// reads among the values. Whatever the record holds, the kernel ends; when it returns 0,
// every field of the result is finite and none is below 0 (the Simpson nails' plate
// weight -1 excepted); a refusal of the input check is what the kernel returns.
#include <string>

#include "catalogues/vm_katalog.h"
#include "fuzz_support.h"
#include "kernel/stift_felder.h"
#include "kernel/stift_probe.h"
#include "rmx_env.h"

namespace {

// The program's own fastener catalogues, read once.
void Kataloge_Laden() {
    static const bool geladen = [] {
        Set_CurOb_Privat_Datapath((std::string(J7_SOURCE_DIR) + "/data/private").c_str());
        Stift_Kataloge_Laden();
        Duebel_Kataloge_Laden();
        return true;
    }();
    (void)geladen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    Kataloge_Laden();
    j7fuzz::Memory_File in(data, size);
    STIFT_PROBE_FALL fall;
    if (!Stift_Probe_Lesen(in.get(), nullptr, &fall)) return 0;
    STIFT_RESULT r{};
    int pruefung = 0;
    const int code = Stift_Probe_Rechnen(fall, &r, &pruefung);
    j7fuzz::Check(pruefung == 0 || code == pruefung, "the kernel went past a refusal of its input check");
    if (code != 0) return 0;
    if (const char* feld = Stift_Ergebnis_Verletzt(r)) {
        const std::string was = std::string("a successful calculation left ") + feld + " not finite or below 0";
        j7fuzz::Check(false, was.c_str());
    }
    return 0;
}
