#pragma once
// What the states of the load cases (gen_value of the selection table's load cases) give
// the generator, kept up to date as the states change: which load cases act
// unfavourably, which the counter of states turns next, which give a row of a
// collective, how many break the windows of the generation sheet, and per action how
// many act unfavourably. From one state to the next the generator turns a few load cases;
// it looked at all of them for every state, so that a run of some thousand states took
// the square of the load cases. The sets are bit sets in table order: a state costs a
// walk over their words, 64 load cases to the word, and the load cases that change.
//
// The generator sets the states of many load cases at once (at its start, when an
// alternative changes) and then counts them anew (Recount); a single load case it turns
// through Set.
#include <bit>
#include <cstdint>
#include <vector>

#include "lastauswahl.h"

// The factors of a load case in a run (Get_Lastfall_Factors), fixed while it runs.
struct LKOM_CASE_FACTORS {
    double psi_dom = 0;
    double psi_sub = 0;
    double gamma_sup = 0;
    double gamma_inf = 0;
};

class LKOM_CASES {
public:
    // Takes the factors of the load cases of the selection table, as the work tables give
    // them now; the sets are empty until Recount.
    void Take_Factors();
    const LKOM_CASE_FACTORS& Factors(int i) const { return factors_[static_cast<size_t>(i)]; }

    // Counts everything anew from the load cases' states; held[i] non-zero: the
    // counter never turns load case i (its two states give one collective).
    void Recount(const std::vector<char>& held);
    // The state of load case i becomes value (its gen_value), and what it gives follows.
    void Set(int i, int value);

    // The first load case, in table order, that acts favourably and is not held: the
    // one the counter turns next. -1 when there is none.
    int First_To_Turn() const { return First_Of(turnable_); }
    // Calls f(i) for each load case before `end` that acts unfavourably, in table order.
    template <class F>
    void For_Each_Unfavourable_Before(int end, F f) const {
        For_Each(unfavourable_, end, f);
    }
    // Calls f(i), in table order, for each load case that may give a row: it acts and its
    // γ of that state is not 0 (its ψ may still be 0 for the leading action given).
    template <class F>
    void For_Each_Row(F f) const {
        For_Each(rows_, static_cast<int>(factors_.size()), [&f](int i) {
            ++Sel_Entries_Looked_At();
            f(i);
        });
    }
    int Row_Count() const { return row_count_; }

    // Whether a load case that acts breaks its window (acts unfavourably in the window
    // "immer günstig", or favourably in "immer ungünstig").
    bool Window_Broken() const { return window_broken_ > 0; }
    // Whether a load case of the action (its table index) acts unfavourably, or acts
    // favourably while held (it then stands for itself acting unfavourably).
    bool Action_Unfavourable(int action) const;
    // Whether a load case of a variable action (code above 1) other than the one given
    // acts unfavourably.
    bool Other_Variable_Unfavourable(int action) const;

private:
    using Bits = std::vector<std::uint64_t>;
    static void Put(Bits& bits, int i, bool on);
    static int First_Of(const Bits& bits);
    template <class F>
    static void For_Each(const Bits& bits, int end, F f) {
        const size_t words = (static_cast<size_t>(end) + 63) / 64;
        for (size_t w = 0; w < words && w < bits.size(); ++w)
            for (std::uint64_t word = bits[w]; word; word &= word - 1) {
                const int i = static_cast<int>(w * 64) + std::countr_zero(word);
                if (i >= end) return;
                f(i);
            }
    }
    // What a load case in a state adds to the counts (+1) or takes from them (-1), and
    // puts into the sets.
    void Count(int i, int value, int sign);
    void Put_Bits(int i, int value);
    bool Gives_Row(int i, int value) const;

    std::vector<LKOM_CASE_FACTORS> factors_;
    std::vector<int> action_;       // table index of the load case's action, -1 none
    std::vector<char> variable_;    // its action's code is above 1
    std::vector<char> held_;
    Bits unfavourable_, turnable_, rows_;
    int row_count_ = 0;
    int window_broken_ = 0;
    std::vector<int> action_unfavourable_;  // per action: acting unfavourably or held
    std::vector<int> variable_unfavourable_;  // per action: acting unfavourably, variable
    int variable_unfavourable_all_ = 0;
};
