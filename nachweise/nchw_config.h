#pragma once
// How a host program sets up the verification library: the configuration record
// NCHW_CONFIG (also the body of section "NACHWEISE-STATE"), the arguments of the
// verification manager NCHW_MANAGER_ARGS (section "NACHWEISE-ARGS"), file names, help
// key, the limit of load collectives with the program name of its warning, extra
// manager buttons and the partial-factor file of the calculation run.

inline constexpr int NCHW_CONFIG_FILE_NAME_LEN = 259;
inline constexpr int NCHW_HELP_KEY_LEN = 49;
inline constexpr int NCHW_PROGRAM_NAME_LEN = 43;
inline constexpr int NCHW_HOST_BUTTONS_MAX = 4;

struct NCHW_CONFIG {
    int settings_word;       // settings_word of the general settings
    int lkom_limits[4];      // Set_Lkom_Limits a, b, c, d
    int comments_enabled;    // 1 = annotations of verifications can be edited
    int gen_options[5];      // the generator switches' defaults
    int auto_lkomgen;        // 1 = new verifications get a standard generation rule
    char def_name[NCHW_CONFIG_FILE_NAME_LEN + 1];
    char val_name[NCHW_CONFIG_FILE_NAME_LEN + 1];
    int extr_enabled;
    char help_key[NCHW_HELP_KEY_LEN + 1];
    int program_limit;       // most collectives the host allows, -1 none
    char program_name[NCHW_PROGRAM_NAME_LEN + 1];
};

// Flags of the manager.
inline constexpr int NCHW_MANAGER_NO_NEW_NACHWEIS = 2;
inline constexpr int NCHW_MANAGER_NO_NEW_EXTR = 4;
inline constexpr int NCHW_MANAGER_NO_NEW_LKOM = 8;
inline constexpr int NCHW_MANAGER_NO_GENERATION = 32;
inline constexpr int NCHW_MANAGER_NO_HEIGHT_EUROCODE = 64;
inline constexpr int NCHW_MANAGER_LOCK_OBJECTS = 128;
inline constexpr int NCHW_MANAGER_GENERATOR_FLAG = 2048;
inline constexpr int NCHW_MANAGER_FULL_SCREEN = 4096;

// Given a type id: non-zero when verifications of the type may be shown and added.
using NCHW_TYPE_FILTER_FCT = int (*)(int type_id);

struct NCHW_MANAGER_ARGS {
    int flags;
    int cur_nachweis;    // numbers to select when the manager opens, -1 none
    int cur_extr;
    int cur_lkom;
    int cur_lkomgen;
    int reserved[4];     // stored and read back only
    NCHW_TYPE_FILTER_FCT type_filter;  // null = all types (not stored)
};
inline constexpr NCHW_MANAGER_ARGS NCHW_MANAGER_ARGS_DEFAULT = {0, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};

using NCHW_HOST_BUTTON_FCT = void (*)();
struct NCHW_HOST_BUTTON {
    char picture[51];
    char text[88];
    NCHW_HOST_BUTTON_FCT callback;
};

// The library's own settings besides the general verification settings.
struct NCHW_SETTINGS {
    int comments_enabled = 0;
    int auto_lkomgen = 0;
    char help_key[NCHW_HELP_KEY_LEN + 1] = "XNCHW_GLOBAL";
    int program_limit = -1;
    char program_name[NCHW_PROGRAM_NAME_LEN + 1] = "";
    NCHW_HOST_BUTTON host_buttons[NCHW_HOST_BUTTONS_MAX] = {};
    int host_button_count = 0;
};
const NCHW_SETTINGS& Nchw_Settings();

// Copies the settings into the record; 0 for null, else 1.
int Get_Nchw_Config(NCHW_CONFIG* config);
// Takes the settings from the record (file names cut to 32 characters, help key to 49,
// program name to 43); 0 for null, else 1.
int Set_Nchw_Config(const NCHW_CONFIG* config);

// At most 49 characters; null leaves the key.
void Set_Nchw_Help_Key(const char* key);
// The collective limit (-1 none) and the program name (at most 43 characters).
void Set_Lkom_Program_Limit(int limit, const char* name);
void Enable_Nchw_Comments(int flag);
void Set_Auto_LkomGen(int flag);
void Set_Extr_Enabled(int flag);
void Set_Nchw_Settings_Word(int word);

// The timber material factors for the persistent, earthquake and accidental situation.
void Get_Timber_GammaM(double* persistent, double* earthquake, double* accidental);

// An extra manager button: picture name cut to 50 characters, text to 87; a fifth and
// later call is ignored.
void Add_Nchw_Host_Button(const char* picture, const char* text, NCHW_HOST_BUTTON_FCT callback);

// With bit 4 of settings_word: writes the concrete and steel material factors to the
// file named by the first four characters of name (a shorter name whole) and "_BOP.EIN".
// 1 when written, 0 when the bit is clear or the file cannot be written (an old file
// then stays as it was).
int Write_Partial_Factor_File(const char* name);
