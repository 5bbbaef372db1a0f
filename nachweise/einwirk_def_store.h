#pragma once
// The store of whole load definitions: the file "Einwirk.def" in the user folder ZUDO,
// shared by all positions of the user's desktop. Each entry is a header line
// "#<number> <version> «<name>»" followed by the body of section "EINWIRK-2003"; an
// index lists the first 33 entries. A header stands on one line of its own; any other
// line that begins with "#" (a comment) is no header and belongs to the entry before
// it. An entry runs from its header line to the next header line or the end.
//
// The operations act for the import/export sheet; each returns 1 when done and 0 when
// not (index outside the index, a name empty after trimming, ZUDO unset, store
// missing, a failed write); a save into a full index returns EINW_DEF_FULL. The store is rewritten through "Einwirk.de#" beside it,
// which replaces it only when every byte was written; otherwise the store stays as it
// was.
#include <cstdio>
#include <functional>

inline constexpr int EINW_DEF_INDEX_MAX = 33;
// A save refused because the index already lists EINW_DEF_INDEX_MAX entries: an entry
// behind them would be written but never listed, so it could be neither loaded,
// renamed nor deleted.
inline constexpr int EINW_DEF_FULL = -1;
inline constexpr int EINW_DEF_NAME_WIDTH = 28;   // names are written with exactly this width
inline constexpr const char* EINW_DEF_FILE = "Einwirk.def";
inline constexpr const char* EINW_DEF_TEMP_FILE = "Einwirk.de#";

struct EINW_DEF_ENTRY {
    int number;
    int version;
    long position;   // file position just behind the entry's "#"
    char name[32];
};

// Reads the index of the store; the number of entries (0 without ZUDO or store).
int Read_Einwirk_Def_Index();
// The entry at that index position, or null.
const EINW_DEF_ENTRY* Get_Einw_Def_Entry(int index);

// Appends the current model under the name (cut or blank-padded to 28 characters, a
// control byte of it '?', a quote byte the double quote), numbered with the count of
// the index, its lines ended as the store's first line (CR LF or LF), then reads the
// index again. A full index leaves the store as it is (EINW_DEF_FULL).
int Einwirk_Def_Save(const char* name);
// Replaces the model with the entry (the group names of the model before are cleared
// first): its body is read with the entry's version, the
// imperfections of types the configuration does not offer are removed and the actions
// sorted by number.
int Einwirk_Def_Load(int index);
// Runs read on the entry's body (the file standing behind its header line, the
// embedded mode set with the entry's version); 0 when the entry cannot be reached.
int Einwirk_Def_Read(int index, const std::function<void(FILE*)>& read);
// Gives the entry a new name (28 characters); the header is overwritten in place when
// it keeps its length, else the store is rewritten.
int Einwirk_Def_Rename(int index, const char* name);
// Removes the entry: everything from its "#" up to the next header line (or to the end
// of the store); then reads the index again.
int Einwirk_Def_Delete(int index);
