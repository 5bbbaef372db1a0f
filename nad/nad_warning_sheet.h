#pragma once
// The warning that an input file names an annex that is not in the list of annexes,
// shown after the store has fallen back to "Deutschland".
//
// The property sheet itself belongs to the annex dialogs, which install it here. Until
// then the warning is a recorded call in the platform's test mode ("NAD_Warning_Sheet"
// with the requested and the current name) and one line on stdout otherwise.

using NAD_WARNING_SHEET_FUNC = void (*)(const char* requested);

// Shows the warning for the requested annex name.
void NAD_Warning_Sheet(const char* requested);

// Installs the sheet (null restores the stand-in); returns the former one.
NAD_WARNING_SHEET_FUNC NAD_Set_Warning_Sheet(NAD_WARNING_SHEET_FUNC sheet);
