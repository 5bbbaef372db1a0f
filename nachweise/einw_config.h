#pragma once
// How a host program configures the load library (EINW_CONFIG), the call arguments of
// the actions manager (EINW_ARGS), the host's callbacks, the current objects by id and
// the warning when the host's limit of load cases is exceeded.
//
// The settings live for the process; freeing the action model leaves them alone.

inline constexpr int EINW_SCHEME_FLAGS_MAX = 20;   // scheme flags a configuration holds
inline constexpr int EINW_CONFIG_TEXT_MAX = 49;    // help key and program name in the record
inline constexpr int EINW_PROGRAM_NAME_MAX = 43;   // program name kept by the library

// Imperfection types offered (imperf_flags): bit 0 type 1 "manuell", bit 1 type 2
// "Eigenwert"; 0 = no imperfections.
inline constexpr int EINW_IMPERF_MANUELL = 1;
inline constexpr int EINW_IMPERF_EIGENWERT = 2;

struct EINW_CONFIG {
    int view_standard;                          // Einw_View_Standard
    int imperf_flags;                           // EINW_IMPERF_* bits
    int scheme_count;                           // load-scheme slots (the getter gives 10)
    int scheme_current;                         // slot index of the current load scheme
    int scheme_flags[EINW_SCHEME_FLAGS_MAX];    // enabled flag per slot
    int annot_action;                           // 1 = annotations of that kind can be edited
    int annot_folder;
    int annot_lastfall;
    int annot_imperf;
    int show_fatigue;                           // action page shows "Schwingungserzeugend nach EC2"
    int show_kled;                              // action page shows the load-duration class
    char help_key[50];
    int lastfall_limit;                         // most load cases the host allows, -1 = no limit
    char program_name[50];                      // host program named in the limit warning
};

// Flags of EINW_ARGS.
inline constexpr int EINW_ARGS_NO_IMPORT_EXPORT = 0x1;
inline constexpr int EINW_ARGS_NO_NEW_ACTION = 0x2;
inline constexpr int EINW_ARGS_NO_NEW_LASTFALL = 0x4;
inline constexpr int EINW_ARGS_NO_NEW_IMPERF = 0x8;
inline constexpr int EINW_ARGS_NORM_LIST = 0x20;
inline constexpr int EINW_ARGS_LCTYPE_LIST = 0x40;
inline constexpr int EINW_ARGS_LASTFALL_NEEDS_ACTION = 0x80;
inline constexpr int EINW_ARGS_LOCKED_IDS = 0x200;
inline constexpr int EINW_ARGS_NO_FOLDERS = 0x400;
inline constexpr int EINW_ARGS_FKIND_LIST = 0x800;
inline constexpr int EINW_ARGS_FULL_SCREEN = 0x1000;

// The call arguments of the actions manager: thirteen words. A record from
// Read_Einwirk_Args owns the storage of its three lists (one block with the record).
struct EINW_ARGS {
    int flags;
    int cur_action_id;       // selected at start; on "Bearbeitung\nbeenden" the current one
    int cur_lastfall_id;
    int cur_imperf_id;
    int locked_action_id;    // with EINW_ARGS_LOCKED_IDS: must not be deleted
    int locked_lastfall_id;
    int locked_imperf_id;
    int norm_count;          // with EINW_ARGS_NORM_LIST: view standards offered
    int* norm_list;
    int lctype_count;        // with EINW_ARGS_LCTYPE_LIST: load-case types offered
    int* lctype_list;
    int fkind_count;         // with EINW_ARGS_FKIND_LIST: folder kinds offered
    int* fkind_list;
};

// The arguments used without a record: flags 0, ids -1, no lists.
inline constexpr EINW_ARGS EINW_ARGS_DEFAULT = {0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};

// Host callbacks: the number of load pictures the host holds for a load case (by id),
// and the import of load cases offered by the manager.
using EINW_LASTFALL_CHECK_FCT = int (*)(int lastfall_id);
using EINW_LASTFALL_IMPORT_FCT = void (*)();

// The library's settings as the sheets read them.
struct EINW_SETTINGS {
    int imperf_flags = EINW_IMPERF_MANUELL | EINW_IMPERF_EIGENWERT;
    int annot_action = 0;
    int annot_folder = 0;
    int annot_lastfall = 0;
    int annot_imperf = 0;
    int fatigue_option = 0;
    int kled_option = 0;
    char help_key[50] = "XEINW_GLOBAL";
    int lastfall_limit = -1;
    char program_name[EINW_PROGRAM_NAME_MAX + 1] = "";
    EINW_LASTFALL_CHECK_FCT check_callback = nullptr;
    EINW_LASTFALL_IMPORT_FCT import_callback = nullptr;
    int current_action_id = -1;
    int current_lastfall_id = -1;
    int current_imperf_id = -1;
};
const EINW_SETTINGS& Einw_Settings();

// Copies the settings into the record (scheme fields through Get_Lastschema_Flags with
// room for 20); 0 for a null record, else 1.
int Get_Einw_Config(EINW_CONFIG* config);
// Takes every setting from the record (scheme fields through Set_Lastschema_Flags; at
// most 49 characters of the help key and 43 of the program name); 0 for null, else 1.
int Set_Einw_Config(const EINW_CONFIG* config);

void Set_Einw_Norm_and_Imperf_Flags(int view_standard, int imperf_flags);
// At most 49 characters; null changes nothing.
void Set_Einw_Help_Key(const char* key);
void Set_Einw_Annotation_Flags(int action, int folder, int lastfall, int imperf);
void Set_Einw_Fatigue_Option(int on);
void Set_Einw_KLED_Option(int on);
// The load-case limit (-1 none) and the program name (at most 43 characters; null: "").
void Set_Lastfall_Program_Limit(int limit, const char* program_name);

void Set_Lastfall_Check_Callback(EINW_LASTFALL_CHECK_FCT callback);
// Stores the callback's answer in every load case's picture_count; 0 without callback,
// else 1.
int Refresh_Lastfall_Host_Flags();
void Set_Lastfall_Import_Callback(EINW_LASTFALL_IMPORT_FCT callback);

// The current ids that the next tree build selects; each setter returns the old id.
int Set_Current_Einwirkung_Id(int id);
int Set_Current_Lastfall_Id(int id);
int Set_Current_Imperf_Id(int id);
int Get_Current_Einwirkung_Id();
int Get_Current_Lastfall_Id();
int Get_Current_Imperf_Id();

// Warns in a message box "Warnung" when the load cases outnumber a limit of 0 or more.
void Check_Lastfall_Limit();
