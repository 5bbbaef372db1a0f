#pragma once
// Writing the report's text lists (foundation/lqt_text_list.h) into the list file.
//
// Lqt_Text_List_Write writes a list's entries without a frame and releases the list.
// Layout kind 1 writes them by type, as a "#SHOWTABLE" text block (types 0 to 3) or
// as notes (type 4); an entry that begins with "+" is a continuation and is written
// without its "+" and without the type's mark:
//
//     type   entry                  "+" entry
//      1     " ╬/o╬r %s"            "   %s"          (a raised bullet)
//      2     " %2d %s"              "    %s"         (numbered from 0 by slot)
//      3     " >>> %s !"            "     %s !"
//      4     a note (Lqt_Note)      nothing
//   other    " %s"                  " %s"
//
// A blank entry is an empty line " " in every type. Kinds 2 and 3 write the entries as
// the cells of an aligned list (lqt_list.h) at the list's column positions, a blank
// entry as 0.19 cm of space, and set the list back to kind 1.
//
// The framed prints reserve the frame's height + 0.5 cm, draw a rectangle as a graphic
// block at the writing position (kept in a position slot and returned to afterwards),
// move down 0.19 cm and write the list 0.3 cm in from the left margin:
//     height (n entries, b blank entries, line L = 0.38 cm, 0.286 cm for notes)
//       kind 1: (n + 0.8) L + 0.38 b;  kind 2: (n / 2 + 0.8) L + 0.19 b;
//       kind 3: (n / 3 + 0.8) L + 0.19 b
//     width: width_cm, or when negative the widest entry x 0.18 cm.
// Print_Lqt_Text_List (declared with the lists) prints plain lines, the notes form
// notes. A list not in use or an index above 10 prints nothing; a null file writes
// nothing and releases the list.
#include <cstdio>

#include "lqt_text_list.h"

// Types of Lqt_Text_List_Write.
inline constexpr int LQT_TEXT_LIST_BULLETS = 1;
inline constexpr int LQT_TEXT_LIST_NUMBERED = 2;
inline constexpr int LQT_TEXT_LIST_MARKED = 3;
inline constexpr int LQT_TEXT_LIST_NOTES = 4;

void Lqt_Text_List_Write(unsigned index, int type, FILE* file);
void Print_Lqt_Text_List_Notes(FILE* file, int index, double width_cm);
