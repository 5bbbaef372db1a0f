#include "nad_part_tools.h"

#include <cmath>
#include <cstdarg>

bool NAD_Scan(FILE* f, int items, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = std::vfscanf(f, format, args);
    va_end(args);
    return n == items;
}

bool NAD_Within_Tolerance(double a, double b) {
    return std::fabs(a - b) <= 0.0001;
}

int* NAD_Store_National(int* national, int flag) {
    if (national) *national = flag;
    return national;
}
