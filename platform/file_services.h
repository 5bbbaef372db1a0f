#pragma once
// File services of the environment library on this system: file copy, folder and
// file search by pattern, and fresh temporary files.
//
// Paths may use backslashes (the environment's form); they are converted for the
// file system. Patterns use the wildcards * and ? in their last path component and
// match names without regard to the case of ASCII letters, as the environment's file
// system did; "*.*" matches every name.
#include <cstdio>
#include <string>

// Copies the file from to the file to (written beside it and renamed into place, so
// a failed copy leaves an old file as it was). With fail_if_exists non-zero an
// existing target is left alone and the copy fails. Non-zero when done, 0 otherwise.
int RMXCopyFile(const char* from, const char* to, int fail_if_exists);

// Starts a search for the files (DOSFindFirstFile) or the sub-folders
// (DOSFindFirstDirectory; "." and ".." are never found) that match pattern, in name
// order. Returns a search handle (>= 0) with the first name (without its folder) in
// name, cut to size - 1 characters; -1 when nothing matches or the folder cannot be
// read.
int DOSFindFirstFile(const char* pattern, char* name, int size);
int DOSFindFirstDirectory(const char* pattern, char* name, int size);
// The next name of a search: 1 with the name, 0 when none is left (or for an unknown
// handle).
int DOSFindNext(int handle, char* name, int size);
// Ends a search and frees its handle.
void DOSFindClose(int handle);

namespace platform {

// Creates a fresh empty file named prefix + six random characters + suffix in the
// folder dir (the system's temporary folder for a null or empty dir) with mkstemp,
// open for reading and writing. Returns its descriptor and puts its path into path;
// -1 when no file could be made.
int Create_Temp_File(const char* dir, const char* prefix, const char* suffix, std::string* path);

// Create_Temp_File opened as a stream with the given mode (the descriptor that
// created the file is the one opened). Null when no file could be made or the mode
// does not fit; the file is then removed again.
FILE* Open_Temp_Stream(const char* dir, const char* prefix, const char* suffix, const char* mode, std::string* path);

// The system's temporary folder (TMPDIR, else /tmp).
std::string System_Temp_Folder();

} // namespace platform
