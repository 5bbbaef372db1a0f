#pragma once
// Steel part (EN 1993) of the national-annex parameter set: the national-rules flag
// and the two blocks that the annex file names "EC3-1" (EN 1993-1-1 and -1-2) and
// "EC3-8" (EN 1993-1-8, -1-5, -1-9 and -6). Records, defaults with and without national
// rules, the body of the annex-file section "#EC3", compare, copy and the national-rules setter.
#include <cstdio>

// Buckling curves of the imperfection tables.
enum NAD_EC3_CURVE { NAD_EC3_CURVE_A0 = 0, NAD_EC3_CURVE_A, NAD_EC3_CURVE_B, NAD_EC3_CURVE_C, NAD_EC3_CURVE_D };

inline constexpr int NAD_EC3_1_VERSION = 5;
inline constexpr int NAD_EC3_8_VERSION = 4;

struct NAD_EC3_1_PARAMS {
    int version;              //  1 block version (the reader stores the version it found)
    double gamma_M0;          //  2 "Querschnittsversagen"
    double gamma_M1;          //  3 "Stabilitätsversagen"
    double gamma_M2;          //  4 "Bruchversagen infolge Zug"; bolts, welds, plates in bearing
    double gamma_M0_acc;      //  5 accidental situation
    double gamma_M1_acc;      //  6 accidental situation
    double gamma_M2_acc;      //  7 accidental situation
    int chi_LT_modification;  //  8 6.3.2.2(2): modify chi_LT by the factor f in the general case
    double gamma_M_fi;        //  9 EN 1993-1-2 2.3(1): mechanical resistance in fire
    double lambda_LT0;        // 10 6.3.2.3(1): plateau length of eq. (6.57)
    double beta;              // 11 6.3.2.3(1): correction factor of eq. (6.57)
    int f_given;              // 12 6.3.2.3(2): use the factor f below
    double f;                 // 13 factor f for chi_LT
    int kc_from_table;        // 14 6.3.2.3(2): 1 = kc from Table 6.6, 0 = kc below
    double kc;                // 15 given correction factor kc
    double e0_L_elastic[5];   // 16 denominators n of e0/L = 1/n, curves a0..d, elastic analysis
    double e0_L_plastic[5];   // 17 the same for plastic analysis
};

struct NAD_EC3_8_PARAMS {
    int version;              //  1 block version (stored only after a complete read)
    double gamma_M3;          //  2 "Gleitfestigkeit (Kat.C, GZT)"
    double gamma_M4;          //  3 "Injektionsschrauben"
    double gamma_M5;          //  4 "Hohlprofile in Fachwerken"
    double gamma_M6_ser;      //  5 "Bolzen (GZG)"
    double gamma_M7;          //  6 "Vorspannung hochfester Schrauben"
    double gamma_M3_ser;      //  7 "Gleitfestigkeit (Kat.B, GZG)"
    int shear_lag_note;       //  8 EN 1993-1-5 3.1(1): note 2 or 3
    double eta;               //  9 EN 1993-1-5 5.1(2): factor for shear buckling
    double gamma_Mf_low_damage_tolerant;  // 10 fatigue, low consequence, "Schadenstoleranz"
    double gamma_Mf_low_safe_life;        // 11 fatigue, low consequence, "Versagen ohne Vorankündigung"
    double gamma_Mf_high_damage_tolerant; // 12 fatigue, high consequence, "Schadenstoleranz"
    double gamma_Mf_high_safe_life;       // 13 fatigue, high consequence, "Versagen ohne Vorankündigung"
    double gamma_M_ser;       // 14 EN 1993-6 7.5(1): crane runways, serviceability
};

struct NAD_EC3_PARAMS {
    int national;             // national-rules flag (copy of the annex header's; not written)
    NAD_EC3_1_PARAMS ec3_1;
    NAD_EC3_8_PARAMS ec3_8;
};

// ---- EC3-1 block ----
NAD_EC3_1_PARAMS* Init_NAD_EC3_1_Parameter(NAD_EC3_1_PARAMS* p);
NAD_EC3_1_PARAMS* Init_NAD_EC3_1_Parameter_NA(NAD_EC3_1_PARAMS* p);
void Write_NAD_EC3_1_Parameter(FILE* f, const NAD_EC3_1_PARAMS* p);
// 0 when the block was read, 1 when it failed.
int Read_NAD_EC3_1_Parameter(FILE* f, NAD_EC3_1_PARAMS* p);
int Compare_NAD_EC3_1_Parameter(const NAD_EC3_1_PARAMS* a, const NAD_EC3_1_PARAMS* b);
void Copy_NAD_EC3_1_Parameter(NAD_EC3_1_PARAMS* dst, const NAD_EC3_1_PARAMS* src);

// ---- EC3-8 block ----
NAD_EC3_8_PARAMS* Init_NAD_EC3_8_Parameter(NAD_EC3_8_PARAMS* p);
NAD_EC3_8_PARAMS* Init_NAD_EC3_8_Parameter_NA(NAD_EC3_8_PARAMS* p);
void Write_NAD_EC3_8_Parameter(FILE* f, const NAD_EC3_8_PARAMS* p);
// 0 when the block was read, 1 when it failed.
int Read_NAD_EC3_8_Parameter(FILE* f, NAD_EC3_8_PARAMS* p);
int Compare_NAD_EC3_8_Parameter(const NAD_EC3_8_PARAMS* a, const NAD_EC3_8_PARAMS* b);
void Copy_NAD_EC3_8_Parameter(NAD_EC3_8_PARAMS* dst, const NAD_EC3_8_PARAMS* src);

// ---- the part ----
NAD_EC3_PARAMS* Init_NAD_EC3_Parameter(NAD_EC3_PARAMS* p);
NAD_EC3_PARAMS* Init_NAD_EC3_Parameter_NA(NAD_EC3_PARAMS* p);
// Writes the section body (the caller writes the keyword line "#EC3" before it).
void Write_NAD_EC3_Parameter(FILE* f, const NAD_EC3_PARAMS* p);
// positioned != 0: the file stands behind "#EC3"; 0: inside a "#NAD" collection block.
// Returns 1 when both blocks were read, 0 otherwise (callers ignore it).
int Read_NAD_EC3_Parameter(FILE* f, NAD_EC3_PARAMS* p, int positioned);
int* Set_NAD_EC3_National(int* national, int flag);
int Compare_NAD_EC3_Parameter(const NAD_EC3_PARAMS* a, const NAD_EC3_PARAMS* b);
// Copies both blocks (not the flag); nothing when either pointer is null.
void Copy_NAD_EC3_Parameter(NAD_EC3_PARAMS* dst, const NAD_EC3_PARAMS* src);
