#pragma once
// The action model in a host's text data file: section "EINWIRK-2003" (version 7 as
// written; versions 1 to 7 read, version 1 under the keyword "EINWIRK-2001"). The same
// body, without its keyword line, is each entry of the store of load definitions.
#include <cstdio>
#include <string>
#include <vector>

inline constexpr int EINWIRK_2003_VERSION = 7;

// Embedded mode: the writers leave out their keyword lines and the readers read the
// body at the current file position with the given version (the store of load
// definitions sets it around its calls).
void Set_Einw_Embedded(int flag, int version);
int Einw_Embedded();
int Einw_Embedded_Version();

// Writes the whole model at the current position. The folders' ordinals and the
// actions' automatic load-duration classes are set on the way. 1 when the file shows
// no error, 0 otherwise (also for a null file).
int Write_Einwirk_2003(FILE* f);
// How often the section has been written so far (what a manager's run costs is read
// from it by the tests: the section of 40,000 load cases takes as long to write as to
// read).
long long& Einwirk_2003_Writings();

// Empties the model, then reads the section. A version above 7 is read as 7 after a
// warning; the first line that cannot be read ends the reading, what was read until
// then stays, and the place is noted (Note_Section_Fault).
void Read_Einwirk_2003(FILE* f);

// An action, load case or imperfection of a section as the verifications' tables name
// it, by its number: its kind (1 action, 2 load case, 3 imperfection), number and trimmed
// name, and for a load case the trimmed name of its action (empty without).
struct EINW_LOAD_ITEM {
    int kind = 0;
    int number = 0;
    std::string name;
    std::string action;
    bool operator==(const EINW_LOAD_ITEM&) const = default;
};

// The load objects of the section (found as Read_Einwirk_2003 finds it, embedded mode
// included), read without touching the model: what another definition's numbers would
// name. The scan ends at the first line it cannot read and keeps what it read.
std::vector<EINW_LOAD_ITEM> Scan_Einwirk_2003(FILE* f);
