#pragma once
// EN 1991 wind and snow tables of the national-annex parameter set and the two mode
// words that decide the leading combination factor of a variable action.
//
// The records have their final layout; the definitions and values files are still to
// come. Until then Init_NAD_EC1_Tables sets only the two mode words (2) and no table
// exists.

struct NAD_EC1_TABLE {
    char* title;
    char* subtitle;
    char* values_title;
    char* token;
    int columns;
    int rows;
    int values_present;
    int group_1[4];
    int group_2[4];
    double* values;         // rows x columns, row by row
};

struct NAD_EC1_TABLES {
    int national_mode;      // 2: annex with national rules, 1: without
    int psi_mode;           // 2: a variable action other than wind leads with its accompanying factor
    int psi_mode_wind;      // the same for wind
    int tab99[10];
    NAD_EC1_TABLE* tables[10];
};

// Reads the table definitions into the block; the number of complete table records.
int Read_NAD_EC1_Definitions(NAD_EC1_TABLES* t);
// The default values (entry "EC-Standardparameter").
void Init_NAD_EC1_Tables(NAD_EC1_TABLES* t);
