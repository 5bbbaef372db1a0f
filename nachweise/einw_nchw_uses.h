#pragma once
// The verifications a deletion or a renumbering of the actions manager concerns: their
// tables name the objects by number, and neither changes those numbers (a row then names
// nothing, or another object). The manager's question names them before anything
// happens; the lines here are appended to it.
#include <string>
#include <vector>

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
