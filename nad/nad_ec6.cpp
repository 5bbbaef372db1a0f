/*
 * Holds the masonry partial factors: two sets of starting values, the text form of the section
 * body, a comparison and a copy. Write and Read must keep the same order, which is version,
 * national flag, then the four factors. Apart from the comparison, which returns 0, the functions
 * leave everything untouched when given a null pointer.
 */
#include "nad_ec6.h"

#include "nad_part_tools.h"

namespace {

constexpr int kSectionVersion = 1;

} // namespace

NAD_EC6_PARAMS* Init_NAD_EC6_Parameter(NAD_EC6_PARAMS* p) {
    if (!p) return p;
    p->national = 0;
    p->gamma_M = 1.5;
    p->gamma_M_acc = 1.5;
    p->gamma_M_eq = 1.5;
    p->gamma_M_ser = 1.0;
    return p;
}

NAD_EC6_PARAMS* Init_NAD_EC6_Parameter_NA(NAD_EC6_PARAMS* p) {
    if (!p) return p;
    p->national = 1;
    p->gamma_M = 1.5;
    p->gamma_M_acc = 1.3;
    p->gamma_M_eq = 1.2;
    p->gamma_M_ser = 1.0;
    return p;
}

// Changes the flag alone; the factors keep their values, so this does not load the national set.
NAD_EC6_PARAMS* Set_NAD_EC6_National(NAD_EC6_PARAMS* p, int flag) {
    if (p) p->national = flag;
    return p;
}

void Write_NAD_EC6_Parameter(FILE* f, const NAD_EC6_PARAMS* p) {
    if (!f || !p) return;
    // Writing stops at the first failed output, so nothing is appended after a gap.
    if (std::fprintf(f, " %d\n", kSectionVersion) < 0) return;
    if (std::fprintf(f, " %d\n", p->national) < 0) return;
    if (std::fprintf(f, " %lf", p->gamma_M) < 0) return;
    if (std::fprintf(f, " %lf", p->gamma_M_acc) < 0) return;
    if (std::fprintf(f, " %lf", p->gamma_M_eq) < 0) return;
    std::fprintf(f, " %lf\n", p->gamma_M_ser);
}

int Read_NAD_EC6_Parameter(FILE* f, NAD_EC6_PARAMS* p) {
    if (!f || !p) return 0;
    // A short body leaves zeros, not the defaults, in the fields it does not carry.
    p->national = 0;
    p->gamma_M = 0.0;
    p->gamma_M_acc = 0.0;
    p->gamma_M_eq = 0.0;
    p->gamma_M_ser = 0.0;
    int version = 0;
    if (!NAD_Scan(f, 1, "%d", &version)) return 0;
    // The flag is read before the version is judged, so a version of 0 returns 0 although the flag
    // already holds the file's value.
    if (!NAD_Scan(f, 1, "%d", &p->national) || version <= 0) return 0;
    double* factors[] = {&p->gamma_M, &p->gamma_M_acc, &p->gamma_M_eq, &p->gamma_M_ser};
    for (double* v : factors)
        if (!NAD_Scan(f, 1, "%lf", v)) return 0;
    return 1;
}

int Is_Equal_NAD_EC6_Parameter(const NAD_EC6_PARAMS* a, const NAD_EC6_PARAMS* b) {
    // Two null pointers also count as unequal.
    if (!a || !b || a->national != b->national) return 0;
    return NAD_Within_Tolerance(a->gamma_M, b->gamma_M) && NAD_Within_Tolerance(a->gamma_M_acc, b->gamma_M_acc) &&
                   NAD_Within_Tolerance(a->gamma_M_eq, b->gamma_M_eq) && NAD_Within_Tolerance(a->gamma_M_ser, b->gamma_M_ser)
               ? 1
               : 0;
}

void Copy_NAD_EC6_Parameter(NAD_EC6_PARAMS* dst, const NAD_EC6_PARAMS* src) {
    if (!dst || !src) return;
    *dst = *src;
}
