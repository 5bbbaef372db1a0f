#pragma once
// Folders of the environment and the places of the annex files.
//
// A folder value that is missing or empty counts as not set: an empty value would
// otherwise turn the store's relative names into names at the root of the file system.
#include <string>

// The folder named by an environment value of the integration environment (RMXGetEnv);
// null when it is not set or empty.
const char* NAD_Env_Folder(const char* name);
// The same straight from the process environment (getenv).
const char* NAD_Process_Folder(const char* name);

// "<zudo>/NADS": the folder of the user annexes.
std::string NAD_User_Annex_Folder(const char* zudo);
// "<zudo>/NADS/<n>.NAD": the user annex file number n.
std::string NAD_User_Annex_Path(const char* zudo, int n);
// "<data>/NAD/<name>.NAD": a fixed annex file ("Standard" or "Deutschland").
std::string NAD_Fixed_Annex_Path(const char* data, const char* name);
