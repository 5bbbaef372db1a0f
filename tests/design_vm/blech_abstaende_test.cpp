// A steel or aluminium plate's bearing rests on its minimum spacings (EN 1993-1-8
// Table 3.3, EN 1999-1-1 Table 8.2): p1 = 2.2 d0 along the joint, p2 = 2.4 d0 between
// the rows and e2 = 1.2 d0 to the plate's edge. A position whose plate holds its
// fasteners closer, as only a file can (the window raises such a value on its own), is
// refused with the distance, its value and its least value, never verified as if the
// minima held.
#include <string>
#include <vector>

#include "app/ctext_convert.h"
#include "catalogues/stguete.h"
#include "design/blech_abstaende.h"
#include "design/vm_meldungen.h"
#include "beispiel_position.h"
#include "vm_fuge.h"

namespace blech_abstaende {
namespace {

// The sample position with its plywood board made a steel plate (S235, 2 mm) whose two
// rows stand `a2` mm apart. The sample's fastener: SPAX screws d = 6 mm (hole d0 = 7 mm)
// at a1 = 100 mm, 40 mm from the joint edge, on a 300 mm plate; wind n_yy,k 4.5 kN/m
// among its load cases.
std::string Beispiel_Mit_Stahlblech(const std::string& a2) {
    return Beispiel_Mit_Zeilen({{4, " 1 0 12 5 15.000000 10.000000  "},  // the board: steel sheet, S235
                                {7, " 0 2500.000000 100.000000 2  " + a2 + " 300.000000 2.000000  "}});
}

} // namespace

// Rows 10 mm apart in a plate whose bearing takes k1 = 1.4 p2 / d0 − 1.7 = 1.66 at
// p2 = 2.4 d0 = 2.4 · 7 = 16.8 mm: refused, no verification, the reason in the code's
// text. At 16.8 mm the joint is verified with F_b,Rk = k1 α_b f_u d t =
// 1.66 · 0.4 · 360 · 6 · 2 = 2868.48 N, F_b,Rd = 2868.48 / 1.25 = 2294.78 N; at 10 mm
// Table 3.4 would give k1 = 1.4 · 10 / 7 − 1.7 = 0.3 (Table 3.3 gives nothing there), a
// bearing of 0.3 / 1.66 of that: 414.7 N.
TEST(BlechAbstaende, EineDateiMitZuEngenReihenImStahlblechWirdAbgelehnt) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    ec3.teil().ec3_1.gamma_M2 = 1.25;
    Ec9Teil ec9(false);
    j7test::TempDir ordner;

    auto eng = Aus_Datei(ordner, Beispiel_Mit_Stahlblech("10.000000"));
    ASSERT_EQ(eng->stoss.brett_mat_typ, MAT_STAHLBLECH);
    ASSERT_EQ(eng->stoss.a2, 10.0);
    ASSERT_EQ(eng->vm.d, 6.0);
    EXPECT_EQ(eng->calculate(), VM_BLECH_ABSTAND_ZU_KLEIN);
    EXPECT_EQ(eng->code_verbindung, VM_BLECH_ABSTAND_ZU_KLEIN);
    EXPECT_EQ(eng->code_stossbrett, VM_BLECH_ABSTAND_ZU_KLEIN);
    EXPECT_TRUE(eng->ergebnisse.isEmpty());
    EXPECT_EQ(Fehlertext(VM_BLECH_ABSTAND_ZU_KLEIN),
              "Stahlblech: der Abstand der Verbindungsmittelreihen a2 = 10 mm ist kleiner als p2 = 2.4 d0 = 16.8 mm "
              "mit d0 = 7 mm, dem kleinsten Wert, bei dem die Lochleibung gilt (EN 1993-1-8, Tab. 3.3)");
    // What the window shows of the fastener is what is verified: the same refusal.
    EXPECT_EQ(Verbindung_Tragfaehigkeit(*eng), VM_BLECH_ABSTAND_ZU_KLEIN);

    auto knapp = Aus_Datei(ordner, Beispiel_Mit_Stahlblech("16.700000"));
    EXPECT_EQ(knapp->calculate(), VM_BLECH_ABSTAND_ZU_KLEIN);

    auto genug = Aus_Datei(ordner, Beispiel_Mit_Stahlblech("16.800000"));
    EXPECT_EQ(genug->calculate(), 0);
    ASSERT_FALSE(genug->ergebnisse.isEmpty());
    const BLECH_LOCHLEIBUNG& b = genug->erg_vm_einseitig.kennwerte.blech;
    EXPECT_NEAR(b.d_0, 7.0, 1e-12);
    EXPECT_NEAR(b.k_1, 1.66, 1e-12);
    EXPECT_NEAR(b.F_b_Rk, 2868.48, 1e-6);
    EXPECT_NEAR(genug->erg_vm_einseitig.zeile[genug->erg_vm_einseitig.max_group][genug->erg_vm_einseitig.max_slot]
                    .F_b_Rd,
                2294.784, 1e-6);
}

// Every distance of the plate the bearing rests on, each just below its least value,
// on a plate of M20 bolts (hole d0 = 22 mm: p1 = 48.4, p2 = 52.8, e2 = 26.4 mm): 320 mm
// wide, two rows e_x = 60 mm, a2 = 60 mm apart, 40 mm from the joint edge (the outer row
// 160 − 40 − 60 = 60 mm from the plate's edge). Aluminium takes the same minima from
// EN 1999-1-1 Table 8.2.
TEST(BlechAbstaende, JederAbstandImBlechUnterSeinemKleinstenWertWirdBenannt) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    Ec9Teil ec9(true);
    struct Fall {
        const char* was;
        int typ, mat, guete;
        double a1, a2, rand, b;
        int anordnung;
        const char* grund;  // empty: the joint is verified
    };
    const Fall faelle[] = {
        {"as built", STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, ST_GUETE_S235, 60, 60, 40, 320, 0, ""},
        {"p1", STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, ST_GUETE_S235, 48, 60, 40, 320, 0,
         "Stahlblech: der Verbindungsmittelabstand a1 = 48 mm ist kleiner als p1 = 2.2 d0 = 48.4 mm mit d0 = 22 mm"},
        {"p1 at its least", STOSSTYP_BRETT_UNTEN, MAT_STAHLBLECH, ST_GUETE_S235, 48.4, 60, 40, 320, 0, ""},
        // Two plates, the bolts alternating: each plate holds every second one, 2 a1 apart.
        {"p1 in each of two plates", STOSSTYP_BRETT_BEIDSEITIG, MAT_STAHLBLECH, ST_GUETE_S235, 24, 60, 40, 320, 1,
         "Stahlblech: der Abstand der Verbindungsmittel je Blech 2 a1 = 48 mm ist kleiner als p1 = 2.2 d0 = 48.4 mm"},
        {"p2", STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, ST_GUETE_S235, 60, 52, 40, 320, 0,
         "Stahlblech: der Abstand der Verbindungsmittelreihen a2 = 52 mm ist kleiner als p2 = 2.4 d0 = 52.8 mm"},
        {"rows across the joint", STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, ST_GUETE_S235, 60, 60, 26, 320, 0,
         "Stahlblech: der Abstand der Reihen beiderseits der Fuge 2 e_Z = 52 mm ist kleiner als p2 = 2.4 d0 = 52.8 mm"},
        // The outer row 252 / 2 − 40 − 60 = 26 mm, then 166 / 2 − 40 − 60 = −17 mm from the edge.
        {"edge", STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, ST_GUETE_S235, 60, 60, 40, 252, 0,
         "Stahlblech: der Randabstand der äußeren Reihe b/2 - e_Z - (n - 1) a2 = 26 mm ist kleiner als e2 = 1.2 d0 = "
         "26.4 mm"},
        {"edge beyond the plate", STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, ST_GUETE_S235, 60, 60, 40, 166, 0,
         "Stahlblech: der Randabstand der äußeren Reihe b/2 - e_Z - (n - 1) a2 = -17 mm ist kleiner als e2 = 1.2 d0 = "
         "26.4 mm"},
        {"aluminium p2", STOSSTYP_BRETT_OBEN, MAT_ALUMINIUMBLECH, 0, 60, 40, 40, 320, 0,
         "Aluminiumblech: der Abstand der Verbindungsmittelreihen a2 = 40 mm ist kleiner als p2 = 2.4 d0 = 52.8 mm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto d = Fuge(f.typ, f.mat, f.guete, 4.0, f.b);
        Verbindungsmittel(*d, VM_BOLZEN, 20.0, 160.0, 0.0, 0.0, 400.0);
        d->vm.d_scheibe = 60.0;
        d->stoss.a1 = f.a1;
        d->stoss.a2 = f.a2;
        d->stoss.rand = f.rand;
        d->erg_vm_beidseitig.anordnung = f.anordnung;
        Lastfall(*d, 4, 0.0, 10.0);
        const int code = d->calculate();
        if (*f.grund == 0) {
            EXPECT_NE(code, VM_BLECH_ABSTAND_ZU_KLEIN) << Fehlertext(code);
            EXPECT_EQ(Blech_Abstaende_Pruefen(*d), 0);
            continue;
        }
        EXPECT_EQ(code, VM_BLECH_ABSTAND_ZU_KLEIN);
        EXPECT_TRUE(d->ergebnisse.isEmpty());
        const std::string text = Fehlertext(VM_BLECH_ABSTAND_ZU_KLEIN);
        EXPECT_EQ(text.rfind(f.grund, 0), 0u) << text;
    }
}

// A timber board's spacings are not the plate's: its joint is not refused by this check.
TEST(BlechAbstaende, EinHolzbrettPrueftDieseRegelNicht) {
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_SPERRHOLZ, 0, 20.0, 320.0);
    d->stoss.a2 = 1.0;
    EXPECT_EQ(Blech_Abstaende_Pruefen(*d), 0);
}

} // namespace blech_abstaende
