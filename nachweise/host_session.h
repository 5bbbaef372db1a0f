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
// again, so the program's own sections are written against them: what is written is
// the user's edits applied to the other program's file, nothing read before stays), and
// where the other program changed what the user changed too, or a section it reads is
// damaged now, the user is asked first, with the objects whose changes the save would
// overwrite named; "no" offers a copy under another name. Where the program's own data
// no longer fit the others' sections as they now are, that is named and the user
// decides whether to write or go back to the manager. An old copy of another program's
// sections is never written back.
//
// What only shows the models (a tree branch opened or closed, the selection) is no
// change of the user's: on its own it is not written and asks nothing, and it never
// takes the place of what another program saved.
#include <functional>
#include <string>
#include <vector>

#include "host_file.h"
#include "host_objects.h"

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
    // The same sections without what only shows the models (a tree branch opened or
    // closed, the selection): where only that differs, the user changed nothing, and a
    // section another program changed is taken as it wrote it. Empty: the plain writer.
    HOST_WRITER view_free[HOST_SECTION_COUNT];
    // For a section whose text without what only shows the models follows from the text
    // its writer writes, that text (in place of view_free): the section is written once
    // for both, and a save after a change writes the text it compared (the actions'
    // section of 40,000 load cases was written three times: as the manager opened, as
    // it ended, and for the save).
    std::function<std::string(const std::string& written)> without_view[HOST_SECTION_COUNT];
    // The objects of an own section as the models stand (host_objects.h), for the
    // question before a save overwrites what another program changed. Empty: the
    // question names the section in the person's words.
    std::function<std::vector<HOST_OBJECT>(int section)> objects;
    // Runs the manager: 1 when it was left to save, 0 when it was cancelled. A manager
    // that changes the models itself when it opens (j7-nachweise brings every generation
    // rule up to date) calls opened once they stand as it first shows them: only what
    // changes after that is the user's change, and leaving without one writes nothing.
    std::function<int(const std::function<void()>& opened)> manager;
    // The manager calls opened whenever it shows the models (a run that ends before that
    // changed nothing): the sections are noted as the user found them only then, not
    // once more before the manager runs. Writing them is the costly part of the check.
    bool notes_opened = false;
    // What of the program's own data no longer fits the sections of the others, for the
    // models as they stand: the own sections as the user left them, the others' as the
    // file holds them (on_disk: the file as it is on disk, as the other program wrote
    // it; j7-nachweise names its verifications' findings, j7-einw the rows of the
    // verifications that its actions take away or change). Where another program saved
    // the file meanwhile, what does not fit its sections as they now are, and did fit
    // them as they were read, is named before writing (ask_findings; empty: as
    // Ask_Save_Not_Fitting_Changed_Host_File does); "no" returns to the manager with the
    // edits. Empty: nothing is checked.
    std::function<std::vector<std::string>(const HOST_FILE& on_disk)> findings;
    std::function<bool(const HOST_FILE& now, const std::vector<std::string>& findings)> ask_findings;
    // Given those findings when the user chose "no" to them: the manager, opened again at
    // once, need not name them once more. Empty: nothing is told.
    std::function<void(const std::vector<std::string>& findings)> told;
};

// 0 when the file was written or nothing needed writing; 1 when the run ended without
// the user's changes written or the file could not be opened.
int Run_Host_File(const char* path, const HOST_RUN& run);

// The question for another name (the program installs a file dialog), opened on the
// name proposed: the file that could not be written after a failed save, a name beside
// the file that is not there yet after the user chose not to write into a file another
// program changed. It returns the name chosen, empty when the user chose none; the file
// itself (file_path) chosen is a save into it as from the manager: its questions come
// again, and the dialog asks nothing of its own about replacing it. Without an asker no
// other name is offered.
using HOST_SAVE_NAME_ASKER =
    std::function<std::string(const std::string& proposed_path, const std::string& file_path)>;
void Set_Host_Save_Name_Asker(HOST_SAVE_NAME_ASKER asker);
