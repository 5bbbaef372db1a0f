// The two screws of a cross take T = (F_n ∓ F_q)/√2 along their axes; the more loaded one
// governs, (|F_n| + |F_q|)/√2, whatever the signs.
#include <cmath>
#include <string>

#include "vm_fuge.h"

namespace {

// Crosses of full-thread ASSY screws 8 × 240 (l_ef 230, d1 5) every 150 mm between panels
// of five 40 mm C24 layers: F_ax,Rk 9680 N in each panel and in buckling, so F_ax,Rd =
// 9680 · 0.6 / 1.3 = 4467.69 N (permanent); tension 22000 / 1.25 = 17600 N does not govern.
std::unique_ptr<FRAM52_DATA> Axial_Kreuz() {
    auto d = Fuge(STOSSTYP_VGS45, MAT_NADELHOLZ, C24, 24.0, 100.0);
    for (PLATTE_DATA* p : {&d->platte1, &d->platte2}) BSP(*p, {40.0, 40.0, 40.0, 40.0, 40.0});
    d->platte1_dicke = d->platte2_dicke = 200.0;
    d->stoss.a1 = 150.0;
    Verbindungsmittel(*d, VM_ASSY_VG_ZYLINDERKOPF, 8.0, 240.0, 230.0, 10.0, 800.0);
    d->vm.d_1 = 5.0;
    d->vm.winkel = 45.0;
    return d;
}

constexpr double kFaxRd = 9680.0 * 0.6 / 1.3;

}  // namespace

// Permanent, 1.35: (n_yy,k, q_y,k) → F_n = 1.35 · n · 150, F_q = 1.35 · q · 150.
//   (10, −10): F_n 2025, F_q −2025: u_ax = 4050/√2 / 4467.69 = 2863.8 / 4467.69 = 0.641
//   (the sum cancelled to 0);
//   (−4, 6): F_n −810, F_q 1215: 2025/√2 / 4467.69 = 0.32050 (the sum gave 0.0641);
//   (10, 10): unchanged 0.641.
TEST(SchraubenkreuzAxial, TheMoreLoadedScrewGoverns) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    const struct {
        double n, q, u_ax;
    } faelle[] = {
        {10.0, -10.0, 4050.0 / std::sqrt(2.0) / kFaxRd},
        {-4.0, 6.0, 2025.0 / std::sqrt(2.0) / kFaxRd},
        {10.0, 10.0, 4050.0 / std::sqrt(2.0) / kFaxRd},
    };
    for (const auto& f : faelle) {
        const std::string w = "n " + std::to_string(f.n) + " q " + std::to_string(f.q);
        auto d = Axial_Kreuz();
        Lastfall(*d, 0, f.n, 0.0, f.q);
        EXPECT_EQ(d->calculate(), 0) << w;
        const ERGEBNIS_VGS_ZEILE& r = d->erg_vgs.zeile[0][0];
        Gleich(r.F_n, 1.35 * f.n * 150.0, w + " F_n");
        Gleich(r.F_q, 1.35 * f.q * 150.0, w + " F_q");
        Gleich(r.F_ax_Rd, kFaxRd, w + " F_ax,Rd");
        Gleich(r.u_ax, f.u_ax, w + " u_ax");
    }
    auto d = Axial_Kreuz();
    Lastfall(*d, 0, 10.0, 0.0, -10.0);
    d->calculate();
    EXPECT_NEAR(d->erg_vgs.zeile[0][0].u_ax, 0.641, 0.0005);
}

// Each panel takes its own service class: panel 1 in class 3 (k_mod 0.5 permanent) and
// panel 2 in class 1 (0.6): k_mod = √(0.5 · 0.6) = 0.54772 (both took panel 1's 0.5). The
// steel's tension takes no k_mod: R_tu,d = 22000 / 1.25 = 17600 N.
TEST(SchraubenkreuzAxial, EachPanelItsOwnServiceClass) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Axial_Kreuz();
    d->platte1.nkl = 3;
    Lastfall(*d, 0, 10.0);
    EXPECT_EQ(d->calculate(), 0);
    const ERGEBNIS_VGS_ZEILE& r = d->erg_vgs.zeile[0][0];
    EXPECT_EQ(r.k_mod_1, 0.5);
    EXPECT_EQ(r.k_mod_2, 0.6);
    Gleich(r.k_mod, std::sqrt(0.3), "k_mod");
    Gleich(r.R_tu_d, 17600.0, "R_tu,d");
    Gleich(r.F_ax_Rd, 9680.0 * std::sqrt(0.3) / 1.3, "F_ax,Rd");
}
