#pragma once
// Aluminium part (EN 1999-1-1) of the national-annex parameter set: the partial factors
// of cross-sections, members and connections and the constant C. Record, defaults, the
// body of the annex-file section "#EC9" with its older versions, compare and copy.
#include <cstdio>

inline constexpr int NAD_EC9_VERSION = 4;

struct NAD_EC9_PARAMS {
    int national;         // national-rules flag of the annex
    int version;          // section version that the last read found
    double gamma_M0;      // "Querschnittsversagen"
    double gamma_M1;      // "Stabilitätsversagen"
    double gamma_M2;      // "Bruchversagen infolge Zug"
    double gamma_Mp;      // "Bolzenverbindungen"
    double gamma_Mw;      // "Schweißverbindungen"
    double gamma_Ms_ser;  // slip resistance, serviceability
    double gamma_Ms_ult;  // slip resistance, ultimate limit state
    double gamma_Ma;      // "Geklebte Verbindungen"
    double gamma_Mp_ser;  // pins, serviceability
    double C;             // constant C of equation 6.15
};

NAD_EC9_PARAMS* Init_NAD_EC9_Parameter(NAD_EC9_PARAMS* p);
NAD_EC9_PARAMS* Init_NAD_EC9_Parameter_NA(NAD_EC9_PARAMS* p);
NAD_EC9_PARAMS* Set_NAD_EC9_National(NAD_EC9_PARAMS* p, int flag);
// Writes the section body of version 4 (the caller writes "#EC9" before it).
void Write_NAD_EC9_Parameter(FILE* f, const NAD_EC9_PARAMS* p);
// Reads a section body of any version; the file stands behind "#EC9".
// 1 when read completely, 0 otherwise (callers ignore it).
int Read_NAD_EC9_Parameter(FILE* f, NAD_EC9_PARAMS* p);
// 1 when equal (flags equal, factors within 0.0001; the version is not compared), else 0.
int Is_Equal_NAD_EC9_Parameter(const NAD_EC9_PARAMS* a, const NAD_EC9_PARAMS* b);
// Copies the flag and the ten factors (not the version).
void Copy_NAD_EC9_Parameter(NAD_EC9_PARAMS* dst, const NAD_EC9_PARAMS* src);
