#pragma once
// The system's reason for a failed file operation, in the words of the German messages
// that show it ("kann nicht geschrieben werden; … Grund: Keine Berechtigung"): the C
// library speaks the language of the installed locales, which may be none but English.
#include <string>

// The reason for the error number in German, in core bytes; an error number the table
// does not know is named by its number ("Systemfehler 1234").
std::string System_Error_Text(int error);

// A file's name as the system gives it (UTF-8 on this system), in core bytes for a
// message that names it: "Projekt Ü" shows as typed. A character the core lacks, a
// control character and a byte that is no UTF-8 are each one '?'.
std::string System_Path_Text(const std::string& path);
