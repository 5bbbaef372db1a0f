#pragma once
// Layout control records of the list-output file.
//
// The list writers put these records between their blocks to steer the preview and
// print of the environment: flags, layout, bookmarks, vertical moves, margins, page
// reservations, stored positions. Each call writes one record at the current end of
// the open list file. The margin stack and the conversion flags are kept here, for
// the one list file that is written at a time: whoever opens a list file calls
// LQT_newFile before its first record, and the state starts over with default margins
// (mode 1, 0 cm, 0 cm), an empty stack and no conversion.
//
// Record grammar (every record has this one form):
//
//     record        = keyword-line { argument-line }
//     keyword-line  = "#" KEYWORD LF           KEYWORD: upper-case letters and "_"
//     argument-line = item { " " item } LF      never begins with "#"
//     item          = integer ("%d") | length in cm ("%.6g") | quoted text
//     quoted text   = 0xAE { byte } 0xAF        the text runs from the first 0xAE to the
//                                               last 0xAF of its line; it holds no LF
//
// - The keyword line starts in column 0; nothing else stands on it.
// - A record ends where the next line that begins with "#" starts, or at the end of
//   the file. Empty lines between records belong to no record.
// - A reader that does not know a keyword skips every line up to the next line that
//   begins with "#". Paragraph and table text lines begin with a blank and graphic
//   records with a number, so the skip never swallows a block.
// - The list writers of the verification library write "#SETFLAGS" by hand in this
//   same form ("#SETFLAGS", "80", then an empty line).
//
// The records and their arguments:
//
//     #SETFLAGS           flags                      flag word, decimal
//     #SETLAYOUT          layout
//     #SETBOOKMARK        code [«name»]              no name for a null text
//     #SETYPOSITION       mode cm                    mode 1 relative, 4 below side-by-side blocks
//     #SETMARGINS         mode left right            cm
//     #RESERVESPACE       cm                         keep the next cm on one page
//     #STOREYPOSITION     slot                       0..9
//     #RESTOREYPOSITION   slot                       0..9
//     #PUSHMARGINS        mode left right            the margins saved (depth grows by one)
//     #POPMARGINS         flags mode left right      the margins in force again
//     #RESETMAXMARGIN     (no argument line)         forget the lowest end of side-by-side blocks
//     #SETCONVERTIONFLAGS flags
//
// Every operation takes the list file first and writes nothing for a null file. The
// result is 0 when the record was written and -1 for a null file, a write error or an
// argument outside its range (a slot beyond 0..9, a pop without push, a full stack).
// In the platform's recording test mode every call is also recorded by its name.
#include <cstdio>

inline constexpr const char* LQT_KEY_SETFLAGS = "#SETFLAGS";
inline constexpr const char* LQT_KEY_SETLAYOUT = "#SETLAYOUT";
inline constexpr const char* LQT_KEY_SETBOOKMARK = "#SETBOOKMARK";
inline constexpr const char* LQT_KEY_SETYPOSITION = "#SETYPOSITION";
inline constexpr const char* LQT_KEY_SETMARGINS = "#SETMARGINS";
inline constexpr const char* LQT_KEY_RESERVESPACE = "#RESERVESPACE";
inline constexpr const char* LQT_KEY_STOREYPOSITION = "#STOREYPOSITION";
inline constexpr const char* LQT_KEY_RESTOREYPOSITION = "#RESTOREYPOSITION";
inline constexpr const char* LQT_KEY_PUSHMARGINS = "#PUSHMARGINS";
inline constexpr const char* LQT_KEY_POPMARGINS = "#POPMARGINS";
inline constexpr const char* LQT_KEY_RESETMAXMARGIN = "#RESETMAXMARGIN";
inline constexpr const char* LQT_KEY_SETCONVERTIONFLAGS = "#SETCONVERTIONFLAGS";

// Number of y-position slots and the depth of the margin stack.
inline constexpr int LQT_Y_POSITION_SLOTS = 10;
inline constexpr int LQT_MARGIN_STACK_DEPTH = 16;

// A list file has just been opened: the state of the last one is forgotten. Writes
// nothing and takes no file (the state is of the one file being written).
void LQT_newFile();

int LQT_setFlags(FILE* f, int flags);
int LQT_setLayout(FILE* f, int layout);
// code 16 opens a bookmark level, 17 closes one; name may be null.
int LQT_setBookmark(FILE* f, int code, const char* name);
int LQT_setYPositionCM(FILE* f, int mode, float cm);
// Also the margins that LQT_pushMargins saves.
int LQT_setMarginsCM(FILE* f, int mode, float left, float right);
int LQT_reserveSpaceCM(FILE* f, float cm);
int LQT_storeYPosition(FILE* f, int slot);
int LQT_restoreYPosition(FILE* f, int slot);
// Saves the margins last set on the stack.
int LQT_pushMargins(FILE* f);
// Restores the margins saved by the last push; flags travel with the record.
int LQT_popMargins(FILE* f, int flags);
int LQT_resetMaxMargin(FILE* f);
int LQT_setConvertionFlags(FILE* f, int flags);

// The conversion flags last set for the current list file (0 at its start).
int LQT_getConvertionFlags();
// Depth of the margin stack of the current list file.
int LQT_marginStackDepth();
