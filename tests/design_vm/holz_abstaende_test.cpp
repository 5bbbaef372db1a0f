// A position file's spacings in the timber are checked against the least values the
// window gives the joint (stoss_abstaende.h): a fastener's force is the joint's force
// over one spacing, and no capacity has a spacing term, so a file with its fasteners
// closer than EN 1995-1-1 and the CLT rules allow would be verified as a denser joint.
// The refusal names the member, the distance, its value and its least value.
#include <string>

#include "catalogues/stguete.h"
#include "design/holz_abstaende.h"
#include "beispiel_position.h"
#include "vm_fuge.h"

namespace holz_abstaende {
namespace {

// The sample (SPAX screws d = 6 mm, two rows; CLT panels with their cover layers along
// the joint) with its wind's n_yy,k, its board line 4 and its line 7 (a1, rows, a2, b, t)
// and line 13 (e_Z) as given; the other load cases off.
std::string Fuge(const std::string& brett, const std::string& zeile7, const std::string& rand,
                 const std::string& n_yy) {
    return Beispiel_Mit_Zeilen({
        {4, " 1 0 " + brett + " 15.000000 10.000000  "},
        {7, " 0 2500.000000 " + zeile7 + "  "},
        {13, " 0 " + rand + " 96 96 96 96 96 96 96 96 96 96"},
        {37, " 0  0 0 0.000000  1.800000 0.000000"},
        {40, " 0  1 0 0.000000  1.200000 0.000000"},
        {43, " 0  2 2 0.000000  2.000000 0.000000"},
        {49, " 2  4 3 " + n_yy + "  0.000000 0.000000"},
    });
}

struct Anhang {
    Anhang() { ec3.teil().ec3_1.gamma_M2 = 1.25; }
    Ec5Teil ec5{true};
    Ec3Teil ec3{true};
    Ec9Teil ec9{false};
};

} // namespace

// Screws d = 6 mm in a steel plate of 4 mm, two rows 60 mm apart, 40 mm from the joint
// on a plate 300 mm wide; wind n_yy,k = 194 kN/m. The panels' cover layers run along the
// joint: a1 ≥ 4 d = 24 mm (CLT side face; the plate asks 2.4 d0 = 16.8 across the force).
// A file with a1 = 17 mm was verified as a joint denser than EN lets stand; it is
// refused. At 24 mm it is verified, and fails: F_v,d = 1.5 · 194 · 24 / 2 rows = 3492 N
// against F_v,Rd, the timber's (the plate bears 1.66 · 1 · 360 · 6 · 4 / 1.25 =
// 11473.9 N across the joint). The sample itself (plywood board) with a1 = 10 mm was
// calculated as well: refused.
TEST(HolzAbstaende, EineDateiMitZuEngenVerbindungsmittelnWirdAbgelehnt) {
    Anhang anhang;
    j7test::TempDir ordner;
    struct Fall {
        const char* brett;
        const char* zeile7;
        const char* n_yy;
        const char* grund;
    };
    const Fall faelle[] = {
        {"12 5", "17.000000 2  60.000000 300.000000 4.000000", "194.000000",
         "Platte 1: der Verbindungsmittelabstand a1 = 17 mm ist kleiner als a1,min = 24 mm mit d = 6 mm"},
        {"6 0", "10.000000 2  60.000000 300.000000 27.000000", "4.500000",
         "Platte 1: der Verbindungsmittelabstand a1 = 10 mm ist kleiner als a1,min = 24 mm mit d = 6 mm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.brett);
        auto eng = Aus_Datei(ordner, Fuge(f.brett, f.zeile7, "40.000000", f.n_yy));
        EXPECT_EQ(eng->calculate(), VM_HOLZ_ABSTAND_ZU_KLEIN);
        EXPECT_EQ(eng->code_verbindung, VM_HOLZ_ABSTAND_ZU_KLEIN);
        EXPECT_EQ(eng->code_stossbrett, VM_HOLZ_ABSTAND_ZU_KLEIN);
        EXPECT_TRUE(eng->ergebnisse.isEmpty());
        EXPECT_EQ(Fehlertext(VM_HOLZ_ABSTAND_ZU_KLEIN), f.grund);
        // What the window shows of the fastener is what is calculated: the same refusal.
        EXPECT_EQ(Verbindung_Tragfaehigkeit(*eng), VM_HOLZ_ABSTAND_ZU_KLEIN);
    }
    auto genug = Aus_Datei(ordner, Fuge("12 5", "24.000000 2  60.000000 300.000000 4.000000", "40.000000",
                                        "194.000000"));
    ASSERT_EQ(genug->calculate(), 0) << Fehlertext(genug->code_verbindung);
    const ERGEBNIS_VM_EINSEITIG& e = genug->erg_vm_einseitig;
    const ERGEBNIS_VM_ZEILE& z = e.zeile[e.max_group][e.max_slot];
    Gleich(z.F_v_d, 3492.0, "F_v,d");
    Gleich(z.F_b_Rd, 1.66 * 360.0 * 6.0 * 4.0 / 1.25, "F_b,Rd across");
    Gleich(z.F_v_Rd, z.F_v_Rd_holz, "the timber governs");
    EXPECT_GT(z.u_Fv, 1.0);
    EXPECT_GT(genug->max_ausnutzung, 1.0);
}

// Each spacing of the sample's plywood board joint just below its least value and at it.
// SPAX d = 6 (taken as pre-drilled) in the plywood board 27 mm along the joint and the
// CLT panels (cover layers along it), wind n_yy,k = 4.5 kN/m across the joint:
//   a1 = max(plywood (4 + cos 0°) d · 0.85 = 25.5, CLT 4 d = 24) = 25.5 mm;
//   a2 = max(plywood (3 + sin 90°) d · 0.85 = 20.4, CLT 2.5 d = 15) = 20.4 mm;
//   e_Z ≥ the panels' loaded edge a4,t = 6 d = 36 mm (without a force across the joint
//   the unloaded a4,c = 2.5 d = 15 mm);
//   the outer row b/2 − e_Z − (n − 1) a2 ≥ the board's loaded edge (3 + 4 sin 90°) d =
//   42 mm.
TEST(HolzAbstaende, JederAbstandUnterSeinemKleinstenWertWirdBenannt) {
    Anhang anhang;
    j7test::TempDir ordner;
    struct Fall {
        const char* was;
        const char* zeile7;  // a1, rows, a2, b, t
        const char* rand;
        const char* n_yy;
        const char* grund;  // empty: calculated
    };
    const Fall faelle[] = {
        {"as the sample", "100.000000 2  60.000000 300.000000 27.000000", "40.000000", "4.500000", ""},
        {"a1 below the board's", "25.000000 2  60.000000 300.000000 27.000000", "40.000000", "4.500000",
         "Stoßbrett: der Verbindungsmittelabstand a1 = 25 mm ist kleiner als a1,min = 25.5 mm mit d = 6 mm"},
        {"a1 at the board's", "25.500000 2  60.000000 300.000000 27.000000", "40.000000", "4.500000", ""},
        {"a2 below the board's", "100.000000 2  20.000000 300.000000 27.000000", "40.000000", "4.500000",
         "Stoßbrett: der Abstand der Verbindungsmittelreihen a2 = 20 mm ist kleiner als a2,min = 20.4 mm mit d = 6 mm"},
        {"a2 at the board's", "100.000000 2  20.400000 300.000000 27.000000", "40.000000", "4.500000", ""},
        {"one row: a2 is no spacing", "100.000000 1  5.000000 300.000000 27.000000", "40.000000", "4.500000", ""},
        {"e_Z below the loaded edge", "100.000000 2  60.000000 300.000000 27.000000", "35.000000", "4.500000",
         "Platte 1: der Abstand der Reihe von der Fuge e_Z = 35 mm ist kleiner als a4,t,min = 36 mm mit d = 6 mm"},
        {"e_Z without a force across", "100.000000 2  60.000000 300.000000 27.000000", "35.000000", "0.000000", ""},
        {"e_Z below the unloaded edge", "100.000000 2  60.000000 300.000000 27.000000", "14.000000", "0.000000",
         "Platte 1: der Abstand der Reihe von der Fuge e_Z = 14 mm ist kleiner als a4,c,min = 15 mm mit d = 6 mm"},
        // 141 − 40 − 60 = 41 mm, then 142 − 40 − 60 = 42 mm.
        {"the board's edge", "100.000000 2  60.000000 282.000000 27.000000", "40.000000", "4.500000",
         "Stoßbrett: der Randabstand der äußeren Reihe b/2 - e_Z - (n - 1) a2 = 41 mm ist kleiner als a4,t,min = 42 "
         "mm mit d = 6 mm"},
        {"the board's edge at its least", "100.000000 2  60.000000 284.000000 27.000000", "40.000000", "4.500000", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto d = Aus_Datei(ordner, Fuge("6 0", f.zeile7, f.rand, f.n_yy));
        const int code = d->calculate();
        if (*f.grund == 0) {
            EXPECT_NE(code, VM_HOLZ_ABSTAND_ZU_KLEIN) << Fehlertext(code);
            EXPECT_EQ(Holz_Abstaende_Pruefen(*d), 0);
            continue;
        }
        EXPECT_EQ(code, VM_HOLZ_ABSTAND_ZU_KLEIN);
        EXPECT_TRUE(d->ergebnisse.isEmpty());
        EXPECT_EQ(Fehlertext(VM_HOLZ_ABSTAND_ZU_KLEIN), f.grund);
    }
}

}  // namespace holz_abstaende
