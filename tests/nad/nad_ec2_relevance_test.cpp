#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "nad_application.h"
#include "nad_relevance.h"
#include "nad_store_state.h"

namespace {

using j7test::Select_Application;

std::vector<int> Flags(std::initializer_list<int> set) {
    std::vector<int> flags(NAD_EC2_RELEVANT_COUNT, 0);
    for (int k : set) flags[k] = 1;
    return flags;
}

std::vector<int> Ec2() {
    NAD_EC2_Relevance();
    return std::vector<int>(NAD_EC2_RELEVANT, NAD_EC2_RELEVANT + NAD_EC2_RELEVANT_COUNT);
}

const std::vector<int> kAll(NAD_EC2_RELEVANT_COUNT, 1);

class NadEc2Relevance : public ::testing::Test {
    j7test::NadStoreState state_;
};

struct ByNumber {
    int application;
    std::vector<int> flags;
};

void PrintTo(const ByNumber& c, std::ostream* os) { *os << "application " << c.application; }

class NadEc2RelevanceByNumber : public NadEc2Relevance, public ::testing::WithParamInterface<ByNumber> {};

// Without rule strings the number chooses the groups; 0, 2 and 30 always, and the bridge
// programs 114 and 115 drop the building rows (30).
TEST_P(NadEc2RelevanceByNumber, ApplicationWithoutRuleStrings) {
    const ByNumber& c = GetParam();
    Select_Application(c.application, false);
    EXPECT_EQ(Ec2(), c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Applications, NadEc2RelevanceByNumber,
    ::testing::Values(
        ByNumber{32, Flags({0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30})},
        ByNumber{33, Flags({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30})},
        ByNumber{84, Flags({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30})},
        ByNumber{50, Flags({0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31})},
        ByNumber{54, Flags({0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31})},
        ByNumber{56, Flags({0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30})},
        ByNumber{58, Flags({0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30})},
        ByNumber{94, Flags({0, 1, 2, 3, 4, 8, 18, 25, 26, 30})},
        ByNumber{103, Flags({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30})},
        ByNumber{104, Flags({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30})},
        ByNumber{105, Flags({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30})},
        ByNumber{114, Flags({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31})},
        ByNumber{115, Flags({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31})},
        ByNumber{121, Flags({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30})},
        ByNumber{220, Flags({0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30})},
        ByNumber{242, Flags({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30})},
        // Numbers the table does not list, among them neighbours of listed ones.
        ByNumber{31, Flags({0, 2, 30})}, ByNumber{55, Flags({0, 2, 30})}, ByNumber{116, Flags({0, 2, 30})},
        ByNumber{221, Flags({0, 2, 30})}, ByNumber{9999, Flags({0, 2, 30})}));

struct ByRule {
    const char* rule;
    std::vector<int> flags;
};

void PrintTo(const ByRule& c, std::ostream* os) { *os << "rule \"" << c.rule << "\""; }

class NadEc2RelevanceByRule : public NadEc2Relevance, public ::testing::WithParamInterface<ByRule> {};

// With rule strings each flag follows its character ('0': off; beyond the string: off);
// a rule that sets neither 30 nor 31 keeps the building rows (30).
TEST_P(NadEc2RelevanceByRule, FlagsOfTheRuleString) {
    const ByRule& c = GetParam();
    Select_Application(1115, true, {{2, c.rule}});
    EXPECT_EQ(Ec2(), c.flags);
}

INSTANTIATE_TEST_SUITE_P(Rules, NadEc2RelevanceByRule,
                         ::testing::Values(ByRule{"0", Flags({30})}, ByRule{"1", Flags({0, 30})},
                                           ByRule{"11111", Flags({0, 1, 2, 3, 4, 30})},
                                           ByRule{"1020000000000000000000000000000100", Flags({0, 2, 31})},
                                           ByRule{"0000000000000000000000000000001100", Flags({30, 31})},
                                           ByRule{"000000000000000000000000000000001", Flags({30, 32})},
                                           ByRule{"111111111111111111111111111111111", kAll},
                                           // A string longer than the flags: the rows beyond 32 are not read.
                                           ByRule{"0000000000000000000000000000000011111", Flags({30, 32})}));

// A detailed entry without an EC2 rule string, and no selected entry at all: every row.
TEST_F(NadEc2Relevance, EveryGroupWithoutRulesForThePart) {
    Select_Application(1116, true, {{5, "1"}});
    EXPECT_EQ(Ec2(), kAll);
    NAD_APP_TABLE* t = NAD_Application_Table();
    t->selected = 0;
    t->cached_number = 0;
    t->no_rules = 1;
    EXPECT_EQ(Ec2(), kAll);
}

// The no-rules flag sets every group whatever the number.
TEST_F(NadEc2Relevance, NoRulesFlagSetsEveryGroup) {
    Select_Application(114, false);
    NAD_Application_Table()->no_rules = 1;
    EXPECT_EQ(Ec2(), kAll);
}

// Each run starts from cleared flags.
TEST_F(NadEc2Relevance, EachRunStartsAfresh) {
    Select_Application(50, false);
    ASSERT_EQ(Ec2()[31], 1);
    Select_Application(56, false);
    EXPECT_EQ(Ec2(), Flags({0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}));
}

} // namespace
