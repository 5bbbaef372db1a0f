#pragma once
// The verifications (Nachweise) that a host program carries out on its structure. Each
// belongs to a type of the type file and owns three lists: extremisation rules, load
// collectives and generation rules of load collectives. Rules and collectives name
// actions, load cases and imperfections of the action model by their numbers.
//
// One doubly linked list of verifications per process; every owned array is allocated
// with Dbg_Malloc and released with Dbg_Free, so a host (or a test) hands arrays of its
// own in the same way.
#include "nchw_typ.h"

// Superposition rules (bits; generation rules use the index 0..5 in this order).
inline constexpr int NCHW_RULE_DIN1055 = 1;
inline constexpr int NCHW_RULE_EUROCODE = 2;
inline constexpr int NCHW_RULE_DIN18800 = 4;
inline constexpr int NCHW_RULE_CHARACTERISTIC = 8;
inline constexpr int NCHW_RULE_DIN1072 = 16;
inline constexpr int NCHW_RULE_BRIDGE = 32;
// Verification kinds.
inline constexpr int NCHW_KIND_ULTIMATE = 1;
inline constexpr int NCHW_KIND_SERVICEABILITY = 2;
// Combinations (bits).
inline constexpr int NCHW_COMB_RARE = 1;
inline constexpr int NCHW_COMB_FREQUENT = 2;
inline constexpr int NCHW_COMB_QUASI_PERMANENT = 4;
inline constexpr int NCHW_COMB_INFREQUENT = 8;
// Object modes.
inline constexpr int NCHW_OBJECTS_ALL = 0;
inline constexpr int NCHW_OBJECTS_NONE = 1;
inline constexpr int NCHW_OBJECTS_SELECTED = 2;

inline constexpr int NCHW_NAME_LEN = 50;       // verifications
inline constexpr int NCHW_RULE_NAME_LEN = 30;  // rules, collectives, generation rules
inline constexpr int NCHW_OPTION_VALUES = 20;

struct NCHW_DATA;

struct NCHW_EXTR_ROW {
    int number;        // action or load-case number, by basis
    double psi_dom;    // combination factor as leading action
    double psi_sub;    // as accompanying action
    double gamma_sup;  // partial factor where unfavourable
    double gamma_inf;  // where favourable
};

struct NCHW_EXTR {  // one extremisation rule
    char name[NCHW_RULE_NAME_LEN + 1];
    int number;
    int n_rows;
    int standard;    // 1 rows computed by the library, 2 user-defined
    int situation;   // of an automatic rule: 1, 2, 4, 8; else 0
    int rule, rule_default;
    int basis, basis_default;  // 0 rows name actions, 1 load cases
    int kind, kind_default;
    int combination, combination_default;
    int gamma_set, gamma_set_default;  // permanent-action factor set 0..2
    NCHW_DATA* owner;
    NCHW_EXTR_ROW* rows;
    int tree_item;
    NCHW_EXTR* prev;
    NCHW_EXTR* next;
};

struct NCHW_LKOM_ROW {
    int number;     // load case; negative: the imperfection of that magnitude
    int marker;
    double psi;
    double gamma;
    double factor;  // psi x gamma
};

struct NCHW_LKOM {  // one load collective
    char name[NCHW_RULE_NAME_LEN + 1];
    int number;
    int n_rows;
    int rule, rule_default;
    int basis, basis_default;  // leading action, or main/secondary combination
    int kind, kind_default;
    int combination, combination_default;
    int gamma_set, gamma_set_default;
    NCHW_DATA* owner;
    NCHW_LKOM_ROW* rows;
    int tree_item;
    NCHW_LKOM* prev;
    NCHW_LKOM* next;
};

struct NCHW_LKOMGEN_ROW {
    int entry_kind;  // 1 action, 2 load case, 3 imperfection
    int number;
    int state;
    int group;       // grouping 1..9, 0 none
};

struct NCHW_FACTOR_ROW {
    int number;
    int mode;  // 1 = the row carries factors
    double psi_dom;
    double psi_sub;
    double gamma_sup;
    double gamma_inf;
};

struct NCHW_LKOMGEN {  // one generation rule of load collectives
    char name[NCHW_RULE_NAME_LEN + 1];
    int number;
    int n_generated;     // collectives it yields; negative: stopped above the magnitude
    int n_rows;
    int n_case_factors;
    int n_action_factors;
    int n_imperf_factors;
    int standard_factors;  // 1 standard factors, else the user tables
    int factor_mode;       // standard: design situation 0..2; user: 1 per action, else per load case
    int rule_index;        // 0 DIN 1055-100 .. 5 bridge construction
    int kind_index;        // 0 ultimate, 1 serviceability
    int combination_index;
    int opt_without_imperf;
    int opt_diff_imperf;
    int opt_imperf_pm;
    int opt_leading_unfav;
    int opt_main_comb;
    NCHW_LKOMGEN_ROW* rows;
    NCHW_FACTOR_ROW* case_factors;
    NCHW_FACTOR_ROW* action_factors;
    NCHW_FACTOR_ROW* imperf_factors;
    NCHW_DATA* owner;
    int tree_item;
    NCHW_LKOMGEN* prev;
    NCHW_LKOMGEN* next;
    // 1 where Esc stopped the rule's generation: its count is the one read or stored
    // before, not what the rule yields (never written).
    int not_generated;
    // 1 where the rule's last generation stopped at the bound on the states it examines:
    // collectives may be missing from its count (never written).
    int states_bounded;
};

struct NCHW_DATA {  // one verification
    char name[NCHW_NAME_LEN + 1];  // blank-padded to 50
    char* comment;                 // owned, or null
    int number;
    int active;                    // bit 0: carried out
    int object_mode[NCHW_OBJECT_KINDS_MAX];
    int* object_list[NCHW_OBJECT_KINDS_MAX];  // owned: [0] count n, [1..n] object numbers
    int option_value[NCHW_OPTION_VALUES];
    int n_extr;
    int n_lkom;
    int n_lkomgen;
    int tree_state;                // 2 expanded, 0 collapsed
    NCHW_TYP* typ;                 // not owned
    NCHW_EXTR* extr_first;
    NCHW_EXTR* extr_last;
    NCHW_LKOM* lkom_first;
    NCHW_LKOM* lkom_last;
    NCHW_LKOMGEN* lkomgen_first;
    NCHW_LKOMGEN* lkomgen_last;
    int tree_item;
    NCHW_DATA* prev;
    NCHW_DATA* next;
};

struct NCHW_LIST {
    NCHW_DATA* first = nullptr;
    NCHW_DATA* last = nullptr;
};

// The verifications of this process.
extern constinit NCHW_LIST Nchw_Liste;

// The manager's current objects; cleared when the verifications are freed.
struct NCHW_CURRENT {
    NCHW_DATA* nachweis = nullptr;
    NCHW_EXTR* extr = nullptr;
    NCHW_LKOM* lkom = nullptr;
    NCHW_LKOMGEN* lkomgen = nullptr;
};
extern constinit NCHW_CURRENT Nchw_Current;

// ---- constructors: the new record (cleared) or null after the allocation message ----

// Appended to the list; the caller fills name, number, type, options, modes, active.
NCHW_DATA* New_Nachweis();
// Appended to (or, _First, put at the head of) the verification's rules with owner,
// number 0 and situation 0; n_extr is the caller's.
NCHW_EXTR* New_Extr(NCHW_DATA* nachweis);
NCHW_EXTR* New_Extr_First(NCHW_DATA* nachweis);
// Appended to the holder's collectives with number 0; owner and n_lkom are the caller's.
NCHW_LKOM* New_Lkom(NCHW_DATA* holder);
// Appended to the verification's generation rules: number 0, no rows, no factor tables,
// standard_factors 1, factor_mode 1; owner and n_lkomgen are the caller's.
NCHW_LKOMGEN* New_LkomGen(NCHW_DATA* nachweis);

// ---- destructors ----

// Frees the rule with its rows, unlinking it from its owner (n_extr - 1); a rule
// without owner is freed with a diagnostic line.
void Free_Extr(NCHW_EXTR* extr);
// Frees the collective (unlinked from its owner, n_lkom - 1, when it has one).
void Free_Lkom(NCHW_LKOM* lkom);
// Frees the generation rule with its rows and factor tables (unlinked likewise).
void Free_LkomGen(NCHW_LKOMGEN* lkomgen);
// Unlinks a verification from the list and frees it with everything it owns.
void Free_Nachweis(NCHW_DATA* nachweis);
// Frees every verification; the list and the current objects are empty afterwards.
void Free_All_Nachweise();
// Free_All_Nachweise, then the types: the type file is read again when next needed.
void Free_Nachweis_Data();

// ---- lookups ----

// The verification at the 0-based position, or null.
NCHW_DATA* Get_Nachweis_by_Index(int index);
// 0-based position; 0 also when the verification is not in the list.
int Nachweis_Index(const NCHW_DATA* nachweis);
// Largest number of the verification's generation rules; 0 for none or null.
int Max_LkomGen_Number(const NCHW_DATA* nachweis);
