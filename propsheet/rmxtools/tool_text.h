#pragma once
// Text helpers of the environment tools: file-name checks, the German letters between
// the Windows (ANSI) and the DOS (OEM, code page 850) code pages, HTML entities, and
// blanks that must survive a command line as question marks.
//
// The converting helpers take at most 511 characters and return a static buffer that
// the next call of the same helper overwrites; a null text gives the empty text.

// 1 when the name can be a file name; 0 for "." and "..", a name with one of the
// characters \ / : * ? " < > |, and the empty (or null) name. With show_messages set a
// refused name is explained in the message window.
int Check_File_Name(const char* name, int show_messages);

// Ä Ö Ü ß ä ö ü between the two code pages; every other byte is copied.
char* Ansi_To_Oem_Umlauts(const char* text);
char* Oem_To_Ansi_Umlauts(const char* text);
// The apostrophe ' becomes the acute accent (0xB4).
char* Apostrophes_To_Accents(const char* text);
// The German letters of code page 850 as HTML entities ("&uuml;" ...). The input is
// not limited; the copying stops as soon as the output is longer than 503 characters.
char* Oem_To_Html_Entities(const char* text);

// In place; each returns the text's length (0 for null).
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);
