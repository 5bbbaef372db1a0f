#include "vm_katalog_loader.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "paths.h"
#include "rmx_env.h"

namespace vm_katalog_intern {

Katalog_Datei::Katalog_Datei(const char* name) {
    const char* ordner = CurOb_Privat_Datapath();
    // Without a private data folder there is no catalogue (never a file of the root).
    if (!ordner || !*ordner || !name) return;
    // The environment's form of the path (folder, then the name with its backslash)
    // must fit its buffer; a longer path is not cut to some other file's name.
    if (std::strlen(ordner) + std::strlen(name) > static_cast<size_t>(VM_PFAD_MAX)) return;
    const std::string pfad = platform::Path_Join(ordner, name);
    f_ = std::fopen(pfad.c_str(), "r");
}

Katalog_Datei::~Katalog_Datei() {
    if (f_) std::fclose(f_);
}

bool Katalog_Datei::Naechste_Zeile(char (&zeile)[VM_ZEILE_MAX + 1]) {
    if (!f_) return false;
    for (;;) {
        if (!std::fgets(zeile, sizeof zeile, f_)) {
            lesefehler_ = std::ferror(f_) != 0;
            return false;
        }
        size_t n = std::strlen(zeile);
        if (n > 0 && zeile[n - 1] == '\n') zeile[--n] = '\0';
        else if (n == static_cast<size_t>(VM_ZEILE_MAX)) Zeilenende_Lesen();
        if (n > 0 && zeile[n - 1] == '\r') zeile[--n] = '\0';
        if (zeile[0] != '#') return true;
    }
}

void Katalog_Datei::Zeilenende_Lesen() {
    // A line of exactly VM_ZEILE_MAX characters is whole: its line feed (and a
    // carriage return before it) is no further line. A longer line keeps its rest.
    const int c = std::fgetc(f_);
    if (c == '\n' || c == EOF) return;
    if (c == '\r') {
        const int c2 = std::fgetc(f_);
        if (c2 != '\n' && c2 != EOF) std::ungetc(c2, f_);
        return;
    }
    std::ungetc(c, f_);
}

namespace {

// The integer at the start of a line (after optional white space); the rest of the
// line is ignored.
bool Int_am_Anfang(const char* zeile, int* wert) { return std::sscanf(zeile, "%d", wert) == 1; }

} // namespace

bool Katalog_Datei::Kopf_Lesen(int* version, int* count) {
    char zeile[VM_ZEILE_MAX + 1];
    if (!Naechste_Zeile(zeile)) return !lesefehler_;
    if (!Int_am_Anfang(zeile, version)) return false;
    if (!Naechste_Zeile(zeile)) return !lesefehler_;
    int n = 0;
    if (!Int_am_Anfang(zeile, &n)) return false;
    // More entries than the table holds, or fewer than none: the file is damaged.
    if (n < 0 || n > VM_KATALOG_MAX) return false;
    *count = n;
    return true;
}

namespace {

// The decimal number at p (white space and a plus sign before it skipped), read the
// same under every locale: the files always write a decimal point. Null when there is
// no number (or one out of range); else the position after it.
const char* Zahl_an(const char* p, double* wert) {
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p == '+' && p[1] != '-' && p[1] != '+') ++p;
    const char* ende = p + std::strlen(p);
    const auto r = std::from_chars(p, ende, *wert);
    if (r.ec != std::errc()) return nullptr; // no number, or one out of range
    return r.ptr;
}

} // namespace

bool Zahl_Lesen(const char* wort, double* wert) {
    double v = 0.0;
    if (!Zahl_an(wort, &v)) return false;
    *wert = v;
    return true;
}

bool Double_Feld(const char** pos, double* wert) {
    double v = 0.0;
    const char* ende = Zahl_an(*pos, &v);
    if (!ende) return false;
    *wert = v;
    *pos = ende;
    return true;
}

bool Int_Feld(const char** pos, int* wert) {
    const char* p = *pos;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    // Digits only: "4.0" is no integer field.
    if (*p && !std::isspace(static_cast<unsigned char>(*p))) return false;
    errno = 0;
    const long v = std::strtol(start, nullptr, 10);
    if (errno == ERANGE || v > 2147483647L || v < -2147483647L - 1) return false;
    *wert = static_cast<int>(v);
    *pos = p;
    return true;
}

} // namespace vm_katalog_intern
