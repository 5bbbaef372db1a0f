#pragma once
// The catalogue file of each fastener kind, and whether it can be read: the window
// names the files it misses, keeps a position's fastener whose catalogue is missing as
// it was read, and refuses to calculate it.
#include <string>

struct VM_KATALOG_DATEI {
    const char* name; // file name in the private data folder ("ec5_schraube.dat")
    int (*laden)();   // its loader: 1 when the table is loaded, 0 when the file is missing or unreadable
};

// The eighteen catalogue files, in the order in which the program loads them; n gets
// their number.
const VM_KATALOG_DATEI* VM_Katalog_Dateien(int* n);

// The catalogue file whose table a kind takes its sizes from; null for kinds without a
// file (dowels and bolts have built-in lists, the user-defined screws none).
const VM_KATALOG_DATEI* VM_Katalog_Datei(int type);

// Whether the file's table is loaded; a table that is not yet is read now.
bool VM_Katalog_Geladen(const VM_KATALOG_DATEI& datei);

// The file's full path in the private data folder (the name alone without a folder).
std::string VM_Katalog_Pfad(const VM_KATALOG_DATEI& datei);
