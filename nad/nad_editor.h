#pragma once
// Starting the environment's annex editor NAD-Lux, which creates and changes the
// user's annexes.

// Results of NAD_Start_Editor.
inline constexpr int NAD_EDITOR_GELAUFEN = 1;        // the editor ran and has ended
inline constexpr int NAD_EDITOR_KEIN_ORDNER = 0;     // EXEC is not set: nothing started
inline constexpr int NAD_EDITOR_NICHT_GESTARTET = -1; // the program could not be started

// Starts "<EXEC>\NAD-Lux" with the current annex name as its argument and waits until
// it has ended, so that the caller can read the list of annexes again at once.
int NAD_Start_Editor();

// The editor's program path (EXEC joined with "NAD-Lux"); empty when EXEC is not set.
const char* NAD_Editor_Pfad();
