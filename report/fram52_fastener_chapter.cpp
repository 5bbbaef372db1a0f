// The fastener description of the report: the connector lines of VOVO 90 and X-fix C,
// the dimension and option lines of every other fastener kind, its characteristic
// capacities and its spacing along the joint.
#include "fram52_fastener_chapter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_benutzer.h"
#include "catalogues/vm_katalog.h"
#include "catalogues/vm_typ.h"
#include "design/blech_richtungen.h"
#include "design/vm_praedikate.h"
#include "lqt_codes.h"
#include "lqt_number.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "ttool_strings.h"

namespace {

// "β" and "≤" as one-character texts (the system's own byte slots).
constexpr const char* BETA = "β"_ct;
// The empty literal carries the _ct suffix; adjacent literals are joined first, so the conversion
// covers the macro's text as well.
constexpr const char* KLEINER_GLEICH = CT_BYTE_LE_DECODE ""_ct;

constexpr const char* UNBEKANNT = "?";

// The catalogue lookups give null for an index outside their list, and null must not reach a %s.
const char* Name_oder_Fragezeichen(const char* name) { return name ? name : UNBEKANNT; }

// The suffix functions bring their own comma, so a property that prints nothing leaves no stray
// comma in the line; the word functions are for places where the format has the separator.
const char* Vorgebohrt_Suffix(const VM_DATA& vm) { return vm.vorgebohrt ? ", vorgebohrt" : ", nicht vorgebohrt"; }
const char* Vorgebohrt_Wort(const VM_DATA& vm) { return vm.vorgebohrt ? "vorgebohrt" : "nicht vorgebohrt"; }
const char* Stahl_Wort(int rostfrei) { return rostfrei ? "aus rostfreiem Stahl" : "aus Kohlenstoffstahl"; }
const char* Fasersaettigung_Suffix(const VM_DATA& vm) {
    return vm.fasersaettigung ? ", Bauholz mit Fasersättigung"_ct : "";
}
const char* Douglasie_Suffix(const VM_DATA& vm) { return vm.douglasie ? ", Douglasie" : ""; }
const char* Bolzen_Wort(const VM_DATA& vm) { return vm.gewindestange ? "Gewindestange" : "Bolzen"; }
const char* Passbolzen_Suffix(const VM_DATA& vm) { return vm.passbolzen ? " als Passbolzen" : ""; }
// Only 1 means a pressed washer; every other value is printed as turned.
const char* Scheibe_Art_Wort(int art) { return art == 1 ? "gepresste" : "gedrehte"; }

// A diameter of 1 mm or less counts as no washer, so a flag that is set over an unfilled diameter
// prints no line.
bool Scheibe_Gross_Genug(double d) { return d > 1.0; }

void Holzarten_Zeile(FILE* f, const VM_DATA& vm) {
    if (vm.fichte_tanne_kiefer) Lqt_Paragraph(f, "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
}

// The plain washer line.
void Scheibe_Zeile(FILE* f, const VM_DATA& vm) {
    if (vm.unterlegscheibe && Scheibe_Gross_Genug(vm.d_scheibe))
        Lqt_Paragraph(f, "Unterlegscheibe d = %.0lf mm", vm.d_scheibe);
}

// Head, thread and tip names of a user-defined screw (null: index outside its list).
struct Schrauben_Namen {
    // The two user-defined screw kinds share one record layout but number their heads, threads and
    // tips in separate lists; passing the lookups in lets one routine print both.
    const char* (*kopf)(int);
    const char* (*gewinde)(int);
    const char* (*spitze)(int);
};

// The lines of a user-defined ASSY (43) or SPAX (44) screw after its name line.
void Benutzer_Schraube(FILE* f, const VM_DATA& vm, const BEN_SCHRAUBE_DATA& s, const Schrauben_Namen& namen) {
    // Geometry and steel come from the screw record s, while predrilling, timber and angle belong
    // to the joint and come from vm.
    const int typ = vm.typ;
    // The order of the arguments must follow the format exactly: head and its diameter, thread,
    // tip, d x l, then the core diameter.
    Lqt_Paragraph(f, "%s %.1lf mm, %s, %s, %.0lf x %.0lf mm, d" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR " = %.1lf mm"_ct,
                  Name_oder_Fragezeichen(namen.kopf(s.ints[BS_KOPF])), s.werte[BS_DK],
                  Name_oder_Fragezeichen(namen.gewinde(s.ints[BS_GEWINDE])),
                  Name_oder_Fragezeichen(namen.spitze(s.ints[BS_SPITZE])), s.werte[BS_D], s.werte[BS_L],
                  s.werte[BS_D1]);
    Lqt_Paragraph(f, "%s, %s%s", Stahl_Wort(s.ints[BS_ROSTFREI]), Vorgebohrt_Wort(vm), Douglasie_Suffix(vm));
    // The thread line by the thread type.
    const int gewinde = s.ints[BS_GEWINDE];
    // Thread types 1 and 3 of the first kind and 1 of the second have threaded parts at head and
    // tip, hence two lengths. Thread 3 of the second kind falls through to the line with the angle
    // alone.
    const bool kopf_und_spitze = (typ == VM_ASSY_BENUTZER && (gewinde == 1 || gewinde == 3)) ||
                                 (typ == VM_SPAX_BENUTZER && gewinde == 1);
    // Type 0 has a single threaded length, which is kept in the field for the tip side.
    if (gewinde == 0)
        Lqt_Paragraph(f, "l" LQT_IC_SUBSCRIPT "ef" LQT_IC_REGULAR " = %.1lf mm, Einschraubwinkel %s = %.1lf °"_ct,
                      s.werte[BS_LEF_S], BETA, vm.winkel);
    else if (kopf_und_spitze)
        Lqt_Paragraph(f,
                      "l" LQT_IC_SUBSCRIPT "ef,Kopf" LQT_IC_REGULAR " = %.1lf mm, l" LQT_IC_SUBSCRIPT
                      "ef,Spitze" LQT_IC_REGULAR " = %.1lf mm, Einschraubwinkel %s = %.1lf °"_ct,
                      s.werte[BS_LEF_K], s.werte[BS_LEF_S], BETA, vm.winkel);
    else
        Lqt_Paragraph(f, "Einschraubwinkel %s = %.1lf °"_ct, BETA, vm.winkel);
    Holzarten_Zeile(f, vm);
    if (s.ints[BS_SCHEIBE] && Scheibe_Gross_Genug(s.werte[BS_DU])) {
        // For a countersunk head the line also says whether the washer is pressed or turned; other
        // heads get the plain washer line.
        if (Is_VM_Senkkopf(typ, s.ints[BS_KOPF]))
            Lqt_Paragraph(f, "%s Unterlegscheibe d = %.0lf mm", Scheibe_Art_Wort(s.ints[BS_SCHEIBE_ART]),
                          s.werte[BS_DU]);
        else
            Lqt_Paragraph(f, "Unterlegscheibe d = %.0lf mm", s.werte[BS_DU]);
    }
}

// The name line of a user-defined screw: its name with every run of white space
// collapsed, and the kind's name.
void Benutzer_Schraube_Name(FILE* f, const BEN_SCHRAUBE_DATA& s, const char* kind_name, const char* zusatz) {
    char name[BEN_SCHRAUBE_NAME_LAENGE];
    // The precision limits how much is read, so the name in the record may fill its whole field
    // without a terminating zero.
    std::snprintf(name, sizeof name, "%.*s", BEN_SCHRAUBE_NAME_LAENGE - 1, s.name);
    // The collapsed copy is on the heap and owned here: it is freed after the line is written.
    // When it is null the uncollapsed name is printed, and free accepts the null.
    char* kurz = Collapse_White_Space(name);
    Lqt_Paragraph(f, "%s(%s)%s", kurz ? kurz : name, kind_name, zusatz);
    std::free(kurz);
}

// The kind lines of a pin fastener, dowel, bolt or connector.
void Art_Zeilen(FILE* f, const VM_DATA& vm) {
    // The first branch that matches prints, and a type that no branch takes prints nothing. The
    // group predicates and the single types are tested in turn, so a new type must be placed ahead
    // of a wider test that would also accept it.
    const int typ = vm.typ;
    const char* N = VM_Typ_Name(typ, 0);
    if (Is_VM_Sondernagel_Gruppe(typ)) {
        Lqt_Paragraph(f,
                      "%s, %.1lf x %.1lf mm, d" LQT_IC_SUBSCRIPT "k" LQT_IC_REGULAR " = %.1lf mm, l" LQT_IC_SUBSCRIPT
                      "ef" LQT_IC_REGULAR " = %.1lf mm%s"_ct,
                      N, vm.d, vm.l, vm.d_k, vm.l_ef, Vorgebohrt_Suffix(vm));
        // A second line, written only when the hole is limited by the core diameter; it stands
        // apart from the general predrilling suffix.
        if (vm.vorgebohrt_12_8_1_8)
            Lqt_Paragraph(f, "Vorgebohrt mit Bohrlochdurchmesser %s Kerndurchmesser", KLEINER_GLEICH);
    } else if (typ == VM_NAGEL) {
        // Unlike the group above, this type prints no effective length but may add the note on
        // fibre saturation.
        Lqt_Paragraph(f, "%s, %.1lf x %.1lf mm, d" LQT_IC_SUBSCRIPT "k" LQT_IC_REGULAR " = %.1lf mm%s%s"_ct, N, vm.d,
                      vm.l, vm.d_k, Vorgebohrt_Suffix(vm), Fasersaettigung_Suffix(vm));
    } else if (typ == VM_SPAX_BENUTZER) {
        Benutzer_Schraube_Name(f, vm.spax, N, "");
        // The three lookups must belong to the same kind as the record, since the indices in it
        // refer to that kind's lists.
        Benutzer_Schraube(f, vm, vm.spax, {Spax_Kopf_Name, Spax_Gewinde_Name, Spax_Spitze_Name});
    } else if (typ >= VM_SPAX_SENKKOPF_TG && typ <= VM_SPAX_SENKKOPF_VG) {
        Lqt_Paragraph(f,
                      "%s, %.1lf x %.1lf mm, d" LQT_IC_SUBSCRIPT "k" LQT_IC_REGULAR " = %.1lf mm, l" LQT_IC_SUBSCRIPT
                      "ef" LQT_IC_REGULAR " = %.1lf mm, Einschraubwinkel %s = %.1lf °"_ct,
                      N, vm.d, vm.l, vm.d_k, vm.l_ef, BETA, vm.winkel);
        Lqt_Paragraph(f, "%s, %s", Stahl_Wort(vm.rostfrei), Vorgebohrt_Wort(vm));
        Holzarten_Zeile(f, vm);
        // The Tellerkopf type gets no washer line, even when the washer flag is set.
        if (typ != VM_SPAX_TELLERKOPF_TG) Scheibe_Zeile(f, vm);
    } else if (typ == VM_ASSY_BENUTZER) {
        Benutzer_Schraube_Name(f, vm.assy, N, vm.assy.assy_plus ? ", Assy PLUS" : "");
        Benutzer_Schraube(f, vm, vm.assy, {Assy_Kopf_Name, Assy_Gewinde_Name, Assy_Spitze_Name});
    } else if (typ == VM_ASSY_VG_ZYLINDERKOPF || typ == VM_ASSY_VG_SENKKOPF) {
        // Lengths and diameter are printed here in whole millimetres, only the core and head
        // diameters with a decimal.
        Lqt_Paragraph(f,
                      "%s, %.0lf x %.0lf mm, l" LQT_IC_SUBSCRIPT "ef" LQT_IC_REGULAR " = %.0lf mm, d" LQT_IC_SUBSCRIPT
                      "1" LQT_IC_REGULAR " = %.1lf mm, d" LQT_IC_SUBSCRIPT "k" LQT_IC_REGULAR " = %.1lf mm%s"_ct,
                      N, vm.d, vm.l, vm.l_ef, vm.d_1, vm.d_k, Douglasie_Suffix(vm));
        Lqt_Paragraph(f, "%s, %s", Stahl_Wort(vm.rostfrei), Vorgebohrt_Wort(vm));
        Lqt_Paragraph(f, "Einschraubwinkel %s = %.1lf °"_ct, BETA, vm.winkel);
        Holzarten_Zeile(f, vm);
        // The cylinder head takes the plain washer line; the countersunk head also names the
        // washer's make, as for the user-defined screws.
        if (vm.unterlegscheibe && Scheibe_Gross_Genug(vm.d_scheibe)) {
            if (typ == VM_ASSY_VG_ZYLINDERKOPF) Lqt_Paragraph(f, "Unterlegscheibe d = %.0lf mm", vm.d_scheibe);
            else
                Lqt_Paragraph(f, "%s Unterlegscheibe d = %.0lf mm", Scheibe_Art_Wort(vm.scheibe_art), vm.d_scheibe);
        }
    } else if (typ == VM_KLAMMER) {
        // For a staple d_k holds the value printed as br, and the wire diameter needs two
        // decimals.
        Lqt_Paragraph(f, "%s, %.2lf x %.0lf mm, br = %.1lf mm %s%s", N, vm.d, vm.l, vm.d_k,
                      vm.geharzt ? ", geharzt" : "", Fasersaettigung_Suffix(vm));
    } else if (Is_VM_Holzschraube(typ)) {
        // Four percent signs become two in one formatting pass and one in a second, so their
        // number has to match the passes the text goes through.
        Lqt_Paragraph(f,
                      "%s, %.1lf x %.0lf mm, d" LQT_IC_SUBSCRIPT "k" LQT_IC_REGULAR " = %.1lf mm, l" LQT_IC_SUBSCRIPT
                      "ef" LQT_IC_REGULAR " = %.1lf%s, M" LQT_IC_SUBSCRIPT "yk" LQT_IC_REGULAR
                      " im Gewindeteil auf 50%%%% abgem."_ct,
                      N, vm.d, vm.l, vm.d_k, vm.l_ef, Vorgebohrt_Suffix(vm));
        Scheibe_Zeile(f, vm);
        // Grades 22 to 27 are printed by name; with any other grade, 28 for example, the line
        // shows the tensile strength f_u,k instead.
        if (vm.guete >= 22 && vm.guete <= 27) Lqt_Paragraph(f, "%s", StGuete_Name(vm.guete));
        else Lqt_Paragraph(f, "f" LQT_IC_SUBSCRIPT "u,k" LQT_IC_REGULAR " = %.1lf N/mm" LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR ""_ct, vm.f_uk);
    } else if (typ == VM_STABDUEBEL) {
        Lqt_Paragraph(f, "Stabdübel %.0lf mm, %s"_ct, vm.d, StGuete_Name(vm.guete));
    } else if (typ == VM_BOLZEN) {
        // A negative grade means that no listed grade was chosen, so the strength itself is
        // printed; from 0 on the grade's name is enough.
        if (vm.guete < 0)
            Lqt_Paragraph(f,
                          "%s %.0lf mm, f" LQT_IC_SUBSCRIPT "u,k" LQT_IC_REGULAR " = %.1lf N/mm" LQT_IC_SUPERSCRIPT
                          "2" LQT_IC_REGULAR ", %s" LQT_IC_REGULAR ""_ct,
                          Bolzen_Wort(vm), vm.d, vm.f_uk, Passbolzen_Suffix(vm));
        else
            Lqt_Paragraph(f, "%s %.0lf mm, %s %s" LQT_IC_REGULAR ""_ct, Bolzen_Wort(vm), vm.d, StGuete_Name(vm.guete),
                          Passbolzen_Suffix(vm));
        Scheibe_Zeile(f, vm);
    } else if (typ == VM_RINGDUEBEL_A1) {
        // Tested before the wider connector group below, because this type has its own wording and
        // gets no washer line.
        Lqt_Paragraph(f, "Ringdübel Typ A1 dc %.0lf\n"_ct, vm.d);
        Lqt_Paragraph(f, "%s M %s, %s%s" LQT_IC_REGULAR ""_ct, Bolzen_Wort(vm), Bolzen_Durchmesser_Text(vm.index_bolzen),
                      StGuete_Name(vm.guete), Passbolzen_Suffix(vm));
    } else if (Is_VM_Duebel_besonderer_Bauart(typ)) {
        Lqt_Paragraph(f, "%s d" LQT_IC_SUBSCRIPT "c" LQT_IC_REGULAR " = %.0lf mm, %s" LQT_IC_REGULAR "\n"_ct, N, vm.d,
                      StGuete_Name(vm.guete));
        // index_bolzen is a place in the bolt catalogue, not a diameter; an index outside it shows
        // as "?".
        Lqt_Paragraph(f, "%s M %s, %s%s" LQT_IC_REGULAR ""_ct, Bolzen_Wort(vm), Bolzen_Durchmesser_Text(vm.index_bolzen),
                      StGuete_Name(vm.guete), Passbolzen_Suffix(vm));
        Scheibe_Zeile(f, vm);
    }
}

// The washer rule of EN 1995-1-1, 8.2.2(2).
void Seileffekt_Zeile(FILE* f, const VM_DATA& vm) {
    if (!vm.seileffekt) return;
    const int typ = vm.typ;
    // These types are increased by way of a washer, so the line gives its diameter; all others
    // only cite the clause.
    const bool mit_scheibe = typ == 26 || typ == 27 || typ == 28 || typ == 30 || typ == 32 || typ == 33;
    if (mit_scheibe)
        Lqt_Paragraph(f,
                      "F" LQT_IC_SUBSCRIPT "v,Rk" LQT_IC_REGULAR
                      " wird gemäß DIN EN 1995, 8.2.2(2) erhöht mit Unterlegscheibe d = %.0lf mm"_ct,
                      vm.d_scheibe);
    else
        Lqt_Paragraph(f, "F" LQT_IC_SUBSCRIPT "v,Rk" LQT_IC_REGULAR " wird gemäß DIN EN 1995, %s erhöht"_ct,
                      "8.2.2(2)");
}

// A length or strength of a formula line with as many decimals as it has, up to two
// (20, 1.53, 2.5), so that the line can be re-computed to the digit.
std::string Zahl_Kurz(double x) {
    char text[64];
    // Rounds to two decimals and drops the zeros at the end: 20.00 becomes 20, 2.50 becomes 2.5
    // and 1.534 becomes 1.53.
    formatNumber(x, LQT_FN_TRIM_ZEROS | LQT_FN_NO_PADDING, 0, 0, 2, text);
    return text;
}

// A factor of a formula line with up to three decimals (1.5, 0.429, 2.5).
std::string Faktor(double x) {
    char text[64];
    // Three decimals, since the factors are small: 3/7 prints as 0.429.
    formatNumber(x, LQT_FN_TRIM_ZEROS | LQT_FN_NO_PADDING, 0, 0, 3, text);
    return text;
}

// What the spacings of the plate's bearing are in the joint: the fasteners of one plate
// along it, the rows' least spacing across it, the outer row's edge, and the plate's
// end at the end of the joint, taken at its least.
struct Blech_Namen {
    // Formula texts, not values; each is printed before the number that the design code computed
    // for it. They must follow the rules of that computation, or the line would explain a number
    // by the wrong formula.
    std::string e_x, reihen, rand, ende;
};
Blech_Namen Blech_Abstand_Namen(const FRAM52_DATA& d) {
    const BLECH_LAGE l = Blech_Lage(d);
    Blech_Namen n;
    // When the fasteners alternate between the plates, each plate holds every second one: a_1 = 50
    // mm gives a spacing of 100 mm in the plate.
    n.e_x = l.wechselnd ? "2 a" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR ""_ct : "a" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR ""_ct;
    // The smaller of the two spacings is named, and a_2 exists only with more than one row. Two
    // rows with a_2 = 40 and 2 e_Z = 50 give "a_2"; with a_2 = 60, or with one row, it is "2 e_Z".
    n.reihen = l.reihen > 1 && l.a2 < l.zwei_e_Z ? "a" LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR ""_ct
                                                  : "2 e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR ""_ct;
    // With one row the last term is zero, so the same text serves any number of rows.
    n.rand = "b/2 - e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR " - (n - 1) a" LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR ""_ct;
    // The end distance is taken at its least: a hole of d_0 = 10 mm gives 12 mm.
    n.ende = "1.2 d" LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR ""_ct;
    return n;
}

// One direction of the plate's bearing: its four distances with what they are in the
// joint, then F_b,Rk with the numbers it is computed from.
void Blech_Richtung_Zeilen(FILE* f, const BLECH_LOCHLEIBUNG& b, const BLECH_RICHTUNG& r, const char* richtung,
                           const std::string& p1, const std::string& e1, const std::string& p2,
                           const std::string& e2) {
    // Each name is followed by its value from r, so names and values must keep the order p_1, e_1,
    // p_2, e_2.
    Lqt_Paragraph(f,
                  "Kraft %s: p" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR " = %s = %s mm, e" LQT_IC_SUBSCRIPT "1"
                  LQT_IC_REGULAR " = %s = %s mm, p" LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR " = %s = %s mm, e"
                  LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR " = %s = %s mm"_ct,
                  richtung, p1.c_str(), Zahl_Kurz(r.p1).c_str(), e1.c_str(), Zahl_Kurz(r.e1).c_str(), p2.c_str(),
                  Zahl_Kurz(r.p2).c_str(), e2.c_str(), Zahl_Kurz(r.e2).c_str());
    // Two holes mean a plate with two legs: the printed product then begins with "2 * " and the
    // line ends with the note on the legs.
    const bool zwei = b.loecher == 2;
    // F_b,Rk is read from the record and not multiplied out here. With k_1 = 2.5, α_b = 0.5, f_u,k
    // = 360, d = 6 and t = 2, two legs read 2 * 2.5 * 0.5 * 360 * 6 * 2 = 10800 N.
    Lqt_Paragraph(f,
                  "    k" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR " = %s, α" LQT_IC_SUBSCRIPT "b" LQT_IC_REGULAR
                  " = %s: F" LQT_IC_SUBSCRIPT "b,Rk" LQT_IC_REGULAR " = %s%s * %s * %s * %s * %s = %.0lf N%s"_ct,
                  Faktor(r.k_1).c_str(), Faktor(r.alpha_b).c_str(), zwei ? "2 * " : "", Faktor(r.k_1).c_str(),
                  Faktor(r.alpha_b).c_str(), Zahl_Kurz(b.f_u_k).c_str(), Zahl_Kurz(b.d).c_str(),
                  Zahl_Kurz(b.t).c_str(), r.F_b_Rk, zwei ? " (zwei Schenkel)" : "");
}

// The bearing of the fastener in the hole of a metal plate in each direction of the
// joint's forces, with the distances and factors it takes, so that the engineer can
// re-check it; the verification compares it over γM2 with the timber's lateral
// capacity.
void Blech_Lochleibung_Zeilen(FILE* f, const FRAM52_DATA& d, const BLECH_LOCHLEIBUNG& b) {
    // Material 0 means that the joint has no metal plate, so the whole block is left out.
    if (b.mat == 0) return;
    // Every material other than 0 and steel sheet is printed as aluminium, with its own standard;
    // a third plate material would need a case of its own here.
    const bool stahl = b.mat == MAT_STAHLBLECH;
    Lqt_Paragraph(f,
                  "Lochleibung im %s (DIN %s): F" LQT_IC_SUBSCRIPT "b,Rk" LQT_IC_REGULAR " = %sk" LQT_IC_SUBSCRIPT
                  "1" LQT_IC_REGULAR " α" LQT_IC_SUBSCRIPT "b" LQT_IC_REGULAR " f" LQT_IC_SUBSCRIPT "u,k"
                  LQT_IC_REGULAR " d t, Lochdurchmesser d" LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR " = %s mm"_ct,
                  stahl ? "Stahlblech" : "Aluminiumblech", stahl ? "EN 1993-1-8, Tab. 3.4" : "EN 1999-1-1, 8.5.5",
                  b.loecher == 2 ? "2 " : "", Zahl_Kurz(b.d_0).c_str());
    // This formula is only text, and a change to the computation has to be repeated here. With d_0
    // = 10, p_2 = 25 and e_2 = 15 mm the three terms of k_1 are 1.8, 2.5 and 2.5, so 1.8 governs.
    // With p_1 = 30 and e_1 = 12 mm the first two terms of α_b are 0.75 and 0.4.
    Lqt_Paragraph(f,
                  "k" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR " = min(1.4 p" LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR "/d"
                  LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR " - 1.7; 2.8 e" LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR "/d"
                  LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR " - 1.7; 2.5), α" LQT_IC_SUBSCRIPT "b" LQT_IC_REGULAR
                  " = min(p" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR "/(3 d" LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR
                  ") - 1/4; e" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR "/(3 d" LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR
                  "); f" LQT_IC_SUBSCRIPT "ub" LQT_IC_REGULAR "/f" LQT_IC_SUBSCRIPT "u,k" LQT_IC_REGULAR
                  "; 1) mit f" LQT_IC_SUBSCRIPT "ub" LQT_IC_REGULAR " = %s N/mm²"_ct,
                  Zahl_Kurz(b.f_ub).c_str());
    Lqt_Paragraph(f,
                  "p" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR ", e" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR
                  " in Kraftrichtung, p" LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR ", e" LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR
                  " quer dazu; die Blechenden an den Enden der Fuge mit ihrem kleinsten Abstand"_ct);
    const Blech_Namen n = Blech_Abstand_Namen(d);
    Blech_Richtung_Zeilen(f, b, b.entlang, "entlang der Fuge", n.e_x, n.ende, n.reihen, n.rand);
    // Turning the force by a right angle swaps the roles: the spacing and end that lay along the
    // force now lie across it. The two pairs therefore change places against the call above.
    Blech_Richtung_Zeilen(f, b, b.quer, "quer zur Fuge", n.reihen, n.rand, n.e_x, n.ende);
}

// After F_ax,k the thread that gives it: the length of thread the panel whose withdrawal
// is the smaller holds (not the fastener's own thread length, which the joint may cut).
std::string Auszug_Laenge(const VM_KENNWERTE& k) {
    // Without withdrawal capacity in one of the panels there is no governing thread length, and
    // the empty text leaves the F_ax,k line unchanged.
    if (!(std::min(k.F_ax_Rk_1, k.F_ax_Rk_2) > 0.0)) return std::string();
    // The panel with the smaller withdrawal governs: 4200 N and 3800 N name panel 2 with l_ef_2.
    // Equal values name panel 1.
    const bool platte_1 = k.F_ax_Rk_1 <= k.F_ax_Rk_2;
    return std::string(" (l" LQT_IC_SUBSCRIPT "ef" LQT_IC_REGULAR " = "_ct) +
           Zahl_Kurz(platte_1 ? k.l_ef_1 : k.l_ef_2) + (platte_1 ? " mm in Platte 1)" : " mm in Platte 2)");
}

void Tragfaehigkeiten(FILE* f, const FRAM52_DATA& d) {
    const int typ = d.stoss.stosstyp;
    // Null for a joint type without these values, which then prints no capacities.
    const VM_KENNWERTE* k = VM_Kennwerte_des_Stosses(d);
    if (!k) return;
    // The fastener pulls out of the weaker side first, so the smaller withdrawal is the one
    // printed, matching the length that Auszug_Laenge adds.
    const double F_ax_k = std::min(k->F_ax_Rk_1, k->F_ax_Rk_2);
    // This joint type has a shorter line without the head capacity, and returns before the rows
    // and the plate bearing.
    if (typ == 6) {
        Lqt_Paragraph(f,
                      "M" LQT_IC_SUBSCRIPT "y,k" LQT_IC_REGULAR " = %.2lf Nmm, R" LQT_IC_SUBSCRIPT "tu,k" LQT_IC_REGULAR
                      " = %.0lf N, F" LQT_IC_SUBSCRIPT "ax,k" LQT_IC_REGULAR " = %.0lf N%s, F" LQT_IC_SUBSCRIPT
                      "vR,k" LQT_IC_REGULAR " = %.0lf N"_ct,
                      k->M_y_Rk, k->R_tu_k, F_ax_k, Auszug_Laenge(*k).c_str(), k->F_v_Rk);
        return;
    }
    // A single row has no spacing across the joint to report.
    if (d.stoss.reihen > 1)
        Lqt_Paragraph(f, LQT_IC_BOLD "Verbindungsmittel %d-reihig mit %.1lf mm Abstand"_ct, d.stoss.reihen, d.stoss.a2);
    Lqt_Paragraph(f,
                  "M" LQT_IC_SUBSCRIPT "y,k" LQT_IC_REGULAR " = %.2lf Nmm, R" LQT_IC_SUBSCRIPT "tu,k" LQT_IC_REGULAR
                  " = %.0lf N, F" LQT_IC_SUBSCRIPT "head,k" LQT_IC_REGULAR " = %.0lf N, F" LQT_IC_SUBSCRIPT
                  "ax,k" LQT_IC_REGULAR " = %.0lf N%s, F" LQT_IC_SUBSCRIPT "vR,k" LQT_IC_REGULAR " = %.0lf N"_ct,
                  k->M_y_Rk, k->R_tu_k, k->F_head_Rk_p, F_ax_k, Auszug_Laenge(*k).c_str(), k->F_v_Rk);
    // Prints nothing by itself when the joint has no plate, so no test is needed here.
    Blech_Lochleibung_Zeilen(f, d, k->blech);
}

void X_Fix(FILE* f, const FRAM52_DATA& d, const char* name) {
    // The edge distance of 150 mm is fixed text, while the spacing and t_rest come from the
    // joint's data and result.
    Lqt_Paragraph(f,
                  "%s, Abstand e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " = %.0lf mm, Mindestrandabstand e" LQT_IC_SUBSCRIPT
                  "edge" LQT_IC_REGULAR " = 150 mm, t" LQT_IC_SUBSCRIPT "rest" LQT_IC_REGULAR " = %.0lf mm"_ct,
                  name, d.stoss.a1, d.erg_xfix.t_rest);
    Lqt_Paragraph(f, "F" LQT_IC_SUBSCRIPT "x,Rk" LQT_IC_REGULAR " = %.0lf N, F" LQT_IC_SUBSCRIPT "y,Rk" LQT_IC_REGULAR
                     " = %.0lf N"_ct,
                  d.erg_xfix.F_x_Rk, d.erg_xfix.F_y_Rk);
}

} // namespace

// The pointer leads into daten, so it is valid only as long as that object. Types 0 and 1 share
// the one-sided result; callers must expect null for every type not listed.
const VM_KENNWERTE* VM_Kennwerte_des_Stosses(const FRAM52_DATA& daten) {
    switch (daten.stoss.stosstyp) {
    case 0:
    case 1: return &daten.erg_vm_einseitig.kennwerte;
    case 2: return &daten.erg_vm_beidseitig.kennwerte;
    case 6: return &daten.erg_vgs.kennwerte;
    default: return nullptr;
    }
}

const char* Bolzen_Durchmesser_Text(int index) {
    // One buffer serves all calls: the next call overwrites the text, so it must be used or copied
    // before that, and one format must not take two results.
    static char text[32];
    // The index is checked against the filled entries and also against the size of the array, so a
    // wrong count cannot lead past its end.
    if (index >= 0 && index < Bolzen_Liste.count && index < VM_KATALOG_MAX)
        std::snprintf(text, sizeof text, "%.0lf", Bolzen_Liste.d[index]);
    else
        std::snprintf(text, sizeof text, "%s", UNBEKANNT);
    return text;
}

// Joint types 3, 4 and 5 are connectors with fixed capacities and return after their own lines.
// All others run through kind, washer rule, capacities and spacing, in the order in which they
// stand in the report.
void FRAM52_DATA::Print_Verbindungsmittel(FILE* f_lqt) {
    FILE* f = f_lqt;
    // Set before any branch, so that the bookmark exists for every joint type.
    LQT_setBookmark(f, 1, "Verbindungsmittel");
    const int typ = stoss.stosstyp;
    if (typ == 3) {
        Lqt_Paragraph(f,
                      "Rotho Blaas SLOT90, Abstand e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " = %.0lf mm, t" LQT_IC_SUBSCRIPT
                      "gap" LQT_IC_REGULAR " = %.0lf mm, b" LQT_IC_SUBSCRIPT "in" LQT_IC_REGULAR " = %.0lf mm, F"
                      LQT_IC_SUBSCRIPT "x,Rk" LQT_IC_REGULAR " = %.0lf N"_ct,
                      stoss.a1, stoss.fuge, stoss.b_in, erg_slot.F_x_Rk);
        return;
    }
    if (typ == 4) {
        X_Fix(f, *this, "X-fix C 45");
        return;
    }
    if (typ == 5) {
        X_Fix(f, *this, "X-fix C 90");
        return;
    }
    Art_Zeilen(f, vm);
    Seileffekt_Zeile(f, vm);
    Tragfaehigkeiten(f, *this);
    // Alternating fasteners of the two-board joint: each board carries every second one.
    const double e_x = typ == 2 && erg_vm_beidseitig.anordnung == 1 ? 2.0 * stoss.a1 : stoss.a1;
    // The spacing within one board: a_1 = 100 mm prints 200 mm for alternating fasteners and 100
    // mm otherwise.
    Lqt_Paragraph(f, "Verbindungsmittelabstand e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " = %.0lf mm"_ct, e_x);
}
