// Worked examples of the bearing capacity of a washer and of a steel plate used as one.
#include "kopfdurchzug.h"

#include <gtest/gtest.h>

#include "mat_typ.h"

namespace {

TEST(KopfdurchzugBeispiele, Unterlegscheibe) {
    // Washer d = 12, d_w = 44 on timber, f_c,90,k = 2.5:
    //   A = (44² − 13²) · 0.7853981633975 = 1767 · π/4 = 1387.80 mm²;
    //   3 · 2.5 · 1387.80 = 10408.49 N.
    EXPECT_NEAR(Unterlegscheibe_Pressung(MAT_NADELHOLZ, 2.5, 0.0, 12.0, 44.0), 10408.489160425368, 1e-6);
    // A steel plate of 8 mm as washer: D = min(4 · 12, 12 · 8) = min(48, 96) = 48;
    //   A = (48² − 13²) · π/4 = 2135 · π/4 = 1676.82; 3 · 2.5 · A = 12576.15.
    EXPECT_NEAR(Unterlegscheibe_Pressung(MAT_STAHLBLECH, 2.5, 8.0, 12.0, 999.0),
                3.0 * 2.5 * (48.0 * 48.0 - 13.0 * 13.0) * 0.7853981633975, 1e-6);
}

}  // namespace
