// A steel or aluminium plate bears in the direction of the joint's force, with the
// spacings the joint has (EN 1993-1-8 Tables 3.3 and 3.4, EN 1999-1-1 Tables 8.2 and
// 8.5): α_b from the distances along the force (p1, e1), k1 from those across it (p2,
// e2). A force across the joint (n_yy) bears across the fasteners of a row, whose spacing
// a1 is then p2 ≥ 2.4 d0; along the joint (n_xy) a1 is p1 ≥ 2.2 d0.
//
// The position file: the sample with a 2 mm plate instead of its plywood board, both
// panels' cover layers across the joint, SPAX screws d = 6 mm (hole d0 = 7 mm) in one row
// at a1 = 17 mm (the window's least with a force across: 2.4 · 7 = 16.8 → 17), 36 mm from
// the joint edge (the panels' loaded end a3,t = 6 d), on a plate 90 mm wide (the outer
// row 45 − 36 = 9 mm from its edge, 1.2 d0 = 8.4 mm asked); one load case, wind.
#include <string>

#include "catalogues/alguete.h"
#include "catalogues/stguete.h"
#include "design/blech_abstaende.h"
#include "beispiel_position.h"
#include "vm_fuge.h"

namespace blech_richtung {
namespace {

// The sample as a plate joint (board line 4: material, grade), a1 and the wind's n_yy,k
// and n_xy,k; every other load case switched off.
std::string Blechfuge(int mat, int guete, const std::string& a1, const std::string& n_yy, const std::string& n_xy) {
    return Beispiel_Mit_Zeilen({
        {4, " 1 0 " + std::to_string(mat) + " " + std::to_string(guete) + " 15.000000 10.000000  "},
        {5, " 1 1 12 0 1 1 0 "},  // panel 1: cover layers across the joint
        {6, " 1 1 12 0 1 0 0 "},  // panel 2 likewise
        {7, " 0 2500.000000 " + a1 + " 1  60.000000 90.000000 2.000000  "},
        {13, " 0 36.000000 96 96 96 96 96 96 96 96 96 96"},
        {37, " 0  0 0 0.000000  1.800000 0.000000"},
        {40, " 0  1 0 0.000000  1.200000 0.000000"},
        {43, " 0  2 2 0.000000  2.000000 0.000000"},
        {49, " 2  4 3 " + n_yy + "  0.000000 " + n_xy},
    });
}

struct Anhang {
    Anhang() {
        ec3.teil().ec3_1.gamma_M2 = 1.25;
        ec9.teil().gamma_M2 = 1.25;
    }
    Ec5Teil ec5{true};
    Ec3Teil ec3{true};
    Ec9Teil ec9{true};
};

const ERGEBNIS_VM_ZEILE& Wind(const FRAM52_DATA& d) {
    const ERGEBNIS_VM_EINSEITIG& e = d.erg_vm_einseitig;
    return e.zeile[e.max_group][e.max_slot];
}

} // namespace

// Wind n_yy,k = 93 kN/m across the joint: F_v,d = 1.5 · 93 · 17 = 2371.5 N on one screw.
// Across the joint p1 = 2 e_Z = 72 mm (the rows on both sides), e1 = 9 mm (the plate's
// edge), p2 = a1 = 17 mm, e2 = 1.2 d0 = 8.4 mm (the plate's end):
//   k1 = min(1.4 · 17/7 − 1.7, 2.8 · 8.4/7 − 1.7, 2.5) = min(1.7, 1.66) = 1.66;
//   α_b = min(72/21 − 1/4, 9/21, f_ub/f_u, 1) = 9/21 = 0.428571;
//   steel S235 (f_u 360): F_b,Rk = 1.66 · 0.428571 · 360 · 6 · 2 = 3073.37 N, F_b,Rd =
//   3073.37 / 1.25 = 2458.70 N (at a1 = 16 mm, below p2 = 2.4 d0 and refused now, k1 =
//   1.4 · 16/7 − 1.7 = 1.5 gave 2221.71 N; the fixed k1 = 1.66, α_b = 0.4 of the
//   minimum spacings 2294.78 N). F_v,Rd is the smaller of it and the timber's.
// The same across an aluminium plate, with the alloy's f_u.
TEST(BlechRichtung, EineKraftQuerZurFugeTraegtMitDenAbstaendenQuerZurKraft) {
    Anhang anhang;
    j7test::TempDir ordner;
    struct Fall {
        int mat, guete;
        double f_u;
    };
    for (const Fall& f : {Fall{MAT_STAHLBLECH, ST_GUETE_S235, 360.0}, Fall{MAT_ALUMINIUMBLECH, 0, AlGuete_Fu(0)}}) {
        SCOPED_TRACE(f.mat);
        auto d = Aus_Datei(ordner, Blechfuge(f.mat, f.guete, "17.000000", "93.000000", "0.000000"));
        ASSERT_EQ(d->stoss.a1, 17.0);
        ASSERT_EQ(d->platte1.decklage_quer, 1);
        ASSERT_EQ(d->calculate(), 0) << Fehlertext(d->code_verbindung);
        const BLECH_LOCHLEIBUNG& b = d->erg_vm_einseitig.kennwerte.blech;
        Gleich(b.d_0, 7.0, "d0");
        Gleich(b.quer.p1, 72.0, "p1 across");
        Gleich(b.quer.e1, 9.0, "e1 across");
        Gleich(b.quer.p2, 17.0, "p2 across");
        Gleich(b.quer.e2, 8.4, "e2 across");
        Gleich(b.quer.k_1, 1.66, "k1 across");
        Gleich(b.quer.alpha_b, 9.0 / 21.0, "alpha_b across");
        Gleich(b.quer.F_b_Rk, 1.66 * 9.0 / 21.0 * f.f_u * 12.0, "F_b,Rk across");
        const ERGEBNIS_VM_ZEILE& z = Wind(*d);
        Gleich(z.F_v_d, 2371.5, "F_v,d");
        Gleich(z.F_b_Rd, 1.66 * 9.0 / 21.0 * f.f_u * 12.0 / 1.25, "F_b,Rd across");
        Gleich(z.F_v_Rd, std::min(z.F_v_Rd_holz, z.F_b_Rd), "F_v,Rd");
        Gleich(z.u_Fv, 2371.5 / z.F_v_Rd, "u_Fv");
        if (f.mat == MAT_STAHLBLECH) EXPECT_NEAR(z.F_b_Rd, 2458.70, 0.005);
    }
}

// Wind n_xy,k = 93 kN/m along the joint alone: p1 = a1 = 17, e1 = 8.4 (the plate's end),
// p2 = 2 e_Z = 72, e2 = 9:
//   k1 = min(1.4 · 72/7 − 1.7, 2.8 · 9/7 − 1.7, 2.5) = 1.9;
//   α_b = min(17/21 − 1/4, 8.4/21, f_ub/f_u, 1) = 0.4;
//   F_b,Rk = 1.9 · 0.4 · 360 · 12 = 3283.2 N, F_b,Rd = 2626.56 N. Both directions in one
// combination (n_yy 93 and n_xy 93): the resultant √2 · 2371.5 = 3353.8 N against the
// smaller bearing, 2458.70 N across.
TEST(BlechRichtung, EineKraftEntlangDerFugeUndBeideZusammen) {
    Anhang anhang;
    j7test::TempDir ordner;
    auto entlang = Aus_Datei(ordner, Blechfuge(MAT_STAHLBLECH, ST_GUETE_S235, "17.000000", "0.000000", "93.000000"));
    ASSERT_EQ(entlang->calculate(), 0);
    const BLECH_LOCHLEIBUNG& b = entlang->erg_vm_einseitig.kennwerte.blech;
    Gleich(b.entlang.p1, 17.0, "p1 along");
    Gleich(b.entlang.e1, 8.4, "e1 along");
    Gleich(b.entlang.p2, 72.0, "p2 along");
    Gleich(b.entlang.e2, 9.0, "e2 along");
    Gleich(b.entlang.k_1, 1.9, "k1 along");
    Gleich(b.entlang.alpha_b, 0.4, "alpha_b along");
    Gleich(b.entlang.F_b_Rk, 3283.2, "F_b,Rk along");
    Gleich(Wind(*entlang).F_b_Rd, 2626.56, "F_b,Rd along");

    auto beide = Aus_Datei(ordner, Blechfuge(MAT_STAHLBLECH, ST_GUETE_S235, "17.000000", "93.000000", "93.000000"));
    ASSERT_EQ(beide->calculate(), 0);
    const ERGEBNIS_VM_ZEILE& z = Wind(*beide);
    Gleich(z.F_v_d, std::sqrt(2.0) * 2371.5, "F_v,d");
    Gleich(z.F_b_Rd, 1.66 * 9.0 / 21.0 * 360.0 * 12.0 / 1.25, "the smaller bearing");
}

// The least a1 follows the direction: 16 mm keeps p1 = 2.2 d0 = 15.4 mm along the joint
// but not p2 = 2.4 d0 = 16.8 mm across it; the refusal names the rule it missed.
TEST(BlechRichtung, EinAbstandUnterP2WirdBeiKraftQuerZurFugeAbgelehnt) {
    Anhang anhang;
    j7test::TempDir ordner;
    auto entlang = Aus_Datei(ordner, Blechfuge(MAT_STAHLBLECH, ST_GUETE_S235, "16.000000", "0.000000", "93.000000"));
    EXPECT_EQ(entlang->calculate(), 0);
    for (const char* mat : {"12 5", "16 0"}) {
        SCOPED_TRACE(mat);
        const bool stahl = std::string(mat) == "12 5";
        auto quer = Aus_Datei(ordner, Blechfuge(stahl ? MAT_STAHLBLECH : MAT_ALUMINIUMBLECH, stahl ? ST_GUETE_S235 : 0,
                                                "16.000000", "93.000000", "0.000000"));
        EXPECT_EQ(quer->calculate(), VM_BLECH_ABSTAND_ZU_KLEIN);
        EXPECT_TRUE(quer->ergebnisse.isEmpty());
        EXPECT_EQ(Fehlertext(VM_BLECH_ABSTAND_ZU_KLEIN),
                  std::string(stahl ? "Stahlblech" : "Aluminiumblech") +
                      ": der Verbindungsmittelabstand a1 = 16 mm ist kleiner als p2 = 2.4 d0 (Kraft quer zur Fuge) = "
                      "16.8 mm mit d0 = 7 mm, dem kleinsten Wert, bei dem die Lochleibung gilt (" +
                      (stahl ? "EN 1993-1-8, Tab. 3.3)" : "EN 1999-1-1, Tab. 8.2)"));
    }
}

}  // namespace blech_richtung
