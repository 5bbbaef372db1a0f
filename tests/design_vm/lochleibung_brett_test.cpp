// Embedment strengths of the splice-board fasteners: a wood screw that carries on its
// thread keeps its embedment in the cross-laminated panels, and a fastener for which a
// member has no embedment strength is refused with the reason instead of being reported
// with F_v,Rk = 0 (an infinite utilisation without a word).
#include <string>

#include "design/nachweis_vm.h"
#include "design/vm_meldungen.h"
#include "vm_fuge.h"

namespace {

// Wood screw 5 × 80, core 3.4, thread 48, head 10, f_u 600, through a C24 board of 40
// mm (type 0) into the panels of five 30 mm C24 layers: the smooth shank (32 mm) ends in
// the board, so the screw carries on its thread, d_ef = 1.1 · 3.4 = 3.74 (EN 1995-1-1
// 8.7.1). The CLT rule's 4 mm limit takes the nominal 5 mm (it gave 0 with d_ef):
//   f_h = 0.082 · 350 · 3.74^-0.3 = 19.320591 N/mm² in the board and in both panels;
//   M_y = min(0.15 · 600 · 5^2.6 = 5909.69, 0.3 · 600 · 3.74^2.6 = 5555.70) Nmm;
//   rope effect: the 8 mm of thread in the board, k_d · 0.52 · 5^-0.5 · 8^-0.1 · 350^0.8
//   · 5 · 8 with k_d = min(5/8, 1) = 0.625 (EN 1995-1-1 (8.40)): 819.45 · 0.625 = 512.16 N
//   (the head holds nothing by the head rule of this screw; the panels 40 mm of thread,
//   more);
//   (8.6) with t1 = t2 = 40, β = 1: mode f 1.15 · √(2 · 5555.70 · 19.3206 · 3.74) =
//   1030.45 (a 2890.36, c 1197.23, d and e 1152.56) + min(512.16/4, 1030.45) = 1158.492 N
//   (was 0: an infinite utilisation).
TEST(LochleibungBrett, HolzschraubeAufGewindeInBsp) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, 40.0, 300.0);
    Verbindungsmittel(*d, VM_SCHRAUBE_1A, 5.0, 80.0, 48.0, 10.0, 600.0);
    d->vm.d_1 = 3.4;
    Lastfall(*d, 0, 0.0, 5.0);
    EXPECT_EQ(d->Tragfaehigkeit_vmDecklageEinseitig(90.0), 0);
    const VM_KENNWERTE& k = d->erg_vm_einseitig.kennwerte;
    Gleich(k.f_h_1_k, 19.320591404940775, "f_h board");
    Gleich(k.f_h_2_k, 19.320591404940775, "f_h panel");
    Gleich(k.M_y_Rk, 5555.698521422235, "M_y");
    Gleich(d->erg_vm_einseitig.F_ax_Rk_res, 819.4524717920276 * 0.625, "rope effect");
    Gleich(k.F_v_Rk, 1158.4924363252367, "F_v");
    d->calculate();
    EXPECT_GT(Eintrag_von(*d, "Verbindungsmittel"), 0.0);
}

struct Ablehnung {
    const char* was;
    int brett_mat, brett_guete;
    double t;
    int vm;
    double dm, l, l_ef, d_1;
    int code;
};

// Where a rule truly gives no embedment strength or no capacity, the joint is refused
// with the code that says why, and the calculation leaves the entry out:
//   bolt 12 in a gypsum board: no dowel formula for gypsum       158
//   nail 2.5 × 60 in the panels: the CLT rule takes nails from 2.8 mm  158
//   wood screw 6 × 100 on its thread with no core diameter known: 157
TEST(LochleibungBrett, OhneLochleibungAbgelehnt) {
    const Ablehnung faelle[] = {
        {"bolt in gypsum board", MAT_GIPSKARTON, 0, 25.0, VM_BOLZEN, 12.0, 120.0, 0.0, 0.0, 158},
        {"thin nail in CLT", MAT_NADELHOLZ, C24, 30.0, VM_NAGEL, 2.5, 60.0, 60.0, 0.0, 158},
        {"screw without core", MAT_NADELHOLZ, C24, 40.0, VM_SCHRAUBE_1A, 6.0, 100.0, 72.0, 0.0, 157},
    };
    for (const Ablehnung& f : faelle) {
        Ec5Teil ec5(true);
        Ec3Teil ec3(false);
        Ec9Teil ec9(false);
        auto d = Fuge(STOSSTYP_BRETT_OBEN, f.brett_mat, f.brett_guete, f.t, 300.0);
        Verbindungsmittel(*d, f.vm, f.dm, f.l, f.l_ef, 2.5 * f.dm, 600.0);
        d->vm.d_1 = f.d_1;
        d->vm.d_scheibe = 3.0 * f.dm;
        d->vm.mindestdicke_t = 1;
        Lastfall(*d, 0, 0.0, 5.0);
        EXPECT_EQ(d->Tragfaehigkeit_vmDecklageEinseitig(90.0), f.code) << f.was;
        EXPECT_EQ(d->erg_vm_einseitig.kennwerte.F_v_Rk, 0.0) << f.was;
        d->calculate();
        EXPECT_EQ(Eintrag_von(*d, "Verbindungsmittel"), -1.0) << f.was;
    }
}

}  // namespace
