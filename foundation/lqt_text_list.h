#pragma once
// Text lists of the report: eleven lists (0..10) that collect up to 100 lines first and
// write them later into the report file as one block. The message channel writes a
// collected topic into the report through list 4.
//
// This module holds the lists. Writing them (plain, numbered or marked lines, notes,
// two- and three-column layouts, the framed block) belongs to the report's text writer
// (report/lqt_text_list_print.h), which installs its framed print here; every program
// and test that links the report library has it from the start.
#include <cstdio>

inline constexpr int LQT_TEXT_LISTS = 11;
inline constexpr int LQT_TEXT_LIST_ENTRIES = 100;
inline constexpr int LQT_TEXT_LIST_ENTRY_SIZE = 300; // bytes of one entry (299 characters)

// Layout kinds of a list.
inline constexpr int LQT_TEXT_LIST_PLAIN = 1;
inline constexpr int LQT_TEXT_LIST_TWO_COLUMNS = 2;
inline constexpr int LQT_TEXT_LIST_THREE_COLUMNS = 3;

// One list. Entries and blank entries share the slots in the order they came.
struct LQT_TEXT_LIST {
    int used = 0;
    int kind = LQT_TEXT_LIST_PLAIN;
    int entries = 0;      // entries that are not blank
    int blanks = 0;       // blank entries
    int widest = 0;       // characters (see Add_Lqt_Text_List_Entry)
    char texts[LQT_TEXT_LIST_ENTRIES][LQT_TEXT_LIST_ENTRY_SIZE] = {};
    bool blank[LQT_TEXT_LIST_ENTRIES] = {};
};

// Marks list index used and empties it; its layout kind stays (index above 10: nothing).
void Init_Lqt_Text_List(unsigned index);
// Layout kind 2 with the column positions first and second (cm, shared by all lists),
// then as Init_Lqt_Text_List.
void Init_Lqt_Text_List2(unsigned index, double first, double second);
// Layout kind 3 with three column positions.
void Init_Lqt_Text_List3(unsigned index, double first, double second, double third);
int Lqt_Text_List_Used(unsigned index);

// Appends one formatted entry (at most 299 characters) to a used list; a full list
// (100 slots) ignores further entries. A format of blanks only is a blank entry.
// The widest entry follows the display width (inline codes count nothing): kind 1
// every entry; kind 2 the entries of the second column (odd entry numbers, counted
// from 0) plus the second position; kind 3 the entries not in the first column
// (numbers not a multiple of 3) plus the third position; sums truncated to an int.
void Add_Lqt_Text_List_Entry(unsigned index, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The text of a slot; "?????" for a list not in use.
const char* Lqt_Text_List_Entry(unsigned index, int slot);
// Entries + blank entries (0 above 10).
int Lqt_Text_List_Size(unsigned index);
// Takes the last min(n, entries) entries off the entry count. An index outside 0..10
// or an n below 1 changes nothing.
void Lqt_Text_List_Drop(int index, int n);

// Writes list index into the report file as a framed block of plain lines, width_cm
// wide (negative: as wide as the widest entry, 0.18 cm a character); the list is
// released afterwards. A null file writes nothing. Without the report's writer the
// list is only released.
void Print_Lqt_Text_List(FILE* list, int index, double width_cm);

// ---- for the report's writer ----
// The list of an index (null above 10).
LQT_TEXT_LIST* Lqt_Text_List(unsigned index);
// The three column positions of the aligned layouts (cm).
const double* Lqt_Text_List_Positions();
// The framed print that Print_Lqt_Text_List hands its list to.
using LQT_TEXT_LIST_PRINTER = void (*)(FILE* list, int index, double width_cm);
void Set_Lqt_Text_List_Printer(LQT_TEXT_LIST_PRINTER printer);
// Every list back to its start state (unused, kind 1, empty) and the positions 0;
// the installed printer stays. For tests.
void Lqt_Text_List_Reset();
