#pragma once
// Backups of one data set: a temporary backup, a calculation backup and a comparison
// file beside the data file, written and read through two callbacks of the owner.
// Tells whether the data in memory differ from a file, and when a position is opened
// offers to load a temporary backup that an irregular end left behind.
//
// Names: folder and name joined with "/", then ".bak" (temporary backup), ".clcbak"
// (calculation backup) and ".cmp" (comparison file); the data file and a temporary
// file as the owner names them. A name that does not fit its 287 characters is not
// used (every operation on it fails) rather than cut to another file's name.
//
// Results: 0 success or "equal", 1 otherwise, unless stated. One data set at a time
// (module state); GUI thread only.
#include <cstdio>

typedef int (*BACKUP_LOAD)(FILE* file);  // reads a data set from the open file; 0 success
typedef int (*BACKUP_SAVE)(FILE* file);  // writes the data in memory to the open file; 0 success

inline constexpr int BACKUP_NAME_MAX = 287;

void Backup_Setup(BACKUP_LOAD load, BACKUP_SAVE save, const char* folder, const char* name, const char* data_path,
                  const char* temp_path);
void Backup_Setup_in_Folder(BACKUP_LOAD load, BACKUP_SAVE save, const char* folder, const char* name,
                            const char* data_name, const char* temp_name);
// Switch backups off for good (both do the same).
void Backup_Disable();
void Backup_Off();
// 1 when the temporary backup exists.
int Backup_Exists();
// Writes the data in memory to path with the save callback; its result, 1 when
// disabled, without a callback, or when the file cannot be opened.
int Save_Data_To(const char* path);
int Save_Backup();
int Save_Calc_Backup();
// The temporary backup opened for reading; null when disabled or missing.
FILE* Open_Backup();
// fn(file, path) on the opened file (fn owns it); 1 when the file cannot be opened.
int Load_From(int (*fn)(FILE*, const char*), const char* path);
int Load_Backup(int (*fn)(FILE*));
int Load_Calc_Backup(int (*fn)(FILE*));
// 0 when both files hold the same bytes; 1 when they differ, when one cannot be
// opened, or when disabled.
int Files_Differ(const char* a, const char* b);
int Data_Files_Differ(const char* a, const char* b);
// Writes the data in memory into the comparison file and compares it with path.
int Data_Differs_From(const char* path);
int Data_Differs_From_Backup();
int Data_Differs_From_Data_File();
int Calc_Backup_Outdated();
int Remove_Backup();
int Remove_Calc_Backup();
int Remove_All_Backups();
// Run when a position is opened: when a temporary backup exists that differs from the
// data in memory, asks whether to load it. Loaded or declined, every backup file goes;
// when loading fails the temporary and calculation backups stay (the unsaved work is
// kept) and the result is 1.
int Offer_Backup_Recovery();
int File_Exists(const char* path);
// Copies src to dst byte by byte; 1 when either cannot be opened.
int Copy_File(const char* dst, const char* src);
// Copy_File with the file-name prefix before both names; 1 when one does not fit.
int Copy_File_Bytes_Prefixed(const char* dst, const char* src);
