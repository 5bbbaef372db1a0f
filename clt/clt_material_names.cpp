#include "clt/clt_material_names.h"

#include <cstdio>

#include "catalogues/holz_gueten.h"

namespace {

constexpr const char* kNichtDefiniert = "nicht definiertes Material";

// Material word of the timber types with a grade table of their own.
const char* Material_Wort(MAT_TYP typ) {
    switch (typ) {
    case MAT_NADELHOLZ: return "Nadelvollholz";
    case MAT_LAUBHOLZ: return "Laubholz";
    case MAT_BSH_EC: return "Brettschichtholz EC";
    case MAT_BSH_DIN: return "Brettschichtholz DIN";
    default: return nullptr;
    }
}

} // namespace

const char* Bsph_Mat_Name(MAT_TYP typ, MAT_GUETE guete) {
    static char puffer[128];
    const char* wort = Material_Wort(typ);
    if (wort == nullptr) return kNichtDefiniert;
    const HOLZ_GUETE* g = Holz_Guete(typ, guete);
    if (g == nullptr) std::snprintf(puffer, sizeof puffer, "%s", wort);
    else std::snprintf(puffer, sizeof puffer, "%s %s", wort, g->name);
    return puffer;
}

const char* Bsph_Mat_Guete_Name(MAT_TYP typ, MAT_GUETE guete) {
    static char puffer[128];
    const HOLZ_GUETE* g = Material_Wort(typ) != nullptr ? Holz_Guete(typ, guete) : nullptr;
    if (g == nullptr) return kNichtDefiniert;
    std::snprintf(puffer, sizeof puffer, "%s", g->name);
    return puffer;
}
