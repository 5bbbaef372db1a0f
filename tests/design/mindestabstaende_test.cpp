// Minimum spacings and edge distances in timber, panel, LVL and metal members, against
// hand-computed values of EN 1995-1-1 clause 8 (tables 8.2 to 8.5), our LVL rows and the
// steel-plate spacings of EN 1993-1-8.
//
// Notation: c = |cos α|, s = |sin α|; every record row lists a1, a2, a3,c, a3,t, a4,t,
// a4,c (the field order of MINDESTABSTAENDE), first at α = 0° (c = 1, s = 0), then at
// α = 90° (c = 0, s = 1). "Annex" means an EC5 part is current (Act_NAD_EC5 set).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "catalogues/mat_lookup.h"
#include "catalogues/vm_typ.h"
#include "design/mindestabstaende.h"
#include "ec5_zustand.h"

namespace {

constexpr double kToleranz_Mindestabstaende = 1e-9;
const double kSin45_Mindestabstaende = std::sqrt(0.5);
const double kSin20 = std::sin(20.0 * std::numbers::pi / 180.0);

// Short names of the fastener kinds for the table.
constexpr int NAGEL = VM_NAGEL, KLAMMER = VM_KLAMMER, SCHRAUBE_1A = VM_SCHRAUBE_1A,
              SPAX_SK = VM_SPAX_SENKKOPF_TG, ASSY_ZK = VM_ASSY_VG_ZYLINDERKOPF,
              SONDERNAGEL = VM_SONDERNAGEL_1A, DUEBEL_A1 = VM_RINGDUEBEL_A1,
              STABDUEBEL = VM_STABDUEBEL, BOLZEN = VM_BOLZEN, ASSY_FREI = VM_ASSY_BENUTZER,
              SPAX_FREI = VM_SPAX_BENUTZER, SIMPSON_CSA = VM_SIMPSON_CSA;

// Grades used below: softwood 5 = C24_Mindestabstaende (ρk 350 in both tables), hardwood 0 (D18 475 with
// annex, D30 530 without), plywood 0 (350), OSB 0 (550), gypsum board 0 (680),
// particleboard 0 at 15 mm (600), Kerto 480.
constexpr int C24_Mindestabstaende = 5;

struct Fall_Mindestabstaende {
    const char* name;
    Anhang anhang;
    int M, grade;
    double t;
    int V;
    double d, theta;
    int predrilled, fitted, douglas, reduced, assy_plus;
    std::array<double, 6> bei0;   // a1, a2, a3,c, a3,t, a4,t, a4,c at 0°
    std::array<double, 6> bei90;  // the same at 90°
};

// Rows shared by all six rules at both angles (kinds outside the named groups).
constexpr std::array<double, 6> kSonstige4 = {24, 16, 24, 40, 28, 12};  // 6d 4d 6d 10d 7d 3d

// Test names show the case name, not the bytes of the record.
void PrintTo(const Fall_Mindestabstaende& f, std::ostream* os) { *os << f.name; }

const Fall_Mindestabstaende kFaelle_Mindestabstaende[] = {
    // ---------------------------------------------------------------- nails, softwood
    // Annex, not pre-drilled, ρk 350 ≤ 420, d = 4 < 5:
    //   a1 (5+5c)d 40|20; a2 5d 20; a3,c 10d 40; a3,t (10+5c)d 60|40; a4,t (5+2s)d 20|28;
    //   a4,c 5d 20.
    {"NagelNadelholzAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {40, 20, 40, 60, 20, 20}, {20, 20, 40, 40, 28, 20}},
    // Without annex the thin nail keeps the older ends: a3,c 7d 28; a3,t (7+5c)d 48|28.
    {"NagelNadelholzOhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {40, 20, 28, 48, 20, 20}, {20, 20, 28, 28, 28, 20}},
    // d = 6 ≥ 5, annex, not pre-drilled: a1 (5+7c)d 72|30; a2 5d 30; a3,c 10d 60;
    //   a3,t (10+5c)d 90|60; a4,t (5+5s)d 30|60; a4,c 5d 30.
    {"Nagel6NadelholzAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 6, 0, 0, 0, 0, 0, 0,
     {72, 30, 60, 90, 30, 30}, {30, 30, 60, 60, 60, 30}},
    // Without annex d ≥ 5 takes the same rows.
    {"Nagel6NadelholzOhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 6, 0, 0, 0, 0, 0, 0,
     {72, 30, 60, 90, 30, 30}, {30, 30, 60, 60, 60, 30}},
    // d = 5 exactly already takes them without annex: a1 (5+7c)d 60|25; a2 5d 25;
    //   a3,c 10d 50; a3,t (10+5c)d 75|50; a4,t (5+5s)d 25|50; a4,c 5d 25.
    {"Nagel5NadelholzOhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 5, 0, 0, 0, 0, 0, 0,
     {60, 25, 50, 75, 25, 25}, {25, 25, 50, 50, 50, 25}},
    // Pre-drilled, annex, d = 6: a1 (4+c)d 30|24; a2 (3+s)d 18|24; a3,c 7d 42;
    //   a3,t (7+5c)d 72|42; a4,t (3+4s)d 18|42; a4,c 3d 18.
    {"NagelVorgebohrtAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 6, 0, 1, 0, 0, 0, 0,
     {30, 18, 42, 72, 18, 18}, {24, 24, 42, 42, 42, 18}},
    // Pre-drilled without annex: a1 (3+2c)d 30|18; a2 3d 18; the rest as with annex.
    {"NagelVorgebohrtOhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 6, 0, 1, 0, 0, 0, 0,
     {30, 18, 42, 72, 18, 18}, {18, 18, 42, 42, 42, 18}},
    // Pre-drilled, d = 4 < 5: a4,t (3+2s)d 12|20.
    {"Nagel4VorgebohrtAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 1, 0, 0, 0, 0,
     {20, 12, 28, 48, 12, 12}, {16, 16, 28, 28, 20, 12}},
    // Reduced minimum thickness, not pre-drilled, ρk ≤ 420: both edges 10d = 40.
    {"NagelReduziertNadelholz", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 0, 0, 0, 1, 0,
     {40, 20, 40, 60, 40, 40}, {20, 20, 40, 40, 40, 40}},
    // Reduced but pre-drilled: the edges keep (3+2s)d 12|20 and 3d 12.
    {"NagelReduziertVorgebohrt", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 1, 0, 0, 1, 0,
     {20, 12, 28, 48, 12, 12}, {16, 16, 28, 28, 20, 12}},
    // A special nail is a pin like the nail.
    {"SondernagelNadelholzAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, SONDERNAGEL, 4, 0, 0, 0, 0, 0, 0,
     {40, 20, 40, 60, 20, 20}, {20, 20, 40, 40, 28, 20}},

    // ---------------------------------------------------------------- nails, hardwood
    // Annex, ρk 475 > 420, d = 6: a1 (7+8c)d 90|42; a2 7d 42; a3,c 15d 90;
    //   a3,t (15+5c)d 120|90; a4,t (7+5s)d 42|72; a4,c 7d 42.
    {"NagelLaubholzAnhang", Anhang::Mit, MAT_LAUBHOLZ, 0, 40, NAGEL, 6, 0, 0, 0, 0, 0, 0,
     {90, 42, 90, 120, 42, 42}, {42, 42, 90, 90, 72, 42}},
    // Without annex (ρk 530), d = 4: a1 (7+8c)d 60|28; a2 7d 28; a3,c 15d 60;
    //   a3,t (15+5c)d 80|60; a4,t (7+2s)d 28|36; a4,c 7d 28.
    {"NagelLaubholzOhneAnhang", Anhang::Ohne, MAT_LAUBHOLZ, 0, 40, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {60, 28, 60, 80, 28, 28}, {28, 28, 60, 60, 36, 28}},
    // Reduced thickness in dense timber: both edges 14d = 56.
    {"NagelLaubholzReduziert", Anhang::Ohne, MAT_LAUBHOLZ, 0, 40, NAGEL, 4, 0, 0, 0, 0, 1, 0,
     {60, 28, 60, 80, 56, 56}, {28, 28, 60, 60, 56, 56}},
    // Pre-drilled in hardwood: the density no longer matters (annex rows as for C24_Mindestabstaende).
    {"NagelLaubholzVorgebohrt", Anhang::Mit, MAT_LAUBHOLZ, 0, 40, NAGEL, 6, 0, 1, 0, 0, 0, 0,
     {30, 18, 42, 72, 18, 18}, {24, 24, 42, 42, 42, 18}},

    // ---------------------------------------------------------------- nails, panels
    // OSB (ρk 550, a wood-based panel), annex, d = 4: a1 (7+8c)d·0.85 51|23.8;
    //   a2 7d·0.85 23.8; a3,c 15d 60; a3,t (15+5c)d 80|60; a4,t (7+2s)d 28|36; a4,c 7d 28.
    {"NagelOSBAnhang", Anhang::Mit, MAT_OSB, 0, 15, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {51, 23.8, 60, 80, 28, 28}, {23.8, 23.8, 60, 60, 36, 28}},
    // Under the national rules the unloaded edge in OSB is 3d = 12.
    {"NagelOSBNational", Anhang::MitNational, MAT_OSB, 0, 15, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {51, 23.8, 60, 80, 28, 12}, {23.8, 23.8, 60, 60, 36, 12}},
    // The reduced thickness replaces even that 3d: edges 14d = 56.
    {"NagelOSBNationalReduziert", Anhang::MitNational, MAT_OSB, 0, 15, NAGEL, 4, 0, 0, 0, 0, 1, 0,
     {51, 23.8, 60, 80, 56, 56}, {23.8, 23.8, 60, 60, 56, 56}},
    // Without annex no 0.85: a1 (7+8c)d 60|28; a2 7d 28.
    {"NagelOSBOhneAnhang", Anhang::Ohne, MAT_OSB, 0, 15, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {60, 28, 60, 80, 28, 28}, {28, 28, 60, 60, 36, 28}},
    // Particleboard 15 mm (ρk 600) under the national rules: a4,c 3d = 12 as in OSB.
    {"NagelSpanplatteNational", Anhang::MitNational, MAT_SPANPLATTE, 0, 15, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {51, 23.8, 60, 80, 28, 12}, {23.8, 23.8, 60, 60, 36, 12}},
    // Gypsum board (ρk 680): a1 10d·0.85 = 34 at both angles; the national 3d does not
    // reach it (a4,c 7d 28).
    {"NagelGipskartonNational", Anhang::MitNational, MAT_GIPSKARTON, 0, 12.5, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {34, 23.8, 60, 80, 28, 28}, {34, 23.8, 60, 60, 36, 28}},
    // Plywood grade 0 (ρk 350 ≤ 420), annex: a1 (5+5c)d·0.85 34|17; a2 5d·0.85 17; the
    //   ends and edges of softwood: 40, 60|40, 20|28, 20.
    {"NagelSperrholzAnhang", Anhang::Mit, MAT_SPERRHOLZ, 0, 15, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {34, 17, 40, 60, 20, 20}, {17, 17, 40, 40, 28, 20}},
    // Pre-drilled in a panel: a1 (4+c)d·0.85 17|13.6; a2 (3+s)d·0.85 10.2|13.6.
    {"NagelSperrholzVorgebohrt", Anhang::Mit, MAT_SPERRHOLZ, 0, 15, NAGEL, 4, 0, 1, 0, 0, 0, 0,
     {17, 10.2, 28, 48, 12, 12}, {13.6, 13.6, 28, 28, 20, 12}},

    // ---------------------------------------------------------------- staples
    // d = 2, θ = 45° ≥ 30°, C24_Mindestabstaende, annex: a1 (10+5c)d 30|20; a2 15d 30; a3,c 15d 30;
    //   a3,t (15+5c)d 40|30; a4,t (15+5s)d 30|40; a4,c 10d 20.
    {"Klammer45Anhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, KLAMMER, 2, 45, 0, 0, 0, 0, 0,
     {30, 30, 30, 40, 30, 20}, {20, 30, 30, 30, 40, 20}},
    // θ = 20° < 30°: a1 (15+5c)d 40|30.
    {"Klammer20Anhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, KLAMMER, 2, 20, 0, 0, 0, 0, 0,
     {40, 30, 30, 40, 30, 20}, {30, 30, 30, 30, 40, 20}},
    // θ = 30° exactly counts with the wide crowns: a1 (10+5c)d 30|20, as θ = 45°.
    {"Klammer30Anhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, KLAMMER, 2, 30, 0, 0, 0, 0, 0,
     {30, 30, 30, 40, 30, 20}, {20, 30, 30, 30, 40, 20}},
    // Without annex, θ = 45°: a2 (5+10 sin 45°)d; a4,t (10+5s)d 20|30; a4,c (5+5 sin 45°)d.
    {"Klammer45OhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, KLAMMER, 2, 45, 0, 0, 0, 0, 0,
     {30, (5 + 10 * kSin45_Mindestabstaende) * 2, 30, 40, 20, (5 + 5 * kSin45_Mindestabstaende) * 2},
     {20, (5 + 10 * kSin45_Mindestabstaende) * 2, 30, 30, 30, (5 + 5 * kSin45_Mindestabstaende) * 2}},
    // Without annex, θ = 20°: a1 (15+5c)d 40|30; a2 10d 20; a4,c (5+5 sin 20°)d.
    {"Klammer20OhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, KLAMMER, 2, 20, 0, 0, 0, 0, 0,
     {40, 20, 30, 40, 20, (5 + 5 * kSin20) * 2}, {30, 20, 30, 30, 30, (5 + 5 * kSin20) * 2}},
    // In OSB with annex a1 and a2 take 0.85: 25.5|17 and 25.5; the reduced flag leaves a
    // staple alone. Pre-drilling does not change a staple either.
    {"KlammerOSBAnhang", Anhang::Mit, MAT_OSB, 0, 15, KLAMMER, 2, 45, 1, 0, 0, 1, 0,
     {25.5, 25.5, 30, 40, 30, 20}, {17, 25.5, 30, 30, 40, 20}},

    // ---------------------------------------------------------------- screws
    // A wood screw always counts as pre-drilled; d = 6 with annex as the pre-drilled nail.
    {"HolzschraubeAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, SCHRAUBE_1A, 6, 0, 0, 0, 0, 1, 0,
     {30, 18, 42, 72, 18, 18}, {24, 24, 42, 42, 42, 18}},
    {"SpaxOhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, SPAX_SK, 6, 0, 0, 0, 0, 0, 0,
     {30, 18, 42, 72, 18, 18}, {18, 18, 42, 42, 42, 18}},
    {"SpaxFreiLaubholz", Anhang::Mit, MAT_LAUBHOLZ, 0, 40, SPAX_FREI, 6, 0, 0, 0, 0, 0, 0,
     {30, 18, 42, 72, 18, 18}, {24, 24, 42, 42, 42, 18}},
    // ASSY, d = 8, not pre-drilled, annex: a1 (5+7c)d 96|40; a2 5d 40;
    //   a3,c 10d → 15d = 120 (d ≥ 8); a3,t (10+5c)d → 15d = 120; a4,t (5+5s)d 40|80; a4,c 5d 40.
    {"AssyAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, ASSY_ZK, 8, 0, 0, 0, 0, 0, 0,
     {96, 40, 120, 120, 40, 40}, {40, 40, 120, 120, 80, 40}},
    // In Douglas fir a1 and the ends grow by half: 144|60, 180, 180.
    {"AssyDouglasie", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, ASSY_ZK, 8, 0, 0, 0, 1, 0, 0,
     {144, 40, 180, 180, 40, 40}, {60, 40, 180, 180, 80, 40}},
    // ASSY PLUS counts as pre-drilled, so Douglas fir no longer matters:
    //   a1 (4+c)d 40|32; a2 (3+s)d 24|32; a3,c 7d 56; a3,t (7+5c)d 96|56; a4,t (3+4s)d 24|56; 3d 24.
    {"AssyPlusDouglasie", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, ASSY_FREI, 8, 0, 0, 0, 1, 0, 1,
     {40, 24, 56, 96, 24, 24}, {32, 32, 56, 56, 56, 24}},
    // Without annex a member of t = 40 = 5d counts as pre-drilled: a1 (3+2c)d 40|24; a2 3d 24.
    {"AssyOhneAnhangDick", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, ASSY_ZK, 8, 0, 0, 0, 1, 0, 0,
     {40, 24, 56, 96, 24, 24}, {24, 24, 56, 56, 56, 24}},
    // ... and one of t = 39.9 < 5d does not: the annex-free rows of the 8 mm nail with
    // 15d ends, times 1.5 in Douglas fir: a1 144|60, a3,c and a3,t 180.
    {"AssyOhneAnhangDuennDouglasie", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 39.9, ASSY_ZK, 8, 0, 0, 0, 1, 0, 0,
     {144, 40, 180, 180, 40, 40}, {60, 40, 180, 180, 80, 40}},
    // d = 6 < 8 keeps its ends (a3,c 10d 60, a3,t (10+5c)d 90|60), ×1.5 in Douglas fir.
    {"Assy6Douglasie", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, ASSY_ZK, 6, 0, 0, 0, 1, 0, 0,
     {108, 30, 90, 135, 30, 30}, {45, 30, 90, 90, 60, 30}},
    // Reduced thickness reaches an ASSY screw without pre-drilling: edges 10d = 80.
    {"AssyReduziert", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, ASSY_ZK, 8, 0, 0, 0, 0, 1, 0,
     {96, 40, 120, 120, 80, 80}, {40, 40, 120, 120, 80, 80}},

    // ---------------------------------------------------------------- dowels and bolts
    // Dowel d = 12, annex: a1 (3+2c)d 60|36; a2 3d 36; a3,c dowel angle rule:
    //   0° → α' = 180° → max(3.5d, 40) = 42; 90° → max(7d, 80)·s = 84;
    //   a3,t max(7d, 80) 84; a4,t max((2+2 sin α)d, 3d) 36|48; a4,c 3d 36.
    {"StabduebelAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 80, STABDUEBEL, 12, 0, 0, 0, 0, 0, 0,
     {60, 36, 42, 84, 36, 36}, {36, 36, 84, 84, 48, 36}},
    // Without annex: a3,c max(7d·s, 3d) 36|84; a4,t 3d 36.
    {"StabduebelOhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 80, STABDUEBEL, 12, 0, 0, 0, 0, 0, 0,
     {60, 36, 36, 84, 36, 36}, {36, 36, 84, 84, 36, 36}},
    // Dowel d = 8: a3,t max(56, 80) = 80; a3,c max(28, 40) = 40 | 80·1 = 80.
    {"Stabduebel8Anhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 80, STABDUEBEL, 8, 0, 0, 0, 0, 0, 0,
     {40, 24, 40, 80, 24, 24}, {24, 24, 80, 80, 32, 24}},
    // Bolt d = 12, annex: a1 (4+c)d 60|48; a2 4d 48; a3,c bolt angle rule 4d 48 | (1+6s)d 84;
    //   a3,t 84; a4,t 36|48; a4,c 36.
    {"BolzenAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 80, BOLZEN, 12, 0, 0, 0, 0, 0, 0,
     {60, 48, 48, 84, 36, 36}, {48, 48, 84, 84, 48, 36}},
    // Without annex: a1 max((3+2c)d, 4d) 60|48; a3,c 7s > 3 ? 7d·s : 4d → 48|84; a4,t 3d.
    {"BolzenOhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 80, BOLZEN, 12, 0, 0, 0, 0, 0, 0,
     {60, 48, 48, 84, 36, 36}, {48, 48, 84, 84, 36, 36}},
    // A fitted bolt follows the dowel: a1 (3+2c)d 60|36; a2 3d; a3,c dowel angle rule.
    {"PassbolzenAnhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 80, BOLZEN, 12, 0, 0, 1, 0, 0, 0,
     {60, 36, 42, 84, 36, 36}, {36, 36, 84, 84, 48, 36}},
    {"PassbolzenOhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 80, BOLZEN, 12, 0, 0, 1, 0, 0, 0,
     {60, 36, 36, 84, 36, 36}, {36, 36, 84, 84, 36, 36}},
    // Bolts in dense timber, a panel, with pre-drilling, Douglas fir and reduced thickness:
    // none of these options touches a bolt, nor does the panel's 0.85.
    {"BolzenLaubholzOptionen", Anhang::Mit, MAT_LAUBHOLZ, 0, 80, BOLZEN, 12, 0, 1, 0, 1, 1, 1,
     {60, 48, 48, 84, 36, 36}, {48, 48, 84, 84, 48, 36}},
    {"BolzenSperrholz", Anhang::Mit, MAT_SPERRHOLZ, 0, 80, BOLZEN, 12, 0, 0, 0, 0, 0, 0,
     {60, 48, 48, 84, 36, 36}, {48, 48, 84, 84, 48, 36}},

    // ---------------------------------------------------------------- other kinds
    // Connectors and codes outside 0..46: 6d, 4d, 6d, 10d, 7d, 3d at both angles, with and
    // without annex, in any timber or panel.
    {"Sonstige47Anhang", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, 47, 4, 0, 0, 0, 0, 0, 0, kSonstige4, kSonstige4},
    {"Sonstige47OhneAnhang", Anhang::Ohne, MAT_NADELHOLZ, C24_Mindestabstaende, 40, 47, 4, 0, 0, 0, 0, 0, 0, kSonstige4, kSonstige4},
    {"DuebelA1OSB", Anhang::Mit, MAT_OSB, 0, 15, DUEBEL_A1, 4, 0, 0, 0, 0, 1, 0, kSonstige4, kSonstige4},
    {"NegativeArt", Anhang::Mit, MAT_LAUBHOLZ, 0, 40, -1, 4, 0, 0, 0, 0, 0, 0, kSonstige4, kSonstige4},

    // ---------------------------------------------------------------- Simpson CSA
    // 4.1 < d < 5.1 is designed as d = 4: the rows of the 4 mm nail.
    {"SimpsonCSA45", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, SIMPSON_CSA, 4.5, 0, 0, 0, 0, 0, 0,
     {40, 20, 40, 60, 20, 20}, {20, 20, 40, 40, 28, 20}},
    // d = 5.1 is taken as it is, with the d ≥ 5 rows: a1 (5+7c)d 61.2|25.5; a2 5d 25.5;
    //   a3,c 10d 51; a3,t (10+5c)d 76.5|51; a4,t (5+5s)d 25.5|51; a4,c 5d 25.5.
    {"SimpsonCSA51", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, SIMPSON_CSA, 5.1, 0, 0, 0, 0, 0, 0,
     {61.2, 25.5, 51, 76.5, 25.5, 25.5}, {25.5, 25.5, 51, 51, 51, 25.5}},
    // d = 4.1 is not above 4.1: a1 (5+5c)d 41|20.5 ...
    {"SimpsonCSA41", Anhang::Mit, MAT_NADELHOLZ, C24_Mindestabstaende, 40, SIMPSON_CSA, 4.1, 0, 0, 0, 0, 0, 0,
     {41, 20.5, 41, 61.5, 20.5, 20.5}, {20.5, 20.5, 41, 41, 28.7, 20.5}},

    // ---------------------------------------------------------------- metal sheets
    // Steel, bolt d = 12 that is not a fitted bolt: its hole d0 = 12 + max(2, 1.2) = 14,
    // the one the plate's net section loses too (the spacings had 13): a1 2.2·d0 30.8; a2 2.4·d0
    // 33.6; ends and edges 1.2·d0 16.8; the same at both angles and with every option.
    {"BolzenStahlblech", Anhang::Mit, MAT_STAHLBLECH, 0, 10, BOLZEN, 12, 0, 0, 0, 0, 0, 0,
     {30.8, 33.6, 16.8, 16.8, 16.8, 16.8}, {30.8, 33.6, 16.8, 16.8, 16.8, 16.8}},
    {"BolzenStahlblechOhneAnhang", Anhang::Ohne, MAT_STAHLBLECH, 0, 10, BOLZEN, 12, 0, 1, 0, 1, 1, 1,
     {30.8, 33.6, 16.8, 16.8, 16.8, 16.8}, {30.8, 33.6, 16.8, 16.8, 16.8, 16.8}},
    // M30: d0 = 30 + 3 = 33: 72.6, 79.2, 39.6.
    {"M30Stahlblech", Anhang::Mit, MAT_STAHLBLECH, 0, 15, BOLZEN, 30, 0, 0, 0, 0, 0, 0,
     {72.6, 79.2, 39.6, 39.6, 39.6, 39.6}, {72.6, 79.2, 39.6, 39.6, 39.6, 39.6}},
    // Fitted bolt and dowel sit tight, d0 = d = 12: 26.4, 28.8, 14.4 (the dowel had 13).
    {"PassbolzenStahlblech", Anhang::Mit, MAT_STAHLBLECH, 0, 10, BOLZEN, 12, 0, 0, 1, 0, 0, 0,
     {26.4, 28.8, 14.4, 14.4, 14.4, 14.4}, {26.4, 28.8, 14.4, 14.4, 14.4, 14.4}},
    {"StabduebelAluminiumblech", Anhang::Mit, MAT_ALUMINIUMBLECH, 0, 10, STABDUEBEL, 12, 0, 0, 0, 0, 0, 0,
     {26.4, 28.8, 14.4, 14.4, 14.4, 14.4}, {26.4, 28.8, 14.4, 14.4, 14.4, 14.4}},
    // Aluminium, nail d = 4 in its hole of d + 1 = 5: 11, 12, 6.
    {"NagelAluminiumblech", Anhang::Mit, MAT_ALUMINIUMBLECH, 0, 5, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {11, 12, 6, 6, 6, 6}, {11, 12, 6, 6, 6, 6}},
    // Simpson CSA 4.5 is a 4 mm nail in timber, but in steel its hole is its own, as its
    // bearing takes it: d0 = 4.5 + 1 = 5.5; a1 = 2.2 · 5.5 = 12.1, a2 = 2.4 · 5.5 = 13.2,
    // the distances 1.2 · 5.5 = 6.6 (as a 4 mm nail 11, 12 and 6, below the bearing's).
    {"SimpsonCSAStahlblech", Anhang::Ohne, MAT_STAHLBLECH, 0, 3, SIMPSON_CSA, 4.5, 0, 0, 0, 0, 0, 0,
     {12.1, 13.2, 6.6, 6.6, 6.6, 6.6}, {12.1, 13.2, 6.6, 6.6, 6.6, 6.6}},

    // ---------------------------------------------------------------- LVL
    // Kerto-S, dowel d = 12: a1 (4+3c)d 84|48; a2 4d 48; a3,c LVL dowel rule 3d 36 |
    //   max(max(7d, 105)·s, 3d) 105; a3,t max(7d, 105) 105; a4,t 36|48; a4,c 3d 36.
    {"StabduebelKertoS", Anhang::Mit, MAT_KERTO_S, 0, 51, STABDUEBEL, 12, 0, 0, 0, 0, 0, 0,
     {84, 48, 36, 105, 36, 36}, {48, 48, 105, 105, 48, 36}},
    // Kerto-Q, dowel d = 12: a1 (3+c)d 48|36; a2 3d 36; a3,c (3+s)d 36|48;
    //   a3,t max(4d, 60) 60; a4,t 36|48; a4,c 36.
    {"StabduebelKertoQ", Anhang::Ohne, MAT_KERTO_Q, 0, 51, STABDUEBEL, 12, 0, 0, 0, 0, 0, 0,
     {48, 36, 36, 60, 36, 36}, {36, 36, 48, 60, 48, 36}},
    // Kerto-S, bolt d = 12 (fitted or not): a1 (4+3c)d 84|48; a2 4d; a3,c bolt angle rule 48|84.
    {"BolzenKertoS", Anhang::Ohne, MAT_KERTO_S, 0, 51, BOLZEN, 12, 0, 0, 1, 0, 0, 0,
     {84, 48, 48, 105, 36, 36}, {48, 48, 84, 105, 48, 36}},
    // Kerto-Q, bolt d = 12: a1 4d 48; a2 4d 48; a3,c 4d 48; a3,t 60.
    {"BolzenKertoQ", Anhang::Mit, MAT_KERTO_Q, 0, 51, BOLZEN, 12, 0, 0, 0, 0, 0, 0,
     {48, 48, 48, 60, 36, 36}, {48, 48, 48, 60, 48, 36}},
    // Screw d = 8 > 6.1 in Kerto-S takes the bolt row: a1 (4+3c)d 56|32; a2 32;
    //   a3,c 4d 32 | 7d 56; a3,t max(56, 105) 105; a4,t max((2+2 sin α)d, 3d) 24|32; a4,c 24.
    {"Schraube8KertoS", Anhang::Mit, MAT_KERTO_S, 0, 51, SCHRAUBE_1A, 8, 0, 0, 0, 0, 0, 0,
     {56, 32, 32, 105, 24, 24}, {32, 32, 56, 105, 32, 24}},
    // Screw d = 6 ≤ 6.1 is a pin: a1 (5+7c)d 72|30; a2 5d 30; a3,c 10d 60;
    //   a3,t (10+5c)d 90|60; a4,t (5+5s)d 30|60; a4,c 5d 30 — pre-drilling, the annex, Douglas
    //   fir and the reduced thickness do not enter LVL.
    {"Schraube6KertoS", Anhang::Mit, MAT_KERTO_S, 0, 51, SCHRAUBE_1A, 6, 0, 1, 0, 1, 1, 0,
     {72, 30, 60, 90, 30, 30}, {30, 30, 60, 60, 60, 30}},
    {"Assy6KertoSDouglasie", Anhang::Ohne, MAT_KERTO_S, 0, 51, ASSY_ZK, 6, 0, 0, 0, 1, 1, 0,
     {72, 30, 60, 90, 30, 30}, {30, 30, 60, 60, 60, 30}},
    // Dowel d = 16 in Kerto-S, where 7d = 112 passes 105: a1 (4+3c)d 112|64; a2 4d 64;
    //   a3,c LVL dowel rule 3d 48 | max(112 · 1, 48) 112; a3,t max(7d, 105) 112;
    //   a4,t max((2+2 sin α)d, 3d) 48|64; a4,c 3d 48.
    {"Stabduebel16KertoS", Anhang::Mit, MAT_KERTO_S, 0, 51, STABDUEBEL, 16, 0, 0, 0, 0, 0, 0,
     {112, 64, 48, 112, 48, 48}, {64, 64, 112, 112, 64, 48}},
    // ... in Kerto-Q, where 4d = 64 passes 60: a1 (3+c)d 64|48; a2 3d 48; a3,c (3+s)d 48|64;
    //   a3,t max(4d, 60) 64; a4,t 48|64; a4,c 48.
    {"Stabduebel16KertoQ", Anhang::Ohne, MAT_KERTO_Q, 0, 51, STABDUEBEL, 16, 0, 0, 0, 0, 0, 0,
     {64, 48, 48, 64, 48, 48}, {48, 48, 64, 64, 64, 48}},
    // Nail d = 5 in Kerto-S takes the rows from 5 mm on: a1 (5+7c)d 60|25; a2 5d 25;
    //   a3,c 10d 50; a3,t (10+5c)d 75|50; a4,t (5+5s)d 25|50; a4,c 5d 25.
    {"Nagel5KertoS", Anhang::Mit, MAT_KERTO_S, 0, 51, NAGEL, 5, 0, 0, 0, 0, 0, 0,
     {60, 25, 50, 75, 25, 25}, {25, 25, 50, 50, 50, 25}},
    // A screw of exactly 6.1 mm is still a pin (only d > 6.1 takes the bolt row). Kerto-Q:
    //   a1 (5+2c)d 42.7|30.5; a2 5d 30.5; a3,c 5d 30.5; a3,t (4+3c)d 42.7|24.4;
    //   a4,t (3+4s)d 18.3|42.7; a4,c 3d 18.3.
    {"Schraube6_1KertoQ", Anhang::Mit, MAT_KERTO_Q, 0, 51, SCHRAUBE_1A, 6.1, 0, 0, 0, 0, 0, 0,
     {42.7, 30.5, 30.5, 42.7, 18.3, 18.3}, {30.5, 30.5, 30.5, 24.4, 42.7, 18.3}},
    // Nail d = 4 in Kerto-S: a1 (5+5c)d 40|20 (no 0.85 for pins in LVL); a2 20; a3,c 40;
    //   a3,t 60|40; a4,t (5+2s)d 20|28; a4,c 20.
    {"NagelKertoS", Anhang::Mit, MAT_KERTO_S, 0, 51, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {40, 20, 40, 60, 20, 20}, {20, 20, 40, 40, 28, 20}},
    // Nail d = 4 in Kerto-Q: a1 (5+2c)d 28|20; a2 5d 20; a3,c 5d 20; a3,t (4+3c)d 28|16;
    //   a4,t (3+4s)d 12|28; a4,c 3d 12.
    {"NagelKertoQ", Anhang::Ohne, MAT_KERTO_Q, 0, 51, NAGEL, 4, 0, 0, 0, 0, 0, 0,
     {28, 20, 20, 28, 12, 12}, {20, 20, 20, 16, 28, 12}},
    // The user-defined screws of d ≤ 6.1 have no LVL pin row: the others' 6d 4d 6d 10d 7d 3d.
    {"AssyFrei6KertoS", Anhang::Mit, MAT_KERTO_S, 0, 51, ASSY_FREI, 6, 0, 0, 0, 0, 0, 0,
     {36, 24, 36, 60, 42, 18}, {36, 24, 36, 60, 42, 18}},
    {"SpaxFrei6KertoQ", Anhang::Mit, MAT_KERTO_Q, 0, 51, SPAX_FREI, 6, 0, 0, 0, 0, 0, 0,
     {36, 24, 36, 60, 42, 18}, {36, 24, 36, 60, 42, 18}},
    // ... but above 6.1 they are screws of the bolt row (Kerto-Q: 4d, 4d, 4d, max(4d, 60)).
    {"SpaxFrei8KertoQ", Anhang::Mit, MAT_KERTO_Q, 0, 51, SPAX_FREI, 8, 0, 0, 0, 0, 0, 0,
     {32, 32, 32, 60, 24, 24}, {32, 32, 32, 60, 32, 24}},
    // Staple d = 2, θ = 45°, Kerto-S with annex: the general staple rows, a1 and a2 × 0.85:
    //   a1 25.5|17; a2 15d·0.85 25.5; a3,c 15d 30; a3,t 40|30; a4,t (15+5s)d 30|40; a4,c 10d 20.
    {"KlammerKertoSAnhang", Anhang::Mit, MAT_KERTO_S, 0, 51, KLAMMER, 2, 45, 0, 0, 0, 0, 0,
     {25.5, 25.5, 30, 40, 30, 20}, {17, 25.5, 30, 30, 40, 20}},
    // ... and without annex: a1 30|20; a2 (5+10 sin 45°)d; a4,t (10+5s)d; a4,c (5+5 sin 45°)d.
    {"KlammerKertoQOhneAnhang", Anhang::Ohne, MAT_KERTO_Q, 0, 51, KLAMMER, 2, 45, 0, 0, 0, 0, 0,
     {30, (5 + 10 * kSin45_Mindestabstaende) * 2, 30, 40, 20, (5 + 5 * kSin45_Mindestabstaende) * 2},
     {20, (5 + 10 * kSin45_Mindestabstaende) * 2, 30, 30, 30, (5 + 5 * kSin45_Mindestabstaende) * 2}},
    {"SonstigeKertoQ", Anhang::Mit, MAT_KERTO_Q, 0, 51, DUEBEL_A1, 4, 0, 0, 0, 0, 0, 0, kSonstige4, kSonstige4},
};

class MindestabstaendeTabelle : public ::testing::TestWithParam<Fall_Mindestabstaende> {};

// The record and each single rule give the worked value at 0° and at 90°.
TEST_P(MindestabstaendeTabelle, RecordAndSingleRules) {
    const Fall_Mindestabstaende& f = GetParam();
    AnhangZustand anhang(f.anhang);

    MINDESTABSTAENDE m;
    Mindestabstaende(f.M, f.grade, f.t, f.V, f.d, f.theta, f.predrilled, f.fitted, f.douglas,
                     f.reduced, f.assy_plus, &m);
    const std::array<double, 6> rec0 = {m.a1_0, m.a2_0, m.a3_c_0, m.a3_t_0, m.a4_t_0, m.a4_c_0};
    const std::array<double, 6> rec90 = {m.a1_90, m.a2_90, m.a3_c_90, m.a3_t_90, m.a4_t_90, m.a4_c_90};

    const char* namen[6] = {"a1", "a2", "a3,c", "a3,t", "a4,t", "a4,c"};
    for (int w = 0; w < 2; ++w) {
        const double alpha = w == 0 ? 0.0 : 90.0;
        const std::array<double, 6>& soll = w == 0 ? f.bei0 : f.bei90;
        const std::array<double, 6>& rec = w == 0 ? rec0 : rec90;
        const std::array<double, 6> einzeln = {
            Mindestabstand_a1(f.M, f.grade, f.t, f.V, f.d, f.theta, f.predrilled, f.fitted, f.douglas,
                              f.assy_plus, alpha),
            Mindestabstand_a2(f.M, f.grade, f.t, f.V, f.d, f.theta, f.predrilled, f.fitted,
                              f.assy_plus, alpha),
            Mindestabstand_a3c(f.M, f.grade, f.t, f.V, f.d, f.predrilled, f.fitted, f.douglas,
                               f.assy_plus, alpha),
            Mindestabstand_a3t(f.M, f.grade, f.t, f.V, f.d, f.predrilled, f.fitted, f.douglas,
                               f.assy_plus, alpha),
            Mindestabstand_a4t(f.M, f.grade, f.t, f.V, f.d, f.predrilled, f.fitted, f.reduced,
                               f.assy_plus, alpha),
            Mindestabstand_a4c(f.M, f.grade, f.t, f.V, f.d, f.theta, f.predrilled, f.fitted,
                               f.reduced, f.assy_plus, alpha),
        };
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(rec[i], soll[i], kToleranz_Mindestabstaende) << namen[i] << " at " << alpha << " deg (record)";
            EXPECT_NEAR(einzeln[i], soll[i], kToleranz_Mindestabstaende) << namen[i] << " at " << alpha << " deg (rule)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, MindestabstaendeTabelle, ::testing::ValuesIn(kFaelle_Mindestabstaende),
                         [](const ::testing::TestParamInfo<Fall_Mindestabstaende>& info) {
                             return std::string(info.param.name);
                         });

// The densities the table rests on, under both annex states (the softwood and hardwood
// grade tables change with the annex).
TEST(Mindestabstaende, DensitiesBehindTheTable) {
    struct Dichte {
        int M, grade;
        double t, mit, ohne;
    };
    const Dichte dichten[] = {
        {MAT_NADELHOLZ, C24_Mindestabstaende, 40, 350, 350}, {MAT_LAUBHOLZ, 0, 40, 475, 530},
        {MAT_OSB, 0, 15, 550, 550},         {MAT_SPANPLATTE, 0, 15, 600, 600},
        {MAT_GIPSKARTON, 0, 12.5, 680, 680}, {MAT_SPERRHOLZ, 0, 15, 350, 350},
        {MAT_KERTO_S, 0, 51, 480, 480},
    };
    for (Anhang a : {Anhang::Mit, Anhang::Ohne}) {
        AnhangZustand zustand(a);
        for (const Dichte& d : dichten) {
            double rho = 0.0;
            ASSERT_EQ(Mat_Rhok(d.M, d.grade, d.t, &rho, nullptr), 1) << d.M;
            EXPECT_DOUBLE_EQ(rho, a == Anhang::Mit ? d.mit : d.ohne) << d.M;
        }
    }
}

// ρk = 420 still takes the light rows, ρk = 440 the dense ones. Without annex C40 has 420 and
// C45 440 kg/m³. Nail d = 4, not pre-drilled, α = 0: a1 (5+5)·4 = 40 against (7+8)·4 = 60;
// a2 5d 20 against 7d 28; a3,t (7+5)·4 = 48 against (15+5)·4 = 80.
TEST(Mindestabstaende, DensityLimitBelongsToTheLightRows) {
    AnhangZustand zustand(Anhang::Ohne);
    constexpr int C40 = 9, C45 = 10;
    double rho40 = 0.0, rho45 = 0.0;
    ASSERT_EQ(Mat_Rhok(MAT_NADELHOLZ, C40, 40, &rho40, nullptr), 1);
    ASSERT_EQ(Mat_Rhok(MAT_NADELHOLZ, C45, 40, &rho45, nullptr), 1);
    ASSERT_EQ(rho40, 420.0);
    ASSERT_EQ(rho45, 440.0);
    EXPECT_NEAR(Mindestabstand_a1(MAT_NADELHOLZ, C40, 40, NAGEL, 4, 0, 0, 0, 0, 0, 0.0), 40.0, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a1(MAT_NADELHOLZ, C45, 40, NAGEL, 4, 0, 0, 0, 0, 0, 0.0), 60.0, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a2(MAT_NADELHOLZ, C40, 40, NAGEL, 4, 0, 0, 0, 0, 0.0), 20.0, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a2(MAT_NADELHOLZ, C45, 40, NAGEL, 4, 0, 0, 0, 0, 0.0), 28.0, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a3t(MAT_NADELHOLZ, C40, 40, NAGEL, 4, 0, 0, 0, 0, 0.0), 48.0, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a3t(MAT_NADELHOLZ, C45, 40, NAGEL, 4, 0, 0, 0, 0, 0.0), 80.0, kToleranz_Mindestabstaende);
}

// Single rules at angles other than 0° and 90°: the angle rules of a3,c, the signed sine
// of a4,t, and c = |cos α| beyond 90°.
TEST(Mindestabstaende, AngleRules) {
    AnhangZustand anhang(Anhang::Mit);
    auto a3c = [](int M, int V, double d, int fitted, double alpha) {
        return Mindestabstand_a3c(M, C24_Mindestabstaende, 80, V, d, 0, fitted, 0, 0, alpha);
    };
    // Bolt angle rule, d = 12: (1+6s)d inside 30 < α < 60, 90 ≤ α < 150, 210 ≤ α < 270.
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 45), (1 + 6 * kSin45_Mindestabstaende) * 12, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 30), 48, kToleranz_Mindestabstaende);   // 30 is outside
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 60), 48, kToleranz_Mindestabstaende);   // 60 is outside
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 120), (1 + 6 * std::sin(std::numbers::pi / 3)) * 12, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 150), 48, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 210), (1 + 6 * 0.5) * 12, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 270), 48, kToleranz_Mindestabstaende);
    // Dowel angle rule, d = 8, A = max(56, 80) = 80: α < 90 moves to α + 180.
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, STABDUEBEL, 8, 0, 20), 40, kToleranz_Mindestabstaende);         // 200: max(28, 40)
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, STABDUEBEL, 8, 0, 45), 80 * kSin45_Mindestabstaende, kToleranz_Mindestabstaende);  // 225: A·s
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, STABDUEBEL, 8, 0, 150), 40, kToleranz_Mindestabstaende);        // 150: max(3.5d, 40)
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, STABDUEBEL, 8, 0, 270), 28, kToleranz_Mindestabstaende);        // 3.5d
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 8, 1, 300), 28, kToleranz_Mindestabstaende);            // fitted: 3.5d
    // LVL dowel angle rule, d = 12, A' = 105: max(A'·s, 3d) inside the bolt ranges, else 3d.
    EXPECT_NEAR(a3c(MAT_KERTO_S, STABDUEBEL, 12, 0, 45), 105 * kSin45_Mindestabstaende, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_KERTO_S, STABDUEBEL, 12, 0, 60), 36, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_KERTO_S, STABDUEBEL, 12, 0, 180), 36, kToleranz_Mindestabstaende);
    // Just inside and outside each bound (sin 31° = |sin 149°| = |sin 211°|).
    const double s31 = std::sin(31.0 * std::numbers::pi / 180.0);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 31), (1 + 6 * s31) * 12, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 149), (1 + 6 * s31) * 12, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 151), 48, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 209), 48, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, BOLZEN, 12, 0, 211), (1 + 6 * s31) * 12, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, STABDUEBEL, 8, 0, 149), 80 * s31, kToleranz_Mindestabstaende);  // A·s
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, STABDUEBEL, 8, 0, 151), 40, kToleranz_Mindestabstaende);        // max(3.5d, 40)
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, STABDUEBEL, 8, 0, 29), 40, kToleranz_Mindestabstaende);         // 209
    EXPECT_NEAR(a3c(MAT_NADELHOLZ, STABDUEBEL, 8, 0, 31), 80 * s31, kToleranz_Mindestabstaende);   // 211: A·s
    // LVL dowel of d = 16: A' = max(112, 105) = 112.
    EXPECT_NEAR(a3c(MAT_KERTO_S, STABDUEBEL, 16, 0, 45), 112 * kSin45_Mindestabstaende, kToleranz_Mindestabstaende);
    EXPECT_NEAR(a3c(MAT_KERTO_S, STABDUEBEL, 16, 0, 211), 112 * s31, kToleranz_Mindestabstaende);
    // a4,t of a dowel takes the signed sine: at 270° (2 − 2)d < 3d.
    EXPECT_NEAR(Mindestabstand_a4t(MAT_NADELHOLZ, C24_Mindestabstaende, 80, STABDUEBEL, 12, 0, 0, 0, 0, 270), 36, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a4t(MAT_NADELHOLZ, C24_Mindestabstaende, 80, STABDUEBEL, 12, 0, 0, 0, 0, 45),
                (2 + 2 * kSin45_Mindestabstaende) * 12, kToleranz_Mindestabstaende);
    // A nail at 135° and 180° takes |cos α|: (5+5c)d.
    EXPECT_NEAR(Mindestabstand_a1(MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 0, 0, 0, 0, 180), 40, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a1(MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 0, 0, 0, 0, 135),
                (5 + 5 * kSin45_Mindestabstaende) * 4, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a4t(MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 0, 0, 0, -90), 28, kToleranz_Mindestabstaende);
}

// Without annex the bolt's a3,c switches from 4d to 7d·s where 7s exceeds 3.
TEST(Mindestabstaende, BoltUnloadedEndWithoutAnnex) {
    AnhangZustand anhang(Anhang::Ohne);
    // sin α = 3/7 → 7s = 3 is not above 3: 4d. A little more angle: 7d·s just above 3d.
    const double grenze = std::asin(3.0 / 7.0) * 180.0 / std::numbers::pi;
    EXPECT_NEAR(Mindestabstand_a3c(MAT_NADELHOLZ, C24_Mindestabstaende, 80, BOLZEN, 12, 0, 0, 0, 0, grenze - 0.01), 48, kToleranz_Mindestabstaende);
    const double a = Mindestabstand_a3c(MAT_NADELHOLZ, C24_Mindestabstaende, 80, BOLZEN, 12, 0, 0, 0, 0, grenze + 0.01);
    EXPECT_GT(a, 36.0);
    EXPECT_LT(a, 36.1);
}

// A material without a density counts as ρk = 0: the light rows.
TEST(Mindestabstaende, UnknownDensityTakesTheLightRows) {
    AnhangZustand anhang(Anhang::Mit);
    // The user material has no user values here; a nail of d = 4 takes (5+5c)d and 5d.
    EXPECT_NEAR(Mindestabstand_a1(MAT_FREI, 0, 40, NAGEL, 4, 0, 0, 0, 0, 0, 0), 40, kToleranz_Mindestabstaende);
    EXPECT_NEAR(Mindestabstand_a2(MAT_FREI, 0, 40, NAGEL, 4, 0, 0, 0, 0, 0), 20, kToleranz_Mindestabstaende);
}

TEST(Mindestabstaende, NullRecordIsLeftAlone) {
    AnhangZustand anhang(Anhang::Mit);
    Mindestabstaende(MAT_NADELHOLZ, C24_Mindestabstaende, 40, NAGEL, 4, 0, 0, 0, 0, 0, 0, nullptr);
    SUCCEED();
}

// The degree functions are exact at the quarter turns, also for negative and large angles.
TEST(Mindestabstaende, DegreeSineAndCosineAreExactAtQuarterTurns) {
    EXPECT_EQ(Abstand_Sin_Grad(0), 0.0);
    EXPECT_EQ(Abstand_Sin_Grad(90), 1.0);
    EXPECT_EQ(Abstand_Sin_Grad(180), 0.0);
    EXPECT_EQ(Abstand_Sin_Grad(270), -1.0);
    EXPECT_EQ(Abstand_Sin_Grad(-90), -1.0);
    EXPECT_EQ(Abstand_Sin_Grad(450), 1.0);
    EXPECT_EQ(Abstand_Cos_Grad(0), 1.0);
    EXPECT_EQ(Abstand_Cos_Grad(90), 0.0);
    EXPECT_EQ(Abstand_Cos_Grad(180), -1.0);
    EXPECT_EQ(Abstand_Cos_Grad(-270), 0.0);
    EXPECT_NEAR(Abstand_Sin_Grad(30), 0.5, 1e-15);
    EXPECT_NEAR(Abstand_Cos_Grad(60), 0.5, 1e-15);
    EXPECT_NEAR(Abstand_Cos_Grad(-120), -0.5, 1e-15);
}

}  // namespace
