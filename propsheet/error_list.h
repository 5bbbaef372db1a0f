#pragma once
// Error-message lists: when a calculation collects several error messages, it writes
// them line by line into a small list file and shows that file as a list table titled
// "Fehlermeldungen". Beside them: the short read, write and data error messages, and
// the quoted fields of the environment's text data files.
//
// An error list file holds one old-style table block of the list-output format:
//     #SHOWTABLE
//     0 0 0
//     0 0 -1 -1
//      message            one line per message, after one blank
//     #END_OF_TEXT        written when the list is shown
// Further blocks may follow (appended files, the verification-failure block).
#include <cstdio>

// Opens the file (file-name prefix + name) with mode "w+" and writes the block head;
// null when it cannot be opened.
FILE* Open_Error_List(const char* name);
// Writes " text" as a line of the list (nothing for a null file); returns a.
int Add_Error_List_Line(FILE* file, int a, const char* text);
// Closes the block at the end of the file, rewinds it and shows it as the list table
// "Fehlermeldungen" until the person closes it. The file stays open. The sheet's
// place is taken from the screen on the first show and kept.
void Show_Error_List(FILE* file);
// Copies the lines of second (from its start) into file and closes them with
// "#END_OF_TEXT"; 1 when either file is null, else 0.
int Append_File_to_Error_List(FILE* file, FILE* second);
// The place record of the list-table sheet, filled on the first show: 512, 5, 5,
// screen width - 12, screen height - 12, (width - 7) / 2, (height - 7) / 2, five zeros.
inline constexpr int ERROR_LIST_GEOMETRY_SIZE = 12;
const int* Error_List_Geometry();
// Writes the bold line "Der Nachweis kann nicht geführt werden ==>" and ends the
// block; with a second file, its lines follow as a block of their own. 1 for a null
// file, else 0.
int Append_Verification_Failure(FILE* file, FILE* second);
// Once per process: rows of the list tables in light grey, titles in the button
// colour. Returns the colour query's answer on the first call, 1 afterwards.
int Init_Error_List_Colours();

// Forgets the colour flag and the place record (for tests).
void Error_List_Reset();

// One line in the environment's message window.
void Show_Message_Line(const char* text);
// "Lesefehler !!!", "Schreibfehler !!!", "Datenfehler !!!" in the message window;
// return 101, 102, 103.
int Message_Lesefehler();
int Message_Schreibfehler();
int Message_Datenfehler();

// Quoted fields of text data files: a text of at most 100 bytes between the bytes
// 0xAE and 0xAF, blanks before it skipped.
inline constexpr int QUOTED_FIELD_SIZE = 101;
// Reads a field into buffer (QUOTED_FIELD_SIZE bytes): 0 read; 1 when nothing was
// read (an empty field too) or an argument is null.
int Read_Quoted_Field(FILE* file, char* buffer);
// Writes "«text»" and a line feed (a quote byte of the text as the double quote): 0
// written, 1 on a write error or a null argument.
int Write_Quoted_Field(FILE* file, const char* text);
