// The combination-factor table: factorisation texts and the table print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_factor_table.h"
#include "lqt_records.h"
#include "text_list_fixture.h"

using textlisttest::Out;

namespace {

#define DOT CT_BYTE_INLINE_CODE "/." CT_BYTE_INLINE_CODE "r"

class FactorTable : public textlisttest::Writers {
protected:
    void TearDown() override {
        Lqt_Factor_Table_Free(&table);
        Writers::TearDown();
    }
    // One combination over the cases with the two factors of each.
    std::string Text(const std::vector<double>& f1, const std::vector<double>& f2, std::vector<int> numbers = {}) {
        Lqt_Factor_Table_Free(&table);
        Lqt_Factor_Table_Init(static_cast<int>(f1.size()), 1, &table);
        for (size_t i = 0; i < f1.size(); ++i) {
            table.combinations[0].factor1[i] = f1[i];
            table.combinations[0].factor2[i] = f2[i];
            if (i < numbers.size()) table.case_numbers[i] = numbers[i];
        }
        Lqt_Factor_Table_Print(nullptr, &table);
        return Lqt_Factor_Text(0);
    }
    LQT_FACTOR_TABLE table{};
};

const char* Case_Names(int i) { return i == 0 ? "G" : i == 1 ? "Q" : "W"; }
const char* Situations(int s) { return s == 1 ? "ständig"_ct : "außergew."_ct; }

} // namespace

TEST_F(FactorTable, InitFillsTheTableAndFreeEmptiesIt) {
    Lqt_Factor_Table_Init(3, 2, &table);
    EXPECT_EQ(table.extra_fields, 0);
    EXPECT_EQ(table.no_names, 1);
    EXPECT_EQ(table.no_situations, 0);
    EXPECT_EQ(table.case_count, 3);
    EXPECT_EQ(table.combination_count, 2);
    EXPECT_EQ(table.case_numbers[2], 3);
    EXPECT_EQ(table.combinations[1].name, nullptr);
    EXPECT_EQ(table.combinations[1].situation, 0);
    EXPECT_EQ(table.combinations[1].factor2[2], 1.0);
    EXPECT_EQ(table.situation_name, nullptr);
    Lqt_Factor_Table_Free(&table);
    EXPECT_EQ(table.case_count, 0);
    EXPECT_EQ(table.combination_count, 0);
    EXPECT_EQ(table.case_numbers, nullptr);
    EXPECT_EQ(table.combinations, nullptr);
}

TEST_F(FactorTable, FactorisationTexts) {
    struct Case {
        std::vector<double> f1, f2;
        std::vector<int> numbers;
        std::string want;
    };
    const Case cases[] = {
        // equal factors in brackets behind them, a single case without
        {{1.35, 1.35, 1.5}, {1, 1, 1}, {}, "1.35" DOT "(Lf1+Lf2)+1.5" DOT "Lf3"_ct},
        // a factor 0 (either one) leaves the case out
        {{1.35, 0, 1.5}, {1, 1, 1}, {}, "1.35" DOT "Lf1+1.5" DOT "Lf3"_ct},
        {{1.35, 1.35, 1.5}, {1, 0, 1}, {}, "1.35" DOT "Lf1+1.5" DOT "Lf3"_ct},
        // the case number -1 leaves the case out; other numbers name the cases
        {{1.35, 1.35, 1.35}, {1, 1, 1}, {7, -1, 9}, "1.35" DOT "(Lf7+Lf9)"_ct},
        // all factors 1: joined by "+" without brackets
        {{1, 1, 1}, {1, 1, 1}, {}, "Lf1+Lf2+Lf3"},
        // the second factor after the first; groups need both equal
        {{1.35, 1.35, 1.5}, {0.7, 0.7, 1}, {}, "1.35" DOT "0.7" DOT "(Lf1+Lf2)+1.5" DOT "Lf3"_ct},
        {{1.5, 1.5, 1}, {0.6, 1, 0.6}, {}, "1.5" DOT "0.6" DOT "Lf1+1.5" DOT "Lf2+0.6" DOT "Lf3"_ct},
        {{1, 1}, {0.6, 0.6}, {}, "0.6" DOT "(Lf1+Lf2)"_ct},
        // a group is formed where its first case stands
        {{1.5, 1.35, 1.5}, {1, 1, 1}, {}, "1.5" DOT "(Lf1+Lf3)+1.35" DOT "Lf2"_ct},
        {{0, 0}, {1, 1}, {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.f1, c.f2, c.numbers), c.want) << c.want;
}

TEST_F(FactorTable, CaseNamesFromTheFunction) {
    Lqt_Factor_Table_Init(3, 1, &table);
    table.case_name = Case_Names;
    table.combinations[0].factor1[0] = 1.35;
    table.combinations[0].factor1[1] = 1.35;
    table.combinations[0].factor1[2] = 0.9;
    Lqt_Factor_Table_Print(nullptr, &table);
    EXPECT_STREQ(Lqt_Factor_Text(0), "1.35" DOT "(G+Q)+0.9" DOT "W"_ct);
}

// Only the last table's texts exist; a negative or too large index gives "???".
TEST_F(FactorTable, TextsOfTheLastTable) {
    Text({1.35}, {1});
    EXPECT_STREQ(Lqt_Factor_Text(0), "1.35" DOT "Lf1"_ct);
    EXPECT_STREQ(Lqt_Factor_Text(1), "???");
    EXPECT_STREQ(Lqt_Factor_Text(-1), "???");
    EXPECT_STREQ(Lqt_Factor_Text(-100000), "???");
}

// Texts are kept cut to their stride: at most 74 bytes of a long text.
TEST_F(FactorTable, LongTextsAreCutToTheStride) {
    std::vector<double> f1, f2;
    for (int i = 0; i < 20; ++i) {
        f1.push_back(1.0 + 0.01 * (i + 1));
        f2.push_back(1.0);
    }
    const std::string text = Text(f1, f2);
    EXPECT_EQ(text.size(), 74u);
    EXPECT_EQ(text.substr(0, 15), "1.01" DOT "Lf1+1."_ct);
}

namespace {

void Fill(LQT_FACTOR_TABLE& t, int m) {
    for (int i = 0; i < m; ++i) {
        t.combinations[i].factor1[0] = 1.35;
        t.combinations[i].factor1[1] = i % 2 ? 1.5 : 0.0;
        t.combinations[i].situation = 1;
    }
}

} // namespace

// Up to 10 combinations: the table, then flags 896. Columns "LK" (3 wide), the names
// (widest "Schnee" + 1 = 7, widened to its title), the situations ("ständig" + 1 = 8,
// widened to its title) and the factorisations (widest shown "1.35.Lf1+1.5.Lf2" 16 + 1
// = 17); the first combination has no name.
TEST_F(FactorTable, PrintOfTwoCombinations) {
    Lqt_Factor_Table_Init(2, 2, &table);
    Fill(table, 2);
    table.no_names = 0;
    table.combinations[1].name = "Schnee";
    table.situation_name = Situations;
    const std::string got = Out([this](FILE* f) { Lqt_Factor_Table_Print(f, &table); });
    const std::string want =
        Out([](FILE* f) { LQT_setYPositionCM(f, 1, 0.1f); }) +
        "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 3\n 4.000000 17.000000 33.000000\n"
        "  " LQT_IC_REGULAR "LK  " LQT_IC_REGULAR "Bezeichnung  " LQT_IC_REGULAR "Bemessungssit.   " LQT_IC_REGULAR
        "Faktorisierung  \n"
        "   1  ???          ständig         1.35" DOT "Lf1        \n"
        "   2  Schnee       ständig         1.35" DOT "Lf1+1.5" DOT "Lf2\n"
        "#END_OF_TEXT\n"_ct +
        Out([](FILE* f) {
            LQT_setYPositionCM(f, 1, -0.4f);
            LQT_setFlags(f, 896);
        });
    EXPECT_EQ(got, want);
}

// 11 combinations: flags 640 before the table and 896 after it.
TEST_F(FactorTable, PrintOfElevenCombinations) {
    Lqt_Factor_Table_Init(2, 11, &table);
    Fill(table, 11);
    table.no_situations = 1;
    const std::string got = Out([this](FILE* f) { Lqt_Factor_Table_Print(f, &table); });
    const std::string flags640 = Out([](FILE* f) { LQT_setFlags(f, 640); });
    const std::string flags896 = Out([](FILE* f) { LQT_setFlags(f, 896); });
    EXPECT_EQ(got.substr(0, flags640.size()), flags640);
    EXPECT_EQ(got.substr(flags640.size(), 14), "#SETYPOSITION\n");
    // flags, move, 5 head lines of a two-column table, 11 rows, end, move, flags
    EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 2 + 2 + 5 + 11 + 1 + 2 + 2);
    EXPECT_EQ(got.substr(got.size() - flags896.size()), flags896);
    EXPECT_EQ(got.find("Bemessungssit."), std::string::npos);
    EXPECT_EQ(got.find("Bezeichnung"), std::string::npos);
    EXPECT_NE(got.find(" 11 "), std::string::npos);
}
