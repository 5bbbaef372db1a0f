#include "stift_probe.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core_charset.h"
#include "eingabe_pruefung.h"
#include "nad_parameter_set.h"
#include "stift_felder.h"
#include "stift_meldungen.h"
#include "stiftverbindung.h"
#include "vm_katalog.h"

namespace {

enum class Anhang { Ohne = STIFT_PROBE_OHNE, Ec = STIFT_PROBE_EC, National = STIFT_PROBE_NATIONAL };

// The place a key names: an int or a double of the input, or the annex.
struct Ziel {
    int* i = nullptr;
    double* d = nullptr;
    bool nad = false;
};

// "prefix[i]" with i a plain decimal index below n: the index, or -1.
int Index(const std::string& key, const std::string& prefix, int n) {
    if (key.size() < prefix.size() + 3 || key.compare(0, prefix.size(), prefix) != 0 || key[prefix.size()] != '[' ||
        key.back() != ']')
        return -2;
    const std::string zahl = key.substr(prefix.size() + 1, key.size() - prefix.size() - 2);
    if (zahl.empty() || zahl.size() > 3 || zahl.find_first_not_of("0123456789") != std::string::npos) return -1;
    const int i = std::atoi(zahl.c_str());
    return i < n ? i : -1;
}

// The place of a key in the record; false for an unknown key or an index outside its array.
bool Finden(const std::string& key, STIFT_INPUT* e, Ziel* z) {
    if (key == "nad") {
        z->nad = true;
        return true;
    }
    for (const auto& f : kStift_Eingabe) {
        if (key != f.name) continue;
        if (f.i) z->i = &(e->*f.i);
        else z->d = &(e->*f.d);
        return true;
    }
    if (const int i = Index(key, "mat_frei", STIFT_MAT_FREI_ANZAHL); i != -2) {
        if (i >= 0) z->d = &e->mat_frei[i];
        return i >= 0;
    }
    for (BEN_SCHRAUBE_DATA* s : {&e->ben_assy, &e->ben_spax}) {
        const std::string name = s == &e->ben_assy ? "ben_assy" : "ben_spax";
        if (const int i = Index(key, name + ".ints", 8); i != -2) {
            if (i >= 0) z->i = &s->ints[i];
            return i >= 0;
        }
        if (const int i = Index(key, name + ".werte", 8); i != -2) {
            if (i >= 0) z->d = &s->werte[i];
            return i >= 0;
        }
    }
    LOCHLEIBUNG_FREI& u = e->lochleibung_frei;
    if (key == "lochleibung_frei.faktor") z->d = &u.faktor;
    if (key == "lochleibung_frei.exp_d") z->d = &u.exp_d;
    if (key == "lochleibung_frei.exp_t") z->d = &u.exp_t;
    if (key == "lochleibung_frei.exp_rho") z->d = &u.exp_rho;
    if (key == "lochleibung_frei.aktiv") z->i = &u.aktiv;
    return z->i != nullptr || z->d != nullptr;
}

std::string Getrimmt(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The value of a line into its place; false when it is not wholly a number of its kind.
bool Setzen(const std::string& wert, const Ziel& z, Anhang* anhang) {
    if (z.nad) {
        if (wert == "ohne") *anhang = Anhang::Ohne;
        else if (wert == "ec") *anhang = Anhang::Ec;
        else if (wert == "national") *anhang = Anhang::National;
        else return false;
        return true;
    }
    if (wert.empty()) return false;
    char* ende = nullptr;
    errno = 0;
    if (z.i) {
        const long v = std::strtol(wert.c_str(), &ende, 10);
        if (*ende != '\0' || errno != 0 || v < -2147483647L - 1 || v > 2147483647L) return false;
        *z.i = static_cast<int>(v);
        return true;
    }
    // Any number strtod reads, "nan", "inf" and numbers beyond the double range among them:
    // the kernel's input check says what it makes of them.
    const double v = std::strtod(wert.c_str(), &ende);
    if (*ende != '\0') return false;
    *z.d = v;
    return true;
}

// A core text as UTF-8.
std::string Als_Utf8(const char* core) {
    std::string s;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(core); p && *p; ++p) {
        const char32_t c = core_charset::Decode_Byte(*p);
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

bool Zeile_Lesen(FILE* in, std::string* zeile) {
    zeile->clear();
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n') *zeile += static_cast<char>(c);
    if (!zeile->empty() && zeile->back() == '\r') zeile->pop_back();
    return c != EOF || !zeile->empty();
}

// The annex for one run: no part, or the EC5, EC3 and EC9 parts with their defaults
// (the EC5 part with its national rules on request). The parts are the run's own, so the
// annex store is neither prepared nor changed; the former pointers come back at the end.
class Anhang_Stand {
public:
    explicit Anhang_Stand(Anhang a) : ec5_alt_(Act_NAD_EC5), ec3_alt_(Act_NAD_EC3), ec9_alt_(Act_NAD_EC9) {
        Init_NAD_EC5_Parameter(&ec5_);
        Init_NAD_EC3_Parameter(&ec3_);
        Init_NAD_EC9_Parameter(&ec9_);
        ec5_.national = a == Anhang::National ? 1 : 0;
        const bool mit = a != Anhang::Ohne;
        Act_NAD_EC5 = mit ? &ec5_ : nullptr;
        Act_NAD_EC3 = mit ? &ec3_ : nullptr;
        Act_NAD_EC9 = mit ? &ec9_ : nullptr;
    }
    ~Anhang_Stand() {
        Act_NAD_EC5 = ec5_alt_;
        Act_NAD_EC3 = ec3_alt_;
        Act_NAD_EC9 = ec9_alt_;
    }
    Anhang_Stand(const Anhang_Stand&) = delete;
    Anhang_Stand& operator=(const Anhang_Stand&) = delete;

private:
    NAD_EC5_PARAMS ec5_{};
    NAD_EC3_PARAMS ec3_{};
    NAD_EC9_PARAMS ec9_{};
    NAD_EC5_PARAMS* ec5_alt_;
    NAD_EC3_PARAMS* ec3_alt_;
    NAD_EC9_PARAMS* ec9_alt_;
};

} // namespace

bool Stift_Probe_Lesen(FILE* in, FILE* err, STIFT_PROBE_FALL* fall) {
    *fall = STIFT_PROBE_FALL{};
    Anhang anhang = Anhang::Ohne;
    std::string zeile;
    int nr = 0;
    bool gut = true;
    while (Zeile_Lesen(in, &zeile)) {
        ++nr;
        const std::string inhalt = Getrimmt(zeile);
        if (inhalt.empty() || inhalt[0] == '#') continue;
        const size_t gleich = inhalt.find('=');
        const char* fehler = nullptr;
        Ziel z;
        if (gleich == std::string::npos) fehler = "kein '=' in der Zeile";
        else if (!Finden(Getrimmt(inhalt.substr(0, gleich)), &fall->e, &z)) fehler = "unbekannter Name oder Index";
        else if (!Setzen(Getrimmt(inhalt.substr(gleich + 1)), z, &anhang)) fehler = "der Wert ist keine Zahl";
        if (fehler) {
            if (err) std::fprintf(err, "Zeile %d: %s: %s\n", nr, fehler, zeile.c_str());
            gut = false;
        }
    }
    fall->anhang = static_cast<int>(anhang);
    return gut;
}

namespace {

// The check and the calculation under the annex state already in place.
int Rechnen(const STIFT_PROBE_FALL& fall, STIFT_RESULT* r, int* pruefung) {
    STIFT_INPUT geprueft = fall.e;
    Normalize_Stift_Input_44(Normalize_Stift_Input_43(&geprueft));
    *pruefung = Check_Stift_Input(geprueft);
    *r = STIFT_RESULT{};
    return *pruefung ? *pruefung : Calc_Stiftverbindung(fall.e, r);
}

} // namespace

int Stift_Probe_Rechnen(const STIFT_PROBE_FALL& fall, STIFT_RESULT* r, int* pruefung) {
    const Anhang_Stand stand(static_cast<Anhang>(fall.anhang));
    return Rechnen(fall, r, pruefung);
}

int Stift_Probe(FILE* in, FILE* out, FILE* err) {
    STIFT_PROBE_FALL fall;
    if (!Stift_Probe_Lesen(in, err, &fall)) return 2;
    // The texts of the messages follow the annex state of the calculation.
    const Anhang_Stand stand(static_cast<Anhang>(fall.anhang));
    STIFT_RESULT r{};
    int pruefung = 0;
    const int code = Rechnen(fall, &r, &pruefung);
    std::fprintf(out, "return=%d\n", code);
    if (code != 0) std::fprintf(out, "text=%s\n", Als_Utf8(Stift_Fehlertext(code)).c_str());
    if (pruefung) return 0;
    for (const auto& f : kStift_Ergebnis) {
        if (f.i) std::fprintf(out, "%s=%d\n", f.name, r.*f.i);
        else std::fprintf(out, "%s=%.10g\n", f.name, r.*f.d);
    }
    return 0;
}
