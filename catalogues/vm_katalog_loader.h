#pragma once
// Reading machinery shared by the eighteen catalogue loaders: opening a file of the
// private data folder, comment-free lines, the version and count lines, and reading
// the fixed fields of an entry line field by field.
//
// File format: a line whose first character is '#' is a comment wherever it stands;
// the first other line begins with the version, the next with the count of entries,
// then come the entry lines (numbers with a decimal point, separated by white space).
// Lines are read with at most VM_ZEILE_MAX characters; the rest of a longer line is
// read as the next line.
#include <cstdio>

#include "vm_katalog.h"

inline constexpr int VM_ZEILE_MAX = 499;
// Longest full path of a catalogue file.
inline constexpr int VM_PFAD_MAX = 272;

namespace vm_katalog_intern {

// An open catalogue file, closed when the object dies.
class Katalog_Datei {
public:
    // Opens name ("\ec5_nagel.dat") in the private data folder. Not open when there is
    // no data folder, when the full path is longer than VM_PFAD_MAX characters or when
    // the file cannot be opened.
    explicit Katalog_Datei(const char* name);
    ~Katalog_Datei();
    Katalog_Datei(const Katalog_Datei&) = delete;
    Katalog_Datei& operator=(const Katalog_Datei&) = delete;

    bool Offen() const { return f_ != nullptr; }
    // Whether reading failed (a folder in the file's place, a device error): such a
    // file is unreadable, not one that ends early.
    bool Lesefehler() const { return lesefehler_; }
    // The next line that is not a comment, without its line feed and carriage return;
    // false at the end of the file and on a read error.
    bool Naechste_Zeile(char (&zeile)[VM_ZEILE_MAX + 1]);
    // Reads the version and count lines into *version and *count. A line that does
    // not begin with an integer, or a count outside 0..VM_KATALOG_MAX, fails (false; an
    // invalid count is not stored). At the end of the file the values stay as they are;
    // a read error fails.
    bool Kopf_Lesen(int* version, int* count);

private:
    void Zeilenende_Lesen();
    FILE* f_ = nullptr;
    bool lesefehler_ = false;
};

// One fixed field of an entry line: a double or an integer member of the record.
template <class R>
struct FELD {
    double R::* d = nullptr;
    int R::* i = nullptr;
};

// Reads the fields of `felder` from the start of the line, in order, as the file's
// pattern reads them: a double field takes the number at the current position
// (white space before it skipped); an integer field takes digits only and must end
// at white space or the end of the line. Returns the number of fields read; the
// reading stops at the first field that cannot be read.
template <class R>
int Felder_Lesen(const char* zeile, R* rec, const FELD<R>* felder, int n);

// The double at the start of a word; false when the word does not begin with a number.
bool Zahl_Lesen(const char* wort, double* wert);

// Scanners of one field; on success they store the value and advance *pos.
bool Double_Feld(const char** pos, double* wert);
bool Int_Feld(const char** pos, int* wert);

template <class R>
int Felder_Lesen(const char* zeile, R* rec, const FELD<R>* felder, int n) {
    const char* pos = zeile;
    for (int k = 0; k < n; ++k) {
        const bool ok = felder[k].d ? Double_Feld(&pos, &(rec->*felder[k].d)) : Int_Feld(&pos, &(rec->*felder[k].i));
        if (!ok) return k;
    }
    return n;
}

// Loads a table once: returns 1 at once when *geladen is set; otherwise opens the
// file, reads the version and the count into the table and hands each entry line to
// lesen(datei, zeile, index), which returns false for a faulty line. A file that ends
// before its count of entries is complete as it stands: the entries without a line
// keep what they held; a file that cannot be read to its end is not. Success sets
// *geladen and returns 1; any failure returns 0 and leaves the flag clear (the table
// keeps what was read).
template <class TAB, class LESEN>
int Katalog_Laden(const char* name, TAB* tab, int* geladen, LESEN lesen) {
    if (*geladen) return 1;
    Katalog_Datei datei(name);
    if (!datei.Offen()) return 0;
    if (!datei.Kopf_Lesen(&tab->version, &tab->count)) return 0;
    char zeile[VM_ZEILE_MAX + 1];
    for (int i = 0; i < tab->count; ++i) {
        if (!datei.Naechste_Zeile(zeile)) break;
        if (!lesen(datei, zeile, i)) return 0;
    }
    if (datei.Lesefehler()) return 0;
    *geladen = 1;
    return 1;
}

} // namespace vm_katalog_intern
