#pragma once
// Timber part (EN 1995-1-1 and EN 1995-1-2) of the national-annex parameter set:
// partial factors by material, kmod, kdef, deflection limits, kcr, k_shape and the
// switches of the German national annex. Record, defaults, the body of the annex-file
// section "#EC5", compare, copy and the national-rules setter.
#include <cstdio>

// Load-duration rows of the kmod table.
enum NAD_EC5_KMOD_ROW {
    NAD_EC5_STAENDIG = 0,
    NAD_EC5_LANG = 1,
    NAD_EC5_MITTEL = 2,
    NAD_EC5_KURZ = 3,
    NAD_EC5_SEHR_KURZ = 4,
};

// Rows of the deflection limits.
enum NAD_EC5_DEFLECTION_ROW {
    NAD_EC5_W_INST = 0,
    NAD_EC5_W_FIN = 1,
    NAD_EC5_W_NET_FIN = 2,
};

// Columns of the deflection limits.
enum NAD_EC5_DEFLECTION_COLUMN {
    NAD_EC5_BEAM = 0,       // beam on two supports ("normal")
    NAD_EC5_CANTILEVER = 1, // "Kragarm"
};

// Current version of the section body.
inline constexpr int NAD_EC5_VERSION = 17;

struct NAD_EC5_PARAMS {
    int national;                 //  1 national-rules flag: non-zero = German national rules apply
    int version;                  //  2 section version (the reader stores the version it found)
    int table_na1;                //  3 2.3.1.2(2)P: load-duration classes by Table NA.1
    int na11;                     //  4 8.3.1.2(2)P: NA.11 (penetration above 4 d, nailed timber joints)
    double gamma_M_lvl_plywood_osb;  //  5 "LVL, Sperrholz, OSB"
    double gamma_M_particleboard;    //  6 "Spanplatten"
    double gamma_M_hard_fibreboard;  //  7 "Harte Faserplatten"
    double gamma_M_medium_fibreboard;//  8 "Mittelharte Faserplatten"
    double gamma_M_mdf;              //  9 "MDF-Faserplatten"
    double gamma_M_soft_fibreboard;  // 10 "Weiche Faserplatten"
    double gamma_M_connections;      // 11 "Verbindungen"
    double gamma_M_nail_plates;      // 12 "Nagelplatten"
    double gamma_M_steel_in_connections; // 13 "Stahl in Verbindungen" (national row)
    double gamma_M_gypsum_board;     // 14 "Gipskarton, etc." (national row)
    int table_na4;                // 15 3.1.3: modification factors by Table NA.4
    int table_na15;               // 16 8.3.2: f_ax and f_head of profiled nails by Table NA.15
    int threaded_rods;            // 17 8.5.3(2): threaded rods by the national annex
    int lateral_torsional_buckling; // 18 6.3.3(7): lateral-torsional buckling by the national annex
    int simplified_method;        // 19 8.2.4(1): simplified method for fasteners by the national annex
    int kmod_short_mean;          // 20 Table NA.1 index (b): kmod of "kurz/sehr kurz" = mean of kurz and sehr kurz
    int spare_int;                // 21 carried with gamma_M_fire; never shown, compared or used
    double gamma_M_solid_timber;  // 22 persistent/transient, "Vollholz"
    double gamma_M_glulam;        // 23 persistent/transient, "Brettschichtholz"
    double gamma_M_accidental;    // 24 accidental combinations, all materials
    double gamma_M_fire;          // 25 fire design (EN 1995-1-2), all materials
    double kmod[5][3];            // 26 [load-duration row NAD_EC5_STAENDIG..][service class 1..3 as 0..2]
    double kdef[3];               // 27 service classes 1..3
    double deflection_limits[3][2]; // 28 divisors n of l/n: [NAD_EC5_W_INST..][NAD_EC5_BEAM/CANTILEVER]
    int kcr_rule;                 // 29 1: kcr_solid_glulam/kcr_other apply; 2: national rule
    int w_net_fin_combination;    // 30 1: characteristic combination; other: quasi-permanent (NA.A1)
    double kcr_solid_glulam;      // 31 kcr of solid timber and glulam
    double kcr_other;             // 32 kcr of other materials
    int na20;                     // 33 9.2.4.2: reduced capacity of wall diaphragms (NA.20)
    int na21;                     // 34 9.2.4.2: +20 % capacity at sill pressure (NA.21)
    int na_8_1_6;                 // 35 6.1: reduced tensile strength, symmetric tension connections
    int na7;                      // 36 8.6: hole diameters in steel parts + 1 mm (NA.7)
    double k_shape_coefficient;   // 37 c in k_shape = 1 + c*h/b
    double k_shape_max;           // 38 upper limit of k_shape
    double glulam_slenderness_factor; // 39 NCI 6.3.3(2): factor on the relative slenderness of glulam
    double gamma_M_clt;           // 40 "Brettsperrholz"
};

// Every field to its default (national-rules flag 0, version 17); returns the pointer.
NAD_EC5_PARAMS* Init_NAD_EC5_Parameter(NAD_EC5_PARAMS* p);

// Writes the section body (the caller writes the keyword line "#EC5" before it).
// Does nothing for a null file or part.
void Write_NAD_EC5_Parameter(FILE* f, const NAD_EC5_PARAMS* p);

// Resets the part to its defaults and reads a section body. positioned != 0: the file
// stands behind the keyword line "#EC5"; positioned == 0: the file stands inside a
// "#NAD" block of the old collection file and the body follows the line " EC5 Parameter".
// Returns 1 when a body was read completely, 0 otherwise (callers ignore it).
int Read_NAD_EC5_Parameter(FILE* f, NAD_EC5_PARAMS* p, int positioned);

// Stores the annex header's national-rules flag into the part's first int.
int* Set_NAD_EC5_National(int* national, int flag);

// 1 when the parts differ, 0 otherwise (parts of version 9 or less count as equal).
int Compare_NAD_EC5_Parameter(const NAD_EC5_PARAMS* a, const NAD_EC5_PARAMS* b);

// Copies every field but the version; nothing when either pointer is null.
void Copy_NAD_EC5_Parameter(NAD_EC5_PARAMS* dst, const NAD_EC5_PARAMS* src);
