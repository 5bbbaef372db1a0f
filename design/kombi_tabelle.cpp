#include "design/kombi_tabelle.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/fram52_data.h"
#include "foundation/core_charset.h"

namespace {

constexpr double KRAFT_EPS = 0.0001;   // forces below this are negligible
constexpr unsigned VERGLEICH_LAENGE = 1000;  // texts compared uncut
constexpr int TEIL_MAX = 19;            // characters of one part of a text

// The shared output of Kombination_Text_at and Get_Kombination_Text.
char Ausgabe[KOMBI_TEXT_MAX + 1];

// Appends src to the text in buf (capacity cap bytes), bounded.
void Anhaengen(char* buf, size_t cap, const char* src) {
    const size_t len = std::strlen(buf);
    if (len + 1 >= cap) return;
    std::snprintf(buf + len, cap - len, "%s", src);
}

// The names of the load-duration classes 0..8 (KLED_Name).
constexpr const char* KLED_NAMEN[] = {
    "ständig"_ct, "lang"_ct, "mittel"_ct, "kurz"_ct, "sehr kurz"_ct, "kurz/sehr kurz"_ct,
    "außergewöhnlich"_ct, "Erdbeben"_ct, "frei"_ct,
};
constexpr unsigned KLED_NAMEN_ANZAHL = sizeof KLED_NAMEN / sizeof KLED_NAMEN[0];
static_assert(KLED_NAME_ERDBEBEN < KLED_NAMEN_ANZAHL);

// The ending of a combination's text: "Erdbeben" for an accidental combination, else the
// name of its class; as the place of the name in KLED_NAMEN, "undefiniert" after them.
// Each name stands once, so two endings are the same text when their places are equal.
unsigned Schluss(const LAST_KOMBI& k) {
    const unsigned kled = k.aussergewoehnlich != 0 ? KLED_NAME_ERDBEBEN : static_cast<unsigned>(k.kled);
    return kled < KLED_NAMEN_ANZAHL ? kled : KLED_NAMEN_ANZAHL;
}

// Builds the text of a combination into buf (at least KOMBI_TEXT_MAX + 1 bytes) and
// cuts it to max_length − 1 characters.
void Text_Bilden(const LAST_KOMBI& k, unsigned max_length, char* buf) {
    constexpr size_t cap = KOMBI_TEXT_MAX + 1;
    buf[0] = '\0';
    const bool ag = k.aussergewoehnlich != 0;
    for (int i = 0; i < KOMBI_LASTFAELLE; ++i) {
        const int p = k.lastfall[i];
        // -1 ends the list; any other value outside the positions is no load case either.
        if (p < 0 || p >= KOMBI_LASTFAELLE) break;
        if (std::strlen(buf) >= 2) Anhaengen(buf, cap, " + ");
        char teil[TEIL_MAX + 1];
        const int n = p + 1;
        const bool staendig = p == 0 || p == 1;
        if (ag) {
            if (staendig)
                std::snprintf(teil, sizeof teil, "LF%d", n);
            else
                std::snprintf(teil, sizeof teil, "%.2lf*LF%d", k.psi[p], n);
        } else {
            if (staendig)
                std::snprintf(teil, sizeof teil, "%.2lf*LF%d", k.gamma[p], n);
            else
                std::snprintf(teil, sizeof teil, "%.2lf*%.2lf*LF%d", k.psi[p], k.gamma[p], n);
        }
        Anhaengen(buf, cap, teil);
    }
    Anhaengen(buf, cap, " / ");
    Anhaengen(buf, cap, KLED_Name(Schluss(k)));
    if (max_length == 0)
        buf[0] = '\0';
    else if (std::strlen(buf) > max_length - 1)
        buf[max_length - 1] = '\0';
}

bool Platz_Gueltig(int group, int slot) {
    return group >= 0 && group < KOMBI_GRUPPEN && slot >= 0 && slot < KOMBI_SLOTS;
}

bool Vernachlaessigbar(const LAST_KOMBI& k) {
    return std::fabs(k.n_yy_d) < KRAFT_EPS && std::fabs(k.q_y_d) < KRAFT_EPS && std::fabs(k.n_xy_d) < KRAFT_EPS &&
           std::fabs(k.m_yy_d) < KRAFT_EPS;
}

bool Ist_Position(int p) { return p >= 0 && p < KOMBI_LASTFAELLE; }

// The factors the text shows for position p, in their order: none for a permanent load
// case of an accidental combination, ψ for the others of it, γ for a permanent load case,
// else ψ and γ. Returns how many.
int Gezeigte_Faktoren(const LAST_KOMBI& k, int p, double (&f)[2]) {
    const bool staendig = p == 0 || p == 1;
    if (k.aussergewoehnlich != 0) {
        if (staendig) return 0;
        f[0] = k.psi[p];
        return 1;
    }
    if (staendig) {
        f[0] = k.gamma[p];
        return 1;
    }
    f[0] = k.psi[p];
    f[1] = k.gamma[p];
    return 2;
}

// Below this magnitude a factor shows whole in its part of a text, with its two decimals:
// it prints as "-100.00" at the longest, and "-100.00*-100.00*LF6" fills a part's 19
// characters.
constexpr double FAKTOR_GANZ = 100.0;

bool Faktor_Ganz(double f) { return std::fabs(f) < FAKTOR_GANZ; }  // false for NaN

// Whether two factors shown whole show alike. Equal bits do; factors further apart than
// a hundredth (and a little for the subtraction) never round to the same two decimals;
// between, the two texts decide ("1.35" for 1.35 and 1.3549, "-0.00" and "0.00").
bool Faktor_Gleich(double a, double b) {
    if (std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)) return true;
    if (std::fabs(a - b) > 0.0101) return false;
    char ta[TEIL_MAX + 1];
    char tb[TEIL_MAX + 1];
    std::snprintf(ta, sizeof ta, "%.2lf", a);
    std::snprintf(tb, sizeof tb, "%.2lf", b);
    return std::strcmp(ta, tb) == 0;
}

bool Texte_Gleich(const LAST_KOMBI& a, const LAST_KOMBI& b) {
    char ta[KOMBI_TEXT_MAX + 1];
    char tb[KOMBI_TEXT_MAX + 1];
    Text_Bilden(a, VERGLEICH_LAENGE, ta);
    Text_Bilden(b, VERGLEICH_LAENGE, tb);
    return std::strcmp(ta, tb) == 0;
}

// Whether the factors of a part show whole.
bool Teil_Ganz(const double (&f)[2], int n) {
    for (int j = 0; j < n; ++j)
        if (!Faktor_Ganz(f[j])) return false;
    return true;
}

// Whether the texts of a and b have the same parts. A text is its parts, joined by " + ",
// then " / " and the ending; no part holds " + ", so two texts with the same ending are
// the same when their parts are, one by one.
bool Gleiche_Teile(const LAST_KOMBI& a, const LAST_KOMBI& b) {
    for (int i = 0; i < KOMBI_LASTFAELLE; ++i) {
        const int pa = a.lastfall[i];
        const int pb = b.lastfall[i];
        if (Ist_Position(pa) != Ist_Position(pb)) return false;  // another number of parts
        if (!Ist_Position(pa)) break;
        double fa[2];
        double fb[2];
        const int na = Gezeigte_Faktoren(a, pa, fa);
        const int nb = Gezeigte_Faktoren(b, pb, fb);
        // A part cut after its 19 characters may hide its load case: the texts decide.
        if (!Teil_Ganz(fa, na) || !Teil_Ganz(fb, nb)) return Texte_Gleich(a, b);
        // A whole part ends in its load case's number; an accidental combination's part
        // shows one factor fewer than another's.
        if (pa != pb || na != nb) return false;
        for (int j = 0; j < na; ++j)
            if (!Faktor_Gleich(fa[j], fb[j])) return false;
    }
    return true;
}

bool Text_Vorhanden(const LAST_KOMBI_TABELLE& t, const LAST_KOMBI& neu) {
    const unsigned schluss = Schluss(neu);
    for (const LAST_KOMBI_GRUPPE& g : t.gruppe) {
        if (g.aktiv == 0) continue;
        for (const LAST_KOMBI& k : g.kombi)
            if (k.aktiv != 0 && Schluss(k) == schluss && Gleiche_Teile(neu, k)) return true;
    }
    return false;
}

// The group for a class: the first whose class equals it (an unused group has class 0),
// else the first inactive group, which takes the class; null when there is none.
LAST_KOMBI_GRUPPE* Gruppe_fuer(LAST_KOMBI_TABELLE& t, int kled) {
    for (LAST_KOMBI_GRUPPE& g : t.gruppe)
        if (g.kled == kled) return &g;
    for (LAST_KOMBI_GRUPPE& g : t.gruppe) {
        if (g.aktiv != 1) {
            g.kled = kled;
            return &g;
        }
    }
    return nullptr;
}

} // namespace

bool Kombination_Text_Gleich(const LAST_KOMBI& a, const LAST_KOMBI& b) {
    return Schluss(a) == Schluss(b) && Gleiche_Teile(a, b);
}

const char* KLED_Name(unsigned kled) { return kled < KLED_NAMEN_ANZAHL ? KLED_NAMEN[kled] : "undefiniert"_ct; }

const char* Kombination_Text(const LAST_KOMBI* record, unsigned max_length) {
    static char text[KOMBI_TEXT_MAX + 1];
    text[0] = '\0';
    if (record != nullptr) Text_Bilden(*record, max_length, text);
    return text;
}

void Kombination_Text_Leeren() { Ausgabe[0] = '\0'; }

void Kombination_Text_at(const LAST_KOMBI_TABELLE& tabelle, int group, int slot, unsigned max_length) {
    if (!Platz_Gueltig(group, slot)) return;
    char text[KOMBI_TEXT_MAX + 1];
    Text_Bilden(tabelle.gruppe[group].kombi[slot], max_length, text);
    Anhaengen(Ausgabe, sizeof Ausgabe, text);
}

void Kombination_Text_at(int group, int slot, unsigned max_length) {
    Kombination_Text_at(Daten.kombinationen, group, slot, max_length);
}

const char* Get_Kombination_Text(const LAST_KOMBI_TABELLE& tabelle, int group, int slot, int max_length) {
    Kombination_Text_Leeren();
    if (Platz_Gueltig(group, slot))
        Kombination_Text_at(tabelle, group, slot, max_length > 0 ? static_cast<unsigned>(max_length) : 0u);
    return Ausgabe;
}

const char* Get_Kombination_Text(int group, int slot, int max_length) {
    return Get_Kombination_Text(Daten.kombinationen, group, slot, max_length);
}

int Insert_Kombination(LAST_KOMBI_TABELLE& tabelle, LAST_KOMBI* record) {
    if (record == nullptr) return KOMBI_KEIN_PLATZ;
    const bool ag = record->kled == KLED_AUSSERGEWOEHNLICH;
    const int kled = ag ? KLED_SEHR_KURZ : record->kled;
    // The flag is set before the comparison, so that an accidental combination is
    // compared in the form in which it is stored.
    record->aussergewoehnlich = ag ? 1 : 0;

    if (Vernachlaessigbar(*record)) return KOMBI_VERNACHLAESSIGBAR;

    if (Text_Vorhanden(tabelle, *record)) return KOMBI_DOPPELT;

    LAST_KOMBI_GRUPPE* g = Gruppe_fuer(tabelle, kled);
    if (g == nullptr) return KOMBI_KEIN_PLATZ;
    LAST_KOMBI* platz = nullptr;
    for (LAST_KOMBI& k : g->kombi) {
        if (k.aktiv == 0) {
            platz = &k;
            break;
        }
    }
    if (platz == nullptr) return KOMBI_KEIN_PLATZ;

    g->aktiv = 1;
    platz->kled = kled;
    platz->kopie_1 = record->kopie_1;
    platz->kopie_2 = record->kopie_2;
    platz->name = record->name;
    platz->n_yy_d = record->n_yy_d;
    platz->n_xy_d = record->n_xy_d;
    platz->q_y_d = record->q_y_d;
    platz->m_yy_d = record->m_yy_d;
    std::memcpy(platz->faktor, record->faktor, sizeof platz->faktor);
    std::memcpy(platz->int_werte, record->int_werte, sizeof platz->int_werte);
    platz->aussergewoehnlich = record->aussergewoehnlich;
    std::memcpy(platz->gamma, record->gamma, sizeof platz->gamma);
    std::memcpy(platz->psi, record->psi, sizeof platz->psi);
    std::memcpy(platz->lastfall, record->lastfall, sizeof platz->lastfall);
    // The place holds a combination now, whatever the record's own flag said.
    platz->aktiv = 1;
    return KOMBI_EINGEFUEGT;
}

int Insert_Kombination(LAST_KOMBI* record) { return Insert_Kombination(Daten.kombinationen, record); }

void Clear_Kombi_Tabelle(LAST_KOMBI_TABELLE& tabelle) {
    for (LAST_KOMBI_GRUPPE& g : tabelle.gruppe) {
        g.aktiv = 0;
        g.kled = 0;
        g.werte[0] = g.werte[1] = g.werte[2] = 0.0;
        for (LAST_KOMBI& k : g.kombi) {
            k.aussergewoehnlich = 0;
            k.kled = 0;
            k.aktiv = 0;
            k.n_yy_d = k.n_xy_d = k.q_y_d = k.m_yy_d = 0.0;
            for (int i = 0; i < KOMBI_LASTFAELLE; ++i) {
                k.lastfall[i] = -1;
                k.gamma[i] = 0.0;
                k.psi[i] = 0.0;
            }
        }
    }
}
