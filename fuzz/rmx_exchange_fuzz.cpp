// The exchange blocks of the integration environment: export objects (with their heads,
// values, comments and payloads) read one after another, and keyed result blocks found
// from the file start. Whatever the bytes say, no reader leaves its buffers, and what
// was read is written back, read again and written to the same bytes.
#include <string>

#include "fuzz_support.h"
#include "propsheet/rmxlib/rmxexport.h"
#include "propsheet/rmxlib/rmxexport_result.h"

namespace {

constexpr int kMaxBlocks = 200;

std::string Object_Bytes(const RMXExportParam_Obj* object) {
    return j7fuzz::Written([&](FILE* f) { RMXExport_Write_Object(f, object); });
}

std::string Result_Bytes(const QLF_KEY_RECORD* record) {
    return j7fuzz::Written([&](FILE* f) { QLF_Write_Result(f, record); });
}

void Objects(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Memory_File file(data, size);
    for (int i = 0; i < kMaxBlocks; ++i) {
        RMXExportParam_Obj* object = RMXExport_Read_Object(file.get());
        if (!object) break;
        const std::string written = Object_Bytes(object);
        RMXExport_Free_Object(object);
        j7fuzz::Memory_File again(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
        RMXExportParam_Obj* back = RMXExport_Read_Object(again.get());
        j7fuzz::Check(back != nullptr, "a written export object cannot be read");
        j7fuzz::Check_Equal(Object_Bytes(back), written, "an export object reads back differently");
        QLF_LOCAL_SYSTEM system;
        RMXExport_Local_System(back, &system, 2, 1);
        QLF_REFERENCE reference;
        RMXExport_Get_Reference(back, &reference);
        RMXExport_Free_Object(back);
    }
}

void Results(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Memory_File file(data, size);
    for (int i = 0; i < kMaxBlocks; ++i) {
        QLF_RESULT_RECORD record;
        QLF_Init_Result(&record);
        const int found = QLF_Read_Next_Result(file.get(), nullptr, &record);
        const std::string written = found ? Result_Bytes(&record) : std::string();
        double components[13];
        QLF_Result_Components(&record, nullptr, 13, components);
        QLF_Free_Result_Values(&record);
        if (!found) break;
        j7fuzz::Memory_File again(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
        QLF_Init_Result(&record);
        j7fuzz::Check(QLF_Read_Next_Result(again.get(), nullptr, &record) == 1, "a written result block cannot be read");
        j7fuzz::Check_Equal(Result_Bytes(&record), written, "a result block reads back differently");
        QLF_Free_Result_Values(&record);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    Objects(data, size);
    Results(data, size);
    return 0;
}
