#pragma once
// Structural steel grades and bolt strength classes.
//
// Two built-in sets of 44 grades each carry the same grades in the same order: the
// first set with the Eurocode yield strengths (S235: 235 N/mm²), the second with those
// of the older German rules (S235: 240 N/mm²) and, for codes 5, 6 and 7, the names
// "S235 (St37)", "S275 (St44)", "S355 (St52)". Grades defined at run time (user grades)
// are shared by both sets.
//
// A grade is named by its ST_GUETE_CODE: bits 16..31 equal to 1 choose the first set,
// any other value the second. Bits 0..15 with bit 15 clear are the grade index 0..43;
// with bit 15 set, bits 0..14 are the id of a user grade. Any other code is undefined
// and yields the default record of its set (name "?????").
#include "benutzer_gueten.h"

typedef int ST_GUETE_CODE;

// One steel grade; strengths and moduli in N/mm², thicknesses in mm.
struct ST_GUETE {
    int id;             // built-in: index 0..43; default record: 44; user: id with bit 15
    const char* name;   // e.g. "S235JR (St37-2)"
    double E;
    double G;
    double nu;
    double alpha_T;     // 1/K
    double f_y1;        // yield strength for t <= t_1
    double f_y2;        // yield strength for t > t_1
    double t_1;
    double t_2;         // upper end of the range of f_y2
    double f_u;         // tensile strength for t <= t_1 (StGuete_Fu: by thickness)
    double beta_w;      // weld factor
};

inline constexpr int ST_GUETE_ANZAHL = 44;
// High half of a code that chooses the first (Eurocode) set.
inline constexpr int ST_GUETE_SATZ_EC = 0x10000;
// Code of S235, the grade offered when nothing else is chosen, and of S355.
inline constexpr ST_GUETE_CODE ST_GUETE_S235 = 5;
inline constexpr ST_GUETE_CODE ST_GUETE_S355 = 7;

// The grade's record: built-in row, user grade or the set's default record. Never null.
const ST_GUETE* StGuete_Record(ST_GUETE_CODE code);
// The grade's name; "?????" for an undefined code.
const char* StGuete_Name(ST_GUETE_CODE code);
// Yield strength for the thickness t: f_y2 when t > t_1, else f_y1.
double StGuete_Fy(ST_GUETE_CODE code, double t);
// Tensile strength for the thickness t: the record's f_u up to t_1; beyond it the
// second value of the grade's standard where it has one (the hot-rolled steels of EN
// 1993-1-1 Table 3.1: S355 510 up to 40 mm, 470 above), else f_u.
double StGuete_Fu(ST_GUETE_CODE code, double t);
// The largest thickness the grade's values hold (t_2, mm): beyond it no strength of the
// grade is given.
double StGuete_Dicke_Max(ST_GUETE_CODE code);
// The steel grade of a steel sheet's grade: the codes 0..3 are older codes of the two
// sheet steels (0 S235, 1..3 S355) and read their values, as their names say; any
// other code is a steel grade code itself.
ST_GUETE_CODE StGuete_Blech_Code(int blech_guete);
// Modulus of elasticity; the shear modulus goes to *G when G is not null.
double StGuete_Moduln(ST_GUETE_CODE code, double* G);
// Design values from f = f_y(t): out[0], out[1], out[3] = f / gamma_M, out[2] =
// f / (gamma_M·√3); a gamma_M of exactly 0 writes 0 into all four. Returns 0 when out
// is null (nothing written) or the code is a built-in index above 43 (the default
// record's values are written), else 1.
int StGuete_Bemessung(ST_GUETE_CODE code, double t, double gamma_M, double out[4]);
// Default record of the first set (set 1) or of the second set (any other value).
const ST_GUETE* StGuete_Default(int set);

// User grades: add or replace (returns the code, 0 for a null record or when the array
// cannot grow), delete (1 when removed), empty, count, record at a position (the first
// set's default record outside 0..count-1), and the array's capacity.
int StGuete_Set_User(const ST_GUETE* rec);
int StGuete_Delete_User(ST_GUETE_CODE code);
void StGuete_Free_User();
int StGuete_User_Count();
const ST_GUETE* StGuete_User_At(int pos);
int StGuete_User_Capacity();

// Appends the names of codes[0..n-1] in black to the property-sheet string list and
// returns the position of the last entry whose code equals key, 0 when none does.
int StGuete_Fill_List(int list, const int* codes, int n, ST_GUETE_CODE key);
// codes[pos], or 5 (S235) when pos lies outside 0..n-1.
ST_GUETE_CODE StGuete_Code_At(int pos, const int* codes, int n);
