// The bridge factor sets on the built-in record: its tables of the current bridge kind
// (U = gamma_ult, A = gamma_acc, P0, P1, P2, N = psi0, psi1, psi2, psi1_nf), its
// temperature factors and the prestress vectors P+ and P- of the working state.
#include "design/bruecken_saetze.h"
#include "design/bruecken_faktoren.h"

namespace {

// Where a combination factor comes from.
enum PSI_QUELLE { EINS, PSI0, PSI1, PSI2, PSI1_NF };

// The factors as leading and as accompanying action.
struct PSI_PAAR {
    // EINS in either field fixes that factor at 1 whatever the component, so {EINS, PSI0} keeps
    // the leading action in full and reduces only the accompanying one.
    PSI_QUELLE lead;
    PSI_QUELLE acc;
};

// Reads the working state at each call, so the result follows the bridge kind currently loaded.
// EINS lands in the default branch and never touches the tables; for the other sources i must be a
// valid row.
double Psi(PSI_QUELLE q, int i) {
    const BRUECKEN_TAFELN& p = Bruecken_Stand().tafeln;
    switch (q) {
    case PSI0: return p.psi0[i];
    case PSI1: return p.psi1[i];
    case PSI2: return p.psi2[i];
    case PSI1_NF: return p.psi1_nf[i];
    default: return 1.0;
    }
}

// Only the ψ values come from the tables, while the γ values pass through unchanged: {PSI1, PSI2}
// with i = 12 and γ 1 and 0 gives {psi1[12], psi2[12], 1, 0}.
BRUECKEN_WERTE Werte(PSI_PAAR p, int i, double gamma_sup, double gamma_inf) {
    return {Psi(p.lead, i), Psi(p.acc, i), gamma_sup, gamma_inf};
}

// Traffic components of the codes: 0 main (tandem, LM 71), 1 lanes (SW/0), 5 footway
// loads on railway bridges; wind is component 11.
constexpr int kWind = 11;
constexpr int kTemperatur = 12;

// Wind (112) and traffic (113 to 118, 123 to 125) of a set: ψ of the component by the
// pair, γ of wind and of traffic as given; footway loads on a road bridge (114) take
// half the traffic factors. False for any other code.
bool Wind_Und_Verkehr(int code, PSI_PAAR p, double wind_sup, double wind_inf, double verkehr_sup, double verkehr_inf,
                      BRUECKEN_WERTE* w) {
    // Bruecken_Je_Art receives finished values, so the rows of all three bridge kinds are looked
    // up before one is picked. A code that has no part on the current kind still returns true with
    // zeros, which keeps the caller from applying its own fallback.
    switch (code) {
    case 112: *w = Werte(p, kWind, wind_sup, wind_inf); return true;
    case 113:
    case 115:
    case 116:
    case 117: *w = Bruecken_Je_Art(Werte(p, 1, verkehr_sup, verkehr_inf), BRUECKEN_NULL, BRUECKEN_NULL); return true;
    // Each kind uses another row: road 1, foot 0, rail 5. With traffic factors 1.5 and 0 a road
    // bridge gets 0.75 and 0, the other two kinds 1.5 and 0.
    case 114:
        *w = Bruecken_Je_Art(Werte(p, 1, 0.5 * verkehr_sup, 0.5 * verkehr_inf), Werte(p, 0, verkehr_sup, verkehr_inf),
                             Werte(p, 5, verkehr_sup, verkehr_inf));
        return true;
    case 118: *w = Bruecken_Je_Art(Werte(p, 0, verkehr_sup, verkehr_inf), BRUECKEN_NULL, BRUECKEN_NULL); return true;
    // The code itself gives the row: 123 reads 0, 124 reads 1 and 125 reads 2, on railway bridges
    // only.
    case 123:
    case 124:
    case 125:
        *w = Bruecken_Je_Art(BRUECKEN_NULL, BRUECKEN_NULL, Werte(p, code - 123, verkehr_sup, verkehr_inf));
        return true;
    // *w stays untouched here. 342, 350 and 364 ignore the return value and depend on this to keep
    // the value they set beforehand.
    default: return false;
    }
}

// Settlement that may occur (107) gives way to one that does (108).
BRUECKEN_WERTE Wahrscheinliche_Senkung(const BRUECKEN_WERTE& w) {
    // A count of 1 is enough to turn w into zeros; this keeps 107 and 108 from both contributing
    // in 331 to 333.
    return Bruecken_Stand().lastfaelle_108 > 0 ? BRUECKEN_NULL : w;
}

// The prestress of a code: P+ and P- of the entry (0 pre-tensioned, 1 post-tensioned),
// or their unit entries.
BRUECKEN_WERTE Vorspannung(int eintrag, bool unit_prestress) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    // Entry 2 of both vectors is the unit entry, and it replaces the pre-tensioned and the
    // post-tensioned entry alike.
    const int k = unit_prestress ? 2 : eintrag;
    return {1, 1, s.p_plus[k], s.p_minus[k]};
}

// Codes without a part when a set is restricted.
bool Beschraenkt(int code) {
    // 101, 104, wind (112), temperature and the prestress codes are not listed and keep their
    // factors in a restricted set.
    return code == 102 || code == 103 || Im_Bereich(code, 113, 118) || Im_Bereich(code, 123, 125);
}

// 331: ultimate limit state; 332 and 333: accidental situation with ψ1/ψ2 or ψ2/ψ2.
BRUECKEN_WERTE Grundsatz(int code, const double* g, PSI_PAAR p, double temperatur_psi, BRUECKEN_WERTE andere,
                         BRUECKEN_WERTE w119, BRUECKEN_WERTE w120) {
    // g is gamma_ult or gamma_acc, and both must share one layout: 0/1 upper and lower for 101 to
    // 103, 2/3 for 104, 4 prestress, 5 settlement, 6/7 traffic, 8/9 temperature, 10/11 wind.
    const BRUECKEN_FAKTOREN& f = *Bruecken_Faktoren();
    BRUECKEN_WERTE w;
    if (!Ist_Bruecken_Code(code)) return andere;
    // Takes 112 to 118 and 123 to 125 out first, which is why the switch below has no cases for
    // them.
    if (Wind_Und_Verkehr(code, p, g[10], g[11], g[6], g[7], &w)) return w;
    switch (code) {
    case 101:
    case 102:
    case 103: return {1, 1, g[0], g[1]};
    case 104: return {1, 1, g[2], g[3]};
    case 105:
    case 106:
    case 126:
    // One factor serves as both bounds, so prestress is weighted the same whether it acts
    // favourably or not.
    case 127: return {1, 1, g[4], g[4]};
    // The lower factor 0 drops settlement where it relieves. The scale k_settlement multiplies the
    // table value: 0.5 with g[5] = 1.5 would give 0.75.
    case 107: return Wahrscheinliche_Senkung({1, 1, f.k_settlement * g[5], 0});
    case 108: return {1, 1, f.k_settlement * g[5], 0};
    case 109:
    case 121:
    case 122: return BRUECKEN_NULL;
    case 110:
    // The accompanying ψ is handed in and not taken from the pair, because 331 uses psi_temp there
    // instead of psi0 of component 12. 332 and 333 pass psi2 of that component.
    case 111: return {Psi(p.lead, kTemperatur), temperatur_psi, f.k_temperature * g[8], f.k_temperature * g[9]};
    case 119: return w119;
    case 120: return w120;
    default: return andere;
    }
}

// 341, 353 and 355: prestress by the vectors, traffic and wind with γ 1 and 0.
BRUECKEN_WERTE Vorspannungssatz(int code, PSI_PAAR p, bool unit_prestress, bool restricted, BRUECKEN_WERTE w119) {
    BRUECKEN_WERTE w;
    if (!Ist_Bruecken_Code(code)) return {1, 1, 1, 1};
    // Must come before the traffic lookup, which would otherwise return factors for 113 to 118 and
    // 123 to 125 even in a restricted set.
    if (restricted && Beschraenkt(code)) return BRUECKEN_NULL;
    if (Wind_Und_Verkehr(code, p, 1, 0, 1, 0, &w)) return w;
    switch (code) {
    case 105:
    case 126: return Vorspannung(0, unit_prestress);
    case 106: return Vorspannung(1, unit_prestress);
    // Unlike in Grundsatz, 107 keeps its part here whether or not load cases of 108 exist, and 108
    // itself is always out.
    case 107: return {1, 1, 1, 0};
    case 108:
    case 109:
    case 120:
    case 121:
    case 122: return BRUECKEN_NULL;
    case 110:
    case 111: return Werte(p, kTemperatur, 1, 0);
    case 119: return w119;
    // Reached by 101 to 104 and 127; in a restricted set 102 and 103 have already left above.
    default: return {1, 1, 1, 1};
    }
}

} // namespace

// Leading actions count in full, accompanying ones with ψ0. Codes outside 101 to 127 get ψ 0 with
// γ 1.5 and 1; 119 and 120 also have ψ 0 in both roles, although their γ is filled from the
// traffic and wind entries.
void Faktoren_331(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    const double* u = s.tafeln.gamma_ult;
    const double t = s.tafeln.psi_temp;
    Bruecken_Schreiben(Grundsatz(code, u, {EINS, PSI0}, t, {0, 0, 1.5, 1}, {0, 0, u[6], u[7]}, {0, 0, u[10], u[10]}),
                       psi_lead, psi_acc, gamma_sup, gamma_inf);
}

// Here 120 enters with ψ 1 and 119 is held out by ψ 0, both with the upper wind entry a[10] as
// their γ.
void Faktoren_332(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    const double* a = s.tafeln.gamma_acc;
    Bruecken_Schreiben(Grundsatz(code, a, {PSI1, PSI2}, s.tafeln.psi2[kTemperatur], {0, 0, 1.5, 1},
                                 {0, 0, a[10], a[10]}, {1, 1, a[10], a[10]}),
                       psi_lead, psi_acc, gamma_sup, gamma_inf);
}

// Mirrors 332: 119 enters with ψ 1 and 120 is held out by ψ 0. Codes outside 101 to 127 carry ψ 1
// here, not 0.
void Faktoren_333(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    const double* a = s.tafeln.gamma_acc;
    Bruecken_Schreiben(Grundsatz(code, a, {PSI2, PSI2}, s.tafeln.psi2[kTemperatur], {1, 1, 1.5, 1},
                                 {1, 1, a[10], a[10]}, {0, 0, a[10], a[10]}),
                       psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_341(int code, bool unit_prestress, bool restricted, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf) {
    // Has to run before Vorspannungssatz, which reads P+ and P- from the working state. 353 and
    // 355 skip this call and use the vectors as they stand.
    Prepare_Bruecken_Faktoren_NAD();
    Bruecken_Schreiben(Vorspannungssatz(code, {PSI1_NF, PSI1}, unit_prestress, restricted, {1, 1, 0, 0}), psi_lead,
                       psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_353(int code, bool unit_prestress, bool restricted, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf) {
    Bruecken_Schreiben(Vorspannungssatz(code, {PSI1, PSI2}, unit_prestress, restricted, {1, 1, 0, 0}), psi_lead,
                       psi_acc, gamma_sup, gamma_inf);
}

// Uses ψ2 in both roles, and 119 becomes zero throughout, whereas 341 and 353 leave it ψ 1 with γ
// 0.
void Faktoren_355(int code, bool unit_prestress, bool restricted, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf) {
    Bruecken_Schreiben(Vorspannungssatz(code, {PSI2, PSI2}, unit_prestress, restricted, BRUECKEN_NULL), psi_lead,
                       psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_342(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    const PSI_PAAR p = {PSI1, PSI2};
    // This start value is the result for 101 to 104, 107, 127 and the codes outside 101 to 127.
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
    case 111: w = Werte({PSI1, PSI1}, kTemperatur, 1, 1); break;
    // Kept apart from the default branch because only road bridges take part here;
    // Wind_Und_Verkehr would also give railway bridges row 5 with the full factor.
    case 114: w = Bruecken_Je_Art(Werte(p, 1, 0.5, 0), BRUECKEN_NULL, BRUECKEN_NULL); break;
    default:
        if (Ist_Bruecken_Code(code)) Wind_Und_Verkehr(code, p, 1, 0, 1, 0, &w);
        break;
    }
    // Footbridges take no part.
    Bruecken_Schreiben(s.art == BRUECKE_FUSS ? BRUECKEN_NULL : w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_343(int code, const int* options, int application, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    // The factor of the vehicle LM3 by its class (fourth option value).
    constexpr int kAnwendungLM3Eins = 63;
    // A non-null options pointer must offer at least four values, since the class is the fourth.
    const int klasse = options ? options[3] : 0;
    double lm3 = 1.0;
    // Class 2 gives 1.75 for an ordinary application but stays 1.0 for application 63; classes
    // other than 1 and 2 also leave 1.0.
    if (application != kAnwendungLM3Eins && klasse == 1) lm3 = 1.4;
    if (application != kAnwendungLM3Eins && klasse == 2) lm3 = 1.75;
    // The start value is zero, the reverse of 342: wind, 113 to 120, 122, 124, 125 and codes
    // outside 101 to 127 take no part.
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
    case 111: w = Werte({PSI1, PSI1}, kTemperatur, 1, 1); break;
    case 121: w = {1, 1, lm3, 0}; break;
    case 123: w = {1, 1, 1, 0}; break;
    default: break;
    }
    // Applied after the switch, so on a footbridge even the permanent and prestress codes end as
    // zeros.
    Bruecken_Schreiben(s.art == BRUECKE_FUSS ? BRUECKEN_NULL : w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_350(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    const BRUECKEN_STAND& s = Bruecken_Stand();
    BRUECKEN_WERTE w = {1, 1, 1, 1};
    switch (code) {
    case 105:
    case 126: w = Vorspannung(0, false); break;
    case 106: w = Vorspannung(1, false); break;
    case 107: w = {1, 1, 1, 0}; break;
    case 108:
    case 120:
    case 121:
    case 122: w = BRUECKEN_NULL; break;
    case 109:
    case 119: w = {1, 1, 0, 0}; break;
    case 110:
    // The accompanying factor is psi_temp_b, a different field from the psi_temp that 331 uses.
    case 111: w = {1, s.tafeln.psi_temp_b, 1, 0}; break;
    default:
        // 101 to 104, 127 and codes outside 101 to 127 keep the ones from the start value.
        if (Ist_Bruecken_Code(code)) Wind_Und_Verkehr(code, {EINS, PSI0}, 1, 0, 1, 0, &w);
        break;
    }
    Bruecken_Schreiben(w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_360(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    const PSI_PAAR p = {PSI1_NF, PSI1};
    // 102, 103, 108, 109, 120 to 125 and codes outside 101 to 127 stay at zero.
    BRUECKEN_WERTE w = BRUECKEN_NULL;
    switch (code) {
    case 101:
    case 104:
    case 105:
    case 106:
    case 126:
    // The prestress codes get plain ones; P+ and P- are not consulted in this set.
    case 127: w = {1, 1, 1, 1}; break;
    case 107: w = {1, 1, 1, 0}; break;
    case 110:
    case 111: w = Werte(p, kTemperatur, 0, 0); break;
    case 112: w = Werte(p, kWind, 1, 0); break;
    case 113:
    case 114:
    case 115:
    case 116:
    // Reads row 1 on every bridge kind without going through Wind_Und_Verkehr. The γ values are 0,
    // so only the ψ values carry information, as for temperature and 118.
    case 117: w = Werte(p, 1, 0, 0); break;
    case 118: w = Werte(p, 0, 0, 0); break;
    case 119: w = {1, 1, 0, 0}; break;
    default: break;
    }
    Bruecken_Schreiben(w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}

void Faktoren_364(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf) {
    const PSI_PAAR p = {PSI2, PSI2};
    BRUECKEN_WERTE w = {1, 1, 1, 1};
    switch (code) {
    case 101:
    case 108:
    case 109:
    case 119:
    case 120:
    case 121:
    case 122: w = BRUECKEN_NULL; break;
    // Post-tensioning keeps ψ 1 but loses its γ, while 105 and 126 keep the ones of the start
    // value.
    case 106: w = {1, 1, 0, 0}; break;
    case 107: w = {1, 1, 1, 0}; break;
    case 110:
    case 111: w = Werte(p, kTemperatur, 1, 0); break;
    default:
        if (Ist_Bruecken_Code(code)) Wind_Und_Verkehr(code, p, 1, 0, 1, 0, &w);
        break;
    }
    Bruecken_Schreiben(w, psi_lead, psi_acc, gamma_sup, gamma_inf);
}
