// Minimum penetrations of the splice-board fasteners: a fastener whose point reaches
// less far into the panel than EN 1995-1-1 asks is refused with its message, and no
// capacity is reported for it.
//   smooth nail        8d  (8.3.1.2(1))                       code 137
//   threaded nail      6d  (8.3.1.2(2))                       code 150
//   staple            14d  (8.4); under the national rules 12d code 161; 151
//   wood screw         6d                                     code 152
// Every joint: type 0, C24 board on two panels of five 30 mm C24 layers (150 mm), the
// board's minimum thickness by (8.18) (7d), so that the splitting rule never decides;
// the penetration into the panel is l − t (the panels' rest 150 − t is longer).
#include <string>

#include "design/nachweis_vm.h"
#include "design/vm_meldungen.h"
#include "vm_fuge.h"

namespace {

struct Eindringfall {
    const char* was;
    int typ;
    double d, l, t;  // fastener d × l through a board of thickness t
    int national;    // national-rules flag of the EC5 part
    int code;        // 0: admitted
};

// Runs the capacity routine of one board and the whole calculation; a refused fastener
// has no lateral capacity and no entry, an admitted one both.
void Pruefe_Eindringfall(const Eindringfall& f) {
    Ec5Teil ec5(true);
    ec5.ec5().national = f.national;
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, f.t, 300.0);
    Verbindungsmittel(*d, f.typ, f.d, f.l, f.typ == VM_SCHRAUBE_1A ? 0.6 * f.l : f.l, 2.5 * f.d, 600.0);
    d->vm.d_1 = 0.7 * f.d;
    d->vm.mindestdicke_t = 1;
    Lastfall(*d, 0, 0.0, 5.0);
    const std::string w = std::string(f.was) + " penetration " + std::to_string(f.l - f.t);
    EXPECT_EQ(d->Tragfaehigkeit_vmDecklageEinseitig(90.0), f.code) << w;
    d->calculate();
    if (f.code != 0) {
        EXPECT_EQ(d->erg_vm_einseitig.kennwerte.F_v_Rk, 0.0) << w;
        EXPECT_EQ(Eintrag_von(*d, "Verbindungsmittel"), -1.0) << w;
    } else {
        EXPECT_GT(d->erg_vm_einseitig.kennwerte.F_v_Rk, 0.0) << w;
        EXPECT_GT(Eintrag_von(*d, "Verbindungsmittel"), 0.0) << w;
    }
}

// The two joints of the hand check: a staple 2.0 × 80 through a 62 mm board reaches 18
// mm into the panel, below 14d = 28 (and below the national 12d = 24); a smooth nail
// 4 × 60 through a 40 mm board 20 mm, below 8d = 32. Both were admitted (720 N and
// 834 N) without a word.
TEST(MindesteindringtiefeBrett, HandpruefungWirdAbgelehnt) {
    const Eindringfall faelle[] = {
        {"staple EN", VM_KLAMMER, 2.0, 80.0, 62.0, 0, 161},
        {"staple national", VM_KLAMMER, 2.0, 80.0, 62.0, 1, 151},
        {"smooth nail", VM_NAGEL, 4.0, 60.0, 40.0, 0, 137},
    };
    for (const Eindringfall& f : faelle) Pruefe_Eindringfall(f);
}

// Each rule at its limit: the minimum itself is admitted, 1 mm less refused.
TEST(MindesteindringtiefeBrett, GrenzeJeRegel) {
    const Eindringfall faelle[] = {
        // smooth nail 4: 8d = 32
        {"smooth nail", VM_NAGEL, 4.0, 72.0, 40.0, 0, 0},
        {"smooth nail", VM_NAGEL, 4.0, 71.0, 40.0, 0, 137},
        // staple 2: 14d = 28; national 12d = 24
        {"staple EN", VM_KLAMMER, 2.0, 80.0, 52.0, 0, 0},
        {"staple EN", VM_KLAMMER, 2.0, 80.0, 53.0, 0, 161},
        {"staple national", VM_KLAMMER, 2.0, 80.0, 56.0, 1, 0},
        {"staple national", VM_KLAMMER, 2.0, 80.0, 57.0, 1, 151},
        // threaded nail 4 (special nail, national rules): 6d = 24
        {"threaded nail", VM_SONDERNAGEL_3C, 4.0, 64.0, 40.0, 1, 0},
        {"threaded nail", VM_SONDERNAGEL_3C, 4.0, 63.0, 40.0, 1, 150},
        // wood screw 6: 6d = 36
        {"wood screw", VM_SCHRAUBE_1A, 6.0, 76.0, 40.0, 0, 0},
        {"wood screw", VM_SCHRAUBE_1A, 6.0, 75.0, 40.0, 0, 152},
    };
    for (const Eindringfall& f : faelle) Pruefe_Eindringfall(f);
}

// The refusal names the rule with the message texts of the codes.
TEST(MindesteindringtiefeBrett, MeldungNenntDieRegel) {
    Ec5Teil ec5(true);
    EXPECT_STREQ(VM_Fehlertext(137), "gem\x84\xE1 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen ");
    EXPECT_STREQ(VM_Fehlertext(151),
                 "gem\x84\xE1 DIN EN 1995-1-1, NA 2013(NA.16) sollte die Eindringtiefe von Klammern mindestens 12d "
                 "betragen ");
    EXPECT_STREQ(VM_Fehlertext(161), "gem\x84\xE1 DIN EN 1995-1-1, 8.4 sollte die Eindringtiefe von Klammern "
                                     "mindestens 14d betragen ");
}

}  // namespace
