#include "mat_typ.h"

// The codes arrive as unsigned values, so the negative codes are compared in that form.
static constexpr uint32_t U(int typ) { return static_cast<uint32_t>(typ); }

int Is_Mat_Stegtraeger(uint32_t typ) {
    return typ == U(MAT_STEICO_JOIST) || typ == U(MAT_STEICO_WALL);
}

int Is_Mat_Holz_oder_BSP(uint32_t typ) {
    return typ == U(MAT_NADELHOLZ) || typ == U(MAT_LAUBHOLZ) || typ == U(MAT_BSP);
}

int Is_Mat_Brettschichtholz(uint32_t typ) {
    return typ == U(MAT_BSH_EC) || typ == U(MAT_BSH_DIN);
}

int Is_Mat_Holz_BSH_BSP(uint32_t typ) {
    return Is_Mat_Holz_oder_BSP(typ) || Is_Mat_Brettschichtholz(typ);
}
