// Worked examples of the admissibility check of a connection.
//
// Base record: side 1 softwood C24_ZulaessigkeitExamples (ρk 350) 40 mm, side 2 softwood C24_ZulaessigkeitExamples 100 mm, fastener
// axis 90° to the grain, not pre-drilled, spruce, service class 1, f_u,k 600.
#include "zulaessigkeit.h"

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr int C24_ZulaessigkeitExamples = 5;

struct Pruefwerte {
    int nkl = 1;
    int gl_8_18 = 0;
    int fichte = 1;
};

VM_VERBINDUNG Basis(int vm_typ, double d, double l, Pruefwerte p = {}) {
    VM_VERBINDUNG v = Verbindung_Beispiel(vm_typ, d, MAT_NADELHOLZ, C24_ZulaessigkeitExamples, 40.0, MAT_NADELHOLZ, C24_ZulaessigkeitExamples, 100.0);
    v.l = l;
    VM_Verbindung_Pruefwerte_Setzen(&v, p.nkl, p.gl_8_18, p.fichte, 0, 0.0, 2.0 * d);
    return v;
}

int Pruefe(const VM_VERBINDUNG& v) {
    int code = -77;
    Pruefe_VM_Verbindung(&v, &code);
    return code;
}

TEST(ZulaessigkeitBeispiele, StahlblechAufBeidenSeiten) {
    AnhangZustand anhang(Anhang::Mit);
    // Before any fastener rule: the SPAX screw would otherwise be checked (146/147).
    for (int vm : {VM_NAGEL, VM_SPAX_SENKKOPF_TG, VM_ASSY_VG_ZYLINDERKOPF, VM_BOLZEN}) {
        VM_VERBINDUNG v = Basis(vm, 8.0, 100.0);
        v.mat_1 = v.mat_2 = MAT_STAHLBLECH;
        v.guete_1 = v.guete_2 = 0;
        v.t_1 = v.t_2 = 5.0;
        EXPECT_EQ(Pruefe(v), 12) << vm;
    }
}

TEST(ZulaessigkeitBeispiele, NagelSpaltgefahr) {
    AnhangZustand anhang(Anhang::Mit);
    // d = 4, ρ 350, not pre-drilled, side 2 100 mm: (8.19) min max(14d, 22 · 350/200) = 56
    // rejects a side 1 of 40 mm with 18; (8.18) max(7d, 22 · 350/400) = max(28, 19.25) = 28.
    EXPECT_EQ(Pruefe(Basis(VM_NAGEL, 4.0, 100.0)), 18);
    Pruefwerte gl;
    gl.gl_8_18 = 1;
    EXPECT_EQ(Pruefe(Basis(VM_NAGEL, 4.0, 100.0, gl)), 0);
}

TEST(ZulaessigkeitBeispiele, Sondernagel) {
    {
        // Annex without national rules: special nails are not admitted.
        AnhangZustand anhang(Anhang::Mit);
        EXPECT_EQ(Pruefe(Basis(VM_SONDERNAGEL_1A, 4.0, 100.0)), 89);
    }
    {
        // National rules: l − t1 = 60 − 40 = 20 < 6d = 24.
        AnhangZustand anhang(Anhang::MitNational);
        EXPECT_EQ(Pruefe(Basis(VM_SONDERNAGEL_1A, 4.0, 60.0)), 150);
    }
}

TEST(ZulaessigkeitBeispiele, SpaxImLaubholz) {
    AnhangZustand anhang(Anhang::Mit);
    auto laubholz = [](double d, int fichte) {
        Pruefwerte p;
        p.fichte = fichte;
        VM_VERBINDUNG v = Basis(VM_SPAX_SENKKOPF_TG, d, 120.0, p);
        v.mat_1 = MAT_LAUBHOLZ;
        v.guete_1 = 0;
        return Pruefe(v);
    };
    EXPECT_EQ(laubholz(6.0, 1), 63);
    EXPECT_EQ(laubholz(8.0, 1), 63);
    // d ≥ 8 and not spruce, fir or pine: 58 in place of 63.
    EXPECT_EQ(laubholz(8.0, 0), 58);
}

TEST(ZulaessigkeitBeispiele, SpaxEinschraubwinkel) {
    AnhangZustand anhang(Anhang::Mit);
    // Softwood on side 1, glulam GL24h on side 2, d = 6.
    VM_VERBINDUNG v = Basis(VM_SPAX_SENKKOPF_TG, 6.0, 120.0);
    v.mat_2 = MAT_BSH_EC;
    v.guete_2 = 2;
    v.epsilon = 20.0;
    EXPECT_EQ(Pruefe(v), 1013);
    v.epsilon = 10.0;
    EXPECT_EQ(Pruefe(v), 1014);
}

TEST(ZulaessigkeitBeispiele, AssyNutzungsklasse) {
    AnhangZustand anhang(Anhang::Mit);
    Pruefwerte nkl2;
    nkl2.nkl = 2;
    VM_VERBINDUNG v = Basis(VM_ASSY_VG_ZYLINDERKOPF, 4.0, 100.0, nkl2);
    EXPECT_EQ(Pruefe(v), 60);
    v.rostfrei = 1;
    EXPECT_EQ(Pruefe(v), 0);
}

TEST(ZulaessigkeitBeispiele, AssyHolzart) {
    AnhangZustand anhang(Anhang::Mit);
    // d = 8, not pre-drilled, side 2 25 mm softwood: d > 7.9 and t2 < 30 → 53; without the
    // species flag 57 follows and wins.
    auto assy = [](int fichte) {
        Pruefwerte p;
        p.fichte = fichte;
        VM_VERBINDUNG v = Basis(VM_ASSY_VG_ZYLINDERKOPF, 8.0, 60.0, p);
        v.t_2 = 25.0;
        return Pruefe(v);
    };
    EXPECT_EQ(assy(1), 53);
    EXPECT_EQ(assy(0), 57);
}

TEST(ZulaessigkeitBeispiele, HolzschraubeEindringtiefe) {
    AnhangZustand anhang(Anhang::Mit);
    // l − t1 = 80 − 50 = 30 < 6d = 36.
    VM_VERBINDUNG v = Basis(VM_SCHRAUBE_1A, 6.0, 80.0);
    v.t_1 = 50.0;
    EXPECT_EQ(Pruefe(v), 152);
}

}  // namespace
