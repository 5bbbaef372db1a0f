/*
 * Holds the latest refusal text for the splice board and for the connection in module state; the
 * getter hands out pointers into the stored strings.
 */
#include "design/nachweis_abbruch.h"

#include <string>

#include "foundation/core_charset.h"
#include "module_state.h"

namespace {

struct ABBRUCH {
    std::string name;
    std::string grund;
};

struct ABBRUECHE {
    ABBRUCH verbindung;
    ABBRUCH brett;
};

// Every code except VM_BRETT_NACHWEIS_UNENDLICH lands in the connection's record, unknown ones
// included.
ABBRUCH& Abbruch_von(int code) {
    ABBRUECHE& a = Module_State<ABBRUECHE>();
    return code == VM_BRETT_NACHWEIS_UNENDLICH ? a.brett : a.verbindung;
}

} // namespace

void Nachweis_Abbruch_Setzen(int code, const char* name, const char* grund) {
    ABBRUCH& a = Abbruch_von(code);
    a.name = name ? name : "";
    a.grund = grund && *grund ? grund : NACHWEIS_ABBRUCH_ALLGEMEIN;
}

NACHWEIS_ABBRUCH Nachweis_Abbruch(int code) {
    const ABBRUCH& a = Abbruch_von(code);
    // An empty name marks the record as unset, so a reason stored without a name is never
    // returned.
    if (a.name.empty()) {
        const bool brett = code == VM_BRETT_NACHWEIS_UNENDLICH;
        return {brett ? "Stoßbrett"_ct : "Verbindungsmittel", NACHWEIS_ABBRUCH_ALLGEMEIN};
    }
    return {a.name.c_str(), a.grund.c_str()};
}
