#pragma once
// One manager run on a host data file, as j7-einw and j7-nachweise do it: the file is
// opened (a folder that is not there, an unreadable file or, where the program wants
// one, a missing file is named and nothing runs), its sections are read, damage is
// named with its lines and the user decides whether to open it all the same, a file
// that cannot be replaced is named when it opens. The manager then runs; leaving it
// with a change writes back the sections the program owns in their places (keeping
// "<file>.bak" of a damaged file), a save that fails is named with the system's reason
// and offers another name, and the manager opens again with the user's edits where
// the file was not written. Cancelling after a change asks first.
//
// Another program may write the same file while the manager runs (j7-einw and
// j7-nachweise share it). Before writing, the file is read again; when it changed, the
// sections the program does not own are taken as they now are (read into the models
// again, so the program's own sections are written against them), and where the
// program's own sections changed too, or a section it reads is damaged now, the user
// is asked first. An old copy of another program's sections is never written back.
#include <functional>
#include <string>

#include "host_file.h"

struct HOST_RUN {
    // false: a missing file is named as missing and the run ends with 1.
    bool missing_is_new = true;
    // Reads the models from the open file (Read_Host_Section for each section).
    std::function<void(HOST_FILE&)> read;
    // The writers of the sections the program owns; the others are copied as read.
    HOST_WRITER writers[HOST_SECTION_COUNT];
    // The same sections as the models stand, without the work a writer does before it
    // writes (the verifications' writer generates every generation rule anew, which may
    // take minutes): they tell whether anything changed, and they carry the user's edits
    // over when the file is read again. Empty: the writer.
    HOST_WRITER plain[HOST_SECTION_COUNT];
    // Runs the manager: 1 when it was left to save, 0 when it was cancelled.
    std::function<int()> manager;
};

// 0 when the file was written or nothing needed writing; 1 when the run ended without
// the user's changes written or the file could not be opened.
int Run_Host_File(const char* path, const HOST_RUN& run);

// The question for another name after a failed save (the program installs a file
// dialog); it returns the name chosen, empty when the user chose none. Without an
// asker no other name is offered.
using HOST_SAVE_NAME_ASKER = std::function<std::string(const std::string& failed_path)>;
void Set_Host_Save_Name_Asker(HOST_SAVE_NAME_ASKER asker);
