#include "lkomgen_cases.h"

#include <algorithm>

#include "lastauswahl.h"
#include "lkomgen_work.h"

namespace {

SEL_TABLE<SEL_LASTFALL>& Lkom_Case_Table() { return Lastauswahl.lastfall; }

int Lkom_Case_Count() { return Lkom_Case_Table().entries ? std::max(Lkom_Case_Table().count, 0) : 0; }

bool Lkom_Breaks_Window(const SEL_LASTFALL& l, int value) {
    return value > 0 && (l.state == 1 || l.state == 2) && value != l.state;
}

} // namespace

void LKOM_CASES::Put(Bits& bits, int i, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if (on) bits[static_cast<size_t>(i / 64)] |= bit;
    else bits[static_cast<size_t>(i / 64)] &= ~bit;
}

int LKOM_CASES::First_Of(const Bits& bits) {
    for (size_t w = 0; w < bits.size(); ++w)
        if (bits[w]) return static_cast<int>(w * 64) + std::countr_zero(bits[w]);
    return -1;
}

void LKOM_CASES::Take_Factors() {
    const int n = Lkom_Case_Count();
    factors_.assign(static_cast<size_t>(n), LKOM_CASE_FACTORS{});
    action_.assign(static_cast<size_t>(n), -1);
    variable_.assign(static_cast<size_t>(n), 0);
    int actions = 0;
    for (int i = 0; i < n; ++i) {
        LKOM_CASE_FACTORS& f = factors_[static_cast<size_t>(i)];
        Get_Lastfall_Factors(i, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
        const SEL_EINW* a = Lkom_Case_Table().entries[i].action;
        if (!a || a->index < 0) continue;
        action_[static_cast<size_t>(i)] = a->index;
        variable_[static_cast<size_t>(i)] = a->code > 1 ? 1 : 0;
        actions = std::max(actions, a->index + 1);
    }
    action_unfavourable_.assign(static_cast<size_t>(actions), 0);
    variable_unfavourable_.assign(static_cast<size_t>(actions), 0);
    const size_t words = (static_cast<size_t>(n) + 63) / 64;
    unfavourable_.assign(words, 0);
    turnable_.assign(words, 0);
    rows_.assign(words, 0);
    held_.assign(static_cast<size_t>(n), 0);
    row_count_ = window_broken_ = variable_unfavourable_all_ = 0;
}

void LKOM_CASES::Count(int i, int value, int sign) {
    const size_t k = static_cast<size_t>(i);
    if (Lkom_Breaks_Window(Lkom_Case_Table().entries[i], value)) window_broken_ += sign;
    const int a = action_[k];
    if (a >= 0 && (value == 2 || (value == 1 && held_[k]))) action_unfavourable_[static_cast<size_t>(a)] += sign;
    if (a >= 0 && value == 2 && variable_[k]) {
        variable_unfavourable_[static_cast<size_t>(a)] += sign;
        variable_unfavourable_all_ += sign;
    }
    if (Gives_Row(i, value)) row_count_ += sign;
}

bool LKOM_CASES::Gives_Row(int i, int value) const {
    const LKOM_CASE_FACTORS& f = factors_[static_cast<size_t>(i)];
    return value != 0 && (value == 2 ? f.gamma_sup : f.gamma_inf) != 0.0;
}

void LKOM_CASES::Put_Bits(int i, int value) {
    Put(unfavourable_, i, value == 2);
    Put(turnable_, i, value == 1 && !held_[static_cast<size_t>(i)]);
    Put(rows_, i, Gives_Row(i, value));
}

void LKOM_CASES::Recount(const std::vector<char>& held) {
    const int n = std::min(Lkom_Case_Count(), static_cast<int>(factors_.size()));
    std::fill(unfavourable_.begin(), unfavourable_.end(), 0);
    std::fill(turnable_.begin(), turnable_.end(), 0);
    std::fill(rows_.begin(), rows_.end(), 0);
    std::fill(action_unfavourable_.begin(), action_unfavourable_.end(), 0);
    std::fill(variable_unfavourable_.begin(), variable_unfavourable_.end(), 0);
    row_count_ = window_broken_ = variable_unfavourable_all_ = 0;
    Sel_Entries_Looked_At() += n;
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        held_[k] = k < held.size() ? held[k] : 0;
        const int value = Lkom_Case_Table().entries[i].gen_value;
        Count(i, value, 1);
        Put_Bits(i, value);
    }
}

void LKOM_CASES::Set(int i, int value) {
    SEL_LASTFALL& l = Lkom_Case_Table().entries[i];
    ++Sel_Entries_Looked_At();
    if (l.gen_value == value) return;
    Count(i, l.gen_value, -1);
    l.gen_value = value;
    Count(i, value, 1);
    Put_Bits(i, value);
}

bool LKOM_CASES::Action_Unfavourable(int action) const {
    return action >= 0 && action < static_cast<int>(action_unfavourable_.size()) &&
           action_unfavourable_[static_cast<size_t>(action)] > 0;
}

bool LKOM_CASES::Other_Variable_Unfavourable(int action) const {
    const int own = action >= 0 && action < static_cast<int>(variable_unfavourable_.size())
                        ? variable_unfavourable_[static_cast<size_t>(action)]
                        : 0;
    return variable_unfavourable_all_ - own > 0;
}
