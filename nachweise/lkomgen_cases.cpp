/*
 * Fills the tables and bit sets on which the inline methods of LKOM_CASES work. Take_Factors comes
 * first: it stores the table's array and sizes the sets, and both other methods build on that.
 * Recount then derives the sets from the current gen_value of each load case, and Increment keeps
 * them in step until states are set from outside again. Take_Groupings turns the sheet's lists
 * into word masks, which do not depend on the states.
 */
#include "lkomgen_cases.h"

#include <algorithm>

#include "lkomgen_work.h"

void LKOM_CASES::Take_Factors() {
    SEL_TABLE<SEL_LASTFALL>& table = Lastauswahl.lastfall;
    const int n = table.entries ? std::max(table.count, 0) : 0;
    entries_ = table.entries;
    factors_.assign(static_cast<size_t>(n), LKOM_CASE_FACTORS{});
    case_.assign(static_cast<size_t>(n), CASE{});
    windows_ = false;
    int actions = 0;
    for (int i = 0; i < n; ++i) {
        LKOM_CASE_FACTORS& f = factors_[static_cast<size_t>(i)];
        Get_Lastfall_Factors(i, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
        CASE& c = case_[static_cast<size_t>(i)];
        c.window = table.entries[i].state;
        c.row_favourable = f.gamma_inf != 0.0;
        c.row_unfavourable = f.gamma_sup != 0.0;
        // Must agree with the count in Recount: in window 1 the turn from 1 to 2 adds a break, in
        // window 2 it mends one.
        c.turn_broken = c.window == 1 ? 1 : c.window == 2 ? -1 : 0;
        if (c.turn_broken) windows_ = true;
        const SEL_EINW* a = table.entries[i].action;
        if (!a || a->index < 0) continue;
        c.action = a->index;
        c.variable = a->code > 1;
        actions = std::max(actions, a->index + 1);
    }
    // Rounds up to whole words: 64 load cases need one word, 65 need two.
    const size_t words = (static_cast<size_t>(n) + 63) / 64;
    for (Bits* bits : {&counted_, &unfavourable_, &fixed_rows_, &rows_unfavourable_, &rows_favourable_, &variable_})
        bits->assign(words, 0);
    action_words_.assign(static_cast<size_t>(actions), {});
    held_favourable_.assign(static_cast<size_t>(actions), 0);
    for (int i = 0; i < n; ++i) {
        const CASE& c = case_[static_cast<size_t>(i)];
        if (c.action < 0) continue;
        if (c.variable) Put(variable_, i, true);
        std::vector<WORD_MASK>& own = action_words_[static_cast<size_t>(c.action)];
        const size_t word = static_cast<size_t>(i / 64);
        // i rises, so comparing with the last word is enough and the list stays in table order,
        // which Other_Variable_Unfavourable relies on. Load cases 3, 10 and 70 give word 0 with
        // bits 3 and 10, then word 1 with bit 6.
        if (own.empty() || own.back().word != word) own.push_back(WORD_MASK{word, 0});
        own.back().mask |= std::uint64_t{1} << (i % 64);
    }
    window_broken_ = 0;
}

void LKOM_CASES::Recount(const std::vector<char>& held) {
    const int n = static_cast<int>(case_.size());
    for (Bits* bits : {&counted_, &unfavourable_, &fixed_rows_, &rows_unfavourable_, &rows_favourable_})
        std::fill(bits->begin(), bits->end(), 0);
    std::fill(held_favourable_.begin(), held_favourable_.end(), 0);
    window_broken_ = 0;
    looked_at_ += n;
    for (int i = 0; i < n; ++i) {
        const CASE& c = case_[static_cast<size_t>(i)];
        const bool is_held = static_cast<size_t>(i) < held.size() && held[static_cast<size_t>(i)];
        const int value = entries_[i].gen_value;
        const bool counted = (value == 1 || value == 2) && !is_held;
        Put(counted_, i, counted);
        // Set for held load cases too, so that Action_Unfavourable sees them; Rows masks the bits
        // with counted_.
        Put(unfavourable_, i, value == 2);
        Put(rows_unfavourable_, i, counted && c.row_unfavourable);
        Put(rows_favourable_, i, counted && c.row_favourable);
        // The counter never turns these, so their row is settled here by the γ of their present
        // state.
        Put(fixed_rows_, i, !counted && value != 0 && (value == 2 ? c.row_unfavourable : c.row_favourable));
        if (value > 0 && (c.window == 1 || c.window == 2) && value != c.window) ++window_broken_;
        if (c.action >= 0 && value == 1 && is_held) ++held_favourable_[static_cast<size_t>(c.action)];
    }
}

void LKOM_CASES::Take_Groupings(const LKOM_LIST (&groupings)[LKOM_GROUPINGS], bool imperfections) {
    groupings_.clear();
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(case_.size());
    for (const LKOM_LIST& list : groupings) {
        GROUPING g;
        Bits members(counted_.size(), 0);
        for (int k = 0; k < list.count; ++k) {
            const LKOM_LIST_ENTRY& e = list.entries[k];
            if (e.kind == LKOM_ENTRY_LASTFALL) {
                // The record must point into the array stored by Take_Factors, as the difference
                // is the table index.
                const std::ptrdiff_t i = static_cast<const SEL_LASTFALL*>(e.record) - entries_;
                if (i >= 0 && i < n) Put(members, static_cast<int>(i), true);
            } else if (e.kind == LKOM_ENTRY_IMPERF && imperfections) {
                g.imperfections.push_back(static_cast<const SEL_IMPERF*>(e.record));
            }
        }
        for (size_t w = 0; w < members.size(); ++w)
            if (members[w]) g.cases.push_back(WORD_MASK{w, members[w]});
        if (!g.cases.empty() || !g.imperfections.empty()) groupings_.push_back(std::move(g));
    }
}
