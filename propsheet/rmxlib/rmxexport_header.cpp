// The end-of-block object of an export block.
#include "rmxexport.h"

namespace {
constexpr const char* kEndName = "End_Of_RMXExportBlock";
} // namespace

int RMXExport_Write_End_Of_Block(FILE* f, int number) {
    // Made once and kept for the rest of the process.
    static RMXExportParam_Obj* end_of_block = nullptr;
    if (!end_of_block) end_of_block = RMXExport_New_Object(RMXEXPORT_TYPE_END_OF_BLOCK, number, -1, kEndName, 0, nullptr);
    if (!end_of_block) return 0;
    end_of_block->head.number = number;
    return RMXExport_Write_Object(f, end_of_block);
}
