/*
 * Holds the program's stdio function table by pointer, so the table must outlive its use; a
 * refused table leaves the earlier one in place.
 */
#include "stdio_hook.h"

#include <string>

#include "platform_record.h"

const STDIO_FCT_TABLE* RMX_STDIO_FCT = nullptr;

int RMXSetStdioFctPtr(const STDIO_FCT_TABLE* table) {
    platform::Record_Call("RMXSetStdioFctPtr", {table ? std::to_string(table->count) : "(null)"});
    if (!table || table->count != 18) return 0;
    RMX_STDIO_FCT = table;
    return 1;
}

const STDIO_FCT_TABLE* RMXGetStdioFctPtr() { return RMX_STDIO_FCT; }
