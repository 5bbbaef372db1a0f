#pragma once
// The rows of extremisation rules: for every marked action (basis 0) or load case
// (basis 1) of the selection tables the factors γ_sup, γ_inf, ψ_dom and ψ_sub from the
// factor tables, chosen by superposition rule, verification kind, combination and γ set
// (the user's rule), by the verification's type (the automatic rule), or asked of the
// bridge factor sets (rules 16 and 32). Also the comparison of two row tables.
//
// A row table is one array from Dbg_Malloc with room for every marked entry; the caller
// owns it (a rule's rows, with the filled count in n_rows).
#include "nchw_data.h"

// Fills rows from the four tables for the marked entries of the action table (basis 0)
// or the load-case table (basis 1). Without keep_all, rows of variable actions with both
// ψ at most 0, action rows without γ_sup and load-case rows without either γ are left
// out. Null, and *count untouched, when no entry is marked.
NCHW_EXTR_ROW* Fill_Extr_Rows(int basis, const double* gamma_inf, const double* gamma_sup, const double* psi_dom,
                              const double* psi_sub, int* count, int keep_all);

// The rows of a user rule; may show the warnings of special and earthquake actions
// (unless the silence flag is set). Null with *count 0 when nothing is marked or the
// rule, kind, combination or γ set selects no tables.
NCHW_EXTR_ROW* Build_Extr_Table(NCHW_DATA* nachweis, int* count, int rule, int basis, int kind, int combination,
                                int gamma_set);

// The rows of the type's automatic rule, with the rule, basis, kind and combination it
// stands for. Marks every action (special and earthquake ones only under rule 8), or
// every load case for the bridge rules.
NCHW_EXTR_ROW* Build_Auto_Extr_Table(NCHW_DATA* nachweis, int* count, int* rule, int* basis, int* kind,
                                     int* combination);

// The bridge rules: one row per marked load case with the factors of the bridge factor
// sets; stores the design situation of the selection for the host applications 114 and
// User 0 (automatic rule) leaves out special and earthquake load cases and rows
// without factors.
NCHW_EXTR_ROW* Check_Sonder_Erdbeben_Mix(NCHW_DATA* nachweis, int* count, int user);

// Fire verifications: a variable action leads with its accompanying factor where the
// current national annex's mode word (wind or every other category) is 2.
void Adjust_Fire_Psi(int basis, NCHW_EXTR_ROW* rows, int count);

// 1 when the tables differ in count or in any row (number and the four factors, exact).
int Extr_Rows_Differ(const NCHW_EXTR_ROW* a, int count_a, const NCHW_EXTR_ROW* b, int count_b);

// While set, Build_Extr_Table shows no warnings (automatic generation sets it).
void Set_Extr_Silence(int flag);
int Extr_Silence();
// Set only while the rule of the North German lowland case is built: on an action
// basis the special and earthquake counts do not matter and the accidental tables apply.
void Set_Extr_Lowland_Mode(int flag);
int Extr_Lowland_Mode();
