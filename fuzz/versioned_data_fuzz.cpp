// A versioned text data file with concrete and reinforcing-steel records, read from a
// stream as the host's data file is read: the data version, then records of both kinds
// until one cannot be read.
#include "beton_datei.h"
#include "foundation/versioned_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    if (size == 0) return 0;
    j7fuzz::Memory_File in(data + 1, size - 1);
    if (Read_Data_Version(in.get(), 9.0) != 0) return 0;
    // The first byte orders the records: bit k set, record k is steel, else concrete.
    for (int k = 0; k < 8; ++k) {
        int fehler;
        if (data[0] & (1 << k)) {
            BETONSTAHL_GUETE s{};
            fehler = Betonstahl_Lesen(&s);
        } else {
            BETON_GUETE b{};
            fehler = Beton_Lesen(&b);
        }
        if (fehler) break;
    }
    return 0;
}
