// The two special objects of an export block: the block header, which names the
// position and program that wrote the block, and the end-of-block object.
#include "platform/rmx_env.h"
#include "rmxexport.h"

namespace {
constexpr const char* kHeaderName = "RMXExportObject_Header";
constexpr const char* kEndName = "End_Of_RMXExportBlock";
constexpr int kHeaderInts = 3;
constexpr int kHeaderTexts = 6;
} // namespace

// The caller owns the result and releases it with RMXExport_Free_Object; a failed text copy gives
// null too, so a header with only part of its texts never gets out.
RMXExportParam_Obj* RMXExport_New_Header() {
    RMXExportParam_Obj* header = RMXExport_New_Object(RMXEXPORT_TYPE_HEADER, 1, 0, kHeaderName, 0, nullptr);
    if (!header) return nullptr;
    const int ints[kHeaderInts] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* const texts[kHeaderTexts] = {CurOb_Filername(),    CurOb_Basicname(),    CurOb_Suffixname(),
                                             CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (!RMXParam_Put_Values(&header->values, ints, nullptr, kHeaderInts, nullptr, nullptr, nullptr, 0, nullptr, texts,
                             nullptr, kHeaderTexts, nullptr)) {
        RMXExport_Free_Object(header);
        return nullptr;
    }
    return header;
}

// A null header means one made for this call and freed again; a header passed in stays with the
// caller.
int RMXExport_Write_Header(FILE* f, const RMXExportParam_Obj* header) {
    if (header) return RMXExport_Write_Object(f, header);
    RMXExportParam_Obj* fresh = RMXExport_New_Header();
    const int ok = RMXExport_Write_Object(f, fresh);
    RMXExport_Free_Object(fresh);
    return ok;
}

RMXExportParam_Obj* RMXExport_Read_Header(FILE* f) {
    RMXExportParam_Obj* object = RMXExport_Read_Object(f);
    if (!object) return nullptr;
    // Gives the values a fixed shape: a header stored with 1 int and 8 texts comes back with 3
    // ints, the last two 0, and 6 texts, the other two freed.
    if (object->head.type != RMXEXPORT_TYPE_HEADER ||
        !RMXParam_Resize_Values(&object->values, kHeaderInts, 0, kHeaderTexts)) {
        RMXExport_Free_Object(object);
        return nullptr;
    }
    return object;
}

int RMXExport_Write_End_Of_Block(FILE* f, int number) {
    // Made once and kept for the rest of the process.
    static RMXExportParam_Obj* end_of_block = nullptr;
    if (!end_of_block) end_of_block = RMXExport_New_Object(RMXEXPORT_TYPE_END_OF_BLOCK, number, -1, kEndName, 0, nullptr);
    if (!end_of_block) return 0;
    // The kept object still carries the number of an earlier call: after a call with 1, a call
    // with 2 would write 1 again without this line.
    end_of_block->head.number = number;
    return RMXExport_Write_Object(f, end_of_block);
}
