#pragma once
// The warning sheet "Warnung": an input file names an annex that is not in the list of
// annexes, and the store has fallen back to "Deutschland". Its picture button leads to
// the selection sheet.
//
// The sheet can always be left: OK, Enter, Esc and the window's close button all end it.
// With no window side to show it (outside the recording test mode) the warning is one
// line on stdout instead.

// Shows the warning for the requested annex name; the current name is the one the store
// fell back to.
void NAD_Warning_Sheet(const char* requested);
