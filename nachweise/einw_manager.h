#pragma once
// The actions manager: the sheet "Verwaltung der Einwirkungen" with its row of picture
// buttons, the load tree on the left and the page of the selected object on the right.
// It edits the action model directly; there is no undo.
#include <functional>

#include "einw_config.h"

// Return codes of the manager's buttons and events.
enum {
    EINW_MGR_IMPORT_EXPORT = 1,
    EINW_MGR_NEW_ACTION = 2,
    EINW_MGR_NEW_LASTFALL = 3,
    EINW_MGR_NEW_IMPERF = 4,
    EINW_MGR_DELETE = 5,
    EINW_MGR_RENUMBER = 6,
    EINW_MGR_NEW_FOLDER = 7,
    EINW_MGR_OVERVIEW = 8,
    EINW_MGR_CHECK = 9,
    EINW_MGR_CANCEL = 10,
    EINW_MGR_HELP = 11,
    EINW_MGR_END = 12,
    EINW_MGR_IMPORT_LASTFAELLE = 13,
    EINW_MGR_GROUP_NAMES = 14,
    EINW_MGR_MOVED = 15,
    EINW_MGR_KEY = 16,
    EINW_MGR_VIEW_OPTIONS = 17,
    EINW_MGR_ANNOTATIONS = 18,
    EINW_MGR_TREE = 48,  // the tree's events; codes above 47 go to the tree
};

// Runs the manager with the arguments (null: the record of a call without arguments).
// 1 when the user ends with "Bearbeitung\nbeenden" (then words 1 to 3 of args receive
// the current ids), 0 when he cancels. Words 1 to 3 receive the ids it opens on as well
// (unless it goes back to where it was last cancelled): the given ones, where the
// manager showed them, else what it selected in their place (a load case's own action,
// an object that is no more).
int Einw_Manager_Sheet(EINW_ARGS* args);
// Called by the manager when it opens, once it shows the object it opened on and before
// the user (or the assistant of an empty model) can change anything: the host takes the
// models as they then stand for the state the manager was opened in. Empty: none.
void Set_Einw_Manager_Opened_Hook(std::function<void()> hook);
// The host's entry: the manager without arguments.
int Einwirkungen_Verwalten();

// The name of the picture strip of the manager's buttons, and the grey it draws
// transparent.
inline constexpr const char* EINW_BUTTON_PICTURES = "Einwbuts.bmp";
