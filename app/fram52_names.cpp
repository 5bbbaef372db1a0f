/*
 * Translates stored integer codes into the German texts shown to the user, turns some of those
 * texts back into codes, finds the layup a plate uses and sets starting values for three data
 * structures. The reverse lookups fall back to 0, which is also a real code, so a caller cannot
 * tell unknown text from the first entry.
 */
#include "app/fram52_names.h"

#include "app/druckeinstellungen.h"
#include "app/platte_data.h"
#include "app/stoss_data.h"
#include "clt/clt_access.h"

namespace {

// Class 5 when short and very short loads are not combined.
QString KLED_5_Ohne() { return QStringLiteral("--------------"); }

} // namespace

QString Lastart_Name(int code) {
    switch (code) {
    case 0: return QStringLiteral("Eigengewicht");
    case 1: return QStringLiteral("ständige Lasten");
    case 2: return QStringLiteral("Nutzlasten");
    case 3: return QStringLiteral("Schnee");
    case 4: return QStringLiteral("Wind");
    case 5: return QStringLiteral("Erdbeben");
    default: return QString();
    }
}

QString KLED_Text(int code, bool kurz_sehr_kurz) {
    switch (code) {
    case 0: return QStringLiteral("ständig");
    case 1: return QStringLiteral("lang");
    case 2: return QStringLiteral("mittel");
    case 3: return QStringLiteral("kurz");
    case 4: return QStringLiteral("sehr kurz");
    case 5: return kurz_sehr_kurz ? QStringLiteral("kurz/sehr kurz") : KLED_5_Ohne();
    case 6: return QStringLiteral("außergewöhnlich");
    case 7: return QStringLiteral("Erdbeben");
    case 8: return QStringLiteral("frei");
    default: return QString();
    }
}

int KLED_Index(const QString& text) {
    // Tested apart because the loop below asks for the texts with the flag set and so never meets
    // the hyphens.
    if (text.compare(KLED_5_Ohne(), Qt::CaseInsensitive) == 0) return 5;
    // Whole texts are compared, so "KURZ" passes codes 0 to 2 and gives 3, not 5. A new class
    // needs this bound raised too.
    for (int code = 0; code <= 8; ++code)
        if (text.compare(KLED_Text(code, true), Qt::CaseInsensitive) == 0) return code;
    return 0;
}

QString Richtung_Name(int direction) {
    return direction == 1 ? QStringLiteral("y-Richtung") : QStringLiteral("x-Richtung");
}

int Richtung_Index(const QString& text) {
    if (text.compare(QStringLiteral("x-Richtung"), Qt::CaseInsensitive) == 0) return 0;
    if (text.compare(QStringLiteral("y-Richtung"), Qt::CaseInsensitive) == 0) return 1;
    return 0;
}

QString Pruefcode_Text(int code) {
    switch (code) {
    case 6: return QStringLiteral("Verbindungsmittel zu kurz");
    case 11: return QStringLiteral("Verbindungsmittel zu lang");
    case 158:
    case 159: return QStringLiteral("Lochleibungsspannung nicht ermittelbar");
    default: return QString();
    }
}

CLT_LAYUP* Get_Plattenaufbau(const PLATTE_DATA* platte) {
    // Points into the plate itself: the result lives no longer than the plate, and writing through
    // it changes the plate despite the const parameter.
    if (platte->benutzerdefiniert) return const_cast<CLT_LAYUP*>(&platte->aufbau);
    return Bsph_Get_Typ(platte->linie, platte->produkt);
}

CLT_LAYUP* PLATTE_DATA::Plattenaufbau() { return Get_Plattenaufbau(this); }

void PLATTE_DATA::Init() {
    linie = 0;
    produkt = 16;
    benutzerdefiniert = 0;
    nkl = 1;
    decklage_quer = 0;
}

void STOSS_DATA::Init() {
    stosstyp = 0;
    reihen = 1;
    reserve_double = 2500.0;
    a1 = 100.0;
    brett_breite = 100.0;
    brett_dicke = 24.0;
}

void DRUCKEINSTELLUNGEN::Init() {
    flags = 0;
    nachkommastellen = 3;
    vorbemerkungen.clear();
    schnitt_breite = 15.0;
    schnitt_hoehe = 10.0;
    grundriss_breite = 15.0;
    grundriss_hoehe = 10.0;
}
