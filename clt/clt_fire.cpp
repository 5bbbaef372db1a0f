#include "clt/clt_fire.h"

#include <algorithm>
#include <cstring>

#include "catalogues/brand_formeln.h"
#include "clt/clt_section.h"
#include "clt/clt_stiffness.h"

namespace {

constexpr double kZweiPhasenTiefe = 25.0; // mm charred at the raised rate
constexpr double kNullfestigkeit = 7.0;   // mm of the zero-strength layer at k0 = 1
constexpr double kZeitGenauigkeit = 0.01; // minutes that count as none

// The layers in the order the fire meets them.
struct FOLGE {
    double t[CLT_MAX_SCHICHTEN];
    int n;
};

FOLGE Schichtfolge(const CLT_LAYUP* a, int fall) {
    FOLGE f{};
    f.n = Bsph_Lagen(a);
    for (int i = 0; i < f.n; ++i) f.t[i] = a->schicht[fall == 1 ? f.n - 1 - i : i].d;
    return f;
}

// The unprotected walk from layer `von` on with the remaining time m: the first layer
// (whose remaining thickness is `rest`) chars at `erste_rate`, every later one at the
// raised rate for its first 25 mm and at β beyond.
double Schichtweise(const FOLGE& f, int von, double rest, double erste_rate, double m, double beta, bool klebstoff) {
    double d = 0.0;
    for (int i = von; i < f.n && m > kZeitGenauigkeit; ++i) {
        const double N = i == von ? rest : f.t[i];
        const double rho = i == von ? erste_rate : (klebstoff ? beta : 2.0 * beta);
        const double O = m * rho;
        if (N >= O && O <= kZweiPhasenTiefe) {
            d += O;
            m = 0.0;
        } else if (N < O && (O <= kZweiPhasenTiefe || N <= kZweiPhasenTiefe)) {
            d += N;
            m -= N / rho;
        } else {
            // 25 mm at the layer's rate, then β: up to the remaining time, or through the
            // layer when it burns through.
            const double zweite = std::min(N - kZweiPhasenTiefe, beta * (m - kZweiPhasenTiefe / rho));
            d += kZweiPhasenTiefe + zweite;
            m = N >= O ? 0.0 : m - kZweiPhasenTiefe / rho - zweite / beta;
        }
    }
    return d;
}

struct PHASE {
    double ende; // minutes
    double rate; // mm/min
};

// The protected phases advance the front through the layers as one piece, up to their
// end or until a layer falls off; the walk then goes on with the remaining time.
double Geschuetzt_Schichtweise(const FOLGE& f, const PHASE* phasen, int n_phasen, double t, double t_ch, double beta,
                               bool klebstoff) {
    if (t <= t_ch || f.n == 0) return 0.0;
    double tau = t_ch, d = 0.0, rest = f.t[0];
    int schicht = 0;
    bool abgefallen = false;
    for (int p = 0; p < n_phasen && !abgefallen; ++p) {
        const double ende = std::min(phasen[p].ende, t);
        const double rate = phasen[p].rate;
        if (ende <= tau) continue;
        if (rate <= 0.0) {
            tau = ende;
            continue;
        }
        const double verfuegbar = ende - tau;
        if (rest / rate <= verfuegbar) {
            d += rest;
            tau += rest / rate;
            abgefallen = true;
        } else {
            d += rate * verfuegbar;
            rest -= rate * verfuegbar;
            tau = ende;
        }
    }
    const double m = t - tau;
    if (abgefallen) {
        if (++schicht >= f.n) return d;
        return d + Schichtweise(f, schicht, f.t[schicht], klebstoff ? beta : 2.0 * beta, m, beta, klebstoff);
    }
    return d + Schichtweise(f, schicht, rest, beta, m, beta, klebstoff);
}

double Abbrand(const CLT_LAYUP* a, int fall, double t, double t_f, double t_ch, double k2, double k3, double beta) {
    const bool geschuetzt = t_ch > kZeitGenauigkeit;
    const bool sofort = t_ch >= t_f - 0.001; // the protection fails as charring starts
    const double k0 = Abminderung_d20(geschuetzt ? 1 : 0, t, t_ch);
    const double t_a = Ausklinkung_Faktor(sofort ? 1 : 0, t_f, t_ch, kZweiPhasenTiefe, beta, k2, k3);
    const double dauer_k3 = std::min(t_a, kZweiPhasenTiefe / (k3 * beta));
    const bool klebstoff = a->klebstoff != 0;
    double d_char;
    if (fall == 0 || fall == 1) {
        const FOLGE f = Schichtfolge(a, fall);
        if (!geschuetzt) {
            d_char = f.n > 0 ? Schichtweise(f, 0, f.t[0], beta, t, beta, klebstoff) : 0.0;
        } else if (sofort) {
            const PHASE phasen[] = {{t_ch + dauer_k3, k3 * beta}};
            d_char = Geschuetzt_Schichtweise(f, phasen, 1, t, t_ch, beta, klebstoff);
        } else {
            const PHASE phasen[] = {{t_f, k2 * beta}, {t_a, k3 * beta}};
            d_char = Geschuetzt_Schichtweise(f, phasen, 2, t, t_ch, beta, klebstoff);
        }
    } else if (!geschuetzt) {
        d_char = beta * t;
    } else if (sofort) {
        d_char = k3 * beta * dauer_k3;
    } else {
        d_char = (t_f - t_ch) * k2 * beta + (t_a - t_f) * k3 * beta;
    }
    return d_char + kNullfestigkeit * k0;
}

// Takes `tiefe` mm off the layers in the order of the indices.
template <typename INDEX> void Abtragen(CLT_LAYUP& a, double tiefe, INDEX index) {
    const int n = Bsph_Lagen(&a);
    for (int k = 0; k < n && tiefe > 0.0; ++k) {
        double& d = a.schicht[index(k, n)].d;
        const double weg = std::min(d, tiefe);
        d -= weg;
        tiefe -= weg;
    }
}

} // namespace

double Bsph_Abbrand_Tiefe(const CLT_LAYUP* aufbau, int fall, double t, double t_f, double t_ch, double k2, double k3) {
    if (!aufbau) return 0.0;
    return Abbrand(aufbau, fall, t, t_f, t_ch, k2, k3, aufbau->beta);
}

double Bsph_Abbrand_Tiefe_Beta(const CLT_LAYUP* aufbau, int fall, double t, double t_f, double t_ch, double k2,
                               double k3, double beta) {
    if (!aufbau) return 0.0;
    if (beta < 0.0) beta = aufbau->beta;
    if (t_ch > kZeitGenauigkeit && t_ch >= t_f - 0.001) {
        k2 = 1.0;
        k3 = 2.0;
    }
    return Abbrand(aufbau, fall, t, t_f, t_ch, k2, k3, beta);
}

CLT_LAYUP* Bsph_Restquerschnitt(CLT_LAYUP* ergebnis, const CLT_LAYUP* quelle, int richtung, double d_unten,
                                double d_oben) {
    if (!ergebnis || !quelle) return ergebnis;
    CLT_LAYUP a;
    std::memcpy(static_cast<void*>(&a), quelle, sizeof a);
    a.n_schichten = Bsph_Lagen(quelle);
    Abtragen(a, d_oben, [](int k, int) { return k; });
    Abtragen(a, d_unten, [](int k, int n) { return n - 1 - k; });
    int n = 0;
    for (int i = 0; i < a.n_schichten; ++i)
        if (a.schicht[i].d > 0.0) a.schicht[n++] = a.schicht[i];
    for (int i = n; i < CLT_MAX_SCHICHTEN; ++i) std::memset(static_cast<void*>(&a.schicht[i]), 0, sizeof a.schicht[i]);
    a.n_schichten = n;
    Bsph_Schwerpunkte(&a, richtung);
    Bsph_Stat_Momente(&a, CLT_RICHTUNG_X);
    Bsph_Stat_Momente(&a, CLT_RICHTUNG_Y);
    a.sum_gt = Bsph_Sum_GT(&a);
    a.dicke_x = Bsph_Sum_Dicke(&a, CLT_RICHTUNG_X);
    a.dicke_y = Bsph_Sum_Dicke(&a, CLT_RICHTUNG_Y);
    a.dicke = a.dicke_x + a.dicke_y;
    a.kappa_x = Bsph_Schubkorrektur(&a, CLT_RICHTUNG_X);
    a.kappa_y = Bsph_Schubkorrektur(&a, CLT_RICHTUNG_Y);
    std::memcpy(static_cast<void*>(ergebnis), &a, sizeof a);
    return ergebnis;
}
