#include "design/berechnung.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "design/kombi_tabelle.h"
#include "design/kombinationen.h"
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/vm_meldungen.h"
#include "design/ec5_anhang.h"
#include "design/nachweis_abbruch_grund.h"
#include "design/stossbrett_tabelle_pruefen.h"
#include "design/blech_abstaende.h"
#include "design/holz_abstaende.h"
#include "nad/nad_factor_check.h"
#include "foundation/core_charset.h"

bool Lastkomponente_Getragen(STOSSTYP typ, bool brett_nadelholz, int vm_typ, LAST_KOMPONENTE komponente) {
    const bool brett = Ist_Brettstoss(typ);
    const bool xfix = typ == STOSSTYP_XFIX_C45 || typ == STOSSTYP_XFIX_C90;
    switch (komponente) {
    case KOMPONENTE_N_XY: return true;
    case KOMPONENTE_Q_Y: return !((brett && vm_typ == VM_NAGEL) || typ == STOSSTYP_VOVO90 || xfix);
    case KOMPONENTE_N_YY: return !((brett && brett_nadelholz) || typ == STOSSTYP_VOVO90);
    case KOMPONENTE_M_YY: return !((brett && brett_nadelholz) || typ == STOSSTYP_VOVO90 || xfix);
    }
    return true;
}

void Lastkomponenten_Entfernen(FRAM52_DATA& d) {
    const int typ = d.stoss.stosstyp;
    const bool nadelholz = d.stoss.brett_mat_typ == MAT_NADELHOLZ;
    auto getragen = [&](LAST_KOMPONENTE k) { return Lastkomponente_Getragen(typ, nadelholz, d.vm.typ, k); };
    const bool ohne_q = !getragen(KOMPONENTE_Q_Y);
    const bool ohne_n = !getragen(KOMPONENTE_N_YY);
    const bool ohne_m = !getragen(KOMPONENTE_M_YY);
    for (FUGEN_LASTFALL& lf : d.lastfaelle) {
        if (ohne_q) lf.q_y = 0.0;
        if (ohne_n) lf.n_yy = 0.0;
        if (ohne_m) lf.m_yy = 0.0;
    }
}

int Lastkomponenten_Abgelehnt(const FRAM52_DATA& d, LASTKOMPONENTE_ABGELEHNT* liste, int max) {
    const bool nadelholz = d.stoss.brett_mat_typ == MAT_NADELHOLZ;
    int n = 0;
    for (int i = 0; i < d.lastfaelle.size(); ++i) {
        const FUGEN_LASTFALL& lf = d.lastfaelle[i];
        if (lf.aktiv == 0) continue;
        const std::pair<LAST_KOMPONENTE, double> komponenten[] = {
            {KOMPONENTE_N_YY, lf.n_yy}, {KOMPONENTE_M_YY, lf.m_yy}, {KOMPONENTE_Q_Y, lf.q_y}};
        for (const auto& [k, wert] : komponenten) {
            // A value that is not a number is no zero either.
            if (!(std::fabs(wert) <= LASTKOMPONENTE_NULL) &&
                !Lastkomponente_Getragen(d.stoss.stosstyp, nadelholz, d.vm.typ, k)) {
                if (liste && n < max) liste[n] = {i, k, wert};
                ++n;
            }
        }
    }
    return n;
}

double Schraubenkreuz_Winkel(const FRAM52_DATA& d) {
    return (d.platte1.decklage_quer == 1 || d.platte2.decklage_quer == 1) ? 0.0 : 90.0;
}

double Nachweis_Winkel(const FRAM52_DATA& d) {
    switch (d.stoss.stosstyp) {
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN:
    case STOSSTYP_BRETT_BEIDSEITIG: return BRETT_VM_WINKEL;
    case STOSSTYP_VGS45: return Schraubenkreuz_Winkel(d);
    default: return 0.0;
    }
}

namespace {

int Routine_Des_Typs(FRAM52_DATA& d) {
    const double winkel = Nachweis_Winkel(d);
    switch (d.stoss.stosstyp) {
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN: return d.Tragfaehigkeit_vmDecklageEinseitig(winkel);
    case STOSSTYP_BRETT_BEIDSEITIG: return d.Tragfaehigkeit_vmDecklageBeidseitig(winkel);
    case STOSSTYP_VOVO90: return d.Tragfaehigkeit_RothoBlaasSLOT();
    case STOSSTYP_XFIX_C45:
    case STOSSTYP_XFIX_C90: return d.Tragfaehigkeit_X_FIX_C(d.stoss.stosstyp);
    case STOSSTYP_VGS45: return d.Tragfaehigkeit_Vollgewindeschrauben(winkel);
    default: return VM_MELDUNG_KEINE;
    }
}

} // namespace

void Ergebnisbloecke_Leeren(FRAM52_DATA& d) {
    const int anordnung = d.erg_vm_beidseitig.anordnung;
    d.erg_slot = ERGEBNIS_SLOT{};
    d.erg_xfix = ERGEBNIS_XFIX{};
    d.erg_vgs = ERGEBNIS_VGS{};
    d.erg_vm_einseitig = ERGEBNIS_VM_EINSEITIG{};
    d.erg_vm_beidseitig = ERGEBNIS_VM_BEIDSEITIG{};
    d.erg_brett_einseitig = ERGEBNIS_BRETT_EINSEITIG{};
    d.erg_brett_beidseitig = ERGEBNIS_BRETT_BEIDSEITIG{};
    d.erg_vm_beidseitig.anordnung = anordnung;
}

int Fuge_Vorpruefen(const FRAM52_DATA& d) {
    if (const int brett = Stossbrett_Tabelle_Pruefen(d)) return brett;
    if (const int blech = Blech_Abstaende_Pruefen(d)) return blech;
    return Holz_Abstaende_Pruefen(d);
}

int Verbindungsmittel_Tragfaehigkeit(FRAM52_DATA& d) { return Routine_Des_Typs(d); }

int Verbindung_Tragfaehigkeit(FRAM52_DATA& d) {
    const int code = Routine_Des_Typs(d);
    // A board outside its material's tables carries nothing, and neither do the fasteners
    // in it: the joint is refused as the calculation refuses it. The fastener's
    // characteristic values are filled all the same.
    if (const int vorpruefung = Fuge_Vorpruefen(d)) return vorpruefung;
    return code;
}

bool Lasten_Abgelehnt(int code) {
    return code == VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN || code == VM_KEIN_LASTFALL_AKTIV || code == VM_KEINE_KOMBINATION;
}

bool Nachweis_Code_Gueltig(int code) { return code == VM_MELDUNG_KEINE || code >= VM_HINWEIS_MIN; }

void Nachweis_Ergebnis_Eintragen(FRAM52_DATA& d, const char* name, double u_max) {
    // A utilisation that is no finite number is no result: the verification counts as
    // not carried out (it has no entry), and with it the joint as not verified.
    if (!std::isfinite(u_max)) return;
    NACHWEIS_ERGEBNIS e;
    e.name = CText_to_QString(name);
    e.ausnutzung = u_max;
    e.flag = 0;
    d.ergebnisse.append(e);
    if (u_max > d.max_ausnutzung) d.max_ausnutzung = u_max;
}

namespace {

// Takes the result of a verification that ran to its end: an entry with its utilisation,
// or, when that is no finite number, the refusal `abbruch` in the loop's code (*code)
// with its reason. Returns the code the verification leaves.
int Nachweis_Aufnehmen(FRAM52_DATA& d, int* code, int abbruch, const char* name, double u_max) {
    if (std::isfinite(u_max)) {
        Nachweis_Ergebnis_Eintragen(d, name, u_max);
        return *code;
    }
    *code = abbruch;
    Nachweis_Abbruch_Begruenden(d, abbruch);
    return abbruch;
}

} // namespace

int FRAM52_DATA::calculate() {
    if (berechnet) return BERECHNUNG_AKTUELL;

    ergebnisse.clear();
    max_ausnutzung = 0.0;
    Clear_Kombi_Tabelle(kombinationen);

    // A refused joint keeps the refusal's code for both loops; nothing is verified, and
    // nothing of an earlier run stays in the result blocks. The fastener's characteristic
    // values are this joint's all the same, as the window and the report's input chapter
    // show them.
    const auto ablehnen = [this](int code) {
        Ergebnisbloecke_Leeren(*this);
        Routine_Des_Typs(*this);
        code_verbindung = code;
        code_stossbrett = code;
        berechnet = true;
        return code;
    };

    // A factor of the annex outside its range (a γM of 0.01 would pass any joint, one of
    // −1 or NaN turn the steel plate's utilisation into 0) is no basis of a verification;
    // annex files holding one are refused on load already.
    if (Check_NAD_Factors(Act_NAD_EC5, Act_NAD_EC3, Act_NAD_EC9, nullptr) != nullptr)
        return ablehnen(VM_ANHANGSWERT_UNZULAESSIG);

    // A board whose thickness or service class its material's values do not cover would
    // be verified with strengths or a k_mod of 0: the joint is refused with the table. A
    // steel or aluminium plate whose fasteners stand closer than the spacings its bearing
    // rests on has no bearing by EN: refused with the distance.
    if (const int vorpruefung = Fuge_Vorpruefen(*this)) return ablehnen(vorpruefung);

    // A force the connection does not transfer is not dropped without a word: the joint
    // is not verified until the load cases no longer hold it.
    if (Lastkomponenten_Abgelehnt(*this, nullptr, 0) > 0) return ablehnen(VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN);

    // Without an active load case there is no combination, and without one nothing to
    // verify: no verdict, not a pass at 0 %.
    bool aktiv = false;
    for (const FUGEN_LASTFALL& lf : lastfaelle) aktiv = aktiv || lf.aktiv != 0;
    if (!aktiv) return ablehnen(VM_KEIN_LASTFALL_AKTIV);

    // The combinations hold what the connection transfers (what is left of the other
    // components is below the threshold); the load cases keep the values as entered.
    std::vector<std::array<double, 3>> eingabe;
    for (const FUGEN_LASTFALL& lf : lastfaelle) eingabe.push_back({lf.n_yy, lf.q_y, lf.m_yy});
    Lastkomponenten_Entfernen(*this);
    Generate_Kombinationen(*this);
    Generate_Kombinationen_Erdbeben(*this);
    for (size_t i = 0; i < eingabe.size() && i < static_cast<size_t>(lastfaelle.size()); ++i) {
        FUGEN_LASTFALL& lf = lastfaelle[static_cast<int>(i)];
        lf.n_yy = eingabe[i][0];
        lf.q_y = eingabe[i][1];
        lf.m_yy = eingabe[i][2];
    }
    bool kombiniert = false;
    for (const LAST_KOMBI_GRUPPE& gruppe : kombinationen.gruppe)
        for (const LAST_KOMBI& k : gruppe.kombi) kombiniert = kombiniert || (gruppe.aktiv != 0 && k.aktiv != 0);
    if (!kombiniert) return ablehnen(VM_KEINE_KOMBINATION);

    code_verbindung = VM_MELDUNG_KEINE;
    code_stossbrett = VM_MELDUNG_KEINE;
    int code = 0;
    switch (stoss.stosstyp) {
    case STOSSTYP_VOVO90:
        code = code_verbindung = Nachweis_RothoBlaasSLOT();
        if (Nachweis_Code_Gueltig(code))
            code = Nachweis_Aufnehmen(*this, &code_verbindung, VM_NACHWEIS_UNENDLICH, "Rothoblaas VOVO 90"_ct,
                                      erg_slot.u_max);
        break;
    case STOSSTYP_XFIX_C45:
    case STOSSTYP_XFIX_C90:
        code = code_verbindung = Nachweis_X_FIX_C();
        if (Nachweis_Code_Gueltig(code))
            code = Nachweis_Aufnehmen(*this, &code_verbindung, VM_NACHWEIS_UNENDLICH,
                                      stoss.stosstyp == STOSSTYP_XFIX_C45 ? "X-FIX C 45"_ct : "X-FIX C 90"_ct,
                                      erg_xfix.u_max);
        break;
    case STOSSTYP_VGS45:
        code = code_verbindung = Nachweis_Vollgewindeschrauben(Nachweis_Winkel(*this));
        if (Nachweis_Code_Gueltig(code))
            code = Nachweis_Aufnehmen(*this, &code_verbindung, VM_NACHWEIS_UNENDLICH,
                                      "Vollgewindeschrauben unter 45°"_ct, erg_vgs.u_max);
        break;
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN:
        // A fastener loop that stops leaves out its entry; the board is verified anyway.
        code_verbindung = Nachweis_vmDecklageEinseitig();
        if (Nachweis_Code_Gueltig(code_verbindung))
            Nachweis_Aufnehmen(*this, &code_verbindung, VM_NACHWEIS_UNENDLICH, "Verbindungsmittel"_ct,
                               erg_vm_einseitig.u_max);
        code = code_stossbrett = Nachweis_DecklageEinseitig();
        if (Nachweis_Code_Gueltig(code))
            code = Nachweis_Aufnehmen(*this, &code_stossbrett, VM_BRETT_NACHWEIS_UNENDLICH, "Stoßbrett"_ct,
                                      erg_brett_einseitig.u_max);
        break;
    case STOSSTYP_BRETT_BEIDSEITIG:
        code_verbindung = Nachweis_vmDecklageBeidseitig();
        if (Nachweis_Code_Gueltig(code_verbindung))
            Nachweis_Aufnehmen(*this, &code_verbindung, VM_NACHWEIS_UNENDLICH, "Verbindungsmittel"_ct,
                               erg_vm_beidseitig.u_max);
        code = code_stossbrett = Nachweis_DecklageBeidseitig();
        if (Nachweis_Code_Gueltig(code))
            code = Nachweis_Aufnehmen(*this, &code_stossbrett, VM_BRETT_NACHWEIS_UNENDLICH, "Stoßbrett"_ct,
                                      erg_brett_beidseitig.u_max);
        break;
    default:
        break;
    }
    // Fasteners that could not be verified refuse the joint, also where the board could.
    if (Nachweis_Code_Gueltig(code) && code_verbindung == VM_NACHWEIS_UNENDLICH) code = VM_NACHWEIS_UNENDLICH;

    berechnet = true;
    return code;
}
