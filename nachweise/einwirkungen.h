#pragma once
// The action model of the load library: the actions (Einwirkungen) of a structure,
// the load-case folders (Lastfallordner) that group load cases under an action and say
// how their contents superpose, the load cases (Lastfälle) and the imperfections
// (Imperfektionen) of buckling verifications.
//
// One model per process: four doubly linked lists of plain records, each with its first
// record, last record and count; new records are appended. Users know the objects by
// number, a host program by id, the library by pointer. Names are 8-bit core texts.
#include <cstdio>
#include <vector>

// Handle of an object's item in the load tree; nullptr = none.
using EINW_TREE_ITEM = void*;

// Load-duration classes of the load library (the first five of the program's KLED).
inline constexpr int EINW_KLED_STAENDIG = 0;
inline constexpr int EINW_KLED_LANG = 1;
inline constexpr int EINW_KLED_MITTEL = 2;
inline constexpr int EINW_KLED_KURZ = 3;
inline constexpr int EINW_KLED_SEHR_KURZ = 4;

// Action kinds.
inline constexpr int EINW_KIND_UNDEFINED = 0;
inline constexpr int EINW_KIND_STAENDIG = 1;
inline constexpr int EINW_KIND_VERAENDERLICH = 2;
inline constexpr int EINW_KIND_FLUESSIGKEIT = 3;  // liquid pressure, machine loads
inline constexpr int EINW_KIND_ZWANG = 4;
inline constexpr int EINW_KIND_VORSPANNUNG = 5;
inline constexpr int EINW_KIND_SONDERLAST = 6;
inline constexpr int EINW_KIND_ERDBEBEN = 7;

// Superposition kinds of a folder's direct contents.
inline constexpr int EINW_ORDNER_ADDITIV = 0;
inline constexpr int EINW_ORDNER_ALTERNATIV = 1;
inline constexpr int EINW_ORDNER_BRUECKE = 2;     // bridge-specific, refined by subtype 0..26
inline constexpr int EINW_ORDNER_AUFTEILEN = 999; // split section-wise
inline constexpr int EINW_BRUECKEN_TYPEN = 27;

// The two lists that the list-number arguments name.
inline constexpr int EINW_LIST_LASTFALL = 1;
inline constexpr int EINW_LIST_IMPERF = 2;

// Field widths: names of actions, load cases and imperfections hold 24 characters,
// folder names 31, alternative-group names 41.
inline constexpr int EINW_NAME_LEN = 24;
inline constexpr int EINW_ORDNER_NAME_LEN = 31;
inline constexpr int EINW_GROUP_COUNT = 10;
inline constexpr int EINW_GROUP_NAME_LEN = 41;
inline constexpr int EINW_GROUP_TEXT_SIZE = 45;  // "A: " + name + terminator

struct EINW_DATA {                // one action
    char name[EINW_NAME_LEN + 1];
    char* annotation;             // owned, or null
    int id;                       // from the action id counter; never reused
    int number;                   // shown to the user
    int kind;                     // EINW_KIND_*
    int category;                 // 1..11 for variable actions
    int fatigue;                  // 1 = cyclic, fatigue-relevant
    int kled_auto;                // 1 = kled follows kind and category
    int kled;                     // EINW_KLED_*
    int tree_state;               // 2 expanded, 0 collapsed
    EINW_TREE_ITEM tree_item;
    EINW_DATA* prev;
    EINW_DATA* next;
};

struct EINW_ORDNER {              // one load-case folder
    char name[EINW_ORDNER_NAME_LEN + 1];
    char* annotation;             // owned, or null
    int kind;                     // EINW_ORDNER_*
    int subtype;                  // bridge-specific type 0..26
    int ordinal;                  // 1-based list position, valid right after it is assigned
    int tree_state;
    EINW_ORDNER* parent;          // enclosing folder, or null
    EINW_DATA* action;            // or null
    EINW_TREE_ITEM tree_item;
    EINW_ORDNER* prev;
    EINW_ORDNER* next;
};

struct EINW_LASTFALL {            // one load case
    char name[EINW_NAME_LEN + 1];
    char* annotation;             // owned, or null
    char number_text[5];          // scratch: number as "%3d"
    char label[31];               // scratch: "%d: %s" of number and trimmed name
    int id;                       // from the load-case id counter; never reused
    int number;
    int type;                     // without folder: 1 additiv, 2 alternativ, 999 aufteilen
    int group;                    // alternative group 1..10 (A..J) for type 2
    int picture_count;            // load pictures the host reports
    int host_linked;              // 1 = created or claimed by the host program
    void* host_data;              // host block from Alloc_Lastfall_Hostdata, or null
    EINW_ORDNER* folder;          // or null
    EINW_DATA* action;            // or null (then the verifications ignore it)
    EINW_TREE_ITEM tree_item;
    EINW_LASTFALL* prev;
    EINW_LASTFALL* next;
};

struct EINW_IMPERF_ROW {
    int number;                   // load-case number
    double factor;
};

struct EINW_IMPERF {              // one imperfection
    char name[EINW_NAME_LEN + 1];
    char* annotation;
    char number_text[5];
    char label[31];
    int id;
    int number;
    int type;                     // 1 manuell, 2 Eigenwert
    int row_count;
    int reserved_int;             // kept in the data file; 1 for new imperfections
    int eigenmode;
    double eccentricity;          // m
    double creep;                 // creep coefficient for the permanent load
    void* host_data;
    EINW_IMPERF_ROW* rows;        // owned, row_count rows
    EINW_TREE_ITEM tree_item;
    EINW_IMPERF* prev;
    EINW_IMPERF* next;
};

template <class T>
struct EINW_LIST {
    T* first = nullptr;
    T* last = nullptr;
    int count = 0;
};

struct EINW_MODEL {
    EINW_LIST<EINW_DATA> einwirkungen;
    EINW_LIST<EINW_ORDNER> ordner;
    EINW_LIST<EINW_LASTFALL> lastfaelle;
    EINW_LIST<EINW_IMPERF> imperfektionen;
    // last ids handed out
    int einw_id = 0;
    int lastfall_id = 0;
    int imperf_id = 0;
};

// The model of this process.
extern constinit EINW_MODEL Einw_Model;

// Standard by which action properties are shown and offered: 0 "DIN 1055-100 bzw.
// Eurocode", 1 "Eurocode", 2 "DIN 18800", 3 "DIN 1045 (1988)", 4 "DIN 1052 (1988)",
// 5 "DIN 1072 bzw. Brückenbau".
extern constinit int Einw_View_Standard;

// Names of the alternative groups A..J: "A: " + the user's name (at most 41 characters).
extern constinit char Altgroup_Texts[EINW_GROUP_COUNT][EINW_GROUP_TEXT_SIZE];

// The actions manager's current objects; cleared when the objects they name go away.
struct EINW_CURRENT {
    EINW_DATA* einwirkung = nullptr;
    EINW_ORDNER* ordner = nullptr;
    EINW_LASTFALL* lastfall = nullptr;
    EINW_IMPERF* imperf = nullptr;
};
extern constinit EINW_CURRENT Einw_Current;

// ---- constructors: append one record and return it; on allocation failure a message
// box "Speicherallokierungsfehler" and null, the list unchanged. Fields that
// a constructor does not set are zero; the caller sets name, id, number and the rest.

// annotation null, number 0, fatigue 1, kled_auto 1, kled 0 for the first action, else 2
EINW_DATA* New_Einwirkung();
// annotation null, kind 0, subtype 0, parent null
EINW_ORDNER* New_Lastfallordner();
// annotation null, number 0, picture_count 0, host_linked 0, folder null, host data
EINW_LASTFALL* New_Lastfall();
// annotation null, number 0, host data
EINW_IMPERF* New_Imperfektion();

// Frees the whole model: tree items first (without redraw), then every record with what
// it owns. Lists, counts and id counters become 0, the current objects are cleared; the
// view standard and the group names stay.
void Free_All_Einwirkungen();

// Unlinks one record, frees it with what it owns, lowers the count and clears a current
// object that named it. Folders: only the record (its contents are the caller's).
void Remove_Lastfall(EINW_LASTFALL* lastfall);
// An action: folders and load cases that still name it lose their action.
void Remove_Einwirkung(EINW_DATA* action);
void Remove_Ordner(EINW_ORDNER* ordner);
void Remove_Imperfektion(EINW_IMPERF* imperf);

// ---- load-duration classes ----

// The automatic load-duration class of an action of that kind and category.
int Einw_Auto_KLED(int kind, int category);
// Sets kled of every action whose kled_auto is 1.
void Update_Auto_KLED();

// ---- folders ----

// Folder code: kind for kinds 0, 1 and negative kinds, otherwise 101 + subtype (bridge
// type 7 gives 108); 0 for null.
int Ordner_Code(const EINW_ORDNER* ordner);
// Removes, depth first, every sub-folder of the folder and every load case in it or in a
// sub-folder. The folder itself stays.
void Delete_Ordner_Subtree(EINW_ORDNER* ordner);
// Gives the folder's action to all its sub-folders and to every load case in them and in
// the folder itself.
void Propagate_Ordner_Einwirkung(EINW_ORDNER* ordner);
// Appends the load cases of the sub-folders (depth first) and then those of the folder
// itself, each group in load-case list order.
void Collect_Ordner_Lastfaelle(const EINW_ORDNER* ordner, std::vector<EINW_LASTFALL*>& list);

// ---- counters ----

// Load cases that lie in a folder whose folder code equals code (0 for an empty model).
int Count_Lastfaelle_of_Ordnerkind(int code);
// Folders whose folder code equals code.
int Count_Ordner_of_Ordnerkind(int code);
void Get_Einw_Counts(int* actions, int* loadcases, int* imperfections);
// Load cases for list 1, imperfections for list 2, else 0.
int Get_Einw_Count(int list);

// ---- numbers and ids ----

// Largest number of the list + 1 (1 for an empty list).
int Next_Einwirkung_Nummer();
int Next_Lastfall_Nummer();
int Next_Imperf_Nummer();
// Advances the list's id counter and returns the new id.
int Next_Einwirkung_Id();
int Next_Lastfall_Id();
int Next_Imperf_Id();

// ---- sorting ----

// Sorts the action list ascending by number (stable for equal numbers).
void Sort_Einwirkungen();
// Sorts the load-case list ascending by number (stable for equal numbers).
void Sort_Lastfaelle();
// Sorts the imperfection list ascending by number (stable for equal numbers).
void Sort_Imperfektionen();

// ---- hooks of a host build (this system has no host data) ----

void* Alloc_Lastfall_Hostdata();
void* Alloc_Imperf_Hostdata();
void Free_Lastfall_Hostdata(void* p);
void Free_Imperf_Hostdata(void* p);
// Called by the section reader when the data file has no action section.
void Einwirk_Section_Missing_Hook(std::FILE* file);

// The load tree registers here how it removes the items of all objects (redraw 0 or 1);
// Free_All_Einwirkungen calls it with 0 before it frees the records.
using EINW_TREE_REMOVE_FCT = void (*)(int redraw);
void Set_Einw_Tree_Remove_Hook(EINW_TREE_REMOVE_FCT fct);
