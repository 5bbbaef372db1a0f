#pragma once
// The library's record writers of the block "#NACHWEISE": extremisation rules, load
// collectives and generation rules, each in the default form or, for the timber types,
// with kmod cases, material factors and the partial deflection verifications. Also the
// grouping of a rule's rows into kmod cases, which the print shows as well.
#include <cstdio>
#include <vector>

#include "lastauswahl.h"
#include "nchw_data.h"

// Flags handed to the writers.
inline constexpr int NCHW_FLAG_ACTION_BASIS = 1;
inline constexpr int NCHW_FLAG_DIN18800 = 16;
inline constexpr int NCHW_FLAG_SONDERLAST = 256;
inline constexpr int NCHW_FLAG_ERDBEBEN = 512;

// The default writers by the verification's type id; each returns 1.
int Write_Extr_Record(FILE* f, NCHW_DATA* nachweis, void* extr, int flags);
int Write_Lkom_Record(FILE* f, NCHW_DATA* nachweis, void* lkom, int flags);
int Write_LkomGen_Record(FILE* f, NCHW_DATA* nachweis, void* lkomgen, int flags);
// Regenerates the rule's collectives and writes them; the number written (0 for none or
// a null argument).
int Write_LkomGen_Lkoms(NCHW_DATA* nachweis, NCHW_LKOMGEN* lkomgen, FILE* f);

// Flags 256 and 512 of a collective.
int Lkom_Situation_Flags(const NCHW_LKOM* lkom);

// The rows of a rule grouped into at most six cases of equal kmod (ascending, within
// 0.0001); a row of no case has case 0.
struct KMOD_CASES {
    int n = 0;
    double kmod[6] = {};
    std::vector<int> row_case;
};
// ec5 != 0: kmod from the annex's timber record, else from the library's settings.
KMOD_CASES Group_Kmod_Cases(const NCHW_EXTR* extr, int ec5);

// The part switches of a deflection verification by Eurocode 5 (options 2, 3, 4).
struct DEFLECTION_PARTS {
    int on[3];  // A winst, B wfin, C wnet,fin
    int count;
};
DEFLECTION_PARTS Deflection_Parts(const NCHW_DATA* nachweis);
// The factors of a row in part 0 (A), 1 (B) or 2 (C) of a deflection verification by
// Eurocode 5 with creep factor kdef; *psi2 receives the action's ψ2 (1 when not found).
NCHW_EXTR_ROW Deflection_EC5_Row(const NCHW_EXTR* extr, int i, int part, double kdef, int characteristic_net,
                                 double* psi2);
// The same for the DIN parts A (0) and B (1).
NCHW_EXTR_ROW Deflection_DIN_Row(const NCHW_EXTR* extr, int i, int part, double* psi2);
// Row i of a final-deflection rule: γ_sup and γ_inf times 1 + kdef of the library.
NCHW_EXTR_ROW Wfin_Row(const NCHW_EXTR* extr, int i);
// 1 when the action of the rule's row i is permanent (code 1).
int Row_Of_Permanent_Action(const NCHW_EXTR* extr, int i);
// The annex's kdef of the library's service class.
double Kdef_EC5();
