#pragma once
// PTRARR: the growable array of untyped item pointers of the environment library.
// The array owns only its slot storage, never the items: clearing or deleting it
// leaves every item alive.
//
// Slots 0..count-1 hold the items in order (a slot may hold null); every slot from
// count to capacity-1 is null. Where a slot beyond the capacity is needed, the
// capacity grows to max(needed, capacity + max(10, capacity / 2)) with the new slots zeroed; a failed
// allocation leaves the array as it was.

struct PTRARR {
    void** items;  // the slots; null while the capacity is 0
    int count;     // slots in use
    int capacity;  // slots allocated
};

// Compare functions: the sort passes two items; the searches pass a pointer to the
// slot and the key.
using PTRARR_ITEM_COMPARE = int (*)(const void* a, const void* b);
using PTRARR_SLOT_COMPARE = int (*)(const void* slot, const void* key);
using PTRARR_MATCH = int (*)(const void* item, const void* key);

// A new heap array with count 0 and the given capacity (no slots for <= 0); null
// when memory is short.
PTRARR* PtrArr_New(int capacity);
// The same on a record that the caller holds; 1, or 0 when the slots cannot be
// allocated (the record is then empty).
int PtrArr_Init(PTRARR* arr, int capacity);
// capacity < 1 releases the slots; else exactly that many slots (new ones zeroed,
// count cut to the capacity). 1, or 0 when memory is short.
int PtrArr_Set_Capacity(PTRARR* arr, int capacity);
// Releases the slots; count and capacity 0.
void PtrArr_Clear(PTRARR* arr);
// PtrArr_Clear, then releases the record.
void PtrArr_Delete(PTRARR* arr);
int PtrArr_Count(const PTRARR* arr);
int PtrArr_Capacity(const PTRARR* arr);
// The item at index; null outside 0..count-1.
void* PtrArr_Get(const PTRARR* arr, int index);
// Stores item at index (growing as needed; count becomes index + 1 when it was
// smaller, the slots between stay null); returns the item that was there before.
// Null without change for a negative index or a failed growth.
void* PtrArr_Set(PTRARR* arr, int index, void* item);
// Inserts item at index; the items from index on move up one slot. An index at or
// beyond the count stores there as PtrArr_Set. Returns the item; null for a negative
// index or a failed growth.
void* PtrArr_Insert(PTRARR* arr, int index, void* item);
// Removes the item at index; the following items move down one slot. Returns the
// removed item; null outside 0..count-1.
void* PtrArr_Remove(PTRARR* arr, int index);
// Sorts slots 0..count-1 with qsort; compare receives two items; null items are
// never passed to it and sort after all others. Sorts do not nest.
void PtrArr_Sort(PTRARR* arr, PTRARR_ITEM_COMPARE compare);
// Linear search from slot 0 for the first slot for which compare returns 0; returns
// its item with its index; none: null and *index = count.
void* PtrArr_Search(const PTRARR* arr, const void* key, PTRARR_SLOT_COMPARE compare, int* index);
// Binary search in an array sorted ascending under compare (negative: the slot's
// item lies before the key). Returns the matching item or null; *index is the match
// or the insertion position.
void* PtrArr_Bsearch(const PTRARR* arr, const void* key, PTRARR_SLOT_COMPARE compare, int* index);
// Linear search from slot 0 for the first item for which match returns non-zero;
// none: null and *index = count.
void* PtrArr_Find(const PTRARR* arr, const void* key, PTRARR_MATCH match, int* index);
