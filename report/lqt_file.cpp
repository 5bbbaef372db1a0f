/*
 * Copies a text while turning each "%%" into one "%"; if the buffer is too small, the result is
 * emptied, not cut.
 */
#include "lqt_file.h"

int Lqt_Collapse_Percent(char* out, size_t size, const char* text) {
    if (!out || !text) return -1;
    size_t n = 0;
    for (const char* p = text; *p; ++p) {
        // Pairs are taken from the left, so "%%%" becomes "%%".
        if (p[0] == '%' && p[1] == '%') ++p;
        if (n + 1 >= size) {
            if (size > 0) out[0] = '\0';
            return -1;
        }
        out[n++] = *p;
    }
    if (size == 0) return -1;
    out[n] = '\0';
    return static_cast<int>(n);
}
