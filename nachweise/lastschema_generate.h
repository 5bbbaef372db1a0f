#pragma once
// What the load-scheme generators share: the objects they append to the action model and
// the counts they read from their pages.
//
// Every new action, load case and imperfection takes its list's id counter + 1 and the
// number after the largest in its list, so that a run continues the ids and numbers of
// what the model already holds (1, 2, 3 ... in an empty model).
#include "einwirkungen.h"

// The largest count a page's field takes (and shows whole): the page refuses more with a
// word.
inline constexpr int SCHEMA_COUNT_MAX = 999;

// "for j = 1 .. n": how many objects a typed count creates: none for n <= 0 (or not a
// number), else n rounded up; at most SCHEMA_COUNT_MAX.
int Schema_Count(double n);

// An action: the name padded to 24 characters, kind and category, expanded, its load-
// duration class from kind and category. Null when it cannot be made (the constructor
// said so).
EINW_DATA* Schema_Action(const char* name, int kind, int category);
// A folder: the name padded to 31 characters, superposition kind and subtype, its parent
// and action, expanded.
EINW_ORDNER* Schema_Folder(const char* name, int kind, int subtype, EINW_ORDNER* parent, EINW_DATA* action);
// A load case: the name padded to 24 characters, type and group, its folder and action.
EINW_LASTFALL* Schema_Lastfall(const char* name, EINW_DATA* action, EINW_ORDNER* folder, int type, int group);
// An imperfection of type "manuell": no rows, reserved 1, eigenmode 1, eccentricity 0,
// creep 2.5.
EINW_IMPERF* Schema_Imperf(const char* name);

// The next alternative group: g + 1, but never beyond group 10 (J), which later groups
// share. Its name (padded to 41 characters) is set.
int Schema_Next_Group(int g, const char* name);

// The action of a type with its n load cases, named by `lastfall` with the running j;
// with a group name they are alternatives (type 2) of the next group *g, else type 1 in
// group 1. False when something could not be made.
bool Schema_Type(const char* action, int kind, int category, const char* lastfall, int n, const char* group_name, int* g);

// printf into a buffer for the names of generated objects.
const char* Schema_Name(const char* format, ...) __attribute__((format(printf, 1, 2)));
