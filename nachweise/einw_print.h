#pragma once
// The print of the load structure into a list-output file: the table of the named
// alternative groups, then a stripe graphic with the tree of actions, folders, load
// cases and imperfections on the left and, on the right, how each object is
// superposed inside its container. The stripe graphic is left open for the caller.
#include <cstdio>

#include "einwirkungen.h"

// Deepest level of tree lines carried through a row.
inline constexpr int EINW_PRINT_COLUMNS_MAX = 29;

// Writes the load structure; the automatic load-duration classes are set on the way.
void Print_Belastungsstruktur(FILE* f);
// The rows of a folder (symbol at x; last: it is its parent's last child), of its
// sub-folders and of its load cases.
void Print_Einw_Ordner(FILE* f, const EINW_ORDNER* ordner, int x, int last);
// How a folder superposes its contents: "additiv" for none, "allgemein additiv",
// "allgemein alternativ", "additiv (abschnittsweise aufzuteilen)", "Brückenbau: " and
// the bridge type, or "?????". The text stays valid until the next call.
const char* Einw_Ordner_Text(const EINW_ORDNER* ordner);
