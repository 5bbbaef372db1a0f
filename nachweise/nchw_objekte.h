#pragma once
// The host's objects that verifications apply to ("Nachweisobjekte"), one table per
// object kind 0..8. The host publishes which objects exist with Init_Nchw_Object_Table
// and Add_Nchw_Object; the library never fills the tables itself. The export counts and
// lists them, the update filters the verifications' object lists against them.
//
// Object lists exchanged with the verifications are int arrays from the C allocator:
// [0] the count n, [1..n] object numbers; whoever holds one owns it.
#include "nchw_typ.h"

inline constexpr int NCHW_OBJECT_TEXT_LEN = 30;  // "%d: %s" of number and name
inline constexpr int NCHW_OBJECT_FONT = 4096;     // the list font the texts are measured in

struct NCHW_OBJECT {
    int number;
    int selected;  // work mark: 1 ticked
    char text[NCHW_OBJECT_TEXT_LEN + 1];
};

struct NCHW_OBJECT_TABLE {
    NCHW_OBJECT* entries = nullptr;  // C allocator; null before the first Init
    int count = 0;
    int capacity = 0;
    int text_width = 0;  // widest entry text in the list font
};

// The nine tables, indexed by the object-kind id.
extern NCHW_OBJECT_TABLE Nchw_Object_Tables[NCHW_OBJECT_TABLES];
// The table the selection works on.
extern int cur_object_table;

// For 0..8: releases the old entries and allocates capacity empty ones; other indexes
// are ignored.
void Init_Nchw_Object_Table(int index, int capacity);
// Appends an object to a table 0..8 that has room; otherwise nothing.
void Add_Nchw_Object(int index, int number, const char* name);
// 1 when table index (0..8) has an entry with that number.
int Find_Nchw_Object(int number, int index);
// The numbers of the ticked entries of the current table in table order; null when
// none is ticked or the list cannot be allocated.
int* Get_Nchw_Object_Selection();
// Makes index current, ticks the entries the list names, releases the list and returns
// Get_Nchw_Object_Selection. An index outside 0..8 is a kind without objects: the list
// is released and the result is null.
int* Set_Nchw_Object_Selection(int* list, int index);
// Number of objects of a kind (0 for an id outside 0..8).
int Nchw_Object_Count(int index);
