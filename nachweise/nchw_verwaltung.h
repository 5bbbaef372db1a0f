#pragma once
// Counters and checks over the verification list, the renumbering of the objects that
// verifications are restricted to, and small classifications for the load selection.
#include "nchw_data.h"

// Number of verifications.
int Count_Nachweise();
// Verifications with bit 0 of active set.
int Count_Active_Nachweise();
// Verifications of that type id whose active is not 0.
int Count_Active_Nachweise_of_Typ(int type_id);
// By the calculation mode of their type: 1 linear, 2 nonlinear, 3 both; other modes
// count nowhere.
void Count_Nachweise_by_Mode(int* linear, int* nonlinear);

// Brings every verification up to date (nchw_update.h); 1 when something may have
// changed, 0 without load cases.
int Update_All_Nachweise();
// Redraws the extremisation table sheet when a rule is the current object.
void Refresh_Extr_Table();

// Warns in a message box "Warnung" when the collectives (n_lkom, the magnitude of every
// generation rule's n_generated, and one per verification) exceed the host's limit of 0
// or more.
void Check_Lkom_Limit();

// Whether a verification gets automatic extremisation rules: Eurocode mode (bit 32 of
// settings_word), a type of ultimate limit state (kind 1) by Eurocode (rule 2) with the
// linear calculation mode, none of the types 81, 82, 43 and 224, and auto_extr set.
int Nchw_Wants_Auto_Extr(const NCHW_DATA* nachweis);

// The host renumbers its objects in two phases: phase 0 turns every selected object
// number old of an object kind kind (negative: every kind) into -new; any other phase
// turns every number of those lists into its magnitude.
void Renumber_Nchw_Objects(int old_number, int new_number, int phase, int kind);

// True for the bridge-specific folder codes whose folders are alternative (110, 111,
// 115, 118, 119, 120, 121).
bool Is_Alternative_Bridge_Code(int code);
// 2 for 'w' (earthquake load cases), 1 for 'x' (special loads), else 0.
int Folder_Code_Situation(int letter);

// The design situation of the bridge rules that the application-specific factor sets
// read (their rule switch: 1 accidental, 2 earthquake, other values the persistent
// sets); -1 at program start. It lives here, below the joint calculation that reads it,
// because the extremisation rules of the bridge rules set it.
extern int Faktoren_Regelschalter;
// With the host's application number 114 or 115, keeps s as the design situation of
// the application-specific factor sets; otherwise nothing changes.
void Set_Application_Situation(int s);
// The design situation kept for the application-specific factor sets.
int Get_Application_Situation();
