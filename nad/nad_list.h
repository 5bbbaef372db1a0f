#pragma once
// The list of national annexes and the current annex.
//
// Entries 0 and 1 are the fixed annexes that ship in the folder NAD of the data folder;
// the user's annexes follow from entry 2 in the order of their numbered files
// "<ZUDO>/NADS/<n>.NAD" (n = 1, 2, ... up to the first missing number). One annex is
// current, named by the current annex name; making it current resets the parameter set
// and loads the annex file into it.

inline constexpr int NAD_LIST_MAX = 300;            // two fixed entries and 298 user annexes
inline constexpr int NAD_NAME_MAX = 27;             // characters of an annex name
inline constexpr const char* NAD_NAME_STANDARD = "EC-Standardparameter";
inline constexpr const char* NAD_NAME_DEUTSCHLAND = "Deutschland";
inline constexpr const char* NAD_NAME_LOCAL = "lokale Definitionen"; // stands for "Deutschland"
inline constexpr const char* NAD_FILE_STANDARD = "Standard";        // file of entry 0
inline constexpr const char* NAD_FILE_DEUTSCHLAND = "Deutschland";  // file of entry 1

// Sets up the user folder (Safeguard_Proper_Version), creates the fixed entries on the
// first build and reads the user entries again. Supplies the current name
// "Deutschland" when none is set and the ZUDO folder is known.
void NAD_Build_List();

// Makes the annex named by the current name current (a name not in the list falls back
// to "Deutschland"): resets the set and loads the annex file. 1 when the file was loaded.
// A file that loading refuses (a factor outside its range) is not used: the annex in use
// before (the one the set's header names) stays current as it was, or, when there was
// none, "Deutschland" stands in; one message names the refused annex, its value and the
// annex that applies.
int NAD_Set_Current();

// Makes the named annex current; null means "Deutschland", and "lokale Definitionen"
// stands for "Deutschland". A name that is not in the list falls back to "Deutschland"
// and shows the warning sheet. The name may be one of the list's own strings or the
// current name: it is copied before the list is rebuilt.
void NAD_Set_Current_By_Name(const char* name);

// The current annex name; makes "Deutschland" current first when no annex is current.
const char* NAD_Current_Name();

// ---- for the store's own steps and the annex dialogs ----

// Builds the list, makes "Deutschland" the current name and makes it current.
void NAD_Make_Deutschland_Current();
// NAD_Make_Deutschland_Current when no annex name is current yet.
void NAD_Ensure_Current();

// The current name as it is (null while none is set), without preparing anything.
const char* NAD_Current_Name_If_Set();
// Replaces the current name by a copy of name (null: none), without loading anything.
void NAD_Set_Current_Name(const char* name);
// Flag picture index of the entry that was last made current (-1 before the first).
int NAD_List_Current_Flag();

// Entries of the list; i from 0 to NAD_List_Count() - 1. Outside: null and -1. A name
// stays valid until the next build.
int NAD_List_Count();
const char* NAD_List_Name(int i);
int NAD_List_Flag(int i);
int NAD_List_File_Number(int i);
// The first entry of that name (whole names compared exactly), -1 for none: the one that
// making the name current takes, also where files written elsewhere give two annexes
// one name.
int NAD_List_First_Of_Name(const char* name);
