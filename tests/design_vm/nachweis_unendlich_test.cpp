// A verification whose utilisation is not finite refuses the joint: its code stands where
// the loop's own code would, its text names the verification and the capacity that is 0,
// and the verifications that could be carried out do not judge the joint alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ctext_convert.h"
#include "design/holz_abstaende.h"
#include "design/nachweis_abbruch.h"
#include "design/nachweis_vm.h"
#include "design/stossbrett_tabelle.h"
#include "design/vm_meldungen.h"
#include "vm_fuge.h"

namespace {

// The wood screws of class 2, head A: the tree's item "Holzschraube".
constexpr int HOLZSCHRAUBE = 5;
constexpr int OSB_3 = 1;
constexpr int F20_10 = 0;
constexpr int F40_30 = 3;

std::string Text(int code) {
    const char* t = VM_Fehlertext(code);
    return t ? CText_to_QString(t).toStdString() : std::string();
}

std::vector<std::string> Namen(const FRAM52_DATA& d) {
    std::vector<std::string> out;
    for (const Eintrag& e : Eintraege(d)) out.push_back(e.name);
    return out;
}

const std::string kVorsatzVM = "Nachweis \"Verbindungsmittel\" nicht möglich, die Ausnutzung ist unendlich: ";
const std::string kVorsatzBrett = "Nachweis \"Stoßbrett\" nicht möglich, die Ausnutzung ist unendlich: ";

// Wood screw 8 × 120 (core 5.4, thread 72 at the tip, pre-drilled) through an OSB/3 board
// of 22 mm, 350 mm wide, below both panels (five layers of 30 mm, service class 2), the
// rows 70 mm from the joint, the outer row 175 − 70 − 40 = 65 mm from the board's edge
// (7 d = 56 mm); self weight q_y,k −1.5, imposed load q_y,k −1.0 kN/m: the tie pulls the
// screws.
std::unique_ptr<FRAM52_DATA> Holzschraube_durch_OSB() {
    auto d = Fuge(STOSSTYP_BRETT_UNTEN, MAT_OSB, OSB_3, 22.0, 350.0);
    d->stoss.rand = 70.0;
    BSP(d->platte1, {30.0, 30.0, 30.0, 30.0, 30.0}, 2);
    BSP(d->platte2, {30.0, 30.0, 30.0, 30.0, 30.0}, 2);
    Verbindungsmittel(*d, HOLZSCHRAUBE, 8.0, 120.0, 72.0, 13.0, 800.0);
    d->vm.d_1 = 5.4;
    d->vm.vorgebohrt = 1;
    Lastfall(*d, 0, 0.0, 0.0, -1.5);
    Lastfall(*d, 2, 0.0, 0.0, -1.0);
    return d;
}

} // namespace

TEST(NachweisUnendlich, EineUnendlicheAusnutzungLehntDieFugeMitIhremGrundAb) {
    struct Fall {
        const char* was;
        bool anhang;
        std::function<std::unique_ptr<FRAM52_DATA>()> fuge;
        int ergebnis;                     // what calculate returns
        int code_verbindung, code_stossbrett;
        std::vector<std::string> eintraege;
        std::string grund_vm, grund_brett;  // after the texts' common start; empty: no text
    };
    const Fall faelle[] = {
        // With an annex the OSB board has no head pull-through parameter: F_head,Rk = 0;
        // the thread (the last 72 mm of the 120 mm screw) lies beyond the 22 mm board:
        // F_ax,Rk,b = 0. F_ax,Rd = min(R_tu,d, max(F_ax,b,Rd, F_head,Rd), F_ax,1,Rd,
        // F_ax,2,Rd) = 0, while the tie Z_d = F_q e_D / (e_D − e_Z) = 1.35 · 1.5 · 60 ·
        // 140 / 70 = 243 N (e_D = 70 + (175 − 70) · 2/3 = 140 mm) pulls: u_Fax = 243 / 0 = ∞
        // (EN 1995-1-1 (8.28) divides by it). It used to leave the board's 64 % alone.
        {"Holzschraube in OSB/3 mit Anhang", true, Holzschraube_durch_OSB, VM_NACHWEIS_UNENDLICH,
         VM_NACHWEIS_UNENDLICH, 0, {"Stoßbrett"},
         "Tragfähigkeit in Schaftrichtung Fax,Rd = 0 (Kopfdurchziehen Fhead,Rd = 0, Herausziehen im Stoßbrett "
         "Fax,b,Rd = 0)",
         ""},
        // Without an annex the older rules give OSB a head parameter (F_head,Rk 2535 N):
        // both verifications are carried out.
        {"Holzschraube in OSB/3 ohne Anhang", false, Holzschraube_durch_OSB, 0, 0, 0,
         {"Verbindungsmittel", "Stoßbrett"}, "", ""},
        // Staple 2.0 × 80 (resin-coated length 53) in a plywood board F20/10 of 15 mm on top,
        // q_y,k 0.8: a staple has neither a head nor a withdrawal capacity here, F_ax,Rd = 0
        // under the tie 1.35 · 0.8 · 60 · 2 = 129.6 N. It used to leave the board's 40 %.
        {"Klammer in Sperrholz", true,
         [] {
             auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_SPERRHOLZ, F20_10, 15.0, 300.0);
             Verbindungsmittel(*d, VM_KLAMMER, 2.0, 80.0, 53.0, 0.0, 800.0);
             Lastfall(*d, 0, 0.0, 0.0, 0.8);
             return d;
         },
         VM_NACHWEIS_UNENDLICH, VM_NACHWEIS_UNENDLICH, 0, {"Stoßbrett"},
         "Tragfähigkeit in Schaftrichtung Fax,Rd = 0 (Kopfdurchziehen Fhead,Rd = 0, Herausziehen im Stoßbrett "
         "Fax,b,Rd = 0, Herausziehen aus Platte 1 Fax,1,Rd = 0, Herausziehen aus Platte 2 Fax,2,Rd = 0)",
         ""},
        // OSB has no k_mod in service class 3 (EN 1995-1-1 Table 3.1): every design value of
        // board and fasteners would be 0 ("Modifikationsbeiwert kmod = 0" for both). The joint
        // is refused before its verifications, with the table (brett_tabelle_test.cpp has
        // the text); the result list stays empty.
        {"OSB/3 in Nutzungsklasse 3", true,
         [] {
             auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_OSB, OSB_3, 22.0, 300.0);
             BSP(d->platte1, {30.0, 30.0, 30.0, 30.0, 30.0}, 3);
             BSP(d->platte2, {30.0, 30.0, 30.0, 30.0, 30.0}, 3);
             Verbindungsmittel(*d, VM_SPAX_SENKKOPF_VG, 6.0, 100.0, 88.0, 12.0, 800.0);
             Lastfall(*d, 0, 2.0, 3.0, 0.8);
             return d;
         },
         VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET, VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET, VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET,
         {}, "", ""},
        // Screws 6 mm at e_x = 5 mm would leave the plywood board (27 mm) a net width of
        // 1000 − 6 · 1000 / 5 = −200 mm per metre, and the fasteners' 1 % used to be green;
        // they stand closer than their spacing a1 = 4 d in the panels, and the joint is
        // refused for that before (brett_einseitig_test.cpp verifies such a board's net
        // section on its own).
        {"Stoßbrett ohne Nettoquerschnitt", true,
         [] {
             auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_SPERRHOLZ, F40_30, 27.0, 300.0);
             Verbindungsmittel(*d, VM_SPAX_SENKKOPF_VG, 6.0, 100.0, 88.0, 12.0, 800.0);
             d->stoss.a1 = 5.0;
             Lastfall(*d, 0, 2.0, 3.0, 0.8);
             return d;
         },
         VM_HOLZ_ABSTAND_ZU_KLEIN, VM_HOLZ_ABSTAND_ZU_KLEIN, VM_HOLZ_ABSTAND_ZU_KLEIN, {}, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Ec5Teil ec5(f.anhang);
        Ec3Teil ec3(f.anhang);
        Ec9Teil ec9(f.anhang);
        auto d = f.fuge();
        EXPECT_EQ(d->calculate(), f.ergebnis);
        EXPECT_TRUE(d->berechnet);
        EXPECT_EQ(d->code_verbindung, f.code_verbindung);
        EXPECT_EQ(d->code_stossbrett, f.code_stossbrett);
        EXPECT_EQ(Namen(*d), f.eintraege);
        if (!f.grund_vm.empty()) {
            EXPECT_EQ(Text(d->code_verbindung), kVorsatzVM + f.grund_vm);
        }
        if (!f.grund_brett.empty()) {
            EXPECT_EQ(Text(d->code_stossbrett), kVorsatzBrett + f.grund_brett);
        }
    }
}

// The least board the window offers is one that holds the fastener along its axis where a
// board it offers does. Under the OSB board of the joint above the head holds nothing at
// any thickness, and the thread of the screw 8 × 120 (72 mm at its tip) reaches into the
// board only beyond 120 − 72 = 48 mm; the calculation counts a thread of 0.1 mm or more:
// from 48.1 mm on. OSB has strength values up to 25 mm: no board of the box holds the
// screw, the least stays the rules' (none; the box keeps OSB's own), and the calculation
// names why. A box up to 60 mm would begin at 48.1 mm, where the routine of the
// calculation finds the thread in the board and a hundredth less does not.
TEST(NachweisUnendlich, DieKleinsteBrettdickeHaeltDieSchraubeWoEinAngebotenesBrettSieHaelt) {
    Ec5Teil ec5(true);
    auto d = Holzschraube_durch_OSB();
    EXPECT_EQ(Stossbrett_Mindestdicke_VM(*d, 25.0), 0.0);
    const double t_min = Stossbrett_Mindestdicke_VM(*d, 60.0);
    EXPECT_NEAR(t_min, 48.1, 1e-9);
    d->stoss.brett_dicke = t_min;
    Verbindung_Tragfaehigkeit(*d);
    EXPECT_GT(d->erg_vm_einseitig.F_ax_Rk_b, 0.0);
    d->stoss.brett_dicke = t_min - 0.01;
    Verbindung_Tragfaehigkeit(*d);
    EXPECT_EQ(d->erg_vm_einseitig.F_ax_Rk_b, 0.0);
}
