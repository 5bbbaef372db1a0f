#pragma once
// Starting other programs of the environment and watching them.

// Spawn modes: 0 waits for the program and returns its exit status; 1 returns at
// once with the process id of the started program; 2 returns at once with a handle
// for CheckRMXProcess.
inline constexpr int RMX_P_WAIT = 0;
inline constexpr int RMX_P_NOWAIT = 1;
inline constexpr int RMX_P_HANDLE = 2;

// Starts `program` with the argument vector `argv` (argv[0] is the program's own name,
// the vector ends with nullptr). Each argument reaches the program unchanged, never
// through a shell. A program that cannot be started returns -1. A program searched
// without a '/' in its name is looked up in PATH.
//
// Test mode: the call is recorded with its arguments; a scripted answer for
// "RMXSpawnv" is returned without starting anything.
int RMXSpawnv(int mode, const char* program, const char* const* argv);

// 1 when the program of a handle (or process id) of RMXSpawnv has ended (its exit
// status then in *status when given), 0 while it runs, -1 for an unknown handle.
int CheckRMXProcess(int handle, int* status);
// Brings the program's window to the front (recorded; the desktop decides here).
void ShowRMXProcessWindow(int handle, int mode);
// Non-zero while the tool program that opens the window of this title (the first
// characters characters compared) runs: the component selection "RMX -
// Bauteilauswahl" (Kavrolex), the plan editing "RMX - Planbearbeitung" (Grafo) and
// the section-force selection "RMX - Schnittgrößenauswahl" (Quorvex). Test mode: a
// scripted answer for "FindRMXWindow" comes first.
int FindRMXWindow(const char* title, int characters);
// Removes a file; non-zero when done.
int RMXRemoveFile(const char* path);

namespace platform {
// The id of this program's process.
int Own_Process_Id();
// Whether a process of that id runs (also one of another user's).
bool Process_Runs(int pid);
} // namespace platform
