#pragma once
// The actions manager as a program runs it on a host data file: the file's action
// sections are read, the manager is shown, and "Bearbeitung beenden" writes them back.
#include "einw_config.h"
#include "host_file.h"

// The file the program works on when it is given none (in the working folder).
inline constexpr const char* EINW_HOST_FILE = "Einwirkungen.dat";

// Reads "EINWIRK-2003", "EINWIRK-ARGS" and "EINWIRK-STATE" of the file (a missing file
// is a new one, an empty model), applies the stored settings or the program's own and
// runs the manager with the stored arguments (the verifications are read only to note
// that there are some). "Bearbeitung beenden" after a change writes the three sections
// back in their places; every other byte of the file stays as it was (Run_Host_File
// says how damage, a read-only file, a failed save and cancelling are met). 0 when the
// file was written or nothing needed writing, else 1.
int Einw_Host_Run(const char* file);

// The program's own settings when the file holds none: every load scheme and both
// imperfection types offered, annotations for every kind, the fatigue box and the
// load-duration class shown.
void Set_Einw_Host_Settings();

// What j7-einw takes from the file besides the model: the stored arguments (args, the
// defaults without them; the manager changes them) and settings.
struct EINW_HOST_SECTIONS {
    EINW_ARGS* einw_args = nullptr;  // as read (release with Free_Einwirk_Args)
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    bool einw_state = false;
    EINW_CONFIG einw_config{};
};
// Reads the models from the open file as the program does and applies the settings
// (h's earlier arguments are released).
void Read_Einw_Host_File(HOST_FILE& file, EINW_HOST_SECTIONS& h);
// The writers of the three sections the program owns, with the arguments given.
void Set_Einw_Host_Writers(HOST_WRITER (&writers)[HOST_SECTION_COUNT], const EINW_ARGS* args);

// The version of the file's actions' section as its keyword line gives it (1 for
// "EINWIRK-2001", 2 where no number follows "EINWIRK-2003"); 0 without the section.
int Einwirk_Section_Version(const HOST_FILE& file);
// Where that version holds no load-duration classes (1 to 4) and actions were read:
// names the classes they took (Tell_Assumed_Load_Duration_Classes), as the model holds
// them.
void Tell_Assumed_Classes_Of(const std::string& path, int version);
