#include "nad_ec1.h"

int Read_NAD_EC1_Definitions(NAD_EC1_TABLES*) {
    return 0;
}

void Init_NAD_EC1_Tables(NAD_EC1_TABLES* t) {
    if (!t) return;
    t->psi_mode = 2;
    t->psi_mode_wind = 2;
}
