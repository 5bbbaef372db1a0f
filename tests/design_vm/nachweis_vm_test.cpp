// Shared rules of the fastener verifications: the length check of the fastener, the
// code of a capacity routine from several rules, the partial factors of the fastener
// steel and of aluminium by situation, and the tension of a user-defined ASSY screw.
#include "vm_fuge.h"

#include "design/nachweis_vm.h"
#include "design/vm_meldungen.h"

namespace {

struct LaengenFall {
    const char* was;
    int stosstyp;
    int anordnung;
    int vm_typ;
    double d, l_eff, t1, t_rest;
    int soll;
};

// Panels 150 and 120 mm: tmin = 120 mm, so "too long" starts beyond 120.5 mm.
TEST(VmLaenge, NachStosstypUndAnordnung) {
    const LaengenFall faelle[] = {
        // Dowels and bolts are never too short or too long.
        {"dowel", STOSSTYP_BRETT_OBEN, 0, VM_STABDUEBEL, 12, 10, 24, 100, 0},
        {"bolt", STOSSTYP_VGS45, 0, VM_BOLZEN, 12, 500, 24, 100, 0},
        // Screw cross, d 8: too short when 4d = 32 > l/2; too long when l/√2 > 120.5.
        {"cross 63.9 too short", STOSSTYP_VGS45, 0, VM_ASSY_VG_SENKKOPF, 8, 63.9, 0, 0, 6},
        {"cross 64 long enough", STOSSTYP_VGS45, 0, VM_ASSY_VG_SENKKOPF, 8, 64, 0, 0, 0},
        {"cross 170.4: 120.49 passes", STOSSTYP_VGS45, 0, VM_ASSY_VG_SENKKOPF, 8, 170.4, 0, 0, 0},
        {"cross 170.5: 120.56 too long", STOSSTYP_VGS45, 0, VM_ASSY_VG_SENKKOPF, 8, 170.5, 0, 0, 11},
        // One board, d 4, board 24: too short when 16 > l − 24; too long beyond 120.5.
        {"board on top 39.9 too short", STOSSTYP_BRETT_OBEN, 0, VM_NAGEL, 4, 39.9, 24, 96, 6},
        {"board below 40 long enough", STOSSTYP_BRETT_UNTEN, 0, VM_NAGEL, 4, 40, 24, 96, 0},
        {"tmin + 0.5 passes", STOSSTYP_BRETT_OBEN, 0, VM_NAGEL, 4, 120.5, 24, 96, 0},
        {"0.1 mm more is too long", STOSSTYP_BRETT_UNTEN, 0, VM_NAGEL, 4, 120.6, 24, 96, 11},
        // Two boards opposite each other: the fasteners keep 4d apart in the middle
        // panel: too long when l > 24 + 100 − 16 = 108.
        {"opposite, too short", STOSSTYP_BRETT_BEIDSEITIG, 0, VM_NAGEL, 4, 39.9, 24, 100, 6},
        {"opposite, 108 passes", STOSSTYP_BRETT_BEIDSEITIG, 0, VM_NAGEL, 4, 108, 24, 100, 0},
        {"opposite, 108.1 too long", STOSSTYP_BRETT_BEIDSEITIG, 0, VM_NAGEL, 4, 108.1, 24, 100, 11},
        // Alternating: the thinner panel as for one board.
        {"alternating, 120.5 passes", STOSSTYP_BRETT_BEIDSEITIG, 1, VM_NAGEL, 4, 120.5, 24, 100, 0},
        {"alternating, 120.6 too long", STOSSTYP_BRETT_BEIDSEITIG, 1, VM_NAGEL, 4, 120.6, 24, 100, 11},
        {"other arrangement: only too short", STOSSTYP_BRETT_BEIDSEITIG, 2, VM_NAGEL, 4, 500, 24, 100, 0},
        {"other arrangement, too short", STOSSTYP_BRETT_BEIDSEITIG, 2, VM_NAGEL, 4, 39.9, 24, 100, 6},
        // Connectors have no fastener length.
        {"VOVO 90", STOSSTYP_VOVO90, 0, VM_NAGEL, 4, 1, 24, 100, 0},
    };
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, 24.0, 300.0);
    BSP(d->platte2, {40.0, 40.0, 40.0});
    d->platte2_dicke = 120.0;
    for (const LaengenFall& f : faelle) {
        d->stoss.stosstyp = f.stosstyp;
        d->erg_vm_beidseitig.anordnung = f.anordnung;
        VM_VERBINDUNG v;
        v.vm_typ = f.vm_typ;
        v.d = f.d;
        v.l = f.l_eff;
        v.t_1 = f.t1;
        v.t_rest = f.t_rest;
        EXPECT_EQ(d->check_VM_Laenge(&v), f.soll) << f.was;
    }
    EXPECT_EQ(d->check_VM_Laenge(nullptr), 0);
}

// A solid panel counts with its entered thickness, a cross-laminated one with its layup.
TEST(VmLaenge, DickeDerPlatteNachIhremBauteil) {
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, 24.0, 300.0);
    d->platte2_art = MAT_BSH_EC;
    d->platte2_dicke = 100.0;  // its layup stays 150 mm
    VM_VERBINDUNG v;
    v.vm_typ = VM_NAGEL;
    v.d = 4.0;
    v.t_1 = 24.0;
    v.l = 100.5;
    EXPECT_EQ(d->check_VM_Laenge(&v), 0);
    v.l = 100.6;
    EXPECT_EQ(d->check_VM_Laenge(&v), 11);
}

TEST(VmMeldung, DieLetzteZaehltEinHinweisVerdecktKeinenFehler) {
    EXPECT_EQ(VM_Meldung_Folgt(0, 0), 0);
    EXPECT_EQ(VM_Meldung_Folgt(0, 1013), 1013);
    EXPECT_EQ(VM_Meldung_Folgt(1013, 0), 1013);     // a rule without a message keeps the hint
    EXPECT_EQ(VM_Meldung_Folgt(1013, 1015), 1015);  // the last hint
    EXPECT_EQ(VM_Meldung_Folgt(1013, 128), 128);    // an error replaces a hint
    EXPECT_EQ(VM_Meldung_Folgt(130, 128), 128);     // the last error
    EXPECT_EQ(VM_Meldung_Folgt(128, 1013), 128);    // a hint never hides an error
    EXPECT_TRUE(VM_Ist_Fehler(1));
    EXPECT_TRUE(VM_Ist_Fehler(VM_FEHLER_MAX));
    EXPECT_FALSE(VM_Ist_Fehler(0));
    EXPECT_FALSE(VM_Ist_Fehler(VM_HINWEIS_MIN));
}

TEST(VmTeilbeiwerte, StahlUndAluminiumNachAnhangUndSituation) {
    {
        Ec3Teil ec3(false);
        Ec9Teil ec9(false);
        Ec5Teil ec5(false);
        EXPECT_EQ(Gamma_M2_Stahl(0), 1.25);
        EXPECT_EQ(Gamma_M2_Stahl(1), 1.25);
        EXPECT_EQ(Gamma_M1_Aluminium(0), 1.1);
        EXPECT_EQ(Gamma_M1_Aluminium(1), 1.1);
    }
    {
        Ec3Teil ec3(true);
        ec3.teil().ec3_1.gamma_M2 = 1.3;
        ec3.teil().ec3_1.gamma_M2_acc = 1.15;
        Ec9Teil ec9(true);
        ec9.teil().gamma_M1 = 1.2;
        {
            Ec5Teil ec5(false);  // accidental aluminium without an EC5 part: 1.0
            EXPECT_EQ(Gamma_M1_Aluminium(1), 1.0);
        }
        Ec5Teil ec5(true);
        ec5.ec5().gamma_M_accidental = 1.05;
        EXPECT_EQ(Gamma_M2_Stahl(0), 1.3);
        EXPECT_EQ(Gamma_M2_Stahl(1), 1.15);
        EXPECT_EQ(Gamma_M1_Aluminium(0), 1.2);
        EXPECT_EQ(Gamma_M1_Aluminium(1), 1.05);
    }
}

// The user-defined ASSY screw takes the full-thread column of the tension table only
// with a full thread (d 8: 22000 N, else 21500 N); the catalogue ASSY kinds always.
TEST(VmZugtragfaehigkeit, AssyNachGewinde) {
    VM_DATA vm;
    vm.d = 8.0;
    vm.rostfrei = 0;
    vm.typ = VM_ASSY_BENUTZER;
    vm.assy.ints[BS_GEWINDE] = 2;
    EXPECT_EQ(VM_Zugtragfaehigkeit(vm), 22000.0);
    vm.assy.ints[BS_GEWINDE] = 3;
    EXPECT_EQ(VM_Zugtragfaehigkeit(vm), 21500.0);
    vm.assy.ints[BS_GEWINDE] = 0;
    EXPECT_EQ(VM_Zugtragfaehigkeit(vm), 21500.0);
    vm.typ = VM_ASSY_VG_ZYLINDERKOPF;
    EXPECT_EQ(VM_Zugtragfaehigkeit(vm), 22000.0);
    vm.rostfrei = 1;
    EXPECT_EQ(VM_Zugtragfaehigkeit(vm), 12000.0);
    // Every other kind: 0.9 · f_u,k · πd²/4 (nail d 4, 600 N/mm²: 540 · 12.566 = 6785.8 N).
    vm.typ = VM_NAGEL;
    vm.d = 4.0;
    vm.f_uk = 600.0;
    EXPECT_NEAR(VM_Zugtragfaehigkeit(vm), 6785.840131753953, 1e-9);
    // A wood screw on its core d_1 (5.4: 0.9 · 600 · π · 5.4²/4 = 12367.19 N).
    vm.typ = VM_SCHRAUBE_1A;
    vm.d = 8.0;
    vm.d_1 = 5.4;
    EXPECT_NEAR(VM_Zugtragfaehigkeit(vm), 12367.19364012158, 1e-9);
}

}  // namespace
