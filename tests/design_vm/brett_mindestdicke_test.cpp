// The least thickness of the splice board that the window offers for the joint's
// fastener is one at which the calculation accepts the joint.
#include <gtest/gtest.h>

#include "design/nachweis_abbruch.h"
#include "design/nachweis_vm.h"
#include "design/vm_meldungen.h"
#include "beispiel_position.h"
#include "vm_fuge.h"

namespace brett_mindestdicke {

// The sample: a plywood board under SPAX fully threaded countersunk screws, whose load
// cases hold a transverse force q_y that pulls the screws along their axis. The
// approval's least plywood under them is 8 mm (every wood-based panel), 1.2 d = 7.2 mm of
// d 6 and 9.6 mm of d 8, which the box offered. But below 12 mm a wood-based panel gives a
// head of d_h > t / 1.2 no pull-through parameter (1.2 · 12 = 14.4 mm and 1.2 · 15 = 18
// mm, both above 12 mm), and the thread holds nothing in the plywood: F_ax,Rd = 0, the
// tie of q_y has an infinite utilisation, and the joint was refused (163) at the least
// thickness the box offered. From 12 mm on the head's parameter is 8 N/mm²: the least is
// 12 mm for both screws, and the joint calculates there; a hundredth below it does not.
TEST(BrettMindestdicke, DieKleinsteAngeboteneDickeWirdGerechnet) {
    struct Fall {
        const char* was;
        double d, d_k, d_1, l, l_ef;
        double rand, breite;  // the spacings the window gives the screw
    };
    const Fall faelle[] = {
        // The sample's screw 6 × 100 (thread 88), 40 mm from the joint edge, board 300 mm.
        {"SPAX VG d 6", 6.0, 12.0, 3.9, 100.0, 88.0, 40.0, 300.0},
        // 8 × 120 (thread 106): the rows 6 d = 48 mm from the joint edge in the panels, the
        // plywood's loaded edge (3 + 4 sin 90°) d = 56 mm: the board 2 (48 + 60 + 56) + 1 =
        // 329 mm wide.
        {"SPAX VG d 8", 8.0, 15.0, 5.3, 120.0, 106.0, 48.0, 329.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Ec5Teil ec5(true);
        j7test::TempDir ordner;
        auto d = Aus_Datei(ordner, Beispiel_Mit_Zeilen({}));
        ASSERT_EQ(d->stoss.brett_mat_typ, MAT_SPERRHOLZ);
        ASSERT_EQ(d->vm.typ, VM_SPAX_SENKKOPF_VG);
        d->vm.d = f.d;
        d->vm.d_k = f.d_k;
        d->vm.d_1 = f.d_1;
        d->vm.l = f.l;
        d->vm.l_ef = f.l_ef;
        d->stoss.rand = f.rand;
        d->stoss.brett_breite = f.breite;

        const double t_min = Stossbrett_Mindestdicke_VM(*d, 120.0);
        EXPECT_DOUBLE_EQ(t_min, 12.0);
        d->stoss.brett_dicke = t_min;
        d->berechnet = false;
        d->calculate();
        EXPECT_EQ(d->code_verbindung, 0) << Fehlertext(d->code_verbindung);
        EXPECT_GT(Eintrag_von(*d, "Verbindungsmittel"), 0.0);

        d->stoss.brett_dicke = t_min - 0.01;
        d->berechnet = false;
        d->calculate();
        EXPECT_EQ(d->code_verbindung, VM_NACHWEIS_UNENDLICH);
    }
}

} // namespace brett_mindestdicke
