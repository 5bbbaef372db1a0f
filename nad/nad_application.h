#pragma once
// Application rule files: which rows of the parameter lists apply to the application
// that runs the program.
//
// A rule file "APP<number>.DEF" (number: at most four digits, positive) lies in a
// first-level folder of the EXEC folder. Its keywords, each found as the first line
// that begins with it:
//   "#NADS <n>"  0 or none: the file is ignored; positive: the part mask; negative: ten
//                tokens follow, one rule string per Eurocode part 0..9 ('0' at a
//                position: that row does not apply)
//   "#NAME"      the quoted application name on a following line (else the folder name)
//   "#SERVICE"   the quoted service text on a following line (else "Bauteil")
//   "#GROUP"     the line after it is skipped; the quoted text after that replaces the
//                service text

inline constexpr int NAD_APP_MAX = 300;
inline constexpr int NAD_APP_PARTS = 10;
inline constexpr int NAD_APP_DEFAULT_PART_MASK = 623; // parts 0, 1, 2, 3, 5, 6 and 9

struct NAD_APP_ENTRY {
    char* name;                      // upper case
    char* service;
    char* rules[NAD_APP_PARTS];      // null where the file gives no rule string
    int part_mask;                   // bit i for part i
    int number;                      // application number
    int detailed;                    // 1 when the entry carries rule strings
};

struct NAD_APP_TABLE {
    NAD_APP_ENTRY entries[NAD_APP_MAX]; // in the order found
    int count;
    int selected_index;
    int selected;                    // 1 when an entry is selected
    int cached_number;               // -1 until a selection was made
    int part_mask;                   // the store's current part mask
    int no_rules;                    // 1: every row of every parameter list applies
};

// The one table (lives until the process ends).
NAD_APP_TABLE* NAD_Application_Table();

// Scans the rule files once per process (a scan that found no EXEC folder or no folder
// in it is tried again at the next call) and selects the application.
void NAD_Scan_Application_Files();

// Releases the entries and the selection, so that the next scan reads the rule files
// again. For tests that change the rule files.
void NAD_Forget_Application_Files();
// The selected application number: the cached one once a selection was made; otherwise
// the first entry of the environment's current application number is selected (or, with
// none, no entry: number 0, part mask 623, no-rules flag 1).
int NAD_Select_Application();

// 1 when the row of the part's parameter list applies: always with no entry selected,
// for a part above 9 or a part without a rule string; otherwise when the rule string
// has a character other than '0' at the row.
int NAD_Rule_Applies(unsigned part, int row);

// 1 with no entry selected, else the selected entry's detailed flag.
int NAD_Rules_Detailed();
