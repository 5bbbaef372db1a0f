#pragma once
// The two I-joist families with LVL flanges and hardboard webs, "Steico Wall" (material
// type -12, 8 sections) and "Steico Joist" (type -13, 23 sections); the row index is
// the grade. Both are built in memory on first use and never freed.
//
// Every section is listed by name. The values of a section are known only where the
// product data is available: the flange width b_f and the total height h follow from
// the name ("SJ LVL,HB 45/300": b_f 45, h 300); every other value of a section without
// product data is 0 (unknown), and such a section is not offered for selection.
#include "mat_typ.h"
#include "ps_lists.h"

// One section of a family. Lengths in mm, EI in kNm², I_y in cm⁴, E_eff in N/mm²
// times the family's scale. s3, s4, s6, s12, s13 and p1..p12 are further section
// values that are stored and handed out with the row.
struct STEICO_PROFIL {
    char name[256];     // e.g. "SJ LVL,HB 45/200"
    int index;          // row number
    double b_f;         // flange width
    double h;           // total height
    double s3;
    double s4;
    double EI;
    double s6;
    double h_f;         // flange height
    double h_w;         // web height between the flanges
    double z_f;         // centre of the section to a flange centroid
    double I_y;
    double E_eff;       // EI / I_y
    double s12;
    double s13;
    double p[12];
};

// One family. Strengths in N/mm², moduli in N/mm² times scale, densities in kg/m³.
struct STEICO_FAMILIE {
    char name[256];     // "Steico Wall", "Steico Joist"
    int count;          // number of rows
    int scale;          // factor applied to the moduli
    double f_flange[4];
    double E_flange;
    double E_flange2;
    double rho_flange;
    double t_web;       // web thickness, mm
    double f_web[4];
    double E_web;
    double G_web;
    double rho_web;
    double f_web5;
    STEICO_PROFIL* rows;
};

inline constexpr int STEICO_WALL_ANZAHL = 8;
inline constexpr int STEICO_JOIST_ANZAHL = 23;

// Build a family (moduli times scale) and set its built flag.
void Init_Steico_Wall(int scale);
void Init_Steico_Joist(int scale);
// Build a family when it is not built yet.
void Get_Steico_Wall(int scale);
void Get_Steico_Joist(int scale);

// The family of material type -12 or -13, built with scale 1000 when needed; null for
// any other type.
const STEICO_FAMILIE* Steico_Familie(MAT_TYP typ);

// 1 when the row exists and its section values are known (it may be offered), else 0.
int Steico_Profil_Bekannt(const STEICO_FAMILIE* f, int row);

// The offered section names of a family as property-sheet list entries, all in colour;
// *width 16, *count the number of entries. The entry at list position pos is the row
// Steico_Liste_Zeile(family, pos).
PS_LIST_ITEM* Steico_Wall_Liste(int* width, int* count, int colour);
PS_LIST_ITEM* Steico_Joist_Liste(int* width, int* count, int colour);
// Row of the offered entry at list position pos; -1 outside the list.
int Steico_Liste_Zeile(const STEICO_FAMILIE* f, int pos);

// First row with |h_row - h| < 1 and |b_f - b| < 1; else the first row with
// |h_row - h| < 1; else -1 (also for a null family or one without rows).
int Steico_Find_Profil(const STEICO_FAMILIE* f, double h, double b);

// Section quantities of a row: both flanges 2·h_f·b_f (mm²); mass 2·h_f·b_f·ρ_flange +
// h_w·t_web·ρ_web (mm²·kg/m³; / 10⁶ gives kg/m); the areas A(l) = 2·h_f·(b_f + 30 +
// max(l, 30)) + 3·t_web·h_w for l = a and l = b, and 2·h_f·(b_f + 60) + 3·t_web·h_w,
// each written when its pointer is not null. A null family or a row outside it gives
// 0.0 and writes no area.
double Steico_Gurtflaeche(const STEICO_FAMILIE* f, int row);
double Steico_Masse(const STEICO_FAMILIE* f, int row);
void Steico_Flaechen(const STEICO_FAMILIE* f, int row, double a, double b, double* A_a, double* A_b,
                     double* A_60);
