/*
 * Passes its variadic targets to vfscanf and compares the conversion count.
 */
#include "nad_scan.h"

#include <cstdarg>

bool NAD_Scan(FILE* f, int items, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = std::vfscanf(f, format, args);
    va_end(args);
    return n == items;
}
