#pragma once
// Keyed result records of the export exchange: blocks introduced by the line "<QLF",
// each a key of seven ints followed by parameter values.
//
//     (empty line)
//     <QLF
//     3|1|7|-1|-1|-1|0          key; -1 marks a value as not set, the seventh is the component set
//     0 13 0                    values (rmxparam.h): the doubles are the result components
//      1.000000e+00 ...
//
// A reader looks for the next block whose key matches a pattern in which -1 matches
// every value. The component tables give names, units and global component numbers of
// the doubles; the seventh key value selects the table.
#include <cstdio>

#include "rmxparam.h"

inline constexpr int QLF_KEY_SIZE = 7;
inline constexpr const char* QLF_RESULT_TAG = "<QLF";

struct QLF_COMPONENT {
    const char* name;
    const char* unit;
    int number; // global component number
};

struct QLF_COMPONENT_TABLE {
    int leading; // 2 in both built-in tables
    int count;
    const QLF_COMPONENT* entries;
};

// What the search and the block writer work on.
struct QLF_KEY_RECORD {
    int key[QLF_KEY_SIZE];
    RMXPARAM_VALUES values;
};

// A result record passes wherever a key record is expected.
struct QLF_RESULT_RECORD : QLF_KEY_RECORD {
    int words[3];                     // set to 0 when the record is created
    const QLF_COMPONENT_TABLE* table; // when set, used instead of the table of the component set
};

// ---- text form (1 done; 0 for a null argument or a failed write) ----
int QLF_Write_Result_Tag(FILE* f);
int QLF_Write_Key(FILE* f, const int key[QLF_KEY_SIZE]);
int QLF_Write_Result(FILE* f, const QLF_KEY_RECORD* record);
// 1 when a line beginning with "<QLF" follows (from the start with from_start set).
int QLF_Find_Result_Tag(FILE* f, int from_start);
// Values separated by "|" up to the line feed; values not given stay -1, values
// beyond the seventh are skipped with the rest of the line. 0 for a malformed line.
int QLF_Read_Key(FILE* f, int key[QLF_KEY_SIZE]);
// The next block (from the current position) whose key matches the pattern (null
// matches all), with its values read into the record (which holds no values yet). 0
// when none follows or a key line is malformed.
int QLF_Read_Next_Result(FILE* f, const int* pattern, QLF_KEY_RECORD* record);
int QLF_Key_Matches(const QLF_KEY_RECORD* record, const int* pattern);
int QLF_Key_Value(const int* key, int index);
int QLF_Result_Int(const QLF_KEY_RECORD* record, int index);
double QLF_Result_Double(const QLF_KEY_RECORD* record, int index);
const char* QLF_Result_String(const QLF_KEY_RECORD* record, int index);

// ---- records ----
// Key values -1, no values, further words 0, no table; null when memory is short.
QLF_RESULT_RECORD* QLF_New_Result();
int QLF_Init_Key_Record(QLF_KEY_RECORD* record);
int QLF_Init_Result(QLF_RESULT_RECORD* record);
int QLF_Resize_Key_Values(QLF_KEY_RECORD* record, int ni, int nd, int nt);
int QLF_Resize_Result_Values(QLF_RESULT_RECORD* record, int ni, int nd, int nt);
void QLF_Free_Key_Values(QLF_KEY_RECORD* record);
void QLF_Free_Result_Values(QLF_RESULT_RECORD* record);
void QLF_Free_Result(QLF_RESULT_RECORD* record);

// ---- components ----
// The table of sets 0 and 2, of sets 1 and 3, or null.
const QLF_COMPONENT_TABLE* QLF_Component_Table(int set);
// By the record's seventh key value.
const QLF_COMPONENT_TABLE* QLF_Result_Component_Table(const QLF_KEY_RECORD* record);
// Position of the entry with that component number, or -1.
int QLF_Component_Index(const QLF_COMPONENT_TABLE* table, int number);
// The entry with that number (its position in *index when given), or null.
const QLF_COMPONENT* QLF_Component_Entry(const QLF_COMPONENT_TABLE* table, int number, int* index = nullptr);
// out[i] = the double of component numbers[i] (0 when not in the table), or without
// numbers the double at position i. 0 for a null record or out, or when numbers are
// asked of a record without a table.
int QLF_Result_Components(const QLF_RESULT_RECORD* record, const int* numbers, int n, double* out);
// k_mod (double 12) and the first int of component sets 2 and 3; else 0.
double QLF_Result_Kmod(const QLF_KEY_RECORD* record);
int QLF_Result_First_Int(const QLF_KEY_RECORD* record);
