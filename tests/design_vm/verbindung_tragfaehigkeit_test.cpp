// What the main window shows of a fastener is what the calculation verified: the
// capacity routine of the connection type runs with the angle of its verification loop,
// and the calculation keeps the codes its loops returned.
#include "vm_fuge.h"

namespace {

// The capacities that the fastener display shows, and the embedment strength in the
// panel, which is where the angle acts.
struct Kennwerte {
    double F_v_Rk, F_ax_Rk_1, F_ax_Rk_2, F_ki_Rk, f_h_2_k;
};

Kennwerte Lesen(const VM_KENNWERTE& k) { return {k.F_v_Rk, k.F_ax_Rk_1, k.F_ax_Rk_2, k.F_ki_Rk, k.f_h_2_k}; }

void Gleich(const Kennwerte& ist, const Kennwerte& soll) {
    ::Gleich(ist.F_v_Rk, soll.F_v_Rk, "F_v_Rk");
    ::Gleich(ist.F_ax_Rk_1, soll.F_ax_Rk_1, "F_ax_Rk_1");
    ::Gleich(ist.F_ax_Rk_2, soll.F_ax_Rk_2, "F_ax_Rk_2");
    ::Gleich(ist.F_ki_Rk, soll.F_ki_Rk, "F_ki_Rk");
    ::Gleich(ist.f_h_2_k, soll.f_h_2_k, "f_h_2_k");
}

// Bolts M12 in steel plates on both faces (as in the bolt example of the board
// verification): the embedment strength in the panel depends on the angle.
std::unique_ptr<FRAM52_DATA> Bolzenstoss() {
    auto d = Fuge(STOSSTYP_BRETT_BEIDSEITIG, MAT_STAHLBLECH, 5, 10.0, 300.0);
    d->stoss.a1 = 100.0;
    d->stoss.a2 = 48.0;  // a2 = 4 d of the bolts in the panels
    Verbindungsmittel(*d, VM_BOLZEN, 12.0, 170.0, 80.0, 44.0, 400.0);
    d->vm.unterlegscheibe = 1;
    d->vm.d_scheibe = 44.0;
    Lastfall(*d, 0, 10.0, 8.0, 4.0, 2.0);
    return d;
}

// ASSY 8 × 240 crossed at 45° between panels of 5 × 40 mm.
std::unique_ptr<FRAM52_DATA> Schraubenkreuz(int quer1, int quer2) {
    auto d = Fuge(STOSSTYP_VGS45, MAT_NADELHOLZ, C24, 24.0, 100.0);
    BSP(d->platte1, {40.0, 40.0, 40.0, 40.0, 40.0});
    BSP(d->platte2, {40.0, 40.0, 40.0, 40.0, 40.0});
    d->platte1_dicke = 200.0;
    d->platte2_dicke = 200.0;
    d->platte1.decklage_quer = quer1;
    d->platte2.decklage_quer = quer2;
    d->stoss.a1 = 150.0;
    Verbindungsmittel(*d, VM_ASSY_VG_ZYLINDERKOPF, 8.0, 240.0, 230.0, 10.0, 800.0);
    d->vm.d_1 = 5.0;
    d->vm.winkel = 45.0;
    Lastfall(*d, 0, 2.0, 5.0, 1.0, 0.0);
    return d;
}

const VM_KENNWERTE& Block_Kennwerte(const FRAM52_DATA& d) {
    switch (d.stoss.stosstyp) {
    case STOSSTYP_BRETT_BEIDSEITIG: return d.erg_vm_beidseitig.kennwerte;
    case STOSSTYP_VGS45: return d.erg_vgs.kennwerte;
    default: return d.erg_vm_einseitig.kennwerte;
    }
}

// The angles of the loops: 90° for every board type, whatever way the board lies; the
// screw cross 0° as soon as one panel's cover layers run across the joint.
TEST(VerbindungTragfaehigkeit, TheAngleIsTheOneOfTheVerificationLoop) {
    struct Fall {
        int typ, quer1, quer2;
        double winkel;
    };
    const Fall faelle[] = {
        {STOSSTYP_BRETT_OBEN, 0, 0, 90.0}, {STOSSTYP_BRETT_UNTEN, 1, 1, 90.0}, {STOSSTYP_BRETT_BEIDSEITIG, 1, 0, 90.0},
        {STOSSTYP_VGS45, 0, 0, 90.0},      {STOSSTYP_VGS45, 0, 1, 0.0},        {STOSSTYP_VGS45, 1, 0, 0.0},
        {STOSSTYP_VOVO90, 0, 0, 0.0},      {STOSSTYP_XFIX_C45, 0, 0, 0.0},     {7, 0, 0, 0.0},
    };
    for (const Fall& f : faelle) {
        auto d = Neue_Fuge();
        d->stoss.stosstyp = f.typ;
        d->platte1.decklage_quer = f.quer1;
        d->platte2.decklage_quer = f.quer2;
        EXPECT_EQ(Nachweis_Winkel(*d), f.winkel) << f.typ << " " << f.quer1 << f.quer2;
    }
}

// The display's routine gives the characteristic values the calculation used: it
// overwrites a block emptied after the calculation with exactly those values. For the
// bolt the angle matters: across the grain (90°) the panel's embedment strength is
// 0.082 · (1 − 0.01 · 13) · 350 / (1.35 + 0.015 · 13) = 16.1612 N/mm² (hole of 13 mm);
// along it (0°, what a board lying across the joint would have been given) it would be
// 0.082 · 0.87 · 350 = 24.969 N/mm², a capacity the verification never used.
TEST(VerbindungTragfaehigkeit, ShowsTheCharacteristicValuesThatWereVerified) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    Ec9Teil ec9(false);
    std::vector<std::unique_ptr<FRAM52_DATA>> stoesse;
    stoesse.push_back(Bolzenstoss());
    stoesse.back()->stoss.brett_quer = 1;
    stoesse.push_back(Schraubenkreuz(0, 0));
    stoesse.push_back(Schraubenkreuz(0, 1));
    for (auto& d : stoesse) {
        SCOPED_TRACE(testing::Message() << d->stoss.stosstyp << " " << d->platte2.decklage_quer);
        ASSERT_EQ(d->calculate(), 0);
        const Kennwerte berechnet = Lesen(Block_Kennwerte(*d));
        ASSERT_GT(berechnet.F_v_Rk, 0.0);
        const_cast<VM_KENNWERTE&>(Block_Kennwerte(*d)) = VM_KENNWERTE{};
        EXPECT_EQ(Verbindung_Tragfaehigkeit(*d), 0);
        Gleich(Lesen(Block_Kennwerte(*d)), berechnet);
    }
    ::Gleich(Block_Kennwerte(*stoesse[0]).f_h_2_k, 16.161165048543687, "f_h across the grain");
    stoesse[0]->Tragfaehigkeit_vmDecklageBeidseitig(0.0);
    ::Gleich(Block_Kennwerte(*stoesse[0]).f_h_2_k, 24.969, "f_h along the grain");
}

// Each loop's code is kept: an error for the loop that stopped (and its entry is
// missing), 0 for a loop that ran to its end or did not run; a new calculation starts
// from 0.
TEST(VerbindungTragfaehigkeit, TheCalculationKeepsTheCodesOfItsLoops) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    // ASSY screws too long for screws opposite each other on both faces: code 11 (the
    // boards 340 mm wide, the outer row 70 mm = 7 d from their edge).
    auto d = Fuge(STOSSTYP_BRETT_BEIDSEITIG, MAT_NADELHOLZ, C24, 30.0, 340.0);
    Verbindungsmittel(*d, VM_ASSY_VG_ZYLINDERKOPF, 8.0, 120.0, 110.0, 14.5, 800.0);
    d->vm.d_1 = 5.0;
    Lastfall(*d, 0, 0.0, 5.0);
    d->erg_vm_beidseitig.anordnung = 0;
    d->calculate();
    EXPECT_EQ(d->code_verbindung, 11);
    EXPECT_EQ(d->code_stossbrett, 0);
    EXPECT_EQ(Eintrag_von(*d, "Verbindungsmittel"), -1.0);
    EXPECT_GE(Eintrag_von(*d, "Stoßbrett"), 0.0);
    // The display's routine gives the same code.
    EXPECT_EQ(Verbindung_Tragfaehigkeit(*d), 11);

    // Alternating screws fit: the codes of this run replace those of the last.
    d->erg_vm_beidseitig.anordnung = 1;
    d->berechnet = false;
    d->calculate();
    EXPECT_EQ(d->code_verbindung, 0);
    EXPECT_GE(Eintrag_von(*d, "Verbindungsmittel"), 0.0);

    // The screw cross whose panel 2 is in service class 3: code 59, no entry.
    Ec3Teil mit_ec3(true);
    auto k = Schraubenkreuz(0, 0);
    k->platte2.nkl = 3;
    k->code_stossbrett = 4;  // left from some earlier run
    EXPECT_EQ(k->calculate(), 59);
    EXPECT_EQ(k->code_verbindung, 59);
    EXPECT_EQ(k->code_stossbrett, 0);

    // A type without verification runs no loop.
    k->stoss.stosstyp = 7;
    k->berechnet = false;
    k->calculate();
    EXPECT_EQ(k->code_verbindung, 0);
    EXPECT_EQ(k->code_stossbrett, 0);
}

} // namespace
