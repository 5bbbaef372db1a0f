#pragma once
// The system's reason for a failed file operation, in the words of the German messages
// that show it ("kann nicht geschrieben werden; … Grund: Keine Berechtigung"): the C
// library speaks the language of the installed locales, which may be none but English.
#include <string>

// The reason for the error number in German, in core bytes; an error number the table
// does not know is named by its number ("Systemfehler 1234").
std::string System_Error_Text(int error);
