// A splice board thinner than the fastener's rules ask, as only a file can hold it (the
// window keeps the board's thickness in range): the calculation refuses the joint, and
// the refusal names the board's thickness and the rule's limit, with the program's
// decimal point, after the rule's own words.
#include <string>

#include "app/ctext_convert.h"
#include "design/nachweis_vm.h"
#include "design/vm_meldungen.h"
#include "beispiel_position.h"
#include "vm_fuge.h"

namespace zulaessigkeit_brett_grund {
namespace {

// The sample position with its plywood board `t` mm thick.
std::string Beispiel_Mit_Brettdicke(const std::string& t) {
    return Beispiel_Mit_Zeilen({{7, " 0 2500.000000 100.000000 2  60.000000 300.000000 " + t + "  "}});
}

} // namespace

// Plywood 5 mm under SPAX screws d = 6 mm: ETA-12/0114 4.2 asks 1.2 d = 1.2 · 6 = 7.2 mm
// of a wood-based board (code 33; the plywood's own 6 mm and 8 mm come earlier in the
// rules, 33 is the last that holds). The window's refusal and the calculation's are the
// same text.
TEST(ZulaessigkeitBrettGrund, EineDateiMitZuDuennemSperrholzNenntDickeUndGrenze) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    j7test::TempDir ordner;

    auto d = Aus_Datei(ordner, Beispiel_Mit_Brettdicke("5.000000"));
    ASSERT_EQ(d->stoss.brett_mat_typ, MAT_SPERRHOLZ);
    ASSERT_EQ(d->stoss.brett_dicke, 5.0);
    ASSERT_EQ(d->vm.d, 6.0);
    const std::string text =
        "gemäß ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen (Dicke des Stoßbretts t = 5 mm ist "
        "kleiner als 1.2 d = 7.2 mm mit d = 6 mm)";
    EXPECT_EQ(Verbindung_Tragfaehigkeit(*d), 33);
    EXPECT_EQ(Fehlertext(33), text);
    // The board is verified on its own; the fasteners are not.
    d->calculate();
    EXPECT_EQ(d->code_verbindung, 33);
    EXPECT_EQ(Eintrag_von(*d, "Verbindungsmittel"), -1.0);
    EXPECT_EQ(Fehlertext(33), text);
    // The window asks the least thickness of the board after the calculation: the reason
    // stays that of the refused joint. (12 mm: a thinner plywood holds the screw's head
    // by nothing, brett_mindestdicke_test.cpp.)
    EXPECT_DOUBLE_EQ(Stossbrett_Mindestdicke_VM(*d, 120.0), 12.0);
    EXPECT_EQ(Fehlertext(33), text);

    // The sample's 27 mm board passes every rule: no refusal, no reason.
    auto dick = Aus_Datei(ordner, Beispiel_Mit_Brettdicke("27.000000"));
    EXPECT_EQ(dick->calculate(), 0);
    EXPECT_EQ(dick->code_verbindung, 0);
    EXPECT_GT(Eintrag_von(*dick, "Verbindungsmittel"), 0.0);
    EXPECT_EQ(Fehlertext(33), "gemäß ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen");
}

// Each thickness rule of the board as a built joint gives it, the value named as the
// board's (side 1) or as the fastener's reach into the panel (side 2).
//   SPAX VG d 6, C24 board 25 mm: Z-9.1-449 asks 30 mm of a timber side member (36).
//   Smooth nail 4 × 60 through 40 mm: 20 mm into the panel, 8 d = 32 mm (137).
//   Nail d 4, C24 board 40 mm, not pre-drilled, (8.19): max(14 · 4 = 56,
//   (13 · 4 − 30) · 350 / 200 = 38.5) = 56 mm (18).
TEST(ZulaessigkeitBrettGrund, JedeSeiteMitIhremNamen) {
    struct Fall {
        const char* was;
        int typ;
        double d, l, t;
        int mindestdicke_t;  // 1: (8.18) with the larger edge distances
        int code;
        const char* text;
    };
    const Fall faelle[] = {
        {"SPAX VG Seitenholz", VM_SPAX_SENKKOPF_VG, 6.0, 100.0, 25.0, 1, 36,
         "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 30 mm betragen (Dicke des "
         "Stoßbretts t = 25 mm ist kleiner als 30 mm)"},
        {"Nagel 8d", VM_NAGEL, 4.0, 60.0, 40.0, 1, 137,
         "gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen (Eindringtiefe in die Platte l - t = 20 mm "
         "ist kleiner als 8 d = 32 mm mit d = 4 mm)"},
        {"Nagel Spaltgefahr", VM_NAGEL, 4.0, 100.0, 40.0, 0, 18,
         "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19) (Dicke des Stoßbretts t = 40 mm ist kleiner als max(14 d; "
         "(13 d - 30) ρk / 200) = 56 mm mit d = 4 mm, ρk = 350 kg/m³)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Ec5Teil ec5(true);
        Ec3Teil ec3(false);
        Ec9Teil ec9(false);
        auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, f.t, 300.0);
        Verbindungsmittel(*d, f.typ, f.d, f.l, f.l, 2.5 * f.d, 600.0);
        d->vm.mindestdicke_t = f.mindestdicke_t;
        Lastfall(*d, 0, 0.0, 5.0);
        d->calculate();
        EXPECT_EQ(d->code_verbindung, f.code);
        EXPECT_EQ(Fehlertext(f.code), f.text);
    }
}

} // namespace zulaessigkeit_brett_grund
