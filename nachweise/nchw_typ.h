#pragma once
// The verification types that a host program offers, read from its type file
// ("nachweis.def" in the private data folder): id, names, materials, superposition
// rules, verification kinds and combinations, whether extremisation rules and load
// collectives are possible, the option buttons and the object kinds a verification can
// be restricted to.
//
// The file, in code page 850, quoted strings between the bytes 0xAE and 0xAF:
//
//     «help file»
//     id materials extr_modes lkom_modes kind_allowed kind_preset comb_allowed
//        comb_preset rule_allowed rule_preset calc_mode      (base prefixes allowed)
//     «name» «text» «short name»
//     red green blue
//     id L preset # indent «text»               check box
//     id A preset group value (a b) indent «text»  alternative button
//     id T height style indent «text»           text line
//     id Y height                               extra height, then the id again
//     -1                                        end of the buttons
//     k   then k times: kind_id default_mode «plural name»
//     char_factor
//     ... further types ...
//     #COLORS      index red green blue lines
//     #STRUCTURE   the tree of groups and types (nchw_typ_tree.h)
#include <cstdio>

inline constexpr int NCHW_BUTTONS_MAX = 19;      // option buttons that count
inline constexpr int NCHW_BUTTON_SLOTS = 20;
inline constexpr int NCHW_OBJECT_KINDS_MAX = 3;
inline constexpr int NCHW_OBJECT_TABLES = 9;     // the host's object tables (ids 0..8)
inline constexpr int NCHW_TYP_NAME_LEN = 50;
inline constexpr int NCHW_TYP_TEXT_LEN = 70;
inline constexpr int NCHW_TYP_SHORT_NAME_LEN = 29;
inline constexpr int NCHW_OBJECT_KIND_NAME_LEN = 39;
inline constexpr int NCHW_BUTTON_TEXT_LEN = 63;

// Elements of an option button.
inline constexpr int NCHW_ELEMENT_NONE = 0;
inline constexpr int NCHW_ELEMENT_CHECK = 1;        // L
inline constexpr int NCHW_ELEMENT_ALTERNATIVE = 2;  // A
inline constexpr int NCHW_ELEMENT_TEXT = 3;         // T

struct NCHW_PROPS_BUTTON {
    int id;          // position 1..99 of the option value in the export
    int element;     // NCHW_ELEMENT_*
    int group;       // alternative group of an A button
    int value;       // A: the group's value when chosen; T: text style flags
    int preset;      // initial option value (A, L)
    int dep_option;  // >= 1: active only while that button is active and at least 1
    int dep_value;
    int indent;      // pixels in the options sheet
    int height;      // extra vertical space in pixels
    char text[NCHW_BUTTON_TEXT_LEN + 1];
};

struct NCHW_TYP {
    char name[NCHW_TYP_NAME_LEN + 1];        // blank-padded to 50
    char text[NCHW_TYP_TEXT_LEN + 1];
    char short_name[NCHW_TYP_SHORT_NAME_LEN + 1];  // also the help key of its options
    int id;
    int materials;       // bits: 1 concrete, 2 steel, 4 timber, 8 user, 16 bridge concrete, 32 aluminium
    int extr_modes;      // bit m: extremisation rules possible in calculation mode m
    int lkom_modes;      // bit m: load collectives possible
    int n_buttons;       // 0..19
    int kind_allowed;    // 1 ultimate, 2 serviceability, 3 free
    int kind_preset;
    int comb_allowed;    // bits 1 rare, 2 frequent, 4 quasi-permanent, 8 infrequent; 7 free
    int comb_preset;
    int rule_allowed;    // superposition rule bits
    int rule_preset;
    int calc_mode;       // 1 linear, 2 nonlinear, 3 both
    int color[3];
    int n_object_kinds;  // 0..3
    int object_kind_id[NCHW_OBJECT_KINDS_MAX];
    int object_default_mode[NCHW_OBJECT_KINDS_MAX];  // 0 all, 1 none, 2 selected
    char object_kind_name[NCHW_OBJECT_KINDS_MAX][NCHW_OBJECT_KIND_NAME_LEN + 1];
    int options_height;  // size of the options sheet's button area
    int options_width;
    double char_factor;  // base factor of characteristic collectives
    NCHW_PROPS_BUTTON buttons[NCHW_BUTTON_SLOTS];
    NCHW_TYP* prev;
    NCHW_TYP* next;
};

struct NCHW_TYP_LIST {
    NCHW_TYP* first = nullptr;
    NCHW_TYP* last = nullptr;
    int count = 0;  // complete entries
};

// The types read from the type file, in file order.
extern constinit NCHW_TYP_LIST Nchw_Typen;

// Reads the type file once: 1 when the types are there (read before or now), 0 when
// the file cannot be opened (message box "Dateieröffungsfehler:" with the path). Then
// reads its colour and tree chapters and the factor file.
int Read_Nachweis_Def();
// 1 once the type file has been read.
int Nachweis_Def_Read();
// Frees the types; the next Read_Nachweis_Def reads the file again.
void Free_Nachweis_Typen();

// The library's current calculation mode ("Rechenmodus"): the bit index into extr_modes
// and lkom_modes. It starts at 0 and no operation changes it.
inline constexpr int Nchw_Calculation_Mode() { return 0; }

// The type with that id, or null.
NCHW_TYP* Find_Nachweis_Typ(int id);

// 1 when the object-kind id names one of the host's object tables (0..8); a kind with
// another id has no objects.
int Nchw_Object_Kind_Has_Table(int kind_id);

// Name of the type file in the private data folder (at most 32 characters; null
// restores "nachweis.def"). Takes effect at the next reading.
void Set_Nachweis_Def_Name(const char* name);
const char* Nachweis_Def_Name();
