#pragma once
// Environment and position services of the integration environment, and the
// Windows working-folder call, on this system.
//
// The private data folder of the current position comes from the environment value
// RMX_PRIVAT_DATAPATH. It is read on every call until the program hands a folder back
// through Set_CurOb_Privat_Datapath, so it answers correctly during static
// initialisation, before main runs.

// Name of the environment value that gives the private data folder.
inline constexpr const char* RMX_PRIVAT_DATAPATH_ENV = "RMX_PRIVAT_DATAPATH";
// Name of the environment value that gives the program string (the name of the
// program's stores, such as its named data-set store "<ZUDO>/<program string>.VRS"),
// and the program string when neither the environment nor the start-up gives one.
inline constexpr const char* RMX_PROGRAMSTRING_ENV = "RMX_PROGRAMSTRING";
inline constexpr const char* PROGRAMSTRING_STANDARD = "J7-FRM47";

// The value of an environment variable, or nullptr when it is not set.
const char* RMXGetEnv(const char* name);

// Folder from which the environment's libraries load; recorded only (nothing is loaded).
int SetRMXDllDirectory(const char* dir);

// The private data folder of the current position (8-bit text, never null; "" when unknown).
const char* CurOb_Privat_Datapath();
void Set_CurOb_Privat_Datapath(const char* path);

// The data folder that the environment's libraries use.
void Set_RMX_Data_Path(const char* path);
const char* RMX_Data_Path();

// Windows working-folder call: non-zero on success, 0 on failure.
int SetCurrentDirectoryA(const char* dir);

// Application number of the running program in the environment (a setting of this
// layer: the environment value RMX_APPLICATION_NUMBER, else 0).
int CurOb_Application_Number();

// The current object of the environment, from the program's start-up values
// (platform::Set_Current_Object): its file number, the position's file name without
// suffix ("W12_07"), the component identifier, the file number as its two-digit
// suffix, the program's name, its program string (the name of its stores) and its
// version. Texts are never null ("" before the start-up set them).
// The program string is the environment value RMX_PROGRAMSTRING when it is set and
// not empty, else the one the start-up set when not empty, else PROGRAMSTRING_STANDARD.
int CurOb_Object_Id();
const char* CurOb_Filername();
const char* CurOb_Basicname();
const char* CurOb_Suffixname();
const char* CurOb_Programname();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();

namespace platform {
void Set_Current_Object(const char* component, int file_id, const char* program_name, const char* program_string,
                        const char* version);
} // namespace platform
