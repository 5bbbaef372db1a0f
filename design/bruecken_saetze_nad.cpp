// The bridge factor sets on the current national annex: the EC0 part's bridge partial
// factors gSs/gSi of design situation S and its combination factors of road bridges
// (R), footbridges (F) and railway bridges (E), the track factors K, and the prestress
// vectors of the EC2 part (c1 to c4) after the annex preparation.
#include "design/bruecken_faktoren.h"
#include "design/bruecken_saetze.h"

namespace {

// Where a combination factor comes from: the constant 1 or ψ0, ψ1, ψ2 of the row.
enum PSI_SPALTE { EINS_NAD = -1, PSI0_NAD = 0, PSI1_NAD = 1, PSI2_NAD = 2 };

struct PSI_PAAR_NAD {
    PSI_SPALTE lead;
    PSI_SPALTE acc;
};

// Rows of the annex's ψ tables of a code (road, foot, rail; -1: that kind takes no part).
struct ZEILEN {
    int strasse;
    int fuss;
    int bahn;
};

constexpr ZEILEN kTemperatur_NAD = {11, 4, 28};
constexpr ZEILEN kWind_NAD = {8, 3, 26};

// The annex's partial factors of a design situation and action row.
double G_Sup(int situation, int zeile) { return Bruecken_Stand().ec0->bridge_gamma[situation][zeile][NAD_EC0_SUP]; }
double G_Inf(int situation, int zeile) { return Bruecken_Stand().ec0->bridge_gamma[situation][zeile][NAD_EC0_INF]; }

// ψ of the row of the current bridge kind.
double Psi_NAD(PSI_SPALTE spalte, int zeile) {
    if (spalte == EINS_NAD) return 1.0;
    const BRUECKEN_STAND& s = Bruecken_Stand();
    switch (s.art) {
    case BRUECKE_FUSS: return s.ec0->foot_psi[zeile][spalte];
    case BRUECKE_BAHN: return s.ec0->rail_psi[zeile][spalte];
    default: return s.ec0->road_psi[zeile][spalte];
    }
}

// The row of the current bridge kind.
int Zeile(ZEILEN z) {
    switch (Bruecken_Stand().art) {
    case BRUECKE_FUSS: return z.fuss;
    case BRUECKE_BAHN: return z.bahn;
    default: return z.strasse;
    }
}

// The values of a code on the current bridge kind with the γ row of that kind, scaled
// by the factor.
BRUECKEN_WERTE Je_Art(PSI_PAAR_NAD p, ZEILEN z, int situation, ZEILEN gamma_zeile, double faktor = 1.0) {
    const int zeile = Zeile(z);
    if (zeile < 0) return BRUECKEN_NULL;
    const int g = Zeile(gamma_zeile);
    return {Psi_NAD(p.lead, zeile), Psi_NAD(p.acc, zeile), faktor * G_Sup(situation, g), faktor * G_Inf(situation, g)};
}

// Rows of the partial factors: 0 permanent, 1 prestress, 4 settlement, 6 road traffic,
// 7 footway traffic, 8 railway traffic, 10 variable actions, 12 temperature, 13
// accidental action, 14 earthquake.
constexpr ZEILEN kGammaVerkehr = {6, 6, 6};
constexpr ZEILEN kGammaGehweg = {7, 7, 10};

// Temperature (110, 111; γ scaled by the given factor), wind (112) and traffic (113 to
// 118, 123 to 125) of a set. False for any other code.
bool Einwirkungen(int code, PSI_PAAR_NAD p, int situation, double temperatur_faktor, BRUECKEN_WERTE* w) {
    switch (code) {
    case 110:
    case 111: *w = Je_Art(p, kTemperatur_NAD, situation, {12, 12, 12}, temperatur_faktor); return true;
    case 112: *w = Je_Art(p, kWind_NAD, situation, {10, 10, 10}); return true;
    case 113:
    case 115:
    case 116:
    case 117: *w = Je_Art(p, {1, -1, -1}, situation, kGammaVerkehr); return true;
    case 114: *w = Je_Art(p, {2, 0, 6}, situation, kGammaGehweg); return true;
    case 118: *w = Je_Art(p, {0, -1, -1}, situation, kGammaVerkehr); return true;
    case 123:
    case 124:
    case 125: *w = Je_Art(p, {-1, -1, code - 123}, situation, {8, 8, 8}); return true;
    default: return false;
    }
}

// 531, 532 and 533: design situations 0, 1 and 2 with settlement and temperature scaled
// by the record's factors.
BRUECKEN_WERTE Situationssatz(int code, int situation, PSI_PAAR_NAD p, BRUECKEN_WERTE w119, BRUECKEN_WERTE w120) {
    const BRUECKEN_FAKTOREN& f = *Bruecken_Faktoren();
    const int S = situation;
    BRUECKEN_WERTE w;
    if (!Ist_Bruecken_Code(code)) return {0, 0, 1.5, 1};
    if (Einwirkungen(code, p, S, f.k_temperature, &w)) return w;
    switch (code) {
    case 101:
    case 102:
    case 103: return {1, 1, G_Sup(S, 0), G_Inf(S, 0)};
    case 104: return {1, 1, G_Sup(S, 10), G_Inf(S, 10)};
    case 105:
    case 106:
    case 126:
    case 127: return {1, 1, G_Sup(S, 1), G_Inf(S, 1)};
    case 107:
        if (Bruecken_Stand().lastfaelle_108 > 0) return BRUECKEN_NULL;
        return {1, 1, f.k_settlement * G_Sup(S, 4), f.k_settlement * G_Inf(S, 4)};
    case 108: return {1, 1, f.k_settlement * G_Sup(S, 4), f.k_settlement * G_Inf(S, 4)};
    case 119: return {w119.psi_lead, w119.psi_acc, G_Sup(S, 14), G_Inf(S, 14)};
    case 120: return {w120.psi_lead, w120.psi_acc, G_Sup(S, 13), G_Inf(S, 13)};
    default: return BRUECKEN_NULL; // 109, 121, 122
    }
}

constexpr int kGebrauch = NAD_EC0_SERVICEABILITY;

// The prestress codes in the serviceability situation: the EC2 factors of the entry (0
// pre-tensioned, 1 post-tensioned) on the prestress row, or with unit prestress the row
// alone.
BRUECKEN_WERTE Vorspannung_NAD(int eintrag, bool unit_prestress) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    const int k = unit_prestress ? 2 : eintrag;
    return {1, 1, s.p_plus[k] * G_Sup(kGebrauch, 1), s.p_minus[k] * G_Inf(kGebrauch, 1)};
}

// 550, 551, 562 and 564 in the serviceability situation; permanent actions of 101 to 104
// and settlement, the codes without a part; prestress as each set says.
BRUECKEN_WERTE Gebrauchssatz(int code, PSI_PAAR_NAD p, bool unit_prestress) {
    BRUECKEN_WERTE w;
    if (!Ist_Bruecken_Code(code)) return {1, 1, 1, 1};
    if (Einwirkungen(code, p, kGebrauch, 1.0, &w)) return w;
    switch (code) {
    case 101:
    case 102:
    case 103: return {1, 1, G_Sup(kGebrauch, 0), G_Inf(kGebrauch, 0)};
    case 104: return {1, 1, G_Sup(kGebrauch, 10), G_Inf(kGebrauch, 10)};
    case 105:
    case 126: return Vorspannung_NAD(0, unit_prestress);
    case 106: return Vorspannung_NAD(1, unit_prestress);
    case 107: return {1, 1, G_Sup(kGebrauch, 4), G_Inf(kGebrauch, 4)};
    case 127: return {1, 1, G_Sup(kGebrauch, 1), G_Inf(kGebrauch, 1)};
    default: return BRUECKEN_NULL; // 108, 109, 119 to 122
    }
}

bool Verkehr_Oder_Gleis(int code) { return Im_Bereich(code, 113, 118) || Im_Bereich(code, 123, 125); }

// The variants of 562 for the traffic codes and settlement.
BRUECKEN_WERTE Variante_562(int code, int variant, BRUECKEN_WERTE w) {
    const int art = Bruecken_Stand().art;
    const BRUECKEN_WERTE g6 = {0, 0, G_Sup(kGebrauch, 6), G_Inf(kGebrauch, 6)};
    const BRUECKEN_WERTE g7 = {0, 0, G_Sup(kGebrauch, 7), G_Inf(kGebrauch, 7)};
    const BRUECKEN_WERTE g10 = {0, 0, G_Sup(kGebrauch, 10), G_Inf(kGebrauch, 10)};
    const BRUECKEN_WERTE g8 = {0, 0, G_Sup(kGebrauch, 8), G_Inf(kGebrauch, 8)};
    // The γ of a row with a fixed ψ.
    auto mit = [](double psi, const BRUECKEN_WERTE& g) { return BRUECKEN_WERTE{psi, psi, g.gamma_sup, g.gamma_inf}; };
    if (variant == 1) return (code >= 101 && code <= 103) || Verkehr_Oder_Gleis(code) ? BRUECKEN_NULL : w;
    if (variant == 2) {
        switch (code) {
        case 107:
        case 110:
        case 111: return art == BRUECKE_BAHN ? w : BRUECKEN_NULL;
        case 113: return mit(0.3, g6);
        case 114: return mit(0.3, art == BRUECKE_BAHN ? g10 : g7);
        case 115:
        case 116:
        case 117:
        case 118: return mit(0.3, art == BRUECKE_STRASSE ? g6 : BRUECKEN_NULL);
        case 123:
        case 124:
        case 125: return mit(0.2, art == BRUECKE_BAHN ? g8 : BRUECKEN_NULL);
        default: return w;
        }
    }
    if (variant == 3) {
        switch (code) {
        case 113:
            if (art != BRUECKE_BAHN) return mit(0.5, g6);
            return mit(Bruecken_Stand().ec0->road_psi[1][PSI2_NAD], g6);
        case 114:
            if (art != BRUECKE_BAHN) return mit(0.5, g7);
            return mit(Bruecken_Stand().ec0->rail_psi[6][PSI2_NAD], g10);
        case 115:
        case 116:
        case 117:
        case 118:
            if (art == BRUECKE_BAHN) return BRUECKEN_NULL;
            return mit(0.5, art == BRUECKE_STRASSE ? g6 : BRUECKEN_NULL);
        default: return w;
        }
    }
    return w;
}

} // namespace

void Faktoren_531(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    Prepare_Bruecken_Faktoren_NAD();
    Bruecken_Schreiben(Situationssatz(code, NAD_EC0_PERSISTENT, {EINS_NAD, PSI0_NAD}, {0, 0, 0, 0}, {0, 0, 0, 0}), psi_lead,
                       psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_532(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    Prepare_Bruecken_Faktoren_NAD();
    Bruecken_Schreiben(Situationssatz(code, NAD_EC0_ACCIDENTAL, {PSI1_NAD, PSI2_NAD}, {1, 1, 0, 0}, {1, 1, 0, 0}), psi_lead,
                       psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_533(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    Prepare_Bruecken_Faktoren_NAD();
    Bruecken_Schreiben(Situationssatz(code, NAD_EC0_SEISMIC, {PSI2_NAD, PSI2_NAD}, {1, 1, 0, 0}, {0, 0, 0, 0}), psi_lead,
                       psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_550(int code, bool unit_prestress, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf) {
    Prepare_Bruecken_Faktoren_NAD();
    Bruecken_Schreiben(Gebrauchssatz(code, {EINS_NAD, PSI0_NAD}, unit_prestress), psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_551(int code, bool restricted, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    Prepare_Bruecken_Faktoren_NAD();
    const BRUECKEN_STAND& s = Bruecken_Stand();
    BRUECKEN_WERTE w = Gebrauchssatz(code, {PSI1_NAD, PSI2_NAD}, false);
    // The railway traffic leads with the factor of the loaded tracks: one, two, or three
    // and more (also when no load case gives the count).
    if (Im_Bereich(code, 123, 125) && s.art == BRUECKE_BAHN) {
        const int t = s.lastfaelle_122 == 1 ? 0 : s.lastfaelle_122 == 2 ? 1 : 2;
        w.psi_lead = s.ec0->rail_tracks_psi[t];
    }
    if (restricted && ((code >= 101 && code <= 103) || Verkehr_Oder_Gleis(code))) w = BRUECKEN_NULL;
    Bruecken_Schreiben(w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_562(int code, bool unit_prestress, int variant, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf) {
    Prepare_Bruecken_Faktoren_NAD();
    BRUECKEN_WERTE w = Gebrauchssatz(code, {PSI2_NAD, PSI2_NAD}, unit_prestress);
    // 113 on every bridge kind, with the road bridges' factors.
    if (code == 113) {
        const double psi = Bruecken_Stand().ec0->road_psi[1][PSI2_NAD];
        w = {psi, psi, G_Sup(kGebrauch, 6), G_Inf(kGebrauch, 6)};
    }
    Bruecken_Schreiben(Variante_562(code, variant, w), psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_564(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    Prepare_Bruecken_Faktoren_NAD();
    BRUECKEN_WERTE w = Gebrauchssatz(code, {PSI2_NAD, PSI2_NAD}, true);
    switch (code) {
    case 101: w = BRUECKEN_NULL; break;
    case 105: w = {1, 1, G_Sup(kGebrauch, 1), G_Sup(kGebrauch, 1)}; break;
    case 106: w = {1, 1, 0, 0}; break;
    case 127: w = {1, 1, 1, 1}; break;
    default: break;
    }
    Bruecken_Schreiben(w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_542(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    Prepare_Bruecken_Faktoren_NAD();
    const BRUECKEN_STAND& s = Bruecken_Stand();
    const bool national = s.ec2->national != 0;
    const double f = national ? 1.0 : 0.3;
    const double h = national ? 1.0 : 0.7;
    const PSI_PAAR_NAD p = {PSI1_NAD, PSI2_NAD};
    // ψ of a row of the current kind with fixed partial factors.
    auto mit = [](PSI_PAAR_NAD paar, ZEILEN z, double sup, double inf) {
        const int zeile = Zeile(z);
        return zeile < 0 ? BRUECKEN_NULL : BRUECKEN_WERTE{Psi_NAD(paar.lead, zeile), Psi_NAD(paar.acc, zeile), sup, inf};
    };
    BRUECKEN_WERTE w = {1, 1, 1, 1};
    switch (code) {
    case 105:
    case 106:
    case 126: Bruecken_Vorspannung_Oben(code, &w); break;
    case 108:
    case 109:
    case 119:
    case 120:
    case 121:
    case 122: w = BRUECKEN_NULL; break;
    case 110:
    case 111: w = mit({PSI1_NAD, PSI1_NAD}, kTemperatur_NAD, 1, 1); break;
    case 112: w = mit(p, kWind_NAD, 1, 0); break;
    case 113:
    case 115:
    case 116:
    case 117: w = mit(p, {1, -1, -1}, f, 0); break;
    case 114: w = mit(p, {2, 0, 6}, s.art == BRUECKE_STRASSE ? f / 2 : f, 0); break;
    case 118: w = mit(p, {0, -1, -1}, h, 0); break;
    case 123:
    case 124:
    case 125: w = mit(p, {-1, -1, code - 123}, 1, 0); break;
    default: break;
    }
    Bruecken_Schreiben(w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_93(int code, const int* options, int application, double* psi_lead, double* psi_acc, double* gamma_sup,
                 double* gamma_inf) {
    (void)options;
    (void)application;
    const BRUECKEN_STAND& s = Bruecken_Stand();
    const NAD_EC0_PARAMS* e = NAD_Get_EC0();
    BRUECKEN_WERTE w = BRUECKEN_NULL;
    switch (code) {
    case 105:
    case 106:
    case 126: Bruecken_Vorspannung_Oben(code, &w); break;
    case 101:
    case 102:
    case 103:
    case 104:
    case 107:
    case 127: w = {1, 1, 1, 1}; break;
    case 110:
    case 111: {
        const double* psi = s.art == BRUECKE_BAHN ? e->rail_psi[28] : e->road_psi[11];
        w = {psi[PSI1_NAD], psi[PSI1_NAD], 1, 1};
        break;
    }
    case 121:
    case 123: w = {1, 1, 1, 0}; break;
    default: break;
    }
    // Footbridges take no part.
    Bruecken_Schreiben(s.art == BRUECKE_FUSS ? BRUECKEN_NULL : w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}
