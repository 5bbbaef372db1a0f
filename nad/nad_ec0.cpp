#include "nad_ec0.h"

#include <cstring>

void Init_NAD_EC0_Parameter(NAD_EC0_PARAMS* p) {
    if (!p) return;
    std::memset(p, 0, sizeof *p);
}
