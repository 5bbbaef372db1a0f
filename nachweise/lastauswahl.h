#pragma once
// The load selection tables: flat copies of the action model, one entry per action,
// load-case folder, load case and imperfection, in list order. The selection areas, the
// extremisation-rule builders, the factor sheets and the collective generator read and
// mark these entries; Build_Lastauswahl_Tables throws them away and builds them anew
// from the current action model.
//
// Each table keeps its capacity (entries allocated), its count (entries filled) and the
// largest pixel width of an entry text in the list font (measured when it is read);
// load cases and imperfections share one width. An empty model gives tables with
// capacity 0 and no array.
#include "einwirkungen.h"

inline constexpr int SEL_TEXT_LEN = 30;         // "%d: %s" of number and name
inline constexpr int SEL_ORDNER_NAME_LEN = 31;
inline constexpr int SEL_LIST_FONT = 4096;      // the font the selection areas draw in

// Selection codes of actions besides the kinds 0..5.
inline constexpr int SEL_CODE_SONDERLAST = 99;
inline constexpr int SEL_CODE_ERDBEBEN = 100;
// Alternative groups formed by folders are numbered from here; the load cases' own
// groups A..J are 1..10.
inline constexpr int SEL_FIRST_FOLDER_GROUP = 11;

struct SEL_EINW {
    int index;           // position in the table, from 0
    int number;          // action number
    int selected;        // marked in the load-selection area; the generator's state
    char text[SEL_TEXT_LEN + 1];
    int code;            // kind 0..5, 99 special load, 100 earthquake
    int category_index;  // ψ category - 1 (0..10 valid)
    int fatigue;
    int kled;
    int kled_auto;
};

struct SEL_ORDNER {
    int code;            // 0 additive, 1 alternative, else 101 + bridge subtype
    int group;           // after linking: the alternative group this folder is one alternative of
    int index;           // running number of the folder - 1
    int parent_group;    // building: parent index (-1 none); linked: the parent's group; then the generator's
    char name[SEL_ORDNER_NAME_LEN + 1];
    SEL_ORDNER* parent;
    SEL_EINW* action;
};

struct SEL_LASTFALL {
    int number;
    int selected;
    int unfavourable;    // 1 acts unfavourably, 0 favourably
    int gen_mark;        // work fields of the generator
    int state;
    int gen_value;
    int group;           // generator group 1..9, 0 none
    char text[SEL_TEXT_LEN + 1];
    SEL_ORDNER* folder;
    SEL_EINW* action;
    int alt_group;       // 1..10 own groups A..J, 11.. folder groups, 0 none
};

struct SEL_IMPERF {
    int number;          // positive
    int selected;
    int state;
    int gen_mark;
    int group;
    int gen_value;
    char text[SEL_TEXT_LEN + 1];  // with the negated number
};

template <class T>
struct SEL_TABLE {
    T* entries = nullptr;
    int capacity = 0;
    int count = 0;
};

// The largest pixel width of the entry texts of a table in the list font, read as an
// int. The entries are measured when the width is read, each once: measuring a text in
// the list font shapes it, which costs many times what building its entry does, and the
// tables are built anew at every opening and saving of the managers, every check and
// every sheet, while a width is needed only where a sheet lays out a list (10,000 load
// cases took more than half of j7-nachweise's work when it opened and saved a file).
class SEL_WIDTH {
public:
    enum Of { actions, folders, load_cases };  // load cases share theirs with imperfections
    explicit constexpr SEL_WIDTH(Of of) : of_(of) {}
    // Measures the entries added since the last reading.
    operator int() const;
    // A table begins anew (Init_Sel_*).
    void Start_Table();
    // The imperfections' table begins anew: the width keeps what it has, with the
    // entries of the old table, and takes the heading the area prints above them.
    void Start_Imperf_Table();

private:
    void Measure_Added() const;
    Of of_;
    mutable int widest_ = 0;
    mutable int measured_[2] = {0, 0};  // entries measured of the table (of load cases: and imperfections)
    mutable bool heading_ = false;      // the imperfections' heading still to be measured
};

struct LASTAUSWAHL {
    SEL_TABLE<SEL_EINW> einw;
    SEL_WIDTH einw_width{SEL_WIDTH::actions};
    int einw_code_count = 0;  // action entries whose code is above 1
    SEL_TABLE<SEL_ORDNER> ordner;
    SEL_WIDTH ordner_width{SEL_WIDTH::folders};
    SEL_TABLE<SEL_LASTFALL> lastfall;
    SEL_TABLE<SEL_IMPERF> imperf;
    SEL_WIDTH lastfall_width{SEL_WIDTH::load_cases};  // load cases and imperfections
    int max_alt_group = 10;   // highest alternative-group number handed out by the linking
};

// The tables of this process.
extern constinit LASTAUSWAHL Lastauswahl;

// Rebuilds the four tables from the action model and links them; filter non-zero takes
// only load cases whose host flag is set (the answer of the host's load-case callback).
void Build_Lastauswahl_Tables(int filter);

// Free the old array and allocate one of the capacity (none for 0 or less); count and
// width become 0 (for actions also the code counter). Init_Sel_Imperf keeps the width it
// shares with the load cases and raises it to the width of the imperfections' heading.
void Init_Sel_Einw(int capacity);
void Init_Sel_Ordner(int capacity);
void Init_Sel_Lastfall(int capacity);
void Init_Sel_Imperf(int capacity);

// Appenders; each does nothing when the table has no array or is full, the folder and
// load-case appenders also when the action position is no position of the action table.
void Add_Sel_Einw(int number, const EINW_DATA* einwirkung, int code, int category_index, int fatigue, int kled,
                  int kled_auto);
void Add_Sel_Ordner(const EINW_ORDNER* ordner, int action_position, int parent_index, int code, int own_index);
// A negative group value -g puts the load case into the folder entry of index g - 1;
// a value of 0 or more is its own alternative group.
void Add_Sel_Lastfall(int number, const EINW_LASTFALL* lastfall, int action_position, int group_value);
void Add_Sel_Imperf(int number, const EINW_IMPERF* imperf);

// Resolves the parents and the alternative groups of folders and load cases.
void Link_Sel_Tables();

// How many entries of the selection tables the lookups by number and the generator's
// states have looked at so far (the growth tests read it): a lookup looks at the entries
// of its number, a state of the generator at the load cases that change or give a row,
// not at every entry of the table.
long long& Sel_Entries_Looked_At();

// The first entry with the number, or null.
SEL_EINW* Find_Einw_SelEntry(int number);
SEL_LASTFALL* Find_Lastfall_SelEntry(int number);
SEL_IMPERF* Find_Imperf_SelEntry(int number);
