// Whether a verification of the joint was carried out, and what the report prints when
// it was not.
//
// The calculation leaves a verification that it could not carry out out of the result
// list and keeps the code of the loop that stopped; the main window keeps the fastener
// choice's error code as the input-check code, which stops every verification of a
// fastener. A report must not print an old table or say "ok." for such a verification.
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

// The code that the loop of the chapter's verification returned in the last calculation.
int Schleifen_Code(const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel) {
    const bool brett = kapitel == KAPITEL_BRETT_EINSEITIG || kapitel == KAPITEL_BRETT_BEIDSEITIG;
    return brett ? d.code_stossbrett : d.code_verbindung;
}

const char* Grund(int code) {
    static char text[VM_MELDUNG_TEXT_GROESSE];
    const char* meldung = VM_Fehlertext(code);
    std::snprintf(text, sizeof text, "%s", meldung ? meldung : "");
    return text;
}

} // namespace

const char* Nachweis_Fehlertext(const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel) {
    if (Mit_Verbindungsmittel(kapitel) && Fehlercode(d.pruefcode)) return Grund(d.pruefcode);
    if (Hat_Eintrag(d, kapitel)) return nullptr;
    const int code = Schleifen_Code(d, kapitel);
    if (Fehlercode(code)) return Grund(code);
    return "Die Berechnung hat für diesen Nachweis kein Ergebnis geliefert."_ct;
}

bool Nachweis_Nicht_Gefuehrt(FILE* f, const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel) {
    const char* grund = Nachweis_Fehlertext(d, kapitel);
    if (!grund) return false;
    Lqt_Paragraph(f, LQT_IC_BOLD "Der Nachweis kann nicht geführt werden ==>" LQT_IC_REGULAR ""_ct);
    Lqt_Paragraph(f, "%s", grund);
    return true;
}

int Stoss_Kapitel(int stosstyp, NACHWEIS_KAPITEL kapitel[2]) {
    switch (stosstyp) {
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN:
        kapitel[0] = KAPITEL_VM_EINSEITIG;
        kapitel[1] = KAPITEL_BRETT_EINSEITIG;
        return 2;
    case STOSSTYP_BRETT_BEIDSEITIG:
        kapitel[0] = KAPITEL_VM_BEIDSEITIG;
        kapitel[1] = KAPITEL_BRETT_BEIDSEITIG;
        return 2;
    case STOSSTYP_VOVO90: kapitel[0] = KAPITEL_SLOT; return 1;
    case STOSSTYP_XFIX_C45:
    case STOSSTYP_XFIX_C90: kapitel[0] = KAPITEL_XFIX; return 1;
    case STOSSTYP_VGS45: kapitel[0] = KAPITEL_VGS; return 1;
    default: return 0;
    }
}

bool Nachweise_Gefuehrt(const FRAM52_DATA& d) {
    NACHWEIS_KAPITEL kapitel[2];
    const int n = Stoss_Kapitel(d.stoss.stosstyp, kapitel);
    for (int i = 0; i < n; ++i)
        if (Nachweis_Fehlertext(d, kapitel[i]) != nullptr) return false;
    return n > 0;
}
