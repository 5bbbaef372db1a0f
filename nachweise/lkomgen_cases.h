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
// alternative changes) and then counts them anew (Recount). Between two countings the
// counter of states turns the load cases that act and are not held from favourable to
// unfavourable and back (Turn, Turn_Back), millions of times in a long run: a turn
// changes one bit and the counts its load case takes part in, worked out when the run
// starts; which load cases give a row follows from the bits of the word.
#include <bit>
#include <cstdint>
#include <utility>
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
    // them now, and what they are; the sets are empty until Recount.
    void Take_Factors();
    const LKOM_CASE_FACTORS& Factors(int i) const { return factors_[static_cast<size_t>(i)]; }

    // Counts everything anew from the load cases' states; held[i] non-zero: the
    // counter never turns load case i (its two states give one collective).
    void Recount(const std::vector<char>& held);
    // The counter turns load case i from favourable (1) to unfavourable (2), or back.
    void Turn(int i) { Turned(i, 2, 1); }
    void Turn_Back(int i) { Turned(i, 1, -1); }

    // The first load case, in table order, that the counter turns and that acts
    // favourably: the one it turns next. -1 when there is none.
    int First_To_Turn() const {
        for (size_t w = 0; w < counted_.size(); ++w)
            if (const std::uint64_t word = counted_[w] & ~unfavourable_[w])
                return static_cast<int>(w * 64) + std::countr_zero(word);
        return -1;
    }
    // Calls f(i) for each load case before `end` that acts unfavourably, in table order.
    template <class F>
    void For_Each_Unfavourable_Before(int end, F f) const {
        const size_t words = (static_cast<size_t>(end) + 63) / 64;
        for (size_t w = 0; w < words; ++w)
            for (std::uint64_t word = unfavourable_[w]; word; word &= word - 1) {
                const int i = static_cast<int>(w * 64) + std::countr_zero(word);
                if (i >= end) return;
                f(i);
            }
    }
    // Calls f(i), in table order, for each load case that may give a row: it acts and its
    // γ of that state is not 0 (its ψ may still be 0 for the leading action given).
    template <class F>
    void For_Each_Row(F f) {
        for (size_t w = 0; w < counted_.size(); ++w)
            for (std::uint64_t word = Rows(w); word; word &= word - 1) {
                ++looked_at_;
                f(static_cast<int>(w * 64) + std::countr_zero(word));
            }
    }
    int Row_Count() const {
        int n = 0;
        for (size_t w = 0; w < counted_.size(); ++w) n += std::popcount(Rows(w));
        return n;
    }

    // Whether a load case that acts breaks its window (acts unfavourably in the window
    // "immer günstig", or favourably in "immer ungünstig").
    bool Window_Broken() const { return window_broken_ > 0; }
    // Whether a load case of the action (its table index) acts unfavourably, or acts
    // favourably while held (it then stands for itself acting unfavourably).
    bool Action_Unfavourable(int action) const {
        return action >= 0 && action < static_cast<int>(action_unfavourable_.size()) &&
               action_unfavourable_[static_cast<size_t>(action)] > 0;
    }
    // Whether a load case of a variable action (code above 1) other than the one given
    // acts unfavourably.
    bool Other_Variable_Unfavourable(int action) const {
        const int own = action >= 0 && action < static_cast<int>(variable_unfavourable_.size())
                            ? variable_unfavourable_[static_cast<size_t>(action)]
                            : 0;
        return variable_unfavourable_all_ - own > 0;
    }

    // The load cases looked at since the last call (Sel_Entries_Looked_At takes them in).
    long long Take_Looked_At() { return std::exchange(looked_at_, 0); }

private:
    // What a load case is in a run: its action, its window, and whether its γ of each
    // state is not 0.
    struct CASE {
        int action = -1;        // table index of its action, -1 none
        bool variable = false;  // its action's code is above 1
        int window = 3;         // 1 favourable only, 2 unfavourable only, 3 both
        bool row_favourable = false;    // γ_inf is not 0
        bool row_unfavourable = false;  // γ_sup is not 0
        int turn_broken = 0;            // what turning it unfavourable adds to the broken windows
    };
    using Bits = std::vector<std::uint64_t>;

    static void Put(Bits& bits, int i, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        std::uint64_t& word = bits[static_cast<size_t>(i / 64)];
        word = on ? word | bit : word & ~bit;
    }
    // The load cases of word w that give a row: those the counter leaves as they are,
    // and of those it turns each by its state.
    std::uint64_t Rows(size_t w) const {
        const std::uint64_t unfavourable = unfavourable_[w], counted = counted_[w];
        return fixed_rows_[w] | (counted & unfavourable & rows_unfavourable_[w]) |
               (counted & ~unfavourable & rows_favourable_[w]);
    }
    // Load case i turned to value, sign +1 from favourable to unfavourable, -1 back.
    void Turned(int i, int value, int sign) {
        const CASE& c = case_[static_cast<size_t>(i)];
        entries_[i].gen_value = value;
        ++looked_at_;
        window_broken_ += sign * c.turn_broken;
        if (c.action >= 0) {
            action_unfavourable_[static_cast<size_t>(c.action)] += sign;
            if (c.variable) {
                variable_unfavourable_[static_cast<size_t>(c.action)] += sign;
                variable_unfavourable_all_ += sign;
            }
        }
        unfavourable_[static_cast<size_t>(i / 64)] ^= std::uint64_t{1} << (i % 64);
    }

    SEL_LASTFALL* entries_ = nullptr;  // the table's load cases the run takes
    std::vector<LKOM_CASE_FACTORS> factors_;
    std::vector<CASE> case_;
    // counted_: the load cases the counter turns (acting, not held), fixed between two
    // countings; unfavourable_: acting unfavourably; fixed_rows_: the others that give a
    // row; rows_(un)favourable_: the counted ones whose γ of that state is not 0.
    Bits counted_, unfavourable_, fixed_rows_, rows_unfavourable_, rows_favourable_;
    int window_broken_ = 0;
    std::vector<int> action_unfavourable_;    // per action: acting unfavourably or held
    std::vector<int> variable_unfavourable_;  // per action: acting unfavourably, variable
    int variable_unfavourable_all_ = 0;
    long long looked_at_ = 0;
};
