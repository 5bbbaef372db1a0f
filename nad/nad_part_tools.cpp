#include "nad_part_tools.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>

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

std::string NAD_Real(double value, int decimals) {
    char text[400];
    // A double reads back exactly from at most 17 significant digits; 340 decimals
    // cover the smallest normal magnitude as well.
    for (int p = decimals < 0 ? 0 : decimals; p <= 340; ++p) {
        std::snprintf(text, sizeof text, "%.*f", p, value);
        if (!std::isfinite(value) || std::strtod(text, nullptr) == value) break;
    }
    return text;
}
