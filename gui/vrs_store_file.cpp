#include "vrs_store_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include <QFile>
#include <QFileInfo>

#include "foundation/textfile_trim.h"
#include "platform/paths.h"

namespace {

constexpr char KOPF_KEY[] = "##### ";
constexpr char KOPF_NAME[] = "~~~~~ ";
constexpr std::size_t KOPF_LAENGE = 6;
constexpr char ZEILENENDE[] = "\r\n";

bool beginnt_mit(const std::string& zeile, const char* kopf) { return zeile.compare(0, KOPF_LAENGE, kopf) == 0; }

// The next line of the file, whole, without its line end (a line feed, and a carriage
// return before it); *offset is where it begins. False at the end of the file.
bool zeile_lesen(FILE* f, long* offset, std::string* zeile) {
    *offset = std::ftell(f);
    zeile->clear();
    int c = EOF;
    bool gelesen = false;
    while ((c = std::getc(f)) != EOF) {
        gelesen = true;
        if (c == '\n') break;
        zeile->push_back(static_cast<char>(c));
    }
    if (c == '\n' && !zeile->empty() && zeile->back() == '\r') zeile->pop_back();
    return gelesen;
}

// The rest of a header line, cut to the length the store keeps.
void text_nach_kopf(const std::string& zeile, char (&ziel)[VRS_TEXT_MAX + 1]) {
    const std::string rest = zeile.substr(KOPF_LAENGE, VRS_TEXT_MAX);
    std::memcpy(ziel, rest.data(), rest.size());
    ziel[rest.size()] = '\0';
}

// The save time at the start of the rest of a time line: leading blanks, then decimal
// digits that fit 32 bits. False when there is no such number.
bool zeit_lesen(const std::string& zeile, std::uint32_t* zeit) {
    std::size_t i = KOPF_LAENGE;
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    std::uint64_t wert = 0;
    const std::size_t erste = i;
    for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i) {
        wert = wert * 10 + static_cast<std::uint64_t>(zeile[i] - '0');
        if (wert > UINT32_MAX) return false;
    }
    if (i == erste) return false;
    *zeit = static_cast<std::uint32_t>(wert);
    return true;
}

// A header line; a line end inside the text would break the entry apart.
bool kopf_schreiben(FILE* f, const char* kopf, const char* text) {
    std::string zeile = std::string(kopf) + text;
    for (char& c : zeile)
        if (c == '\r' || c == '\n') c = ' ';
    zeile += ZEILENENDE;
    return std::fwrite(zeile.data(), 1, zeile.size(), f) == zeile.size();
}

bool drei_koepfe(FILE* f, const char* key, const char* name, std::uint32_t zeit) {
    char zeit_text[16];
    std::snprintf(zeit_text, sizeof zeit_text, "%lu", static_cast<unsigned long>(zeit));
    return kopf_schreiben(f, KOPF_KEY, key) && kopf_schreiben(f, KOPF_NAME, name) &&
           kopf_schreiben(f, KOPF_NAME, zeit_text);
}

// Bytes [von, bis) of the old file, byte for byte. False when the file holds fewer.
bool bereich_kopieren(FILE* alt, long von, long bis, FILE* neu) {
    if (bis <= von) return true;
    if (std::fseek(alt, von, SEEK_SET) != 0) return false;
    char puffer[8192];
    long rest = bis - von;
    while (rest > 0) {
        const std::size_t stueck = rest < static_cast<long>(sizeof puffer) ? static_cast<std::size_t>(rest) : sizeof puffer;
        if (std::fread(puffer, 1, stueck, alt) != stueck) return false;
        if (std::fwrite(puffer, 1, stueck, neu) != stueck) return false;
        rest -= static_cast<long>(stueck);
    }
    return true;
}

// The owner's body, written as it writes it, with every line feed made CR LF.
bool rumpf_schreiben(FILE* neu, VRS_Schreib_Funktion schreib, void* objekt) {
    if (!schreib) return true;
    FILE* rumpf = std::tmpfile();
    if (!rumpf) return false;
    schreib(rumpf, objekt);
    bool ok = std::fflush(rumpf) == 0 && !std::ferror(rumpf);
    std::rewind(rumpf);
    int vorher = EOF, c;
    while (ok && (c = std::getc(rumpf)) != EOF) {
        if (c == '\n' && vorher != '\r') ok = std::putc('\r', neu) != EOF;
        if (ok) ok = std::putc(c, neu) != EOF;
        vorher = c;
    }
    if (std::ferror(rumpf)) ok = false;
    std::fclose(rumpf);
    return ok;
}

// The last byte of the last entry that is kept (EOF when none is kept or it cannot be read).
int letztes_zeichen(FILE* alt, const std::list<STOROB>& eintraege) {
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
        if (it->status == STOROB_GELOESCHT) continue;
        if (it->status == STOROB_UMBENANNT && it->ende <= it->rumpf) return '\n';  // its new header
        if (!alt || std::fseek(alt, it->ende - 1, SEEK_SET) != 0) return EOF;
        return std::getc(alt);
    }
    return EOF;
}

} // namespace

std::string VRS_Datum_Text(std::uint32_t zeit) {
    static const char* const WOCHENTAGE[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                             "Donnerstag", "Freitag", "Samstag"};
    const std::time_t t = static_cast<std::time_t>(zeit);
    const std::tm* lokal = std::localtime(&t);
    if (!lokal || lokal->tm_wday < 0 || lokal->tm_wday > 6) return {};
    char text[80];
    std::snprintf(text, sizeof text, "gespeichert am %s, %d. %d. %d %d:%02d Uhr", WOCHENTAGE[lokal->tm_wday],
                  lokal->tm_mday, lokal->tm_mon + 1, lokal->tm_year + 1900, lokal->tm_hour, lokal->tm_min);
    return std::string(text).substr(0, VRS_DATUM_MAX);
}

std::string VRS_Datei_Name(const char* zudo, const char* programmstring) {
    if (!zudo || !*zudo || !programmstring || !*programmstring) return {};
    return platform::Path_Join(zudo, std::string(programmstring) + ".VRS");
}

void VRS_Bestand::setze(std::string datei, std::string key) {
    datei_ = std::move(datei);
    key_ = std::move(key);
}

void VRS_Bestand::scan() {
    eintraege_.clear();
    gewaehlt = nullptr;
    aenderungen = false;
    if (datei_.empty()) return;
    FILE* f = std::fopen(datei_.c_str(), "rb");
    if (!f) return;
    long offset = 0;
    std::string zeile;
    // A line that breaks off a header is looked at again as the start of one: else an
    // entry written behind an incomplete header (at the end of a damaged file) would
    // lose its first line to it and never be found.
    bool nochmal = false;
    while (nochmal || zeile_lesen(f, &offset, &zeile)) {
        nochmal = false;
        if (!beginnt_mit(zeile, KOPF_KEY)) continue;
        STOROB e;
        e.offset = offset;
        text_nach_kopf(zeile, e.key);
        if (!zeile_lesen(f, &offset, &zeile)) break;
        if (!beginnt_mit(zeile, KOPF_NAME)) {
            nochmal = true;
            continue;
        }
        text_nach_kopf(zeile, e.name);
        if (!zeile_lesen(f, &offset, &zeile)) break;
        if (!beginnt_mit(zeile, KOPF_NAME)) {
            nochmal = true;
            continue;
        }
        if (zeit_lesen(zeile, &e.zeit)) {
            const std::string datum = VRS_Datum_Text(e.zeit);
            std::memcpy(e.datum, datum.c_str(), datum.size() + 1);
        }
        e.rumpf = std::ftell(f);
        e.status = key_ == e.key ? STOROB_SICHTBAR : STOROB_FREMD;
        eintraege_.push_back(e);
    }
    const long ende = std::ftell(f);
    std::fclose(f);
    for (auto it = eintraege_.begin(); it != eintraege_.end(); ++it) {
        const auto naechster = std::next(it);
        it->ende = naechster == eintraege_.end() ? ende : naechster->offset;
    }
}

VRS_Schreiben VRS_Bestand::schreiben(const char* neuer_name, VRS_Schreib_Funktion schreib, void* objekt,
                                     std::uint32_t jetzt) {
    if (datei_.empty()) return VRS_Schreiben::kein_dateiname;
    // A store the user has write-protected stays as it is, also for a user whom the
    // system would let replace it anyway (the administrator).
    const QFileInfo info(QFile::decodeName(datei_.c_str()));
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) return VRS_Schreiben::nicht_schreibbar;
    FILE* alt = std::fopen(datei_.c_str(), "rb");
    if (!alt && (errno != ENOENT || !eintraege_.empty())) return VRS_Schreiben::nicht_lesbar;
    const std::string kopie = datei_ + "~";
    FILE* neu = std::fopen(kopie.c_str(), "wb");
    if (!neu) {
        if (alt) std::fclose(alt);
        return VRS_Schreiben::nicht_schreibbar;
    }
    bool gelesen = true, geschrieben = true;
    for (const STOROB& e : eintraege_) {
        if (e.status == STOROB_GELOESCHT) continue;
        if (e.status == STOROB_UMBENANNT) {
            geschrieben = geschrieben && drei_koepfe(neu, e.key, e.name, e.zeit);
            if (geschrieben) gelesen = bereich_kopieren(alt, e.rumpf, e.ende, neu);
        } else {
            gelesen = bereich_kopieren(alt, e.offset, e.ende, neu);
        }
        if (!gelesen || !geschrieben) break;
    }
    if (gelesen && geschrieben && neuer_name) {
        // After a last entry that ends inside a line the new header would not begin a line.
        if (std::ftell(neu) > 0 && letztes_zeichen(alt, eintraege_) != '\n') geschrieben = std::fputs(ZEILENENDE, neu) != EOF;
        char name[VRS_TEXT_MAX + 1] = {};
        std::strncpy(name, Trim_Copy(neuer_name), VRS_TEXT_MAX);
        geschrieben = geschrieben && drei_koepfe(neu, key_.c_str(), name, jetzt) && rumpf_schreiben(neu, schreib, objekt) &&
                      std::fputs(ZEILENENDE, neu) != EOF;
    }
    if (alt) std::fclose(alt);
    // A full disk shows only when the buffered rest goes out: flushing and closing count.
    if (std::fflush(neu) != 0 || std::ferror(neu)) geschrieben = false;
    if (std::fclose(neu) != 0) geschrieben = false;
    if (!gelesen || !geschrieben || std::rename(kopie.c_str(), datei_.c_str()) != 0) {
        std::remove(kopie.c_str());
        return gelesen ? VRS_Schreiben::nicht_schreibbar : VRS_Schreiben::nicht_lesbar;
    }
    aenderungen = false;
    return VRS_Schreiben::geschrieben;
}

int VRS_Bestand::lesen(VRS_Lese_Funktion lese, void* objekt) const {
    if (!gewaehlt || !lese || datei_.empty()) return 0;
    FILE* f = std::fopen(datei_.c_str(), "rb");
    if (!f) return 0;
    int ergebnis = 0;
    if (std::fseek(f, gewaehlt->rumpf, SEEK_SET) == 0) ergebnis = lese(f, objekt);
    std::fclose(f);
    return ergebnis;
}

STOROB* VRS_Bestand::sichtbar(int r) {
    if (r < 0) return nullptr;
    for (STOROB& e : eintraege_) {
        if (e.status != STOROB_SICHTBAR && e.status != STOROB_UMBENANNT) continue;
        if (r-- == 0) return &e;
    }
    return nullptr;
}

STOROB* VRS_Bestand::gleichnamig(const char* name, const STOROB* ausser) {
    for (STOROB& e : eintraege_)
        if ((e.status == STOROB_SICHTBAR || e.status == STOROB_UMBENANNT) && key_ == e.key && &e != ausser &&
            std::strcmp(e.name, name) == 0)
            return &e;
    return nullptr;
}
