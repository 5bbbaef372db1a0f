#pragma once
// Parameter heads and parameter values of the export exchange with the integration
// environment. Every exchanged object is described by a head (type code, number, ID,
// name and an optional comment) and a set of values (three growable arrays of ints,
// doubles and texts).
//
// Text forms ("«" and "»" are the bytes 0xAE and 0xAF):
//
//     0x2 1 «RMXExportObject_Header» 0 0        head: type (hex), number, name, ID, comment flag
//     TXB12 ... #EOC                            only with a comment (flag 1)
//
//     2 1 2                                     values: int, double and text counts
//      5 -3                                     the ints
//      2.500000e-01                             the doubles
//     «a»                                       one text a line («» for a null slot)
//     «»
//
// Arrays and texts come from the allocation interface (tag "rmxparam"; releasable with
// free); an allocation failure makes the operation report 0 and never ends the program.
// Readers never store past their buffers: names keep at most 199 characters, text
// values at most 99, and counts read from a file size the arrays only as far as values
// are really read.
#include <cstdio>

struct RMXPARAM_HEAD {
    int type;      // type code, written in hexadecimal (1 end of block, 2 block header, 3/4 systems)
    int number;    // a number the caller gives
    int id;        // with the type the lookup key of the object
    char* name;    // owned, may be null
    char* comment; // owned (C library malloc), may be null; stored as a TXB block
};

struct RMXPARAM_VALUES {
    int int_count;
    int double_count;
    int text_count;
    int* ints;       // owned; null when int_count is 0
    double* doubles; // owned; null when double_count is 0
    char** texts;    // owned, each text owned, a slot may be null; null when text_count is 0
};

inline constexpr int RMXPARAM_NAME_MAX = 199;       // characters of a name that survive reading
inline constexpr const char* RMXPARAM_END_OF_COMMENT = "#EOC";
inline constexpr int RMXPARAM_READ_SIZES_FROM_FILE = 1; // flag of RMXParam_Read_Values

// ---- heads (1 done; 0 for a null argument or a failure) ----
int RMXParam_Init_Head(RMXPARAM_HEAD* head);
// Stores the three ints and a copy of the name (null: no name); 0 only when the copy fails.
int RMXParam_Set_Head(int type, int number, int id, const char* name, RMXPARAM_HEAD* head);
void RMXParam_Free_Head(RMXPARAM_HEAD* head);
// Frees the old comment and takes ownership of the given one (malloc'ed, or null).
int RMXParam_Set_Comment(char* comment, RMXPARAM_HEAD* head);
// Sets the head to zero first (the caller passes a fresh or freed head).
int RMXParam_Read_Head(FILE* f, RMXPARAM_HEAD* head);
int RMXParam_Write_Head(FILE* f, const RMXPARAM_HEAD* head);

// ---- values ----
int RMXParam_Init_Values(RMXPARAM_VALUES* values);
// Sets the three counts (negative counts as 0): new slots 0 or null, texts beyond the
// new count freed, a count of 0 frees its array. 0 at the first allocation failure
// (arrays already changed stay changed).
int RMXParam_Resize_Values(RMXPARAM_VALUES* values, int ni, int nd, int nt);
// Frees the arrays and every text; the record becomes zero.
void RMXParam_Free_Values(RMXPARAM_VALUES* values);
// Every int and double 0, every text freed (slots null); the counts stay.
void RMXParam_Clear_Values(RMXPARAM_VALUES* values);
// Reads a count for each of ni, nd, nt that is 0 or more, then the values. The arrays
// get the sizes ni, nd, nt, or with RMXPARAM_READ_SIZES_FROM_FILE in flags the counts
// read; values beyond a size are read and dropped. The record is set to zero first
// (the caller passes a fresh or freed record). 1 when every announced value was read.
int RMXParam_Read_Values(FILE* f, int ni, int nd, int nt, RMXPARAM_VALUES* values, int flags);
int RMXParam_Write_Values(FILE* f, const RMXPARAM_VALUES* values);
// 1 when any int or double is non-zero or any text slot is set.
int RMXParam_Has_Values(const RMXPARAM_VALUES* values);
// Makes the destination a copy of the source (a null source empties it). 0 for a null
// destination, a failed resize or a failed text copy (the other texts are copied).
int RMXParam_Copy_Values(RMXPARAM_VALUES* destination, const RMXPARAM_VALUES* source);
// Fills each given caller array (n > 0) with the first min(count, n) stored values and
// the rest from the defaults, or 0 / the empty text without defaults. Texts are the
// stored pointers. 0 for null values.
int RMXParam_Get_Values(const RMXPARAM_VALUES* values, int* ints, const int* int_defaults, int ni, double* doubles,
                        const double* double_defaults, int nd, const char** texts,
                        const char* const* text_defaults, int nt);
// Stores caller values through optional index maps: entry i goes from position from[i]
// (or i) of the caller's array to position to[i] (or i) of the record; a negative
// position skips the entry. The record grows to hold the largest destination. Texts are
// copied (a null source leaves the slot null). 1 when every copy succeeded.
int RMXParam_Put_Values(RMXPARAM_VALUES* values, const int* ints, const int* int_from, int ni, const int* int_to,
                        const double* doubles, const int* double_from, int nd, const int* double_to,
                        const char* const* texts, const int* text_from, int nt, const int* text_to);
// The stored value, or 0 for null values, an index outside the count or a missing array.
int RMXParam_Int(const RMXPARAM_VALUES* values, int index);
double RMXParam_Double(const RMXPARAM_VALUES* values, int index);
// The stored text pointer (null for a null slot), or the empty text for null values,
// an index outside the count or a missing array.
const char* RMXParam_String(const RMXPARAM_VALUES* values, int index);

// ---- texts of the exchange ----
// strlen(text) + 1, or 0 for a null text.
int Text_Storage_Size(const char* text);
// Frees the text (C library free) when it is not null; returns null for the caller
// to assign to the pointer it freed.
char* Free_Text(const char* text);
