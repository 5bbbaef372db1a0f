// What the load cases' states give the generator, read from bit sets of 64 load cases to
// the word: the checks must see load cases in every word, and an action's or a
// grouping's load cases across the boundary of two words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "einw_model_fixture.h"
#include "lkomgen_cases.h"
#include "lkomgen_fresh.h"

namespace {

using F = Einw_Model_Fixture;

// G permanent with the load cases 0 and 1 (table positions), Q1 variable with 2 to 69
// (across the first boundary of two words, 63 | 64), Q2 variable with 70 to 129 (across
// the second, 127 | 128). Every load case acts favourably until a case sets it.
class LkomGenCases_Test : public LkomGenFresh {
protected:
    void SetUp() override {
        LkomGenFresh::SetUp();
        const struct {
            const char* name;
            int kind, cases;
        } actions[] = {
            {"G", EINW_KIND_STAENDIG, 2}, {"Q1", EINW_KIND_VERAENDERLICH, 68}, {"Q2", EINW_KIND_VERAENDERLICH, 60}};
        for (const auto& a : actions) {
            EINW_DATA* e = F::Action(a.name, a.kind, a.kind == EINW_KIND_STAENDIG ? 11 : 1);
            for (int i = 0; i < a.cases; ++i) F::Case(a.name, e, nullptr);
        }
        Build_Lastauswahl_Tables(0);
        Init_Generator_Tables();
        ASSERT_EQ(Lastauswahl.lastfall.count, 130);
        for (int i = 0; i < 130; ++i) Lastauswahl.lastfall.entries[i].gen_value = 1;
        cases_.Take_Factors();
    }
    // The states as given (load case -> gen_value), counted anew; held[i] non-zero holds
    // load case i.
    void States(const std::vector<std::pair<int, int>>& values, std::vector<char> held = {}) {
        for (const auto& [i, value] : values) Lastauswahl.lastfall.entries[i].gen_value = value;
        held.resize(130, 0);
        cases_.Recount(held);
    }
    // The load cases' states, as "i=value" for those that are not 1.
    static std::string Not_Favourable() {
        std::string s;
        for (int i = 0; i < 130; ++i)
            if (Lastauswahl.lastfall.entries[i].gen_value != 1)
                s += std::to_string(i) + "=" + std::to_string(Lastauswahl.lastfall.entries[i].gen_value) + " ";
        return s;
    }
    LKOM_CASES cases_;
};

// Action positions 0 G, 1 Q1, 2 Q2: which has a load case acting unfavourably (a held
// one acting favourably stands for an unfavourable one), and whether a variable action
// other than the one given has.
TEST_F(LkomGenCases_Test, AnActionActsUnfavourablyInAnyWordOfItsLoadCases) {
    const struct {
        std::vector<std::pair<int, int>> states;
        int held;  // a load case held, -1 none
        bool g, q1, q2;
        bool other_than_g, other_than_q1, other_than_q2;
    } table[] = {
        {{}, -1, false, false, false, false, false, false},
        {{{65, 2}}, -1, false, true, false, true, false, true},      // Q1 in the second word
        {{{2, 2}}, -1, false, true, false, true, false, true},       // Q1 in the first word
        {{{128, 2}}, -1, false, false, true, true, true, false},     // Q2 in the third word
        {{{70, 2}}, -1, false, false, true, true, true, false},      // Q2 in the second word
        {{{1, 2}}, -1, true, false, false, false, false, false},     // G is not variable
        {{{65, 2}, {70, 2}}, -1, false, true, true, true, true, true}, // both in one word
        {{}, 3, false, true, false, false, false, false},            // Q1's held load case
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.states.size() > 0 ? c.states[0].first : c.held);
        for (int i = 0; i < 130; ++i) Lastauswahl.lastfall.entries[i].gen_value = 1;
        std::vector<char> held;
        if (c.held >= 0) {
            held.assign(130, 0);
            held[static_cast<size_t>(c.held)] = 1;
        }
        States(c.states, held);
        EXPECT_EQ(cases_.Action_Unfavourable(0), c.g);
        EXPECT_EQ(cases_.Action_Unfavourable(1), c.q1);
        EXPECT_EQ(cases_.Action_Unfavourable(2), c.q2);
        EXPECT_EQ(cases_.Other_Variable_Unfavourable(0), c.other_than_g);
        EXPECT_EQ(cases_.Other_Variable_Unfavourable(1), c.other_than_q1);
        EXPECT_EQ(cases_.Other_Variable_Unfavourable(2), c.other_than_q2);
    }
}

// The counter of states carries over the words: every load case of the first word acting
// unfavourably, the next state turns them all favourable and the first of the second
// word unfavourable; a load case that does not act (0) is passed over. With every one
// unfavourable the count has wrapped.
TEST_F(LkomGenCases_Test, TheCounterCarriesOverTheWords) {
    std::vector<std::pair<int, int>> states;
    for (int i = 0; i < 64; ++i) states.push_back({i, i == 5 ? 0 : 2});
    States(states);
    ASSERT_TRUE(cases_.Increment());
    EXPECT_EQ(Not_Favourable(), "5=0 64=2 ");
    ASSERT_TRUE(cases_.Increment());
    EXPECT_EQ(Not_Favourable(), "0=2 5=0 64=2 ");
    states.clear();
    for (int i = 0; i < 130; ++i) states.push_back({i, i == 5 ? 0 : 2});
    States(states);
    EXPECT_FALSE(cases_.Increment());
}

// A grouping with members in three words (60, 100, 128) and one that does not act (0):
// its members act alike when all act favourably or all unfavourably.
TEST_F(LkomGenCases_Test, AGroupingsMembersActAlikeAcrossTheWords) {
    LKOM_LIST groupings[LKOM_GROUPINGS];
    LKOM_LIST_ENTRY members[4];
    int k = 0;
    for (int i : {60, 100, 128, 3})
        members[k++] = LKOM_LIST_ENTRY{LKOM_ENTRY_LASTFALL, &Lastauswahl.lastfall.entries[i]};
    groupings[0] = LKOM_LIST{members, 4, 4};
    const struct {
        int v60, v100, v128;
        bool alike;
    } table[] = {{1, 1, 1, true}, {2, 2, 2, true}, {2, 1, 1, false}, {1, 2, 1, false},
                 {1, 1, 2, false}, {2, 2, 1, false}, {0, 2, 2, true}, {2, -1, 1, false}};
    for (const auto& c : table) {
        SCOPED_TRACE(std::to_string(c.v60) + std::to_string(c.v100) + std::to_string(c.v128));
        States({{60, c.v60}, {100, c.v100}, {128, c.v128}, {3, 0}});
        cases_.Take_Groupings(groupings, false);
        EXPECT_EQ(cases_.Groupings_Alike(), c.alike);
    }
}

} // namespace
