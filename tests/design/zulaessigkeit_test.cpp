// Admissibility check of a connection: one table row per code that the check gives,
// each built so that its test is the last one that holds, in the annex state where the
// rule applies; the verdict's text for the codes the user sees most.
//
// Base records: side 1 softwood C24_Zulaessigkeit (ρk 350) 40 mm, side 2 glulam GL24h 100 mm, fastener
// axis 90° to the grain, not pre-drilled, spruce, service class 1, f_u,k 600.
#include "zulaessigkeit.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "core_charset.h"
#include "ec5_zustand.h"
#include "mat_typ.h"
#include "nachweis_gemeinsam.h"
#include "vm_meldungen.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr int C24_Zulaessigkeit = 5;

VM_VERBINDUNG Basis_Zulaessigkeit(int vm_typ, double d, double l) { return Verbindung_Pruefbasis(vm_typ, d, l); }

int Pruefe_Zulaessigkeit(const VM_VERBINDUNG& v) {
    int code = -77;
    const int r = Pruefe_VM_Verbindung(&v, &code);
    EXPECT_EQ(r, code);
    return code;
}

struct Fall_Zulaessigkeit {
    const char* name;
    Anhang anhang;
    int vm_typ;
    double d;
    double l;
    void (*aendern)(VM_VERBINDUNG&);
    int erwartet;
};

void Nichts(VM_VERBINDUNG&) {}

class Zulaessigkeit : public ::testing::TestWithParam<Fall_Zulaessigkeit> {};

TEST_P(Zulaessigkeit, Code) {
    const Fall_Zulaessigkeit& f = GetParam();
    AnhangZustand anhang(f.anhang);
    VM_VERBINDUNG v = Basis_Zulaessigkeit(f.vm_typ, f.d, f.l);
    f.aendern(v);
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), f.erwartet);
}

constexpr int SPAX = VM_SPAX_SENKKOPF_TG;     // 11
constexpr int SPAX_VG = VM_SPAX_SENKKOPF_VG;  // 13
constexpr int ASSY = VM_ASSY_VG_ZYLINDERKOPF; // 14
constexpr Anhang MIT = Anhang::Mit;
constexpr Anhang OHNE = Anhang::Ohne;
constexpr Anhang NAT = Anhang::MitNational;

const Fall_Zulaessigkeit kAllgemein[] = {
    {"zulaessig", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.t_1 = 60; }, 0},
    // f_u,k missing for a wood screw, a staple or a special nail; a nail does not ask.
    {"fuk Holzschraube", MIT, VM_SCHRAUBE_1A, 6, 100, [](VM_VERBINDUNG& v) { v.f_u_k = 5; }, 82},
    {"fuk Klammer", NAT, VM_KLAMMER, 1.8, 40, [](VM_VERBINDUNG& v) { v.f_u_k = 9.9; }, 82},
    {"fuk Sondernagel", OHNE, 19, 4, 100, [](VM_VERBINDUNG& v) { v.f_u_k = 0; v.t_1 = 10; }, 82},
    {"fuk Nagel", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.f_u_k = 0; v.t_1 = 60; }, 0},
    // DIN 1052: timber side members of at least 24 mm.
    {"24 mm ohne Anhang", OHNE, VM_STABDUEBEL, 12, 120, [](VM_VERBINDUNG& v) { v.t_1 = 23.9; }, 21},
    {"24 mm mit Anhang", MIT, VM_STABDUEBEL, 12, 120, [](VM_VERBINDUNG& v) { v.t_1 = 23.9; }, 0},
    // Steel to steel, before any fastener rule (the SPAX rules would find 147).
    {"Stahl-Stahl", MIT, SPAX, 8, 20,
     [](VM_VERBINDUNG& v) { v.mat_1 = v.mat_2 = MAT_STAHLBLECH; v.t_1 = v.t_2 = 5; }, 12},
};

// SPAX: d 6 (or as given), l 100.
const Fall_Zulaessigkeit kSpax[] = {
    {"zulaessig", MIT, SPAX, 6, 100, Nichts, 0},
    {"Sperrholz 6 mm", MIT, SPAX, 4, 100, [](VM_VERBINDUNG& v) { v.mat_2 = MAT_SPERRHOLZ; v.guete_2 = 0; v.t_2 = 5; }, 144},
    {"Holzwerkstoff 8 mm", MIT, SPAX, 4, 100, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_KERTO_S; v.guete_1 = 0; v.t_1 = 7; }, 145},
    {"1,2d Seite 1", MIT, SPAX, 12, 200, [](VM_VERBINDUNG& v) { v.t_1 = 14; }, 146},
    {"1,2d Seite 2", MIT, SPAX, 6, 100, [](VM_VERBINDUNG& v) { v.mat_2 = MAT_NADELHOLZ; v.guete_2 = C24_Zulaessigkeit; v.t_2 = 7; }, 147},
    {"Winkel 20", MIT, SPAX, 6, 100, [](VM_VERBINDUNG& v) { v.epsilon = 20; }, 1013},
    {"Winkel 10 Vollholz", MIT, SPAX, 6, 100, [](VM_VERBINDUNG& v) { v.epsilon = 10; }, 1014},
    {"Winkel 10 Platten", MIT, SPAX, 6, 100,
     [](VM_VERBINDUNG& v) {
         v.mat_1 = MAT_OSB; v.t_1 = 22; v.mat_2 = MAT_SPERRHOLZ; v.guete_2 = 0; v.t_2 = 30; v.epsilon = 10;
     },
     1013},
    {"Winkel 30", MIT, SPAX, 6, 100, [](VM_VERBINDUNG& v) { v.epsilon = 30; }, 0},
    // A hint never hides an error found before it.
    {"1,2d vor Winkel", MIT, SPAX, 6, 100,
     [](VM_VERBINDUNG& v) { v.mat_2 = MAT_NADELHOLZ; v.guete_2 = C24_Zulaessigkeit; v.t_2 = 7; v.epsilon = 20; }, 147},
    {"Eindringtiefe 4d", MIT, SPAX, 6, 60, Nichts, 138},
    {"Platte Seite 2", MIT, SPAX, 6, 100, [](VM_VERBINDUNG& v) { v.mat_2 = MAT_OSB; v.guete_2 = 1; v.t_2 = 22; }, 64},
    {"Spanplatte 8 mm", MIT, SPAX, 4, 100, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_SPANPLATTE; v.guete_1 = 0; v.t_1 = 7; }, 65},
    {"Holz 12 mm", MIT, SPAX, 4, 100, [](VM_VERBINDUNG& v) { v.t_1 = 11; }, 65},
    {"Gipskarton", MIT, SPAX, 4, 100, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_GIPSKARTON; v.guete_1 = 0; v.t_1 = 12.5; }, 27},
    {"Gipsfaser", MIT, SPAX, 4, 100, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_FERMACELL; v.guete_1 = 0; v.t_1 = 12.5; }, 28},
    // d ≥ 12 through a panel needs a washer at least as wide as the head (head 24).
    {"Unterlegscheibe fehlt", MIT, SPAX, 12, 200, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_OSB; v.guete_1 = 1; v.t_1 = 22; }, 34},
    {"Unterlegscheibe", MIT, SPAX, 12, 200,
     [](VM_VERBINDUNG& v) {
         v.mat_1 = MAT_OSB; v.guete_1 = 1; v.t_1 = 22;
         VM_Verbindung_Pruefwerte_Setzen(&v, 1, 0, 1, 1, 40.0, 24.0);
     },
     0},
    {"Holzwerkstoff 1,2d", MIT, SPAX, 8, 100, [](VM_VERBINDUNG& v) { v.mat_2 = MAT_SPERRHOLZ; v.guete_2 = 0; v.t_2 = 9; }, 33},
    {"VG Seitenholz 30", MIT, SPAX_VG, 6, 100, [](VM_VERBINDUNG& v) { v.t_1 = 25; }, 36},
    {"VG Seitenholz 40", MIT, SPAX_VG, 10, 150, [](VM_VERBINDUNG& v) { v.t_1 = 35; }, 37},
    {"VG Seitenholz 80", MIT, SPAX_VG, 12, 200, [](VM_VERBINDUNG& v) { v.t_1 = 60; }, 38},
    {"VG Mittelholz 30", MIT, SPAX_VG, 6, 100, [](VM_VERBINDUNG& v) { v.t_2 = 25; }, 39},
    {"VG Mittelholz 40", MIT, SPAX_VG, 10, 150, [](VM_VERBINDUNG& v) { v.t_2 = 35; }, 40},
    {"VG Mittelholz 80", MIT, SPAX_VG, 12, 200, [](VM_VERBINDUNG& v) { v.t_2 = 60; }, 41},
    {"VG vorgebohrt", MIT, SPAX_VG, 12, 200, [](VM_VERBINDUNG& v) { v.t_1 = 25; v.t_2 = 25; v.vorgebohrt = 1; }, 0},
    {"Laubholz", MIT, SPAX, 6, 100, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_LAUBHOLZ; v.guete_1 = 2; }, 63},
    {"Laubholz d 8 nicht Fichte", MIT, SPAX, 8, 100,
     [](VM_VERBINDUNG& v) { v.mat_1 = MAT_LAUBHOLZ; v.guete_1 = 2; v.fichte = 0; }, 58},
    {"Laubholz vorgebohrt", MIT, SPAX, 8, 100, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_LAUBHOLZ; v.guete_1 = 2; v.vorgebohrt = 1; }, 0},
    {"d 8 nicht Fichte", MIT, SPAX, 8, 100, [](VM_VERBINDUNG& v) { v.fichte = 0; }, 58},
    {"d unter 3", MIT, SPAX, 2.5, 100, Nichts, 4},
    {"d unter 3 kurz", MIT, SPAX, 2.5, 8, [](VM_VERBINDUNG& v) { v.t_1 = 12; }, 5},
    {"kurz", MIT, SPAX, 4, 9.9, [](VM_VERBINDUNG& v) { v.t_1 = 12; }, 5},
};

// ASSY: d 6 (or as given), l 120.
const Fall_Zulaessigkeit kAssy[] = {
    {"zulaessig", MIT, ASSY, 6, 120, Nichts, 0},
    {"Gipskarton", MIT, ASSY, 4, 120, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_GIPSKARTON; v.guete_1 = 0; v.t_1 = 12.5; }, 29},
    {"Gipsfaser", MIT, ASSY, 4, 120, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_FERMACELL; v.guete_1 = 0; v.t_1 = 12.5; }, 31},
    {"Zylinderkopf auf Blech", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_STAHLBLECH; v.t_1 = 6; }, 32},
    {"Senkkopf auf Blech", MIT, VM_ASSY_VG_SENKKOPF, 6, 120, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_STAHLBLECH; v.t_1 = 6; }, 0},
    {"OSB 12 mm", MIT, ASSY, 4, 120, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_OSB; v.guete_1 = 1; v.t_1 = 11; }, 61},
    {"OSB 12 mm Guete 0", MIT, ASSY, 4, 120, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_OSB; v.guete_1 = 0; v.t_1 = 11; }, 0},
    {"Seitenholz 80", MIT, ASSY, 12, 200, [](VM_VERBINDUNG& v) { v.t_1 = 70; }, 51},
    {"Seitenholz 40", MIT, ASSY, 10, 200, [](VM_VERBINDUNG& v) { v.t_1 = 35; }, 50},
    {"Seitenholz 30", MIT, ASSY, 8, 200, [](VM_VERBINDUNG& v) { v.t_1 = 25; }, 49},
    {"Seitenholz 24", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.t_1 = 20; }, 47},
    {"Mittelholz 80", MIT, ASSY, 12, 200, [](VM_VERBINDUNG& v) { v.t_2 = 70; }, 55},
    {"Mittelholz 40", MIT, ASSY, 10, 200, [](VM_VERBINDUNG& v) { v.t_2 = 35; }, 54},
    {"Mittelholz 30", MIT, ASSY, 8, 200, [](VM_VERBINDUNG& v) { v.t_2 = 25; }, 53},
    {"Mittelholz 24", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.t_2 = 20; }, 48},
    // Thick screws without pre-drilling only in spruce, fir or pine.
    {"Holzart", MIT, ASSY, 8, 200, [](VM_VERBINDUNG& v) { v.t_2 = 25; v.fichte = 0; }, 57},
    {"Holzart vorgebohrt", MIT, ASSY, 8, 200, [](VM_VERBINDUNG& v) { v.fichte = 0; v.vorgebohrt = 1; }, 0},
    {"Holzart Furnierschichtholz", MIT, ASSY, 8, 200,
     [](VM_VERBINDUNG& v) { v.mat_1 = v.mat_2 = MAT_KERTO_S; v.guete_1 = v.guete_2 = 0; v.fichte = 0; }, 0},
    {"Holzart ohne Anhang BSH", OHNE, ASSY, 8, 200,
     [](VM_VERBINDUNG& v) { v.mat_1 = MAT_KERTO_S; v.guete_1 = 0; v.fichte = 0; }, 0},
    {"Holzart ohne Anhang BSH alt", OHNE, ASSY, 8, 200,
     [](VM_VERBINDUNG& v) { v.mat_1 = MAT_KERTO_S; v.guete_1 = 0; v.mat_2 = MAT_BSH_DIN; v.guete_2 = 0; v.fichte = 0; }, 57},
    {"Platte Seite 2", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.mat_2 = MAT_OSB; v.guete_2 = 1; v.t_2 = 22; }, 30},
    {"Platte Seite 2 ohne Anhang", OHNE, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.mat_2 = MAT_OSB; v.guete_2 = 1; v.t_2 = 22; }, 0},
    {"NKL 3", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.nkl = 3; }, 59},
    {"NKL 3 rostfrei", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.nkl = 3; v.rostfrei = 1; }, 0},
    {"d 4 NKL 2", MIT, ASSY, 4, 120, [](VM_VERBINDUNG& v) { v.nkl = 2; }, 60},
    {"d 4 NKL 2 rostfrei", MIT, ASSY, 4, 120, [](VM_VERBINDUNG& v) { v.nkl = 2; v.rostfrei = 1; }, 0},
    {"d 4 NKL 1", MIT, ASSY, 4, 120, Nichts, 0},
    {"d unter 3", MIT, ASSY, 2.5, 120, [](VM_VERBINDUNG& v) { v.rostfrei = 1; }, 4},
    {"kurz", MIT, ASSY, 4, 19, [](VM_VERBINDUNG& v) { v.t_1 = 24; v.t_2 = 24; }, 5},
    {"Sperrholz 6 mm", MIT, ASSY, 4, 120, [](VM_VERBINDUNG& v) { v.mat_2 = MAT_SPERRHOLZ; v.guete_2 = 0; v.t_2 = 5; }, 142},
    {"Holzwerkstoff 8 mm", MIT, ASSY, 4, 120, [](VM_VERBINDUNG& v) { v.mat_2 = MAT_SPERRHOLZ; v.guete_2 = 0; v.t_2 = 7; }, 143},
    {"1,2d Seite 1", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.t_1 = 7; }, 146},
    {"1,2d Seite 2", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.t_2 = 7; }, 147},
    {"1,2d vor Winkel", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.t_2 = 7; v.epsilon = 20; }, 147},
    {"Winkel", MIT, ASSY, 6, 120, [](VM_VERBINDUNG& v) { v.epsilon = 29.9; }, 1015},
};

// Every kind.
const Fall_Zulaessigkeit kJedeArt[] = {
    {"Sondernagel ohne nationale Regeln", MIT, 19, 4, 100, [](VM_VERBINDUNG& v) { v.t_1 = 60; }, 89},
    {"Sondernagel 6d", NAT, 19, 4, 60, Nichts, 150},
    {"Sondernagel zulaessig", NAT, 19, 4, 100, [](VM_VERBINDUNG& v) { v.t_1 = 60; }, 0},
    {"Klammer quer 6d", NAT, VM_KLAMMER, 1.8, 30,
     [](VM_VERBINDUNG& v) { v.geharzt = 1; v.theta = 45; v.t_1 = 20; }, 150},
    // Crown along the grain: no 6d rule; legs at least 12d = 21.6 into side 2 (national
    // rules); splitting min 14d = 25.2.
    {"Klammer laengs", NAT, VM_KLAMMER, 1.8, 50, [](VM_VERBINDUNG& v) { v.geharzt = 1; v.theta = 20; v.t_1 = 26; }, 0},
    {"Klammer laengs Spaltgefahr", NAT, VM_KLAMMER, 1.8, 50,
     [](VM_VERBINDUNG& v) { v.geharzt = 1; v.theta = 20; v.t_1 = 25; }, 18},
    // Point-side penetration (the shorter of l − t_1 and t_2): smooth nail 8d = 32 (8.3.1.2(1)),
    // staple 14d = 28 (8.4), under the national rules 12d = 24.
    {"Nagel 8d", MIT, VM_NAGEL, 4, 71, Nichts, 137},
    {"Nagel 8d Seite 2", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.t_1 = 60; v.t_2 = 31.9; }, 137},
    {"Nagel 8d erreicht", MIT, VM_NAGEL, 4, 72, [](VM_VERBINDUNG& v) { v.gl_8_18 = 1; }, 0},
    {"Klammer 14d", MIT, VM_KLAMMER, 2, 67, Nichts, 161},
    {"Klammer 14d erreicht", MIT, VM_KLAMMER, 2, 68, Nichts, 0},
    {"Klammer 12d national", NAT, VM_KLAMMER, 2, 63, [](VM_VERBINDUNG& v) { v.theta = 20; }, 151},
    {"Klammer 12d national erreicht", NAT, VM_KLAMMER, 2, 64, [](VM_VERBINDUNG& v) { v.theta = 20; }, 0},
    {"Nagel vorgebohrt national", NAT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.vorgebohrt = 1; }, 148},
    {"Nagel vorgebohrt", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.vorgebohrt = 1; }, 0},
    {"Holzschraube 6d", MIT, VM_SCHRAUBE_1A, 6, 80, [](VM_VERBINDUNG& v) { v.t_1 = 50; }, 152},
    {"Holzschraube 6d Seite 2", MIT, VM_SCHRAUBE_1A, 6, 120, [](VM_VERBINDUNG& v) { v.t_2 = 35; }, 152},
    // Splitting, nail d 4 in C24_Zulaessigkeit: (8.19) max(56, 22·350/200 = 38.5) = 56;
    // (8.18) max(28, 22·350/400 = 19.25) = 28.
    {"Spaltgefahr Seitenholz 8.19", MIT, VM_NAGEL, 4, 100, Nichts, 18},
    {"Spaltgefahr Seitenholz 8.18", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.gl_8_18 = 1; }, 0},
    {"Spaltgefahr Seite 2 8.19", MIT, VM_NAGEL, 4, 160,
     [](VM_VERBINDUNG& v) { v.t_1 = 100; v.mat_2 = MAT_NADELHOLZ; v.guete_2 = C24_Zulaessigkeit; v.t_2 = 55.9; }, 19},
    // Glulam is not among the timbers of the splitting rule.
    {"Spaltgefahr Brettschichtholz", MIT, VM_NAGEL, 4, 140, [](VM_VERBINDUNG& v) { v.t_1 = 100; v.t_2 = 40; }, 0},
    // (8.18) asks 7d = 28 of side 2, less than a smooth nail's 8d: a threaded nail (6d).
    {"Spaltgefahr Seite 2 8.18", NAT, 19, 4, 128,
     [](VM_VERBINDUNG& v) { v.gl_8_18 = 1; v.t_1 = 100; v.mat_2 = MAT_NADELHOLZ; v.guete_2 = C24_Zulaessigkeit; v.t_2 = 27.9; }, 15},
    {"Spaltgefahr Seitenholz 8.18 duenn", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.gl_8_18 = 1; v.t_1 = 27.9; }, 14},
    {"Spaltgefahr vorgebohrt", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.vorgebohrt = 1; v.t_1 = 10; }, 0},
    // d 8: 74·ρ/200 decides: C24_Zulaessigkeit 129.5, hardwood D30 (530) 196.1; a side 1 of 135 mm
    // passes in C24_Zulaessigkeit.
    {"Spaltgefahr Dichte C24", MIT, VM_NAGEL, 8, 300, [](VM_VERBINDUNG& v) { v.t_1 = 135; v.t_2 = 150; }, 0},
    {"Spaltgefahr Dichte D30", MIT, VM_NAGEL, 8, 300,
     [](VM_VERBINDUNG& v) { v.mat_1 = MAT_LAUBHOLZ; v.guete_1 = 2; v.t_1 = 135; v.t_2 = 150; }, 18},
    // A panel is taken as a whole (its layup's thickness), a plate not at all.
    {"Spaltgefahr Platte", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_OSB; v.t_1 = 15; }, 0},
    {"Spaltgefahr Blech", MIT, VM_NAGEL, 4, 100, [](VM_VERBINDUNG& v) { v.mat_1 = MAT_STAHLBLECH; v.t_1 = 3; }, 0},
    {"Mittelholz 24 ohne Anhang", OHNE, VM_STABDUEBEL, 12, 120,
     [](VM_VERBINDUNG& v) { v.mat_2 = MAT_NADELHOLZ; v.guete_2 = C24_Zulaessigkeit; v.t_2 = 23.9; }, 24},
    {"Mittelholz 24 mit Anhang", MIT, VM_STABDUEBEL, 12, 120,
     [](VM_VERBINDUNG& v) { v.mat_2 = MAT_NADELHOLZ; v.guete_2 = C24_Zulaessigkeit; v.t_2 = 23.9; }, 0},
    {"Holzschraube ohne d", MIT, VM_SCHRAUBE_1A, 0.05, 100, Nichts, 4},
};

std::string Name(const ::testing::TestParamInfo<Fall_Zulaessigkeit>& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Allgemein, Zulaessigkeit, ::testing::ValuesIn(kAllgemein), Name);
INSTANTIATE_TEST_SUITE_P(Spax, Zulaessigkeit, ::testing::ValuesIn(kSpax), Name);
INSTANTIATE_TEST_SUITE_P(Assy, Zulaessigkeit, ::testing::ValuesIn(kAssy), Name);
INSTANTIATE_TEST_SUITE_P(JedeArt, Zulaessigkeit, ::testing::ValuesIn(kJedeArt), Name);

TEST(ZulaessigkeitOhneVerbindungsmittel, LaesstDenCodeUnberuehrt) {
    AnhangZustand anhang(Anhang::Mit);
    for (int vm : {VM_KLEBEVERBINDUNG, VM_OHNE_VERBUND}) {
        VM_VERBINDUNG v = Basis_Zulaessigkeit(vm, 0.0, 0.0);
        v.mat_1 = v.mat_2 = MAT_STAHLBLECH;
        int code = 1234;
        EXPECT_EQ(Pruefe_VM_Verbindung(&v, &code), 0);
        EXPECT_EQ(code, 1234);
    }
    const VM_VERBINDUNG v = Basis_Zulaessigkeit(VM_NAGEL, 4.0, 100.0);
    EXPECT_EQ(Pruefe_VM_Verbindung(&v, nullptr), 18);  // no code pointer: only the result
}

TEST(ZulaessigkeitPruefwerte, DieDieKapazitaetsroutineSetzt) {
    AnhangZustand anhang(Anhang::Mit);
    // Built from the start values alone, the service class is 0 and a thin ASSY screw
    // fails as if it stood in service class 2 or 3; set from the panel it passes.
    VM_VERBINDUNG v;
    Init_VM_Verbindung(&v);
    v.vm_typ = ASSY;
    v.d = 4.0;
    v.t_1 = 40.0;
    v.t_2 = 100.0;
    v.fichte = 1;
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 60);
    VM_Verbindung_Pruefwerte_Setzen(&v, 1, 0, 1, 0, 0.0, 8.0);
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 0);
    // The joint's option chooses the splitting rule.
    VM_VERBINDUNG n = Basis_Zulaessigkeit(VM_NAGEL, 4.0, 100.0);
    EXPECT_EQ(Pruefe_Zulaessigkeit(n), 18);
    VM_Verbindung_Pruefwerte_Setzen(&n, 1, 1, 1, 0, 0.0, 8.0);
    EXPECT_EQ(Pruefe_Zulaessigkeit(n), 0);
}

TEST(ZulaessigkeitSpaltgefahr, BrettsperrholzAlsGanzes) {
    AnhangZustand anhang(Anhang::Mit);
    // A panel with its layup counts with its whole thickness (160 ≥ 56), even when the
    // nail reaches only 40 mm into it; without a layup the given thickness counts.
    CLT_LAYUP lay = Bsp_Fuenf_Lagen_C24(1);
    VM_VERBINDUNG v = Basis_Zulaessigkeit(VM_NAGEL, 4.0, 100.0);
    v.t_1 = 60.0;
    v.mat_2 = MAT_BSP;
    v.guete_2 = 0;
    v.t_2 = 40.0;
    v.lay_2 = &lay;
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 0);
    v.lay_2 = nullptr;
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 19);
    // d 8 into the panel: 74·350/200 = 129.5 (the layers' mean density) ≤ 160.
    v = Basis_Zulaessigkeit(VM_NAGEL, 8.0, 300.0);
    v.t_1 = 150.0;
    v.mat_2 = MAT_BSP;
    v.lay_2 = &lay;
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 0);
    lay.dicke = 129.4;
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 19);
}

// The least thickness of side 1 (the splice board) that the check's rules ask for: the
// largest of their minima, whatever side 1's thickness is now; at that thickness the
// check no longer refuses side 1 for it, a hundredth below it does (with the code named).
TEST(ZulaessigkeitMindestdicke, SeiteEins) {
    struct Fall {
        const char* name;
        Anhang anhang;
        int vm_typ;
        double d;
        int mat_1, guete_1;
        double erwartet;
        int code_darunter;  // the check's verdict a hundredth below; 0: none asked
        bool vorgebohrt = false;
    };
    const Fall faelle[] = {
        // SPAX approval (ETA-12/0114, 4.2.2): plywood at least 6 mm (144), every wood-based
        // panel at least 8 mm (145); 1.2d = 7.2 mm (146, 33) asks less.
        {"SPAX d 6 im Sperrholz", Anhang::Mit, SPAX_VG, 6.0, MAT_SPERRHOLZ, 0, 8.0, 145},
        // Pre-drilled: 1.2d = 1.2 · 12 = 14.4 mm asks more than the 8 mm.
        {"SPAX d 12 im Sperrholz, vorgebohrt", Anhang::Mit, SPAX_VG, 12.0, MAT_SPERRHOLZ, 0, 14.4, 33, true},
        // Not pre-drilled, the fully threaded SPAX screw of d >= 12 asks 80 mm of every
        // side member but a metal one (Z-9.1-449, 4.5; 38).
        {"SPAX d 12 im Sperrholz", Anhang::Mit, SPAX_VG, 12.0, MAT_SPERRHOLZ, 0, 80.0, 38},
        // ASSY approval (ETA-11/0190): OSB/2 at least 12 mm (61); 8 mm (143), 1.2d = 9.6 mm
        // (35, 146) ask less.
        {"ASSY d 8 im OSB/2", Anhang::Mit, ASSY, 8.0, MAT_OSB, 1, 12.0, 61},
        // A nail against splitting, (8.19): max(14d, (13d - 30) ρk / 200) = max(56, 22 · 350
        // / 200 = 38.5) = 56 mm.
        {"Nagel d 4 im Nadelholz", Anhang::Mit, VM_NAGEL, 4.0, MAT_NADELHOLZ, C24_Zulaessigkeit, 56.0, 18},
        // 14 · 4.2 = 58.8 mm; a board of 58.8 mm passes, although the product is computed
        // as 58.800000000000004.
        {"Nagel d 4,2 im Nadelholz", Anhang::Mit, VM_NAGEL, 4.2, MAT_NADELHOLZ, C24_Zulaessigkeit, 58.8, 18},
        // DIN 1052 asks 24 mm of a timber side member (21), which stops the check before
        // the ASSY approval's 40 mm for d >= 10 (50).
        {"ASSY d 10 im Nadelholz, DIN", Anhang::Ohne, ASSY, 10.0, MAT_NADELHOLZ, C24_Zulaessigkeit, 40.0, 50},
        // A steel plate: no rule on the thickness of side 1.
        {"SPAX d 6 im Stahlblech", Anhang::Mit, SPAX_VG, 6.0, MAT_STAHLBLECH, 5, 0.0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AnhangZustand anhang(f.anhang);
        VM_VERBINDUNG v = Basis_Zulaessigkeit(f.vm_typ, f.d, 200.0);
        v.mat_1 = f.mat_1;
        v.guete_1 = f.guete_1;
        v.vorgebohrt = f.vorgebohrt;
        for (const double t : {5.0, 100.0}) {
            v.t_1 = t;
            EXPECT_NEAR(VM_Mindestdicke_Seite_1(&v), f.erwartet, 1e-9) << t;
        }
        if (f.erwartet <= 0.0) continue;
        v.t_1 = f.erwartet - 0.01;
        EXPECT_EQ(Pruefe_Zulaessigkeit(v), f.code_darunter);
        v.t_1 = f.erwartet;
        EXPECT_NE(Pruefe_Zulaessigkeit(v), f.code_darunter);
    }
}

// A nail too short for its point side is refused for that (137), and the check ended
// there: the least thickness it gave for the board was the rules' before it (none with
// the annex), so that the window kept a 24 mm softwood board, where the rule against
// splitting asks max(14 d; (13 d - 30) ρk / 200) = max(14 · 6; 48 · 350 / 200) = 84 mm of
// a nail d 6 in C24. A longer nail meets that rule next: the least is 84 mm whatever the
// point's penetration, while the check itself still names the penetration.
TEST(ZulaessigkeitMindestdicke, EinZuKurzerNagelVerbirgtDieSpaltregelNicht) {
    AnhangZustand anhang(Anhang::Mit);
    VM_VERBINDUNG v = Basis_Zulaessigkeit(VM_NAGEL, 6.0, 60.0);
    v.t_1 = 24.0;  // l - t = 36 mm below 8 d = 48 mm
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 137);
    EXPECT_NEAR(VM_Mindestdicke_Seite_1(&v), 84.0, 1e-9);
    v.l = 200.0;  // deep enough: the board alone is refused, below its 84 mm
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 18);
    v.t_1 = 84.0;
    EXPECT_EQ(Pruefe_Zulaessigkeit(v), 0);
}

TEST(ZulaessigkeitTexte, WasDerBenutzerLiest) {
    struct Text {
        Anhang anhang;
        int code;
        const char* text;
    } texte[] = {
        {Anhang::Mit, 12, "Stahl-Stahl-Verbindungen können nicht nachgewiesen werden"_ct},
        {Anhang::Mit, 18, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"_ct},
        {Anhang::Ohne, 18, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (219)"_ct},
        {Anhang::Ohne, 21, "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1)"_ct},
        {Anhang::Ohne, 24, "Mindestholzdicke (24mm) des Mittenholz unterschritten, gem. DIN 1052, 7.2.3(1)"_ct},
        {Anhang::Mit, 60, "Schrauben mit d≤4 dürfen nur in NKL 1 verwendet werden (ETA-11/0190, 1.2)"_ct},
        {Anhang::Mit, 82, "fuk = 0"_ct},
        {Anhang::Mit, 89, "Berechnung von Sondernägeln nur mit NAD möglich"_ct},
        {Anhang::Mit, 152, "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen "_ct},
        {Anhang::Mit, 1013, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) "_ct},
        {Anhang::Mit, 1015, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, A.1.3.1)"_ct},
    };
    for (const Text& t : texte) {
        AnhangZustand anhang(t.anhang);
        EXPECT_STREQ(VM_Fehlertext(t.code), t.text) << t.code;
    }
}

} // namespace
