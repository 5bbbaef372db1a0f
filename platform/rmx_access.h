#pragma once
// File checks and programs whose output goes to a file, as the environment's tools
// need them.

// Modes of RMXAccess: the file exists, may be executed, written, read.
inline constexpr int RMX_ACCESS_EXISTS = 0;
inline constexpr int RMX_ACCESS_EXECUTE = 1;
inline constexpr int RMX_ACCESS_WRITE = 2;
inline constexpr int RMX_ACCESS_READ = 4;

// 0 when the file or folder allows every access of the mode (bits above), -1 when not
// or for a null path.
int RMXAccess(const char* path, int mode);

// Starts program with the argument vector (argv[0] its own name, ending with nullptr),
// never through a shell, with its standard output written to output_file (replaced),
// and waits for it. Returns its exit status, or -1 when it could not be started or the
// output file could not be made. Test mode: the call is recorded with its arguments and
// the output file; a scripted answer for "RMXSpawnv_Output" is returned without
// starting anything.
int RMXSpawnv_Output(const char* program, const char* const* argv, const char* output_file);
