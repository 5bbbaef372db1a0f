#pragma once
// What the states of the load cases (gen_value of the selection table's load cases) give
// the generator, kept up to date as the states change: which load cases act
// unfavourably, which the counter of states turns next, which give a row of a
// collective, how many break the windows of the generation sheet, and whether an action
// has a load case acting unfavourably. From one state to the next the generator turns a
// few load cases; it looked at all of them for every state, so that a run of some
// thousand states took the square of the load cases. The sets are bit sets in table
// order: a state costs a walk over their words, 64 load cases to the word, and the load
// cases that change.
//
// The generator sets the states of many load cases at once (at its start, when an
// alternative changes) and then counts them anew (Recount). Between two countings the
// counter of states turns the load cases that act and are not held from favourable to
// unfavourable and back (Increment), millions of times in a long run: a turn changes one
// bit and the count of broken windows.
// Whether an action has a load case acting unfavourably is read from the bits of its
// load cases only for a state that has passed the other filters: most states fail the
// groupings first, and counts kept per action at every turn cost a run of a million
// states over twenty load cases a fifth of its instructions.
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "lastauswahl.h"
#include "lkomgen.h"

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
    // The next state of the load cases the counter turns (the acting ones not held): the
    // first in table order that acts favourably turns unfavourable, every one before it
    // acting unfavourably turns favourable. False when every one of them acts
    // unfavourably (nothing is turned then).
    bool Increment() {
        for (size_t w = 0; w < counted_.size(); ++w) {
            const std::uint64_t favourable = counted_[w] & ~unfavourable_[w];
            if (!favourable) continue;
            // Every counted load case before it acts unfavourably: those of the words
            // before and of this word below it turn back.
            const std::uint64_t on = favourable & -favourable;
            long long turned = 1;
            for (size_t v = 0; v < w; ++v) turned += Turn_Back(v, counted_[v]);
            turned += Turn_Back(w, counted_[w] & (on - 1));
            entries_[w * 64 + static_cast<size_t>(std::countr_zero(on))].gen_value = 2;
            unfavourable_[w] |= on;
            if (windows_) window_broken_ += case_[w * 64 + static_cast<size_t>(std::countr_zero(on))].turn_broken;
            looked_at_ += turned;
            return true;
        }
        return false;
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

    // Takes the members of the groupings (load cases and, where imperfections take part,
    // imperfections) for Groupings_Alike.
    void Take_Groupings(const LKOM_LIST (&groupings)[LKOM_GROUPINGS], bool imperfections);
    // Whether the members of every grouping act alike: the load cases acting all
    // favourably or all unfavourably, the imperfections all not applied with them, or all
    // applied (Check_Grouping_States), read from the words of the members' bits.
    bool Groupings_Alike() const {
        for (const GROUPING& g : groupings_) {
            int reference = 0;
            for (const WORD_MASK& m : g.cases) {
                const std::uint64_t acting = counted_[m.word] & m.mask, unfavourable = unfavourable_[m.word] & acting;
                if (!acting) continue;
                if (unfavourable && unfavourable != acting) return false;
                const int value = unfavourable ? 2 : 1;
                if (reference && value != reference) return false;
                reference = value;
            }
            for (const SEL_IMPERF* m : g.imperfections) {
                if (!m->gen_mark) continue;
                if (reference && m->gen_mark != reference) return false;
                reference = m->gen_mark;
            }
        }
        return true;
    }

    // Whether a load case that acts breaks its window (acts unfavourably in the window
    // "immer günstig", or favourably in "immer ungünstig").
    bool Window_Broken() const { return window_broken_ > 0; }
    // Whether a load case of the action (its table index) acts unfavourably, or acts
    // favourably while held (it then stands for itself acting unfavourably).
    bool Action_Unfavourable(int action) const {
        if (action < 0 || action >= static_cast<int>(held_favourable_.size())) return false;
        if (held_favourable_[static_cast<size_t>(action)] > 0) return true;
        for (const WORD_MASK& m : action_words_[static_cast<size_t>(action)])
            if (unfavourable_[m.word] & m.mask) return true;
        return false;
    }
    // Whether a load case of a variable action (code above 1) other than the one given
    // acts unfavourably.
    bool Other_Variable_Unfavourable(int action) const {
        const std::vector<WORD_MASK>* own =
            action >= 0 && action < static_cast<int>(action_words_.size()) ? &action_words_[static_cast<size_t>(action)]
                                                                           : nullptr;
        size_t k = 0;  // the action's words are in table order
        for (size_t w = 0; w < variable_.size(); ++w) {
            std::uint64_t others = unfavourable_[w] & variable_[w];
            for (; own && k < own->size() && (*own)[k].word <= w; ++k)
                if ((*own)[k].word == w) others &= ~(*own)[k].mask;
            if (others) return true;
        }
        return false;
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
        int turn_broken = 0;    // what turning it unfavourable adds to the broken windows
        bool row_favourable = false;    // γ_inf is not 0
        bool row_unfavourable = false;  // γ_sup is not 0
    };
    using Bits = std::vector<std::uint64_t>;
    // Load cases of one word of the sets.
    struct WORD_MASK {
        size_t word;
        std::uint64_t mask;
    };
    // The members of a grouping: its load cases by word, its imperfections.
    struct GROUPING {
        std::vector<WORD_MASK> cases;
        std::vector<const SEL_IMPERF*> imperfections;
    };
    std::vector<GROUPING> groupings_;  // those with members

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
    // The load cases back of word w (all acting unfavourably) turn favourable; how many.
    long long Turn_Back(size_t w, std::uint64_t back) {
        long long n = 0;
        unfavourable_[w] &= ~back;
        for (; back; back &= back - 1, ++n) {
            const size_t i = w * 64 + static_cast<size_t>(std::countr_zero(back));
            entries_[i].gen_value = 1;
            if (windows_) window_broken_ -= case_[i].turn_broken;
        }
        return n;
    }

    SEL_LASTFALL* entries_ = nullptr;  // the table's load cases the run takes
    std::vector<LKOM_CASE_FACTORS> factors_;
    std::vector<CASE> case_;
    // counted_: the load cases the counter turns (acting, not held), fixed between two
    // countings; unfavourable_: acting unfavourably; fixed_rows_: the others that give a
    // row; rows_(un)favourable_: the counted ones whose γ of that state is not 0.
    Bits counted_, unfavourable_, fixed_rows_, rows_unfavourable_, rows_favourable_;
    int window_broken_ = 0;
    bool windows_ = false;  // a load case lies in a window of one state
    // Per action (table index): its load cases by word, in table order; how many of them
    // are held while acting favourably. The load cases of the variable actions.
    std::vector<std::vector<WORD_MASK>> action_words_;
    std::vector<int> held_favourable_;
    Bits variable_;
    long long looked_at_ = 0;
};
