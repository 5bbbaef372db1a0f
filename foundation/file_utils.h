#pragma once
// File operations relative to the file-name prefix. The prefix (at most 260
// characters, empty at start) goes in front of every name given to these routines;
// a combined path of 261 characters or more is refused (null, 0 or -1 as each
// routine says). Backslashes in the combined path are converted for the file system
// when a file is opened, tested, removed, renamed or copied.
#include <cstdio>

inline constexpr int FILE_PREFIX_MAX = 260; // characters of the prefix
inline constexpr int PREFIXED_PATH_MAX = 260; // characters of a combined path

// Stores the prefix (cut to 260 characters; null gives the empty prefix) and derives
// its folder part: the prefix up to its last path separator (exclusive), else up to
// and including its last colon, else the current working folder (empty when it
// cannot be read). Returns the stored prefix.
const char* Set_File_Prefix(const char* prefix);
const char* Get_File_Prefix();
const char* Get_File_Prefix_Folder();

// prefix + name into dst of size bytes; returns dst, or null when it does not fit
// (dst then holds the first size - 1 characters, terminated); null dst: null.
char* Build_Prefixed_Path(char* dst, const char* name, unsigned size);
// prefix + name in a module buffer (valid until the next call); null when too long.
const char* Prefixed_Path(const char* name);
// Opens prefix + name; null when it cannot be opened or the path is too long.
FILE* Fopen_Prefixed(const char* name, const char* mode);
// 1 when prefix + name exists, else 0.
int File_Exists_Prefixed(const char* name);
// Removes prefix + name: 1 when the removal failed, 0 when done.
int Remove_Prefixed(const char* name);
// Renames prefix + old_name to prefix + new_name: 1 when done, 0 otherwise.
int Rename_Prefixed(const char* old_name, const char* new_name);
// RMXCopyFile(prefix + from, prefix + to, flag): 1 when done, else 0.
int Copy_File_Prefixed(const char* from, const char* to, int flag);
// Removes every file that matches prefix + pattern (wildcards in the last path
// component); returns the number removed, -1 when the path is too long.
int Remove_Matching_Prefixed(const char* pattern);
