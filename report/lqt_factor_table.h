#pragma once
// The combination-factor table: one table row per load combination with its running
// number, optionally its name and design situation, and its factorisation, the load
// cases it combines with their factors:
//     1.35╬/.╬r(G1+G2)+1.5╬/.╬rQ1
// Cases that carry the same two factors are grouped in brackets behind the factors
// (no brackets when a group has one case or both its factors are 1); a factor of 1 is
// not written, a case with a factor of 0 or the case number -1 is left out.
#include <cstdio>

struct LQT_FACTOR_COMBINATION {
    const char* name;     // null: "???"
    int situation;        // design situation, for situation_name
    double* factor1;      // per case
    double* factor2;      // per case
};

struct LQT_FACTOR_TABLE {
    int extra_fields;     // non-zero: the column line carries the extra fields
    int no_names;         // non-zero: no "Bezeichnung" column
    int no_situations;    // non-zero: no "Bemessungssit." column
    int case_count;
    int* case_numbers;    // per case; -1 leaves the case out
    int combination_count;
    LQT_FACTOR_COMBINATION* combinations;
    const char* (*situation_name)(int situation);
    const char* (*case_name)(int index);  // null: cases are named "Lf<number>"
};

// n cases numbered 1..n, m combinations without name, situation 0, all factors 1;
// names off, situations on, no extra fields, no functions.
void Lqt_Factor_Table_Init(int n, int m, LQT_FACTOR_TABLE* table);
// Frees the case numbers and the combinations; counts and functions 0.
void Lqt_Factor_Table_Free(LQT_FACTOR_TABLE* table);
// Writes the table (flags 640 before it when it has more than 10 combinations, 896
// after it in every case). The factorisation texts stay for Lqt_Factor_Text until the
// next table; they are cut to the table's text width (75 at most).
void Lqt_Factor_Table_Print(FILE* file, LQT_FACTOR_TABLE* table);
// The factorisation text of combination i of the last table; "???" when there is none.
const char* Lqt_Factor_Text(int i);
