#pragma once
// Output through the program's stdio table: the paragraph and picture writers call
// the fprintf entry of the table that the program handed to the environment library
// at start-up, so their bytes land in the same stream as every other writer's. Before
// a table was handed over, the runtime's fprintf does the same.
#include <cstdio>

#include "stdio_hook.h"

// Returns the entry's result: negative on a write error.
template <typename... Args>
int Lqt_Stdio_Fprintf(FILE* f, const char* format, Args... args) {
    const STDIO_FCT_TABLE* table = RMXGetStdioFctPtr();
    if (table && table->fprintf) return table->fprintf(f, format, args...);
    return std::fprintf(f, format, args...);
}
