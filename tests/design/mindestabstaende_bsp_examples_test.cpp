// Worked examples of the minimum spacings in the side face of cross-laminated timber.
// A record lists a1, a2, a3,c, a3,t, a4,t, a4,c at 0° and then at 90°.
#include <gtest/gtest.h>

#include <array>

#include "catalogues/vm_typ.h"
#include "design/mindestabstaende.h"
#include "design/mindestabstaende_bsp.h"

namespace {

std::array<double, 12> Satz(int V, double d, int fitted = 0) {
    MINDESTABSTAENDE a{};
    Mindestabstaende_BSP(nullptr, V, d, fitted, &a);
    return {a.a1_0, a.a2_0, a.a3_c_0, a.a3_t_0, a.a4_t_0, a.a4_c_0,
            a.a1_90, a.a2_90, a.a3_c_90, a.a3_t_90, a.a4_t_90, a.a4_c_90};
}

TEST(MindestabstaendeBspBeispiele, NachGruppe) {
    struct Fall {
        const char* was;
        int V;
        double d;
        int fitted;
        std::array<double, 12> soll;
    };
    const Fall faelle[] = {
        // Nail d = 4: a1 (3 + 3 cos α)d = 24 | 12; a2 3d = 12; a3,c 6d = 24;
        // a3,t (7 + 3 cos α)d = 40 | 28; a4,t (3 + 4 sin α)d = 12 | 28; a4,c 3d = 12.
        {"nail d 4", VM_NAGEL, 4, 0, {24, 12, 24, 40, 12, 12, 12, 12, 24, 28, 28, 12}},
        // Screw d = 8: 4d, 2.5d, 6d, 6d, 6d, 2.5d at both angles.
        {"screw d 8", VM_SPAX_SENKKOPF_TG, 8, 0, {32, 20, 48, 48, 48, 20, 32, 20, 48, 48, 48, 20}},
        // Bolt d = 12, not fitted: a1 min((3 + 2 cos α)d, 4d) = 48 | 36; a2 4d = 48;
        // a3,t 5d = 60; a3,c max(3d, min(4d, 4d sin α)) = 36 | 48 (never below 3d, EN
        // 1995-1-1 Table 8.5); a4,t 3d = 36; a4,c 3d = 36.
        {"bolt d 12", VM_BOLZEN, 12, 0, {48, 48, 36, 60, 36, 36, 36, 48, 48, 60, 36, 36}},
        // Fitted bolt: a1 (3 + 2 cos α)d = 60 | 36, a2 3d = 36.
        {"fitted bolt d 12", VM_BOLZEN, 12, 1, {60, 36, 36, 60, 36, 36, 36, 36, 48, 60, 36, 36}},
        // Connector 25, d = 10: 6d, 4d, 6d, 10d, 7d, 3d.
        {"connector 25 d 10", VM_RINGDUEBEL_A1, 10, 0, {60, 40, 60, 100, 70, 30, 60, 40, 60, 100, 70, 30}},
    };
    for (const Fall& f : faelle) {
        const auto a = Satz(f.V, f.d, f.fitted);
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(a[i], f.soll[i], 1e-9) << f.was << ", field " << i;
    }
}

}  // namespace
