/*
 * Keeps a growable list of item pointers in one slot block that is resized through the Dbg_
 * allocation calls. Resize is the one place that changes the block's size, and Grow_For decides
 * how far it grows before Set and Insert write. The functions rely on a shared rule: slots from
 * count up to the capacity are null. Sorting passes the caller's compare function through a module
 * variable, while the searches hand theirs the slot address or the item directly.
 */
#include "ptrarr.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "counted_alloc.h"

namespace {

constexpr const char* kStem = "ptrarr";
constexpr const char* kTag = "null";

// The compare function of the sort in progress.
PTRARR_ITEM_COMPARE sort_compare = nullptr;

// qsort passes slot addresses, so one dereference yields the items. With only a null, the result
// is 1 - 0 = 1 and a sorts behind b; two nulls compare equal.
int Compare_Slots(const void* a, const void* b) {
    const void* ia = *static_cast<void* const*>(a);
    const void* ib = *static_cast<void* const*>(b);
    if (!ia || !ib) return (ia == nullptr) - (ib == nullptr);
    return sort_compare(ia, ib);
}

// Resizes the slot array to exactly capacity slots, zeroing the new ones.
bool Resize(PTRARR* arr, int capacity) {
    // The result stays in a local until it is known to be non-null; on failure the record still
    // describes the old block.
    void** grown = static_cast<void**>(
        Dbg_Realloc(kStem, __LINE__, kTag, arr->items, sizeof(void*) * static_cast<size_t>(capacity)));
    if (!grown) return false;
    // Zeroing the new slots is what lets PtrArr_Set skip over a gap and still leave nulls in it.
    if (capacity > arr->capacity)
        std::memset(grown + arr->capacity, 0, sizeof(void*) * static_cast<size_t>(capacity - arr->capacity));
    arr->items = grown;
    arr->capacity = capacity;
    // When shrinking, the pointers beyond the new capacity are dropped; the items themselves are
    // not released.
    if (arr->count > capacity) arr->count = capacity;
    return true;
}

bool Grow_For(PTRARR* arr, int needed) {
    if (needed <= arr->capacity) return true;
    // Geometric growth: appending n items one by one costs O(n) copies, not O(n²); small
    // arrays still grow by 10 slots.
    const long long schritt = arr->capacity / 2 > 10 ? arr->capacity / 2 : 10;
    // The sum is formed in long long because it can pass INT_MAX before the clamp. From capacity 0
    // a need of 1 gives 10 slots; from 100 a need of 101 gives 150, and a need of 500 gives
    // exactly 500.
    long long capacity = static_cast<long long>(arr->capacity) + schritt;
    if (needed > capacity) capacity = needed;
    if (capacity > INT_MAX) capacity = INT_MAX;
    return Resize(arr, static_cast<int>(capacity));
}

} // namespace

PTRARR* PtrArr_New(int capacity) {
    PTRARR* arr = static_cast<PTRARR*>(Dbg_Malloc(kStem, __LINE__, kTag, sizeof(PTRARR)));
    if (!arr) return nullptr;
    if (!PtrArr_Init(arr, capacity)) {
        Dbg_Free(kStem, __LINE__, kTag, arr);
        return nullptr;
    }
    return arr;
}

int PtrArr_Init(PTRARR* arr, int capacity) {
    if (!arr) return 0;
    // Resize reads these fields, so they must be set first. A slot block already held by the
    // record would be lost here, not released.
    arr->items = nullptr;
    arr->count = 0;
    arr->capacity = 0;
    if (capacity <= 0) return 1;
    return Resize(arr, capacity) ? 1 : 0;
}

int PtrArr_Set_Capacity(PTRARR* arr, int capacity) {
    if (!arr) return 0;
    if (capacity < 1) {
        PtrArr_Clear(arr);
        return 1;
    }
    return Resize(arr, capacity) ? 1 : 0;
}

void PtrArr_Clear(PTRARR* arr) {
    if (!arr) return;
    Dbg_Free(kStem, __LINE__, kTag, arr->items);
    arr->items = nullptr;
    arr->count = 0;
    arr->capacity = 0;
}

// Meant for records from PtrArr_New, since the record itself is released; a record held by the
// caller takes PtrArr_Clear.
void PtrArr_Delete(PTRARR* arr) {
    if (!arr) return;
    PtrArr_Clear(arr);
    Dbg_Free(kStem, __LINE__, kTag, arr);
}

int PtrArr_Count(const PTRARR* arr) { return arr ? arr->count : 0; }

int PtrArr_Capacity(const PTRARR* arr) { return arr ? arr->capacity : 0; }

void* PtrArr_Get(const PTRARR* arr, int index) {
    if (!arr || index < 0 || index >= arr->count) return nullptr;
    return arr->items[index];
}

void* PtrArr_Set(PTRARR* arr, int index, void* item) {
    if (!arr || index < 0 || !Grow_For(arr, index + 1)) return nullptr;
    // Beyond the old count this reads a null slot, so a null result can mean a new position, an
    // empty slot or a failure. With count 2, storing at index 5 makes the count 6 and leaves slots
    // 2 to 4 null.
    void* previous = arr->items[index];
    arr->items[index] = item;
    if (index >= arr->count) arr->count = index + 1;
    return previous;
}

void* PtrArr_Insert(PTRARR* arr, int index, void* item) {
    if (!arr || index < 0) return nullptr;
    if (index >= arr->count) {
        // Growth is tested here because the null that PtrArr_Set returns for a fresh slot could
        // not be told from a failed growth.
        if (!Grow_For(arr, index + 1)) return nullptr;
        PtrArr_Set(arr, index, item);
        return item;
    }
    if (!Grow_For(arr, arr->count + 1)) return nullptr;
    // Source and target overlap, hence memmove. With count 5 and index 2, three pointers move up.
    std::memmove(arr->items + index + 1, arr->items + index, sizeof(void*) * static_cast<size_t>(arr->count - index));
    arr->items[index] = item;
    ++arr->count;
    return item;
}

void* PtrArr_Remove(PTRARR* arr, int index) {
    if (!arr || index < 0 || index >= arr->count) return nullptr;
    void* removed = arr->items[index];
    std::memmove(arr->items + index, arr->items + index + 1,
                 sizeof(void*) * static_cast<size_t>(arr->count - index - 1));
    // The vacated last slot is nulled to keep the rule for unused slots; the capacity stays.
    arr->items[--arr->count] = nullptr;
    return removed;
}

void PtrArr_Sort(PTRARR* arr, PTRARR_ITEM_COMPARE compare) {
    if (!arr || !compare || arr->count < 2) return;
    // qsort carries no context argument, so Compare_Slots finds the function here. A sort started
    // from within compare would overwrite it and leave it null for the outer one.
    sort_compare = compare;
    std::qsort(arr->items, static_cast<size_t>(arr->count), sizeof(void*), Compare_Slots);
    sort_compare = nullptr;
}

void* PtrArr_Search(const PTRARR* arr, const void* key, PTRARR_SLOT_COMPARE compare, int* index) {
    const int n = PtrArr_Count(arr);
    // Null slots are not skipped: compare gets the address of a slot that may hold null.
    for (int i = 0; compare && i < n; ++i)
        if (compare(&arr->items[i], key) == 0) {
            if (index) *index = i;
            return arr->items[i];
        }
    if (index) *index = n;
    return nullptr;
}

void* PtrArr_Bsearch(const PTRARR* arr, const void* key, PTRARR_SLOT_COMPARE compare, int* index) {
    const int n = PtrArr_Count(arr);
    int at = 0;
    void* found = nullptr;
    if (n > 0 && compare) {
        // Testing the last item first settles a key that belongs at the end with one comparison,
        // as when items arrive in ascending order.
        const int last = compare(&arr->items[n - 1], key);
        if (last == 0) {
            at = n - 1;
            found = arr->items[n - 1];
        } else if (last < 0) {
            at = n; // the key lies beyond the last item
        } else {
            const int first = compare(&arr->items[0], key);
            if (first == 0) {
                found = arr->items[0];
            } else if (first < 0) {
                // The first item lies before the key and the last behind it. Every item below lo
                // lies before the key, so lo ends as the insertion position. For 10, 20, 30, 40
                // and key 25: mid 2 sets hi = 2, mid 1 sets lo = 2, and the loop ends with 2.
                // Among equal items, whichever is hit first is returned.
                int lo = 0, hi = n;
                for (;;) {
                    const int mid = (lo + hi) / 2;
                    const int e = compare(&arr->items[mid], key);
                    if (e == 0) {
                        lo = mid;
                        found = arr->items[mid];
                        break;
                    }
                    if (e < 0) {
                        lo = mid + 1;
                        if (lo >= hi) break;
                    } else {
                        if (lo >= mid) break;
                        hi = mid;
                    }
                }
                at = lo;
            }
        }
    }
    if (index) *index = at;
    return found;
}

void* PtrArr_Find(const PTRARR* arr, const void* key, PTRARR_MATCH match, int* index) {
    const int n = PtrArr_Count(arr);
    for (int i = 0; match && i < n; ++i)
        if (match(arr->items[i], key)) {
            if (index) *index = i;
            return arr->items[i];
        }
    if (index) *index = n;
    return nullptr;
}
