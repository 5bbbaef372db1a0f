/*
 * Reads catalogue values by type code and entry index and builds the selection lists of diameters
 * and lengths from them. A type is first resolved to one of three sources: a pin-fastener table, a
 * connector table or a built-in diameter list. The value functions then check the index and return
 * 0 or 0.0 where there is nothing to read, so a caller cannot tell a missing entry from a stored
 * zero. The list functions go through the same accessors and write into lists shared by the whole
 * program, so a later call replaces the earlier contents.
 */
#include "vm_zugriff.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "mat_listen.h"
#include "vm_benutzer.h"
#include "vm_katalog.h"
#include "vm_typ.h"

namespace {

// The pin-fastener table of a type served here (the Simpson tables are not).
const VM_KATALOG* Stift_Tabelle(int type) {
    // Within these two ranges VM_Katalog_Tabelle has a table for every code. The codes 25 to 33
    // between them are connectors, dowels and bolts, which are looked up elsewhere.
    if ((type >= VM_NAGEL && type <= VM_SONDERNAGEL_3C) || (type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F))
        return VM_Katalog_Tabelle(type);
    return nullptr;
}

const VM_DURCHMESSER_LISTE* Durchmesser_Tabelle(int type) {
    if (type == VM_STABDUEBEL) return &Stabduebel_Liste;
    if (type == VM_BOLZEN) return &Bolzen_Liste;
    return nullptr;
}

// Entries a table can hold: a count read from a file never reaches past them.
int Begrenzt(int count) { return count < 0 ? 0 : (count > VM_KATALOG_MAX ? VM_KATALOG_MAX : count); }

bool Im_Bereich(int i, int n) { return i >= 0 && i < n; }

// The entry of a pin-fastener type; null for other types and entries outside the table.
const VM_STIFT* Stift(int type, int entry) {
    // The bound is the table's capacity, not its count: an index past the last counted entry but
    // below VM_KATALOG_MAX still yields a record.
    const VM_KATALOG* tab = Stift_Tabelle(type);
    if (!tab || !Im_Bereich(entry, VM_KATALOG_MAX)) return nullptr;
    return &tab->stift[entry];
}

// A field of a record by its key.
template <class R>
struct SCHLUESSEL {
    const char* key;
    // Pointer to a member, so one table of keys serves every record of type R; it can name only
    // fields of type double.
    double R::* feld;
};

// The field named key, or null.
template <class R, size_t N>
const double* Feld(const R& rec, const SCHLUESSEL<R> (&tabelle)[N], const char* key) {
    // Compares the keys one by one, and case matters: "F" is found, "f" is not. A null result
    // means an unknown key, which keeps it apart from a field holding 0.0. The key itself must not
    // be null, so the callers test it first.
    for (const SCHLUESSEL<R>& k : tabelle)
        if (std::strcmp(key, k.key) == 0) return &(rec.*k.feld);
    return nullptr;
}

constexpr SCHLUESSEL<VM_STIFT> kStiftSchluessel[] = {
    {"d", &VM_STIFT::d},           {"d1", &VM_STIFT::d1},         {"dk", &VM_STIFT::dk},
    {"ds", &VM_STIFT::ds},         {"fak_lef", &VM_STIFT::fak_lef}, {"k", &VM_STIFT::k},
    {"xLE100", &VM_STIFT::xLE100}, {"xLE200", &VM_STIFT::xLE200}, {"xGT200", &VM_STIFT::xGT200},
};

constexpr SCHLUESSEL<VM_DUEBEL> kDuebelSchluessel[] = {
    {"dc", &VM_DUEBEL::dc},         {"hc", &VM_DUEBEL::hc},         {"he", &VM_DUEBEL::he},
    {"t", &VM_DUEBEL::t},           {"r", &VM_DUEBEL::r},           {"t1", &VM_DUEBEL::t1},
    {"a1", &VM_DUEBEL::a1},         {"a2", &VM_DUEBEL::a2},         {"d1", &VM_DUEBEL::d1},
    {"d2", &VM_DUEBEL::d2},         {"d3", &VM_DUEBEL::d3},         {"d4", &VM_DUEBEL::d4},
    {"d5", &VM_DUEBEL::d5},         {"h1", &VM_DUEBEL::h1},         {"h2", &VM_DUEBEL::h2},
    {"h3", &VM_DUEBEL::h3},         {"db_min", &VM_DUEBEL::db_min}, {"db_max", &VM_DUEBEL::db_max},
    {"F", &VM_DUEBEL::F},
};

} // namespace

int VM_Katalog_Anzahl(int type) {
    // The three sources are tried in turn, and the first one that knows the type answers.
    if (const VM_KATALOG* tab = Stift_Tabelle(type)) return tab->count;
    if (const VM_DUEBEL_KATALOG* tab = VM_Duebel_Katalog_Tabelle(type)) return tab->count;
    if (const VM_DURCHMESSER_LISTE* liste = Durchmesser_Tabelle(type)) return liste->count;
    return 0;
}

int VM_Anzahl_Laengen(int type, int entry) {
    const VM_STIFT* s = Stift(type, entry);
    return s ? s->n_l : 0;
}

// The search does not stop at a hit, so the last match wins. An index of 0 can mean the first
// entry or no match; a caller that must know compares the entry's diameter itself. Connectors are
// not searched and give 0.
int VM_Index_Durchmesser(int type, double value) {
    int index = 0;
    if (const VM_KATALOG* tab = Stift_Tabelle(type)) {
        for (int i = 0; i < Begrenzt(tab->count); ++i)
            if (std::fabs(tab->stift[i].d - value) < 0.001) index = i;
    } else if (const VM_DURCHMESSER_LISTE* liste = Durchmesser_Tabelle(type)) {
        for (int i = 0; i < Begrenzt(liste->count); ++i)
            if (std::fabs(liste->d[i] - value) < 0.001) index = i;
    }
    return index;
}

// Bounded both by the entry's own number of lengths and by the size of the array, so a larger n_l
// cannot lead past its end. For a stored length of 80, a value of 80.005 matches and 80.02 does
// not.
int VM_Index_Laenge(int type, int entry, double value) {
    const VM_STIFT* s = Stift(type, entry);
    int index = 0;
    if (s)
        for (int j = 0; j < s->n_l && j < VM_LAENGEN_MAX; ++j)
            if (std::fabs(s->l[j] - value) < 0.01) index = j;
    return index;
}

// As with entries, j is checked against the array size and not against n_l; VM_Anzahl_Laengen
// tells how many lengths count.
double VM_Laenge(int type, int entry, int j) {
    const VM_STIFT* s = Stift(type, entry);
    return (s && Im_Bereich(j, VM_LAENGEN_MAX)) ? s->l[j] : 0.0;
}

double VM_Laenge_ef(int type, int entry, int j) {
    const VM_STIFT* s = Stift(type, entry);
    return (s && Im_Bereich(j, VM_LAENGEN_MAX)) ? s->l_ef[j] : 0.0;
}

double VM_Stift_Wert(int type, int entry, const char* key) {
    const VM_STIFT* s = Stift(type, entry);
    if (!s || !key) return 0.0;
    if (const double* wert = Feld(*s, kStiftSchluessel, key)) return *wert;
    // The number of lengths is not in the key table and is compared by itself, then returned as a
    // double.
    if (std::strcmp(key, "n_l") == 0) return s->n_l;
    return 0.0;
}

double VM_Duebel_Wert(int type, int entry, const char* key) {
    const VM_DUEBEL_KATALOG* tab = VM_Duebel_Katalog_Tabelle(type);
    if (!tab || !key || !Im_Bereich(entry, VM_KATALOG_MAX)) return 0.0;
    const double* wert = Feld(tab->duebel[entry], kDuebelSchluessel, key);
    return wert ? *wert : 0.0;
}

// For connectors the value goes through VM_Duebel_Wert, which also checks the entry index.
double VM_Durchmesser(int type, int entry) {
    if (const VM_STIFT* s = Stift(type, entry)) return s->d;
    if (VM_Duebel_Katalog_Tabelle(type)) return VM_Duebel_Wert(type, entry, "dc");
    if (const VM_DURCHMESSER_LISTE* liste = Durchmesser_Tabelle(type))
        return Im_Bereich(entry, VM_KATALOG_MAX) ? liste->d[entry] : 0.0;
    return 0.0;
}

namespace {

// The other selection lists exist before a catalogue list is filled.
void Listen_Sicherstellen() {
    Assy_Kopf_Liste();
    Spax_Kopf_Liste();
    Ensure_Mat_Listen();
}

// Fills n items of list `welche` with the colour and the texts that text(i) writes.
template <class TEXT>
PS_LIST_ITEM* Liste_Fuellen(int welche, int n, int colour, int* count, TEXT text) {
    // Has to run before the list is fetched and filled.
    Listen_Sicherstellen();
    PS_LIST_ITEM* liste = Mat_Katalog_Liste(welche);
    if (count) *count = n;
    // With nothing to fill, the list is returned with its earlier items; a caller must go by
    // *count and not by the texts it finds.
    if (n <= 0 || !liste) return liste;
    // Keeps the loop within the items and text buffers of the list.
    if (n > MAT_KATALOG_EINTRAEGE) n = MAT_KATALOG_EINTRAEGE;
    for (int i = 0; i < n; ++i) {
        char* puffer = Mat_Katalog_Text(welche, i);
        text(puffer, i);
        liste[i].colour = colour;
        liste[i].text = puffer;
    }
    return liste;
}

// Serves both diameter lists, which differ only in the list number passed on.
PS_LIST_ITEM* Durchmesser_Fuellen(int welche, int type, int colour, int* count) {
    return Liste_Fuellen(welche, VM_Katalog_Anzahl(type), colour, count, [type](char* puffer, int i) {
        // Padded to six places with two decimals, so the numbers line up: 8 gives "  8.00 mm" and
        // 12.5 gives " 12.50 mm".
        std::snprintf(puffer, MAT_KATALOG_TEXT, "%6.2lf mm", VM_Durchmesser(type, i));
    });
}

} // namespace

PS_LIST_ITEM* VM_Laengen_Liste(int type, int entry, int colour, int* count) {
    return Liste_Fuellen(MAT_KATALOG_LAENGEN, VM_Anzahl_Laengen(type, entry), colour, count,
                         [type, entry](char* puffer, int i) {
                             // Whole millimetres in three places: 80 gives " 80 mm", 120 gives
                             // "120 mm".
                             std::snprintf(puffer, MAT_KATALOG_TEXT, "%3.0lf mm", VM_Laenge(type, entry, i));
                         });
}

PS_LIST_ITEM* VM_Durchmesser_Liste(int type, int colour, int* count) {
    return Durchmesser_Fuellen(MAT_KATALOG_DURCHMESSER, type, colour, count);
}

// Fills a list separate from that of VM_Durchmesser_Liste, so two types can be offered at the same
// time.
PS_LIST_ITEM* VM_Durchmesser_Liste2(int type, int colour, int* count) {
    return Durchmesser_Fuellen(MAT_KATALOG_DURCHMESSER2, type, colour, count);
}
