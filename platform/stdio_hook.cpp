#include "stdio_hook.h"

#include <string>

#include "platform_record.h"

namespace {
const STDIO_FCT_TABLE* g_table = nullptr;
}

int RMXSetStdioFctPtr(const STDIO_FCT_TABLE* table) {
    platform::Record_Call("RMXSetStdioFctPtr", {table ? std::to_string(table->count) : "(null)"});
    if (!table || table->count != 18) return 0;
    g_table = table;
    return 1;
}

const STDIO_FCT_TABLE* RMXGetStdioFctPtr() { return g_table; }
