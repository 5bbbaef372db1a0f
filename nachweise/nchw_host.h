#pragma once
// The host of the verification manager as a program of its own: it opens a text data
// file that holds the actions' and the verifications' sections, lets the user edit the
// verifications in the manager, and on "Ende Nachweise" writes them back.
#include "host_file.h"
#include "nchw_config.h"

// Reads the settings ("EINWIRK-STATE", "NACHWEISE-STATE", applied before the data are
// read), "EINWIRK-2003", "NACHWEISE-2003" and "NACHWEISE-ARGS" from the file, runs the
// manager with the stored arguments and, when it is left with "Ende Nachweise" after a
// change, writes the three verification sections back in their places with the
// manager's numbers; every other byte stays as it was (Run_Host_File says how damage, a
// read-only file, a failed save and cancelling are met). What the manager changes when
// it opens (every generation rule brought up to date) is no change: left without one of
// the user's, nothing is written. Where the actions manager saved the file meanwhile and
// verifications no longer fit its actions and load cases, the check sheet's findings
// are named before writing. A missing file is named as missing. 0 when done or nothing
// needed writing, else 1.
int Nchw_Host_Run(const char* file);

// Reads the models from the open file as the program does (the settings applied), puts
// the stored arguments, or the defaults, into args and builds the selection tables of
// the actions read.
void Read_Nchw_Host_File(HOST_FILE& file, NCHW_MANAGER_ARGS* args);
// The writers of the three sections the program owns, with the arguments given.
void Set_Nchw_Host_Writers(HOST_WRITER (&writers)[HOST_SECTION_COUNT], const NCHW_MANAGER_ARGS* args);
