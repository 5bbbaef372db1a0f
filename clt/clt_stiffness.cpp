/*
 * Reduces a layered timber panel to single stiffness values by walking the layers of a layup,
 * picking those of one direction and weighting the crossing ones. Bsph_Lagen bounds the layer
 * loops, and Summe_Richtung and Mittel hold the shared summing and averaging, with a lambda
 * supplying the term of a layer. Moduli come from two sources: the values stored in the layer, and
 * those that E_Mittel and Bsph_Mittel_Ft look up by material and grade. The layup is only read and
 * nothing is kept between calls. Some results stay in mm and others are converted to m, so they
 * cannot be combined without a look at their units.
 */
#include "clt/clt_stiffness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "catalogues/mat_lookup.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr MAT_BEANSPRUCHUNG kParallel = 6; // loading kind: along the grain
constexpr MAT_BEANSPRUCHUNG kQuer = 7;     // across the grain

// G of a layer for direction r: its own, or G' when it crosses r (kN/m²).
double G_Fuer(const CLT_LAYUP* a, const CLT_LAYER& s, int r) { return s.richtung == r ? s.g_modul : Bsph_G_Quer(a, s); }

// Looks the modulus up by material type, grade, loading kind and thickness instead of reading
// s.e_modul, so the means built on it do not follow a modulus changed in the layer alone.
double E_Mittel(const CLT_LAYER& s, MAT_BEANSPRUCHUNG art) {
    double e = 0.0;
    Mat_Moduln(s.mat_typ, s.mat_guete, art, s.d, &e, nullptr, nullptr, nullptr);
    return e;
}

// Σ wert(layer)·t / Σ t over the layers that nimm takes.
template <typename NIMM, typename WERT> double Mittel(const CLT_LAYUP* a, NIMM nimm, WERT wert) {
    double st = 0.0, swt = 0.0;
    for (int i = 0; i < Bsph_Lagen(a); ++i) {
        const CLT_LAYER& s = a->schicht[i];
        if (!nimm(s)) continue;
        st += s.d;
        swt += wert(s) * s.d;
    }
    // No layer taken leaves st at 0, and NaN then marks the missing mean. Layers of 30 and 20 mm
    // with values 10 and 5 give (300 + 100) / 50 = 8.
    return st != 0.0 ? swt / st : kNaN;
}

// Σ wert(layer) over the layers of direction r.
template <typename WERT> double Summe_Richtung(const CLT_LAYUP* a, int r, WERT wert) {
    double summe = 0.0;
    for (int i = 0; i < Bsph_Lagen(a); ++i)
        if (a->schicht[i].richtung == r) summe += wert(a->schicht[i]);
    return summe;
}

bool Hat_Richtung(const CLT_LAYUP* a, int r) {
    for (int i = 0; i < Bsph_Lagen(a); ++i)
        if (a->schicht[i].richtung == r) return true;
    return false;
}

// (t/1000)³/12 + (abstand/1000)²·t/1000, m⁴ per m.
double I_Meter(const CLT_LAYER& s) {
    // Converting before the cube gives m⁴ per m, which times kN/m² is kNm²/m. For t = 30 and
    // abstand = 40: 2.25e-6 + 4.8e-5 = 5.025e-5.
    const double t = s.d / 1000.0, z = s.abstand / 1000.0;
    return t * t * t / 12.0 + z * z * t;
}

// The index of m (groups) in the tables of p, 6p and q: 0 for 3, 1 for 5, else 2.
int Gruppen_Index(const CLT_LAYUP* a) {
    const int m = Bsph_Anzahl_Gruppen(a);
    return m == 3 ? 0 : m == 5 ? 1 : 2;
}
constexpr double kP[3] = {0.89, 0.67, 0.55};
constexpr double kSechsP[3] = {5.34, 4.02, 3.3};
constexpr double kQ[3] = {1.33, 1.26, 1.23};

// NaN from a mean without layers passes through unchanged, and a null layup takes no reduction.
double Verleimt(const CLT_LAYUP* a, double wert) { return a && a->schmal_verleimt == 0 ? 0.25 * wert : wert; }

} // namespace

// The clamp keeps a wrong n_schichten from leading a loop beyond the schicht array, and the 0 for
// null keeps the loops from touching the pointer.
int Bsph_Lagen(const CLT_LAYUP* aufbau) { return aufbau ? std::clamp(aufbau->n_schichten, 0, CLT_MAX_SCHICHTEN) : 0; }

double Bsph_G_Quer(const CLT_LAYUP* aufbau, const CLT_LAYER& schicht) {
    // The layup's g_r applies to all crossing layers alike, whereas the fallback differs from
    // layer to layer. The pointer is not tested, so a caller needs a real layup.
    return aufbau->g_r > 0.01 ? aufbau->g_r : schicht.g_modul / 10.0;
}

double Bsph_I_Scheibe(const CLT_LAYUP* aufbau, int richtung, double h) {
    // Bending in the plane of the panel: the height h is cubed, and the position of a layer in the
    // thickness plays no part.
    return Summe_Richtung(aufbau, richtung, [h](const CLT_LAYER& s) { return s.d * h * h * h / 12.0; });
}

double Bsph_I_Netto(const CLT_LAYUP* aufbau, int richtung) {
    return Summe_Richtung(aufbau, richtung,
                          [](const CLT_LAYER& s) { return s.d * s.d * s.d / 12.0 + s.abstand * s.abstand * s.d; });
}

double Bsph_EI_Netto(const CLT_LAYUP* aufbau, int richtung) {
    return Summe_Richtung(aufbau, richtung, [](const CLT_LAYER& s) { return I_Meter(s) * s.e_modul; });
}

double Bsph_I_Ideell(const CLT_LAYUP* aufbau, int richtung) {
    double e1 = 0.0;
    for (int i = 0; i < Bsph_Lagen(aufbau); ++i)
        if (aufbau->schicht[i].richtung == richtung) {
            // The first layer of the direction sets the reference modulus. Without one e1 stays 0,
            // but then the sum has no term either and nothing is divided by it.
            e1 = aufbau->schicht[i].e_modul;
            break;
        }
    return Summe_Richtung(aufbau, richtung, [e1](const CLT_LAYER& s) { return s.e_modul / e1 * I_Meter(s); });
}

double Bsph_GI_Torsion(const CLT_LAYUP* aufbau) {
    double summe = 0.0;
    for (int i = 0; i < Bsph_Lagen(aufbau); ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        // Twice the second moment of the layer, in mm: t = 30 and abstand = 40 give 4500 + 96000 =
        // 100500, against 50250 for the bending term.
        summe += (s.d * s.d * s.d / 6.0 + 2.0 * s.d * s.abstand * s.abstand) * s.g_modul;
    }
    return summe;
}

double Bsph_GA(const CLT_LAYUP* aufbau, int richtung) {
    double summe = 0.0;
    for (int i = 0; i < Bsph_Lagen(aufbau); ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        // The factors of 1000 cancel, so the sum is G·t with t in mm. Bsph_Faktor_Schubverformung
        // divides by it and depends on that unit.
        summe += G_Fuer(aufbau, s, richtung) / 1000.0 * s.d * 1000.0;
    }
    return summe;
}

double Bsph_EA(const CLT_LAYUP* aufbau, int richtung) {
    return Summe_Richtung(aufbau, richtung, [](const CLT_LAYER& s) { return s.e_modul * s.d; });
}

double Bsph_Dickensumme_500(const CLT_LAYUP* aufbau) {
    double summe = 0.0;
    for (int i = 0; i < Bsph_Lagen(aufbau); ++i) summe += aufbau->schicht[i].d;
    return 500.0 * summe;
}

double Bsph_Mittel_Ft(const CLT_LAYUP* aufbau, int richtung, int nkl) {
    return Mittel(
        aufbau, [richtung](const CLT_LAYER& s) { return s.richtung == richtung; },
        [nkl](const CLT_LAYER& s) {
            double f_t = 0.0;
            Mat_Festigkeiten(s.mat_typ, s.mat_guete, nkl, kParallel, 1.0, 1.0, nullptr, &f_t, nullptr, nullptr, nullptr,
                             nullptr);
            return f_t;
        });
}

double Bsph_Mittel_E(const CLT_LAYUP* aufbau, int richtung) {
    // With glued narrow faces the crossing layers enter both the weighted sum and the thickness it
    // is divided by, so their low modulus pulls the mean down.
    const bool quer_mit = aufbau && aufbau->schmal_verleimt != 0;
    return Mittel(
        aufbau, [=](const CLT_LAYER& s) { return s.richtung == richtung || quer_mit; },
        [richtung](const CLT_LAYER& s) { return E_Mittel(s, s.richtung == richtung ? kParallel : kQuer); });
}

double Bsph_Mittel_E6(const CLT_LAYUP* aufbau, int richtung) {
    if (!aufbau) return 0.0;
    // Must follow the null test: Hat_Richtung is false for a null layup too, which would turn its
    // 0 into −1.
    if (!Hat_Richtung(aufbau, richtung)) return -1.0;
    return Mittel(
        aufbau, [richtung](const CLT_LAYER& s) { return s.richtung == richtung; },
        [](const CLT_LAYER& s) { return E_Mittel(s, kParallel); });
}

double Bsph_Mittel_E_Traegheit(const CLT_LAYUP* aufbau, int richtung) {
    if (!aufbau) return 0.0;
    if (!Hat_Richtung(aufbau, richtung)) return -1.0;
    double zaehler = 0.0, nenner = 0.0;
    for (int i = 0; i < Bsph_Lagen(aufbau); ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        // The absolute value keeps the weights from going negative, so layers cannot cancel each
        // other in nenner.
        const double t = std::fabs(s.d);
        const double I = t * s.d * s.d / 12.0 + t * s.abstand * s.abstand;
        nenner += I;
        if (s.richtung == richtung) zaehler += I * E_Mittel(s, kParallel);
    }
    // Crossing layers count in the divisor only. Three layers of 30 mm at −30, 0 and 30 weigh
    // 29250, 2250 and 29250, so the outer pair with modulus E yields 58500/60750·E, about 0.96·E.
    return nenner <= 0.00001 ? 0.0 : zaehler / nenner;
}

double Bsph_Mittel_G(const CLT_LAYUP* aufbau, int richtung) {
    return Mittel(
        aufbau, [](const CLT_LAYER&) { return true; }, [=](const CLT_LAYER& s) { return G_Fuer(aufbau, s, richtung); });
}

double Bsph_Mittel_G_Verleimt(const CLT_LAYUP* aufbau, int richtung) {
    return Verleimt(aufbau, Bsph_Mittel_G(aufbau, richtung));
}

double Bsph_Mittel_G_Alle(const CLT_LAYUP* aufbau) {
    return Mittel(
        aufbau, [](const CLT_LAYER&) { return true; }, [](const CLT_LAYER& s) { return s.g_modul; });
}

double Bsph_Mittel_G_Alle_Verleimt(const CLT_LAYUP* aufbau) { return Verleimt(aufbau, Bsph_Mittel_G_Alle(aufbau)); }

double Bsph_Mittel_G_Zehntel(const CLT_LAYUP* aufbau, int richtung) {
    // Takes a tenth for every crossing layer even when the layup has its own g_r, unlike
    // Bsph_Mittel_G.
    return Mittel(
        aufbau, [](const CLT_LAYER&) { return true; },
        [richtung](const CLT_LAYER& s) { return s.richtung == richtung ? s.g_modul : s.g_modul / 10.0; });
}

double Bsph_Nettodicken(const CLT_LAYUP* aufbau, double* max) {
    // Cleared first so that the early returns below leave a defined 0 in the output.
    if (max) *max = 0.0;
    const int n = Bsph_Lagen(aufbau);
    if (n < 2) return 0.0;
    double g[CLT_MAX_SCHICHTEN];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        // Layer 0 opens the first group, so m is at least 1 whenever g[m - 1] is extended.
        if (i > 0 && aufbau->schicht[i].richtung == aufbau->schicht[i - 1].richtung)
            g[m - 1] += aufbau->schicht[i].d;
        else
            g[m++] = aufbau->schicht[i].d;
    }
    if (m < 2) return 0.0;
    double summe = 0.0, groesste = 0.0;
    // One term per joint between groups, hence m − 1 terms. Groups 40, 30, 20, 30, 10 give min(80,
    // 30), min(30, 40), min(20, 30) and min(30, 20), that is 30 + 30 + 20 + 20 = 100 with 30 as
    // the largest.
    for (int k = 0; k <= m - 2; ++k) {
        double e;
        if (k == 0)
            e = std::min(2.0 * g[0], g[1]);
        else if (k < m - 2)
            e = std::min(g[k], g[k - 1]);
        else
            e = std::min(g[k], 2.0 * g[m - 1]);
        summe += e;
        groesste = std::max(groesste, e);
    }
    if (max) *max = groesste;
    return summe;
}

int Bsph_Anzahl_Gruppen(const CLT_LAYUP* aufbau) {
    // Starting at 1 means an empty or null layup also counts one group, which Gruppen_Index sends
    // to the last column of the tables.
    int m = 1;
    for (int i = 1; i < Bsph_Lagen(aufbau); ++i)
        if (aufbau->schicht[i].richtung != aufbau->schicht[i - 1].richtung) ++m;
    return m;
}

double Bsph_Beiwert_P(const CLT_LAYUP* aufbau) { return kP[Gruppen_Index(aufbau)]; }
double Bsph_Beiwert_Q(const CLT_LAYUP* aufbau) { return kQ[Gruppen_Index(aufbau)]; }

double Bsph_G_Abminderung(const CLT_LAYUP* aufbau, double t, double w, double* p, double* q) {
    const int k = Gruppen_Index(aufbau);
    if (p) *p = kP[k];
    if (q) *q = kQ[k];
    // For m = 3, t = 30 and w = 150 the power is about 0.118 and the factor about 0.61. It
    // approaches 1 as w grows; w must not be 0.
    return 1.0 / (1.0 + kSechsP[k] * std::pow(t / w, kQ[k]));
}

double Bsph_Dxy_Eff(const CLT_LAYUP* aufbau, double w, double* p, double* q) {
    double t_max = 0.0;
    for (int i = 0; i < Bsph_Lagen(aufbau); ++i) t_max = std::max(t_max, aufbau->schicht[i].d);
    const double dicke = aufbau ? aufbau->dicke : 0.0;
    // NaN without layers, which makes the whole result NaN, though p and q are still filled.
    const double g_m = Bsph_Mittel_G_Alle(aufbau);
    return g_m * 1000.0 * dicke * dicke * dicke / 12.0 * Bsph_G_Abminderung(aufbau, t_max, w, p, q);
}

double Bsph_Schubsteifigkeit_Analogie(const CLT_LAYUP* aufbau, int richtung) {
    const int n = Bsph_Lagen(aufbau);
    if (n == 0) return kNaN;
    // Lever arm between the mid-planes of the outer layers.
    double e = (aufbau->schicht[0].d + aufbau->schicht[n - 1].d) / 2.0 / 1000.0;
    double nachgiebigkeit = 0.0;
    for (int i = 0; i < n; ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        const bool aussen = i == 0 || i == n - 1;
        const double t = s.d / 1000.0;
        if (!aussen) e += t;
        // The outer layers count half because the lever arm ends at their mid-planes. Soft
        // crossing layers dominate: 30 mm at G = 50000 adds 6e-7, the same thickness at 690000
        // only about 4.3e-8.
        nachgiebigkeit += (aussen ? 0.5 : 1.0) * t / G_Fuer(aufbau, s, richtung);
    }
    return e * e / nachgiebigkeit;
}

double Bsph_EI_Analogie(const CLT_LAYUP* aufbau, int richtung, double x) {
    const int n = Bsph_Lagen(aufbau);
    // Also guards the indices 1 and n − 2 used below.
    if (n <= 2) return 0.0;
    auto t = [aufbau](int i) { return aufbau->schicht[i].d / 1000.0; };
    double ei_a = 0.0, ei_b = 0.0;
    for (int i = 0; i < n; ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        if (s.richtung != richtung) continue;
        const double z = s.abstand / 1000.0;
        ei_a += s.e_modul * t(i) * t(i) * t(i) / 12.0;
        ei_b += s.e_modul * t(i) * z * z;
    }
    // The outer layers of r carry the shear between them: from the first and last layer
    // when the first belongs to r, else from the second and the second-last.
    const bool aussen = aufbau->schicht[0].richtung == richtung;
    const int von = aussen ? 0 : 1;
    const int bis = aussen ? n - 1 : n - 2;
    double summe_w = 0.0;
    for (int i = von; i <= bis; ++i) {
        const double gewicht = (i == von || i == bis) ? 0.5 : 1.0;
        summe_w += gewicht * t(i) / G_Fuer(aufbau, aufbau->schicht[i], richtung);
    }
    const double dicke = aufbau->dicke / 1000.0;
    const double e =
        aussen ? dicke - t(0) / 2.0 - t(n - 1) / 2.0 : dicke - t(0) - t(1) / 2.0 - t(n - 2) / 2.0 - t(n - 1);
    // With three layers and only the middle one in this direction, von and bis name the same layer
    // and e comes to 0 when dicke is the sum of the thicknesses. The layer's own part then
    // remains, and the division by e² is avoided.
    if (e < 0.00001) return ei_a;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    // A long span brings the result near ei_a + ei_b, a short one near ei_a, as shear flexibility
    // uses up the Steiner part.
    return ei_a + ei_b / (1.0 + 10.0 * pi2 * ei_b * summe_w / (e * e * x * x));
}

double Bsph_Faktor_Schubverformung(const CLT_LAYUP* aufbau, int richtung, double x) {
    // Has to come before kappa is read, since this is also the test for a null layup.
    if (Bsph_Lagen(aufbau) == 0) return kNaN;
    const double ei = Summe_Richtung(aufbau, richtung, [](const CLT_LAYER& s) {
        return s.e_modul * s.d * (s.abstand * s.abstand + s.d * s.d / 12.0);
    });
    const double kappa = richtung == CLT_RICHTUNG_X ? aufbau->kappa_x : aufbau->kappa_y;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    // EI over GA is in mm² here, so x must be in mm for the term to be dimensionless, unlike the
    // metres of Bsph_EI_Analogie.
    return std::sqrt(1.0 + pi2 * ei / (kappa * Bsph_GA(aufbau, richtung) * x * x));
}
