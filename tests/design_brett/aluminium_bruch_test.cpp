// An aluminium splice plate is checked for yielding (f_o / γM0) and for fracture of its
// net section (0.9 f_u / γM2, EN 1999-1-1 6.2.3); the larger governs. Steel plates keep
// their yield check alone.
//
// Joint (brett_fuge.h) with an aluminium plate on top fastened by bolts d = 12 mm that
// are not fitted bolts (hole 12 + max(2, 1.2) = 14 mm, the largest a plate may have) at
// e_x = 60 mm; the annex parts with their defaults
// (EC9: γM0 = 1.10, γM2 = 1.25, as in both shipped annexes; EC5: γM for accidental
// situations 1.00). One combination with n_yy,d = 67.5 kN/m (1.35 · 50), no moment, no
// shear.
//
// Net section per metre: b_net = 1000 − 14 · 1000 / 60 = 766.667 mm, A_net = t · b_net.
// The plate's stress σ = 67500 / A_net; yielding u_o = σ / (f_o / 1.10); fracture
// u_u = σ / (0.9 f_u / 1.25):
//
//   grade          t    A_net     σ        f_o/γM0   0.9 f_u/γM2   u_o      u_u
//   3103 H16       4    3066.67   22.0109  131.818   115.20        0.166979 0.191067
//   3005 H16       4    3066.67   22.0109  159.091   140.40        0.138354 0.156773
//   6082 T6/T651   6    4600.00   14.6739  236.364   223.20        0.062082 0.065743
//   3103 H14       10   7666.67    8.8043  109.091   100.80        0.080707 0.087345
//
// (f_o, f_u: 145/160, 175/195, 260/310, 120/140 N/mm².) The yield check alone gave the
// first utilisation; the fracture governs and is 14 %, 13 %, 6 % and 8 % higher: the
// yield check alone fell 13 %, 12 %, 6 % and 8 % short of it.
#include "brett_fuge.h"
#include "design/nachweis_brett.h"

namespace {

constexpr double TOL_AluminiumBruch = 1e-9;
constexpr int AL_3005_H16 = 6;
constexpr int AL_3103_H14 = 8;
constexpr int AL_3103_H16 = 10;
constexpr int AL_6082_T6_BIS_6 = 42;
constexpr double ALU_N_D = 67.5;                              // kN/m
constexpr double ALU_B_NET = 1000.0 - 14.0 * 1000.0 / 60.0;   // mm per metre

std::unique_ptr<FRAM52_DATA> Aluminiumfuge(int stosstyp, int guete, double t) {
    auto d = Brettfuge(stosstyp);
    Metallblech(*d, MAT_ALUMINIUMBLECH, guete, t);
    d->vm.typ = VM_BOLZEN;
    d->vm.passbolzen = 0;
    d->vm.d = 12.0;
    d->stoss.a1 = 60.0;
    return d;
}

LAST_KOMBI Alu_Kombination(double n, double m = 0.0, int aussergewoehnlich = 0) {
    LAST_KOMBI k;
    k.aktiv = 1;
    k.kled = 0;
    k.aussergewoehnlich = aussergewoehnlich;
    k.n_yy_d = n;
    k.m_yy_d = m;
    return k;
}

const ERGEBNIS_BRETT_EINSEITIG_ZEILE& Alu_Zeile(FRAM52_DATA& d, const LAST_KOMBI& k) {
    EXPECT_EQ(d.Tragfaehigkeit_DecklageEinseitig(), 0);
    ERGEBNIS_BRETT_EINSEITIG& e = d.erg_brett_einseitig;
    d.Ausnutzung_DecklageEinseitig(&k, &e, k.kled, &e.zeile[0][0]);
    return e.zeile[0][0];
}

} // namespace

TEST(AluminiumBruch, TheNetSectionFracturesBeforeItYieldsForTheHTempersAnd6082) {
    Anhang anhang(true, true, true);
    const struct {
        const char* name;
        int guete;
        double t, f_o, f_u, u_o, u_u;
    } faelle[] = {
        {"3103 H16", AL_3103_H16, 4.0, 145.0, 160.0, 0.166979, 0.191067},
        {"3005 H16", AL_3005_H16, 4.0, 175.0, 195.0, 0.138354, 0.156773},
        {"6082 T6/T651", AL_6082_T6_BIS_6, 6.0, 260.0, 310.0, 0.062082, 0.065743},
        {"3103 H14", AL_3103_H14, 10.0, 120.0, 140.0, 0.080707, 0.087345},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto d = Aluminiumfuge(STOSSTYP_BRETT_OBEN, f.guete, f.t);
        const auto& z = Alu_Zeile(*d, Alu_Kombination(ALU_N_D));
        const double sigma = ALU_N_D * 1000.0 / (f.t * ALU_B_NET);
        EXPECT_NEAR(d->erg_brett_einseitig.A_x, f.t * ALU_B_NET, TOL_AluminiumBruch);
        EXPECT_EQ(z.gamma_M0_alu, 1.1);
        EXPECT_EQ(z.gamma_M2_alu, 1.25);
        EXPECT_NEAR(z.f_y_d, f.f_o / 1.1, TOL_AluminiumBruch);
        EXPECT_NEAR(z.f_u_d, 0.9 * f.f_u / 1.25, TOL_AluminiumBruch);
        EXPECT_NEAR(z.sigma_pl, sigma, TOL_AluminiumBruch);
        EXPECT_NEAR(z.sigma_t_pl, sigma, TOL_AluminiumBruch);
        EXPECT_NEAR(z.u_sigma, f.u_o, 1e-6);
        EXPECT_NEAR(z.u_v, f.u_o, 1e-6);
        EXPECT_NEAR(z.u_u, f.u_u, 1e-6);
        EXPECT_NEAR(z.u, f.u_u, 1e-6) << "the fracture governs";
    }
}

// A bolt hole in a plate may be drilled up to d + max(2 mm, 0.1 d) (EN 1995-1-1
// 10.4.3(2)); the net section must hold for that hole. 3103 H16, t = 4 mm, M20 bolts at
// e_x = 100 mm, n = 67.5 kN/m: hole 20 + 2 = 22 mm, b_net = 1000 − 220 = 780 mm,
// A = 3120 mm², σ = 67500 / 3120 = 21.6346 N/mm², u_u = 21.6346 / 115.2 = 0.187800
// (with the old 21 mm hole: A = 3160, u_u = 0.185423). A fitted bolt keeps its tight
// hole: b_net = 800, A = 3200, u_u = 67500 / 3200 / 115.2 = 0.183105.
TEST(AluminiumBruch, TheNetSectionHoldsForTheLargestHoleABoltMayHave) {
    Anhang anhang(true, true, true);
    auto d = Aluminiumfuge(STOSSTYP_BRETT_OBEN, AL_3103_H16, 4.0);
    d->vm.d = 20.0;
    d->stoss.a1 = 100.0;
    const auto& z = Alu_Zeile(*d, Alu_Kombination(ALU_N_D));
    EXPECT_NEAR(d->erg_brett_einseitig.b_net_x, 780.0, TOL_AluminiumBruch);
    EXPECT_NEAR(d->erg_brett_einseitig.A_x, 3120.0, TOL_AluminiumBruch);
    EXPECT_NEAR(z.u, 0.187800, 1e-6);
    d->vm.passbolzen = 1;
    EXPECT_NEAR(Alu_Zeile(*d, Alu_Kombination(ALU_N_D)).u, 0.183105, 1e-6);
}

// The largest tensile stress of the net section: N/A + |M|/W; compression without a
// moment cannot fracture the plate, compression with bending leaves the tension of the
// bending share. 6082 T6/T651, t = 6 mm: A = 4600 mm², W = 6² · 766.667 / 6 = 4600 mm³.
TEST(AluminiumBruch, OnlyTheTensileStressFractures) {
    Anhang anhang(true, true, true);
    auto d = Aluminiumfuge(STOSSTYP_BRETT_OBEN, AL_6082_T6_BIS_6, 6.0);
    const double f_u_d = 0.9 * 310.0 / 1.25;
    {
        // n = −67.5 kN/m: σ = 14.6739 in compression, u_o = 0.06208 governs, no fracture.
        const auto& z = Alu_Zeile(*d, Alu_Kombination(-ALU_N_D));
        EXPECT_EQ(z.sigma_t_pl, 0.0);
        EXPECT_EQ(z.u_u, 0.0);
        EXPECT_NEAR(z.u, 67500.0 / 4600.0 / (260.0 / 1.1), TOL_AluminiumBruch);
    }
    {
        // n = −10 kN/m with a moment +0.05 kNm/m bending the plate on top (type 0):
        // tension 50000 / 4600 − 10000 / 4600 = 8.695652, u_u = 8.695652 / 223.2 = 0.038959;
        // yielding |σ| = 10000/4600 + 50000/4600 = 13.043478, u_o = 0.055184 governs.
        const auto& z = Alu_Zeile(*d, Alu_Kombination(-10.0, 0.05));
        EXPECT_NEAR(z.sigma_t_pl, 40000.0 / 4600.0, TOL_AluminiumBruch);
        EXPECT_NEAR(z.u_u, 40000.0 / 4600.0 / f_u_d, TOL_AluminiumBruch);
        EXPECT_NEAR(z.u, 60000.0 / 4600.0 / (260.0 / 1.1), TOL_AluminiumBruch);
    }
    {
        // Tension with the same moment: 67500/4600 + 50000/4600 = 25.543478, u_u = 0.114442.
        const auto& z = Alu_Zeile(*d, Alu_Kombination(ALU_N_D, 0.05));
        EXPECT_NEAR(z.sigma_t_pl, 117500.0 / 4600.0, TOL_AluminiumBruch);
        EXPECT_NEAR(z.u, 117500.0 / 4600.0 / f_u_d, TOL_AluminiumBruch);
    }
}

// γM2 follows the annex: its EC9 value, in accidental combinations the EC5 factor of
// accidental situations (as γM0 of aluminium does), 1.25 without an EC9 part.
TEST(AluminiumBruch, GammaM2FromTheAnnex) {
    {
        Anhang anhang(true, true, true);
        anhang.ec9().gamma_M2 = 1.30;
        anhang.ec5().gamma_M_accidental = 1.05;
        auto d = Aluminiumfuge(STOSSTYP_BRETT_OBEN, AL_3103_H16, 4.0);
        EXPECT_EQ(Alu_Zeile(*d, Alu_Kombination(ALU_N_D)).gamma_M2_alu, 1.30);
        EXPECT_NEAR(Alu_Zeile(*d, Alu_Kombination(ALU_N_D)).f_u_d, 0.9 * 160.0 / 1.30, TOL_AluminiumBruch);
        EXPECT_EQ(Alu_Zeile(*d, Alu_Kombination(ALU_N_D, 0.0, 1)).gamma_M2_alu, 1.05);
    }
    Anhang ohne(true, true, false);
    auto d = Aluminiumfuge(STOSSTYP_BRETT_OBEN, AL_3103_H16, 4.0);
    EXPECT_EQ(Alu_Zeile(*d, Alu_Kombination(ALU_N_D)).gamma_M2_alu, 1.25);
    EXPECT_EQ(Alu_Zeile(*d, Alu_Kombination(ALU_N_D, 0.0, 1)).gamma_M2_alu, 1.25);
}

// Boards on both faces: each plate takes half of n_yy,d, and its eccentricity bends it:
// N = 33.75 kN/m, M = 4 · 33.75 / 2 / 1000 = 0.0675 kNm/m; 3103 H16, t = 4 mm:
// A = 3066.667 mm², W = 4² · 766.667 / 6 = 2044.444 mm³;
// σ = 33750 / 3066.667 + 67500 / 2044.444 = 11.0054 + 33.0163 = 44.0217 N/mm²;
// u_o = 44.0217 / 131.818 = 0.333958, u_u = 44.0217 / 115.2 = 0.382133.
TEST(AluminiumBruch, BoardsOnBothFacesFractureAlike) {
    Anhang anhang(true, true, true);
    auto d = Aluminiumfuge(STOSSTYP_BRETT_BEIDSEITIG, AL_3103_H16, 4.0);
    EXPECT_EQ(d->Tragfaehigkeit_DecklageBeidseitig(), 0);
    ERGEBNIS_BRETT_BEIDSEITIG& e = d->erg_brett_beidseitig;
    const LAST_KOMBI k = Alu_Kombination(ALU_N_D);
    const double u = d->Ausnutzung_DecklageBeidseitig(&k, &e, 0, &e.zeile[0][0]);
    const auto& z = e.zeile[0][0];
    const double sigma = 33750.0 / (4.0 * ALU_B_NET) + 67500.0 / (16.0 * ALU_B_NET / 6.0);
    EXPECT_NEAR(z.sigma_t_pl, sigma, TOL_AluminiumBruch);
    EXPECT_NEAR(z.u_sigma, sigma / (145.0 / 1.1), TOL_AluminiumBruch);
    EXPECT_NEAR(z.u_u, sigma / 115.2, TOL_AluminiumBruch);
    EXPECT_NEAR(u, 0.382133, 1e-6);
    EXPECT_EQ(z.u, u);
}

// A steel plate keeps its yield check: no fracture values, the same utilisation.
TEST(AluminiumBruch, SteelPlatesStayAsTheyWere) {
    Anhang anhang(true, true, true);
    auto d = Aluminiumfuge(STOSSTYP_BRETT_OBEN, AL_3103_H16, 4.0);
    Metallblech(*d, MAT_STAHLBLECH, S235, 4.0);
    const auto& z = Alu_Zeile(*d, Alu_Kombination(ALU_N_D));
    EXPECT_EQ(z.gamma_M2_alu, 0.0);
    EXPECT_EQ(z.f_u_d, 0.0);
    EXPECT_EQ(z.u_u, 0.0);
    EXPECT_NEAR(z.u, ALU_N_D * 1000.0 / (4.0 * ALU_B_NET) / z.f_y_d, TOL_AluminiumBruch);
}

// The fracture check passes only on a net section and a design strength that are
// finite positive numbers. 6082 T6/T651, t = 6 mm, n = 67.5 kN/m (σ = 14.36 N/mm²,
// far below both strengths): a net section with no area or no section modulus, or one
// that is no number, fails with an infinite utilisation, as does 0.9 f_u / γM2 when
// γM2 is 0, negative or no number, or infinite (f_u,d = 0, as for a grade with f_u 0).
TEST(AluminiumBruch, ASectionOrStrengthThatIsNoPositiveNumberNeverPasses) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double A = 4700.0, W = 4700.0;
    const struct {
        double A, W, gamma_M2;
    } faelle[] = {
        {0.0, W, 1.25}, {A, 0.0, 1.25}, {-A, W, 1.25}, {A, -W, 1.25}, {NaN, W, 1.25}, {A, NaN, 1.25},
        {INF, W, 1.25}, {A, W, 0.0},    {A, W, -1.25}, {A, W, NaN},   {A, W, INF},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "A " << f.A << " W " << f.W << " gamma_M2 " << f.gamma_M2);
        Anhang anhang(true, true, true);
        anhang.ec9().gamma_M2 = f.gamma_M2;
        auto d = Aluminiumfuge(STOSSTYP_BRETT_OBEN, AL_6082_T6_BIS_6, 6.0);
        const LAST_KOMBI k = Alu_Kombination(ALU_N_D);
        ERGEBNIS_BRETT_EINSEITIG_ZEILE z;
        BRETT_SPANNUNGEN sp;
        Stossbrett_Beiwerte(*d, k, k.kled, &z);
        const double u = Stossbrett_Spannungsnachweis(*d, BRETT_FESTIGKEITEN{}, f.A, f.W,
                                                      BRETT_SCHNITTGROESSEN{ALU_N_D, 0.0, 0.0, 0.0, 0.0, 0}, &z, &sp);
        EXPECT_EQ(sp.u_u, INF);
        EXPECT_EQ(u, INF);
        EXPECT_EQ(z.u, INF);
    }
}
