/*
 * Fills, writes, reads, compares and copies the record of aluminium factors. Comparing, copying
 * and the first nine written values go through kFactors, so its order is also the file's order and
 * has to match the sequence of reads for version 4. Reading names the fields one by one, because
 * older versions hold fewer of them.
 */
#include "nad_ec9.h"

#include "nad_part_tools.h"

namespace {

bool Read_Real(FILE* f, double* v) { return NAD_Scan(f, 1, "%lf", v); }

// The ten factors in record order, from gamma_M0 to C.
constexpr double NAD_EC9_PARAMS::*kFactors[] = {
    &NAD_EC9_PARAMS::gamma_M0,     &NAD_EC9_PARAMS::gamma_M1, &NAD_EC9_PARAMS::gamma_M2,
    &NAD_EC9_PARAMS::gamma_Mp,     &NAD_EC9_PARAMS::gamma_Mw, &NAD_EC9_PARAMS::gamma_Ms_ser,
    &NAD_EC9_PARAMS::gamma_Ms_ult, &NAD_EC9_PARAMS::gamma_Ma, &NAD_EC9_PARAMS::gamma_Mp_ser,
    &NAD_EC9_PARAMS::C,
};

} // namespace

NAD_EC9_PARAMS* Init_NAD_EC9_Parameter(NAD_EC9_PARAMS* p) {
    if (!p) return p;
    p->national = 0;
    p->version = NAD_EC9_VERSION;
    p->gamma_M0 = 1.1;
    p->gamma_M1 = 1.1;
    p->gamma_M2 = 1.25;
    p->gamma_Mp = 1.25;
    p->gamma_Mw = 1.25;
    p->gamma_Ms_ser = 1.1;
    p->gamma_Ms_ult = 1.25;
    p->gamma_Ma = 3.0;
    p->gamma_Mp_ser = 1.0;
    p->C = 1.2;
    return p;
}

// Differs from the plain defaults in the flag alone; the factors are the same.
NAD_EC9_PARAMS* Init_NAD_EC9_Parameter_NA(NAD_EC9_PARAMS* p) {
    if (Init_NAD_EC9_Parameter(p)) p->national = 1;
    return p;
}

NAD_EC9_PARAMS* Set_NAD_EC9_National(NAD_EC9_PARAMS* p, int flag) {
    if (p) p->national = flag;
    return p;
}

void Write_NAD_EC9_Parameter(FILE* f, const NAD_EC9_PARAMS* p) {
    if (!f || !p) return;
    // The constant is written, not p->version: a part read from an older body goes out in the
    // version 4 layout.
    if (std::fprintf(f, " %d\n", NAD_EC9_VERSION) < 0) return;
    if (std::fprintf(f, " %d\n", p->national) < 0) return;
    // The nine partial factors on one line, C on its own.
    for (int i = 0; i < 9; ++i)
        if (std::fprintf(f, i == 8 ? " %lf\n" : " %lf", p->*kFactors[i]) < 0) return;
    std::fprintf(f, " %lf\n", p->C);
}

int Read_NAD_EC9_Parameter(FILE* f, NAD_EC9_PARAMS* p) {
    if (!f || !p) return 0;
    // Defaults come first, so factors that a short or older body does not reach keep them. Version
    // 1 holds gamma_M0, gamma_M2 and gamma_Mp, version 2 adds the five up to gamma_Mp_ser, version
    // 3 adds C and version 4 gamma_M1.
    Init_NAD_EC9_Parameter(p);
    int version = 0;
    if (!NAD_Scan(f, 1, "%d", &version) || !NAD_Scan(f, 1, "%d", &p->national)) return 0;
    p->version = version;
    if (version <= 0) return 0;
    if (version < 4) {
        // Older bodies carry no gamma_M1; it takes the value of gamma_M0.
        if (!Read_Real(f, &p->gamma_M0) || !Read_Real(f, &p->gamma_M2)) return 0;
        p->gamma_M1 = p->gamma_M0;
    } else {
        if (!Read_Real(f, &p->gamma_M0) || !Read_Real(f, &p->gamma_M1) || !Read_Real(f, &p->gamma_M2))
            return 0;
    }
    if (!Read_Real(f, &p->gamma_Mp)) return 0;
    if (version == 1) return 1;
    if (!Read_Real(f, &p->gamma_Mw) || !Read_Real(f, &p->gamma_Ms_ser) ||
        !Read_Real(f, &p->gamma_Ms_ult) || !Read_Real(f, &p->gamma_Ma) || !Read_Real(f, &p->gamma_Mp_ser))
        return 0;
    if (version < 3) return 1;
    return Read_Real(f, &p->C) ? 1 : 0;
}

int Is_Equal_NAD_EC9_Parameter(const NAD_EC9_PARAMS* a, const NAD_EC9_PARAMS* b) {
    // A null part equals nothing, not even another null part.
    if (!a || !b || a->national != b->national) return 0;
    for (auto m : kFactors)
        if (!NAD_Within_Tolerance(a->*m, b->*m)) return 0;
    return 1;
}

// The version of dst stays as it was.
void Copy_NAD_EC9_Parameter(NAD_EC9_PARAMS* dst, const NAD_EC9_PARAMS* src) {
    if (!dst || !src) return;
    dst->national = src->national;
    for (auto m : kFactors) dst->*m = src->*m;
}
