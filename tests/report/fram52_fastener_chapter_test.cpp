// The fastener description: the lines of every fastener kind, the washer rule, the
// capacities and the spacing along the joint.
#include <gtest/gtest.h>

#include "design/blech_richtungen.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_typ.h"
#include "core_charset.h"
#include "fram52_fastener_chapter.h"
#include "fram52_report_fixture.h"
#include "list_file_fixture.h"
#include "lqt_codes.h"

namespace {

using r3test::Position;
using r3test::Stoss;
using r3test::Textzeilen;

// Each test takes a joint from Stoss, changes the fields it is about and lets Beschreibung print
// the description into a list file, which comes back as separate text lines. The expectations are
// literal text with the list's control codes in it, so wording, rounding and formatting are all
// pinned. The description closes with the capacity line and then the spacing line, which is why
// many checks count from the end of the vector. One parameterised suite covers the fastener kinds
// through a pair of functions per case, one filling the data and one giving the expected lines.
// Tests share no joint, but several change and print their own joint repeatedly, so the order of
// steps inside them matters.
std::vector<std::string> Beschreibung(FRAM52_DATA& d) {
    return Textzeilen(Written_List([&](FILE* f) { d.Print_Verbindungsmittel(f); }));
}

// Expected lines look the type name up instead of spelling it out, so they follow a renamed type
// and pin only the text around the name. Guete does the same for steel grades.
std::string N(int typ) { return VM_Typ_Name(typ, 0); }
std::string Guete(int code) { return StGuete_Name(code); }

// The lines of a kind: everything before the capacity line (type 0, one row, no washer
// rule, so the description ends with the capacities and the spacing).
struct Artfall {
    // Becomes the suffix of the GoogleTest name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    int typ;
    // Runs after the test has set its common defaults, so a case can override them, as the SPAX
    // pan-head case does with fichte_tanne_kiefer.
    std::function<void(VM_DATA&)> setzen;
    // A function rather than a finished vector, so the catalogue lookups and BETA are read when
    // the test runs and not while the case table is being built.
    std::function<std::vector<std::string>()> zeilen;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter. Without it
// a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Artfall& f, std::ostream* os) { *os << f.name << " (" << f.typ << ")"; }

class Fram52FastenerKind : public ::testing::TestWithParam<Artfall> {};

// Compares the complete list of lines, so an extra line fails the case just as a missing or
// altered one does.
TEST_P(Fram52FastenerKind, LinesOfTheKind) {
    auto d = Stoss(0);
    d->stoss.reihen = 1;
    // Drops the fastener that the fixture put into the joint. It has to come before the type and
    // the case's own fields are set, otherwise it would wipe them too.
    d->vm = VM_DATA{};
    d->vm.typ = GetParam().typ;
    // Keeps out the line on the raised F_v,Rk, which would otherwise stand among the lines of the
    // kind.
    d->vm.seileffekt = 0;
    d->vm.fichte_tanne_kiefer = 0;
    GetParam().setzen(d->vm);
    std::vector<std::string> zeilen = Beschreibung(*d);
    // Guards the two steps below: back() needs a line, and with fewer than two lines the unsigned
    // size() - 2 would wrap round to a huge length for resize.
    ASSERT_GE(zeilen.size(), 2u);
    EXPECT_EQ(zeilen.back(), "Verbindungsmittelabstand e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " = 100 mm"_ct);
    // Cuts off the capacity and spacing lines, leaving what depends on the kind. For type -1
    // nothing may remain.
    zeilen.resize(zeilen.size() - 2);
    EXPECT_EQ(zeilen, GetParam().zeilen());
}

const std::string BETA = "β"_ct;

// A case sets only the fields it needs; the others keep the value-initialised state or the
// defaults from the test body. The last argument takes the test name from the case instead of a
// running number.
INSTANTIATE_TEST_SUITE_P(
    Fram52Report, Fram52FastenerKind,
    ::testing::Values(
        Artfall{"Sondernagel", 16,
                [](VM_DATA& v) {
                    v.d = 4.2;
                    v.l = 80.0;
                    v.d_k = 8.0;
                    v.l_ef = 60.0;
                    // Independent of vorgebohrt, which stays unset here: the first line still ends
                    // in "nicht vorgebohrt", while this field adds the second line about the hole
                    // diameter.
                    v.vorgebohrt_12_8_1_8 = 1;
                },
                [] {
                    return std::vector<std::string>{
                        N(16) + ", 4.2 x 80.0 mm, d\xCE\\k\xCEr = 8.0 mm, l\xCE\\ef\xCEr = 60.0 mm, nicht vorgebohrt",
                        "Vorgebohrt mit Bohrlochdurchmesser \xF3 Kerndurchmesser"};
                }},
        Artfall{"Nagel", 0,
                [](VM_DATA& v) {
                    v.d = 6.0;
                    v.l = 100.0;
                    v.d_k = 10.0;
                    v.vorgebohrt = 1;
                    v.fasersaettigung = 1;
                },
                [] {
                    return std::vector<std::string>{N(0) + ", 6.0 x 100.0 mm, d\xCE\\k\xCEr = 10.0 mm, vorgebohrt" +
                                                    ", Bauholz mit Fasersättigung"_ct};
                }},
        Artfall{"Klammer", 1,
                [](VM_DATA& v) {
                    v.d = 1.83;
                    v.l = 60.0;
                    // For a staple this field is printed as the width "br", not as a head
                    // diameter. The diameter keeps two decimals here (1.83), where the nail above
                    // shows one (6.0).
                    v.d_k = 11.2;
                    v.geharzt = 1;
                },
                [] { return std::vector<std::string>{N(1) + ", 1.83 x 60 mm, br = 11.2 mm , geharzt"}; }},
        Artfall{"HolzschraubeMitGuete", 5,
                [](VM_DATA& v) {
                    v.d = 8.0;
                    v.l = 160.0;
                    v.d_k = 14.0;
                    v.l_ef = 120.0;
                    v.unterlegscheibe = 1;
                    v.d_scheibe = 24.0;
                    v.guete = 24;
                },
                [] {
                    return std::vector<std::string>{
                        N(5) + ", 8.0 x 160 mm, d\xCE\\k\xCEr = 14.0 mm, l\xCE\\ef\xCEr = 120.0, nicht vorgebohrt, "
                               "M\xCE\\yk\xCEr im Gewindeteil auf 50% abgem.",
                        "Unterlegscheibe d = 24 mm", Guete(24)};
                }},
        Artfall{"HolzschraubeMitFuk", 2,
                [](VM_DATA& v) {
                    v.d = 5.0;
                    v.l = 80.0;
                    v.d_k = 9.0;
                    v.l_ef = 50.0;
                    v.guete = 5;
                    // A given strength takes the place of the grade name: guete is set to 5 as
                    // well, yet the expected line shows f_u,k = 600.0 and no grade.
                    v.f_uk = 600.0;
                },
                [] {
                    return std::vector<std::string>{
                        N(2) + ", 5.0 x 80 mm, d\xCE\\k\xCEr = 9.0 mm, l\xCE\\ef\xCEr = 50.0, nicht vorgebohrt, "
                               "M\xCE\\yk\xCEr im Gewindeteil auf 50% abgem.",
                        "f\xCE\\u,k\xCEr = 600.0 N/mm\xCE/2\xCEr"};
                }},
        Artfall{"SpaxTellerkopfNieMitScheibe", 12,
                [](VM_DATA& v) {
                    v.d = 8.0;
                    v.l = 120.0;
                    v.d_k = 20.0;
                    v.l_ef = 80.0;
                    // The washer is switched on with a real diameter, and still no washer line is
                    // expected for this type. The angle is left at its default and must come out
                    // as 90.0.
                    v.unterlegscheibe = 1;
                    v.d_scheibe = 30.0;
                    v.rostfrei = 1;
                    v.fichte_tanne_kiefer = 1;
                },
                [] {
                    return std::vector<std::string>{
                        N(12) + ", 8.0 x 120.0 mm, d\xCE\\k\xCEr = 20.0 mm, l\xCE\\ef\xCEr = 80.0 mm, Einschraubwinkel " +
                            BETA + " = 90.0 \xF8",
                        "aus rostfreiem Stahl, nicht vorgebohrt",
                        "Verwendung der Holzarten: Fichte, Tanne oder Kiefer"};
                }},
        Artfall{"SpaxScheibeVonEinemMillimeter", 11,
                [](VM_DATA& v) {
                    v.d = 6.0;
                    v.l = 80.0;
                    v.d_k = 12.0;
                    v.l_ef = 50.0;
                    v.unterlegscheibe = 1;
                    // With the washer switched on, a diameter of 1 mm must still print no washer
                    // line.
                    v.d_scheibe = 1.0;
                },
                [] {
                    return std::vector<std::string>{
                        N(11) + ", 6.0 x 80.0 mm, d\xCE\\k\xCEr = 12.0 mm, l\xCE\\ef\xCEr = 50.0 mm, Einschraubwinkel " +
                            BETA + " = 90.0 \xF8",
                        "aus Kohlenstoffstahl, nicht vorgebohrt"};
                }},
        Artfall{"AssySenkkopfGepressteScheibe", 15,
                [](VM_DATA& v) {
                    v.d = 8.0;
                    v.l = 240.0;
                    v.l_ef = 230.0;
                    v.d_1 = 5.0;
                    v.d_k = 14.5;
                    v.douglasie = 1;
                    v.unterlegscheibe = 1;
                    v.d_scheibe = 22.0;
                    // For this countersunk type the value 1 adds the word "gepresste" to the
                    // washer line. The cylinder-head case below sets the same value and expects
                    // plain "Unterlegscheibe".
                    v.scheibe_art = 1;
                    v.winkel = 45.0;
                },
                [] {
                    return std::vector<std::string>{
                        N(15) + ", 8 x 240 mm, l\xCE\\ef\xCEr = 230 mm, d\xCE\\1\xCEr = 5.0 mm, d\xCE\\k\xCEr = 14.5 mm, "
                                "Douglasie",
                        "aus Kohlenstoffstahl, nicht vorgebohrt", "Einschraubwinkel " + BETA + " = 45.0 \xF8",
                        "gepresste Unterlegscheibe d = 22 mm"};
                }},
        Artfall{"AssyZylinderkopfScheibe", 14,
                [](VM_DATA& v) {
                    v.d = 6.0;
                    v.l = 160.0;
                    v.l_ef = 150.0;
                    v.d_1 = 4.0;
                    v.d_k = 8.0;
                    v.unterlegscheibe = 1;
                    v.d_scheibe = 18.0;
                    v.scheibe_art = 1;
                },
                [] {
                    return std::vector<std::string>{
                        N(14) + ", 6 x 160 mm, l\xCE\\ef\xCEr = 150 mm, d\xCE\\1\xCEr = 4.0 mm, d\xCE\\k\xCEr = 8.0 mm",
                        "aus Kohlenstoffstahl, nicht vorgebohrt", "Einschraubwinkel " + BETA + " = 90.0 \xF8",
                        "Unterlegscheibe d = 18 mm"};
                }},
        Artfall{"Stabduebel", 29,
                [](VM_DATA& v) {
                    v.d = 12.0;
                    v.guete = 5;
                },
                [] { return std::vector<std::string>{"Stabd\x81" "bel 12 mm, " + Guete(5)}; }},
        Artfall{"GewindestangeMitFuk", 30,
                [](VM_DATA& v) {
                    v.d = 16.0;
                    // No grade name is expected for this value; the line shows the strength from
                    // f_uk instead.
                    v.guete = -99;
                    v.f_uk = 800.0;
                    v.gewindestange = 1;
                    v.unterlegscheibe = 1;
                    v.d_scheibe = 58.0;
                },
                [] {
                    return std::vector<std::string>{"Gewindestange 16 mm, f\xCE\\u,k\xCEr = 800.0 N/mm\xCE/2\xCEr, \xCEr",
                                                    "Unterlegscheibe d = 58 mm"};
                }},
        Artfall{"Ringduebel", 25,
                [](VM_DATA& v) {
                    v.d = 65.0;
                    // A zero-based position in the list of bolt diameters, not a diameter: 3
                    // prints M 12, and 4 in the next case prints M 16.
                    v.index_bolzen = 3;
                    v.guete = 23;
                },
                [] {
                    // The literal is split after \x81 because a hex escape swallows all hex digits
                    // that follow it; joined, the "be" of "bel" would become part of the character
                    // code.
                    return std::vector<std::string>{"Ringd\x81" "bel Typ A1 dc 65",
                                                    "Bolzen M 12, " + Guete(23) + "\xCEr"};
                }},
        Artfall{"DuebelMitPassbolzenUndScheibe", 26,
                [](VM_DATA& v) {
                    v.d = 50.0;
                    v.index_bolzen = 4;
                    // This type prints the grade twice, once with the connector and once with the
                    // bolt, whereas the ring connector above shows it with the bolt alone.
                    v.guete = 23;
                    v.passbolzen = 1;
                    v.unterlegscheibe = 1;
                    v.d_scheibe = 50.0;
                },
                [] {
                    return std::vector<std::string>{N(26) + " d\xCE\\" "c\xCEr = 50 mm, " + Guete(23) + "\xCEr",
                                                    "Bolzen M 16, " + Guete(23) + " als Passbolzen\xCEr",
                                                    "Unterlegscheibe d = 50 mm"};
                }},
        Artfall{"KeineArt", -1, [](VM_DATA&) {}, [] { return std::vector<std::string>{}; }}),
    [](const ::testing::TestParamInfo<Artfall>& info) { return std::string(info.param.name); });

// ---- user-defined screws ----

TEST(Fram52Fastener, UserSpaxScrewWithEveryLine) {
    auto d = Stoss(0);
    d->stoss.reihen = 1;
    d->vm.typ = VM_SPAX_BENUTZER;
    d->vm.vorgebohrt = 1;
    d->vm.douglasie = 1;
    d->vm.winkel = 90.0;
    d->vm.fichte_tanne_kiefer = 1;
    d->vm.seileffekt = 0;
    // User-defined screws take name, head, thread, tip and dimensions from this record. Angle,
    // predrilling and timber species still come from the enclosing fastener data, which is not
    // reset here, so the test sets them itself.
    BEN_SCHRAUBE_DATA& s = d->vm.spax;
    // Runs of blanks, the line break included, must shrink to one blank each, so that the name
    // stays on one line. The leading blank survives as one, and the trailing one is what separates
    // the name from the bracket in the expected text.
    std::snprintf(s.name, sizeof s.name, "  Spax   Senkkopf\n 6x120 ");
    s.ints[BS_KOPF] = 2;     // "Senkkopf": countersunk
    s.ints[BS_GEWINDE] = 1;  // "Doppelgewinde": l_ef at head and tip
    s.ints[BS_SPITZE] = 0;
    s.ints[BS_ROSTFREI] = 0;
    s.ints[BS_SCHEIBE] = 1;
    // The value 2 gives "gedrehte" in the washer line of this countersunk screw.
    s.ints[BS_SCHEIBE_ART] = 2;
    s.werte[BS_D] = 6.0;
    s.werte[BS_DK] = 12.0;
    s.werte[BS_D1] = 3.8;
    s.werte[BS_L] = 120.0;
    s.werte[BS_LEF_K] = 40.0;
    s.werte[BS_LEF_S] = 50.0;
    s.werte[BS_DU] = 20.0;
    std::vector<std::string> zeilen = Beschreibung(*d);
    zeilen.resize(zeilen.size() - 2);
    EXPECT_EQ(zeilen, (std::vector<std::string>{
                          " Spax Senkkopf 6x120 (" + N(44) + ")",
                          "Senkkopf 12.0 mm, Doppelgewinde, Normalspitze, 6 x 120 mm, d\xCE\\" "1\xCEr = 3.8 mm",
                          "aus Kohlenstoffstahl, vorgebohrt, Douglasie",
                          "l\xCE\\" "ef,Kopf\xCEr = 40.0 mm, l\xCE\\" "ef,Spitze\xCEr = 50.0 mm, Einschraubwinkel " + BETA +
                              " = 90.0 \xF8",
                          "Verwendung der Holzarten: Fichte, Tanne oder Kiefer",
                          "gedrehte Unterlegscheibe d = 20 mm"}));
}

// The counterpart to the SPAX case: a full thread prints the angle without any l_ef, and a head
// that is not countersunk drops the kind of washer although BS_SCHEIBE_ART is 1. With no species
// line either, the washer follows directly on the angle.
TEST(Fram52Fastener, UserAssyScrewOtherThreadAndPlainHeadWasher) {
    auto d = Stoss(0);
    d->stoss.reihen = 1;
    d->vm.typ = VM_ASSY_BENUTZER;
    d->vm.winkel = 90.0;
    d->vm.fichte_tanne_kiefer = 0;
    d->vm.seileffekt = 0;
    BEN_SCHRAUBE_DATA& s = d->vm.assy;
    std::snprintf(s.name, sizeof s.name, "Assy");
    s.assy_plus = 0;
    s.ints[BS_KOPF] = 6;     // "Zylinderkopf": not countersunk
    s.ints[BS_GEWINDE] = 2;  // "Vollgewinde": the angle only
    s.ints[BS_SPITZE] = 0;
    s.ints[BS_SCHEIBE] = 1;
    s.ints[BS_SCHEIBE_ART] = 1;
    s.werte[BS_D] = 8.0;
    s.werte[BS_DK] = 10.0;
    s.werte[BS_D1] = 5.0;
    s.werte[BS_L] = 300.0;
    s.werte[BS_DU] = 25.0;
    std::vector<std::string> zeilen = Beschreibung(*d);
    zeilen.resize(zeilen.size() - 2);
    // Must stop the test on a mismatch, because the checks below index up to the fifth line.
    ASSERT_EQ(zeilen.size(), 5u);
    // No blank before the bracket: the name ends without one, and the report adds none of its own.
    EXPECT_EQ(zeilen[0], "Assy(" + N(43) + ")");
    EXPECT_EQ(zeilen[3], "Einschraubwinkel " + BETA + " = 90.0 \xF8");
    EXPECT_EQ(zeilen[4], "Unterlegscheibe d = 25 mm");
}

// Indices read from the input file that lie outside their lists print "?".
TEST(Fram52Fastener, IndicesOutsideTheirListsPrintAQuestionMark) {
    auto d = Stoss(0);
    d->stoss.reihen = 1;
    d->vm.seileffekt = 0;
    d->vm.typ = VM_SPAX_BENUTZER;
    d->vm.spax.ints[BS_KOPF] = 99;
    d->vm.spax.ints[BS_GEWINDE] = -1;
    d->vm.spax.ints[BS_SPITZE] = 3;
    d->vm.spax.werte[BS_DK] = 10.0;
    std::vector<std::string> zeilen = Beschreibung(*d);
    ASSERT_GE(zeilen.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // rest of the line is left open; the whole line is shown on failure.
    EXPECT_EQ(zeilen[1].rfind("? 10.0 mm, ?, ?, ", 0), 0u) << zeilen[1];

    d->vm.typ = VM_RINGDUEBEL_A1;
    d->vm.guete = 23;
    // One below the list, the first index past its end and one far beyond. The last valid index is
    // 7, as the check after the loop shows.
    for (int index : {-1, 8, 1000}) {
        d->vm.index_bolzen = index;
        zeilen = Beschreibung(*d);
        ASSERT_GE(zeilen.size(), 2u);
        EXPECT_EQ(zeilen[1], "Bolzen M ?, " + Guete(23) + "\xCEr") << index;
    }
    EXPECT_STREQ(Bolzen_Durchmesser_Text(7), "30");
    EXPECT_STREQ(Bolzen_Durchmesser_Text(0), "6");
}

// ---- washer rule, rows, capacities, spacing ----

std::string Regel_Kurz() { return "F\xCE\\v,Rk\xCEr wird gem\x84\xE1 DIN EN 1995, 8.2.2(2) erh\x94ht"; }

// One joint goes through four states, each changing only what differs from the one before.
// std::count compares whole lines, so counting the short rule does not pick up the long one, which
// carries the washer diameter at its end.
TEST(Fram52Fastener, WasherRuleLongForBoltsAndConnectorsShortOtherwise) {
    auto d = Stoss(1);  // a bolt with a 44 mm washer
    std::vector<std::string> zeilen = Beschreibung(*d);
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), Regel_Kurz() + " mit Unterlegscheibe d = 44 mm"), 1);

    d->vm.typ = VM_NAGEL;
    zeilen = Beschreibung(*d);
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), Regel_Kurz()), 1);

    // A SPAX pan-head screw with washer: no washer line, the short rule once.
    d->vm.typ = VM_SPAX_TELLERKOPF_TG;
    d->vm.unterlegscheibe = 1;
    d->vm.d_scheibe = 30.0;
    zeilen = Beschreibung(*d);
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), Regel_Kurz()), 1);
    // The long form of the rule contains this text too, so the loop excludes both a separate
    // washer line and the long rule.
    for (const std::string& z : zeilen) EXPECT_EQ(z.find("Unterlegscheibe d ="), std::string::npos) << z;

    d->vm.seileffekt = 0;
    zeilen = Beschreibung(*d);
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), Regel_Kurz()), 0);
}

// Counted from the end, the spacing is last, the capacities come before it and the rows line, if
// there is one, before those. With one row that third place holds some other line, which must not
// mention rows.
TEST(Fram52Fastener, RowsLineOnlyWithMoreThanOneRow) {
    auto d = Stoss(0);
    // F_ax,k with the thread that gives it: 3512.2 / (10.87 · 6) = 53.85 mm in panel 2.
    const std::string kapazitaet =
        "M\xCE\\y,k\xCEr = 9495.51 Nmm, R\xCE\\tu,k\xCEr = 11000 N, F\xCE\\head,k\xCEr = 2650 N, F\xCE\\" "ax,k\xCEr = "
        "3512 N (l\xCE\\" "ef\xCEr = 53.85 mm in Platte 2), F\xCE\\vR,k\xCEr = 2202 N";
    d->stoss.reihen = 1;
    std::vector<std::string> zeilen = Beschreibung(*d);
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[zeilen.size() - 2], kapazitaet);
    EXPECT_EQ(zeilen[zeilen.size() - 3].find("reihig"), std::string::npos);

    d->stoss.reihen = 2;
    d->stoss.a2 = 60.0;
    zeilen = Beschreibung(*d);
    EXPECT_EQ(zeilen[zeilen.size() - 3], "\xCE" "bVerbindungsmittel 2-reihig mit 60.0 mm Abstand");
}

// With a1 = 50 mm and fasteners alternating between the two boards, the printed spacing is 2 · 50
// = 100 mm; without alternation it stays at 50 mm. The arrangement is read from the two-sided
// result block.
TEST(Fram52Fastener, AlternatingFastenersOfTwoBoardsDoubleTheSpacing) {
    auto d = Stoss(2);
    d->stoss.a1 = 50.0;
    const std::string zeile = "Verbindungsmittelabstand e\xCE\\x\xCEr = ";
    d->erg_vm_beidseitig.anordnung = 1;
    EXPECT_EQ(Beschreibung(*d).back(), zeile + "100 mm");
    d->erg_vm_beidseitig.anordnung = 0;
    EXPECT_EQ(Beschreibung(*d).back(), zeile + "50 mm");
    // One board: never doubled.
    d->stoss.stosstyp = 0;
    // Set back to 1 on purpose: the flag that doubled the spacing before must have no effect once
    // the joint type is 0.
    d->erg_vm_beidseitig.anordnung = 1;
    EXPECT_EQ(Beschreibung(*d).back(), zeile + "50 mm");
}

TEST(Fram52Fastener, TheSmallerAxialCapacityOfTheBlockInUse) {
    auto d = Stoss(1);
    d->erg_vm_einseitig.kennwerte.F_ax_Rk_1 = 1500.4;  // below F_ax_Rk_2 = 3512.2
    // Smaller than both values of the block in use, so reading the wrong block would show up as 1
    // N instead of 1500 N.
    d->erg_vm_beidseitig.kennwerte.F_ax_Rk_1 = 1.0;    // another block: not read
    const std::vector<std::string> zeilen = Beschreibung(*d);
    EXPECT_NE(zeilen[zeilen.size() - 2].find("F\xCE\\" "ax,k\xCEr = 1500 N"), std::string::npos);
}

// Through a metal plate the capacities are followed by the fastener's bearing in the
// plate's hole in each direction of the joint's forces, with the distances it takes and
// what they are in the joint, its factors and its hole, so that it can be re-checked.
// The joint of type 0 (one row at e_x = 100 mm, 40 mm from the joint edge, board 350 mm
// wide) with M20 bolts (hole 22 mm, f_ub 400) through S235 of 1 mm (f_u 360):
//   along the joint p1 = a1 = 100, e1 = 1.2 d0 = 26.4, p2 = 2 e_Z = 80, e2 = 175 − 40 =
//   135 mm: k1 = min(1.4 · 80/22 − 1.7, 2.8 · 135/22 − 1.7, 2.5) = 2.5, α_b = min(100/66
//   − 1/4, 26.4/66, 400/360, 1) = 0.4: 2.5 · 0.4 · 360 · 20 · 1 = 7200 N;
//   across it p1 = 80, e1 = 135, p2 = 100, e2 = 26.4: k1 = min(4.664, 1.66, 2.5) = 1.66,
//   α_b = min(80/66 − 1/4, 135/66, 400/360, 1) = 0.962: 1.66 · 0.962 · 360 · 20 · 1 =
//   11499 N.
// Lengths and strengths with the decimals they have (up to two), factors up to three.
TEST(Fram52Fastener, BearingInAMetalPlateAfterTheCapacities) {
    auto d = Stoss(0);
    d->stoss.reihen = 1;
    // The last three values belong together: 1.66 · 0.4 · 360 · 20 · 1 = 4780.8 N, from the lower
    // k1 and the lower α_b of the two directions. The values for each direction are filled in by
    // the next call.
    BLECH_LOCHLEIBUNG b{MAT_STAHLBLECH, 1, 360.0, 20.0, 22.0, 1.0, 1.66, 0.4, 4780.8};
    Blech_Lochleibung_Richtungen(Blech_Lage(*d), 400.0, &b);
    ASSERT_NEAR(b.entlang.F_b_Rk, 7200.0, 1e-9);
    // Uses the unrounded α_b = 0.9621. The report shows 0.962 but prints 11499 N from the full
    // value; multiplying the rounded factors by hand would give about 11498 N.
    ASSERT_NEAR(b.quer.F_b_Rk, 1.66 * (80.0 / 66.0 - 0.25) * 360.0 * 20.0, 1e-9);
    d->erg_vm_einseitig.kennwerte.blech = b;
    const std::vector<std::string> zeilen = Beschreibung(*d);
    // Nine lines at the end: the capacities, seven lines on the bearing and the spacing.
    ASSERT_GE(zeilen.size(), 9u);
    EXPECT_EQ(zeilen[zeilen.size() - 9].find("M\xCE\\y,k"), 0u);
    const std::vector<std::string> soll = {
        "Lochleibung im Stahlblech (DIN EN 1993-1-8, Tab. 3.4): F\xCE\\b,Rk\xCEr = k\xCE\\1\xCEr \xBA\xCE\\b\xCEr "
        "f\xCE\\u,k\xCEr d t, Lochdurchmesser d\xCE\\0\xCEr = 22 mm",
        "k\xCE\\1\xCEr = min(1.4 p\xCE\\2\xCEr/d\xCE\\0\xCEr - 1.7; 2.8 e\xCE\\2\xCEr/d\xCE\\0\xCEr - 1.7; 2.5), "
        "\xBA\xCE\\b\xCEr = min(p\xCE\\1\xCEr/(3 d\xCE\\0\xCEr) - 1/4; e\xCE\\1\xCEr/(3 d\xCE\\0\xCEr); "
        "f\xCE\\ub\xCEr/f\xCE\\u,k\xCEr; 1) mit f\xCE\\ub\xCEr = 400 N/mm\xCE/2\xCEr",
        "p\xCE\\1\xCEr, e\xCE\\1\xCEr in Kraftrichtung, p\xCE\\2\xCEr, e\xCE\\2\xCEr quer dazu; die Blechenden an den "
        "Enden der Fuge mit ihrem kleinsten Abstand",
        "Kraft entlang der Fuge: p\xCE\\1\xCEr = a\xCE\\1\xCEr = 100 mm, e\xCE\\1\xCEr = 1.2 d\xCE\\0\xCEr = 26.4 mm, "
        "p\xCE\\2\xCEr = 2 e\xCE\\Z\xCEr = 80 mm, e\xCE\\2\xCEr = b/2 - e\xCE\\Z\xCEr - (n - 1) a\xCE\\2\xCEr = 135 mm",
        "    k\xCE\\1\xCEr = 2.5, \xBA\xCE\\b\xCEr = 0.4: F\xCE\\b,Rk\xCEr = 2.5 * 0.4 * 360 * 20 * 1 = 7200 N",
        "Kraft quer zur Fuge: p\xCE\\1\xCEr = 2 e\xCE\\Z\xCEr = 80 mm, e\xCE\\1\xCEr = b/2 - e\xCE\\Z\xCEr - (n - 1) "
        "a\xCE\\2\xCEr = 135 mm, p\xCE\\2\xCEr = a\xCE\\1\xCEr = 100 mm, e\xCE\\2\xCEr = 1.2 d\xCE\\0\xCEr = 26.4 mm",
        "    k\xCE\\1\xCEr = 1.66, \xBA\xCE\\b\xCEr = 0.962: F\xCE\\b,Rk\xCEr = 1.66 * 0.962 * 360 * 20 * 1 = 11499 N",
    };
    // Takes exactly the seven lines between the capacities and the spacing.
    EXPECT_EQ(std::vector<std::string>(zeilen.end() - 8, zeilen.end() - 1), soll);
    // A staple bears with both legs; an aluminium plate names its part.
    b.loecher = 2;
    b.mat = MAT_ALUMINIUMBLECH;
    // The results per direction in b still belong to one hole in steel, so they are worked out
    // again after the change, and b is then assigned to the joint once more, since the joint holds
    // its own copy.
    Blech_Lochleibung_Richtungen(Blech_Lage(*d), 400.0, &b);
    d->erg_vm_einseitig.kennwerte.blech = b;
    const std::vector<std::string> alu = Beschreibung(*d);
    EXPECT_EQ(alu[alu.size() - 8].rfind("Lochleibung im Aluminiumblech (DIN EN 1999-1-1, 8.5.5): F\xCE\\b,Rk\xCEr = 2 "
                                        "k\xCE\\1\xCEr",
                                        0),
              0u)
        << alu[alu.size() - 8];
    // Fifth of the seven bearing lines, the result along the joint. Two legs double the earlier
    // value: 2 · 7200 = 14400 N.
    EXPECT_EQ(alu[alu.size() - 4], "    k\xCE\\1\xCEr = 2.5, \xBA\xCE\\b\xCEr = 0.4: F\xCE\\b,Rk\xCEr = 2 * 2.5 * 0.4 * 360 "
                                   "* 20 * 1 = 14400 N (zwei Schenkel)");
    // A timber board: no bearing lines.
    auto holz = Stoss(0);
    for (const std::string& z : Beschreibung(*holz)) EXPECT_EQ(z.find("Lochleibung"), std::string::npos) << z;
}

// Type 7 matches no result block, so the capacities are left out, but the description still ends
// with the spacing.
TEST(Fram52Fastener, AnUnknownConnectionTypeHasNoCapacityLine) {
    auto d = Stoss(7);
    const std::vector<std::string> zeilen = Beschreibung(*d);
    for (const std::string& z : zeilen) EXPECT_EQ(z.find("M\xCE\\y,k"), std::string::npos) << z;
    EXPECT_EQ(zeilen.back(), "Verbindungsmittelabstand e\xCE\\x\xCEr = 100 mm");
}

} // namespace
