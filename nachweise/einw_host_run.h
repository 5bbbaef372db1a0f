#pragma once
// The actions manager as a program runs it on a host data file: the file's action and
// verification sections are read, the manager is shown, and "Bearbeitung beenden" writes
// the sections back.

// The file the program works on when it is given none (in the working folder).
inline constexpr const char* EINW_HOST_FILE = "Einwirkungen.dat";

// Frees both models, reads "EINWIRK-2003", "EINWIRK-ARGS", "EINWIRK-STATE" and the three
// "NACHWEISE-" sections of the file, each when present (a missing file is an empty
// model), applies the stored settings or the program's own and runs the manager with the
// stored arguments. On "Bearbeitung beenden" the six sections are written in that order
// to a copy beside the file, which then replaces it; when that fails the old file stays,
// a box "Fehler" names the file and the result is 1. Cancelling writes nothing. Else 0.
int Einw_Host_Run(const char* file);

// The program's own settings when the file holds none: every load scheme and both
// imperfection types offered, annotations for every kind, the fatigue box and the
// load-duration class shown.
void Set_Einw_Host_Settings();
