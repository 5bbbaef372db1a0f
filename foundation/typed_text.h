#pragma once
// What a text keeps of what the user typed, and what the writers put into the fields of
// the data files: one rule for every edit field and every writer.
//
// A text ends in one of these kinds of field:
// - a quoted text of a data file (names, group names, annex names, load-definition
//   names): core bytes between 0xAE and 0xAF, which therefore never stand inside it;
// - a blank-free token (the layup's name in the input file and the data-set store):
//   core bytes in which 0xFE, 0xFD and 0xFC stand for a blank, a line feed and a
//   carriage return, so that they cannot stand for themselves;
// - a Latin-1 text (the data-set store's entry names);
// - a name of the managers' objects: a quoted text that their export also writes between
//   apostrophes, so that the apostrophe is stored as the backquote;
// - a text of several lines (annotations, comments): a text block of quoted chunks, in
//   which a line feed is kept (a carriage return before it is the line end of another
//   system and is dropped);
// - a text of the printed report (the remarks): kept whole in its own file, but printed
//   in core bytes, where 0xAE and 0xAF open and close a quoted text and 0xCE starts an
//   inline code; the rule of a text of several lines, and the inline-code byte as '?'.
//
// A character the field keeps is stored as its byte and shows as typed everywhere. Any
// other character is stored as one plain byte that shows the same in every window, list
// and report (no escape: the files are read by other programs of the environment):
// the guillemets « » (and the Greek Ο and Π, whose bytes open and close a quoted text)
// as the double quote '"'; ² and ³ in a token as 2 and 3; a character the core shows as
// an ASCII character (the typographic quotes „ “ ” ‚ ‘ ’, the dashes, the ellipsis) as
// that character; and '?' for every other one: a control character (a line break or a
// tab pasted into a one-line field, which would cut the text at its line's end in the
// file or show as nothing), and a character the field's code page lacks (€, whose byte
// in the core's conversion is Ç; ñ, whose byte is the Greek Ε).
//
// The writers hold the same line whatever a text holds: Quoted_Text_Byte (core_charset.h)
// for quoted texts and text blocks, Token_Text_Byte (ttool_strings.h) for tokens.
#include <QString>
#include <string>

// Name: a quoted text that names an object of the managers, whose export writes names
// between apostrophes: an apostrophe is stored as the backquote.
// Report: what the report prints of a text that its own file keeps as typed.
enum class Text_Field { Quoted, Name, Token, Latin1, Lines, Report };

// The bytes stored for the typed text (one per character, but for the carriage return
// of a line end in a text of several lines; a character beyond the Basic Multilingual
// Plane is one '?'; the text ends at a NUL).
std::string Typed_Text_Bytes(const QString& typed, Text_Field field);
// What every window shows of the stored text.
QString Typed_Text_Shown(const QString& typed, Text_Field field);
// Empty when the field keeps every character; otherwise what the field says at once:
// "Nicht speicherbare Zeichen werden ersetzt: »→"  „→,  Zeilenumbruch→?" (each
// character once; a control character by its name); for a report text
// "Im Bericht werden ersetzt: »→"  „→,".
QString Typed_Text_Note(const QString& typed, Text_Field field);
