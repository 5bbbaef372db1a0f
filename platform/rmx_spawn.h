#pragma once
// Starting another program of the environment.

// Spawn modes: 0 waits for the program and returns its exit status; any other mode
// returns at once with the process id of the started program.
inline constexpr int RMX_P_WAIT = 0;
inline constexpr int RMX_P_NOWAIT = 1;

// Starts `program` with the argument vector `argv` (argv[0] is the program's own name,
// the vector ends with nullptr). Each argument reaches the program unchanged, never
// through a shell. A program that cannot be started returns -1. A program searched
// without a '/' in its name is looked up in PATH.
//
// Test mode: the call is recorded with its arguments; a scripted answer for
// "RMXSpawnv" is returned without starting anything.
int RMXSpawnv(int mode, const char* program, const char* const* argv);
