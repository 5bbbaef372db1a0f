#pragma once
// The file of the named data-set store ("Vorlagen"): one text file per program in the
// user folder, "<ZUDO>/<program string>.VRS", holding entries of several kinds. Each
// entry is
//
//   "##### " key              the kind of the entry
//   "~~~~~ " name             chosen by the user
//   "~~~~~ " save time        seconds since 1970-01-01 00:00 UTC, unsigned 32-bit
//   body lines                written and read by the owner of the kind
//   an empty line
//
// with CR LF line ends throughout; a line feed alone is read as a line end too. An
// entry's bytes run from its first header line to the next entry's first header line
// (of whatever kind) or to the end of the file. Keys and names are Latin-1 text of at
// most VRS_TEXT_MAX characters; longer ones found in a file are cut.
//
// The store never looks into a body. It only reads the entry list (scan), hands an
// entry's body to the owner's read function, and writes the file anew: the whole new
// content goes into a copy beside the file ("<file>~"), which is then renamed over it,
// so that any failure leaves the file as it was.
#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

inline constexpr int VRS_TEXT_MAX = 48;   // characters of a key or a name
inline constexpr int VRS_DATUM_MAX = 49;  // characters of a date text

// Status of an entry of the list.
enum : int {
    STOROB_GELOESCHT = -1,  // deleted since the last scan, not yet written
    STOROB_FREMD = 0,       // another kind: never shown, copied unchanged
    STOROB_SICHTBAR = 1,    // the store's kind, shown
    STOROB_UMBENANNT = 2,   // the store's kind, given a new name not yet written
};

// One entry header found in the file.
struct STOROB {
    long offset = 0;                  // first byte of its "##### " line
    char key[VRS_TEXT_MAX + 1] = {};
    char name[VRS_TEXT_MAX + 1] = {};
    char datum[VRS_DATUM_MAX + 1] = {};  // the save time as the lists show it
    std::uint32_t zeit = 0;           // the save time
    int status = STOROB_FREMD;
    long rumpf = 0;                   // first byte behind its three header lines
    long ende = 0;                    // first byte behind its byte range
};

// The owner's functions. The write function writes the body of the object as complete
// lines ending in "\n" (the store makes them CR LF); the read function reads a body
// from the file, positioned at its first line, into the object and returns 1, or
// returns 0 and leaves the object as it was when the body is damaged.
using VRS_Schreib_Funktion = void (*)(FILE* f, void* objekt);
using VRS_Lese_Funktion = int (*)(FILE* f, void* objekt);

// "gespeichert am <weekday>, <d>. <m>. <yyyy> <h>:<mm> Uhr" of the time in local time;
// empty when the time cannot be converted.
std::string VRS_Datum_Text(std::uint32_t zeit);

// The store file's name from the user folder and the program string; empty when either
// is missing or empty.
std::string VRS_Datei_Name(const char* zudo, const char* programmstring);

// Results of writing the file anew.
enum class VRS_Schreiben {
    geschrieben,       // the file holds the new content
    kein_dateiname,    // no user folder: nothing written
    nicht_lesbar,      // the file exists but cannot be read, or holds less than scanned
    nicht_schreibbar,  // the copy cannot be created, written completely or renamed
};

// The entries of one store file, as of the last scan, with the changes not yet written.
class VRS_Bestand {
public:
    // The store file's name (empty: no store) and the kind shown.
    void setze(std::string datei, std::string key);
    const std::string& datei() const { return datei_; }
    const std::string& key() const { return key_; }

    // Reads the entry list anew from the file; a missing file gives an empty list. No
    // entry is chosen afterwards and nothing is pending.
    void scan();

    // The file written anew: every entry in list order but the deleted ones, renamed
    // ones with their new header, and, when a name is given, a new entry of the store's
    // kind at the end (name trimmed, the current time, the body through the write
    // function). Text before the first entry is not kept. On success nothing is pending
    // any more; on failure the file, the list and the pending changes stay as they were.
    VRS_Schreiben schreiben(const char* neuer_name, VRS_Schreib_Funktion schreib, void* objekt,
                            std::uint32_t jetzt);

    // Hands the body of the chosen entry to the read function: its result, 0 when no
    // entry is chosen or the file cannot be read.
    int lesen(VRS_Lese_Funktion lese, void* objekt) const;

    std::list<STOROB>& eintraege() { return eintraege_; }
    const std::list<STOROB>& eintraege() const { return eintraege_; }
    // The entry shown in row r (the r-th entry of status 1 or 2); null for another r.
    STOROB* sichtbar(int r);
    // The first shown entry of the store's kind with the name, other than `ausser`; null
    // when there is none.
    STOROB* gleichnamig(const char* name, const STOROB* ausser = nullptr);

    STOROB* gewaehlt = nullptr;     // the chosen entry
    bool aenderungen = false;       // renames or deletions wait to be written

private:
    std::string datei_;
    std::string key_;
    std::list<STOROB> eintraege_;
};
