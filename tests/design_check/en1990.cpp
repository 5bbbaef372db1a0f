/*
 * Turns a joint's load cases into a list of factored force sets, each with its load-duration class
 * and a flag for the seismic situation. The 6.10 branch starts from the permanent parts of
 * Staendige_Teile, copies each one, adds a leading action and then a subset of the others. The
 * seismic branch builds its own start with factors of 1.0. Both branches pass their results
 * through Ablegen, which drops those without noticeable force, so the list can be empty.
 */
#include "en1990.h"

#include <algorithm>
#include <cmath>

#include "app/fram52_data.h"

namespace {

constexpr double kGammaGSup = 1.35;
constexpr double kGammaGInf = 1.00;
constexpr double kGammaQ = 1.50;

// The program drops combinations whose forces all lie below this (kN/m, kNm/m).
constexpr double kVernachlaessigbar = 0.0001;

// The bounds test must come first: a list too short to hold a position counts that load case as
// inactive instead of being read past its end.
bool Aktiv(const FRAM52_DATA& d, int pos) { return pos < d.lastfaelle.size() && d.lastfaelle[pos].aktiv != 0; }

EN_KOMBI Null(int kled, bool acc) { return EN_KOMBI{0.0, 0.0, 0.0, 0.0, kled, acc}; }

// Adds signed forces, so opposing load cases cancel. It neither tests Aktiv nor touches kled;
// callers must do both where needed.
void Addiere(EN_KOMBI& k, const FRAM52_DATA& d, int pos, double f) {
    const FUGEN_LASTFALL& lf = d.lastfaelle[pos];
    k.n += f * lf.n_yy;
    k.n_xy += f * lf.n_xy;
    k.q += f * lf.q_y;
    k.m += f * lf.m_yy;
}

double Psi0(const FRAM52_DATA& d, int pos) {
    switch (pos) {
    case 2: return 0.7;
    case 3: return d.schnee_ueber_1000 != 0 ? 0.7 : 0.5;
    case 4: return 0.6;
    default: return 0.0;
    }
}

double Psi2_Erdbeben(const FRAM52_DATA& d, int pos, const EN1990_REGELN& r) {
    switch (pos) {
    case 2: return 0.3;
    case 3: return r.psi2_schnee_programm ? kPsi2SchneeErdbeben : (d.schnee_ueber_1000 != 0 ? 0.2 : 0.0);
    default: return 0.0;  // wind
    }
}

// All four components must be small; a combination with only one noticeable force is kept.
bool Vernachlaessigbar(const EN_KOMBI& k) {
    return std::fabs(k.n) < kVernachlaessigbar && std::fabs(k.n_xy) < kVernachlaessigbar &&
           std::fabs(k.q) < kVernachlaessigbar && std::fabs(k.m) < kVernachlaessigbar;
}

void Ablegen(std::vector<EN_KOMBI>& out, const EN_KOMBI& k) {
    if (!Vernachlaessigbar(k)) out.push_back(k);
}

// The permanent part for each choice of γG: one factor for both load cases, or (two
// sources) each its own.
std::vector<EN_KOMBI> Staendige_Teile(const FRAM52_DATA& d, const EN1990_REGELN& r) {
    std::vector<EN_KOMBI> teile;
    const double g[2] = {kGammaGSup, kGammaGInf};
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            // With a single γG only the pairs a == b remain, 1.35/1.35 and 1.00/1.00. Otherwise
            // 1.35/1.00 and 1.00/1.35 join them. An inactive permanent load case leaves equal
            // parts in the list, which are not merged.
            if (!r.gamma_g_je_lastfall && b != a) continue;
            EN_KOMBI k = Null(0, false);
            if (Aktiv(d, 0)) Addiere(k, d, 0, g[a]);
            if (Aktiv(d, 1)) Addiere(k, d, 1, g[b]);
            teile.push_back(k);
        }
    }
    return teile;
}

} // namespace

int EN_Kled_Lastfall(const FRAM52_DATA& d, int pos) {
    switch (pos) {
    case 2: return d.kled_nutzlast_auto != 0 ? 2 : d.kled_nutzlast;
    case 3: return d.schnee_ueber_1000 != 0 ? 2 : 3;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

// The codes rise as the duration falls, so the larger one is the shorter: medium-term 2 with
// short-term 3 gives 3.
int EN_Kurzere_Dauer(int a, int b) { return std::max(a, b); }

std::vector<EN_KOMBI> EN1990_Kombinationen(const FRAM52_DATA& d, const EN1990_REGELN& r) {
    std::vector<EN_KOMBI> out;
    std::vector<int> variabel;
    for (int pos = 2; pos <= 4; ++pos)
        if (Aktiv(d, pos)) variabel.push_back(pos);

    // 6.10: the permanent actions alone, and each variable action leading with any set of
    // the others accompanying.
    for (const EN_KOMBI& g : Staendige_Teile(d, r)) {
        Ablegen(out, g);
        for (int leit : variabel) {
            EN_KOMBI basis = g;
            Addiere(basis, d, leit, kGammaQ);
            basis.kled = EN_Kurzere_Dauer(basis.kled, EN_Kled_Lastfall(d, leit));
            std::vector<int> begleit;
            for (int j : variabel)
                if (j != leit) begleit.push_back(j);
            const int n = static_cast<int>(begleit.size());
            // Each bit of maske switches one accompanying action on; mask 0 is the leading action
            // alone. Three active variable actions give 3 · 4 = 12 combinations per permanent
            // part, or 3 · 3 = 9 in the older form.
            for (int maske = 0; maske < (1 << n); ++maske) {
                // The older form: one accompanying action at a time.
                if (!r.alle_teilmengen && __builtin_popcount(static_cast<unsigned>(maske)) > 1) continue;
                EN_KOMBI k = basis;
                for (int i = 0; i < n; ++i) {
                    if ((maske & (1 << i)) == 0) continue;
                    Addiere(k, d, begleit[i], Psi0(d, begleit[i]) * kGammaQ);
                    k.kled = EN_Kurzere_Dauer(k.kled, EN_Kled_Lastfall(d, begleit[i]));
                }
                Ablegen(out, k);
            }
        }
    }

    // 6.12b: G + A_Ed + Σ ψ2 Q.
    if (Aktiv(d, 5)) {
        // Class 4 is already the shortest duration, so the variable actions added below need no
        // update of kled.
        EN_KOMBI e = Null(4, true);
        if (Aktiv(d, 0)) Addiere(e, d, 0, 1.0);
        if (Aktiv(d, 1)) Addiere(e, d, 1, 1.0);
        Addiere(e, d, 5, 1.0);
        std::vector<int> q;
        // Actions with ψ2 = 0 are left out here, since a bit for them would only yield duplicate
        // combinations.
        for (int j : variabel)
            if (Psi2_Erdbeben(d, j, r) > 0.0) q.push_back(j);
        const int n = static_cast<int>(q.size());
        for (int maske = 0; maske < (1 << n); ++maske) {
            // The older form: E alone and E with every variable action.
            if (!r.alle_teilmengen && maske != 0 && maske != (1 << n) - 1) continue;
            EN_KOMBI k = e;
            for (int i = 0; i < n; ++i)
                if ((maske & (1 << i)) != 0) Addiere(k, d, q[i], Psi2_Erdbeben(d, q[i], r));
            Ablegen(out, k);
        }
    }
    return out;
}
