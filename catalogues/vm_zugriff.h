#pragma once
// Access to the fastener catalogues by type code, entry index and field name, searches
// by diameter and length, and the selection lists of diameters and lengths.
//
// These functions only read the tables; they load nothing, so a table that was never
// loaded reads as empty. Pin-fastener types are 0..24 and 34..42; connectors 25..28
// and 31..33; the built-in lists serve dowels (29) and bolts (30). Every other type
// (the Simpson fasteners 45 and 46 included) answers as a type without a table: count
// 0, value 0.0, index 0. Entry and length indices are the caller's to keep in range.
#include "ps_lists.h"

// Number of entries: the table's count, 7 for dowels, 8 for bolts, 0 otherwise.
int VM_Katalog_Anzahl(int type);
// Number of lengths of a pin-fastener entry; 0 otherwise.
int VM_Anzahl_Laengen(int type, int entry);
// Index of the entry whose d differs from value by less than 0.001 (the last such
// entry); 0 when none does.
int VM_Index_Durchmesser(int type, double value);
// Index of the entry's length that differs from value by less than 0.01 (the last such
// length); 0 when none does.
int VM_Index_Laenge(int type, int entry, double value);
// Length j and effective length j of a pin-fastener entry; 0.0 otherwise.
double VM_Laenge(int type, int entry, int j);
double VM_Laenge_ef(int type, int entry, int j);

// A field of a pin-fastener entry by its name ("d", "d1", "dk", "ds", "fak_lef", "k",
// "xLE100", "xLE200", "xGT200", "n_l"; case-sensitive); 0.0 for other types and keys.
double VM_Stift_Wert(int type, int entry, const char* key);
// A field of a connector entry by its name ("dc", "hc", "he", "t", "r", "t1", "a1",
// "a2", "d1" .. "d5", "h1" .. "h3", "db_min", "db_max", "F"); 0.0 for other types and
// keys.
double VM_Duebel_Wert(int type, int entry, const char* key);
// Nominal diameter of an entry: d, the connector's dc, the dowel or bolt diameter;
// 0.0 otherwise.
double VM_Durchmesser(int type, int entry);

// Selection lists (50 items each, filled anew on every call; items beyond *count keep
// their previous contents): the lengths of an entry as "%3.0lf mm", the nominal
// diameters of a type as "%6.2lf mm" in the first or the second diameter list. Every
// filled item gets the colour; *count is the number of items (the list is returned
// unchanged when it is 0).
PS_LIST_ITEM* VM_Laengen_Liste(int type, int entry, int colour, int* count);
PS_LIST_ITEM* VM_Durchmesser_Liste(int type, int colour, int* count);
PS_LIST_ITEM* VM_Durchmesser_Liste2(int type, int colour, int* count);
