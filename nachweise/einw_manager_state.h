#pragma once
// What the actions manager keeps while it runs and its pages read: its copy of the call
// arguments with the lists and switches derived from them, the special-folder mark, the
// permission to delete that the page shown gives, and the choices remembered for new
// objects. Until the manager starts, the arguments are those of a call without record.
#include <vector>

#include "einw_config.h"

struct EINW_MANAGER_ARGS {
    EINW_ARGS args = EINW_ARGS_DEFAULT;  // the thirteen words as copied (list pointers unused)
    std::vector<int> norms{0, 1, 2, 3, 4, 5};  // view standards offered
    std::vector<int> lctypes{1, 2};            // load-case types offered
    std::vector<int> fkinds{0, 1, 2};          // folder kinds offered
    int protected_action_id = -1;              // must not be deleted (-1 none)
    int protected_lastfall_id = -1;
    int protected_imperf_id = -1;
};

struct EINW_MANAGER_STATE {
    int special_folder = 0;   // the folder of load cases without action is selected
    int delete_allowed = 0;   // the page shown allows "Objekt löschen"
    int last_category = 11;   // category of the next new action
    int last_lctype = 1;      // type and group of the next new load case
    int last_group = 1;
    int last_fkind = 0;       // kind of the next new folder
};

const EINW_MANAGER_ARGS& Einw_Manager_Args();
EINW_MANAGER_STATE& Einw_Manager_State();

// The manager's start with its arguments (null: the record of a call without record):
// copies the words, makes words 1 to 3 the current ids, takes the protected ids with
// flag 0x200, the offered lists (or their defaults) and, when the view standard is not
// offered, the first offered one (-1 for an empty list).
void Set_Einw_Manager_Args(const EINW_ARGS* args);
// Forgets the protected ids (when the manager ends).
void Clear_Einw_Protected_Ids();

// Whether a flag of the manager's arguments is set.
int Einw_Args_Flag(int flag);
// The manager's button for new imperfections is offered: imperfection types are
// configured and the arguments do not switch new imperfections off.
int Einw_New_Imperf_Offered();
// The position of code in an offered list, -1 when it is not there.
int Einw_Offered_Position(const std::vector<int>& list, int code);
