// A connector set into the panel edges (VOVO 90, X-fix C) must lie within the thinner
// panel's thickness; one that would stick out is refused with a message, and the joint
// has no result.
#include <gtest/gtest.h>

#include <string>

#include "app/ctext_convert.h"
#include "design/berechnung.h"
#include "design/vm_meldungen.h"
#include "verbinder_fuge.h"

// Panel 1 160 mm, panel 2 120 mm (the fixture). VOVO 90 (depth 89 mm below the insertion
// depth b_in): b_in 10 reaches 99 mm, inside; b_in 31 reaches 120 mm, exactly the panel;
// b_in 32 reaches 121 mm, refused.
// X-fix C 90 (90 mm) and C 45 (45 mm): inside the 120 mm panel; panel 2 of two 40 mm
// layers (80 mm): C 90 refused, C 45 fits.
TEST(VerbinderTiefe, ConnectorDeeperThanThePanelIsRefused) {
    Ec5Teil ec5(true);
    const struct {
        int typ;
        double b_in;
        bool duenn;
        int code;
    } faelle[] = {
        {STOSSTYP_VOVO90, 10.0, false, 0},
        {STOSSTYP_VOVO90, 31.0, false, 0},
        {STOSSTYP_VOVO90, 32.0, false, VM_VERBINDER_TIEFER_ALS_PLATTE},
        {STOSSTYP_XFIX_C90, 10.0, false, 0},
        {STOSSTYP_XFIX_C90, 10.0, true, VM_VERBINDER_TIEFER_ALS_PLATTE},
        {STOSSTYP_XFIX_C45, 10.0, true, 0},
    };
    for (const auto& f : faelle) {
        const std::string w = "type " + std::to_string(f.typ) + " b_in " + std::to_string(f.b_in);
        auto d = Verbinderfuge(f.typ);
        d->stoss.b_in = f.b_in;
        if (f.duenn) Aufbau(d->platte2, {{0, 40.0}, {1, 40.0}});
        Lastfall(*d, 0, 0.0, 5.0);
        EXPECT_EQ(d->calculate(), f.code) << w;
        EXPECT_EQ(d->ergebnisse.isEmpty(), f.code != 0) << w;
    }
    EXPECT_EQ(CText_to_QString(VM_Fehlertext(VM_VERBINDER_TIEFER_ALS_PLATTE)).toStdString(),
              "Die Platte ist dünner als die Einbautiefe des Verbinders");
}
