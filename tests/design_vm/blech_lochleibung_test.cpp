// A fastener through a steel or aluminium splice plate carries no more than the plate's
// hole bears. The bearing F_b,Rk = k1 α_b f_u d t (EN 1993-1-8 Table 3.4, EN 1999-1-1
// Table 8.5) is a resistance of the plate: it takes γM2 of the plate's part and no k_mod,
// so each combination compares design values, F_v,Rd = min(k_mod F_v,Rk / γM, F_b,Rk /
// γM2). The capacity rule gives it at the plate's minimum spacings (k1 = 1.66, α_b =
// 0.4); the verification takes it with the joint's own spacings in the direction of the
// force. The plate's spacings, bearing and net section take one hole d0.
//
// The joints: one plate on top (type 0), 400 mm wide, two rows of M20 bolts (FK 4.6) at
// e_x = 80 mm, 80 mm apart (a1 and a2 = 4 d of bolts in the panels), the rows 60 mm from
// the joint; panels of five 30 mm C24 layers in service class 1. Wind n_xy,k 10 kN/m
// (short-term, k_mod 0.9, γM 1.3) and a seismic n_xy,k 10 kN/m (accidental: k_mod 1.1,
// γM 1.0): forces along the joint only. In the hole d0 = 22 mm the bearing along the
// joint takes p1 = e_x = 80, e1 = 1.2 d0 = 26.4 (the plate's end), p2 = 80 (the rows),
// e2 = 200 − 60 − 80 = 60 mm: k1 = min(1.4 · 80/22 − 1.7, 2.8 · 60/22 − 1.7, 2.5) = 2.5,
// α_b = min(80/66 − 0.25, 26.4/66, f_ub/f_u, 1) = 0.4: F_b,Rk = 2.5 · 0.4 · f_u · 20 · t
// = 20 f_u t.
#include <algorithm>
#include <cmath>
#include <string>

#include "catalogues/stguete.h"
#include "design/holz_bemessung.h"
#include "design/nachweis_brett.h"
#include "vm_fuge.h"

// Its own namespace: the unity build puts several test files into one unit.
namespace blech_lochleibung {
namespace {

constexpr int k3103_H16 = 10;  // aluminium 3103 H16: f_u 160 N/mm², sheets up to 4 mm

std::unique_ptr<FRAM52_DATA> Blech_Fuge(int mat, int guete, double t) {
    auto d = Fuge(STOSSTYP_BRETT_OBEN, mat, guete, t, 400.0);
    d->stoss.a1 = 80.0;
    d->stoss.a2 = 80.0;
    Verbindungsmittel(*d, VM_BOLZEN, 20.0, 160.0, 0.0, 0.0, 400.0);
    d->vm.d_scheibe = 60.0;
    Lastfall(*d, 4, 0.0, 10.0);
    Lastfall(*d, 5, 0.0, 10.0);
    return d;
}

// The rows of the calculated joint: every active one compared as the verification must
// compare it; returns how many fundamental and accidental rows there were.
struct Zaehler {
    int grund = 0, aussergewoehnlich = 0;
};
Zaehler Zeilen_Pruefen(const FRAM52_DATA& d, double F_b_Rd_grund, double F_b_Rd_auss, const std::string& was) {
    Zaehler n;
    const ERGEBNIS_VM_EINSEITIG& e = d.erg_vm_einseitig;
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        if (d.kombinationen.gruppe[g].aktiv == 0) continue;
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            const LAST_KOMBI& k = d.kombinationen.gruppe[g].kombi[s];
            if (k.aktiv == 0) continue;
            const ERGEBNIS_VM_ZEILE& z = e.zeile[g][s];
            const std::string w = was + " row " + std::to_string(g) + "/" + std::to_string(s);
            const bool acc = k.aussergewoehnlich != 0;
            (acc ? n.aussergewoehnlich : n.grund)++;
            Gleich(z.F_v_Rd_holz, e.kennwerte.F_v_Rk * z.k_mod / z.gamma_M, w + " timber");
            Gleich(z.F_b_Rd, acc ? F_b_Rd_auss : F_b_Rd_grund, w + " plate");
            Gleich(z.F_v_Rd, std::min(z.F_v_Rd_holz, z.F_b_Rd), w + " governing");
            Gleich(z.u_Fv, z.F_v_d / z.F_v_Rd, w + " u_Fv");
        }
    }
    return n;
}

// S235 plate of 1 mm: f_u = 360; at the minimum spacings F_b,Rk = 1.66 · 0.4 · 360 · 20 ·
// 1 = 4780.8 N, with the joint's 20 · 360 · 1 = 7200 N.
//   wind rows:    F_b,Rd = 7200 / 1.25 = 5760 N governs; the timber's
//                 0.9 F_v,Rk / 1.3 = 11238 N was the capacity (95 % above it);
//   seismic rows: F_b,Rd = 7200 / 1.15 = 6260.87 N (the EC3 part's accidental γM2)
//                 against 1.1 F_v,Rk / 1.0 = 17855 N.
// A plate of 20 mm bears 20 · 360 · 20 = 144000 N (95616 N at the minimum spacings):
// F_b,Rd 115200 and 125217.39 N; the timber governs and its capacity stays what it was.
TEST(BlechLochleibung, StahlblechDuennBegrenztDickNicht) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    ec3.teil().ec3_1.gamma_M2 = 1.25;
    ec3.teil().ec3_1.gamma_M2_acc = 1.15;
    Ec9Teil ec9(false);
    struct Fall {
        double t, F_b_Rk, F_b_Rk_fuge;
        bool blech_massgebend;
    } const faelle[] = {{1.0, 4780.8, 7200.0, true}, {20.0, 95616.0, 144000.0, false}};
    for (const Fall& f : faelle) {
        const std::string w = "t " + std::to_string(f.t);
        auto d = Blech_Fuge(MAT_STAHLBLECH, ST_GUETE_S235, f.t);
        d->calculate();
        ASSERT_EQ(d->code_verbindung, 0) << w;
        const VM_KENNWERTE& k = d->erg_vm_einseitig.kennwerte;
        EXPECT_EQ(k.blech.mat, MAT_STAHLBLECH) << w;
        Gleich(k.blech.f_u_k, 360.0, w + " f_u");
        Gleich(k.blech.d, 20.0, w + " d");
        Gleich(k.blech.d_0, 22.0, w + " d0");  // 20 + max(2, 2.0)
        Gleich(k.blech.t, f.t, w + " t");
        Gleich(k.blech.k_1, 1.66, w + " k1");
        Gleich(k.blech.alpha_b, 0.4, w + " alpha_b");
        Gleich(k.blech.F_b_Rk, f.F_b_Rk, w + " F_b,Rk");
        EXPECT_EQ(k.F_b_Rk_alu, 0.0) << w;  // the aluminium fields stay empty
        Gleich(k.blech.entlang.F_b_Rk, f.F_b_Rk_fuge, w + " F_b,Rk along the joint");
        const Zaehler n = Zeilen_Pruefen(*d, f.F_b_Rk_fuge / 1.25, f.F_b_Rk_fuge / 1.15, w);
        EXPECT_GT(n.grund, 0) << w;
        EXPECT_GT(n.aussergewoehnlich, 0) << w;
        const ERGEBNIS_VM_ZEILE& wind = d->erg_vm_einseitig.zeile[0][0];
        if (f.blech_massgebend) {
            // The timber side's capacity before the plate's hole limits it: 11,238 N (wind), 17,855 N (seismic).
            EXPECT_NEAR(k.F_v_Rk * 0.9 / 1.3, 11238.0, 1.0) << w;
            EXPECT_NEAR(k.F_v_Rk * 1.1 / 1.0, 17855.0, 1.0) << w;
            Gleich(wind.F_v_Rd, 5760.0, w + " wind");
        } else {
            Gleich(wind.F_v_Rd, wind.F_v_Rd_holz, w + " wind");
        }
    }
}

// Aluminium 3103 H16, 4 mm: F_b,Rk = 1.66 · 0.4 · 160 · 20 · 4 = 8499.2 N at the minimum
// spacings, with the joint's 20 · 160 · 4 = 12800 N (f_ub/f_u = 2.5 does not govern), and
// the EC9 part's γM2 = 1.25 in every combination (it has no accidental value):
// F_b,Rd = 10240 N, below the timber's 11238 N (wind) and 17855 N (seismic). The seismic
// rows took 1.1 · 12800 / 1.0 = 14080 N, the bearing with the timber's k_mod and γM; the
// wind rows 0.9 · 12800 / 1.3 = 8861.54 N, below what the plate bears by EN.
TEST(BlechLochleibung, AluminiumblechOhneKmod) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(true);
    ec9.teil().gamma_M2 = 1.25;
    auto d = Blech_Fuge(MAT_ALUMINIUMBLECH, k3103_H16, 4.0);
    d->calculate();
    ASSERT_EQ(d->code_verbindung, 0);
    const VM_KENNWERTE& k = d->erg_vm_einseitig.kennwerte;
    EXPECT_EQ(k.blech.mat, MAT_ALUMINIUMBLECH);
    Gleich(k.blech.f_u_k, 160.0, "f_u");
    Gleich(k.blech.F_b_Rk, 8499.2, "F_b,Rk");
    Gleich(k.F_b_Rk_alu, 8499.2, "F_b,Rk aluminium field");
    // F_v,Rk is the timber's own value, no longer cut to the bearing.
    EXPECT_GT(k.F_v_Rk, 8499.2 * 1.3 / 0.9);
    Gleich(k.blech.entlang.F_b_Rk, 12800.0, "F_b,Rk along the joint");
    const Zaehler n = Zeilen_Pruefen(*d, 10240.0, 10240.0, "aluminium");
    EXPECT_GT(n.grund, 0);
    EXPECT_GT(n.aussergewoehnlich, 0);
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        if (d->kombinationen.gruppe[g].aktiv == 0) continue;
        const ERGEBNIS_VM_ZEILE& z = d->erg_vm_einseitig.zeile[g][0];
        Gleich(z.F_v_Rd, 10240.0, "group " + std::to_string(g));
        Gleich(z.gamma_M2_b, 1.25, "group " + std::to_string(g));
    }
}

// One hole for the plate's spacings, its bearing and its net section, in a steel plate
// of 6 mm (F_b,Rk = 1.66 · 0.4 · 360 · d · 6 whatever the hole), the largest hole the
// fastener may get:
//   bolt M16:        d0 = 16 + max(2, 1.6) = 18: a4 1.2 · 18 = 21.6 mm (the spacings had
//                    17: 20.4), a1 2.2 · 18 = 39.6, a2 2.4 · 18 = 43.2; the net section
//                    1000 − 18 · 1000 / 80 = 775 mm/m;
//   fitted bolt M16: d0 = 16: 19.2, 35.2, 38.4; 800 mm/m;
//   dowel 16:        d0 = 16, as the fitted bolt (the spacings had 17);
//   nail 4:          d0 = 5: 6, 11, 12; 937.5 mm/m (the net section had 4).
TEST(BlechLochleibung, EinLochFuerAbstaendeLochleibungUndNettoquerschnitt) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    Ec9Teil ec9(false);
    struct Fall {
        const char* was;
        int vm, passbolzen;
        double d, l, d_k, f_u, d0;
    } const faelle[] = {
        {"bolt", VM_BOLZEN, 0, 16.0, 160.0, 0.0, 400.0, 18.0},
        {"fitted bolt", VM_BOLZEN, 1, 16.0, 160.0, 0.0, 400.0, 16.0},
        {"dowel", VM_STABDUEBEL, 0, 16.0, 160.0, 0.0, 400.0, 16.0},
        {"nail", VM_NAGEL, 0, 4.0, 100.0, 8.0, 600.0, 5.0},
    };
    for (const Fall& f : faelle) {
        const std::string w = f.was;
        auto d = Blech_Fuge(MAT_STAHLBLECH, ST_GUETE_S235, 6.0);
        Verbindungsmittel(*d, f.vm, f.d, f.l, f.l, f.d_k, f.f_u);
        d->vm.passbolzen = f.passbolzen;
        d->vm.d_scheibe = 3.0 * f.d;
        EXPECT_EQ(d->Tragfaehigkeit_vmDecklageEinseitig(90.0), 0) << w;
        const VM_KENNWERTE& k = d->erg_vm_einseitig.kennwerte;
        Gleich(k.blech.d_0, f.d0, w + " bearing's hole");
        Gleich(Stossbrett_Lochdurchmesser(f.vm, f.passbolzen, f.d, MAT_STAHLBLECH), f.d0, w + " net section's hole");
        const MINDESTABSTAENDE& a = k.abst_b;
        for (const double e : {a.a3_c_0, a.a3_t_0, a.a4_t_0, a.a4_c_0, a.a3_c_90, a.a4_t_90})
            Gleich(e, 1.2 * f.d0, w + " end and edge distances");
        Gleich(a.a1_0, 2.2 * f.d0, w + " a1");
        Gleich(a.a2_90, 2.4 * f.d0, w + " a2");
        double b_net = 0.0;
        d->Stossbrett_Nettoquerschnitt(1, &b_net, nullptr, nullptr, nullptr);
        Gleich(b_net, 1000.0 - f.d0 * 1000.0 / 80.0, w + " net width");
        Gleich(k.blech.F_b_Rk, 0.664 * 360.0 * f.d * 6.0, w + " F_b,Rk");
    }
}

// A bolt's head or nut on the plate punches through a thin one (EN 1993-1-8 Table 3.4):
// B_p,Rd = 0.6 π d_m t_p f_u / γM2 with d_m of the M20 nut of ISO 4032, (s + e_min) / 2
// = (30 + 32.95) / 2 = 31.475 mm. The plate of 1 mm S235: B_p,Rk = 0.6 π · 31.475 · 1 ·
// 360 = 1.884956 · 31.475 · 360 = 21358.43 N.
//   seismic rows: B_p,Rd = 21358.43 / 1.15 = 18572.55 N; the washer on the panel gives
//                 F_head,Rd = 1.1 F_head,Rk / 1.0 = 20469 N, the bolt's tension
//                 R_tu,d = 0.9 · 400 · 245 / 1.15 = 76696 N: the punching governs,
//                 F_ax,Rd = 18572.55 N (it was 20469 N, 10.2 % above EN);
//   wind rows:    B_p,Rd = 21358.43 / 1.25 = 17086.75 N, above F_head,Rd = 0.9 F_head,Rk
//                 / 1.3 = 12883 N, which governs as before.
// A plate of 20 mm: B_p,Rk = 427168.6 N; F_ax,Rd as before. A transverse force pulls the
// bolts: the punching reaches the tie's utilisation.
TEST(BlechLochleibung, DurchstanzenDesBlechsBegrenztDieAxialtragfaehigkeit) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    ec3.teil().ec3_1.gamma_M2 = 1.25;
    ec3.teil().ec3_1.gamma_M2_acc = 1.15;
    Ec9Teil ec9(false);
    for (const double t : {1.0, 20.0}) {
        const std::string w = "t " + std::to_string(t);
        auto d = Blech_Fuge(MAT_STAHLBLECH, ST_GUETE_S235, t);
        d->lastfaelle[4].q_y = 1.0;
        d->lastfaelle[5].q_y = 1.0;
        d->calculate();
        ASSERT_EQ(d->code_verbindung, 0) << w;
        const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
        Gleich(e.d_m, 31.475, w + " d_m");
        const double B_p_Rk = 0.6 * 3.14159265358979323846 * 31.475 * t * 360.0;
        Gleich(e.B_p_Rk, B_p_Rk, w + " B_p,Rk");
        EXPECT_NEAR(B_p_Rk, 21358.43 * t, 0.01 * t) << w;
        int zeilen = 0;
        for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
            if (d->kombinationen.gruppe[g].aktiv == 0) continue;
            for (int s = 0; s < KOMBI_SLOTS; ++s) {
                const LAST_KOMBI& k = d->kombinationen.gruppe[g].kombi[s];
                if (k.aktiv == 0) continue;
                ++zeilen;
                const ERGEBNIS_VM_ZEILE& z = e.zeile[g][s];
                const double gamma = k.aussergewoehnlich ? 1.15 : 1.25;
                Gleich(z.B_p_Rd, B_p_Rk / gamma, w + " B_p,Rd");
                Gleich(z.F_ax_Rd, std::min({z.R_tu_d, z.F_head_Rd, B_p_Rk / gamma}), w + " F_ax,Rd");
                if (t == 1.0 && k.aussergewoehnlich) {
                    EXPECT_NEAR(z.F_head_Rd, 20469.0, 1.0) << w;
                    EXPECT_NEAR(z.F_ax_Rd, 18572.55, 0.01) << w;
                }
                if (t == 1.0 && !k.aussergewoehnlich) {
                    EXPECT_NEAR(z.F_ax_Rd, 12883.0, 1.0) << w;
                }
                if (t == 20.0) Gleich(z.F_ax_Rd, std::min(z.R_tu_d, z.F_head_Rd), w + " no punching");
                Gleich(z.u_Fax, std::fabs(z.Z_d) / z.F_ax_Rd, w + " u_Fax");
            }
        }
        EXPECT_GT(zeilen, 1) << w;
    }
}

// A steel plate bears with the tensile strength of its grade at its thickness (EN
// 1993-1-1 Table 3.1): S355 510 N/mm² up to 40 mm, 470 above (it read 490 at every
// thickness). The sheet codes 1 to 3, older codes of S355 that the window and the report
// name "S355 (St52)", read S355 (they read the S235 rows of the same index, 360). The
// M20 bolts as above: F_b,Rk = 1.66 · 0.4 · f_u · 20 · t = 13.28 · f_u · t:
//   S355, 20 mm:       13.28 · 510 · 20 = 135456 N
//   S355, 50 mm:       13.28 · 470 · 50 = 312080 N (at 490: 325360 N, 4.3 % above)
//   code 1, 20 mm:     the same as S355, 135456 N (at 360: 95616 N)
//   code 0, 20 mm:     S235, 360: 95616 N
TEST(BlechLochleibung, DieZugfestigkeitDerStahlsorteNachDickeUndAlterCode) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    Ec9Teil ec9(false);
    struct Fall {
        int guete;
        double t, f_u, F_b_Rk;
    } const faelle[] = {
        {ST_GUETE_S355, 20.0, 510.0, 135456.0},
        {ST_GUETE_S355, 50.0, 470.0, 312080.0},
        {1, 20.0, 510.0, 135456.0},
        {3, 20.0, 510.0, 135456.0},
        {0, 20.0, 360.0, 95616.0},
    };
    for (const Fall& f : faelle) {
        const std::string w = "grade " + std::to_string(f.guete) + " t " + std::to_string(f.t);
        auto d = Blech_Fuge(MAT_STAHLBLECH, f.guete, f.t);
        d->calculate();
        ASSERT_EQ(d->code_verbindung, 0) << w;
        const BLECH_LOCHLEIBUNG& b = d->erg_vm_einseitig.kennwerte.blech;
        Gleich(b.f_u_k, f.f_u, w + " f_u");
        Gleich(b.F_b_Rk, f.F_b_Rk, w + " F_b,Rk");
    }
}

}  // namespace
}  // namespace blech_lochleibung
