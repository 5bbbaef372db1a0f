// The user's store of load definitions ("<ZUDO>/Einwirk.def"): its index, and every
// entry of the index scanned for its load objects and loaded into the action model.
#include "einwirk_2003.h"
#include "einwirk_def_store.h"
#include "einwirkungen.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Write_File(j7fuzz::Environment().zudo + "/Einwirk.def", data, size);
    const int count = Read_Einwirk_Def_Index();
    j7fuzz::Check(count >= 0 && count <= EINW_DEF_INDEX_MAX, "an index count outside the index");
    for (int i = 0; i < count; ++i) {
        j7fuzz::Check(Get_Einw_Def_Entry(i) != nullptr, "an entry of the index is missing");
        Einwirk_Def_Read(i, [](FILE* f) { Scan_Einwirk_2003(f); });
        Einwirk_Def_Load(i);
    }
    Free_All_Einwirkungen();
    return 0;
}
