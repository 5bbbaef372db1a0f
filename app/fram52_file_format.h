#pragma once
// What the writer and the reader of the input file share: the format version, the
// constant filler lines, the text tokens and the numeric locale guard.
#include <QString>
#include <clocale>
#include <cstddef>
#include <string>

#include "c_zahlenformat.h"

namespace fram52_datei {

// Format version the writer always writes.
inline constexpr int VERSION = 105;

// Written after each layer line; the reader reads its 32 numbers and ignores them.
inline constexpr const char* SCHICHT_FUELLER = " 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n";
inline constexpr int SCHICHT_FUELLER_ZAHLEN = 32;

// Longest texts of the file: a layup name and a load-case comment (the reader's
// 256-byte buffer), and a screw name (its 100-byte field).
inline constexpr std::size_t AUFBAU_NAME_MAX = 255;
inline constexpr std::size_t KOMMENTAR_MAX = 255;
inline constexpr std::size_t SCHRAUBE_NAME_MAX = 99;

// Load cases a file may hold: one per action category of the load table.
inline constexpr int LASTFAELLE_MAX = 6;

// A text as one blank-free token: at most max_len bytes of it, any white space other
// than a line feed or carriage return first made a blank, then blank, line feed and
// carriage return turned into their protected bytes. The empty text becomes a lone
// protected blank, so that it still is a token of its own in the file.
std::string Text_Token(const char* text, std::size_t max_len);

// Back from a token, in place: the protected bytes become blank, line feed and carriage
// return again, and a text that is exactly one blank (the empty text's token) becomes
// empty.
void Token_Text(char* token);

// The remarks file: the text and one line feed, as UTF-8, replacing the file only when
// it has been written completely. False when it could not be written.
bool Vorbemerkungen_Schreiben(const char* datei, const QString& text);
// The whole text of the file without its final line break (UTF-8; a file that is not
// valid UTF-8 comes from the old system and is read as Latin-1; carriage returns
// before line feeds are dropped). False, with *text untouched, when it cannot be read.
bool Vorbemerkungen_Lesen(const char* datei, QString* text);

} // namespace fram52_datei
