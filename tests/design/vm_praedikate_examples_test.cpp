// Worked examples of the fastener-kind and material predicates.
#include "vm_praedikate.h"

#include <gtest/gtest.h>

namespace {

// Each row calls one predicate through a function pointer. The codes sit on the edges of a family:
// Is_VM_Holzschraube must turn on between 1 and 2 and off between 10 and 11. Code 1 separates two
// similar predicates, since Is_VM_Stift rejects it and Is_VM_Nagel_oder_Schraube accepts it.
TEST(VmPraedikateBeispiele, Arten) {
    struct Fall {
        const char* was;
        int (*praedikat)(int);
        int art;
        int soll;
    };
    const Fall faelle[] = {
        {"Holzschraube", Is_VM_Holzschraube, -1, 0}, {"Holzschraube", Is_VM_Holzschraube, 1, 0},
        {"Holzschraube", Is_VM_Holzschraube, 11, 0}, {"Holzschraube", Is_VM_Holzschraube, 2, 1},
        {"Holzschraube", Is_VM_Holzschraube, 10, 1},
        {"Sondernagel", Is_VM_Sondernagel_Gruppe, 25, 0}, {"Sondernagel", Is_VM_Sondernagel_Gruppe, 33, 0},
        {"Sondernagel", Is_VM_Sondernagel_Gruppe, 43, 0}, {"Sondernagel", Is_VM_Sondernagel_Gruppe, 44, 0},
        {"Sondernagel", Is_VM_Sondernagel_Gruppe, 24, 1}, {"Sondernagel", Is_VM_Sondernagel_Gruppe, 34, 1},
        {"Sondernagel", Is_VM_Sondernagel_Gruppe, 42, 1}, {"Sondernagel", Is_VM_Sondernagel_Gruppe, 45, 1},
        {"Sondernagel", Is_VM_Sondernagel_Gruppe, 46, 1},
        {"Stift", Is_VM_Stift, 1, 0}, {"Nagel oder Schraube", Is_VM_Nagel_oder_Schraube, 1, 1},
        {"Stift", Is_VM_Stift, 29, 0}, {"Stift", Is_VM_Stift, 30, 0},
        {"Nagel oder Schraube", Is_VM_Nagel_oder_Schraube, 29, 0},
        {"Nagel oder Schraube", Is_VM_Nagel_oder_Schraube, 30, 0},
        {"Stift", Is_VM_Stift, 43, 1}, {"Stift", Is_VM_Stift, 44, 1},
        {"Nagel oder Schraube", Is_VM_Nagel_oder_Schraube, 43, 1},
        {"Nagel oder Schraube", Is_VM_Nagel_oder_Schraube, 44, 1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.praedikat(f.art), f.soll) << f.was << " " << f.art;
}

// Kinds 43 and 44 read the same head number differently: 3 counts only for 43, 4 only for 44. Kind
// 12 must give 0 whatever head is passed.
TEST(VmPraedikateBeispiele, Senkkopf) {
    EXPECT_EQ(Is_VM_Senkkopf(43, 4), 0);
    EXPECT_EQ(Is_VM_Senkkopf(43, 3), 1);
    EXPECT_EQ(Is_VM_Senkkopf(44, 3), 0);
    EXPECT_EQ(Is_VM_Senkkopf(44, 2), 1);
    EXPECT_EQ(Is_VM_Senkkopf(44, 4), 1);
    for (int kopf = -1; kopf <= 6; ++kopf) EXPECT_EQ(Is_VM_Senkkopf(12, kopf), 0) << kopf;
}

TEST(VmPraedikateBeispiele, Holzwerkstoff) {
    EXPECT_EQ(Is_Mat_Holzwerkstoff(-10), 1);
    // These codes are the gaps around the accepted ones; 12 to 17 must stay out although 11 and 18
    // belong to the family.
    for (int m : {0, 1, 2, 3, 12, 13, 14, 15, 16, 17}) EXPECT_EQ(Is_Mat_Holzwerkstoff(m), 0) << m;
}

// The result is the number 30 or 0, not a truth value, and the switch falls between 6.001 and
// 6.002.
TEST(VmPraedikateBeispiele, SchraubeGrenzwert) {
    EXPECT_EQ(VM_Schraube_Grenzwert(2, 6.001), 0);
    EXPECT_EQ(VM_Schraube_Grenzwert(2, 6.002), 30);
    EXPECT_EQ(VM_Schraube_Grenzwert(43, 6.002), 30);
}

}  // namespace
