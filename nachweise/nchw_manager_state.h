#pragma once
// What the verification manager's tree, pages and sheets share while the manager runs:
// its arguments (flags and the host's type filter), the numbers of the current
// verification, rule, collective and generation rule, the edit state of the collective
// table, whether the page shown forbids deleting its object, and the sheet's current
// return code. Outside the manager the arguments are the defaults.
#include "nchw_config.h"
#include "nchw_data.h"

struct NCHW_MANAGER_STATE {
    NCHW_MANAGER_ARGS args = NCHW_MANAGER_ARGS_DEFAULT;
    int cur_nachweis = -1;   // numbers of the current objects, -1 none
    int cur_extr = -1;
    int cur_lkom = -1;
    int cur_lkomgen = -1;
    int forbid_delete = 0;   // the page shown forbids deleting its object
    int lkom_edit_state = 0; // 0 table read-only, 1 ψ and γ, 2 factor (ψ follows), 3 factor (γ follows)
    int return_code = 0;     // the manager sheet's last result
    int open = 0;            // 1 while the manager runs
};
NCHW_MANAGER_STATE& Nchw_Manager();

// 1 when the host's type filter (none: every type) lets verifications of the type be
// shown and added.
int Nchw_Type_Shown(const NCHW_TYP* type);

// The bit of the library's calculation mode in a type's extr_modes or lkom_modes.
int Nchw_Type_Allows_Extr(const NCHW_TYP* type);
int Nchw_Type_Allows_Lkom(const NCHW_TYP* type);

// The current numbers as a page sets them when it opens: the verification page its
// verification's number and -1 for the others; a rule, collective or generation-rule
// page its owner's number, its own and -1 for the other two kinds. The current object
// pointers likewise, with only the page's own object set.
void Set_Current_Nachweis(NCHW_DATA* nachweis);
void Set_Current_Extr(NCHW_EXTR* extr);
void Set_Current_Lkom(NCHW_LKOM* lkom);
void Set_Current_LkomGen(NCHW_LKOMGEN* lkomgen);
// No current object, every number -1.
void Clear_Current_Nchw_Objects();
