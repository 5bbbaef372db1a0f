// The timber writers of the block "#NACHWEISE": kmod cases, special-load records, the
// annex's material factors and the mean kmod of wind, the partial deflection
// verifications and the fire factor.
#include <gtest/gtest.h>

#include <string>

#include "export_fresh.h"
#include "faktoren_tabellen.h"
#include "holz_export.h"
#include "holz_werte.h"
#include "lastauswahl.h"
#include "nchw_globals.h"
#include "test_support.h"

namespace {

class HolzExport : public ExportFresh {
protected:
    void SetUp() override {
        ExportFresh::SetUp();
        // The annex record with values of the tests (service class 1 = column 0).
        NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
        const double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
        for (int k = 0; k < 5; ++k) ec5->kmod[k][0] = kmod[k];
        ec5->gamma_M_solid_timber = 1.3;
        ec5->gamma_M_glulam = 1.25;
        ec5->gamma_M_accidental = 1.0;
        ec5->gamma_M_fire = 1.0;
        ec5->kdef[0] = 0.8;
        ec5->kmod_short_mean = 0;
        ec5->w_net_fin_combination = 1;
        // Actions: 1 G (permanent, class 0: kmod 0.6), 2 Q (category 1, class 3: kmod
        // 0.9), 3 S (special load, class 4: kmod 1.1); load cases 1, 2, 3 alike.
        EINW_DATA* g = Action("G", EINW_KIND_STAENDIG, 0, 0);
        EINW_DATA* q = Action("Q", EINW_KIND_VERAENDERLICH, 1, 3);
        EINW_DATA* s = Action("S", EINW_KIND_SONDERLAST, 0, 4);
        Case("Eigengewicht", g);
        Case("Nutzlast", q);
        Case("Anprall", s);
        Build_Lastauswahl_Tables(0);
    }
    // Rule 1 "R" on an action basis with G and Q.
    NCHW_EXTR* Rule_G_Q(NCHW_DATA* v) {
        return Rule(v, 1, "R", 0, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
    }
    static std::string Extr(NCHW_DATA* v, NCHW_EXTR* e, int flags) {
        return j7test::Written([&](FILE* f) { EXPECT_EQ(Write_Extr_Record(f, v, e, flags), 1); });
    }
    static std::string Lkom(NCHW_DATA* v, NCHW_LKOM* k, int flags) {
        return j7test::Written([&](FILE* f) { EXPECT_EQ(Write_Lkom_Record(f, v, k, flags), 1); });
    }
    const std::string rows_default_ = "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                                      "        2 1.000000 0.700000 1.500000 0.000000 /\n";
};

// Classes 0 and 3 give two cases: 0.60 with G only, 0.90 with G and Q; γ_M 1.3 of the
// persistent situation (library settings).
TEST_F(HolzExport, KmodCasesOfType121) {
    NCHW_DATA* v = Verification(1, 121);
    NCHW_EXTR* e = Rule_G_Q(v);
    EXPECT_EQ(Extr(v, e, 1), "    1 1 2 '" + Pad("R", 30) + "' 2 /\n"
                             "    2 / \n"
                             "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
                             "    0 2 0 1.300000 0.600000 \n"
                             "   1    1.00  1.00   1.35  1.00\n"
                             "    2 1 2 'Fall 2 (kmod=0.90)' 1 /\n"
                             "    0 2 0 1.300000 0.900000 \n"
                             "   1    1.00  1.00   1.35  1.00\n"
                             "   2    1.00  0.70   1.50  0.00\n"
                             " / #EOF\n" + rows_default_);
}

// The same rule under EC5 (type 221): the annex's kmod and the solid-timber and glulam
// factors around it.
TEST_F(HolzExport, KmodCasesOfType221) {
    NCHW_DATA* v = Verification(1, 221);
    NCHW_EXTR* e = Rule_G_Q(v);
    NAD_Get_EC5()->kmod[NAD_EC5_KURZ][0] = 0.95;
    EXPECT_EQ(Extr(v, e, 1), "    1 1 2 '" + Pad("R", 30) + "' 2 /\n"
                             "    2 / \n"
                             "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
                             "    0 3 0 1.300000 0.600000 1.250000 \n"
                             "   1    1.00  1.00   1.35  1.00\n"
                             "    2 1 2 'Fall 2 (kmod=0.95)' 1 /\n"
                             "    0 3 0 1.300000 0.950000 1.250000 \n"
                             "   1    1.00  1.00   1.35  1.00\n"
                             "   2    1.00  0.70   1.50  0.00\n"
                             " / #EOF\n" + rows_default_);
}

// A rule with a special load is one record with γ_M accidental (1.0) and the kmod of
// the special action's class (very short: 1.1); EC5 with the accidental factor twice.
TEST_F(HolzExport, SpecialLoadRecord) {
    const std::string tail = " / #EOF\n"
                             "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                             "        3 1.000000 1.000000 1.000000 1.000000 /\n";
    for (int type : {121, 221}) {
        NCHW_DATA* v = Verification(type, type);
        NCHW_EXTR* e = Rule(v, 2, "A", 0, {{1, 1.0, 1.0, 1.35, 1.0}, {3, 1.0, 1.0, 1.0, 1.0}});
        const std::string factors =
            type == 121 ? "    0 2 0 1.000000 1.100000 \n" : "    0 3 0 1.000000 1.100000 1.000000 \n";
        EXPECT_EQ(Extr(v, e, 257), "    2 257 2 '" + Pad("A", 30) + "' 1 /\n" + factors + tail) << type;
    }
}

// Collectives: the largest kmod of their load cases; a special load takes γ_M of the
// accidental situation. The fire type writes the annex's fire factor twice.
TEST_F(HolzExport, Collectives) {
    NCHW_DATA* v121 = Verification(1, 121);
    NCHW_LKOM* k = Collective(v121, 5, "K", {{1, 1.0, 1.35}, {2, 1.0, 1.5}});
    const std::string rows = "        1 1.000000 1.350000 /\n        2 1.000000 1.500000 /\n";
    EXPECT_EQ(Lkom(v121, k, 0), "    5 0 2 '" + Pad("K", 30) + "' 1 /\n    0 2 0 1.300000 0.900000 \n / #EOF\n" + rows);
    NCHW_LKOM* a = Collective(v121, 6, "KA", {{1, 1.0, 1.0}, {3, 1.0, 1.0}});
    EXPECT_EQ(Lkom(v121, a, 256), "    6 256 2 '" + Pad("KA", 30) +
                                      "' 1 /\n    0 2 0 1.000000 1.100000 \n / #EOF\n"
                                      "        1 1.000000 1.000000 /\n        3 1.000000 1.000000 /\n");
    NCHW_DATA* v225 = Verification(2, 225);
    NCHW_LKOM* k225 = Collective(v225, 5, "K", {{1, 1.0, 1.35}, {2, 1.0, 1.5}});
    EXPECT_EQ(Lkom(v225, k225, 0),
              "    5 0 2 '" + Pad("K", 30) + "' 1 /\n    0 3 0 1.300000 0.900000 1.250000 \n / #EOF\n" + rows);
    NCHW_DATA* v224 = Verification(3, 224);
    NCHW_LKOM* k224 = Collective(v224, 5, "K", {{1, 1.0, 1.35}, {2, 1.0, 1.5}});
    EXPECT_EQ(Lkom(v224, k224, 0), "    5 0 2 '" + Pad("K", 30) + "' 1 /\n    0 3 0 1.00 1.00 1.00 \n / #EOF\n" + rows);
    // No rows: kmod 0.
    NCHW_LKOM* none = Collective(v121, 7, "leer", {});
    EXPECT_EQ(Lkom(v121, none, 0), "    7 0 0 '" + Pad("leer", 30) + "' 1 /\n    0 2 0 1.300000 0.000000 \n / #EOF\n");
}

// Wind (category 8) of automatic class takes the mean of "kurz" 0.9 and "sehr kurz"
// 1.1 = 1.0 where the annex switches it on; otherwise the kmod of its class (3: 0.9).
TEST_F(HolzExport, WindKmodMean) {
    EINW_DATA* w = Action("W", EINW_KIND_VERAENDERLICH, 8, 3, 1);
    Case("Wind", w);
    Build_Lastauswahl_Tables(0);
    const SEL_EINW* wind = Find_Einw_SelEntry(w->number);
    ASSERT_NE(wind, nullptr);
    EXPECT_DOUBLE_EQ(Kmod_EC5_of_Einw(wind), 0.9);
    NAD_Get_EC5()->kmod_short_mean = 1;
    EXPECT_DOUBLE_EQ(Kmod_EC5_of_Einw(wind), 1.0);
    NCHW_DATA* v = Verification(1, 225);
    NCHW_LKOM* k = Collective(v, 1, "W", {{1, 1.0, 1.35}, {4, 1.0, 1.5}});
    EXPECT_NE(Lkom(v, k, 0).find("    0 3 0 1.300000 1.000000 1.250000 \n"), std::string::npos);
    // A wind action of fixed class keeps its class's kmod.
    Lastauswahl.einw.entries[wind->index].kled_auto = 0;
    EXPECT_DOUBLE_EQ(Kmod_EC5_of_Einw(wind), 0.9);
}

// DIN deflection (type 122, kdef 0.6 of the library): part A zeroes the permanent row;
// part B adds b = ψ2 kdef: G b = 1 x 0.6 (ψ2 of a permanent action is 1) in both ψ,
// Q (ψ2 0.3) b = 0.18: 1.18 and 0.88.
TEST_F(HolzExport, DeflectionDIN) {
    NCHW_DATA* v = Verification(1, 122);
    NCHW_EXTR* e = Rule_G_Q(v);
    EXPECT_EQ(Extr(v, e, 1), "    1 1 2 '" + Pad("R", 30) + "' 2 /\n"
                             "    2 / \n"
                             "    1 1 2 'Teil A: wQ,inst < wA,req' 1 /\n"
                             "    1 0 0   1 \n"
                             "   1    0.00  0.00   0.00  0.00\n"
                             "   2    1.00  0.70   1.50  0.00\n"
                             "    2 1 2 'Teil B: wfin - wG,inst < wB,req' 1 /\n"
                             "    1 0 0   2 \n"
                             "   1    0.60  0.60   1.35  1.00\n"
                             "   2    1.18  0.88   1.50  0.00\n"
                             " / #EOF\n" + rows_default_);
}

// Final deflection (type 123): γ x (1 + kdef) = x 1.6: 1.35 -> 2.16, 1.5 -> 2.4.
TEST_F(HolzExport, FinalDeflection) {
    NCHW_DATA* v = Verification(1, 123);
    NCHW_EXTR* e = Rule_G_Q(v);
    EXPECT_EQ(Extr(v, e, 1), "    1 1 2 '" + Pad("R", 30) + "' /\n"
                             "        1 1.000000 1.000000 2.160000 1.600000 /\n"
                             "        2 1.000000 0.700000 2.400000 0.000000 /\n");
}

// EC5 deflection (type 222, annex kdef 0.8) with options 3 and 4 only: part B is part
// 1, part C part 2. B: G 1 + kdef = 1.8 in both ψ; Q ψ_dom 1 + 0.3 x 0.8 = 1.24, ψ_sub
// 0.7 + 0.24 = 0.94. C characteristic: as B. C quasi-permanent: ψ = ψ2 (G 1.0, Q
// 0.3), γ x 1.8: 1.35 -> 2.43, 1.0 -> 1.80, 1.5 -> 2.70.
TEST_F(HolzExport, DeflectionEC5Parts) {
    NCHW_DATA* v = Verification(1, 222);
    NCHW_EXTR* e = Rule_G_Q(v);
    v->option_value[2] = 0;
    v->option_value[3] = 1;
    v->option_value[4] = 1;
    const std::string head = "    1 1 2 '" + Pad("R", 30) + "' 2 /\n"
                             "    2 / \n"
                             "    1 1 2 'Teil B: wfin' 1 /\n"
                             "    1 0 0   2 \n"
                             "   1    1.80  1.80   1.35  1.00\n"
                             "   2    1.24  0.94   1.50  0.00\n"
                             "    2 1 2 'Teil C: wnet,fin' 1 /\n"
                             "    1 0 0   3 \n";
    EXPECT_EQ(Extr(v, e, 1), head +
                                 "   1    1.80  1.80   1.35  1.00\n"
                                 "   2    1.24  0.94   1.50  0.00\n"
                                 " / #EOF\n" + rows_default_);
    NAD_Get_EC5()->w_net_fin_combination = 0;
    EXPECT_EQ(Extr(v, e, 1), head +
                                 "   1    1.00  1.00   2.43  1.80\n"
                                 "   2    0.30  0.30   2.70  0.00\n"
                                 " / #EOF\n" + rows_default_);
    // All three parts: A unchanged as part 1.
    v->option_value[2] = 1;
    const std::string all = Extr(v, e, 1);
    EXPECT_NE(all.find("    3 / \n    1 1 2 'Teil A: winst' 1 /\n    1 0 0   1 \n   1    1.00  1.00   1.35  1.00\n"),
              std::string::npos);
    EXPECT_NE(all.find("    3 1 2 'Teil C: wnet,fin' 1 /\n"), std::string::npos);
}

// Fire (type 224): marker 1 and the fire factor; unknown types the default form.
TEST_F(HolzExport, FireAndDefault) {
    NCHW_DATA* v = Verification(1, 224);
    NAD_Get_EC5()->gamma_M_fire = 1.05;
    EXPECT_EQ(Extr(v, Rule_G_Q(v), 1),
              "    1 1 2 '" + Pad("R", 30) + "' 1 /\n    0 3 0 1.05 1.00 1.05 \n / #EOF\n" + rows_default_);
    NCHW_DATA* w = Verification(2, 500);
    EXPECT_EQ(Extr(w, Rule_G_Q(w), 1), "    1 1 2 '" + Pad("R", 30) + "' /\n" + rows_default_);
}

// The five classes and a row whose action is not found (0.01) give the most cases
// there can be, six, in ascending order; a class outside 0..4 (kmod 0) belongs to no
// case and still stands in the closing rows.
TEST_F(HolzExport, AtMostSixCases) {
    Nchw_Globals.kmod[4] = 1.2;
    int kleds[] = {0, 1, 2, 3, 4, 7};
    for (int i = 0; i < 6; ++i) {
        EINW_DATA* a = Action("V", EINW_KIND_VERAENDERLICH, 1, kleds[i]);
        Case("V", a);
    }
    Build_Lastauswahl_Tables(0);
    // Actions 4..9 have the classes above; 99 does not exist.
    NCHW_DATA* v = Verification(1, 121);
    NCHW_EXTR* e = Rule(v, 1, "R", 0,
                        {{4, 1, 1, 1, 1}, {5, 1, 1, 1, 1}, {6, 1, 1, 1, 1}, {7, 1, 1, 1, 1}, {8, 1, 1, 1, 1},
                         {9, 1, 1, 1, 1}, {99, 1, 1, 1, 1}});
    const KMOD_CASES c = Group_Kmod_Cases(e, 0);
    ASSERT_EQ(c.n, 6);
    const double kmod[6] = {0.01, 0.6, 0.7, 0.8, 0.9, 1.2};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(c.kmod[i], kmod[i]);
    const std::vector<int> cases = {2, 3, 4, 5, 6, 0, 1};
    EXPECT_EQ(c.row_case, cases);
    const std::string out = Extr(v, e, 1);
    EXPECT_NE(out.find("    1 1 1 'Fall 1 (kmod=0.01)' 1 /\n"), std::string::npos);
    EXPECT_NE(out.find("    6 1 6 'Fall 6 (kmod=1.20)' 1 /\n"), std::string::npos);
}

} // namespace
