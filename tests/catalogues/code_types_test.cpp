// Callers declare the codes of a lookup under their own type names (material type,
// grade, service class, load-duration class, loading kind) and pass them unchanged.
#include <gtest/gtest.h>

#include "mat_lookup.h"
#include "mat_typ.h"
#include "nad_zustand.h"

namespace {

TEST(CodeTypes, KmodTakesTheCodesUnderTheirTypeNames) {
    const NadZustand ohne_nad(false);
    // Solid softwood C24 (type 0, grade 5), the k_mod values of solid timber in
    // EN 1995-1-1 Table 3.1: service class 1/2 permanent 0.60, medium 0.80, very short
    // 1.10; service class 3 permanent 0.50, short 0.70.
    struct Fall {
        NKL nkl;
        KLED kled;
        double kmod;
    };
    const Fall faelle[] = {{1, 0, 0.60}, {1, 2, 0.80}, {2, 4, 1.10}, {3, 0, 0.50}, {3, 3, 0.70}};
    for (const Fall& f : faelle) {
        const MAT_TYP typ = MAT_NADELHOLZ;
        const MAT_GUETE guete = 5;
        double kmod = kUnberuehrt;
        EXPECT_EQ(Mat_Kmod(typ, guete, f.nkl, f.kled, &kmod, nullptr), 1) << f.nkl << "/" << f.kled;
        EXPECT_DOUBLE_EQ(kmod, f.kmod) << f.nkl << "/" << f.kled;
    }
}

TEST(CodeTypes, StrengthLookupTakesServiceClassAndLoadingKind) {
    const NadZustand ohne_nad(false);
    // Glulam GL24h (type 2, grade 2), loading kind 6 (parallel to the grain), a member
    // of 600 mm depth: no size factor applies, so f_m,k = 24 N/mm² = 24000 kN/m².
    const MAT_TYP typ = MAT_BSH_EC;
    const MAT_GUETE guete = 2;
    const NKL nkl = 1;
    const MAT_BEANSPRUCHUNG art = 6;
    double f_m = kUnberuehrt;
    EXPECT_EQ(Mat_Festigkeiten(typ, guete, nkl, art, 600.0, 200.0, &f_m, nullptr, nullptr, nullptr, nullptr,
                               nullptr),
              1);
    EXPECT_DOUBLE_EQ(f_m, 24000.0);
}

} // namespace
