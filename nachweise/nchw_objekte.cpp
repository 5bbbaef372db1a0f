/*
 * Keeps the host's objects in one table for each kind and converts between their ticks and lists
 * of numbers. A table is filled by Init_Nchw_Object_Table, which fixes its capacity, and then
 * Add_Nchw_Object. A list is a malloc'ed array with the count first; an empty selection is null,
 * not a list with count 0.
 */
#include "nchw_objekte.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "textfile_trim.h"

NCHW_OBJECT_TABLE Nchw_Object_Tables[NCHW_OBJECT_TABLES];
int cur_object_table = 0;

void Init_Nchw_Object_Table(int index, int capacity) {
    if (!Nchw_Object_Kind_Has_Table(index)) return;
    NCHW_OBJECT_TABLE& t = Nchw_Object_Tables[index];
    std::free(t.entries);
    t = NCHW_OBJECT_TABLE{};
    if (capacity > 0) {
        t.entries = static_cast<NCHW_OBJECT*>(std::calloc(static_cast<size_t>(capacity), sizeof(NCHW_OBJECT)));
        // If the allocation fails, capacity stays 0 and later additions do nothing.
        if (t.entries) t.capacity = capacity;
    }
}

void Add_Nchw_Object(int index, int number, const char* name) {
    if (!Nchw_Object_Kind_Has_Table(index)) return;
    NCHW_OBJECT_TABLE& t = Nchw_Object_Tables[index];
    // The table does not grow: objects beyond its capacity are dropped without a message.
    if (!t.entries || t.count >= t.capacity) return;
    NCHW_OBJECT& o = t.entries[t.count];
    o.number = number;
    o.selected = 0;
    std::snprintf(o.text, sizeof o.text, "%d: %s", number, Trim_Copy(name));
    const int width = Text_Pixel_Width_Font(o.text, NCHW_OBJECT_FONT);
    // The widest entry sets the column width of the selection sheet.
    if (width > t.text_width) t.text_width = width;
    ++t.count;
}

int Find_Nchw_Object(int number, int index) {
    if (!Nchw_Object_Kind_Has_Table(index)) return 0;
    const NCHW_OBJECT_TABLE& t = Nchw_Object_Tables[index];
    for (int i = 0; i < t.count; ++i)
        if (t.entries[i].number == number) return 1;
    return 0;
}

int* Get_Nchw_Object_Selection() {
    if (!Nchw_Object_Kind_Has_Table(cur_object_table)) return nullptr;
    const NCHW_OBJECT_TABLE& t = Nchw_Object_Tables[cur_object_table];
    int n = 0;
    for (int i = 0; i < t.count; ++i) n += t.entries[i].selected ? 1 : 0;
    if (n == 0) return nullptr;
    // One element more for the count: with 5 and 8 ticked the list is {2, 5, 8}.
    int* list = static_cast<int*>(std::malloc(static_cast<size_t>(n + 1) * sizeof(int)));
    if (!list) return nullptr;
    list[0] = n;
    int k = 1;
    for (int i = 0; i < t.count; ++i)
        if (t.entries[i].selected) list[k++] = t.entries[i].number;
    return list;
}

// Takes over the list and frees it even for an invalid index. The result is rebuilt from the
// table: for objects 3, 5 and 8, the list {3, 8, 5, 8} comes back as {2, 5, 8}, in table order and
// without the repeat.
int* Set_Nchw_Object_Selection(int* list, int index) {
    if (!Nchw_Object_Kind_Has_Table(index)) {
        std::free(list);
        return nullptr;
    }
    cur_object_table = index;
    NCHW_OBJECT_TABLE& t = Nchw_Object_Tables[index];
    for (int i = 0; i < t.count; ++i) t.entries[i].selected = 0;
    if (list) {
        for (int k = 1; k <= list[0]; ++k)
            for (int i = 0; i < t.count; ++i)
                if (t.entries[i].number == list[k]) {
                    t.entries[i].selected = 1;
                    break;
                }
    }
    std::free(list);
    return Get_Nchw_Object_Selection();
}

int Nchw_Object_Count(int index) {
    return Nchw_Object_Kind_Has_Table(index) ? Nchw_Object_Tables[index].count : 0;
}
