#pragma once
// The verification list of the verification library, as far as the national-annex
// store reaches it. This program keeps no verifications: the list is empty, so every
// count is 0 and recomputing or refreshing has nothing to do.

// Number of active verifications of a verification type id (0: the list is empty).
int Count_Active_Nachweise_of_Typ(int type_id);

// Recomputes every verification (automatic extremisation rules, generated collectives).
void Update_All_Nachweise();

// Refreshes the extremisation table sheet when one is open (none is, here).
void Refresh_Extr_Table();
