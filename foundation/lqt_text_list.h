#pragma once
// Text lists of the report: eleven lists (0..10) that collect up to 100 lines first and
// write them later into the report file as one framed text block. The message channel
// writes a collected topic into the report through list 4.
#include <cstdio>

inline constexpr int LQT_TEXT_LISTS = 11;
inline constexpr int LQT_TEXT_LIST_ENTRIES = 100;
inline constexpr int LQT_TEXT_LIST_ENTRY_SIZE = 300; // bytes of one entry (299 characters)

// Marks list n used and empties it (n outside 0..10: nothing).
void Init_Lqt_Text_List(unsigned n);
// Appends one formatted entry to a used list; a full list ignores further entries.
void Add_Lqt_Text_List_Entry(unsigned n, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Writes list n into the report file as a framed block of plain lines, width_cm wide
// (negative: as wide as the widest entry); the list is released afterwards. A null
// file writes nothing.
void Print_Lqt_Text_List(FILE* list, int n, double width_cm);

int Lqt_Text_List_Used(unsigned n);
// Entries + blank entries (0 outside 0..10).
int Lqt_Text_List_Size(unsigned n);
// The text of a slot; "?????" for a list not in use.
const char* Lqt_Text_List_Entry(unsigned n, int slot);

// The frame around a printed list comes from the report's graphic writer. It installs
// begin (reserve the space, draw the rectangle of width x height cm, indent the text)
// and end (take the indent back). Without it the list is written without a frame.
struct Lqt_Text_List_Frame {
    void (*begin)(FILE* list, double width_cm, double height_cm) = nullptr;
    void (*end)(FILE* list) = nullptr;
};
void Set_Lqt_Text_List_Frame(Lqt_Text_List_Frame frame);
