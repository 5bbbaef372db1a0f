#pragma once
// The host of the verification manager as a program of its own: it opens a text data
// file that holds the actions' and the verifications' sections, lets the user edit the
// verifications in the manager, and on "Ende Nachweise" writes the file back.

// Reads "EINWIRK-2003", "EINWIRK-ARGS", "EINWIRK-STATE", "NACHWEISE-2003",
// "NACHWEISE-ARGS" and "NACHWEISE-STATE" from the file (each when present; a missing
// file is an empty model; the stored settings are applied before the data are read),
// runs the manager with the stored arguments and, when it is left with "Ende
// Nachweise", writes the six sections in this order, with the manager's numbers, to a
// copy beside the file that is renamed over it. 0 when done or left otherwise; 1 when
// the file could not be written (a box titled "Fehler" names it; the old file stays).
int Nchw_Host_Run(const char* file);
