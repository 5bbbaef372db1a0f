#pragma once
// What the timber verifications need beyond the plain rows of a rule or collective:
// whether a rule or collective holds special-load or earthquake actions (that decides
// its design situation), kmod of a load-duration class from the library's settings or
// from the national annex's timber record, and ψ2 / ψ1 of an action.
//
// A row names its action through the selection tables: a rule on an action basis by
// the action number, everything else through the load case's action.
#include "lastauswahl.h"
#include "nchw_data.h"

// 1 when a row of the rule belongs to an action of code 99 (100); the library kmod of
// that action's load-duration class is then kept as the special (earthquake) kmod.
int Extr_Has_Sonderlast(const NCHW_EXTR* extr);
int Extr_Has_Erdbeben(const NCHW_EXTR* extr);
// The action of the rule's first row whose action has the code, or null.
const SEL_EINW* Extr_Action_Of_Code(const NCHW_EXTR* extr, int code);
// The kmod kept by the last positive test above (0 before any).
double Sonderlast_Kmod();
double Erdbeben_Kmod();
// 1 when a row of the collective is a load case whose action has code 99 (100); 0 for
// no collective, no rows or no load cases.
int Lkom_Has_Sonderlast(const NCHW_LKOM* lkom);
int Lkom_Has_Erdbeben(const NCHW_LKOM* lkom);

// kmod of the library's settings for a load-duration class, 0 outside 0..4.
double Kmod_of_Kled(int kled);
// The largest library kmod over the load cases of the rows (0 when none is found).
double Max_Kmod_Lkom(int n_rows, const NCHW_LKOM_ROW* rows);
// kmod of the annex's timber record for the action's class and the service class; the
// mean of "kurz" and "sehr kurz" for wind of automatic class where the annex says so.
double Kmod_EC5_of_Einw(const SEL_EINW* einw);
double Max_Kmod_Lkom_EC5(int n_rows, const NCHW_LKOM_ROW* rows);

// ψ2 (DIN 1045 / Eurocode) and ψ1 (Eurocode) of an action: variable actions of any
// category and restraint actions of categories 9 to 11 at their category, 1.0 for
// everything else.
double Psi2_DIN1045_of_Einw(const SEL_EINW* einw);
double Psi2_EC_of_Einw(const SEL_EINW* einw);
double Psi1_EC_of_Einw(const SEL_EINW* einw);

// Where the library keeps the timber settings (for hosts): service class, the four
// standard switches, the three γ_M, kdef, the five kmod and the array of the six
// deflection limits. Null addresses are skipped.
void Get_Timber_Settings(int** service_class, int** gamma_m_standard, int** kmod_standard, int** switch4,
                         int** deflection_standard, double** gamma_m_persistent, double** gamma_m_accidental,
                         double** gamma_m_earthquake, double** kdef, double** kmod_permanent, double** kmod_long,
                         double** kmod_medium, double** kmod_short, double** kmod_very_short,
                         double** deflection_limits);

// The action entry of a row of a rule with that basis (0 actions, else load cases), or
// of a collective row (basis 1); null when not found.
const SEL_EINW* Holz_Action_Of_Row(int basis, int number);
