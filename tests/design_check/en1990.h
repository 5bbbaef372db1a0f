#pragma once
// The design combinations of a joint's load cases written from EN 1990, for the
// independent re-computation of the joint's verifications: persistent and transient
// design situation by equation 6.10, seismic design situation by 6.12b.
//
// Actions by load-case position: 0 self weight and 1 other permanent loads (G), 2 imposed
// loads (category A/B), 3 snow, 4 wind, 5 earthquake (A_Ed).
//   γG,sup 1.35, γG,inf 1.00; γQ 1.50 (0 where favourable)       (EN 1990 Table A1.2(B))
//   ψ0: imposed 0.7, snow 0.5 (site above 1000 m: 0.7), wind 0.6 (EN 1990 Table A1.1)
//   ψ2 in the seismic situation: imposed 0.3, wind 0; snow 0.5 (see below)
// A variable action that relieves the verification is left out (γQ,inf = 0): every
// subset of the accompanying actions is a combination of its own, and so is every subset
// of the variable actions of the seismic combination.
//
// k_mod of a combination follows its action of shortest duration (EN 1995-1-1 3.1.3(2)).
#include <vector>

struct FRAM52_DATA;

// Load-duration classes as the program codes them: 0 permanent, 1 long-term, 2 medium-
// term, 3 short-term, 4 instantaneous (the seismic combination too).
struct EN_KOMBI {
    double n, n_xy, q, m;  // design forces, kN/m and kNm/m
    int kled;
    bool aussergewoehnlich;
};

// How the combinations are formed. The sound rules of EN 1990 are the defaults; the
// switches give the program's older forms, which are still accepted while a mend of them
// is pending.
struct EN1990_REGELN {
    // Every subset of the accompanying actions (and of the seismic combination's variable
    // actions) instead of one accompanying action at a time / all of them at once.
    bool alle_teilmengen = true;
    // The two permanent load cases each with their own γG (two sources) instead of
    // one γG for both.
    bool gamma_g_je_lastfall = true;
    // ψ2 of snow in the seismic combination: the program's 0.5 (named safe-side rule
    // below) or EN 1990's 0 (0.2 above 1000 m).
    bool psi2_schnee_programm = true;
};

// ψ2 of snow in the seismic situation: the program takes 0.5 for every site. EN 1990
// Table A1.1 recommends 0 (0.2 above 1000 m); 0.5 is larger and, with the subsets that
// leave a relieving snow load out, never less safe. Named safe-side rule.
inline constexpr double kPsi2SchneeErdbeben = 0.5;

// Load-duration class of each load-case position as the program gives it (imposed loads
// as chosen, snow medium-term above 1000 m, wind short-term).
int EN_Kled_Lastfall(const FRAM52_DATA& d, int pos);

std::vector<EN_KOMBI> EN1990_Kombinationen(const FRAM52_DATA& d, const EN1990_REGELN& r);

// Shorter of two durations: 0 < 1 < 2 < 3 < 4 (instantaneous) in duration order.
int EN_Kurzere_Dauer(int a, int b);
