/*
 * Gives access to the built-in CLT catalogue by line and product index. Every function reaches a
 * line through Linie, which builds the catalogue when needed and checks the index, so callers need
 * no set-up call. Records are returned as pointers into the catalogue, while names are copied into
 * static buffers.
 */
#include "clt/clt_access.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kKeinHersteller = "nicht definierter Hersteller";
constexpr const char* kKeinTyp = "nicht definierter Typ";

CLT_LINE* Linie(int linie) {
    Bsph_Katalog_Init_If_Needed();
    // The cast turns a negative index into a very large one, so a single comparison rejects both
    // ends.
    if (static_cast<unsigned>(linie) >= static_cast<unsigned>(BSPH_LINIEN_ANZAHL)) return nullptr;
    return Bsph_Linien[linie];
}

} // namespace

CLT_LINE* Bsph_Get_Hersteller(int linie) { return Linie(linie); }

CLT_LAYUP* Bsph_Get_Typ(int linie, int typ) {
    CLT_LINE* l = Linie(linie);
    // The product limit belongs to the line, so the line has to be resolved first.
    if (l == nullptr || typ < 0 || typ >= l->anzahl_typen) return nullptr;
    return &l->typen[typ];
}

const char* Bsph_Hersteller_Name(int linie) {
    static char puffer[256];
    const CLT_LINE* l = Linie(linie);
    std::snprintf(puffer, sizeof puffer, "%s", l != nullptr ? l->name : kKeinHersteller);
    return puffer;
}

const char* Bsph_Typ_Name(int linie, int typ) {
    static char puffer[256];
    const CLT_LAYUP* a = Bsph_Get_Typ(linie, typ);
    std::snprintf(puffer, sizeof puffer, "%s", a != nullptr ? a->name : kKeinTyp);
    return puffer;
}

int Bsph_Max_Hersteller_Laenge() {
    int laenge = 0;
    for (int i = 0; i < BSPH_LINIEN_ANZAHL; ++i) {
        const CLT_LINE* l = Linie(i);
        if (l == nullptr) continue;
        // Counts bytes of the stored name, not of the copy in the buffer.
        const int n = static_cast<int>(std::strlen(l->name));
        if (n > laenge) laenge = n;
    }
    return laenge;
}

double Bsph_Linie_Dicke_Min(int linie) {
    const CLT_LINE* l = Linie(linie);
    return l != nullptr ? l->dicke_min : -1.0;
}

double Bsph_Linie_Dicke_Max(int linie) {
    const CLT_LINE* l = Linie(linie);
    return l != nullptr ? l->dicke_max : -1.0;
}

int Bsph_Linie_Anzahl(int linie) {
    const CLT_LINE* l = Linie(linie);
    return l != nullptr ? l->anzahl_typen : 0;
}
