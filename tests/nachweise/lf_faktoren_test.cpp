// Load-case factor records and their standard content for bridge structures.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "colours.h"
#include "core_charset.h"
#include "einw_model_fixture.h"
#include "sel_fresh.h"
#include "test_support.h"
#include "view_area.h"

namespace {

using F = Einw_Model_Fixture;

struct Row {
    int number;
    double psi, gamma, factor;
};

std::string Text(const LF_FAKTOREN* r) {
    if (!r) return "null";
    std::string s = "type " + std::to_string(r->type) + "\n";
    char line[96];
    for (int i = 0; i < r->count; ++i) {
        std::snprintf(line, sizeof line, "%d: %.4g x %.4g = %.4g\n", r->rows[i].number, r->rows[i].psi,
                      r->rows[i].gamma, r->rows[i].factor);
        s += line;
    }
    return s;
}

std::string Text(int type, const std::vector<Row>& rows) {
    LF_FAKTOREN r{static_cast<int>(rows.size()), type, nullptr};
    std::vector<LF_FAKTOR_ROW> storage;
    for (const Row& row : rows) storage.push_back({row.number, row.psi, row.gamma, row.factor});
    r.rows = storage.data();
    return Text(&r);
}

// A record the way a host hands one over (freed by the functions that consume it).
LF_FAKTOREN* Record(int type, const std::vector<Row>& rows) {
    std::string text = " " + std::to_string(rows.size()) + " " + std::to_string(type) + "\n";
    for (const Row& row : rows) {
        char line[64];
        std::snprintf(line, sizeof line, " %d %.2f %.2f\n", row.number, row.psi, row.gamma);
        text += line;
    }
    j7test::TextFile file(text);
    return Read_LF_Faktoren(file.get(), nullptr);
}

// Bridge folders of one variable action, by code (101 + bridge type):
//   three "Hauptspur" folders (116) with load cases 1, 2, 3;
//   "Flächenüberlast einer Hauptspur" (117): 4; "Tandem-Stellung" (118): 5;
//   "alternative UIC71-Stellungen" (123): 6, 7; "SW/0" (124): 8, 9, 10; "SW/2" (125): 11;
//   code 110: 12; code 130: 13; load case 14 outside folders.
class LF_Faktoren_Test : public SelFresh {
protected:
    void SetUp() override {
        SelFresh::SetUp();
        EINW_DATA* a = F::Action("Verkehr", EINW_KIND_VERAENDERLICH, 4);
        const struct {
            int subtype, cases;
        } folders[] = {{15, 1}, {15, 1}, {15, 1}, {16, 1}, {17, 1}, {22, 2}, {23, 3}, {24, 1}, {9, 1}, {29, 1}};
        for (const auto& f : folders) {
            EINW_ORDNER* o = F::Folder("Ordner", a, nullptr, EINW_ORDNER_BRUECKE, f.subtype);
            for (int i = 0; i < f.cases; ++i) F::Case("LF", a, o);
        }
        F::Case("frei", a, nullptr);
        // ψ 1 everywhere except code 110 (ψ 0) and code 130 (0.6); γ 1.5 everywhere
        for (int i = 0; i < STANDARD_FAKTOR_N; ++i) {
            psi_[i] = 1.0;
            gamma_[i] = 1.5;
        }
        psi_[110 - 101] = 0.0;
        psi_[130 - 101] = 0.6;
    }
    double psi_[40] = {};
    double gamma_[40] = {};
};

TEST_F(LF_Faktoren_Test, NullBeforeTheTablesAreSet) {
    EXPECT_EQ(Build_Standard_Lastfall_Faktoren(), nullptr);
    EXPECT_EQ(LF_Faktoren_Edit.standard_available, 0);
    Set_Standard_Faktor_Tables(0, psi_, gamma_);
    Set_Standard_Faktor_Tables(-3, psi_, gamma_);
    EXPECT_EQ(Build_Standard_Lastfall_Faktoren(), nullptr);
}

// γ divided by the number of alternatives: three "Hauptspur" folders for the surface
// overload (1.5 / 3 = 0.5), one tandem load case (1.5), two UIC71 load cases (0.75),
// three SW/0 load cases (0.5), one SW/2 load case (1.5). Code 110 has ψ 0 and is left
// out; the load case outside folders keeps its empty row.
TEST_F(LF_Faktoren_Test, StandardRows) {
    Set_Standard_Faktor_Tables(30, psi_, gamma_);
    EXPECT_EQ(LF_Faktoren_Edit.standard_available, 1);
    LF_FAKTOREN* r = Build_Standard_Lastfall_Faktoren();
    EXPECT_EQ(Text(r), Text(1, {{1, 1, 1.5, 1.5},
                                {2, 1, 1.5, 1.5},
                                {3, 1, 1.5, 1.5},
                                {4, 1, 0.5, 0.5},
                                {5, 1, 1.5, 1.5},
                                {6, 1, 0.75, 0.75},
                                {7, 1, 0.75, 0.75},
                                {8, 1, 0.5, 0.5},
                                {9, 1, 0.5, 0.5},
                                {10, 1, 0.5, 0.5},
                                {11, 1, 1.5, 1.5},
                                {13, 0.6, 1.5, 0.9}}));
    Free_LF_Faktoren(r);
    // The edit rows and marks are those of the record.
    ASSERT_EQ(LF_Faktoren_Edit.n_rows, 14);
    EXPECT_EQ(Find_Lastfall_SelEntry(12)->selected, 0);
    EXPECT_EQ(Find_Lastfall_SelEntry(14)->selected, 0);
    EXPECT_EQ(Find_Lastfall_SelEntry(4)->selected, 1);
    EXPECT_DOUBLE_EQ(LF_Faktoren_Edit.rows[3].gamma, 0.5);
    EXPECT_EQ(LF_Faktoren_Edit.rows[13].psi, 0.0);
}

// One "Hauptspur" folder, and none: the overload keeps its γ.
TEST_F(LF_Faktoren_Test, FewerAlternatives) {
    Set_Standard_Faktor_Tables(30, psi_, gamma_);
    // two "Hauptspur" folders go; their load cases stay outside folders
    for (EINW_LASTFALL* l = Einw_Model.lastfaelle.first; l; l = l->next)
        if (l->number <= 2) l->folder = nullptr;
    Remove_Ordner(Einw_Model.ordner.first);
    Remove_Ordner(Einw_Model.ordner.first);
    LF_FAKTOREN* r = Build_Standard_Lastfall_Faktoren();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rows[1].number, 4);
    EXPECT_EQ(r->rows[1].gamma, 1.5);
    Free_LF_Faktoren(r);
}

// Only the first 30 values are copied; fewer leave the others as they were.
TEST_F(LF_Faktoren_Test, TableCounts) {
    for (int i = 30; i < 40; ++i) psi_[i] = gamma_[i] = 99.0;
    Set_Standard_Faktor_Tables(40, psi_, gamma_);
    LF_FAKTOREN* r = Build_Standard_Lastfall_Faktoren();
    EXPECT_EQ(r->rows[r->count - 1].number, 13);
    EXPECT_DOUBLE_EQ(r->rows[r->count - 1].factor, 0.9);
    Free_LF_Faktoren(r);
    // five values: code 110 (entry 9) and code 130 keep ψ 0 and 0.6
    double psi5[5] = {2, 2, 2, 2, 2};
    Set_Standard_Faktor_Tables(5, psi5, gamma_);
    r = Build_Standard_Lastfall_Faktoren();
    EXPECT_EQ(r->count, 12);
    EXPECT_DOUBLE_EQ(r->rows[r->count - 1].psi, 0.6);
    Free_LF_Faktoren(r);
}

TEST_F(LF_Faktoren_Test, LoadAndMake) {
    LF_FAKTOREN* user = Record(0, {{7, 0.8, 1.0, 0}, {3, 1.0, 1.35, 0}, {99, 1, 1, 0}});
    Build_Lastauswahl_Tables(0);
    Load_LF_Faktoren(user);
    EXPECT_EQ(LF_Faktoren_Edit.n_rows, 14);
    EXPECT_EQ(Find_Lastfall_SelEntry(3)->selected, 1);
    EXPECT_EQ(Find_Lastfall_SelEntry(7)->selected, 1);
    EXPECT_EQ(Find_Lastfall_SelEntry(1)->selected, 0);
    // a record of the current type in selection-table order; the old one is freed
    LF_Faktoren_Edit.type = 0;
    LF_FAKTOREN* made = Make_LF_Faktoren(user);
    EXPECT_EQ(Text(made), Text(0, {{3, 1.0, 1.35, 1.35}, {7, 0.8, 1.0, 0.8}}));
    Free_LF_Faktoren(made);
    // nothing marked: no rows
    Load_LF_Faktoren(nullptr);
    made = Make_LF_Faktoren(nullptr);
    EXPECT_EQ(made->count, 0);
    EXPECT_EQ(made->rows, nullptr);
    Free_LF_Faktoren(made);
}

TEST_F(LF_Faktoren_Test, Prepare) {
    // user-defined: rebuilt over the current load cases
    LF_FAKTOREN* r = Prepare_LF_Faktoren(Record(0, {{5, 0.5, 2.0, 0}, {50, 1, 1, 0}}));
    EXPECT_EQ(Text(r), Text(0, {{5, 0.5, 2.0, 1.0}}));
    EXPECT_EQ(LF_Faktoren_Edit.type, 0);
    Free_LF_Faktoren(r);
    // standard without tables, another type, none: null and user-defined
    for (int type : {1, 2, -1}) {
        LF_Faktoren_Edit.type = 1;
        EXPECT_EQ(Prepare_LF_Faktoren(Record(type, {{5, 1, 1, 0}})), nullptr) << type;
        EXPECT_EQ(LF_Faktoren_Edit.type, 0);
    }
    EXPECT_EQ(Prepare_LF_Faktoren(nullptr), nullptr);
    EXPECT_EQ(Find_Lastfall_SelEntry(5)->selected, 0);
    // with tables: a standard record is built anew, also for none
    Set_Standard_Faktor_Tables(30, psi_, gamma_);
    r = Prepare_LF_Faktoren(Record(1, {{5, 1, 1, 0}}));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, 1);
    EXPECT_EQ(r->count, 12);
    EXPECT_EQ(LF_Faktoren_Edit.type, 1);
    Free_LF_Faktoren(r);
    r = Prepare_LF_Faktoren(nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 12);
    Free_LF_Faktoren(r);
}

TEST_F(LF_Faktoren_Test, Reset) {
    LF_Faktoren_Edit.type = 1;
    EXPECT_EQ(Reset_LF_Faktoren(Record(0, {{1, 1, 1, 0}}), 0), nullptr);
    EXPECT_EQ(LF_Faktoren_Edit.type, 0);
    Set_Standard_Faktor_Tables(30, psi_, gamma_);
    LF_FAKTOREN* r = Reset_LF_Faktoren(Record(0, {{1, 1, 1, 0}}), 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, 1);
    EXPECT_EQ(LF_Faktoren_Edit.type, 1);
    Free_LF_Faktoren(r);
}

TEST_F(LF_Faktoren_Test, WriteAndRead) {
    LF_FAKTOREN* r = Record(0, {{4, 0.8, 1.0, 0}, {7, 1.0, 1.35, 0}});
    const std::string written = j7test::Written([r](FILE* f) { Write_LF_Faktoren(f, r); });
    EXPECT_EQ(written, " 2 0\n 4 0.80 1.00\n 7 1.00 1.35\n");
    j7test::TextFile file(written);
    LF_FAKTOREN* back = Read_LF_Faktoren(file.get(), r);  // r is freed
    EXPECT_EQ(Text(back), Text(0, {{4, 0.8, 1.0, 0.8}, {7, 1.0, 1.35, 1.35}}));
    Free_LF_Faktoren(back);
    EXPECT_EQ(j7test::Written([](FILE* f) { Write_LF_Faktoren(f, nullptr); }), "");
}

// Decimal points also under a German locale.
TEST_F(LF_Faktoren_Test, WrittenUnderGermanLocale) {
    LF_FAKTOREN* r = Record(1, {{4, 0.8, 1.0, 0}});
    j7test::TempDir dir;
    if (!j7test::Use_German_Locale(dir)) {
        Free_LF_Faktoren(r);
        GTEST_SKIP() << "no German locale";
    }
    const std::string written = j7test::Written([r](FILE* f) { Write_LF_Faktoren(f, r); });
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(written, " 1 1\n 4 0.80 1.00\n");
    Free_LF_Faktoren(r);
}

TEST_F(LF_Faktoren_Test, ReadingBadInput) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", "null"},
        {"x 1\n", "null"},
        {" 2\n", "null"},
        {" -1 0\n 4 1 1\n", "null"},
        {" 0 1\n", "type 1\n"},
        // a stated count never sizes the rows: they are taken as read
        {" 2147483647 0\n 4 0.5 2\n 5 1 1\n", "type 0\n4: 0.5 x 2 = 1\n5: 1 x 1 = 1\n"},
        // a row that cannot be read ends the rows
        {" 3 0\n 4 0.5 2\n five 1 1\n 6 1 1\n", "type 0\n4: 0.5 x 2 = 1\n"},
        // at most the stated count
        {" 1 0\n 4 0.5 2\n 5 1 1\n", "type 0\n4: 0.5 x 2 = 1\n"},
    };
    for (const auto& c : cases) {
        j7test::TextFile file(c.text);
        LF_FAKTOREN* old = Record(0, {{1, 1, 1, 0}});
        LF_FAKTOREN* r = Read_LF_Faktoren(file.get(), old);
        EXPECT_EQ(Text(r), c.expected) << c.text;
        Free_LF_Faktoren(r);
    }
}

// The explanatory lines by the active verification types: the three lines of the
// statement for 331..341, or for 342..380 unless one of 542..572 is active, never with
// one of 531..541; the two lines on the lanes always.
TEST_F(LF_Faktoren_Test, BridgeFactorHint) {
    const std::vector<std::string> statement = {
        "Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten"_ct,
        "ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten",
        "zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen."_ct};
    const std::vector<std::string> lanes = {
        "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte",
        "der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert."_ct};
    const struct {
        std::vector<int> active, inactive;
        bool with_statement;
    } cases[] = {
        {{}, {}, false},          {{331}, {}, true},      {{338}, {}, true},        {{341, 542}, {}, true},
        {{342}, {}, true},        {{380}, {}, true},      {{342, 542}, {}, false},  {{353, 572}, {}, false},
        {{331, 531}, {}, false},  {{342, 541}, {}, false}, {{}, {331}, false},      {{500}, {}, false},
        {{342}, {542}, true},
    };
    std::vector<NCHW_TYP> types(2);
    for (const auto& c : cases) {
        Free_All_Nachweise();
        types.assign(c.active.size() + c.inactive.size() + 1, NCHW_TYP{});
        size_t t = 0;
        for (int id : c.active) {
            types[t].id = id;
            NCHW_DATA* v = New_Nachweis();
            v->typ = &types[t++];
            v->active = 1;
        }
        for (int id : c.inactive) {
            types[t].id = id;
            NCHW_DATA* v = New_Nachweis();
            v->typ = &types[t++];
            v->active = 0;
        }
        const int area = Create_Scrollable_View_Area(10, 10, 410, 310, 0, 1);
        ASSERT_GE(area, 0);
        int y = 44;
        const int end = Print_Brueckenfaktor_Hinweis(area, &y);
        std::vector<std::string> expected = c.with_statement ? statement : std::vector<std::string>{};
        expected.insert(expected.end(), lanes.begin(), lanes.end());
        std::vector<std::string> texts;
        int line = 0;
        for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next, ++line) {
            texts.push_back(e->text);
            EXPECT_EQ(e->kind, SVA_TEXT);
            EXPECT_EQ(e->x1, 15);
            EXPECT_EQ(e->y1, 44 + 11 * line);
            EXPECT_EQ(e->font, 4098);
            EXPECT_EQ(e->colour, Nearest_Color_Index(100, 160, 180));
        }
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(end, 44 + 11 * static_cast<int>(expected.size()));
        EXPECT_EQ(y, end);
        Free_Scrollable_View_Area(area);
    }
    Free_All_Nachweise();
}

} // namespace
