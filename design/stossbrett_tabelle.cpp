/*
 * Keeps the latest refusal text for each of two codes in module state, with a general sentence as
 * fallback while none is stored.
 */
#include "design/stossbrett_tabelle.h"

#include <string>

#include "foundation/core_charset.h"
#include "module_state.h"

namespace {

struct GRUENDE {
    std::string dicke;
    std::string nutzungsklasse;
};

// Every code but VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET lands in the thickness slot.
std::string& Grund_von(int code) {
    GRUENDE& g = Module_State<GRUENDE>();
    return code == VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET ? g.nutzungsklasse : g.dicke;
}

} // namespace

const char* Stossbrett_Tabelle_Grund(int code) {
    const std::string& grund = Grund_von(code);
    // The pointer aims into the stored string, so setting that slot again can invalidate it.
    if (!grund.empty()) return grund.c_str();
    if (code == VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET)
        return "der Werkstoff ist nach EN 1995-1-1, Tabelle 3.1 nicht für die Nutzungsklasse der Platten geeignet"_ct;
    return "die Dicke liegt außerhalb der Tabelle der Kennwerte seines Werkstoffs"_ct;
}

// Null empties the slot, which brings the general sentence back.
void Stossbrett_Tabelle_Grund_Setzen(int code, const char* grund) { Grund_von(code) = grund ? grund : ""; }
