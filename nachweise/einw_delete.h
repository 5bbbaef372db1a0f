#pragma once
// Deleting the current object of the actions manager with what depends on it.
#include <string>
#include <vector>

// Deletes the current action, folder, load case or imperfection after asking (every
// load case without action but one the host protects, while the special folder is
// selected). Nothing while the page shown forbids deleting.
void Delete_Einw_Object();
// The lines of the question before the current action, folder, load case or
// imperfection goes: it names the object ("Einwirkung 2: Nutzlast Wohnen löschen?"), so
// that the person sees what "Ja" deletes; for the special folder the load cases it holds
// ("Die 3 Lastfälle ohne Nachweis löschen?", then each up to twelve). Empty without a
// current object. Core bytes.
std::vector<std::string> Einw_Delete_Question();
// Asks whether the current load case may go (with the host's load pictures in mind);
// 1 for yes.
int Delete_Lastfall();

// The buttons of the warning sheet before a load case with load pictures is deleted.
inline constexpr int EINW_DELETE_CANCEL = 2;
inline constexpr int EINW_DELETE_REMOVE = 1;
