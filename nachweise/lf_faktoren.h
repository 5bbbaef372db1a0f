#pragma once
// Load-case factor records of a combination type (bridge structures in particular): for
// each participating load case a combination factor ψ, a partial factor γ and their
// product. A record is "standard" (its rows come from the standard factor tables,
// standard_lf_faktoren.h) or user-defined. The edit rows are the working copy, one per
// entry of the load-case selection table; whether a load case takes part is that
// entry's selected flag.
#include <cstdio>

struct LF_FAKTOR_ROW {
    int number;     // load case
    double psi;
    double gamma;
    double factor;  // psi x gamma
};

inline constexpr int LF_FAKTOREN_BENUTZER = 0;
inline constexpr int LF_FAKTOREN_STANDARD = 1;

struct LF_FAKTOREN {  // created here, owned by the caller, freed with Free_LF_Faktoren
    int count;
    int type;             // LF_FAKTOREN_STANDARD or LF_FAKTOREN_BENUTZER
    LF_FAKTOR_ROW* rows;  // null when count is 0
};

// The working state of the factor sheet.
struct LF_FAKTOREN_EDIT {
    LF_FAKTOR_ROW* rows = nullptr;  // one per load-case selection entry, in its order
    int n_rows = 0;
    int type = LF_FAKTOREN_BENUTZER;
    int edit_mode = 0;              // 0 ψ and γ edited, 1 the factor
    int view_mode = 0;              // 0 all load cases, 1 only marked ones
    int standard_available = 0;     // the standard factor tables are set
};
extern constinit LF_FAKTOREN_EDIT LF_Faktoren_Edit;

// Rebuilds the selection tables and the edit rows from the record (consumed): a
// user-defined record comes back rebuilt over the current load cases, a standard one as
// a new standard record; another type, or none while no standard tables exist, gives
// null with the user-defined type; none while they exist a new standard record.
LF_FAKTOREN* Prepare_LF_Faktoren(LF_FAKTOREN* record);
// One zero, unmarked edit row per load-case entry; a load case with a row in the record
// takes its ψ and γ and is marked.
void Load_LF_Faktoren(const LF_FAKTOREN* record);
// A new record of the current type from the marked load cases; frees the old one.
LF_FAKTOREN* Make_LF_Faktoren(LF_FAKTOREN* old);
// Frees the record; type 1 gives a new standard record (its type becomes the current
// type), any other type null and the user-defined type.
LF_FAKTOREN* Reset_LF_Faktoren(LF_FAKTOREN* record, int type);

// " %d %d\n" (count, type), then " %d %.2f %.2f\n" per row (number, ψ, γ); nothing for null.
void Write_LF_Faktoren(std::FILE* file, const LF_FAKTOREN* record);
// Frees the old record and reads one: null when the first line does not give two numbers
// or a negative count; rows are taken as far as they can be read (at most the count).
LF_FAKTOREN* Read_LF_Faktoren(std::FILE* file, LF_FAKTOREN* old);
void Free_LF_Faktoren(LF_FAKTOREN* record);
