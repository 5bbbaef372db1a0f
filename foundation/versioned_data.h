#pragma once
// Versioned text data files: a file carries a data version, every record in it a
// structure version. A reader refuses a file or record of a newer program and gives
// each value that an older version does not contain its default.
//
// File layout as written:
//     # comment                         optional comment lines
//      1.200000  # Datenversionsnummer  data version (two blanks before '#')
//      1.200000 # Strukturversionsnummer   per record (one blank before '#')
//      value  value ...                 the record's values, then a line end
//
// Values by type code, each written between blanks:
//   'c' one character " %c "          'd' double " %e "         'i' int " %d "
//   's' a word without blanks " %s "
//   't' a text: blanks become the byte 0x8C, the diameter sign (also 0x8C) the pair
//       0x8C 0x01, an empty text the marker "!§$%&/()=?" (second byte 0xA7); at most
//       254 bytes (a longer text is cut, never inside a pair).
// Long texts: the length as an 'i' value, the bytes as they are, then "\n".
//
// Reading: before every value every byte below '!' and every comment ('#' to the end
// of its line) is skipped. 's' and 't' tokens are read with a width of 255 bytes: a
// longer token is a read error. The caller's buffer for them holds 256 bytes.
// Numbers are written and read with a decimal point whatever the process's locale.
//
// One file is read and one written at a time (module state); GUI thread only.
#include <cstdio>

inline constexpr int DATA_TOKEN_MAX = 255;          // bytes of one 's' or 't' token
inline constexpr int DATA_VERSION_DEPTH = 20;       // entries of the version stack
inline constexpr unsigned char DATA_DIAMETER_BYTE = 0x8C;  // ⌀, also the blank escape
inline constexpr unsigned char DATA_DIAMETER_MARK = 0x01;  // follows 0x8C for ⌀

// ---- reader (0 success, 1 a value that could not be read or an unknown type) ----
// Makes file the current input file and reads the data version into entry 0 of the
// version stack: -1 when it is -1; 2 with the message "Alte Programmversion -> kann
// Daten nicht lesen!" when program_version is smaller; else 0.
int Read_Data_Version(FILE* file, double program_version);
// Pushes the next version read (a record's structure version); 2 with the same
// message when program_version is smaller; 1 when unreadable or the stack is full.
int Check_Data_Version(double program_version);
void Pop_Data_Version();
double Current_Data_Version();
void Set_Current_Data_Version(double version);
// Pushes a version of the caller's choice (a record written without one).
void Push_Data_Version(double version);
// With value_version greater than the current version the default is stored (c, s,
// t: empty / zero byte; d: default; i: default rounded half away from zero) and
// nothing read; else one value of the type is read into out.
int Read_Versioned_Value(void* out, char type, double value_version, double default_value);
// Reads and drops one value (texts up to 315 bytes).
int Skip_Versioned_Value(char type, double value_version);
int Skip_Value(char type);
// A 't' text when the current version reaches version (at 2 decimals), else the
// default (empty for none).
int Read_Versioned_Text(char* out, double version, const char* default_text);
// Frees *text, then reads a long text when the current version reaches version (a
// length of 0 or less leaves null), else *text becomes a copy of the default (when
// one is given). 1 without an input file or on a read error.
int Read_Versioned_Long_Text(char** text, double version, const char* default_text);
// "%d"; 1 when it could not be read.
int Read_Int();
int Read_Versioned_Int(double version, double default_value);
int Data_File_Tell();
int Data_File_Seek(int offset);
FILE* Data_Reader_File();
// In place: the pair 0x8C 0x01 becomes the diameter sign 0x8C, a lone 0x8C a blank;
// a text that is then one blank becomes empty. Returns the length.
int Decode_Text_Value(char* text);

// ---- writer (0 success, -1 the output failed, 1 unknown type or no output file) ----
int Write_Data_Version(FILE* file, double version);
int Write_Struct_Version(double version);
int Write_Comment_Line(const char* text);
int Write_Typed_Value(const void* value, char type);
// '*' for c, -1.0 for d, 0 for i, "***" for s and t.
int Write_Placeholder_Value(char type);
// "\n"; the number of characters written (1), negative when the output failed.
int Write_Newline();
// The length (0 for null) as an 'i' value, the bytes, "\n"; 0 or 1 on any failure.
int Write_Long_Text(char** text);
// In place: an empty text becomes one blank, every blank the byte 0x8C. Returns the
// length.
int Encode_Text_Value(char* text);
FILE* Data_Writer_File();
void Data_Writer_Noop();
