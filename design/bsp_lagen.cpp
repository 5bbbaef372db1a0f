/*
 * Reads a panel's layers from the outer face inwards, keeping a running depth, to sum lengths and
 * average densities over a depth range. The embedment strength builds on that mean density in the
 * wide face, where fastener kind and product line pick the formula and limits; the narrow face
 * uses diameter alone. Failures end as a strength of 0 with a reason code. Nothing is kept between
 * calls.
 */
#include "design/bsp_lagen.h"

#include <algorithm>
#include <cmath>

#include "catalogues/mat_lookup.h"
#include "catalogues/vm_typ.h"
#include "design/lochleibung.h"
#include "design/vm_praedikate.h"

namespace {

// The product-line families that the embedment rules tell apart.
enum class Linie { L0, L1_2, L3_5, L6_7, Andere };

// Numbers outside 0 to 7 become Andere, which the rules below treat exactly like L1_2. The pointer
// is not tested here, so callers must rule out null first.
Linie Linie_Von(const CLT_LAYUP* a) {
    switch (a->linie) {
    case 0: return Linie::L0;
    case 1: case 2: return Linie::L1_2;
    case 3: case 4: case 5: return Linie::L3_5;
    case 6: case 7: return Linie::L6_7;
    default: return Linie::Andere;
    }
}

// Why a panel gives no embedment strength, where the reason is more than "none"
// (VM_LOCHLEIBUNG_NICHT_ERMITTELBAR): "Der Durchmesser muss >= 4mm sein ",
// "Einschlagtiefe < 4 d ", "Einschraubtiefe < 4 d ".
constexpr int kDurchmesserUnter4mm = 129;
constexpr int kEinschlagtiefeUnter4d = 8;
constexpr int kEinschraubtiefeUnter4d = 9;

// Keeps every layer loop inside the fixed array, whatever count the layup holds.
int Schichten(const CLT_LAYUP* a) { return std::clamp(a->n_schichten, 0, CLT_MAX_SCHICHTEN); }

bool Ist_Schraube(int V) { return Is_VM_Holzschraube(V) || Is_VM_Spax(V) || Is_VM_Assy(V); }

// Embedment strength in the narrow face.
double Schmalseite(int V, double d) {
    if (Ist_Schraube(V)) return 20.0 * std::pow(d, -0.5);
    if (V == VM_STABDUEBEL || V == VM_BOLZEN) return 9.0 * (1.0 - 0.017 * d);
    return 0.0;
}

}  // namespace

double Lagenlaenge_BSP(const CLT_LAYUP* aufbau, double a, double b, int richtung) {
    if (aufbau == nullptr) return 0.0;
    a = std::max(a, 0.0);
    // Tested after a is raised to 0, so a range wholly above the face also gives 0.
    if (b < a) return 0.0;
    const int n = Schichten(aufbau);

    // The layer that holds depth a.
    double oben = 0.0;
    int i = 0;
    for (; i < n; ++i) {
        const double unten = oben + aufbau->schicht[i].d;
        if (unten >= a) break;
        oben = unten;
    }
    if (i == n) return 0.0;

    const CLT_LAYER& erste = aufbau->schicht[i];
    // Counted from a, not from the layer's top. Layers 30/20/30 with orientations 0/1/0, a = 10, b
    // = 60 and richtung 0 give 20 here, then 10 from the third layer: 30.
    double summe = erste.richtung == richtung ? std::min(b, oben + erste.d) - a : 0.0;
    oben += erste.d;
    for (++i; i < n; ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        if (oben < b && s.richtung == richtung) summe += std::min(s.d, b - oben);
        oben += s.d;
    }
    return summe;
}

double Rhok_Mittel_BSP(const CLT_LAYUP* aufbau, double a, double b) {
    if (aufbau == nullptr) return 0.0;
    const int n = Schichten(aufbau);
    // Only the local copies change: Lochleibung_BSP_Wirksam called with -1, -1 still sees b - a =
    // 0 in its penetration check.
    if (b < a || a < 0.0 || b < 0.0) {
        // The whole panel: from the face to the last layer.
        a = 0.0;
        b = 0.0;
        for (int i = 0; i < n; ++i) b += aufbau->schicht[i].d;
    }
    double summe_g = 0.0;
    double summe_gr = 0.0;
    double oben = 0.0;
    for (int i = 0; i < n; ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        const double unten = oben + s.d;
        // Zero or negative for a layer outside the range, which then adds no weight. 30 mm at 350
        // and 10 mm at 390 average to 360.
        const double g = std::min(b, unten) - std::max(a, oben);
        if (g > 0.0) {
            double rho = 0.0;
            Mat_Rhok(s.mat_typ, s.mat_guete, s.d, &rho, nullptr);
            summe_g += g;
            summe_gr += g * rho;
        }
        oben = unten;
    }
    return summe_g > 0.0 ? summe_gr / summe_g : 0.0;
}

double Lochleibung_BSP(const CLT_LAYUP* aufbau, int V, double d, double a, double b, int vorgebohrt, double alpha,
                       double epsilon, int schmalseite) {
    return Lochleibung_BSP_Wirksam(aufbau, V, d, d, a, b, vorgebohrt, alpha, epsilon, schmalseite, nullptr);
}

double Lochleibung_BSP_Wirksam(const CLT_LAYUP* aufbau, int V, double d, double d_nenn, double a, double b,
                               int vorgebohrt, double alpha, double epsilon, int schmalseite, int* code) {
    int grund = VM_LOCHLEIBUNG_NICHT_ERMITTELBAR;
    double f = 0.0;
    // Left empty so that a null layup still reaches the code output at the end.
    if (aufbau == nullptr) {
    } else if (schmalseite != 0) {
        // Skips the diameter and penetration limits, which apply to the wide face only.
        f = Schmalseite(V, d);
    } else {
        const Linie linie = Linie_Von(aufbau);
        const double rho_m = Rhok_Mittel_BSP(aufbau, a, b);
        const double k90 = (linie == Linie::L0 || linie == Linie::L3_5) ? 1.1 : K90_VM(d, MAT_BSP);
        const bool stift = V == VM_KLAMMER || Is_VM_Stift(V);

        // The rules' limits of diameter and penetration take the fastener's nominal size,
        // the formulas the diameter it carries with.
        if (Is_VM_Nagelartig(V) || V == VM_KLAMMER) {
            const double d_min = linie == Linie::L3_5 ? 2.8 : 2.79;
            if (!(Is_VM_Nagelartig(V) && d_nenn < d_min)) f = Lochleibung_Nagel(d, rho_m, vorgebohrt);
        } else if (Ist_Schraube(V)) {
            if (d_nenn >= 4.0) {
                double rho = rho_m;
                if (linie == Linie::L0) {
                    // Thin outer layers: the first three layers take the product's density.
                    double aussen = 0.0;
                    for (int i = 0; i < std::min(3, Schichten(aufbau)); ++i) aussen += aufbau->schicht[i].d;
                    // The 400 replaces the mean for the whole formula. Three 20 mm layers and 80
                    // mm penetration: 60 < 81, so it applies.
                    if (aussen < (b - a) + 1.0) rho = 400.0;
                }
                const double s = std::sin(epsilon);
                const double c = std::cos(epsilon);
                // The divisor runs from 1 across the grain to 2.5 along it; 45° gives 1.75.
                f = Lochleibung_Nagel(d, rho, vorgebohrt) / (s * s + 2.5 * c * c);
            } else {
                grund = kDurchmesserUnter4mm;
            }
        } else if (V == VM_STABDUEBEL || V == VM_BOLZEN) {
            // For d = 12 and a mean density of 350, the first form gives 25.3, the second 26.2.
            const double f_h0 = linie == Linie::L1_2 || linie == Linie::Andere ? 0.082 * (1.0 - 0.01 * d) * rho_m
                                                                                : 32.0 * (1.0 - 0.015 * d);
            const double s = std::sin(alpha);
            const double c = std::cos(alpha);
            f = f_h0 / (c * c + k90 * s * s);
        }

        // Pins and staples need a penetration of at least 4 d (dowels and bolts are no pins).
        if (stift && b - a < 4.0 * d_nenn) {
            // Runs last and overrides earlier results: a 3 mm screw 10 mm deep reports 9, not 129.
            f = 0.0;
            grund = Ist_Schraube(V) ? kEinschraubtiefeUnter4d : kEinschlagtiefeUnter4d;
        }
    }
    // Catches the infinity from d = 0 in the narrow-face screw formula, and the linear formulas
    // turning negative at large diameters.
    if (!std::isfinite(f) || f < 0.0) f = 0.0;
    if (code) *code = f > 0.0 ? VM_MELDUNG_KEINE : grund;
    return f;
}
