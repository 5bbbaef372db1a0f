/*
 * Checks which rule rows of EC3, EC5 and EC9 are flagged as relevant for the selected application.
 * A test usually fills entry 0 of the store's table, selects that number through the environment,
 * runs a relevance function and compares the global flag array it leaves behind. The table and the
 * arrays outlive a test, so selection has to come before the relevance call, and the tests of the
 * starting values need arrays that no relevance call has touched yet. Three sources of the answer
 * are covered: the application number, the rule strings of a detailed entry and the table's
 * no_rules flag.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "nad_application.h"
#include "nad_relevance.h"
#include "rmx_env.h"
#include "test_support.h"

namespace {

// One application entry in the store's table, selected for the environment's current
// application number (the rule strings are not copied: the literals live for the run).
void Select_Application(int number, bool detailed, const char* ec3_rule, const char* ec5_rule) {
    NAD_APP_TABLE* t = NAD_Application_Table();
    NAD_APP_ENTRY& e = t->entries[0];
    // Clears the whole entry first, so a rule string left by an earlier test, such as rules[9],
    // cannot reach the next one.
    e = NAD_APP_ENTRY{};
    e.number = number;
    e.detailed = detailed ? 1 : 0;
    e.rules[3] = const_cast<char*>(ec3_rule);
    e.rules[5] = const_cast<char*>(ec5_rule);
    t->count = 1;
    // No number used here is -1, so a number cached by an earlier selection cannot pass for the
    // new one.
    t->cached_number = -1;
    const std::string text = std::to_string(number);
    j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", text.c_str());
    // A failed ASSERT leaves only this helper; the calling test records the failure but goes on.
    ASSERT_EQ(NAD_Select_Application(), number);
}

// Returns a copy, so a later run that overwrites the global array does not alter a result already
// taken.
std::vector<int> Ec5() {
    NAD_EC5_Relevance();
    return std::vector<int>(NAD_EC5_RELEVANT, NAD_EC5_RELEVANT + NAD_EC5_RELEVANT_COUNT);
}

std::vector<int> Ec3() {
    NAD_EC3_Relevance();
    return std::vector<int>(NAD_EC3_RELEVANT, NAD_EC3_RELEVANT + NAD_EC3_RELEVANT_COUNT);
}

// Flags from the positions that are set.
std::vector<int> Flags(int count, std::initializer_list<int> set) {
    // Positions are not range checked: each must be below count.
    std::vector<int> flags(count, 0);
    for (int k : set) flags[k] = 1;
    return flags;
}
std::vector<int> Ec5_Flags(std::initializer_list<int> set) { return Flags(NAD_EC5_RELEVANT_COUNT, set); }
std::vector<int> Ec3_Flags(std::initializer_list<int> set) { return Flags(NAD_EC3_RELEVANT_COUNT, set); }
const std::vector<int> kAllEc5 = Ec5_Flags({0, 1, 2, 3, 4, 5, 6, 7, 8});
const std::vector<int> kAllEc3 = Ec3_Flags({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

// Before any run the two parts differ: EC5 starts with its rows set, EC3 with its rows clear.
TEST(NadRelevance, FlagsAtProgramStart) {
    EXPECT_EQ(std::vector<int>(NAD_EC5_RELEVANT, NAD_EC5_RELEVANT + NAD_EC5_RELEVANT_COUNT), kAllEc5);
    EXPECT_EQ(std::vector<int>(NAD_EC3_RELEVANT, NAD_EC3_RELEVANT + NAD_EC3_RELEVANT_COUNT), Ec3_Flags({}));
}

TEST(NadRelevance, WithoutASelectedApplicationEveryGroupMatters) {
    j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", nullptr);
    NAD_Application_Table()->cached_number = -1;
    ASSERT_EQ(NAD_Select_Application(), 0);
    EXPECT_EQ(Ec5(), kAllEc5);
    EXPECT_EQ(Ec3(), kAllEc3);
}

struct ByNumber_NadRelevance {
    int application;
    std::vector<int> ec5;
    std::vector<int> ec3;
};

void PrintTo(const ByNumber_NadRelevance& c, std::ostream* os) { *os << "application " << c.application; }

class NadRelevanceByNumber : public ::testing::TestWithParam<ByNumber_NadRelevance> {};

// With detailed false and no strings, the number alone decides. 73 leaves just EC5 row 7 and no
// EC3 row, while 150 keeps all of EC5 and EC3 rows 0 to 3.
TEST_P(NadRelevanceByNumber, ApplicationWithoutRuleStrings) {
    const ByNumber_NadRelevance& c = GetParam();
    Select_Application(c.application, false, nullptr, nullptr);
    EXPECT_EQ(Ec5(), c.ec5);
    EXPECT_EQ(Ec3(), c.ec3);
}

INSTANTIATE_TEST_SUITE_P(
    Applications, NadRelevanceByNumber,
    ::testing::Values(ByNumber_NadRelevance{220, Ec5_Flags({0, 1, 2, 3, 4, 5, 6}), Ec3_Flags({})},
                      ByNumber_NadRelevance{242, Ec5_Flags({0, 1, 2, 3, 4, 5, 6, 8}), Ec3_Flags({0, 4})},
                      ByNumber_NadRelevance{73, Ec5_Flags({7}), Ec3_Flags({})}, ByNumber_NadRelevance{76, Ec5_Flags({7}), Ec3_Flags({})},
                      ByNumber_NadRelevance{72, kAllEc5, Ec3_Flags({})}, ByNumber_NadRelevance{77, kAllEc5, Ec3_Flags({})},
                      ByNumber_NadRelevance{150, kAllEc5, Ec3_Flags({0, 1, 2, 3})}, ByNumber_NadRelevance{151, kAllEc5, Ec3_Flags({0, 1, 4, 5})},
                      ByNumber_NadRelevance{152, kAllEc5, Ec3_Flags({0, 1, 2})}, ByNumber_NadRelevance{153, kAllEc5, Ec3_Flags({0, 1, 2})},
                      ByNumber_NadRelevance{154, kAllEc5, Ec3_Flags({0, 1, 2, 6})}, ByNumber_NadRelevance{34, kAllEc5, Ec3_Flags({0, 4})}));

TEST(NadRelevance, RuleStringsDecideRowByRow) {
    // EC5: rows 0, 2 and 8; EC3: rows 0, 3, 9 and 10. Rows beyond a string do not apply.
    Select_Application(115, true, "10010000011", "101000001");
    EXPECT_EQ(Ec5(), Ec5_Flags({0, 2, 8}));
    EXPECT_EQ(Ec3(), Ec3_Flags({0, 3, 9, 10}));
    // A rule string "1" makes only the first row apply.
    Select_Application(116, true, "1", "1");
    EXPECT_EQ(Ec5(), Ec5_Flags({0}));
    EXPECT_EQ(Ec3(), Ec3_Flags({0}));
}

// Number 242 without detailed rules would drop EC5 row 7 and keep only EC3 rows 0 and 4, so full
// flags here prove that the detailed mark overrides the number.
TEST(NadRelevance, APartWithoutRuleStringKeepsEveryRow) {
    // The application's rules name other parts only: the number no longer chooses.
    Select_Application(242, true, nullptr, nullptr);
    EXPECT_EQ(Ec5(), kAllEc5);
    EXPECT_EQ(Ec3(), kAllEc3);
}

TEST(NadRelevance, TheNoRulesFlagShowsEveryGroup) {
    Select_Application(73, false, nullptr, nullptr);
    NAD_Application_Table()->no_rules = 1;
    EXPECT_EQ(Ec5(), kAllEc5);
    EXPECT_EQ(Ec3(), kAllEc3);
}

// The order matters: 73 clears eight EC5 rows that 34 must set again, and 150 sets EC3 rows 1 to 3
// that 34 must clear.
TEST(NadRelevance, EachRunStartsAfresh) {
    Select_Application(73, false, nullptr, nullptr);
    EXPECT_EQ(Ec5(), Ec5_Flags({7}));
    Select_Application(150, false, nullptr, nullptr);
    EXPECT_EQ(Ec3(), Ec3_Flags({0, 1, 2, 3}));
    Select_Application(34, false, nullptr, nullptr);
    EXPECT_EQ(Ec5(), kAllEc5);
    EXPECT_EQ(Ec3(), Ec3_Flags({0, 4}));
}

TEST(NadRelevance, Ec9GroupsByRuleStringOrAll) {
    EXPECT_EQ(std::vector<int>(NAD_EC9_RELEVANT, NAD_EC9_RELEVANT + NAD_EC9_RELEVANT_COUNT), std::vector<int>({0, 0, 0}));
    // Without detailed rules every EC9 group matters, whatever the number.
    Select_Application(150, false, nullptr, nullptr);
    NAD_EC9_Relevance();
    EXPECT_EQ(std::vector<int>(NAD_EC9_RELEVANT, NAD_EC9_RELEVANT + NAD_EC9_RELEVANT_COUNT), std::vector<int>({1, 1, 1}));
    // With them each row follows its character; a row beyond the string does not apply.
    Select_Application(115, true, nullptr, nullptr);
    // Written after the selection, because Select_Application resets the entry. In "01" row 0 is
    // off, row 1 is on and row 2 lies past the end, which gives {0, 1, 0}.
    NAD_Application_Table()->entries[0].rules[9] = const_cast<char*>("01");
    NAD_EC9_Relevance();
    EXPECT_EQ(std::vector<int>(NAD_EC9_RELEVANT, NAD_EC9_RELEVANT + NAD_EC9_RELEVANT_COUNT), std::vector<int>({0, 1, 0}));
    // A detailed entry without an EC9 rule string keeps every row.
    NAD_Application_Table()->entries[0].rules[9] = nullptr;
    NAD_EC9_Relevance();
    EXPECT_EQ(std::vector<int>(NAD_EC9_RELEVANT, NAD_EC9_RELEVANT + NAD_EC9_RELEVANT_COUNT), std::vector<int>({1, 1, 1}));
}

} // namespace
