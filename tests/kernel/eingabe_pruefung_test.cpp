// The input check: one row per rule and code, with and without annex.
#include "eingabe_pruefung.h"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "design/zulaessigkeit_grund.h"
#include "katalog_laden.h"
#include "mat_typ.h"
#include "stift_meldungen.h"
#include "vm_typ.h"

namespace {

constexpr int C24_EingabePruefung = 5;   // ρ 350
// A grade code means something only beside its material. This 2 goes with MAT_LAUBHOLZ, while the
// glulam rows further down also write 2 and mean a glulam grade. A row that swaps in timber or a
// panel therefore usually sets guete1 or guete2 along with mat1 or mat2.
constexpr int D30 = 2;   // hardwood, ρ 530

// A pre-drilled nail d 4, l 60, f_u 600 between two C24_EingabePruefung members 30 / 60,
// γ_M 1.3 (thread 40, core 2.8 and axis at 90° for the kinds that read them): passes.
STIFT_INPUT Basis() {
    // The braces value-initialise the record, so fields not named below start at a defined value
    // instead of garbage. Some rows rely on that: the row for γM,s 0 with the simplified method
    // passes because verfahren is left alone here, and the same zero with verfahren = 1 is code
    // 912.
    STIFT_INPUT e{};
    e.vm_typ = VM_NAGEL;
    e.d = 4.0;
    e.l = 60.0;
    // Both factors have to be positive for the base record to pass; 0 in the first or -1.3 in the
    // second is expected as code 912.
    e.gammaM1 = e.gammaM2 = 1.3;
    e.l_gewinde = 40.0;  // the thread of the kinds that have one
    // A plain nail does not need this value, but rows that only switch vm_typ to a screw do.
    // Without it they could stop at code 906 before reaching the rule they are about.
    e.d_kern = 2.8;
    e.winkel_achse = 90.0;
    // How much f_uk matters depends on the kind: a staple with 0 or 9.9 and a special nail with 5
    // give 82, a plain nail with 0 passes, and a negative value is refused with 916 even for the
    // nail.
    e.f_uk = 600.0;
    // With 2 shear planes member 2 becomes the middle member and its thickness codes change, for
    // example 15 to 16, 19 to 20 and 25 to 26. Values of 0 and 3 are refused with 915.
    e.schnitte = 1;
    // Pre-drilling keeps the splitting rules out of the base record. With 0 here, member 1 of 30
    // mm would already miss the 56 mm of the 14 d rule, so rows that aim at member 2 also raise t1
    // to 60.
    e.vorgebohrt = 1;
    e.mat1 = e.mat2 = MAT_NADELHOLZ;
    e.guete1 = e.guete2 = C24_EingabePruefung;
    // 30 mm clears the 24 mm rule that holds without an annex, so the same base record passes
    // under each annex setting.
    e.t1 = 30.0;
    // 60 mm also clears the 56 mm of the 14 d rule. A row can therefore switch off pre-drilling,
    // set t1 to 55 and be sure that member 1 is the one reported, with code 14.
    e.t2 = 60.0;
    e.nkl1 = e.nkl2 = 1;
    // The row for the 12 mm screw without a washer leaves this -1 in place and expects 34, so a
    // change here would change what that row tests.
    e.d_scheibe = -1.0;
    return e;
}

// One table row: the changes are applied to a fresh base record, which is checked under the given
// annex setting and compared with the expected code. Rows hold changes rather than whole records,
// so a change to Basis reaches all tables at once.
struct Fall {
    const char* was;
    Anhang anhang;
    // A std::function is needed because some rows capture a local helper or value by reference,
    // which a plain function pointer cannot hold. The references stay valid because each table is
    // used up inside the test that owns the captured locals.
    std::function<void(STIFT_INPUT&)> aendern;
    // 0 means that the record passes. Where a record breaks several rules, the number also pins
    // down which of them wins.
    int code;
};

// Takes a pointer and a count so that one loop serves tables of different lengths.
void Pruefen(const Fall* faelle, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Fall& f = faelle[i];
        // The check receives only the record, yet t1 = 23.9 gives 21 without an annex and 0 with
        // one, so it reads the annex setting from outside the record. The object must therefore be
        // created before the check and stay alive until the end of the loop body; an unnamed
        // temporary would be gone too early.
        AnhangZustand anhang(f.anhang);
        // Built anew for each row, so no change leaks into the next one and rows can be reordered
        // or removed freely.
        STIFT_INPUT e = Basis();
        f.aendern(e);
        // EXPECT rather than ASSERT lets the loop go on after a mismatch, and the row's name in
        // the message tells which case failed, since the source line is the same for all of them.
        EXPECT_EQ(Check_Stift_Input(e), f.code) << f.was;
    }
}

constexpr Anhang O = Anhang::Ohne;
constexpr Anhang M = Anhang::Mit;
// Differs from M by the national rules on top of the annex. Nail type 19 shows why both are
// needed: it gives 89 under M and 0 under N.
constexpr Anhang N = Anhang::MitNational;

// Besides single rules, the rows fix which rule wins. A staple without f_u between steel plates
// gives 82, not the 12 for steel to steel. Without an annex, an undrilled nail with t1 = 60 and t2
// = 20 misses the 56 mm splitting limit, but the later 24 mm rule puts 24 in place of 15. Types -1
// and -2 skip the design rules, so steel to steel or a 1 mm member passes there.
TEST(EingabePruefung, AllgemeineRegelnUndNaegel) {
    // Most rows break one thing and leave the other member sound, so the expected code can come
    // from one rule only. In the 7 d row for member 2, t1 stays at 30, above the required 28, and
    // only t2 = 27 can fail.
    const Fall faelle[] = {
        {"clean", O, [](STIFT_INPUT&) {}, 0},
        {"glued steel to steel", O, [](STIFT_INPUT& e) { e.vm_typ = -1, e.mat1 = e.mat2 = MAT_STAHLBLECH; }, 0},
        {"no connection", M, [](STIFT_INPUT& e) { e.vm_typ = -2, e.t1 = 1; }, 0},
        {"staple without f_u", O, [](STIFT_INPUT& e) { e.vm_typ = VM_KLAMMER, e.f_uk = 0; }, 82},
        {"staple without f_u beats steel", O,
         [](STIFT_INPUT& e) { e.vm_typ = VM_KLAMMER, e.f_uk = 9.9, e.mat1 = e.mat2 = MAT_STAHLBLECH; }, 82},
        {"nail without f_u", O, [](STIFT_INPUT& e) { e.f_uk = 0; }, 0},
        {"special nail without f_u", N, [](STIFT_INPUT& e) { e.vm_typ = 34, e.f_uk = 5; }, 82},
        {"member 1 below 24 without annex", O, [](STIFT_INPUT& e) { e.t1 = 23.9; }, 21},
        {"member 1 below 24 with annex", M, [](STIFT_INPUT& e) { e.t1 = 23.9; }, 0},
        {"steel to steel", M, [](STIFT_INPUT& e) { e.mat1 = e.mat2 = MAT_STAHLBLECH; }, 12},
        {"steel to aluminium, bolt", O,
         [](STIFT_INPUT& e) { e.vm_typ = VM_BOLZEN, e.mat1 = MAT_ALUMINIUMBLECH, e.mat2 = MAT_STAHLBLECH; }, 12},
        // no diameter: code 4 (the formulas would give NaN or zero capacities)
        {"nail d 0", M, [](STIFT_INPUT& e) { e.d = 0; }, 4},
        {"dowel d −2", O, [](STIFT_INPUT& e) { e.vm_typ = VM_STABDUEBEL, e.d = -2; }, 4},
        {"toothed plate without bolt", M,
         [](STIFT_INPUT& e) { e.vm_typ = VM_SCHDUEBEL_C1, e.d = 62, e.d_bolzen = 0; }, 4},
        // final rule: without annex a point-side member of solid timber below 24 mm
        {"member 2 of 20, no annex", O, [](STIFT_INPUT& e) { e.t2 = 20; }, 24},
        {"member 2 of 20, annex", M, [](STIFT_INPUT& e) { e.t2 = 20; }, 0},
        {"wood screw, member 2 of 20", O, [](STIFT_INPUT& e) { e.vm_typ = 4, e.t2 = 20; }, 24},
        // splitting, 14 d rule: t_req = max(56, 22·350/200 = 38.5) = 56; 7 d rule max(28, 19.25)
        {"splitting member 2", M, [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.t1 = 60, e.t2 = 55; }, 15},
        {"splitting middle member", M, [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.t1 = 60, e.schnitte = 2, e.t2 = 55; },
         16},
        {"splitting member 1", M, [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.t1 = 55; }, 14},
        {"7 d member 2", M, [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.randabstand_erhoeht = 1, e.t2 = 27; }, 19},
        {"7 d middle member", M,
         [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.randabstand_erhoeht = 1, e.schnitte = 2, e.t2 = 27; }, 20},
        {"7 d member 1", M, [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.randabstand_erhoeht = 1, e.t1 = 27; }, 18},
        {"7 d passes", M, [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.randabstand_erhoeht = 1, e.t1 = e.t2 = 28; }, 0},
        {"splitting code replaced by 24", O, [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.t1 = 60, e.t2 = 20; }, 24},
        {"splitting in panels does not count", M,
         [](STIFT_INPUT& e) { e.vorgebohrt = 0, e.mat1 = MAT_OSB, e.guete1 = 0, e.t1 = 15, e.t2 = 60; }, 0},
        {"special nail, annex without national rules", M, [](STIFT_INPUT& e) { e.vm_typ = 19; }, 89},
        {"Simpson nail, annex without national rules", M, [](STIFT_INPUT& e) { e.vm_typ = VM_SIMPSON_CNA; }, 89},
        {"special nail, national rules", N, [](STIFT_INPUT& e) { e.vm_typ = 19; }, 0},
    };
    // The array decays to a pointer in the call, so its length has to go along. std::size takes it
    // from the array type, and a new row needs no count to be updated.
    Pruefen(faelle, std::size(faelle));
}

TEST(EingabePruefung, Duebelbesondererbauart) {
    // The C1 thickness limits are multiples of h_e, which belongs to a catalogue entry, so the
    // catalogues must be loaded before the rows run. Loading them here keeps the test independent
    // of whichever test ran before.
    Duebelkataloge_Laden();
    // C1 entry 1 (d_c 62, h_e 3.1): 2.25 h_e = 6.975, 3 h_e = 9.3, 3.75 h_e = 11.625.
    const auto c1 = [](STIFT_INPUT& e) {
        // Here d is the connector's diameter and the bolt has its own field; a toothed plate with
        // d_bolzen 0 is code 4. Although vorgebohrt is 0, the last row passes with members of 9.3
        // and 11.625 mm, so the nail's splitting limits do not apply to this kind.
        e.vm_typ = VM_SCHDUEBEL_C1, e.katalog_nr = 1, e.d = 62, e.d_bolzen = 12, e.vorgebohrt = 0;
    };
    // The C1 rows sit just under their limits: 9.2 against 9.3, 6.9 against 6.975 and 11.6 against
    // 11.625. In the row between steel plates t1 is only 5 mm, yet 26 is expected, the code of the
    // middle timber member: the plate is not measured by the timber rule.
    const Fall faelle[] = {
        {"C1 in hardwood", O, [&](STIFT_INPUT& e) { c1(e), e.mat2 = MAT_LAUBHOLZ, e.guete2 = D30; }, 97},
        {"ring in dense timber", O,
         [](STIFT_INPUT& e) { e.vm_typ = VM_RINGDUEBEL_A1, e.d = 65, e.mat2 = MAT_LAUBHOLZ, e.guete2 = D30; }, 44},
        {"ring under dense member 1", O,
         [](STIFT_INPUT& e) { e.vm_typ = VM_RINGDUEBEL_A1, e.d = 65, e.mat1 = MAT_LAUBHOLZ, e.guete1 = D30; }, 44},
        {"ring in Kerto only", O,
         [](STIFT_INPUT& e) {
             // Both members change together, because dense hardwood on either side alone has its
             // own code 44 and softwood passes. This combination is told apart from both by 45.
             e.vm_typ = VM_RINGDUEBEL_A1, e.d = 65, e.mat1 = e.mat2 = MAT_KERTO_S, e.guete1 = e.guete2 = 0;
         },
         45},
        {"ring, service class 3", O, [](STIFT_INPUT& e) { e.vm_typ = VM_RINGDUEBEL_A1, e.d = 65, e.nkl1 = 3; }, 81},
        {"ring passes", O, [](STIFT_INPUT& e) { e.vm_typ = VM_RINGDUEBEL_A1, e.d = 65; }, 0},
        {"shear plate, class 3, national", N, [](STIFT_INPUT& e) { e.vm_typ = VM_SCHDUEBEL_B1, e.d = 65, e.nkl2 = 3; },
         81},
        {"ring, any thickness, annex without national rules", M,
         [](STIFT_INPUT& e) { e.vm_typ = VM_RINGDUEBEL_A1, e.d = 65, e.t1 = e.t2 = 1, e.nkl1 = 3; }, 0},
        {"C1 member 1 below 3 h_e", N, [&](STIFT_INPUT& e) { c1(e), e.t1 = 9.2; }, 25},
        {"C1 member 2 below 2.25 h_e", M, [&](STIFT_INPUT& e) { c1(e), e.t2 = 6.9; }, 25},
        {"C1 middle member below 3.75 h_e", N, [&](STIFT_INPUT& e) { c1(e), e.schnitte = 2, e.t2 = 11.6; }, 26},
        {"C1 beside a steel plate", M,
         [&](STIFT_INPUT& e) { c1(e), e.mat1 = MAT_STAHLBLECH, e.guete1 = 0, e.t1 = 5, e.t2 = 6.9; }, 25},
        {"C1 between steel plates", M,
         [&](STIFT_INPUT& e) { c1(e), e.mat1 = MAT_STAHLBLECH, e.guete1 = 0, e.t1 = 5, e.schnitte = 2, e.t2 = 11.6; },
         26},
        {"C1 passes", M, [&](STIFT_INPUT& e) { c1(e), e.t1 = 9.3, e.t2 = 11.625; }, 0},
    };
    Pruefen(faelle, std::size(faelle));
}

// Layered head sides are measured against 1.2 d: 9 mm fails for d 8, which needs 9.6, and 7 mm
// fails for d 6, which needs 7.2. The undrilled type 13 rows set fichte_tanne_kiefer, because an 8
// mm screw in plain C24 without pre-drilling is already refused with 58. In the d 12 row t1 is
// raised to 80, so that only t2 = 70 misses the limit.
TEST(EingabePruefung, SpaxSchrauben) {
    // SPAX 11, d 6, l 100, carbon steel, pre-drilled, C24_EingabePruefung / C24_EingabePruefung 30 / 60.
    const auto spax = [](STIFT_INPUT& e) { e.vm_typ = VM_SPAX_SENKKOPF_TG, e.d = 6, e.l = 100; };
    // Each row calls the shared helper first and then overrides fields, so the order inside the
    // lambda matters: a d or l set before the call would be overwritten.
    const Fall faelle[] = {
        {"passes", M, spax, 0},
        {"panel as member 2", M, [&](STIFT_INPUT& e) { spax(e), e.mat2 = MAT_OSB, e.guete2 = 0; }, 64},
        {"solid head side below 12", M, [&](STIFT_INPUT& e) { spax(e), e.t1 = 11.9; }, 65},
        {"OSB head side below 8", M, [&](STIFT_INPUT& e) { spax(e), e.mat1 = MAT_OSB, e.guete1 = 0, e.t1 = 7.9; }, 65},
        {"12 mm in Kerto-S without washer", M,
         [&](STIFT_INPUT& e) { spax(e), e.d = 12, e.d_kopf = 22, e.mat1 = MAT_KERTO_S, e.guete1 = 0, e.t1 = 10; }, 34},
        {"plywood head side of 6 below 1.2 d", M,
         [&](STIFT_INPUT& e) { spax(e), e.d = 8, e.mat1 = MAT_SPERRHOLZ, e.guete1 = 0, e.t1 = 9; }, 33},
        {"gypsum board head side", M, [&](STIFT_INPUT& e) { spax(e), e.mat1 = MAT_GIPSKARTON, e.guete1 = 0, e.t1 = 12.5; },
         27},
        {"gypsum fibreboard head side", M,
         [&](STIFT_INPUT& e) { spax(e), e.mat1 = MAT_FERMACELL, e.guete1 = 0, e.t1 = 12.5; }, 28},
        {"layered member 2 below 1.2 d", M,
         [&](STIFT_INPUT& e) { spax(e), e.mat2 = MAT_KERTO_Q, e.guete2 = 0, e.t2 = 7; }, 33},
        // full-thread countersunk (13) without pre-drilling: 30 / 40 / 80 mm by d
        {"type 13, d 8, member 1 29", M,
         [&](STIFT_INPUT& e) { spax(e), e.vm_typ = VM_SPAX_SENKKOPF_VG, e.d = 8, e.vorgebohrt = 0, e.fichte_tanne_kiefer = 1, e.t1 = 29; },
         36},
        {"type 13, d 8, member 2 29", M,
         [&](STIFT_INPUT& e) { spax(e), e.vm_typ = VM_SPAX_SENKKOPF_VG, e.d = 8, e.vorgebohrt = 0, e.fichte_tanne_kiefer = 1, e.t2 = 29; },
         39},
        {"type 13, d 10, member 1 35", M,
         [&](STIFT_INPUT& e) { spax(e), e.vm_typ = VM_SPAX_SENKKOPF_VG, e.d = 10, e.vorgebohrt = 0, e.fichte_tanne_kiefer = 1, e.t1 = 35; },
         37},
        {"type 13, d 12, member 2 70", M,
         [&](STIFT_INPUT& e) { spax(e), e.vm_typ = VM_SPAX_SENKKOPF_VG, e.d = 12, e.vorgebohrt = 0, e.fichte_tanne_kiefer = 1, e.t1 = 80, e.t2 = 70; },
         41},
        {"type 13 below a steel plate, member 2 29", M,
         [&](STIFT_INPUT& e) { spax(e), e.vm_typ = VM_SPAX_SENKKOPF_VG, e.d = 8, e.vorgebohrt = 0, e.fichte_tanne_kiefer = 1, e.mat1 = MAT_STAHLBLECH, e.t1 = 5, e.t2 = 29; },
         39},
        {"hardwood without pre-drilling", M,
         [&](STIFT_INPUT& e) { spax(e), e.vorgebohrt = 0, e.mat2 = MAT_LAUBHOLZ, e.guete2 = D30; }, 63},
        {"8 mm in C24 without pre-drilling", M, [&](STIFT_INPUT& e) { spax(e), e.d = 8, e.vorgebohrt = 0; }, 58},
        {"8 mm in spruce", M, [&](STIFT_INPUT& e) { spax(e), e.d = 8, e.vorgebohrt = 0, e.fichte_tanne_kiefer = 1; }, 0},
        {"double shear with steel plates", M,
         [&](STIFT_INPUT& e) { spax(e), e.mat1 = MAT_STAHLBLECH, e.t1 = 5, e.schnitte = 2; }, 10},
        {"d below 3", M, [&](STIFT_INPUT& e) { spax(e), e.d = 2.9; }, 4},
        {"shorter than 10", M, [&](STIFT_INPUT& e) { spax(e), e.l = 9; }, 5},
        {"member 2 of 20, no annex", O, [&](STIFT_INPUT& e) { spax(e), e.t2 = 20; }, 24},
    };
    Pruefen(faelle, std::size(faelle));
}

// Codes differ by diameter step and by member, so a row for member 2 first lifts member 1 to its
// own limit: t1 = 40 for d 10, t1 = 80 for d 12. Those values pass, which shows that a thickness
// equal to the limit is enough. Corrosion depends on d too: carbon steel of 6 mm in class 3 gives
// 59, 4 mm in class 2 gives 60, and rostfrei lifts the rule for 4 mm in class 3.
TEST(EingabePruefung, AssySchrauben) {
    // ASSY 15, d 6, l 100, C24_EingabePruefung / C24_EingabePruefung 30 / 60, pre-drilled.
    const auto assy = [](STIFT_INPUT& e) { e.vm_typ = VM_ASSY_VG_SENKKOPF, e.d = 6, e.l = 100; };
    const Fall faelle[] = {
        {"passes", M, assy, 0},
        {"gypsum board as member 2", M, [&](STIFT_INPUT& e) { assy(e), e.mat2 = MAT_GIPSKARTON, e.guete2 = 0; }, 29},
        {"gypsum fibreboard", M, [&](STIFT_INPUT& e) { assy(e), e.mat1 = MAT_FERMACELL, e.guete1 = 0; }, 31},
        {"cylinder head on steel", M,
         [&](STIFT_INPUT& e) { assy(e), e.vm_typ = VM_ASSY_VG_ZYLINDERKOPF, e.mat1 = MAT_STAHLBLECH, e.t1 = 5; }, 32},
        {"OSB below 1.2 d", M, [&](STIFT_INPUT& e) { assy(e), e.mat1 = MAT_OSB, e.guete1 = 0, e.t1 = 7; }, 35},
        // d 7.95: member 1 needs 24, member 2 30 (its first boundary is 7.9)
        {"7.95, member 1 23.9", M, [&](STIFT_INPUT& e) { assy(e), e.d = 7.95, e.t1 = 23.9; }, 47},
        {"7.95, member 2 29.9", M, [&](STIFT_INPUT& e) { assy(e), e.d = 7.95, e.t2 = 29.9; }, 53},
        {"8, member 1 29", M, [&](STIFT_INPUT& e) { assy(e), e.d = 8, e.t1 = 29; }, 49},
        {"10, member 1 39", M, [&](STIFT_INPUT& e) { assy(e), e.d = 10, e.t1 = 39, e.t2 = 80; }, 50},
        {"10, member 2 39", M, [&](STIFT_INPUT& e) { assy(e), e.d = 10, e.t1 = 40, e.t2 = 39; }, 54},
        {"12, member 1 79", M, [&](STIFT_INPUT& e) { assy(e), e.d = 12, e.t1 = 79, e.t2 = 80; }, 51},
        {"12, member 2 79", M, [&](STIFT_INPUT& e) { assy(e), e.d = 12, e.t1 = 80, e.t2 = 79; }, 55},
        {"8 mm in C24 without pre-drilling", M, [&](STIFT_INPUT& e) { assy(e), e.d = 8, e.vorgebohrt = 0; }, 57},
        {"8 mm in glulam, annex", M,
         [&](STIFT_INPUT& e) {
             // Both members become glulam, so no C24 is left that could cause the 57 by itself.
             assy(e), e.d = 8, e.vorgebohrt = 0, e.mat1 = e.mat2 = MAT_BSH_EC, e.guete1 = e.guete2 = 2;
         },
         57},
        {"8 mm in glulam 2, no annex", O,
         [&](STIFT_INPUT& e) {
             // The same record as in the row above; only the annex setting differs, and it turns
             // 57 into a pass.
             assy(e), e.d = 8, e.vorgebohrt = 0, e.mat1 = e.mat2 = MAT_BSH_EC, e.guete1 = e.guete2 = 2;
         },
         0},
        {"fibreboard member 2, annex", M, [&](STIFT_INPUT& e) { assy(e), e.mat2 = MAT_FASERPLATTE, e.guete2 = 0; }, 30},
        {"carbon steel above 4 mm in class 3", M, [&](STIFT_INPUT& e) { assy(e), e.nkl2 = 3; }, 59},
        {"carbon steel 4 mm in class 2", M, [&](STIFT_INPUT& e) { assy(e), e.d = 4, e.nkl1 = 2; }, 60},
        {"stainless 4 mm in class 3", M, [&](STIFT_INPUT& e) { assy(e), e.d = 4, e.nkl1 = 3, e.rostfrei = 1; }, 0},
        {"double shear with steel plates", M,
         [&](STIFT_INPUT& e) { assy(e), e.mat1 = MAT_STAHLBLECH, e.t1 = 5, e.schnitte = 2; }, 10},
        {"d below 3", M, [&](STIFT_INPUT& e) { assy(e), e.d = 2.9; }, 4},
        {"shorter than 20", M, [&](STIFT_INPUT& e) { assy(e), e.l = 19; }, 5},
        {"ASSY in gypsum board as member 2 before everything", O,
         [&](STIFT_INPUT& e) { assy(e), e.mat2 = MAT_GIPSKARTON, e.guete2 = 0, e.t2 = 1; }, 29},
    };
    Pruefen(faelle, std::size(faelle));
}

} // namespace

namespace {

// Records that the rules of the design code let pass but nothing can be designed with:
// each is refused with a code (and a text) of its own, a glued joint too where the record
// itself is broken.
TEST(EingabePruefung, UnbrauchbareWerte) {
    // Needed for the 913 rows: entries 99 and -1 are to be refused because the loaded catalogue
    // does not hold them, not because no catalogue is there.
    Duebelkataloge_Laden();
    // NaN makes each ordered comparison false, so a rule written as t1 < 24 would let it through.
    // Hence the separate code 901, which is expected even for fields the chosen kind does not use,
    // such as a user screw value in a nail's record.
    const double nan = std::nan(""), inf = HUGE_VAL;
    const auto holzschraube = [](STIFT_INPUT& e) {
        // The smooth shank is 100 − 60 = 40 mm, exactly t1, so it ends at the joint and the screw
        // counts on its core. The row that passes without a core uses l 120 and thread 40: the
        // shank of 80 reaches 40 mm into member 2, more than 4 d = 32.
        e.vm_typ = VM_SCHRAUBE_1A, e.d = 8, e.l = 100, e.t1 = 40, e.t2 = 80, e.l_gewinde = 60, e.winkel_achse = 90;
    };
    // Faults that can sit in either member have a code for each: 903 and 904 for thickness, 907
    // and 908 for material, 909 and 910 for grade. Several rows come in pairs to show that a value
    // is refused only where it is used: l = 0 is 902 for a nail but passes for a dowel, and a zero
    // γM,s matters only with the exact method.
    const Fall faelle[] = {
        // numbers that are not finite, wherever they stand
        {"t1 NaN", M, [&](STIFT_INPUT& e) { e.t1 = nan; }, 901},
        {"f_uk infinite", M, [&](STIFT_INPUT& e) { e.f_uk = inf; }, 901},
        {"angle -inf", O, [&](STIFT_INPUT& e) { e.alpha2 = -inf; }, 901},
        {"user material value NaN", M, [&](STIFT_INPUT& e) { e.mat_frei[40] = nan; }, 901},
        {"user screw value infinite", M, [&](STIFT_INPUT& e) { e.ben_spax.werte[7] = inf; }, 901},
        {"embedment formula exponent NaN", M, [&](STIFT_INPUT& e) { e.lochleibung_frei.exp_d = nan; }, 901},
        {"glued joint with NaN", M, [&](STIFT_INPUT& e) { e.vm_typ = -1, e.kmod_vorgabe = nan; }, 901},
        // codes outside their tables
        {"material 1 unknown", M, [](STIFT_INPUT& e) { e.mat1 = 20; }, 907},
        {"material 2 unknown", M, [](STIFT_INPUT& e) { e.mat2 = -14; }, 908},
        {"softwood grade 99", M, [](STIFT_INPUT& e) { e.guete1 = 99; }, 909},
        {"softwood grade -1", O, [](STIFT_INPUT& e) { e.guete2 = -1; }, 910},
        {"OSB grade 3", M, [](STIFT_INPUT& e) { e.mat1 = MAT_OSB, e.guete1 = 3; }, 909},
        {"aluminium grade without strengths", M,
         [](STIFT_INPUT& e) { e.vm_typ = VM_BOLZEN, e.d = 12, e.mat2 = MAT_ALUMINIUMBLECH, e.guete2 = 500, e.t2 = 8; },
         910},
        {"user grade -999 passes", M, [](STIFT_INPUT& e) { e.guete1 = -999, e.mat_frei[21] = 400; }, 0},
        {"user grade without density", M, [](STIFT_INPUT& e) { e.guete2 = -999, e.mat_frei[21] = 0; }, 918},
        {"user material of negative density", M,
         [](STIFT_INPUT& e) { e.mat1 = MAT_BENUTZER, e.guete1 = 0, e.mat_frei[21] = -400; }, 918},
        {"steel grade 1000", M, [](STIFT_INPUT& e) { e.stahlguete = 1000; }, 911},
        {"steel grade 5 passes", M, [](STIFT_INPUT& e) { e.stahlguete = 5; }, 0},
        // partial factors
        {"γM1 0", M, [](STIFT_INPUT& e) { e.gammaM1 = 0; }, 912},
        {"γM2 -1.3", M, [](STIFT_INPUT& e) { e.gammaM2 = -1.3; }, 912},
        {"γM,s 0, exact method", M, [](STIFT_INPUT& e) { e.verfahren = 1, e.gammaM_stahl = 0; }, 912},
        {"γM,s 0, simplified method: not used", M, [](STIFT_INPUT& e) { e.gammaM_stahl = 0; }, 0},
        {"γM,s -1, Simpson nail: always the exact method", N,
         [](STIFT_INPUT& e) { e.vm_typ = VM_SIMPSON_CNA, e.gammaM_stahl = -1; }, 912},
        // sizes where they are used
        {"t1 0", M, [](STIFT_INPUT& e) { e.t1 = 0; }, 903},
        {"t2 -5", M, [](STIFT_INPUT& e) { e.t2 = -5; }, 904},
        {"no shear plane", M, [](STIFT_INPUT& e) { e.schnitte = 0; }, 915},
        {"wood screw axis at 0°", M, [&](STIFT_INPUT& e) { holzschraube(e), e.winkel_achse = 0; }, 917},
        {"SPAX axis at 180°", M,
         [](STIFT_INPUT& e) {
             // At 180° the axis lies along the same line as at 0°, so both ends of the range have
             // to be refused. The t1 of 20 is possible only because the row runs with an annex;
             // without one the 24 mm rule would apply.
             e.vm_typ = VM_SPAX_SENKKOPF_TG, e.d = 6, e.vorgebohrt = 1, e.t1 = 20, e.t2 = 80, e.l = 80,
             e.winkel_achse = 180;
         },
         917},
        {"f_uk below 0", M, [](STIFT_INPUT& e) { e.f_uk = -13; }, 916},
        {"f_uk 0 of a nail passes", M, [](STIFT_INPUT& e) { e.f_uk = 0; }, 0},
        {"three shear planes", M, [](STIFT_INPUT& e) { e.vm_typ = VM_STABDUEBEL, e.d = 12, e.schnitte = 3; }, 915},
        {"glued joint of no thickness", M, [](STIFT_INPUT& e) { e.vm_typ = -1, e.t1 = 0; }, 0},
        {"nail l 0", M, [](STIFT_INPUT& e) { e.l = 0; }, 902},
        {"dowel l 0: not used", M, [](STIFT_INPUT& e) { e.vm_typ = VM_STABDUEBEL, e.d = 12, e.l = 0; }, 0},
        {"wood screw without thread", M, [&](STIFT_INPUT& e) { holzschraube(e), e.l_gewinde = 0; }, 905},
        {"special nail without profile", N, [](STIFT_INPUT& e) { e.vm_typ = 19, e.l_gewinde = -1; }, 905},
        {"coated staple without coating", N,
         [](STIFT_INPUT& e) { e.vm_typ = VM_KLAMMER, e.d = 1.8, e.geharzt = 1, e.l_gewinde = 0; }, 905},
        {"nail without thread", M, [](STIFT_INPUT& e) { e.l_gewinde = 0; }, 0},
        // a wood screw whose shank ends 0 mm into member 2 needs its core, one whose shank
        // reaches 40 ≥ 4 d does not; a self-tapping screw always does
        {"wood screw on its core without core", M, [&](STIFT_INPUT& e) { holzschraube(e), e.d_kern = 0; }, 906},
        {"wood screw on its shank", M,
         [&](STIFT_INPUT& e) { holzschraube(e), e.l = 120, e.l_gewinde = 40, e.d_kern = 0; }, 0},
        {"SPAX without core", M,
         [](STIFT_INPUT& e) {
             // The same sizes as in the 180° row, with the base's axis of 90° kept, so the missing
             // core is the only thing left to refuse.
             e.vm_typ = VM_SPAX_SENKKOPF_TG, e.d = 6, e.vorgebohrt = 1, e.t1 = 20, e.t2 = 80, e.l = 80, e.d_kern = 0;
         },
         906},
        // a connector that its catalogue does not hold
        {"C1 entry 99", M,
         [](STIFT_INPUT& e) { e.vm_typ = VM_SCHDUEBEL_C1, e.katalog_nr = 99, e.d = 62, e.d_bolzen = 12; }, 913},
        {"ring entry -1", M, [](STIFT_INPUT& e) { e.vm_typ = VM_RINGDUEBEL_A1, e.katalog_nr = -1, e.d = 65; }, 913},
    };
    Pruefen(faelle, std::size(faelle));
}

} // namespace

// The input check shares its numbers with the joint's admissibility check and takes its
// words. A reason that check kept for its own verdict 21 (a side thinner than its rule)
// is not said under the input check's 21: the text is the rule's words alone.
TEST(EingabePruefung, DerTextEinesCodesNenntKeinenGrundDerFugenpruefung) {
    // Stays in scope for the whole test, so the text is asked for under the setting in which 21
    // stands for the 24 mm rule.
    AnhangZustand anhang(Anhang::Ohne);
    // Stored under the same number 21 on purpose: a lookup by number alone would find this
    // sentence and add it to the input check's text.
    Zulaessigkeit_Grund_Setzen(21, "Dicke der Seite 1 t = 18 mm ist kleiner als 24 mm");
    // Kept in a string of its own before the stored reason is cleared, so the comparison below
    // works on the text as it was while the reason was still set.
    const std::string text = Stift_Fehlertext(21);
    // The reason outlives this call as shared state. Clearing it before the comparison keeps it
    // from reaching later tests, whatever the outcome here.
    Zulaessigkeit_Grund_Setzen(0, std::string());
    // Compares the whole text, so a reason added before or after the rule's words fails the test
    // as well.
    EXPECT_EQ(text, "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1)");
}
