// Threaded length of the fastener inside the splice board.
#include <gtest/gtest.h>

#include "app/vm_data.h"
#include "catalogues/vm_typ.h"
#include "design/gewindelaenge_brett.h"

namespace {

struct Fall {
    const char* was;
    int typ;
    int gewinde;  // thread type of the user-defined screw
    double t1, l, l_ef;
    double l_s, lef_k, lef_s;  // length and thread lengths of the user-defined screw
    double soll;
};

TEST(GewindelaengeBrett, NachArtUndGewinde) {
    const Fall faelle[] = {
        // Catalogue kinds: the thread l_ef counted back from the tip; t1 − (l − l_ef).
        {"nail, thread ends 10 mm short of the board", VM_NAGEL, 0, 30, 100, 60, 0, 0, 0, -10.0},
        {"nail, 10 mm of thread in the board", VM_NAGEL, 0, 30, 100, 80, 0, 0, 0, 10.0},
        {"SPAX full thread 8 x 120, l_ef 110, board 40", VM_SPAX_SENKKOPF_VG, 0, 40, 120, 110, 0, 0, 0, 30.0},
        {"bolt: the same rule", VM_BOLZEN, 0, 20, 160, 150, 0, 0, 0, 10.0},
        // The staple holds nothing in the board.
        {"staple", VM_KLAMMER, 0, 30, 100, 100, 0, 0, 0, 0.0},
        // ASSY (43): thread at the tip (0 partial, 2 full): t1 − (l − l_ef,S) of the record.
        {"ASSY partial thread", VM_ASSY_BENUTZER, 0, 30, 999, 999, 120, 40, 60, -30.0},
        {"ASSY full thread", VM_ASSY_BENUTZER, 2, 30, 999, 999, 120, 40, 110, 20.0},
        // Under the head (1 under-head, 3 double thread): min(t1, l_ef,K).
        {"ASSY under-head thread longer than the board", VM_ASSY_BENUTZER, 1, 30, 0, 0, 120, 40, 60, 30.0},
        {"ASSY under-head thread shorter than the board", VM_ASSY_BENUTZER, 1, 30, 0, 0, 120, 20, 60, 20.0},
        {"ASSY double thread like under-head", VM_ASSY_BENUTZER, 3, 30, 0, 0, 120, 20, 60, 20.0},
        {"ASSY unknown thread", VM_ASSY_BENUTZER, 4, 30, 0, 0, 120, 20, 60, 0.0},
        // SPAX (44): 0 partial, 2 full at the tip; 1 double thread under the head; 3 none.
        {"SPAX partial thread", VM_SPAX_BENUTZER, 0, 30, 0, 0, 100, 20, 80, 10.0},
        {"SPAX full thread", VM_SPAX_BENUTZER, 2, 30, 0, 0, 100, 20, 95, 25.0},
        {"SPAX double thread", VM_SPAX_BENUTZER, 1, 30, 0, 0, 100, 20, 80, 20.0},
        {"SPAX thread type 3 has no thread", VM_SPAX_BENUTZER, 3, 30, 0, 0, 100, 20, 80, 0.0},
    };
    for (const Fall& f : faelle) {
        VM_DATA vm;
        vm.typ = f.typ;
        vm.t1 = f.t1;
        vm.l = f.l;
        vm.l_ef = f.l_ef;
        // Both user records filled alike, so that only the kind decides which is read.
        for (BEN_SCHRAUBE_DATA* s : {&vm.assy, &vm.spax}) {
            s->ints[BS_GEWINDE] = f.gewinde;
            s->werte[BS_L] = f.l_s;
            s->werte[BS_LEF_K] = f.lef_k;
            s->werte[BS_LEF_S] = f.lef_s;
        }
        EXPECT_DOUBLE_EQ(VM_Gewindelaenge_Brett(&vm), f.soll) << f.was;
    }
    EXPECT_EQ(VM_Gewindelaenge_Brett(nullptr), 0.0);
}

// The user-defined screws read their own record, never the catalogue values of the
// fastener choice, and each kind its own record.
TEST(GewindelaengeBrett, JedeBenutzerschraubeIhrEigenerSatz) {
    VM_DATA vm;
    vm.t1 = 30.0;
    vm.l = 100.0;
    vm.l_ef = 100.0;
    vm.assy.ints[BS_GEWINDE] = 1;
    vm.assy.werte[BS_LEF_K] = 12.0;
    vm.spax.ints[BS_GEWINDE] = 1;
    vm.spax.werte[BS_LEF_K] = 25.0;
    vm.typ = VM_ASSY_BENUTZER;
    EXPECT_DOUBLE_EQ(VM_Gewindelaenge_Brett(&vm), 12.0);
    vm.typ = VM_SPAX_BENUTZER;
    EXPECT_DOUBLE_EQ(VM_Gewindelaenge_Brett(&vm), 25.0);
    vm.typ = VM_ASSY_VG_ZYLINDERKOPF;  // catalogue ASSY: 30 − (100 − 100)
    EXPECT_DOUBLE_EQ(VM_Gewindelaenge_Brett(&vm), 30.0);
}

}  // namespace
