#pragma once
// The entries of a selection table by their numbers, gathered in one walk over the
// table: the rows of a generation rule, a collective or a check look up thousands of
// numbers, and a walk over the table for each of them took the square of the load cases.
// A file may give two objects one number: the entries of a number are kept in table
// order.
#include <unordered_map>
#include <vector>

#include "lastauswahl.h"

template <class T>
class SEL_BY_NUMBER {
public:
    explicit SEL_BY_NUMBER(const SEL_TABLE<T>& table) : table_(&table) {
        const int n = table.entries ? table.count : 0;
        next_.assign(static_cast<size_t>(n > 0 ? n : 0), -1);
        first_.reserve(static_cast<size_t>(n > 0 ? n : 0));
        Sel_Entries_Looked_At() += n > 0 ? n : 0;
        // From the last entry to the first: each number's chain then starts at its first.
        for (int i = n - 1; i >= 0; --i) {
            auto [at, neu] = first_.try_emplace(table.entries[i].number, i);
            if (!neu) {
                next_[static_cast<size_t>(i)] = at->second;
                at->second = i;
            }
        }
    }

    // The nth entry (0 = the first) with the number, in table order; null when there is none.
    T* Nth(int number, int nth) const {
        const auto at = first_.find(number);
        int i = at == first_.end() ? -1 : at->second;
        ++Sel_Entries_Looked_At();
        while (i >= 0 && nth-- > 0) {
            i = next_[static_cast<size_t>(i)];
            ++Sel_Entries_Looked_At();
        }
        return i >= 0 ? &table_->entries[i] : nullptr;
    }
    T* First(int number) const { return Nth(number, 0); }

private:
    const SEL_TABLE<T>* table_;
    std::unordered_map<int, int> first_;  // number -> position of its first entry
    std::vector<int> next_;               // position -> the next one of its number, -1 none
};
