#pragma once
// Rows that the EC2 clause tables of buildings (EN 1992-1-1) and bridges (EN 1992-2)
// share, and the value texts of their rows. A switch member chooses between a constant
// (1) and the coefficient of a national function (2).
#include <cstdio>

#include "lqt_codes.h"

// An index or an exponent in a core literal: X SUB("ab") is X with the subscript ab.
#define NAD_PRINT_SUB(text) LQT_IC_SUBSCRIPT text LQT_IC_REGULAR
#define NAD_PRINT_SUP(text) LQT_IC_SUPERSCRIPT text LQT_IC_REGULAR

// A value text of a row, formatted into a buffer of its own.
struct NAD_PRINT_VALUE {
    char text[192];
    operator const char*() const { return text; }
};
NAD_PRINT_VALUE Nad_Print_Value(const char* format, ...);

// 6.2.2(1) or (101): C_Rd,c / γc with its meaning, then ν_min (constant or function)
// and k1.
void Nad_Print_EC2_Shear_Rows(FILE* f, const char* clause, double c_rd_c, double v_min, int sw_v_min, double k1);
// 6.2.3(2): the lower and the upper limit of cot θ.
void Nad_Print_EC2_Strut_Rows(FILE* f, double cot_theta_min, double cot_theta_max);
// 6.2.3(3) or (103): α_cw, then ν1 (with switch 2 a function of f_ck).
void Nad_Print_EC2_Max_Shear_Rows(FILE* f, const char* clause, double alpha_cw, double nu1, int sw_nu1);
// 6.8.7(1) or (101): k1 of the fatigue strength of concrete.
void Nad_Print_EC2_Fatigue_Row(FILE* f, const char* clause, double k1);
// 9.5.2(2): A_s,min of columns (constant or share of N_Ed/f_yd); a lower bound above
// 0.0001 follows on a line of its own as a share of A_c. The meaning follows the last
// line after eight blanks.
void Nad_Print_EC2_Column_Rows(FILE* f, double as_min, int sw_as_min, double lower_bound);
