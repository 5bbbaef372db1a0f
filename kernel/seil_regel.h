#pragma once
// The rope effect as the failure modes see it. A fastener that bends in the joint is
// pulled along its axis, and friction and the axial capacity add to its lateral capacity
// (EN 1995-1-1, 8.2.2(2)): a quarter of the axial capacity F_ax,Rk, at most a fraction k of
// the mode's own (Johansen) value. Only the modes in which the fastener bends carry the
// share; the embedment modes carry none, and no mode ever loses anything by it.

struct SEIL_REGEL {
    double grenze = 0.0;   // the share is at most this: F_ax,Rk / 4 (N)
    double k = 0.0;        // and at most k times the mode's own value
    bool begrenzt = true;  // false: the share is grenze whatever the mode's value
};

// The share a bending mode of value F (N) carries under the rule: min(grenze, k·F), never
// below 0; without a rule (null) 0.
double Seil_Anteil(const SEIL_REGEL* s, double F);

// The failure modes in which the fastener bends and which therefore carry the share:
// (8.6) c–f (3..6), (8.7) j, k (9, 10), (8.9) b (12), (8.10) d, e (14, 15), (8.11) g, h
// (17, 18), (8.12) k (20), (8.13) m (22).
bool Seil_Modus(int versagen);
