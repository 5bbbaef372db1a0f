#include "design/kombinationen.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "app/fram52_data.h"
#include "design/kombi_tabelle.h"
#include "design/lastfall_faktoren.h"

namespace {

constexpr double FAKTOR_EPS = 0.0001;  // factors up to this form no combination
constexpr int POS_STAENDIG = 1;        // its γ_sup and γ_inf are γ_G of every combination
constexpr int POS_ERDBEBEN = 5;

enum { PSI_LEAD = 0, PSI_ACC = 1, GAMMA_SUP = 2, GAMMA_INF = 3 };

// Load cases that take part: the positions 0..5 that the list holds. A shorter list
// counts as holding inactive load cases at the missing positions.
int Anzahl(const FRAM52_DATA& d) { return std::min<int>(static_cast<int>(d.lastfaelle.size()), FUGE_LASTFAELLE); }

bool Aktiv(const FRAM52_DATA& d, int pos) { return pos < Anzahl(d) && d.lastfaelle[pos].aktiv != 0; }

int Art(const FRAM52_DATA& d, int pos) { return d.lastfaelle[pos].lauf_werte.art; }

void Setze_Faktoren(FRAM52_DATA& d, int situation) {
    Set_Lastfall_Faktoren(d, situation, 1, d.kled_nutzlast_auto, d.kled_nutzlast);
}

// Adds f times the load case's characteristic forces to the design forces.
void Addiere(LAST_KOMBI& k, const FUGEN_LASTFALL& lf, double f) {
    k.n_yy_d += f * lf.n_yy;
    k.n_xy_d += f * lf.n_xy;
    k.q_y_d += f * lf.q_y;
    k.m_yy_d += f * lf.m_yy;
}

// Adds the load case at pos with factor gamma * psi, records both factors and appends
// the position.
void Nimm_auf(LAST_KOMBI& k, const FRAM52_DATA& d, int pos, double gamma, double psi) {
    Addiere(k, d.lastfaelle[pos], gamma * psi);
    k.gamma[pos] = gamma;
    k.psi[pos] = psi;
    for (int& p : k.lastfall) {
        if (p < 0) {
            p = pos;
            break;
        }
    }
}

// γ_sup and γ_inf of position 1, also when it is inactive or missing from the list.
void Gamma_G(FRAM52_DATA& d, double& sup, double& inf) {
    if (Anzahl(d) > POS_STAENDIG) {
        sup = d.lastfaelle[POS_STAENDIG].faktor[GAMMA_SUP];
        inf = d.lastfaelle[POS_STAENDIG].faktor[GAMMA_INF];
        return;
    }
    FUGEN_LASTFALL rolle;
    Set_Lastfall_Rolle(d, rolle, POS_STAENDIG, SITUATION_STAENDIG, 1, d.kled_nutzlast_auto, d.kled_nutzlast);
    sup = rolle.faktor[GAMMA_SUP];
    inf = rolle.faktor[GAMMA_INF];
}

// The active permanent load cases with factor 1.0 (positions in list order, γ and ψ 1.0).
LAST_KOMBI Staendig_ohne_Faktor(const FRAM52_DATA& d) {
    LAST_KOMBI k;
    for (int i = 0; i < Anzahl(d); ++i)
        if (Aktiv(d, i) && Art(d, i) == EINW_ART_STAENDIG) Nimm_auf(k, d, i, 1.0, 1.0);
    return k;
}

// The accidental and seismic base combination: permanent loads and the earthquake case.
LAST_KOMBI Basis_Erdbeben(const FRAM52_DATA& d) {
    LAST_KOMBI k = Staendig_ohne_Faktor(d);
    k.kled = KLED_AUSSERGEWOEHNLICH;
    Nimm_auf(k, d, POS_ERDBEBEN, 1.0, 1.0);
    return k;
}

bool Veraenderlich(const FRAM52_DATA& d, int pos) { return Aktiv(d, pos) && Art(d, pos) == EINW_ART_VERAENDERLICH; }

// A variable action that can accompany: ψ_acc · γ_sup above the threshold.
bool Begleitend(const FRAM52_DATA& d, int pos) {
    if (!Veraenderlich(d, pos)) return false;
    const FUGEN_LASTFALL& lf = d.lastfaelle[pos];
    return lf.faktor[PSI_ACC] * lf.faktor[GAMMA_SUP] > FAKTOR_EPS;
}

// The permanent combination basis with the variable action at pos leading (γ_Q, ψ 1.0);
// false when its γ_sup is too small to lead.
bool Fuehrend(const FRAM52_DATA& d, const LAST_KOMBI& basis, int pos, LAST_KOMBI& k) {
    const FUGEN_LASTFALL& leit = d.lastfaelle[pos];
    const double gamma_q = leit.faktor[GAMMA_SUP];
    if (gamma_q <= FAKTOR_EPS) return false;
    k = basis;
    Nimm_auf(k, d, pos, gamma_q, 1.0);
    k.kled = std::max(k.kled, leit.kled);
    return true;
}

// Adds the variable action at pos as an accompanying action (ψ_acc · γ_sup); the class
// becomes the larger.
void Begleitung_Aufnehmen(LAST_KOMBI& k, const FRAM52_DATA& d, int pos) {
    const FUGEN_LASTFALL& beg = d.lastfaelle[pos];
    Nimm_auf(k, d, pos, beg.faktor[GAMMA_SUP], beg.faktor[PSI_ACC]);
    k.kled = std::max(k.kled, beg.kled);
}

// γ_G · G with one factor for every permanent load case (positions and forces of
// g_summe, the permanent loads with factor 1.0).
LAST_KOMBI Staendig_Gleich(const LAST_KOMBI& g_summe, double gamma) {
    LAST_KOMBI k;
    k.kled = 0;
    std::copy(std::begin(g_summe.lastfall), std::end(g_summe.lastfall), std::begin(k.lastfall));
    k.gamma[0] = k.gamma[1] = gamma;
    k.psi[0] = k.psi[1] = 1.0;
    k.n_yy_d = gamma * g_summe.n_yy_d;
    k.n_xy_d = gamma * g_summe.n_xy_d;
    k.q_y_d = gamma * g_summe.q_y_d;
    k.m_yy_d = gamma * g_summe.m_yy_d;
    return k;
}

int Anzahl_Positionen(const LAST_KOMBI& k) {
    int m = 0;
    while (m < KOMBI_LASTFAELLE && k.lastfall[m] >= 0) ++m;
    return m;
}

// γ_G · G with a factor for each permanent load case: the b-th position of g_summe takes
// γ_G,sup when bit b of sup_maske is set, else γ_G,inf.
LAST_KOMBI Staendig_Gemischt(const FRAM52_DATA& d, const LAST_KOMBI& g_summe, const double gamma_g[2],
                             unsigned sup_maske) {
    LAST_KOMBI k = Staendig_Gleich(g_summe, 0.0);
    const int m = Anzahl_Positionen(g_summe);
    for (int b = 0; b < m; ++b) {
        const int p = g_summe.lastfall[b];
        const double gamma = gamma_g[(sup_maske >> b) & 1u ? 0 : 1];
        k.gamma[p] = gamma;
        Addiere(k, d.lastfaelle[p], gamma);
    }
    return k;
}

// Files the permanent combination basis with the variable action i leading and each
// subset of the other variable actions that can accompany it (list order) whose size
// lies from min_begleitend to max_begleitend; subsets in the order of their bit masks.
void Fuehrend_Ablegen(FRAM52_DATA& d, const LAST_KOMBI& basis, int i, int min_begleitend, int max_begleitend) {
    LAST_KOMBI fuehrend;
    if (!Fuehrend(d, basis, i, fuehrend)) return;
    int andere[FUGE_LASTFAELLE];
    int m = 0;
    for (int j = 0; j < Anzahl(d); ++j)
        if (j != i && Begleitend(d, j)) andere[m++] = j;
    for (unsigned teilmenge = 0; teilmenge < (1u << m); ++teilmenge) {
        const int anzahl = std::popcount(teilmenge);
        if (anzahl < min_begleitend || anzahl > max_begleitend) continue;
        LAST_KOMBI mit = fuehrend;
        for (int b = 0; b < m; ++b)
            if (teilmenge & (1u << b)) Begleitung_Aufnehmen(mit, d, andere[b]);
        Insert_Kombination(d.kombinationen, &mit);
    }
}

} // namespace

void Generate_Kombinationen(FRAM52_DATA& d) {
    Setze_Faktoren(d, SITUATION_STAENDIG);
    const int n = Anzahl(d);

    // Sum G of the active permanent loads and their positions P.
    const LAST_KOMBI g_summe = Staendig_ohne_Faktor(d);
    double gamma_g[2];
    Gamma_G(d, gamma_g[0], gamma_g[1]);

    // Permanent combinations γ_G · G, for γ_G,sup and γ_G,inf.
    const LAST_KOMBI staendig[2] = {Staendig_Gleich(g_summe, gamma_g[0]), Staendig_Gleich(g_summe, gamma_g[1])};
    for (const LAST_KOMBI& k : staendig) {
        LAST_KOMBI kopie = k;
        Insert_Kombination(d.kombinationen, &kopie);
    }

    // Each variable action leading, alone and with one accompanying variable action.
    for (int i = 0; i < n; ++i) {
        if (!Veraenderlich(d, i)) continue;
        for (const LAST_KOMBI& basis : staendig) Fuehrend_Ablegen(d, basis, i, 0, 1);
    }

    // EN 1990 (6.10) accompanies the leading action with every other variable action at
    // once: the combinations with two or more accompanying actions, each subset of the
    // others in list order, filed after those above so that their places stay.
    for (int i = 0; i < n; ++i) {
        if (!Veraenderlich(d, i)) continue;
        for (const LAST_KOMBI& basis : staendig) Fuehrend_Ablegen(d, basis, i, 2, FUGE_LASTFAELLE);
    }

    // Each permanent load case is a source of its own (EN 1990 Table A1.2(B) note 3): it
    // takes γ_G,sup or γ_G,inf by itself, so self weight may be unfavourable while other
    // permanent loads relieve. The assignments that are not one γ_G for all, each with
    // the combinations above, filed after them.
    const int m = Anzahl_Positionen(g_summe);
    std::vector<LAST_KOMBI> gemischt;
    for (unsigned sup_maske = 1; sup_maske + 1 < (1u << m); ++sup_maske)
        gemischt.push_back(Staendig_Gemischt(d, g_summe, gamma_g, sup_maske));
    for (const LAST_KOMBI& k : gemischt) {
        LAST_KOMBI kopie = k;
        Insert_Kombination(d.kombinationen, &kopie);
    }
    for (int i = 0; i < n; ++i) {
        if (!Veraenderlich(d, i)) continue;
        for (const LAST_KOMBI& basis : gemischt) Fuehrend_Ablegen(d, basis, i, 0, FUGE_LASTFAELLE);
    }
}

void Generate_Kombinationen_Erdbeben(FRAM52_DATA& d) {
    if (!Aktiv(d, POS_ERDBEBEN)) return;
    Setze_Faktoren(d, SITUATION_ERDBEBEN);

    LAST_KOMBI e = Basis_Erdbeben(d);
    Insert_Kombination(d.kombinationen, &e);

    // The variable actions with their seismic ψ2 (EN 1990 6.12b): all of them in one
    // combination, and, since a variable action that relieves the joint is left out,
    // every other subset of them in list order, filed after it.
    int q[FUGE_LASTFAELLE];
    int m = 0;
    for (int j = 0; j < Anzahl(d) && m < FUGE_LASTFAELLE; ++j) {
        if (!Aktiv(d, j) || Art(d, j) != EINW_ART_VERAENDERLICH) continue;
        if (d.lastfaelle[j].faktor[PSI_ACC] > FAKTOR_EPS) q[m++] = j;
    }
    const auto mit_teilmenge = [&](unsigned teilmenge) {
        LAST_KOMBI mit = e;
        for (int b = 0; b < m; ++b)
            if (teilmenge & (1u << b)) Nimm_auf(mit, d, q[b], 1.0, d.lastfaelle[q[b]].faktor[PSI_ACC]);
        Insert_Kombination(d.kombinationen, &mit);
    };
    const unsigned alle = (1u << m) - 1u;
    mit_teilmenge(alle);
    for (unsigned teilmenge = 1; teilmenge < alle; ++teilmenge) mit_teilmenge(teilmenge);
}

void Generate_Kombinationen_alt(FRAM52_DATA& d) {
    if (!Aktiv(d, POS_ERDBEBEN)) return;
    Setze_Faktoren(d, SITUATION_AUSSERGEW);
    const int n = Anzahl(d);

    LAST_KOMBI a = Basis_Erdbeben(d);
    Insert_Kombination(d.kombinationen, &a);

    for (int i = 0; i < n; ++i) {
        if (!Aktiv(d, i) || Art(d, i) != EINW_ART_VERAENDERLICH) continue;
        LAST_KOMBI l = a;
        Nimm_auf(l, d, i, 1.0, d.lastfaelle[i].faktor[PSI_LEAD]);
        Insert_Kombination(d.kombinationen, &l);
        for (int j = 0; j < n; ++j) {
            if (j == i || !Aktiv(d, j) || Art(d, j) != EINW_ART_VERAENDERLICH) continue;
            const double psi = d.lastfaelle[j].faktor[PSI_ACC];
            if (psi > FAKTOR_EPS) Nimm_auf(l, d, j, 1.0, psi);
        }
        Insert_Kombination(d.kombinationen, &l);
    }
}

void Generate_Kombinationen() { Generate_Kombinationen(Daten); }
void Generate_Kombinationen_Erdbeben() { Generate_Kombinationen_Erdbeben(Daten); }
void Generate_Kombinationen_alt() { Generate_Kombinationen_alt(Daten); }
