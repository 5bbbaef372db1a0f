// The steel tension of a fastener, F_t,Rk = k2 · f_u · A with k2 0.9 (EN 1993-1-8 Table
// 3.4): bolts on the stress area of their thread (ISO 898-1), wood screws on their core,
// no k_mod in the design value.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "catalogues/vm_typ.h"
#include "design/schafttragfaehigkeit.h"
#include "design/spannungsquerschnitt.h"

namespace {

constexpr double kPiStahlzug = std::numbers::pi;

}  // namespace

// The ISO sizes of the table; a diameter between two sizes takes the smaller thread (a
// bolt of 13 mm carries no more than an M12), below M6 no stress area is known.
TEST(Stahlzug, StressAreaOfTheThread) {
    const struct {
        double d, A_s;
    } faelle[] = {
        {6.0, 20.1},  {8.0, 36.6},   {10.0, 58.0},  {12.0, 84.3},  {16.0, 157.0}, {20.0, 245.0},
        {24.0, 353.0}, {30.0, 561.0}, {36.0, 817.0}, {13.0, 84.3},  {39.0, 817.0}, {5.0, 0.0},
        {11.999999, 84.3},
    };
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Spannungsquerschnitt(f.d), f.A_s) << f.d;
    EXPECT_EQ(Spannungsquerschnitt(std::nan("")), 0.0);
}

// Characteristic tension by kind (k2 0.9):
//   bolt M12 4.6 (steel grade 23, f_ub 400): 0.9 · 400 · 84.3 = 30348 N (the gross area
//   with f_u/1.25 gave 36191.15); 8.8 (grade 27, 800): 60696 N; M16 4.6: 56520 N; the
//   fastener record's f_u,k does not count for a bolt;
//   wood screw d 8, core 5.4, f_u 600: 0.9 · 600 · π · 5.4²/4 = 12367.19 N; without a core
//   no capacity;
//   nail d 4, f_u 600: 0.9 · 600 · π · 4²/4 = 6785.84 N; staple 1.8, f_u 800, two legs:
//   0.9 · 800 · 2 · π · 1.8²/4 = 3664.35 N; dowel 8, 600: 27143.36 N;
//   the catalogue tensions of ASSY, SPAX and Simpson stay as their tables give them.
TEST(Stahlzug, CharacteristicTensionByKind) {
    const struct {
        int vm;
        double d, d_kern;
        int st_guete;
        double f_u, R;
    } faelle[] = {
        {VM_BOLZEN, 12.0, 0.0, 23, 999.0, 30348.0},
        {VM_BOLZEN, 12.0, 0.0, 27, 999.0, 60696.0},
        {VM_BOLZEN, 16.0, 0.0, 23, 999.0, 56520.0},
        {VM_SCHRAUBE_1A, 8.0, 5.4, 0, 600.0, 0.9 * 600.0 * kPiStahlzug * 5.4 * 5.4 / 4.0},
        {VM_SCHRAUBE_1A, 8.0, 0.0, 0, 600.0, 0.0},
        {VM_NAGEL, 4.0, 0.0, 0, 600.0, 0.9 * 600.0 * kPiStahlzug * 4.0},
        {VM_KLAMMER, 1.8, 0.0, 0, 800.0, 0.9 * 800.0 * 2.0 * kPiStahlzug * 1.8 * 1.8 / 4.0},
        {VM_STABDUEBEL, 8.0, 0.0, 23, 600.0, 0.9 * 600.0 * kPiStahlzug * 16.0},
        {VM_ASSY_VG_ZYLINDERKOPF, 8.0, 5.0, 0, 0.0, 22000.0},
        {VM_SIMPSON_CSA, 4.0, 0.0, 0, 0.0, 3500.0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(Zugtragfaehigkeit_VM(f.vm, 0, f.d, 0, f.st_guete, f.f_u, f.d_kern), f.R, 1e-6)
            << f.vm << " d " << f.d;
    EXPECT_NEAR(Zugtragfaehigkeit_VM(VM_BOLZEN, 0, 12.0, 0, 23, 400.0), 30348.0, 1e-9);
    EXPECT_NEAR(Zugtragfaehigkeit_VM(VM_BOLZEN, 0, 12.0, 0, 23, 400.0) / 1.25, 24278.4, 1e-9);
}
