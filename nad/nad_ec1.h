#pragma once
// EN 1991 wind and snow tables of the national-annex parameter set and the two mode
// words that decide the leading combination factor of a variable action.
//
// The tables are not stored in the annex file. Their definitions (which tables exist,
// titles, sizes) are read once per process from "<DATA>/NAD/WUSL-Tabs.def"; their values
// come by annex name from the blocks of "<DATA>/NAD/WUSL-Tabs.val" (fixed annexes,
// default block "EC-Standardparameter") or "<ZUDO>/WUSL-NADs.def" (user annexes);
// their readers and writers are in nad_ec1_values.h.
#include <cstdio>
#include <string>

inline constexpr int NAD_EC1_TABLE_COUNT = 10;  // table numbers 1 to 10
inline constexpr int NAD_EC1_TAB99_COUNT = 10;

// Sizes a definition may give a table; a record outside them is skipped.
inline constexpr int NAD_EC1_MAX_COLUMNS = 100;
inline constexpr int NAD_EC1_MAX_ROWS = 1000;

// Tables that only one kind of annex uses: the national one is dropped for an annex
// without national rules, the other one for an annex with them.
inline constexpr int NAD_EC1_TABLE_NATIONAL_ONLY = 8;
inline constexpr int NAD_EC1_TABLE_STANDARD_ONLY = 9;

inline constexpr const char* NAD_EC1_DEFAULT_BLOCK = "EC-Standardparameter";
inline constexpr const char* NAD_EC1_DIN_1055_BLOCK = "DIN 1055-(4+5)";
inline constexpr const char* NAD_EC1_COPIED_TITLE = "benutzerdefiniert, editierbar";

struct NAD_EC1_TABLE {
    char* title;            // first text line of the definition
    char* subtitle;         // second text line of the definition
    char* values_title;     // text line of the values block that last filled the table, or null
    char* token;            // the word behind columns and rows in the definition
    int columns;
    int rows;
    int values_present;     // 1 when values hold values of a values block or a copy
    int group_1[4];
    int group_2[4];         // the first two relative to those of group_1
    double* values;         // rows x columns, row by row
};

struct NAD_EC1_TABLES {
    int national_mode;      // 2: annex with national rules, 1: without
    int psi_mode;           // 2: a variable action other than wind leads with its accompanying factor
    int psi_mode_wind;      // the same for wind
    int tab99[NAD_EC1_TAB99_COUNT];
    NAD_EC1_TABLE* tables[NAD_EC1_TABLE_COUNT];  // [n - 1] for table number n; null when not defined
};

// Reads the table definitions into the block (tables of an earlier read are released
// first; tab99 becomes 0, the mode words and national_mode stay). Returns the number of
// complete records; 0 and the block unchanged when the file cannot be opened or the data
// folder is not set.
int Read_NAD_EC1_Definitions(NAD_EC1_TABLES* t);
// The same from a given definitions file.
int Read_NAD_EC1_Definitions_File(const char* path, NAD_EC1_TABLES* t);

// Defaults: both mode words 2, then the block "EC-Standardparameter" of the fixed values.
void Init_NAD_EC1_Tables(NAD_EC1_TABLES* t);

// national_mode 2 (flag set) or 1, and the values of the table that does not apply to
// such an annex count as absent.
void Set_NAD_EC1_National(NAD_EC1_TABLES* t, int national);

// 1 when the blocks differ (presence and values of the tables both define, tab99, the
// mode words), 0 when not. national_mode and the texts are not compared.
int Compare_NAD_EC1_Tables(const NAD_EC1_TABLES* a, const NAD_EC1_TABLES* b);
// Copies the values of every table both define, tab99 and the mode words.
void Copy_NAD_EC1_Tables(NAD_EC1_TABLES* dst, const NAD_EC1_TABLES* src);
// Releases the tables with their texts and values and clears the pointers.
void Free_NAD_EC1_Tables(NAD_EC1_TABLES* t);

// Paths of the three files; empty when the folder is not set.
std::string NAD_EC1_Definitions_Path();
std::string NAD_EC1_Fixed_Values_Path();
std::string NAD_EC1_User_Values_Path();
