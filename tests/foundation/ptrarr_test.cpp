// The growable pointer array: growth, set, insert, remove, sort with nulls last,
// linear and binary search.
#include <gtest/gtest.h>

#include <vector>

#include "ptrarr.h"

namespace {

// The array under test stores addresses only. Each entry equals its own index, so a returned
// pointer can be checked for identity against Item(i) and for content through Value().
int values[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
void* Item(int i) { return &values[i]; }
int Value(const void* item) { return *static_cast<const int*>(item); }

// Reads both items without a null check, so a sort that passed it an empty slot would crash. The
// values 0 to 9 keep the difference free of overflow.
int Cmp_Items(const void* a, const void* b) { return Value(a) - Value(b); }
// Search compare: pointer to the slot and the key.
int Cmp_Slot_Key(const void* slot, const void* key) {
    // The search passes the address of the slot, not the item, hence the extra dereference. A null
    // slot would crash here, so the arrays searched with it hold no nulls.
    return Value(*static_cast<void* const*>(slot)) - *static_cast<const int*>(key);
}
// Unlike Cmp_Slot_Key it gets the item itself and returns nonzero for a match, not 0. A null item
// counts as no match.
int Match_Value(const void* item, const void* key) { return item && Value(item) == *static_cast<const int*>(key); }

// Writes a null slot as -1, which cannot be mistaken for an item because the values start at 0.
std::vector<int> Contents(const PTRARR* arr) {
    std::vector<int> out;
    for (int i = 0; i < PtrArr_Count(arr); ++i) out.push_back(PtrArr_Get(arr, i) ? Value(PtrArr_Get(arr, i)) : -1);
    return out;
}

// Slots from count to capacity - 1 are null.
bool Tail_Is_Null(const PTRARR* arr) {
    // Reads the fields directly: PtrArr_Get gives null beyond the count in any case and would hide
    // a stale pointer left there.
    for (int i = arr->count; i < arr->capacity; ++i)
        if (arr->items[i]) return false;
    return true;
}

} // namespace

TEST(PtrArr, NewAndInit) {
    PTRARR* a = PtrArr_New(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->items, nullptr);
    EXPECT_EQ(PtrArr_Count(a), 0);
    EXPECT_EQ(PtrArr_Capacity(a), 0);
    PtrArr_Delete(a);

    // Here the caller owns the struct itself, so Init pairs with Clear, which releases the slots
    // and resets the fields; New pairs with Delete.
    PTRARR b;
    ASSERT_EQ(PtrArr_Init(&b, 4), 1);
    EXPECT_EQ(PtrArr_Capacity(&b), 4);
    EXPECT_TRUE(Tail_Is_Null(&b));
    PtrArr_Clear(&b);
    EXPECT_EQ(b.items, nullptr);
    EXPECT_EQ(b.capacity, 0);
}

// Appending item by item grows the slots geometrically, by half the capacity (at least
// 10): 10, 20, 30, 45, 67, 100, ... Appending n items then takes O(log n) resizes (and
// O(n) copies), not n / 10 of them: 10,100 rows of a joint sketch (two chain points per
// row) took minutes with steps of 10.
TEST(PtrArr, AppendingGrowsTheCapacityGeometrically) {
    PTRARR* a = PtrArr_New(0);
    std::vector<int> kapazitaeten;
    for (int i = 0; i < 100000; ++i) {
        PtrArr_Insert(a, PtrArr_Count(a), Item(i % 10));
        // Notes a capacity only when it differs from the last one, so the length of the vector is
        // the number of resizes.
        if (kapazitaeten.empty() || kapazitaeten.back() != PtrArr_Capacity(a))
            kapazitaeten.push_back(PtrArr_Capacity(a));
    }
    EXPECT_EQ(PtrArr_Count(a), 100000);
    ASSERT_GE(kapazitaeten.size(), 6u);
    // At 10 and 20 half the capacity is no more than 10, so the minimum step of 10 applies. After
    // that half is added, rounded down: 45 + 22 = 67, 67 + 33 = 100.
    EXPECT_EQ(std::vector<int>(kapazitaeten.begin(), kapazitaeten.begin() + 6), (std::vector<int>{10, 20, 30, 45, 67, 100}));
    // 1.5^k · 100 ≥ 100000 needs k = 18 steps after 100: 24 resizes in all, not 10,000.
    EXPECT_LE(kapazitaeten.size(), 25u);
    EXPECT_TRUE(Tail_Is_Null(a));
    PtrArr_Delete(a);
}

// Setting beyond the count raises the count to index + 1 and leaves the skipped slots null. The
// return value is the former item, so null comes back both for a fresh slot and for a rejected
// negative index.
TEST(PtrArr, SetGrowsToTheIndexOrTenMore) {
    PTRARR* a = PtrArr_New(0);
    EXPECT_EQ(PtrArr_Set(a, 3, Item(7)), nullptr);
    EXPECT_EQ(PtrArr_Capacity(a), 10); // max(4, 0 + 10)
    EXPECT_EQ(PtrArr_Count(a), 4);
    EXPECT_EQ(Contents(a), (std::vector<int>{-1, -1, -1, 7}));
    EXPECT_TRUE(Tail_Is_Null(a));
    EXPECT_EQ(PtrArr_Set(a, 3, Item(8)), Item(7)); // the item that was there before
    EXPECT_EQ(PtrArr_Count(a), 4);
    EXPECT_EQ(PtrArr_Set(a, -1, Item(1)), nullptr);
    EXPECT_EQ(PtrArr_Count(a), 4);
    PtrArr_Delete(a);

    PTRARR* b = PtrArr_New(0);
    PtrArr_Set(b, 25, Item(1));
    EXPECT_EQ(PtrArr_Capacity(b), 26); // max(26, 10)
    EXPECT_EQ(PtrArr_Count(b), 26);
    EXPECT_EQ(PtrArr_Get(b, 24), nullptr);
    // Count and capacity are both 26 here, so index 26 lies outside the allocation and must be
    // refused before the slot is read.
    EXPECT_EQ(PtrArr_Get(b, 26), nullptr);
    EXPECT_EQ(PtrArr_Get(b, -1), nullptr);
    PtrArr_Delete(b);
}

TEST(PtrArr, InsertMovesUpAndGrowsAFullArray) {
    PTRARR* a = PtrArr_New(10);
    // Fills the ten slots exactly, without a resize, so that the next insert has to grow the array
    // before it can move the items up.
    for (int i = 0; i < 10; ++i) PtrArr_Insert(a, i, Item(i));
    EXPECT_EQ(PtrArr_Capacity(a), 10);
    EXPECT_EQ(PtrArr_Insert(a, 0, Item(9)), Item(9));
    EXPECT_EQ(PtrArr_Capacity(a), 20);
    EXPECT_EQ(Contents(a), (std::vector<int>{9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(Tail_Is_Null(a));
    // Index 15 still fits the capacity of 20. The count goes from 11 to 16, and the slots 11 to 14
    // in between stay null.
    EXPECT_EQ(PtrArr_Insert(a, 15, Item(5)), Item(5)); // beyond the count: stored there
    EXPECT_EQ(PtrArr_Count(a), 16);
    EXPECT_EQ(PtrArr_Get(a, 14), nullptr);
    EXPECT_EQ(PtrArr_Insert(a, -2, Item(5)), nullptr);
    EXPECT_EQ(PtrArr_Count(a), 16);
    PtrArr_Delete(a);
}

TEST(PtrArr, RemoveMovesDownAndNullsTheVacatedSlot) {
    PTRARR* a = PtrArr_New(0);
    for (int i = 0; i < 4; ++i) PtrArr_Set(a, i, Item(i));
    EXPECT_EQ(PtrArr_Remove(a, 1), Item(1));
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 2, 3}));
    // Read from the slot directly, since index 3 is already beyond the count.
    EXPECT_EQ(a->items[3], nullptr);
    EXPECT_EQ(PtrArr_Remove(a, 2), Item(3)); // the last item
    EXPECT_EQ(a->items[2], nullptr);
    EXPECT_EQ(PtrArr_Remove(a, 2), nullptr); // index = count: nothing
    EXPECT_EQ(PtrArr_Remove(a, -1), nullptr);
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 2}));
    EXPECT_TRUE(Tail_Is_Null(a));
    PtrArr_Delete(a);
}

TEST(PtrArr, SetCapacityResizesExactly) {
    PTRARR* a = PtrArr_New(0);
    for (int i = 0; i < 6; ++i) PtrArr_Set(a, i, Item(i));
    // Shrinking below the count cuts the count too: the pointers at 3 to 5 are dropped from the
    // array. Growing again to 8 adds null slots but brings none of them back.
    ASSERT_EQ(PtrArr_Set_Capacity(a, 3), 1);
    EXPECT_EQ(PtrArr_Capacity(a), 3);
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(PtrArr_Set_Capacity(a, 8), 1);
    EXPECT_EQ(PtrArr_Count(a), 3);
    EXPECT_TRUE(Tail_Is_Null(a));
    ASSERT_EQ(PtrArr_Set_Capacity(a, 0), 1);
    EXPECT_EQ(a->items, nullptr);
    EXPECT_EQ(PtrArr_Count(a), 0);
    PtrArr_Delete(a);
}

TEST(PtrArr, SortPutsNullsLastAndNeverPassesThem) {
    PTRARR* a = PtrArr_New(0);
    const int order[] = {5, -1, 2, -1, 8, 1};
    // -1 stands for a null slot, the same mark that Contents gives back.
    for (int i = 0; i < 6; ++i) PtrArr_Set(a, i, order[i] < 0 ? nullptr : Item(order[i]));
    PtrArr_Sort(a, Cmp_Items); // Cmp_Items would crash on a null item
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 5, 8, -1, -1}));
    PtrArr_Delete(a);
}

TEST(PtrArr, LinearSearchAndFind) {
    PTRARR* a = PtrArr_New(0);
    // The value 4 occurs twice, at 0 and 2; both searches run from the front, so the index must be
    // 0. Without a match the index is the count, 3.
    for (int i : {4, 6, 4}) PtrArr_Insert(a, PtrArr_Count(a), Item(i));
    int key = 4, index = -1;
    EXPECT_EQ(PtrArr_Search(a, &key, Cmp_Slot_Key, &index), Item(4));
    EXPECT_EQ(index, 0);
    key = 6;
    EXPECT_EQ(PtrArr_Find(a, &key, Match_Value, &index), Item(6));
    EXPECT_EQ(index, 1);
    key = 9;
    EXPECT_EQ(PtrArr_Search(a, &key, Cmp_Slot_Key, &index), nullptr);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(PtrArr_Find(a, &key, Match_Value, &index), nullptr);
    EXPECT_EQ(index, 3);
    PTRARR* empty = PtrArr_New(0);
    EXPECT_EQ(PtrArr_Find(empty, &key, Match_Value, &index), nullptr);
    EXPECT_EQ(index, 0);
    PtrArr_Delete(empty);
    PtrArr_Delete(a);
}

TEST(PtrArr, BinarySearchGivesTheMatchOrTheInsertionPosition) {
    PTRARR* a = PtrArr_New(0);
    // Inserted in ascending order, which the binary search relies on.
    for (int i : {1, 3, 5, 7, 9}) PtrArr_Insert(a, PtrArr_Count(a), Item(i));
    struct Case {
        int key;
        void* item;
        int index;
    } cases[] = {
        {0, nullptr, 0}, {1, Item(1), 0}, {2, nullptr, 1}, {3, Item(3), 1}, {4, nullptr, 2},
        {5, Item(5), 2}, {6, nullptr, 3}, {7, Item(7), 3}, {8, nullptr, 4}, {9, Item(9), 4},
    };
    for (const Case& c : cases) {
        // Reset for each key, so that the search has to write the index on a miss as well. Key 4,
        // for example, lies between 3 at index 1 and 5 at index 2 and gives 2, where it would be
        // inserted.
        int index = -1;
        EXPECT_EQ(PtrArr_Bsearch(a, &c.key, Cmp_Slot_Key, &index), c.item) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    const int beyond = 10;
    int index = -1;
    EXPECT_EQ(PtrArr_Bsearch(a, &beyond, Cmp_Slot_Key, &index), nullptr);
    EXPECT_EQ(index, 5); // beyond the last item: the count
    PTRARR* empty = PtrArr_New(0);
    index = -1;
    EXPECT_EQ(PtrArr_Bsearch(empty, &beyond, Cmp_Slot_Key, &index), nullptr);
    EXPECT_EQ(index, 0);
    PtrArr_Delete(empty);
    PtrArr_Delete(a);
}

TEST(PtrArr, DeleteLeavesTheItemsAlive) {
    // The array owns its slots, not the items. Whoever allocated an item frees it, here after the
    // array is gone.
    int* owned = new int(42);
    PTRARR* a = PtrArr_New(2);
    PtrArr_Set(a, 0, owned);
    PtrArr_Delete(a);
    EXPECT_EQ(*owned, 42); // ASan would report a use after free
    delete owned;
}
