/*
 * Copies the catalogue's names into static arrays and hands out list items that point at these
 * copies. Each provider first has the copies built if the flag is still 0, then writes the
 * caller's state into the items and returns the array itself. The arrays are shared between calls,
 * so a later call with another state also changes a list that an earlier caller still holds.
 */
#include "clt/clt_choice_lists.h"

#include <cstdio>

#include "clt/clt_catalogue.h"

namespace {

constexpr int kHerstellerBreite = 18;
constexpr int kTypBreite = 13;
constexpr int kTextLaenge = CLT_NAME_LAENGE;  // a product name fits whole

// The texts live in static storage: copies that no rebuild of the catalogue touches
// and that can never fail to be made.
char g_hersteller_texte[BSPH_LINIEN_ANZAHL][kTextLaenge];
char g_typ_texte[BSPH_LINIEN_ANZAHL][BSPH_MAX_TYPEN][kTextLaenge];

BSPH_LIST_ITEM g_hersteller[BSPH_LINIEN_ANZAHL];
BSPH_LIST_ITEM_INDEX g_hersteller_index[BSPH_LINIEN_ANZAHL];
BSPH_LIST_ITEM g_typen[BSPH_LINIEN_ANZAHL][BSPH_MAX_TYPEN];
int g_erstellt = 0;

void Listen_Sicherstellen() {
    if (g_erstellt == 0) Init_Bsph_Listen();
}

} // namespace

void Init_Bsph_Listen() {
    // The product loop below follows the pointers in Bsph_Linien, so the catalogue has to be set
    // up first.
    Bsph_Katalog_Init_If_Needed();
    for (int i = 0; i < BSPH_LINIEN_ANZAHL; ++i) {
        std::snprintf(g_hersteller_texte[i], kTextLaenge, "%s", Bsph_Linien_Daten[i].listen_name);
        g_hersteller[i].text = g_hersteller_texte[i];
    }
    for (int i = 0; i < BSPH_LINIEN_ANZAHL; ++i) {
        const CLT_LINE* l = Bsph_Linien[i];
        for (int t = 0; t < l->anzahl_typen; ++t) {
            std::snprintf(g_typ_texte[i][t], kTextLaenge, "%s", l->typen[t].name);
            g_typen[i][t].text = g_typ_texte[i][t];
        }
    }
    // Set last, after both loops have filled every text pointer that the providers hand out.
    g_erstellt = 1;
}

int Bsph_Listen_Erstellt() { return g_erstellt; }

BSPH_LIST_ITEM_INDEX* Bsph_Hersteller_Liste_Index(int* breite, int* anzahl, int state) {
    Listen_Sicherstellen();
    // Init_Bsph_Listen does not fill this array, so whole entries are written here, sharing the
    // texts of g_hersteller.
    for (int i = 0; i < BSPH_LINIEN_ANZAHL; ++i)
        g_hersteller_index[i] = BSPH_LIST_ITEM_INDEX{state, g_hersteller_texte[i], i};
    if (breite) *breite = kHerstellerBreite;
    if (anzahl) *anzahl = BSPH_LINIEN_ANZAHL;
    return g_hersteller_index;
}

BSPH_LIST_ITEM* Bsph_Hersteller_Liste(int* breite, int* anzahl, int state) {
    Listen_Sicherstellen();
    for (BSPH_LIST_ITEM& e : g_hersteller) e.colour = state;
    if (breite) *breite = kHerstellerBreite;
    if (anzahl) *anzahl = BSPH_LINIEN_ANZAHL;
    return g_hersteller;
}

BSPH_LIST_ITEM* Bsph_Typ_Liste(int linie, int* breite, int* anzahl, int state) {
    if (breite) *breite = kTypBreite;
    Listen_Sicherstellen();
    // The cast turns a negative index into a very large number, so one comparison rejects both −1
    // and 24.
    if (static_cast<unsigned>(linie) >= static_cast<unsigned>(BSPH_LINIEN_ANZAHL)) {
        if (anzahl) *anzahl = 0;
        return nullptr;
    }
    const int n = Bsph_Linien[linie]->anzahl_typen;
    for (int t = 0; t < n; ++t) g_typen[linie][t].colour = state;
    if (anzahl) *anzahl = n;
    return g_typen[linie];
}
