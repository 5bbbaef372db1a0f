// Whether a verification of the joint was carried out, and what the report prints when
// it was not.
//
// The calculation leaves a verification that it could not carry out out of the result
// list (its code is not kept); the main window keeps the fastener choice's error code
// as the input-check code, which stops every verification of a fastener. A report must
// not print an old table or say "ok." for such a verification.
#include <cstdio>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "design/berechnung.h"
#include "design/vm_meldungen.h"
#include "fram52_results.h"
#include "lqt_codes.h"
#include "lqt_text.h"

namespace {

// Name of the chapter's entry in the result list, as the calculation gives it.
const char* Eintrag_Name(const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel) {
    switch (kapitel) {
    case KAPITEL_VM_EINSEITIG:
    case KAPITEL_VM_BEIDSEITIG: return "Verbindungsmittel";
    case KAPITEL_BRETT_EINSEITIG:
    case KAPITEL_BRETT_BEIDSEITIG: return "Stoßbrett"_ct;
    case KAPITEL_SLOT: return "Rothoblaas VOVO 90";
    case KAPITEL_XFIX: return d.stoss.stosstyp == STOSSTYP_XFIX_C45 ? "X-FIX C 45" : "X-FIX C 90";
    case KAPITEL_VGS: return "Vollgewindeschrauben unter 45°"_ct;
    }
    return "";
}

// The chapters whose verification uses the chosen fastener.
bool Mit_Verbindungsmittel(NACHWEIS_KAPITEL kapitel) {
    return kapitel == KAPITEL_VM_EINSEITIG || kapitel == KAPITEL_VM_BEIDSEITIG || kapitel == KAPITEL_VGS;
}

bool Hat_Eintrag(const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel) {
    const QString name = CText_to_QString(Eintrag_Name(d, kapitel));
    for (const NACHWEIS_ERGEBNIS& e : d.ergebnisse)
        if (e.name == name) return true;
    return false;
}

bool Fehlercode(int code) { return code > VM_MELDUNG_KEINE && code <= VM_FEHLER_MAX; }

} // namespace

const char* Nachweis_Fehlertext(const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel) {
    static char text[VM_MELDUNG_TEXT_GROESSE];
    if (Mit_Verbindungsmittel(kapitel) && Fehlercode(d.pruefcode)) {
        const char* meldung = VM_Fehlertext(d.pruefcode);
        std::snprintf(text, sizeof text, "%s", meldung ? meldung : "");
        return text;
    }
    if (Hat_Eintrag(d, kapitel)) return nullptr;
    std::snprintf(text, sizeof text, "%s", "Die Berechnung hat für diesen Nachweis kein Ergebnis geliefert."_ct);
    return text;
}

bool Nachweis_Nicht_Gefuehrt(FILE* f, const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel) {
    const char* grund = Nachweis_Fehlertext(d, kapitel);
    if (!grund) return false;
    Lqt_Paragraph(f, LQT_IC_BOLD "Der Nachweis kann nicht geführt werden ==>" LQT_IC_REGULAR ""_ct);
    Lqt_Paragraph(f, "%s", grund);
    return true;
}

bool Nachweise_Gefuehrt(const FRAM52_DATA& d) {
    auto gefuehrt = [&](NACHWEIS_KAPITEL k) { return Nachweis_Fehlertext(d, k) == nullptr; };
    switch (d.stoss.stosstyp) {
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN: return gefuehrt(KAPITEL_VM_EINSEITIG) && gefuehrt(KAPITEL_BRETT_EINSEITIG);
    case STOSSTYP_BRETT_BEIDSEITIG: return gefuehrt(KAPITEL_VM_BEIDSEITIG) && gefuehrt(KAPITEL_BRETT_BEIDSEITIG);
    case STOSSTYP_VOVO90: return gefuehrt(KAPITEL_SLOT);
    case STOSSTYP_XFIX_C45:
    case STOSSTYP_XFIX_C90: return gefuehrt(KAPITEL_XFIX);
    case STOSSTYP_VGS45: return gefuehrt(KAPITEL_VGS);
    default: return false;
    }
}
