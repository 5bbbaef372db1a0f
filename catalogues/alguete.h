#pragma once
// Aluminium alloy grades: wrought alloys for sheet, strip and plate (codes 0..50),
// for extruded profiles, tubes and rods (51..91) and for forgings (92..96), plus
// grades defined at run time (user grades).
//
// A grade is named by its AL_GUETE_CODE; only the low 16 bits count. Bit 15 clear:
// index of a built-in grade 0..96; bit 15 set: bits 0..14 are the id of a user grade.
// Any other code is undefined and yields the default record (name "?????").
//
// Not every value of every built-in grade is known. A value that is not known is 0
// (a text: empty) and must not be shown as a value. The calculation uses f_o and f_u
// only: a grade without both is kept with its name and thickness range but is not
// offered for selection (AlGuete_Waehlbar).
#include "benutzer_gueten.h"

typedef int AL_GUETE_CODE;

// One aluminium grade; strengths and moduli in N/mm², thicknesses in mm.
struct AL_GUETE {
    int id;                     // built-in: index 0..96; default: 97; user: id with bit 15
    const char* name;           // e.g. "3004 H14"
    const char* alloy;          // e.g. "3004"
    const char* temper;         // e.g. "H24/H34"
    double t_min;
    double t_max;
    double E;
    double G;
    double nu;
    double alpha_T;             // 1/K
    double f_o;                 // 0.2 % proof strength
    double f_u;                 // ultimate tensile strength
    double A_50;                // minimum elongation, %
    double f_o_haz;             // proof strength in the heat-affected zone
    double f_u_haz;             // ultimate strength in the heat-affected zone
    double rho_o_haz;           // HAZ softening factor for f_o
    double rho_u_haz;           // HAZ softening factor for f_u
    const char* buckling_class; // "A" or "B"
    double n_p;                 // exponent of the Ramberg-Osgood expression
};

inline constexpr int AL_GUETE_ANZAHL = 97;
// Codes 0..AL_GUETE_BLECH_ANZAHL-1 are the sheet, strip and plate grades.
inline constexpr int AL_GUETE_BLECH_ANZAHL = 51;

const AL_GUETE* AlGuete_Record(AL_GUETE_CODE code); // never null
const char* AlGuete_Name(AL_GUETE_CODE code);       // "?????" when undefined
const char* AlGuete_Legierung(AL_GUETE_CODE code);  // alloy; "?????" when undefined
const char* AlGuete_Zustand(AL_GUETE_CODE code);    // temper; "?????" when undefined
double AlGuete_T_Min(AL_GUETE_CODE code);           // 0.0 when undefined
double AlGuete_T_Max(AL_GUETE_CODE code);           // 10.0 when undefined
double AlGuete_Fo(AL_GUETE_CODE code);              // 180.0 when undefined
double AlGuete_Fu(AL_GUETE_CODE code);              // 220.0 when undefined
const AL_GUETE* AlGuete_Default();

// 1 when the code names a grade (built-in or user) whose f_o and f_u are both known,
// so that it may be offered for selection; 0 otherwise.
int AlGuete_Waehlbar(AL_GUETE_CODE code);

// User grades: add or replace (returns the code, 0 for a null record or when the array
// cannot grow), delete (1 when removed), empty, count, record at a position (the
// default record outside 0..count-1), and the array's capacity. A user record owns a
// copy of its name; alloy, temper and buckling class are taken as the caller's pointers.
int AlGuete_Set_User(const AL_GUETE* rec);
int AlGuete_Delete_User(AL_GUETE_CODE code);
void AlGuete_Free_User();
int AlGuete_User_Count();
const AL_GUETE* AlGuete_User_At(int pos);
int AlGuete_User_Capacity();

// Appends the names of codes[0..n-1] in black to the property-sheet string list and
// returns the position of the last entry whose code equals key, 0 when none does.
int AlGuete_Fill_List(int list, const int* codes, int n, AL_GUETE_CODE key);
// codes[pos], or 0 when pos lies outside 0..n-1.
AL_GUETE_CODE AlGuete_Code_At(int pos, const int* codes, int n);
