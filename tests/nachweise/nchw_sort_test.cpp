// Ordering of the verification, rule and collective lists by number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nchw_fresh.h"
#include "nchw_sort.h"

namespace {

class NchwSort : public NchwFresh {};

// The numbers from head to tail, checked against the walk from the tail.
template <class T>
std::vector<int> Numbers(const T* first, const T* last) {
    // The backward walk inserts at the front, so both vectors read from head to tail and a wrong
    // prev link shows up as a difference between them.
    std::vector<int> forward, backward;
    for (const T* e = first; e; e = e->next) forward.push_back(e->number);
    for (const T* e = last; e; e = e->prev) backward.insert(backward.begin(), e->number);
    EXPECT_EQ(forward, backward);
    // An empty list has no ends to check; a filled one must not point beyond its head or its tail.
    if (first) {
        EXPECT_EQ(first->prev, nullptr);
    }
    if (last) {
        EXPECT_EQ(last->next, nullptr);
    }
    return forward;
}

TEST_F(NchwSort, Verifications) {
    // The cases cover the empty list, a single entry, sorted, reversed and mixed input, and
    // numbers that occur twice. Only numbers are compared, so the order among equal ones is left
    // open.
    const std::vector<std::vector<int>> cases = {
        {}, {1}, {2, 1}, {1, 2}, {3, 1, 2}, {5, 4, 3, 2, 1}, {2, 7, 1, 7, 3, 1}, {4, 1, 3, 2, 6, 5}};
    for (const auto& numbers : cases) {
        // All cases share one fixture, so the list has to be emptied before each of them.
        Free_All_Nachweise();
        for (int n : numbers) New_Nachweis()->number = n;
        Sort_Nachweise();
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(Numbers(Nchw_Liste.first, Nchw_Liste.last), sorted);
    }
}

TEST_F(NchwSort, RulesAndCollectivesOfOneVerification) {
    NCHW_DATA* v = New_Nachweis();
    NCHW_DATA* other = New_Nachweis();
    for (int n : {3, 1, 2}) {
        NCHW_EXTR* e = New_Extr(v);
        e->number = n;
        ++v->n_extr;
        NCHW_LKOM* k = New_Lkom(v);
        // The insertion order 3, 1, 2 gives collectives 7, 9, 8, so both lists start unsorted and
        // hold different numbers.
        k->number = 10 - n;
        k->owner = v;
        ++v->n_lkom;
    }
    NCHW_EXTR* e = New_Extr(other);
    e->number = 9;
    ++other->n_extr;
    Sort_Extr_List(v);
    Sort_Lkom_List(v);
    // A null verification is accepted and changes nothing.
    Sort_Extr_List(nullptr);
    Sort_Lkom_List(nullptr);
    EXPECT_EQ(Numbers(v->extr_first, v->extr_last), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Numbers(v->lkom_first, v->lkom_last), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Numbers(other->extr_first, other->extr_last), (std::vector<int>{9}));
}

} // namespace
