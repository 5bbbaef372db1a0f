// The members of the connection record that only the admissibility check reads are set
// from the joint and the fastener choice.
#include "vm_verbindung.h"

#include <gtest/gtest.h>

#include "nachweis_gemeinsam.h"

namespace {

TEST(VmVerbindung, PruefwerteAusFugeUndVerbindungsmittel) {
    VM_VERBINDUNG v;
    Init_VM_Verbindung(&v);
    v.t_1 = 27.0;
    EXPECT_EQ(VM_Verbindung_Pruefwerte_Setzen(&v, 2, 1, 1, 1, 44.0, 14.5), &v);
    EXPECT_EQ(v.nkl, 2);
    EXPECT_EQ(v.gl_8_18, 1);
    EXPECT_EQ(v.fichte, 1);
    EXPECT_EQ(v.d_w, 44.0);
    EXPECT_EQ(v.d_k, 14.5);
    // Without a washer its diameter is 0, whatever the choice still holds.
    VM_Verbindung_Pruefwerte_Setzen(&v, 3, 0, 0, 0, 44.0, 20.0);
    EXPECT_EQ(v.nkl, 3);
    EXPECT_EQ(v.gl_8_18, 0);
    EXPECT_EQ(v.fichte, 0);
    EXPECT_EQ(v.d_w, 0.0);
    EXPECT_EQ(v.d_k, 20.0);
    // Nothing else changes.
    EXPECT_EQ(v.t_1, 27.0);
    EXPECT_EQ(v.d, 6.0);
    EXPECT_EQ(VM_Verbindung_Pruefwerte_Setzen(nullptr, 1, 0, 0, 0, 0.0, 0.0), nullptr);
}

} // namespace
