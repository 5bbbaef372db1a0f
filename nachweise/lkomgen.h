#pragma once
// The load-collective generator: it enumerates the ways the load cases, alternative
// groups and imperfections of the selection tables can act, drops the states the
// settings exclude, turns each remaining state into a collective whose rows carry the
// load-case numbers and the factors psi x gamma, and keeps each distinct collective once
// (lkom_rbtree.h). The collectives of a run are held in Lkom_Holding.
//
// The settings come from a stored generation rule (lkomgen_state.h) or a sheet; the
// factors from the work tables (lkomgen_work.h).
#include "lastauswahl.h"
#include "lkom_rbtree.h"
#include "nchw_data.h"

inline constexpr int LKOM_MAX_GROUPS = 250;
inline constexpr int LKOM_GROUPINGS = 9;

// One row of the factor work tables.
struct LKOM_FACTOR_WORK {
    int number;
    int valid;  // 1 the row carries factors; 0 all four read as 0
    char name[32];
    double psi_dom;
    double psi_sub;
    double gamma_sup;
    double gamma_inf;
};

// A grouping of the generation sheet: its members act only together and alike.
struct LKOM_GROUPING {
    int id;    // 0..8
    int mode;  // window: 1 always favourable, 2 always unfavourable, 3 both
    char name[16];
};

// Entry kinds of the window and grouping lists.
inline constexpr int LKOM_ENTRY_END = 0;
inline constexpr int LKOM_ENTRY_GROUPING = 1;
inline constexpr int LKOM_ENTRY_LASTFALL = 2;
inline constexpr int LKOM_ENTRY_IMPERF = 3;

struct LKOM_LIST_ENTRY {
    int kind;
    void* record;  // LKOM_GROUPING, SEL_LASTFALL or SEL_IMPERF
};

// Room for every load case and imperfection; used entries first, the rest of kind 0.
struct LKOM_LIST {
    LKOM_LIST_ENTRY* entries = nullptr;
    int capacity = 0;
    int count = 0;
};

struct LKOMGEN_STATE {
    // settings of the run (as in NCHW_LKOMGEN)
    int nchw_index = 0;
    int rule_index = 0;         // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 characteristic
    int kind_index = 0;         // 0 ultimate, 1 serviceability
    int combination_index = 0;
    int opt_without_imperf = 0;
    int opt_diff_imperf = 0;
    int opt_imperf_pm = 0;
    int opt_leading_unfav = 1;
    int opt_main_comb = 1;
    // run state
    int calc_mode = 1;          // of the verification's type; 2 lets imperfections take part
    int n_groups = 0;
    int group_size[LKOM_MAX_GROUPS + 1] = {};  // [1 .. n_groups]
    int group_pos[LKOM_MAX_GROUPS + 1] = {};
    LKOM_LIST windows[3];       // modes 1, 2, 3
    LKOM_LIST ungrouped;
    LKOM_LIST groupings[LKOM_GROUPINGS];
    int N_GENERATED_LKOMS_EXIST = 0;
    int pair_index = 0;         // the pair of groupings the sheet's windows show (0..7)
    int progress_x = -1;        // -1: no sheet open
    int progress_y = 0;
    int progress_bar = -1;
    // factor work tables (lkomgen_work.h)
    LKOM_FACTOR_WORK* case_work = nullptr;
    int n_case_work = 0;
    LKOM_FACTOR_WORK* action_work = nullptr;
    int n_action_work = 0;
    LKOM_FACTOR_WORK* imperf_work = nullptr;
    int n_imperf_work = 0;
    int has_special_load = 0;
    int has_earthquake = 0;
    int situation = 0;          // 0 persistent, 1 accidental, 2 earthquake
    int standard_factors = 1;
    int factor_by_action = 1;
};

// The generator's state, its groupings, and the verification that holds a run's
// collectives (never part of the verification list).
extern LKOMGEN_STATE LkomGen_State;
extern LKOM_GROUPING Lkom_Groupings[LKOM_GROUPINGS];
extern NCHW_DATA Lkom_Holding;

// The tree of the current run, and whether duplicates are found through it (1) or by
// walking the holding list (0).
extern LKOM_RBTREE* LKOM_RBTree;
extern int Lkom_Tree_In_Use;

// The seam of the verification manager: while it is open it installs how the generator
// shows its progress (a bar at the sheet position, or centred when progress_x is not
// above 0, and a text); without it (always in this library) nothing is shown.
struct LKOMGEN_PROGRESS {
    void (*open)(int x, int y, int width, int framed);
    void (*set)(double fraction);  // told of every collective kept; cheap
    void (*text)(const char* text, int erase);  // at (progress_x, progress_y - 4)
    void (*close)();
    void (*show)();  // puts the bar on the screen as set (a few times a second)
};
// The box after a run stopped at the bound on its states (Lkom_Limits.state_limit).
void Msg_LkomGen_States_Bounded(long long states);
// The manager's progress display while it is open; null when it closes.
void Set_LkomGen_Progress(const LKOMGEN_PROGRESS* progress);
const LKOMGEN_PROGRESS* LkomGen_Progress();

// Generates the collectives of the current settings into Lkom_Holding and sets
// N_GENERATED_LKOMS_EXIST; every action entry is selected afterwards.
void Do_Generate_Lkoms();
// The same, keeping the selected flag of every action entry.
void Generate_Lkoms_Keep_Selection();
// Whether Esc stopped the last run (what it kept so far is held all the same).
bool LkomGen_Run_Cancelled();
// Whether the last run stopped at the bound on the states it examines (its warning said
// that collectives may be missing).
bool LkomGen_Run_Bounded();
// Frees the collectives of the holding list and points it at the type of the
// verification at nchw_index (the first one beyond the end); calc_mode from that type.
void Reset_Generated_Lkoms();
// start != 0: the first state; 0: the next one. 1 when a state is set up, 0 when done.
int Next_Lastfall_State(int start);
// 1 when every grouping's members act alike.
int Check_Grouping_States();
// A new collective of the current state in the holding list, or null.
NCHW_LKOM* Make_Auto_Lkom(int n, int lead);
// The DIN 1055-100 and Eurocode enumeration, once per leading action.
void Enumerate_Lkoms();
