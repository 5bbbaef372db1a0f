// The verification print: nothing without switches, the options graphic, rules and
// collectives by type, the compact list of collectives in its two layouts, the simple
// table, bookmarks, the annotation printer, and the whole print of the probe's timber
// host file as a golden file.
#include <gtest/gtest.h>

#include <string>

#include "export_fresh.h"
#include "holz_print.h"
#include "lastauswahl.h"
#include "lkom_liste.h"
#include "nchw_globals.h"
#include "nchw_print.h"
#include "nchw_probe.h"
#include "platform_record.h"
#include "test_support.h"

// The bytes of the list output's inline codes and symbols.
#define H "\xCE" "H"
#define R "\xCE" "r"
#define T "\xCE" "T"
#define B "\xCE" "b"
#define SUBSCRIPT "\xCE" "\\"
#define GROUP " \xCE{\xCER0xf00} "
#define PSI "\xB8"
#define GAMMA "\xC0"

namespace {

class NchwPrint : public ExportFresh {
protected:
    void SetUp() override {
        ExportFresh::SetUp();
        Nchw_Print_Settings.print_lkom_list = 0;
    }
    static std::string Print() { return j7test::Written([](FILE* f) { Print_Nachweise(f); }); }
    static std::string List(const NCHW_DATA* v) {
        return j7test::Written([&](FILE* f) { EXPECT_EQ(Print_LkomGen_Lkoms(v, nullptr, f), 1); });
    }
    // n load cases 1..n of one variable action; the special-load action's load case
    // n + 1 and the earthquake action's n + 2 when asked for.
    static void Cases(int n, bool situations = false) {
        EINW_DATA* q = Action("Q", EINW_KIND_VERAENDERLICH, 1, 3);
        for (int i = 0; i < n; ++i) Case("Q", q);
        if (!situations) return;
        Case("Anprall", Action("A", EINW_KIND_SONDERLAST, 11, 4));
        Case("Erdbeben", Action("E", EINW_KIND_ERDBEBEN, 11, 4));
    }
};

TEST_F(NchwPrint, NothingWithoutVerificationsOrSwitches) {
    Cases(1);
    Build_Lastauswahl_Tables(0);
    EXPECT_EQ(Print(), "");
    NCHW_TYP t = Plain_Type(900);
    Collective(Verification(1, &t), 1, "K", {{1, 1.0, 1.5}});
    Set_Nchw_Print_Parts(0, 0, 0);
    EXPECT_EQ(Print(), "");
    Set_Nchw_Print_Parts(0, 0, 1);
    EXPECT_NE(Print(), "");
}

// Check box (marked), two alternative buttons of group 1 whose value 2 is held by the
// group's first button: y from 0.5 cm by 0.45 cm, x = indent / 30 + 0.1 (box) and +
// 0.7 (label). Three buttons of height 0: 0.5 + 3 x 0.45 - 0.25 = 1.6 cm; a first
// button of height 10 moves everything by 10 x 0.45 / 19 = 0.236842 cm: 1.836842.
TEST_F(NchwPrint, OptionsGraphic) {
    Cases(1);
    Build_Lastauswahl_Tables(0);
    NCHW_TYP t = Plain_Type(900);
    t.n_buttons = 3;
    const int elements[3] = {NCHW_ELEMENT_CHECK, NCHW_ELEMENT_ALTERNATIVE, NCHW_ELEMENT_ALTERNATIVE};
    const int indents[3] = {30, 60, 60};
    const char* texts[3] = {"Eins", "Zwei", "Drei"};
    for (int i = 0; i < 3; ++i) {
        t.buttons[i].id = i + 1;
        t.buttons[i].element = elements[i];
        t.buttons[i].group = 1;
        t.buttons[i].value = i;
        t.buttons[i].indent = indents[i];
        std::snprintf(t.buttons[i].text, sizeof t.buttons[i].text, "%s", texts[i]);
    }
    NCHW_DATA* v = Verification(3, &t);
    v->option_value[0] = 1;
    v->option_value[1] = 2;
    const std::string graphic = "#SETFLAGS\n0\n#SHOWGRAFIC\n 0 1 0\n " H "\xCE_Nachweisoptionen zum Nachweis 3:" R
                                "\n 0 0 0\n -1\n 0 16.3 1.600000 0\n 7 4\n"
                                "34 1.100000 0.500000 Okay_Box\n2 1.700000 0.400000 \xAE" "Eins\xAF\n"
                                "34 2.100000 0.950000 Empty_Box\n2 2.700000 0.850000 \xAEZwei\xAF\n"
                                "34 2.100000 1.400000 Okay_Box\n2 2.700000 1.300000 \xAE" "Drei\xAF\n0\n";
    std::string out = Print();
    EXPECT_NE(out.find(graphic), std::string::npos) << out;
    t.buttons[0].height = 10;
    out = Print();
    EXPECT_NE(out.find(" 0 16.3 1.836842 0\n 7 4\n34 1.100000 0.736842 Okay_Box\n"), std::string::npos);
    Set_Nchw_Print_Parts(0, 1, 1);
    EXPECT_EQ(Print().find("#SHOWGRAFIC"), std::string::npos);
}

// Type 221 without rules and collectives: heading, type line, service class and the
// remark; an inactive verification is skipped and does not count.
TEST_F(NchwPrint, NothingToVerify) {
    Cases(1);
    Build_Lastauswahl_Tables(0);
    Verification(1, 221, "inaktiv")->active = 0;
    Verification(4, 221, "Holz");
    Nchw_Globals.service_class = 1;
    Set_Nchw_Print_Parts(0, 1, 1);
    const std::string out = Print();
    EXPECT_EQ(out.find("inaktiv"), std::string::npos);
    EXPECT_NE(out.find("#SHOWTABLE\n 1 2 0\n Nachweis 4: " + Pad("Holz", 50) + "\n \n " H "\xCE_EN 1995: Tragf\x84higkeit Holz:" R
                       " Holzbau nach Eurocode 5, Gruppen gleicher kmod-Werte\n 0 0 0 0 0\n"
                       "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse 2 zugeordnet\n 0 0 0 0 0\n"
                       "#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht gef\x81hrt, da ihm weder "
                       "Extremalbildungsvorschriften\n noch Lastkollektive zugeordnet sind.\n#END_OF_TEXT\n\n"),
              std::string::npos)
        << out;
    Nchw_Globals.extr_enabled = 0;
    EXPECT_NE(Print().find(" der Nachweis wird nicht gef\x81hrt, da ihm keine Lastkollektive zugeordnet sind.\n"),
              std::string::npos);
}

// A characteristic collective prints number and factor; another one ψ, γ and the
// factor. With extr_enabled 0 no rule is printed although there is one.
TEST_F(NchwPrint, CollectivesAndRules) {
    Cases(2);
    Build_Lastauswahl_Tables(0);
    NCHW_TYP t = Plain_Type(900);
    NCHW_DATA* v = Verification(2, &t);
    Collective(v, 1, "char", {{1, 1.0, 1.0}, {2, 0.8, 1.0}}, NCHW_RULE_CHARACTERISTIC);
    Collective(v, 2, "EC", {{1, 1.0, 1.5}, {2, 0.7, 1.5}});
    Rule(v, 1, "Regel", 1, {{1, 1.0, 0.7, 1.5, 0.0}}, NCHW_RULE_CHARACTERISTIC);
    const std::string out = Print();
    EXPECT_NE(out.find("#SHOWTABLE\n0 1 1\n " H "1: " + Pad("char", 30) + R " \n Lastkollektiv zum Nachweis 2   -  "
                       "negative Lastfallnummern beziehen sich auf Imperfektionen\n1 0 -1 -1 1\n6.0\n  LF      " GAMMA
                       "\n   1    1.00\n   2    0.80\n#END_OF_TEXT\n\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("1 0 -1 -1 1\n6.0\n  LF     " PSI "  *  " GAMMA " = Faktor\n   1    1.00  1.50  1.50\n"
                       "   2    0.70  1.50  1.05\n#END_OF_TEXT\n\n"),
              std::string::npos);
    EXPECT_NE(out.find(" Extremalbildungsvorschrift zum Nachweis 2" R ", Typ: benutzerdefiniert, \x9A"
                       "berlagerungsregel: charakteristisch\n1 0 -1 -1 2\n6.0 18.5\n  LF     " GAMMA T "sup" R "  " GAMMA T
                       "inf" R "\n   1    1.50  0.00\n#END_OF_TEXT\n\n"),
              std::string::npos);
    Nchw_Globals.extr_enabled = 0;
    EXPECT_EQ(Print().find("Extremalbildungsvorschrift zum"), std::string::npos);
}

// The compact list in table layout (type 121): columns per load case, the situation
// marks (a collective with both a special and an earthquake load is "A "), the largest
// kmod of its load cases (class 3 0.9, class 4 1.1) and γ_M of its situation
// (1.3 / 1.0 / 1.3); a factor of 100 or more is cut to five characters.
TEST_F(NchwPrint, CompactListTable) {
    Cases(2, true);
    Build_Lastauswahl_Tables(0);
    NCHW_DATA* v = Verification(6, 121);
    Collective(v, 1, "K1", {{1, 1.0, 1.35}, {2, 1.0, 123.45}});
    Collective(v, 2, "K2", {{3, 1.0, 1.0}, {4, 1.0, 1.0}});
    Collective(v, 3, "K3", {{4, 1.0, 1.0}});
    EXPECT_EQ(List(v), "#SHOWTABLE\n0 1 2\n " H "Lastkollektive zum Nachweis 6" R "\n"
                       " Faktorisierung der Lastf\x84lle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
                       " BS=Bemessungssituation, SV=st\x84ndig und vor\x81" "bergehend, A=au\xE1" "ergew\x94hnlich, E=Erdbeben\n"
                       "1 0 -1 -1 2\n6.0 26.7\n"
                       "  LK     1    2    3    4    BS  k" SUBSCRIPT "mod" R "  " GAMMA SUBSCRIPT "M" R "\n"
                       "    1   1.35123.4  -    -    SV  0.90 1.30\n"
                       "    2    -    -   1.00 1.00  A   1.10 1.00\n"
                       "    3    -    -    -   1.00  E   1.10 1.30\n"
                       "#END_OF_TEXT\n\n");
    // Another type: no marks, no kmod columns, one title line.
    NCHW_TYP t = Plain_Type(900);
    NCHW_DATA* w = Verification(7, &t);
    Collective(w, 1, "K1", {{2, 1.0, 1.5}});
    EXPECT_EQ(List(w), "#SHOWTABLE\n0 1 1\n " H "Lastkollektive zum Nachweis 7" R "\n"
                       " Faktorisierung der Lastf\x84lle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
                       "1 0 -1 -1 2\n6.0 26.7\n  LK     1    2    3    4 \n    1    -   1.50  -    -  \n#END_OF_TEXT\n\n");
    // No collectives: head and end only.
    NCHW_DATA* empty = Verification(8, &t);
    const std::string head_only = List(empty);
    const std::string tail = "  LK     1    2    3    4 \n#END_OF_TEXT\n\n";
    ASSERT_GT(head_only.size(), tail.size());
    EXPECT_EQ(head_only.substr(head_only.size() - tail.size()), tail);
}

// Row-wise from 25 columns for type 31, 23 for type 121, 26 for other types; the kmod
// line follows the collective's head line.
TEST_F(NchwPrint, CompactListRowWise) {
    struct Case {
        int type, columns;
        bool row_wise;
    } cases[] = {{31, 24, false}, {31, 25, true}, {121, 22, false}, {121, 23, true}, {900, 25, false}, {900, 26, true}};
    for (const Case& c : cases) {
        Free_All_Einwirkungen();
        Cases(c.columns);
        Build_Lastauswahl_Tables(0);
        NCHW_TYP t = Plain_Type(c.type);
        NCHW_DATA v{};
        v.number = 9;
        v.typ = &t;
        NCHW_LKOM* k = Collective(&v, 4, "K", {{2, 1.0, 1.5}});
        const std::string out = List(&v);
        EXPECT_EQ(out.find("1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n") != std::string::npos, c.row_wise)
            << c.type << " " << c.columns;
        if (c.row_wise && c.type == 121) {
            EXPECT_NE(out.find("  LF  Fakt.\n" GROUP B "LK 4: (SV)" R "\n" GROUP "kmod=0.90" R "\n   2  1.50\n#END_OF_TEXT\n\n"),
                      std::string::npos)
                << out;
        }
        if (c.columns > 17 && !c.row_wise) {
            EXPECT_NE(out.find("1 0 -1 -1 2 0 0 0 0 0 0 0 2\n"), std::string::npos);
        }
        Free_Lkom(k);
    }
}

// The simple table of the current collective's owner: below five load cases the
// load-case field is 24 characters (two columns of 5 and 14 blanks), then "%5d" per
// imperfection.
TEST_F(NchwPrint, SimpleTable) {
    Cases(2);
    Einw_Model_Fixture::Imperf("Schiefstellung");
    Build_Lastauswahl_Tables(0);
    EXPECT_EQ(j7test::Written([](FILE* f) { Write_Generated_Lkom_Table(f); }), "");
    NCHW_TYP t = Plain_Type(900);
    NCHW_DATA* v = Verification(1, &t);
    Collective(v, 5, "K1", {{1, 1.0, 1.35}, {-1, 1.0, 1.0}});
    Nchw_Current.lkom = Collective(v, 6, "K2", {{2, 1.0, 1.5}});
    EXPECT_EQ(j7test::Written([](FILE* f) { Write_Generated_Lkom_Table(f); }),
              "#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n6.0 30.000000\n"
              " Last-  Faktoren der Lastf\x84lle  Imperfekt.\n"
              " koll.    1    2                  1\n"
              "    1   1.35  -                 1.00\n"
              "    2    -   1.50                -  \n"
              "#END_OF_TEXT\n\n");
    Nchw_Current.lkom = nullptr;
}

// Bookmarks: explanations, per verification the titled heading (prefix, running count
// of the printed verifications, number, name) with 5 cm kept, its parts, and 17.
TEST_F(NchwPrint, Bookmarks) {
    Cases(1);
    Build_Lastauswahl_Tables(0);
    NCHW_TYP t = Plain_Type(900);
    Verification(1, &t, "aus")->active = 0;
    NCHW_DATA* v = Verification(5, &t, "Decke");
    Collective(v, 1, "K", {{1, 1.0, 1.5}});
    Set_Nchw_Print_Bookmarks(1, "Pos. 3 - ");
    platform::Clear_Recorded_Calls();
    const std::string out = Print();
    const std::string title = "Pos. 3 - 1 Nachweis 5: " + Pad("Decke", 50);
    EXPECT_NE(out.find("#SHOWTABLE\n 1 2 0\n " + title + "\n"), std::string::npos);
    std::vector<std::string> marks;
    for (const auto& c : platform::Recorded_Calls())
        if (c.name == "LQT_setBookmark" || c.name == "LQT_reserveSpaceCM")
            marks.push_back(c.name.substr(4, 3) + " " + (c.args.empty() ? "" : c.args[0]) +
                            (c.args.size() > 1 ? " " + c.args[1] : ""));
    const std::vector<std::string> expected = {"set 0 Erl\x84uterungen", "res 5", "set 16 " + title,
                                               "set 0 Lastkollektive", "set 17 (null)"};
    EXPECT_EQ(marks, expected);
}

std::string g_comments;
void Comment_Printer(FILE* f, const char* text) {
    g_comments += text;
    std::fputs("<Anmerkung>\n", f);
}

// The annotation goes through the installed printer, after the type lines; without a
// printer it is left out.
TEST_F(NchwPrint, AnnotationPrinter) {
    Cases(1);
    Build_Lastauswahl_Tables(0);
    NCHW_DATA* v = Verification(1, 121);
    v->comment = static_cast<char*>(std::malloc(16));
    std::snprintf(v->comment, 16, "%s", "Hinweis");
    Collective(v, 1, "K", {{1, 1.0, 1.5}});
    EXPECT_EQ(Print().find("<Anmerkung>"), std::string::npos);
    g_comments.clear();
    EXPECT_EQ(Set_Nchw_Comment_Printer(Comment_Printer), nullptr);
    EXPECT_NE(Print().find("zugeordnet\n 0 0 0 0 0\n<Anmerkung>\n"), std::string::npos);
    EXPECT_EQ(g_comments, "Hinweis");
}

// The kmod groups of a type-121 rule: group 1 with the permanent row, group 2 with all.
TEST_F(NchwPrint, KmodGroupTable) {
    Case("G", Action("G", EINW_KIND_STAENDIG, 11, 0));
    Cases(1);
    Build_Lastauswahl_Tables(0);
    NCHW_DATA* v = Verification(1, 121);
    NCHW_EXTR* e = Rule(v, 1, "R", 0, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
    EXPECT_EQ(j7test::Written([&](FILE* f) { Print_Extr_Kmod_Groups(f, e); }),
              GROUP B "Gruppe 1: kmod = 0.60" R "\n   1    1.00  1.00   1.35  1.00\n"
              GROUP B "Gruppe 2: kmod = 0.90" R "\n   1    1.00  1.00   1.35  1.00\n   2    1.00  0.70   1.50  0.00\n"
              "#END_OF_TEXT\n\n");
    NCHW_EXTR* none = Rule(v, 2, "leer", 0, {});
    EXPECT_EQ(j7test::Written([&](FILE* f) { Print_Extr_Kmod_Groups(f, none); }), "#END_OF_TEXT\n\n");
}

// The whole print of the probe's timber host file (the writer tests above and in the
// export derive its pieces); written in core bytes only.
TEST_F(NchwPrint, ProbePrintOfTheTimberHostFile) {
    std::string arg = J7_TEST_DATA_DIR "/nchw_probe_holz.txt";
    char name[] = "nchw_probe";
    char option[] = "--print";
    char* argv[] = {name, option, arg.data(), nullptr};
    int status = -1;
    const std::string out = j7test::Written([&](FILE* f) { status = Nchw_Probe(3, argv, f); });
    EXPECT_EQ(status, 0);
    j7test::Expect_Golden_File(out, J7_TEST_DATA_DIR "/nchw_probe_holz_print.out");
    for (unsigned char c : out) EXPECT_TRUE(c != 0xC2 && c != 0xC3 && c != 0xE2) << "UTF-8 in the list output";
}

} // namespace

// The short names above are this file's own.
#undef H
#undef R
#undef T
#undef B
#undef SUBSCRIPT
#undef GROUP
#undef PSI
#undef GAMMA
