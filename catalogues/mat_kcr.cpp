#include "mat_kcr.h"

#include "mat_lookup.h"
#include "nad_parameter_set.h"

namespace {
constexpr int kBeanspruchungSchub = 6;
constexpr int kNklSchub = 2;
constexpr int kKcrRegelNational = 2;
} // namespace

double Mat_Kcr(MAT_TYP typ, MAT_GUETE guete, double h, double b) {
    double f_v = 0.0;
    Mat_Festigkeiten(typ, guete, kNklSchub, kBeanspruchungSchub, h, b, nullptr, nullptr, nullptr, &f_v, nullptr,
                     nullptr);
    f_v /= 1000.0; // kN/m² -> N/mm²

    const NAD_EC5_PARAMS* ec5 = Act_NAD_EC5;
    if (!ec5) return 1.0;

    const bool holz = Is_Mat_Holz_BSH_BSP(static_cast<uint32_t>(typ));
    if (ec5->kcr_rule == kKcrRegelNational) {
        // The national rule divides by the shear strength. A material whose strength
        // the lookup cannot give (CLT taken as a whole, a grade outside its table)
        // keeps the annex's k_cr of solid timber instead of an infinite factor.
        const bool nach_fv = typ == MAT_NADELHOLZ || typ == MAT_BSP || Is_Mat_Brettschichtholz(static_cast<uint32_t>(typ));
        if (nach_fv && f_v <= 0.0) return ec5->kcr_solid_glulam;
        if (typ == MAT_LAUBHOLZ) return ec5->kcr_solid_glulam;
        if (typ == MAT_NADELHOLZ || typ == MAT_BSP) return 2.0 / f_v;
        if (Is_Mat_Brettschichtholz(static_cast<uint32_t>(typ))) return 2.5 / f_v;
        return ec5->kcr_other;
    }
    return holz ? ec5->kcr_solid_glulam : ec5->kcr_other;
}
