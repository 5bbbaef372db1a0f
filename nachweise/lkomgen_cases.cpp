#include "lkomgen_cases.h"

#include <algorithm>

#include "lkomgen_work.h"

void LKOM_CASES::Take_Factors() {
    SEL_TABLE<SEL_LASTFALL>& table = Lastauswahl.lastfall;
    const int n = table.entries ? std::max(table.count, 0) : 0;
    entries_ = table.entries;
    factors_.assign(static_cast<size_t>(n), LKOM_CASE_FACTORS{});
    case_.assign(static_cast<size_t>(n), CASE{});
    int actions = 0;
    for (int i = 0; i < n; ++i) {
        LKOM_CASE_FACTORS& f = factors_[static_cast<size_t>(i)];
        Get_Lastfall_Factors(i, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
        CASE& c = case_[static_cast<size_t>(i)];
        c.window = table.entries[i].state;
        c.row_favourable = f.gamma_inf != 0.0;
        c.row_unfavourable = f.gamma_sup != 0.0;
        c.turn_broken = c.window == 1 ? 1 : c.window == 2 ? -1 : 0;
        const SEL_EINW* a = table.entries[i].action;
        if (!a || a->index < 0) continue;
        c.action = a->index;
        c.variable = a->code > 1;
        actions = std::max(actions, a->index + 1);
    }
    action_unfavourable_.assign(static_cast<size_t>(actions), 0);
    variable_unfavourable_.assign(static_cast<size_t>(actions), 0);
    const size_t words = (static_cast<size_t>(n) + 63) / 64;
    for (Bits* bits : {&counted_, &unfavourable_, &fixed_rows_, &rows_unfavourable_, &rows_favourable_})
        bits->assign(words, 0);
    window_broken_ = variable_unfavourable_all_ = 0;
}

void LKOM_CASES::Recount(const std::vector<char>& held) {
    const int n = static_cast<int>(case_.size());
    for (Bits* bits : {&counted_, &unfavourable_, &fixed_rows_, &rows_unfavourable_, &rows_favourable_})
        std::fill(bits->begin(), bits->end(), 0);
    std::fill(action_unfavourable_.begin(), action_unfavourable_.end(), 0);
    std::fill(variable_unfavourable_.begin(), variable_unfavourable_.end(), 0);
    window_broken_ = variable_unfavourable_all_ = 0;
    looked_at_ += n;
    for (int i = 0; i < n; ++i) {
        const CASE& c = case_[static_cast<size_t>(i)];
        const bool is_held = static_cast<size_t>(i) < held.size() && held[static_cast<size_t>(i)];
        const int value = entries_[i].gen_value;
        const bool counted = (value == 1 || value == 2) && !is_held;
        Put(counted_, i, counted);
        Put(unfavourable_, i, value == 2);
        Put(rows_unfavourable_, i, counted && c.row_unfavourable);
        Put(rows_favourable_, i, counted && c.row_favourable);
        Put(fixed_rows_, i, !counted && value != 0 && (value == 2 ? c.row_unfavourable : c.row_favourable));
        if (value > 0 && (c.window == 1 || c.window == 2) && value != c.window) ++window_broken_;
        if (c.action < 0) continue;
        if (value == 2 || (value == 1 && is_held)) ++action_unfavourable_[static_cast<size_t>(c.action)];
        if (value == 2 && c.variable) {
            ++variable_unfavourable_[static_cast<size_t>(c.action)];
            ++variable_unfavourable_all_;
        }
    }
}
