// Worked examples of the threaded length of a fastener inside the splice board.
#include "design/gewindelaenge_brett.h"

#include <gtest/gtest.h>

#include "app/vm_data.h"
#include "catalogues/vm_typ.h"

namespace {

VM_DATA Katalog(int typ, double t1, double l, double l_ef) {
    VM_DATA vm;
    vm.typ = typ;
    vm.t1 = t1;
    vm.l = l;
    vm.l_ef = l_ef;
    return vm;
}

TEST(GewindelaengeBrettBeispiele, KatalogUndKlammer) {
    // t1 − (l − l_ef): 30 − (100 − 60) = −10; 30 − (100 − 80) = 10.
    VM_DATA a = Katalog(VM_NAGEL, 30, 100, 60);
    EXPECT_DOUBLE_EQ(VM_Gewindelaenge_Brett(&a), -10.0);
    VM_DATA b = Katalog(VM_NAGEL, 30, 100, 80);
    EXPECT_DOUBLE_EQ(VM_Gewindelaenge_Brett(&b), 10.0);
    for (double l_ef : {0.0, 60.0, 100.0, 250.0}) {
        VM_DATA k = Katalog(VM_KLAMMER, 30, 100, l_ef);
        EXPECT_EQ(VM_Gewindelaenge_Brett(&k), 0.0) << l_ef;
    }
}

// A user-defined screw of length 120 with l_ef,S = 60 and the given thread type and l_ef,K.
VM_DATA Benutzer(int typ, int gewinde, double lef_k) {
    VM_DATA vm = Katalog(typ, 30, 0, 0);
    BEN_SCHRAUBE_DATA& s = typ == VM_ASSY_BENUTZER ? vm.assy : vm.spax;
    s.ints[BS_GEWINDE] = gewinde;
    s.werte[BS_L] = 120;
    s.werte[BS_LEF_K] = lef_k;
    s.werte[BS_LEF_S] = 60;
    return vm;
}

TEST(GewindelaengeBrettBeispiele, Benutzerschrauben) {
    struct Fall {
        const char* was;
        int typ, gewinde;
        double lef_k, soll;
    };
    const Fall faelle[] = {
        // Kind 43, thread type 1 (under the head), t1 = 30: min(t1, l_ef,K).
        {"43 type 1, l_ef,K 40", VM_ASSY_BENUTZER, 1, 40, 30},
        {"43 type 1, l_ef,K 20", VM_ASSY_BENUTZER, 1, 20, 20},
        // Type 3 behaves like type 1 for kind 43; kind 44 with type 3 has none.
        {"43 type 3", VM_ASSY_BENUTZER, 3, 20, 20},
        {"44 type 3", VM_SPAX_BENUTZER, 3, 20, 0},
    };
    for (const Fall& f : faelle) {
        const VM_DATA vm = Benutzer(f.typ, f.gewinde, f.lef_k);
        EXPECT_DOUBLE_EQ(VM_Gewindelaenge_Brett(&vm), f.soll) << f.was;
    }
}

}  // namespace
