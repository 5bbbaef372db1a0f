#pragma once
// Saving the current parameter set as a user annex: the annex editor's "Speichern".

// Saves the current set as the user annex of that name and makes it current. The name is
// trimmed and cut to 27 characters, a quote byte of it the double quote (as the file
// keeps it, so that the saved annex is found again under its name); a user annex of that name is replaced in its own file
// (atomically), a new one takes the number after the list's last. The header keeps the
// loaded annex's flag picture and national-rules flag.
//
// Refused with a message through the message channel, and nothing written: an empty
// name, the names of the shipped annexes, "lokale Definitionen", no user folder, a full
// list. Returns the file number, 0 when nothing was written.
int NAD_Editor_Save(const char* name);
