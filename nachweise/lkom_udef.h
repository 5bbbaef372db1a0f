#pragma once
// The rows of a load collective that the program fills for the user: for the marked
// load cases (and imperfections) of the selection tables the factors ψ x γ of the
// chosen superposition rule, verification kind, combination and permanent-action set,
// or of the application's bridge factor sets.
//
// Row arrays come from Dbg_Malloc and belong to the caller.
#include "nchw_data.h"

// The verification whose collective is being filled (the sheet's); the bridge rules
// and the application rows read its type and option values. Null when none.
void Set_Udef_Lkom_Nachweis(NCHW_DATA* nachweis);
NCHW_DATA* Udef_Lkom_Nachweis();

// The rows for a collective of a verification of that type, or null (n_rows 0). basis
// is the leading action's table position (DIN 1055-100, Eurocode) or the main /
// secondary choice. May show the warnings of special and earthquake loads (unless the
// rule builders' warnings are off) and, once, the note about factors of 0.
NCHW_LKOM_ROW* Build_Udef_Lkom_Table(const NCHW_TYP* type, int* n_rows, int rule, int basis, int kind,
                                     int combination, int gamma_set);
// One row per marked load case (and, for nonlinear types, per marked imperfection) with
// the factors of the four tables and the base factor b.
NCHW_LKOM_ROW* Fill_Udef_Lkom_Rows(int rule, int lead, const double* gamma_inf, const double* gamma_sup,
                                   const double* psi_dom, const double* psi_sub, int* n_rows, double base);
// One row per marked load case with the bridge factor sets of the application; factors
// 0 outside bridge folders.
NCHW_LKOM_ROW* Fill_Application_Lkom_Rows(const NCHW_TYP* type, int* n_rows, int lead);
// Fill_Application_Lkom_Rows while the sheet's verification is set, else null.
NCHW_LKOM_ROW* Application_Lkom_Rows_If_Set(const NCHW_TYP* type, int* n_rows, int lead);
