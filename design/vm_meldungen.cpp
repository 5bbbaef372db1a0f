#include "vm_meldungen.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "abstaende_grund.h"
#include "core_charset.h"
#include "nad_factor_check.h"
#include "nachweis_abbruch.h"
#include "nad_parameter_set.h"
#include "stossbrett_tabelle.h"
#include "vm_meldungen_texte.h"
#include "zulaessigkeit_grund.h"

namespace {

// Each routine owns its buffer; a call overwrites only its own.
char g_fehlertext[VM_MELDUNG_TEXT_GROESSE] = " ";
char g_hinweistext[VM_MELDUNG_TEXT_GROESSE] = " ";
char g_hinweistext2[VM_MELDUNG_TEXT_GROESSE] = " ";

// The symbols that the "%s" of the texts stand for. The core character set has no
// byte that shows as ≥, so the limit sign is written as the texts write it elsewhere.
const char* const kDelta = "Δ"_ct;
const char* const kDurchmesser = "⌀"_ct;
const char* const kGroesserGleich = ">=";

// The format that applies to the current annex state: null when the code has no text
// in this state, a single blank for a text that needs national rules they are off.
const char* Format_Waehlen(const VM_TEXT* e) {
    if (e == nullptr) return nullptr;
    if (Act_NAD_EC5 == nullptr) return e->ohne_nad;
    if (e->nur_national && Act_NAD_EC5->national == 0) return " ";
    return e->mit_nad;
}

// A code without a text says at least which message it is.
const char* Allgemeiner_Text(char* puffer, int code) {
    std::snprintf(puffer, VM_MELDUNG_TEXT_GROESSE,
                  code < VM_HINWEIS_MIN ? "Fehler %d" : "Hinweis %d", code);
    return puffer;
}

const char* Formatieren(char* puffer, const char* format, VM_TEXT_ARGUMENTE arg, int code) {
    switch (arg) {
    case VM_ARG_DELTA:
        std::snprintf(puffer, VM_MELDUNG_TEXT_GROESSE, format, kDelta);
        break;
    case VM_ARG_DURCHMESSER_GE:
        std::snprintf(puffer, VM_MELDUNG_TEXT_GROESSE, format, kDurchmesser, kGroesserGleich);
        break;
    case VM_ARG_ANHANGSWERT: {
        double wert = 0.0;
        const NAD_RANGE* bereich = Check_NAD_Factors(Act_NAD_EC5, Act_NAD_EC3, Act_NAD_EC9, &wert);
        std::snprintf(puffer, VM_MELDUNG_TEXT_GROESSE, format,
                      bereich ? NAD_Fault_Text(*bereich, wert).c_str() : "");
        break;
    }
    case VM_ARG_NACHWEIS: {
        const NACHWEIS_ABBRUCH a = Nachweis_Abbruch(code);
        std::snprintf(puffer, VM_MELDUNG_TEXT_GROESSE, format, a.name, a.grund);
        break;
    }
    case VM_ARG_STOSSBRETT:
        std::snprintf(puffer, VM_MELDUNG_TEXT_GROESSE, format, Stossbrett_Tabelle_Grund(code));
        break;
    case VM_ARG_ABSTAND:
        std::snprintf(puffer, VM_MELDUNG_TEXT_GROESSE, format, Abstaende_Grund(code));
        break;
    case VM_ARG_KEINE:
        std::snprintf(puffer, VM_MELDUNG_TEXT_GROESSE, format, "");
        break;
    }
    return puffer;
}

// The reason of the admissibility check's verdict with this code (the value below its
// limit and the limit), in brackets after the code's own words; those stay as they are.
const char* Mit_Grund(char* puffer, int code) {
    const char* grund = Zulaessigkeit_Grund(code);
    if (grund == nullptr) return puffer;
    const size_t n = std::strlen(puffer);
    const bool blank = n > 0 && puffer[n - 1] == ' ';
    std::snprintf(puffer + n, VM_MELDUNG_TEXT_GROESSE - n, blank ? "(%s)" : " (%s)", grund);
    return puffer;
}

// Notes that are handed out as they stand, without touching the buffer.
bool Hinweis_Als_Konstante(int code) {
    return code == 44 || code == 45 || (code >= 90 && code <= 109) ||
           (code >= 116 && code <= 121) || code == 1022;
}

// Windows-1252 byte of a core byte: ASCII and the Latin-1 letters keep their code
// points; anything else (the Greek letters) becomes '?', as a codec substitutes it.
char Byte_1252(char core) {
    char16_t u = core_charset::Decode_Byte(static_cast<unsigned char>(core));
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    return '?';
}

} // namespace

const char* VM_Regeltext(int code) {
    if (code == VM_MELDUNG_KEINE) return nullptr;
    const VM_TEXT* e = VM_Text_Suchen(VM_Fehlertexte(), code);
    const char* format = Format_Waehlen(e);
    if (format == nullptr) return Allgemeiner_Text(g_fehlertext, code);
    return Formatieren(g_fehlertext, format, e->arg, code);
}

const char* VM_Fehlertext(int code) {
    if (VM_Regeltext(code) == nullptr) return nullptr;
    return Mit_Grund(g_fehlertext, code);
}

const char* VM_Hinweistext(int code) {
    if (code == VM_MELDUNG_KEINE) return nullptr;
    const VM_TEXT* e = VM_Text_Suchen(VM_Hinweistexte(), code);
    const char* format = Format_Waehlen(e);
    if (format == nullptr) return Allgemeiner_Text(g_hinweistext, code);
    if (Hinweis_Als_Konstante(code)) return format;
    Formatieren(g_hinweistext, format, e->arg, code);
    // The notes of the errors explain the rule; a hint is the verdict itself.
    return code >= VM_HINWEIS_MIN ? Mit_Grund(g_hinweistext, code) : g_hinweistext;
}

const char* VM_Hinweistext2(int code) {
    if (code == VM_MELDUNG_KEINE) return nullptr;
    const VM_TEXT* e = VM_Text_Suchen(VM_Hinweistexte(), code);
    const char* format = Format_Waehlen(e);
    if (format == nullptr) return Allgemeiner_Text(g_hinweistext2, code);

    // Without the symbol bytes: Δ reads "d" (the bolt note without an annex has always
    // read "ds"), "⌀ ≥" reads "d>=".
    std::string_view delta = (code == 1003 && Act_NAD_EC5 == nullptr) ? "ds" : "d";
    std::string_view f(format);
    size_t n = 0;
    auto schreiben = [&](char c) {
        if (n + 1 < sizeof g_hinweistext2) g_hinweistext2[n++] = c;
    };
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%' || i + 1 >= f.size()) {
            schreiben(Byte_1252(f[i]));
        } else if (f[i + 1] == '%') {
            schreiben('%');
            ++i;
        } else if (e->arg == VM_ARG_DURCHMESSER_GE && f.substr(i, 5) == "%s %s") {
            for (char c : std::string_view("d>=")) schreiben(c);
            i += 4;
        } else if (e->arg == VM_ARG_DELTA && f[i + 1] == 's') {
            for (char c : delta) schreiben(c);
            ++i;
        } else {
            schreiben(f[i]);
        }
    }
    g_hinweistext2[n] = '\0';
    return g_hinweistext2;
}
