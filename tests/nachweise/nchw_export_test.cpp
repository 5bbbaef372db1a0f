// The block "#NACHWEISE": which verifications are written, the head line, the option
// line by button id, the objects by mode, the flags of special and earthquake loads,
// and the option conversions.
#include <gtest/gtest.h>

#include <string>

#include "export_fresh.h"
#include "lastauswahl.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "nchw_export.h"
#include "nchw_globals.h"
#include "test_support.h"

namespace {

class NchwExport : public ExportFresh {
protected:
    // G (permanent, category 11: ψ 1, load case 1) and Q (variable, category 1, load
    // case 2).
    void Model_G_Q() {
        EINW_DATA* g = Action("G", EINW_KIND_STAENDIG, 11, 0);
        EINW_DATA* q = Action("Q", EINW_KIND_VERAENDERLICH, 1, 2);
        Case("Eigengewicht", g);
        Case("Nutzlast", q);
        Build_Lastauswahl_Tables(0);
    }
    static std::string Export(int linear = 1, int nonlinear = 1) {
        return j7test::Written([&](FILE* f) { Export_Nachweise_Default(f, linear, nonlinear); });
    }
};

TEST_F(NchwExport, NoVerificationGivesOnlyTheFrame) {
    EXPECT_EQ(Export(), "\n#NACHWEISE\n 0 /\n");
    Model_G_Q();
    EXPECT_EQ(Export(), "\n#NACHWEISE\n 0 /\n");
}

// Only verification 3 has something to verify and a mode that is asked for; 6 shows 0
// rules in its head line while extr_enabled is 0.
TEST_F(NchwExport, WhichVerificationsAreWritten) {
    Model_G_Q();
    NCHW_TYP linear = Plain_Type(900, 1), nonlinear = Plain_Type(901, 2), both = Plain_Type(902, 3);
    NCHW_DATA* v1 = Verification(1, &linear, "inaktiv");
    v1->active = 0;
    Collective(v1, 1, "K", {{1, 1.0, 1.35}});
    Verification(2, &linear, "leer");
    NCHW_DATA* v3 = Verification(3, &both, "mit Kollektiv");
    Collective(v3, 1, "K1", {{1, 1.0, 1.35}, {2, 0.7, 1.5}});
    NCHW_DATA* v4 = Verification(4, &nonlinear, "nichtlinear");
    Collective(v4, 1, "K", {{1, 1.0, 1.35}});
    NCHW_DATA* v5 = Verification(5, &linear, "nur Regeln");
    Rule(v5, 1, "R", 0, {{1, 1.0, 1.0, 1.35, 1.0}});
    NCHW_DATA* v6 = Verification(6, &linear, "Regel und Kollektiv");
    Rule(v6, 1, "R", 0, {{1, 1.0, 1.0, 1.35, 1.0}});
    Collective(v6, 1, "K", {{2, 1.0, 1.5}});
    Nchw_Globals.extr_enabled = 0;

    const std::string expected = "\n#NACHWEISE\n"
                                 " 3 902 0 1 0 '" + Pad("mit Kollektiv", 50) + "' 0 /\n /\n /\n"
                                 "    1 0 2 '" + Pad("K1", 30) + "' /\n"
                                 "        1 1.000000 1.350000 /\n"
                                 "        2 0.700000 1.500000 /\n"
                                 " 6 900 0 1 0 '" + Pad("Regel und Kollektiv", 50) + "' 0 /\n /\n /\n"
                                 "    1 0 1 '" + Pad("K", 30) + "' /\n"
                                 "        2 1.000000 1.500000 /\n"
                                 " 0 /\n";
    EXPECT_EQ(Export(1, 0), expected);

    // With rules enabled and both modes asked for, 4, 5 and 6 are written; 5 and 6 with
    // their rule (flag 1: the rows name actions).
    Nchw_Globals.extr_enabled = 1;
    const std::string out = Export();
    EXPECT_NE(out.find(" 4 901 0 1 0 '"), std::string::npos);
    EXPECT_NE(out.find(" 5 900 1 0 0 '" + Pad("nur Regeln", 50) + "' 0 /\n /\n /\n"
                       "    1 1 1 '" + Pad("R", 30) + "' /\n"
                       "        1 1.000000 1.000000 1.350000 1.000000 /\n"),
              std::string::npos);
    EXPECT_NE(out.find(" 6 900 1 1 0 '"), std::string::npos);
    EXPECT_EQ(out.find(" 1 900 "), std::string::npos);
    EXPECT_EQ(out.find(" 2 900 "), std::string::npos);
}

// A name that holds an apostrophe (read from another program's file; the editors store a
// backquote) is written with the backquote: the apostrophe ends the names of the block.
TEST_F(NchwExport, AnApostropheOfANameIsWrittenAsTheBackquote) {
    Model_G_Q();
    NCHW_TYP linear = Plain_Type(900, 1);
    NCHW_DATA* v = Verification(3, &linear, "Wand 'A'");
    Collective(v, 1, "K 'B'", {{1, 1.0, 1.35}});
    Rule(v, 1, "R 'C'", 0, {{1, 1.0, 1.0, 1.35, 1.0}});
    Nchw_Globals.extr_enabled = 1;
    const std::string out = Export(1, 0);
    EXPECT_NE(out.find(" 3 900 1 1 0 '" + Pad("Wand `A`", 50) + "' 0 /\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" '" + Pad("R `C`", 30) + "' /\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" '" + Pad("K `B`", 30) + "' /\n"), std::string::npos) << out;
    EXPECT_STREQ(v->name, Pad("Wand 'A'", 50).c_str());  // the model keeps its name
}

struct Button {
    int id, element, value;
};

// Option lines by button id: a check box puts its value on its id (a later one wins),
// an alternative button only on an id that has none yet, text lines and ids above 99
// do not count.
TEST_F(NchwExport, OptionLineByButtonId) {
    const int L = NCHW_ELEMENT_CHECK, A = NCHW_ELEMENT_ALTERNATIVE, T = NCHW_ELEMENT_TEXT;
    struct Case {
        std::vector<Button> buttons;
        const char* line;
    } cases[] = {
        {{}, " /\n"},
        {{{1, T, 0}}, " /\n"},
        {{{2, L, 7}, {4, A, 5}, {4, A, 9}, {3, T, 1}}, " 0 7 0 5 /\n"},
        {{{1, A, 2}, {1, L, 3}}, " 3 /\n"},
        {{{1, L, 3}, {1, A, 2}}, " 3 /\n"},
        {{{1, L, 3}, {1, L, 4}}, " 4 /\n"},
        {{{100, L, 3}, {3, A, 6}}, " 0 0 6 /\n"},
    };
    for (const Case& c : cases) {
        NCHW_TYP t = Plain_Type(900);
        NCHW_DATA v{};
        v.typ = &t;
        t.n_buttons = static_cast<int>(c.buttons.size());
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            t.buttons[i].id = c.buttons[i].id;
            t.buttons[i].element = c.buttons[i].element;
            v.option_value[i] = c.buttons[i].value;
        }
        EXPECT_EQ(j7test::Written([&](FILE* f) { Write_Nachweis_Options(&v, f); }), c.line) << c.line;
    }
}

// Three object kinds in modes 0, 1, 2: five objects of kind 0, none of kind 1, two of
// the three listed for kind 2 (object 99 is gone from the host's table); seven in the
// head line, listed in table order. A kind id outside 0..8 has no objects.
TEST_F(NchwExport, ObjectsByMode) {
    Model_G_Q();
    Init_Nchw_Object_Table(0, 5);
    for (int n = 11; n <= 15; ++n) Add_Nchw_Object(0, n, "Bauteil");
    Init_Nchw_Object_Table(1, 3);
    for (int n = 1; n <= 3; ++n) Add_Nchw_Object(1, n, "Platte");
    Init_Nchw_Object_Table(2, 3);
    for (int n = 21; n <= 23; ++n) Add_Nchw_Object(2, n, "Stab");
    NCHW_TYP t = Plain_Type(900);
    t.n_object_kinds = 3;
    const int ids[3] = {0, 1, 2}, modes[3] = {0, 1, 2};
    for (int k = 0; k < 3; ++k) {
        t.object_kind_id[k] = ids[k];
        t.object_default_mode[k] = modes[k];
    }
    NCHW_DATA* v = Verification(1, &t, "Objekte");
    v->object_list[2] = static_cast<int*>(std::malloc(4 * sizeof(int)));
    const int list[4] = {3, 23, 99, 21};
    std::memcpy(v->object_list[2], list, sizeof list);
    Collective(v, 1, "K", {{1, 1.0, 1.35}});

    NCHW_TYP outside = Plain_Type(903);
    outside.n_object_kinds = 2;
    outside.object_kind_id[0] = 12;
    outside.object_default_mode[0] = 0;
    outside.object_kind_id[1] = -1;
    outside.object_default_mode[1] = 2;
    NCHW_DATA* w = Verification(2, &outside, "fremde Art");
    w->object_list[1] = static_cast<int*>(std::malloc(2 * sizeof(int)));
    w->object_list[1][0] = 1;
    w->object_list[1][1] = 11;
    Collective(w, 1, "K", {{1, 1.0, 1.35}});

    const std::string out = Export();
    EXPECT_NE(out.find(" 1 900 0 1 7 '"), std::string::npos);
    EXPECT_NE(out.find("        1 1.000000 1.350000 /\n"
                       "    11 0 /\n    12 0 /\n    13 0 /\n    14 0 /\n    15 0 /\n"
                       "    21 2 /\n    23 2 /\n 2 903 0 1 0 '"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("' 0 /\n /\n /\n    1 0 1 '" + Pad("K", 30) + "' /\n        1 1.000000 1.350000 /\n 0 /\n"),
              std::string::npos);
    ASSERT_NE(v->object_list[2], nullptr);
    EXPECT_EQ(v->object_list[2][0], 2);
    EXPECT_EQ(v->object_list[2][1], 21);
    EXPECT_EQ(v->object_list[2][2], 23);
    EXPECT_EQ(w->object_list[1], nullptr);
}

// Flags: 1 action basis, 16 DIN 18800, 256 special loads, 512 earthquake loads.
TEST_F(NchwExport, FlagsOfSpecialAndEarthquakeLoads) {
    EINW_DATA* g = Action("G", EINW_KIND_STAENDIG, 0, 0);
    EINW_DATA* s = Action("Anprall", EINW_KIND_SONDERLAST, 0, 4);
    EINW_DATA* e = Action("Erdbeben", EINW_KIND_ERDBEBEN, 0, 4);
    Case("Eigengewicht", g);
    Case("Anprall", s);
    Case("Erdbeben", e);
    Build_Lastauswahl_Tables(0);
    NCHW_TYP t = Plain_Type(900);
    NCHW_DATA* v = Verification(1, &t);
    Collective(v, 1, "K1", {{1, 1.0, 1.35}});
    Collective(v, 2, "K2", {{1, 1.0, 1.0}, {2, 1.0, 1.0}});
    Collective(v, 3, "K3", {{1, 1.0, 1.0}, {3, 1.0, 1.0}});
    Collective(v, 4, "K4", {{2, 1.0, 1.0}, {3, 1.0, 1.0}});
    Rule(v, 1, "R1", 0, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 1.0, 1.0, 1.0}});
    Rule(v, 2, "R2", 1, {{3, 1.0, 1.0, 1.0, 1.0}}, NCHW_RULE_DIN18800);
    Rule(v, 3, "R3", 1, {{1, 1.0, 1.0, 1.35, 1.0}});
    const std::string out = Export();
    EXPECT_NE(out.find(" 1 900 3 4 0 '"), std::string::npos);
    EXPECT_NE(out.find("    1 257 2 '" + Pad("R1", 30) + "' /\n"), std::string::npos);
    EXPECT_NE(out.find("    2 528 1 '" + Pad("R2", 30) + "' /\n"), std::string::npos);
    EXPECT_NE(out.find("    3 0 1 '" + Pad("R3", 30) + "' /\n"), std::string::npos);
    EXPECT_NE(out.find("    1 0 1 '" + Pad("K1", 30) + "' /\n"), std::string::npos);
    EXPECT_NE(out.find("    2 256 2 '" + Pad("K2", 30) + "' /\n"), std::string::npos);
    EXPECT_NE(out.find("    3 512 2 '" + Pad("K3", 30) + "' /\n"), std::string::npos);
    EXPECT_NE(out.find("    4 768 2 '" + Pad("K4", 30) + "' /\n"), std::string::npos);
}

// A host's own writers replace the library's; null writers select the default table.
int Own_Extr(FILE* f, NCHW_DATA* v, void*, int flags) { return std::fprintf(f, "E %d %d\n", v->number, flags); }
int Own_Lkom(FILE* f, NCHW_DATA*, void* k, int flags) {
    return std::fprintf(f, "L %d %d\n", static_cast<NCHW_LKOM*>(k)->number, flags);
}
int Own_Gen(FILE* f, NCHW_DATA*, void*, int flags) { return std::fprintf(f, "G %d\n", flags); }

TEST_F(NchwExport, HostWriters) {
    Model_G_Q();
    NCHW_TYP t = Plain_Type(900);
    NCHW_DATA* v = Verification(7, &t);
    Rule(v, 1, "R", 1, {{2, 1.0, 0.7, 1.5, 0.0}});
    Collective(v, 4, "K", {{2, 1.0, 1.5}});
    const NCHW_EXPORT_OPS own = {Own_Extr, Own_Lkom, Own_Gen};
    const std::string out = j7test::Written([&](FILE* f) { EXPECT_GT(Export_Nachweise(f, 1, 1, &own), 0); });
    EXPECT_EQ(out, "\n#NACHWEISE\n 7 900 1 1 0 '" + Pad("Nachweis", 50) + "' 0 /\n /\n /\nE 7 0\nL 4 0\n 0 /\n");
}

// The collectives of one generation rule by position: the probe's sample rule yields
// four (G and Q leading in turn); positions that do not exist write nothing.
TEST_F(NchwExport, CollectivesOfOneGenerationRule) {
    Model_G_Q();
    NCHW_DATA* v = Verification(1, 500);
    for (int i = 0; i < Lastauswahl.einw.count; ++i) Lastauswahl.einw.entries[i].selected = 0;
    ASSERT_NE(New_Standard_LkomGen(v), nullptr);
    int n = -1;
    const std::string out = j7test::Written([&](FILE* f) { n = Export_LkomGen_Lkoms(0, 0, f); });
    EXPECT_EQ(n, 4);
    EXPECT_EQ(out.rfind(" 4 /\n    1 0 1 '" + Pad("LK 1 (auto)", 30) + "' /\n        1 1.000000 1.350000 /\n", 0), 0u);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
    const int bad[4][2] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
    for (const auto& p : bad)
        EXPECT_EQ(j7test::Written([&](FILE* f) { EXPECT_EQ(Export_LkomGen_Lkoms(p[0], p[1], f), 0); }), "");
    EXPECT_EQ(Export_LkomGen_Lkoms(0, 0, nullptr), 0);
}

// Type 500 of the shipped file: buttons 1 text, 2 and 3 alternatives, 4 and 5 check
// boxes (indexes 0..4).
TEST_F(NchwExport, OptionConversions) {
    const int by_index[5] = {10, 20, 30, 40, 50};
    int by_id[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Nchw_Options_By_Id(500, by_index, 5, by_id, 6), 4);  // last id found: 5
    const int expected_by_id[6] = {0, 20, 30, 40, 50, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(by_id[i], expected_by_id[i]) << i;
    // Only the first three buttons take part: ids 2 and 3.
    EXPECT_EQ(Nchw_Options_By_Id(500, by_index, 3, by_id, 6), 2);
    EXPECT_EQ(by_id[3], 0);

    const int values[5] = {1, 2, 3, 4, 5};
    int out[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(Nchw_Options_By_Index(500, values, 5, out, 5), 5);
    const int expected_by_index[5] = {0, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i], expected_by_index[i]) << i;
    EXPECT_EQ(Nchw_Options_By_Index(500, values, 5, out, 2), 2);

    EXPECT_EQ(Nchw_Options_By_Id(4711, by_index, 5, by_id, 6), 0);
    EXPECT_EQ(by_id[1], 0);
    EXPECT_EQ(Nchw_Options_By_Index(4711, values, 5, out, 5), 0);
}

} // namespace
