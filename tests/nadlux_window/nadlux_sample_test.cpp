// The bundled position under the shipped annex "Deutschland": its plywood board is
// checked with the German γM of wood-based materials.
#include <gtest/gtest.h>

#include <QString>

#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "rmx_position.h"

namespace {

// The board's utilisation of the last calculation; -1 without one.
double Board_Utilisation() {
    for (const auto& e : Daten.ergebnisse)
        if (e.name == QString::fromUtf8("Stoßbrett")) return e.ausnutzung;
    return -1.0;
}

} // namespace

TEST(NadSample, ThePlywoodBoardOfTheSampleIsCheckedWithTheGermanGammaM) {
    j7test::RmxPosition pos;
    ASSERT_EQ(Daten.read_data(), 1);
    ASSERT_STREQ(NAD_Current_Name(), "Deutschland");
    ASSERT_EQ(Daten.stoss.brett_mat_typ, MAT_SPERRHOLZ);
    // DIN EN 1995-1-1/NA Table NA.2: γM = 1.3 for plywood (EN 1995-1-1 Table 2.3: 1.2).
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_lvl_plywood_osb, 1.3);
    Daten.berechnet = false;
    ASSERT_EQ(Daten.calculate(), 0);
    const double german = Board_Utilisation();
    // The same board with the recommended 1.2: every strength of the board is
    // k_mod·f_k/γM, so its utilisation falls by 1.2/1.3 (the sample read 0.85 instead
    // of 0.92 with the shipped annex before).
    NAD_Get_EC5()->gamma_M_lvl_plywood_osb = 1.2;
    Daten.berechnet = false;
    ASSERT_EQ(Daten.calculate(), 0);
    const double recommended = Board_Utilisation();
    ASSERT_GT(recommended, 0.0);
    EXPECT_NEAR(german / recommended, 1.3 / 1.2, 1e-9) << german << " " << recommended;
}
