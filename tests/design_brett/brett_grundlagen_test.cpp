// The splice board's building blocks: partial factors of the board materials and of
// metal plates, net section, force couple, characteristic strengths, the capacity
// routines' setup records.
#include <cmath>

#include "brett_fuge.h"
#include "design/nachweis_brett.h"

namespace {

constexpr double TOL = 1e-12;

}  // namespace

TEST(BrettGamma, MaterialNachAnhangUndSituation) {
    struct Fall {
        int mat, guete;
        double mit_anhang;  // the EC5 part's row below, each set to its own value
    };
    const Fall faelle[] = {
        {MAT_NADELHOLZ, 5, 1.31},    {MAT_LAUBHOLZ, 0, 1.31},      {MAT_BSH_EC, 0, 1.32},
        {MAT_BSH_DIN, 0, 1.32},      {MAT_KERTO_S, 0, 1.32},       {MAT_KERTO_Q, 0, 1.32},
        {MAT_BAUBUCHE_GL75, 0, 1.32}, {MAT_BAUBUCHE_PLATTE, 0, 1.32}, {MAT_STEICO_LVL, 0, 1.32},
        {MAT_STEICO_GURT_LVL, 0, 1.32}, {MAT_STEICO_WALL, 0, 1.32}, {MAT_STEICO_JOIST, 0, 1.32},
        {MAT_OSB, 1, 1.21},          {MAT_SPERRHOLZ, 3, 1.21},     {MAT_GIPSKARTON, 0, 1.33},
        {MAT_FERMACELL, 0, 1.33},    {MAT_SPANPLATTE, 0, 1.34},    {MAT_FASERPLATTE, 0, 1.35},
        {MAT_FASERPLATTE, 1, 1.36},  {MAT_FASERPLATTE, 2, 1.37},   {MAT_FASERPLATTE, 5, 1.37},
        {MAT_STAHLBLECH, S235, 1.38}, {MAT_ALUMINIUMBLECH, 0, 1.15}, {20, 0, 1.3},
        {MAT_FURNIERSCHICHTHOLZ, 5, 0.0}, {MAT_FREI, 0, 0.0},      {MAT_OHNE, 0, 0.0},
        {MAT_BSP, 0, 0.0},           {99, 0, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "material " << f.mat << " grade " << f.guete);
        {
            Anhang ohne(false, false, false);
            EXPECT_EQ(Gamma_M_Material(f.mat, f.guete, 0), 1.3);
            EXPECT_EQ(Gamma_M_Material(f.mat, f.guete, 1), 1.0);
        }
        Anhang mit(true, false, true);
        NAD_EC5_PARAMS& p = mit.ec5();
        p.gamma_M_solid_timber = 1.31;
        p.gamma_M_glulam = 1.32;
        p.gamma_M_lvl_plywood_osb = 1.21;
        p.gamma_M_gypsum_board = 1.33;
        p.gamma_M_particleboard = 1.34;
        p.gamma_M_hard_fibreboard = 1.35;
        p.gamma_M_medium_fibreboard = 1.36;
        p.gamma_M_soft_fibreboard = 1.37;
        p.gamma_M_steel_in_connections = 1.38;
        p.gamma_M_accidental = 1.05;
        mit.ec9().gamma_M0 = 1.15;
        EXPECT_EQ(Gamma_M_Material(f.mat, f.guete, 0), f.mit_anhang);
        // Every material takes the accidental factor in an accidental combination.
        EXPECT_EQ(Gamma_M_Material(f.mat, f.guete, 1), 1.05);
    }
    // Aluminium without an EC9 part.
    Anhang ohne_ec9(true, false, false);
    EXPECT_EQ(Gamma_M_Material(MAT_ALUMINIUMBLECH, 0, 0), 1.1);
}

TEST(BrettGamma, StahlUndAluminium) {
    {
        // Without the parts: 1.1 in every situation.
        Anhang ohne(false, false, false);
        for (int a : {0, 1}) {
            EXPECT_EQ(Gamma_M0_Stahl(a), 1.1);
            EXPECT_EQ(Gamma_M0_Aluminium(a), 1.1);
        }
    }
    {
        Anhang mit(true, true, true);
        mit.ec3().ec3_1.gamma_M0 = 1.05;
        mit.ec3().ec3_1.gamma_M0_acc = 1.02;
        mit.ec9().gamma_M0 = 1.15;
        mit.ec5().gamma_M_accidental = 1.04;
        EXPECT_EQ(Gamma_M0_Stahl(0), 1.05);
        EXPECT_EQ(Gamma_M0_Stahl(1), 1.02);
        EXPECT_EQ(Gamma_M0_Aluminium(0), 1.15);
        // Aluminium in an accidental combination: the EC5 part's accidental factor.
        EXPECT_EQ(Gamma_M0_Aluminium(1), 1.04);
    }
    // An EC9 part without an EC5 part: 1.0 in accidental combinations.
    Anhang nur_ec9(false, false, true);
    EXPECT_EQ(Gamma_M0_Aluminium(1), 1.0);
    EXPECT_EQ(Gamma_M0_Aluminium(0), 1.1);  // the default γM0 of the part
}

TEST(BrettQuerschnitt, NettoquerschnittLaengsUndQuer) {
    struct Fall {
        int vm_typ, passbolzen;
        double d, a1, b, t;
        int reihen;
        double b_x, b_y;
        int gueltig;
        int mat = MAT_SPERRHOLZ;
    };
    // Widths: along 1000 − h · 1000 / e_x, across (b − n · 2h) / 2, with the hole h = d;
    // a bolt that is not a fitted bolt d + 1 mm in a timber board, d + max(2 mm, 0.1 d) in
    // a steel or aluminium plate.
    const Fall faelle[] = {
        {VM_SPAX_SENKKOPF_VG, 0, 6.0, 100.0, 200.0, 27.0, 2, 940.0, 88.0, 1},
        {VM_BOLZEN, 0, 12.0, 130.0, 300.0, 10.0, 3, 900.0, 111.0, 1},  // h = 13
        {VM_BOLZEN, 1, 12.0, 120.0, 300.0, 10.0, 3, 900.0, 114.0, 1},  // fitted: h = 12
        {VM_STABDUEBEL, 0, 12.0, 120.0, 300.0, 10.0, 3, 900.0, 114.0, 1},
        {VM_SPAX_SENKKOPF_VG, 0, 6.0, 6.0, 200.0, 27.0, 2, 0.0, 88.0, 0},   // holes touch
        {VM_BOLZEN, 0, 10.0, 10.0, 200.0, 27.0, 2, -100.0, 78.0, 0},     // h 11 > e_x
        {VM_SPAX_SENKKOPF_VG, 0, 6.0, 100.0, 200.0, 0.0, 2, 940.0, 88.0, 0},  // no thickness
        {VM_SPAX_SENKKOPF_VG, 0, 6.0, 0.0, 200.0, 27.0, 2, -INF, 88.0, 0},    // no spacing
        // Metal plates: M20 h = 20 + max(2, 2) = 22: 1000 − 220 = 780, (300 − 132) / 2 = 84.
        {VM_BOLZEN, 0, 20.0, 100.0, 300.0, 4.0, 3, 780.0, 84.0, 1, MAT_STAHLBLECH},
        {VM_BOLZEN, 0, 20.0, 100.0, 300.0, 4.0, 3, 780.0, 84.0, 1, MAT_ALUMINIUMBLECH},
        // M12: 0.1 d = 1.2 < 2, h = 14: 1000 − 14 · 1000 / 140 = 900, (300 − 84) / 2 = 108.
        {VM_BOLZEN, 0, 12.0, 140.0, 300.0, 6.0, 3, 900.0, 108.0, 1, MAT_STAHLBLECH},
        // M30: 0.1 d = 3 > 2, h = 33: 1000 − 330 = 670, (300 − 132) / 2 = 84.
        {VM_BOLZEN, 0, 30.0, 100.0, 300.0, 8.0, 2, 670.0, 84.0, 1, MAT_ALUMINIUMBLECH},
        // Fitted bolts and dowels sit tight in a plate too: h = d.
        {VM_BOLZEN, 1, 20.0, 100.0, 300.0, 4.0, 3, 800.0, 90.0, 1, MAT_STAHLBLECH},
        {VM_STABDUEBEL, 0, 12.0, 120.0, 300.0, 6.0, 3, 900.0, 114.0, 1, MAT_ALUMINIUMBLECH},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "kind " << f.vm_typ << " d " << f.d << " e_x " << f.a1 << " material "
                                          << f.mat);
        auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
        d->stoss.brett_mat_typ = f.mat;
        d->vm.typ = f.vm_typ;
        d->vm.passbolzen = f.passbolzen;
        d->vm.d = f.d;
        d->stoss.a1 = f.a1;
        d->stoss.brett_breite = f.b;
        d->stoss.brett_dicke = f.t;
        d->stoss.reihen = f.reihen;
        double b = -1, A = -1, W = -1, I = -1;
        EXPECT_EQ(d->Stossbrett_Nettoquerschnitt(1, &b, &A, &W, &I), f.gueltig);
        EXPECT_EQ(b, f.b_x);
        EXPECT_EQ(A, f.t * f.b_x);
        EXPECT_EQ(W, f.t * f.t * f.b_x / 6.0);
        EXPECT_EQ(I, f.t * f.t * f.t * f.b_x / 12.0);
        EXPECT_EQ(d->Stossbrett_Nettoquerschnitt(0, &b, &A, &W, &I), f.t > 0.0 ? 1 : 0);
        EXPECT_EQ(b, f.b_y);
        EXPECT_NEAR(A, f.t * f.b_y, TOL);
        // Every output may be absent.
        EXPECT_EQ(d->Stossbrett_Nettoquerschnitt(1, nullptr, nullptr, nullptr, nullptr), f.gueltig);
    }
}

TEST(BrettQuerschnitt, Kraftpaar) {
    EXPECT_EQ(Stossbrett_Kraftpaar(0.0, 62.0), 0.0);
    EXPECT_EQ(Stossbrett_Kraftpaar(0.0, 0.0), 0.0);
    EXPECT_NEAR(Stossbrett_Kraftpaar(-3.1, 62.0), 50.0, TOL);  // 3.1 / 62 · 1000
    EXPECT_NEAR(Stossbrett_Kraftpaar(3.1, 62.0), 50.0, TOL);
    // No room for the couple: the board cannot take the moment.
    EXPECT_EQ(Stossbrett_Kraftpaar(1.0, 0.0), INF);
    EXPECT_EQ(Stossbrett_Kraftpaar(-1.0, -5.0), INF);
}

TEST(BrettFestigkeiten, NachMaterialUndRichtung) {
    struct Fall {
        bool ec5;
        int mat, guete;
        double t, b;
        int quer;
        BRETT_FESTIGKEITEN soll;
    };
    // C24 with an annex: k_h = (150 / 120)^0.2 = 1.0456395525912732 is reported but does
    // not raise the tensile strength perpendicular to the grain (0.4, EN 1995-1-1 3.2(3)),
    // of which the board takes 0.6; the board bends across its grain with that same
    // strength (f_m,k = f_t,k, not 24); f_c =
    // f_c,90 = 2.5; the transverse force shears it as rolling shear, f_v = 2 · 0.4 = 0.8;
    // the in-plane shear takes f_v = 4.0, f_t,90 0.4. Without an annex the older table
    // (f_v 2.0) and no size factor. From 150 mm on no size factor.
    const double kh = std::pow(1.25, 0.2);
    const Fall faelle[] = {
        {true, MAT_NADELHOLZ, 5, 27.0, 120.0, 0, {0.24, 0.24, 2.5, 0.8, 4.0, 2.5, 0.4, kh}},
        {true, MAT_NADELHOLZ, 5, 27.0, 200.0, 0, {0.24, 0.24, 2.5, 0.8, 4.0, 2.5, 0.4, 1.0}},
        {false, MAT_NADELHOLZ, 5, 27.0, 120.0, 0, {0.24, 0.24, 2.5, 0.8, 2.0, 2.5, 0.4, 1.0}},
        // Plywood: plate values for bending and shear across, in-plane values for
        // tension, compression and the shear along the joint. The board's stresses act
        // across the joint: face grain along the joint (0) takes the values perpendicular
        // to the face grain, face grain across the joint (1) those parallel to it.
        {true, MAT_SPERRHOLZ, SPERRHOLZ_3, 27.0, 200.0, 0, {30.0, 31.0, 22.0, 2.2, 9.5, 9.0, 0.0, 1.0}},
        {true, MAT_SPERRHOLZ, SPERRHOLZ_3, 27.0, 200.0, 1, {40.0, 29.0, 21.0, 2.2, 9.5, 9.0, 0.0, 1.0}},
        // Plywood grade 5 bends across its face grain with f_m 10 (60 along it); in-plane
        // perpendicular f_t 24, f_c 18, f_v 11.
        {true, MAT_SPERRHOLZ, 5, 27.0, 200.0, 0, {10.0, 24.0, 18.0, 2.5, 11.0, 10.0, 0.0, 1.0}},
        {true, MAT_SPERRHOLZ, 5, 27.0, 200.0, 1, {60.0, 36.0, 26.0, 2.5, 11.0, 10.0, 0.0, 1.0}},
        // OSB/3 18 mm (10 < t ≤ 18): plate f_m 8.2 across the face grain, 16.4 along it,
        // f_v 1.0, f_c,90 10; in-plane (kind 5, perpendicular either way) f_t 7.0, f_c 12.7,
        // f_v 6.8.
        {false, MAT_OSB, 1, 18.0, 200.0, 0, {8.2, 7.0, 12.7, 1.0, 6.8, 10.0, 0.0, 1.0}},
        {false, MAT_OSB, 1, 18.0, 200.0, 1, {16.4, 7.0, 12.7, 1.0, 6.8, 10.0, 0.0, 1.0}},
        // OSB/4 across its face grain: f_m 12.2, f_v 1.1; in-plane f_t 8.2, f_c 14.0, f_v 6.9.
        {false, MAT_OSB, 2, 18.0, 200.0, 0, {12.2, 8.2, 14.0, 1.1, 6.9, 10.0, 0.0, 1.0}},
        // Metal plates have no timber strengths.
        {true, MAT_STAHLBLECH, S235, 10.0, 200.0, 0, {0, 0, 0, 0, 0, 0, 0, 1.0}},
        {true, MAT_ALUMINIUMBLECH, AL_3004_H14, 8.0, 200.0, 0, {0, 0, 0, 0, 0, 0, 0, 1.0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "material " << f.mat << " grade " << f.guete << " b " << f.b
                                          << " across " << f.quer << " annex " << f.ec5);
        Anhang anhang(f.ec5, false, false);
        const BRETT_FESTIGKEITEN ist = Stossbrett_Festigkeiten(f.mat, f.guete, 1, f.t, f.b, f.quer);
        EXPECT_NEAR(ist.f_m_k, f.soll.f_m_k, TOL);
        EXPECT_NEAR(ist.f_t_k, f.soll.f_t_k, TOL);
        EXPECT_NEAR(ist.f_c_k, f.soll.f_c_k, TOL);
        EXPECT_NEAR(ist.f_v_k, f.soll.f_v_k, TOL);
        EXPECT_NEAR(ist.f_v_xy_k, f.soll.f_v_xy_k, TOL);
        EXPECT_NEAR(ist.f_c_90_k, f.soll.f_c_90_k, TOL);
        EXPECT_NEAR(ist.f_t_90_k, f.soll.f_t_90_k, TOL);
        EXPECT_NEAR(ist.k_h, f.soll.k_h, TOL);
    }
}

TEST(BrettTragfaehigkeit, EinBrettFuelltDenKopf) {
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_UNTEN);
    ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
    // What an earlier calculation left: the capacity routine starts the flags afresh.
    e.moment_art = -1;
    e.q_flag = 1;
    e.u_max = 0.7;
    e.max_group = 2;
    e.f_v_xy_k = 77.0;
    EXPECT_EQ(d->Tragfaehigkeit_DecklageEinseitig(), 0);
    EXPECT_EQ(e.moment_art, 0);
    EXPECT_EQ(e.q_flag, 0);
    EXPECT_EQ(e.e_M, 62.0);
    EXPECT_EQ(e.e_Z, 42.0);
    EXPECT_EQ(e.f_m_k, 40.0);
    EXPECT_EQ(e.f_t_k, 29.0);
    EXPECT_EQ(e.f_c_k, 21.0);
    EXPECT_NEAR(e.f_v_k, 2.2, TOL);
    EXPECT_NEAR(e.f_v_xy_k, 9.5, TOL);
    EXPECT_EQ(e.f_c_90_k, 9.0);
    EXPECT_EQ(e.f_t_90_k, 0.0);
    EXPECT_EQ(e.k_h, 1.0);
    EXPECT_EQ(e.b_net_x, 940.0);
    EXPECT_EQ(e.A_x, 25380.0);
    EXPECT_EQ(e.W_x, 114210.0);
    EXPECT_EQ(e.I_x, 1541835.0);
    // Across the board (310 − 2 · 2 · 6) / 2 = 143 mm: A = 27 · 143, W = 27² · 143 / 6,
    // I = 27³ · 143 / 12.
    EXPECT_EQ(e.b_net_y, 143.0);
    EXPECT_EQ(e.A_y, 3861.0);
    EXPECT_EQ(e.W_y, 17374.5);
    EXPECT_EQ(e.I_y, 234555.75);
    // The maximum is the loop's.
    EXPECT_EQ(e.u_max, 0.7);
    EXPECT_EQ(e.max_group, 2);

    // A steel plate clears the timber strengths of the earlier board; the screws' holes
    // in it are d + 1 = 7 mm: A = 10 · (1000 − 7 · 1000 / 100) = 9300 mm².
    Metallblech(*d, MAT_STAHLBLECH, S235, 10.0);
    d->Tragfaehigkeit_DecklageEinseitig();
    EXPECT_EQ(e.f_m_k, 0.0);
    EXPECT_EQ(e.f_v_xy_k, 0.0);
    EXPECT_NEAR(e.e_M, 2.0 / 3.0 * 110.0, TOL);
    EXPECT_EQ(e.A_x, 9300.0);
}

TEST(BrettTragfaehigkeit, BeideSeitenFuelltDenKopf) {
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_BEIDSEITIG);
    d->stoss.brett_quer = 0;
    ERGEBNIS_BRETT_BEIDSEITIG& e = d->erg_brett_beidseitig;
    e.q_flag = 1;
    EXPECT_EQ(d->Tragfaehigkeit_DecklageBeidseitig(), 0);
    EXPECT_EQ(e.q_flag, 0);
    EXPECT_EQ(e.z_M, 106.0);
    EXPECT_EQ(e.e_Z, 42.0);
    // Face grain along the joint, stressed across it: plate perpendicular, in-plane
    // perpendicular.
    EXPECT_EQ(e.f_m_k, 30.0);
    EXPECT_EQ(e.f_t_k, 31.0);
    EXPECT_EQ(e.f_c_k, 22.0);
    EXPECT_NEAR(e.f_v_xy_k, 9.5, TOL);
    EXPECT_EQ(e.A_x, 25380.0);
    EXPECT_EQ(e.I_y, 234555.75);
}
