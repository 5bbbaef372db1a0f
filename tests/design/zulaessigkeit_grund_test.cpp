// A refusal of the admissibility check because a value lies below a rule's limit names
// the value and the limit after the code's own words, with the program's decimal point;
// a refusal for anything else (a material, a kind of timber) keeps its words alone.
//
// Base record: side 1 softwood C24 (ρk 350) 40 mm, side 2 glulam GL24h 100 mm, fastener
// axis 90° to the grain, not pre-drilled, spruce, service class 1, f_u,k 600.
#include "zulaessigkeit.h"

#include <string>

#include <gtest/gtest.h>

#include "app/ctext_convert.h"
#include "core_charset.h"
#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_meldungen.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr int C24_Grund = 5;

// Core text as the user reads it (UTF-8).
std::string Utf8(const char* core) { return core ? CText_to_QString(core).toStdString() : std::string("(null)"); }

std::string Fehlertext(int code) { return Utf8(VM_Fehlertext(code)); }

constexpr int SPAX_Grund = VM_SPAX_SENKKOPF_TG;
constexpr int SPAX_VG_Grund = VM_SPAX_SENKKOPF_VG;
constexpr int ASSY_Grund = VM_ASSY_VG_ZYLINDERKOPF;

TEST(ZulaessigkeitGrund, DerTextNenntWertUndGrenze) {
    struct Fall {
        const char* name;
        Anhang anhang;
        int vm_typ;
        double d, l;
        void (*aendern)(VM_VERBINDUNG&);
        int code;
        const char* text;  // UTF-8, as the user reads it
    };
    const Fall faelle[] = {
        // Plywood 5 mm under a SPAX screw d 6: 1.2 d = 1.2 · 6 = 7.2 mm. (The plywood's
        // 6 mm of 144 and 65 come earlier; 33 is the last rule that holds.)
        {"SPAX d 6 im Sperrholz 5 mm", Anhang::Mit, SPAX_Grund, 6, 100,
         [](VM_VERBINDUNG& v) { v.mat_1 = MAT_SPERRHOLZ; v.guete_1 = 0; v.t_1 = 5; }, 33,
         "gemäß ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen (Dicke der Seite 1 t1 = 5 mm ist "
         "kleiner als 1.2 d = 7.2 mm mit d = 6 mm)"},
        // The same rule on side 2, plywood 9 mm under d 8: 1.2 · 8 = 9.6 mm.
        {"SPAX d 8, Sperrholz 9 mm auf Seite 2", Anhang::Mit, SPAX_Grund, 8, 100,
         [](VM_VERBINDUNG& v) { v.mat_2 = MAT_SPERRHOLZ; v.guete_2 = 0; v.t_2 = 9; }, 33,
         "gemäß ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen (Dicke der Seite 2 t2 = 9 mm ist "
         "kleiner als 1.2 d = 9.6 mm mit d = 8 mm)"},
        // ASSY d 8 in OSB 9 mm (grade 0, which the 12 mm rule does not ask): 1.2 · 8 = 9.6 mm;
        // the text ends in a blank of its own, the bracket follows it.
        {"ASSY d 8 im OSB 9 mm", Anhang::Mit, ASSY_Grund, 8, 120,
         [](VM_VERBINDUNG& v) { v.mat_1 = MAT_OSB; v.guete_1 = 0; v.t_1 = 9; }, 146,
         "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen (Dicke der Seite 1 t1 = 9 mm ist "
         "kleiner als 1.2 d = 9.6 mm mit d = 8 mm)"},
        // A fixed least thickness of the approval.
        {"SPAX VG Seitenholz 25 mm", Anhang::Mit, SPAX_VG_Grund, 6, 100, [](VM_VERBINDUNG& v) { v.t_1 = 25; }, 36,
         "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 30 mm betragen (Dicke der Seite 1 "
         "t1 = 25 mm ist kleiner als 30 mm)"},
        {"ASSY d 8 Mittelholz 25 mm", Anhang::Mit, ASSY_Grund, 8, 200, [](VM_VERBINDUNG& v) { v.t_2 = 25; }, 53,
         "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 30 mm betragen (Dicke der Seite 2 t2 = 25 mm "
         "ist kleiner als 30 mm)"},
        {"DIN 1052 Seitenholz 23,5 mm", Anhang::Ohne, VM_STABDUEBEL, 12, 120, [](VM_VERBINDUNG& v) { v.t_1 = 23.5; }, 21,
         "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1) (Dicke der Seite 1 t1 = "
         "23.5 mm ist kleiner als 24 mm)"},
        // Splitting, nail d 4 in C24 (ρk 350): (8.19) max(14 · 4 = 56, (13 · 4 − 30) · 350 / 200
        // = 38.5) = 56 mm; (8.18) max(7 · 4 = 28, 22 · 350 / 400 = 19.25) = 28 mm.
        {"Nagel d 4 Spaltgefahr (8.19)", Anhang::Mit, VM_NAGEL, 4, 100, [](VM_VERBINDUNG&) {}, 18,
         "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19) (Dicke der Seite 1 t1 = 40 mm ist kleiner als max(14 d; "
         "(13 d - 30) ρk / 200) = 56 mm mit d = 4 mm, ρk = 350 kg/m³)"},
        {"Nagel d 4 Spaltgefahr (8.18)", Anhang::Mit, VM_NAGEL, 4, 100,
         [](VM_VERBINDUNG& v) { v.gl_8_18 = 1; v.t_1 = 27.5; }, 14,
         "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.18) (Dicke der Seite 1 t1 = 27.5 mm ist kleiner als max(7 d; "
         "(13 d - 30) ρk / 400) = 28 mm mit d = 4 mm, ρk = 350 kg/m³)"},
        // d 8 in hardwood D30 (ρk 530): (13 · 8 − 30) · 530 / 200 = 196.1 mm decides.
        {"Nagel d 8 im Laubholz", Anhang::Mit, VM_NAGEL, 8, 300,
         [](VM_VERBINDUNG& v) { v.mat_1 = MAT_LAUBHOLZ; v.guete_1 = 2; v.t_1 = 135; v.t_2 = 150; }, 18,
         "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19) (Dicke der Seite 1 t1 = 135 mm ist kleiner als max(14 d; "
         "(13 d - 30) ρk / 200) = 196.1 mm mit d = 8 mm, ρk = 530 kg/m³)"},
        // Penetration: wood screw d 6, l 80 through 50 mm: 30 mm < 6 · 6 = 36 mm.
        {"Holzschraube 6d", Anhang::Mit, VM_SCHRAUBE_1A, 6, 80, [](VM_VERBINDUNG& v) { v.t_1 = 50; }, 152,
         "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen (Eindringtiefe l - t1 = "
         "30 mm ist kleiner als 6 d = 36 mm mit d = 6 mm)"},
        // A smooth nail d 4 whose side 2 (31.9 mm) is shorter than its penetration (40 mm):
        // side 2 against 8 · 4 = 32 mm.
        {"Nagel 8d in Seite 2", Anhang::Mit, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.t_1 = 60; v.t_2 = 31.9; }, 137,
         "gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen (Dicke der Seite 2 t2 = 31.9 mm ist kleiner "
         "als 8 d = 32 mm mit d = 4 mm)"},
        {"fuk", Anhang::Mit, VM_SCHRAUBE_1A, 6, 100, [](VM_VERBINDUNG& v) { v.f_u_k = 5; }, 82,
         "fuk = 0 (Zugfestigkeit fu,k = 5 N/mm² ist kleiner als 10 N/mm²)"},
        {"SPAX zu kurz", Anhang::Mit, SPAX_Grund, 4, 9.5, [](VM_VERBINDUNG& v) { v.t_1 = 12; }, 5,
         "Länge des Verbindungsmittels kleiner als die zulässige Mindestlänge (Länge l = 9.5 mm ist kleiner als 10 mm)"},
        {"SPAX zu duenn", Anhang::Mit, SPAX_Grund, 2.5, 100, [](VM_VERBINDUNG&) {}, 4,
         "Durchmesser des Verbindungsmittels <= 0 (Durchmesser d = 2.5 mm ist kleiner als 3 mm)"},
        // A verdict for a material keeps its words alone, even after a thickness rule held
        // (hardwood 7 mm: 146 for 1.2 d, 65 for 12 mm, then 63 for the hardwood).
        {"Laubholz nach Dicke", Anhang::Mit, SPAX_Grund, 6, 100,
         [](VM_VERBINDUNG& v) { v.mat_1 = MAT_LAUBHOLZ; v.guete_1 = 2; v.t_1 = 7; }, 63,
         "SPAX-Schrauben in Laubholz nur mit Vorbohren gemäß Z-9.1-449, 4.3"},
        // A hint does not replace an error, nor its reason: side 2 7 mm < 1.2 · 6 = 7.2 mm
        // with the screw at 20°.
        {"1,2d vor Winkel", Anhang::Mit, SPAX_Grund, 6, 100,
         [](VM_VERBINDUNG& v) { v.mat_2 = MAT_NADELHOLZ; v.guete_2 = C24_Grund; v.t_2 = 7; v.epsilon = 20; }, 147,
         "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen (Dicke der Seite 2 t2 = 7 mm ist "
         "kleiner als 1.2 d = 7.2 mm mit d = 6 mm)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AnhangZustand anhang(f.anhang);
        VM_VERBINDUNG v = Verbindung_Pruefbasis(f.vm_typ, f.d, f.l);
        f.aendern(v);
        int code = 0;
        Pruefe_VM_Verbindung(&v, &code);
        ASSERT_EQ(code, f.code);
        EXPECT_EQ(Fehlertext(code), f.text);
    }
}

// The hints of the screw-in angle name the angle as the errors name their values; the
// explanatory note of an error stays the explanation.
TEST(ZulaessigkeitGrund, HinweisNenntDenWinkel) {
    AnhangZustand anhang(Anhang::Mit);
    VM_VERBINDUNG v = Verbindung_Pruefbasis(SPAX_Grund, 6, 100);
    v.epsilon = 20;
    int code = 0;
    Pruefe_VM_Verbindung(&v, &code);
    ASSERT_EQ(code, 1013);
    EXPECT_EQ(Utf8(VM_Hinweistext(1013)),
              "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) (Einschraubwinkel = 20° ist kleiner "
              "als 30°)");
    // Glulam on side 2: below 15° the solid-timber rule.
    v.epsilon = 10;
    Pruefe_VM_Verbindung(&v, &code);
    ASSERT_EQ(code, 1014);
    EXPECT_EQ(Utf8(VM_Hinweistext(1014)),
              "Rax zu Null gesetzt, da der Einschraubwinkel < 15 (ETA-12/0114, 2.1) (Einschraubwinkel = 10° ist kleiner "
              "als 15°)");

    v = Verbindung_Pruefbasis(VM_NAGEL, 4, 100);
    Pruefe_VM_Verbindung(&v, &code);
    ASSERT_EQ(code, 18);
    EXPECT_EQ(Utf8(VM_Hinweistext(18)).find("(Dicke"), std::string::npos);
}

// The reason belongs to the last check's verdict: once a check passes, or refuses with
// another code, a code's text is its own words again.
TEST(ZulaessigkeitGrund, NurZumLetztenUrteil) {
    AnhangZustand anhang(Anhang::Mit);
    const std::string ohne = "gemäß ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen";
    VM_VERBINDUNG v = Verbindung_Pruefbasis(SPAX_Grund, 6, 100);
    v.mat_1 = MAT_SPERRHOLZ;
    v.guete_1 = 0;
    v.t_1 = 5;
    int code = 0;
    Pruefe_VM_Verbindung(&v, &code);
    ASSERT_EQ(code, 33);
    EXPECT_NE(Fehlertext(33), ohne);
    EXPECT_EQ(Fehlertext(146), "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen ");

    v.t_1 = 30;
    Pruefe_VM_Verbindung(&v, &code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(Fehlertext(33), ohne);

    // The least thickness that the window asks of side 1 runs the rules on thicker copies
    // of the record: it leaves the verdict's reason alone.
    v.t_1 = 5;
    Pruefe_VM_Verbindung(&v, &code);
    ASSERT_EQ(code, 33);
    const std::string mit = Fehlertext(33);
    EXPECT_DOUBLE_EQ(VM_Mindestdicke_Seite_1(&v), 8.0);
    EXPECT_EQ(Fehlertext(33), mit);
}

// The caller names the members: a board on the panel.
TEST(ZulaessigkeitGrund, DerAufruferBenenntDieSeiten) {
    AnhangZustand anhang(Anhang::Mit);
    VM_SEITEN_NAMEN namen;
    namen.dicke_1 = "Dicke des Stoßbretts t"_ct;
    namen.dicke_2 = "Eindringtiefe in die Platte t2";
    namen.eindringtiefe = "Eindringtiefe in die Platte l - t";
    VM_VERBINDUNG v = Verbindung_Pruefbasis(VM_SCHRAUBE_1A, 6, 80);
    v.t_1 = 50;
    int code = 0;
    Pruefe_VM_Verbindung(&v, &code, namen);
    ASSERT_EQ(code, 152);
    EXPECT_EQ(Fehlertext(152),
              "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen (Eindringtiefe in die "
              "Platte l - t = 30 mm ist kleiner als 6 d = 36 mm mit d = 6 mm)");
    v.t_1 = 20;
    v.t_2 = 35;
    Pruefe_VM_Verbindung(&v, &code, namen);
    ASSERT_EQ(code, 152);
    EXPECT_EQ(Fehlertext(152),
              "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen (Eindringtiefe in die "
              "Platte t2 = 35 mm ist kleiner als 6 d = 36 mm mit d = 6 mm)");
}

} // namespace
