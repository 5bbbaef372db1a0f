#pragma once
// The verifications a deletion or a renumbering of the actions manager concerns: their
// tables name the objects by number, and neither changes those numbers (a row then names
// nothing, or another object). The manager's question names them before anything
// happens; the lines here are appended to it.
#include <string>
#include <vector>

#include "einwirk_2003.h"
#include "einwirkungen.h"
#include "nchw_load_refs.h"

// What a deletion takes from the verifications: a load case, the load cases of a folder
// with its sub-folders, an action with the load cases that lose it (a load case without
// action is left out of the verifications), an imperfection.
std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Lastfall(const EINW_LASTFALL* lf);
std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Ordner(const EINW_ORDNER* ordner);
std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Einwirkung(const EINW_DATA* action);
std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Imperfektion(const EINW_IMPERF* im);

enum class EINW_USES_CHANGE { deleted, renumbered };

// The lines a question ends with where verifications name the objects: an empty line,
// what they name, one line per verification (at most twelve, then how many more), and
// that their tables stay as they are. Empty where no verification names them.
std::vector<std::string> Einw_Nchw_Uses_Lines(const std::vector<NCHW_LOAD_OBJECT>& objects, EINW_USES_CHANGE change);

// The load objects of the action model as it stands, as Scan_Einwirk_2003 gives them.
std::vector<EINW_LOAD_ITEM> Einw_Load_Items();

// What replacing the load objects from (those the verifications were made with) by to
// does to the rows of the verifications' tables: for each table and object it names that
// from holds, in list order, a line "Nachweis 1 - Lastkollektiv 2: Lastfall 6 fehlt
// danach." where to lacks the number, or "... Lastfall 6 ist danach Schnee voll (vorher
// Wind von links)." where the number names another object there (another name, or a load
// case of another action). Core bytes.
std::vector<std::string> Einw_Nchw_Load_Changes(const std::vector<EINW_LOAD_ITEM>& from,
                                                const std::vector<EINW_LOAD_ITEM>& to);

// The lines a question ends with where the rows of the verifications' tables lose or
// change their objects (Einw_Nchw_Load_Changes): an empty line, the rows (at most twelve,
// then how many more) and that the tables stay as they are. Empty without such rows.
std::vector<std::string> Einw_Nchw_Load_Change_Lines(const std::vector<std::string>& changes);
