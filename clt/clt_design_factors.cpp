/*
 * Computes shear strengths and coefficients from the arguments alone, without keeping any state.
 * The forms taking a layup reduce its layers to n, m, Σt and k with the helpers and pass these to
 * the forms taking plain numbers, which hold the formulas. Bsph_Fv_Linie sits on top and picks the
 * rule by line number.
 */
#include "clt/clt_design_factors.h"

#include <algorithm>
#include <limits>

#include "clt/clt_stiffness.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Product lines whose panel shear strength follows a rule of its own.
constexpr int kLinieTorsion[] = {0, 3};
constexpr int kLinieFugen[] = {1, 21};
constexpr int kLinieNetto = 8;

// k: direction changes among the layers 0 to n − 3, the first layer counting as one.
int Wechsel(const CLT_LAYUP& a) {
    // Five layers x y x y x give k = 3 (layers 0, 1 and 2); x x y x x gives 2, since layer 1
    // repeats the direction before it.
    const int n = Bsph_Lagen(&a);
    int k = 0;
    for (int i = 0; i < n - 2; ++i)
        if (i == 0 || a.schicht[i].richtung != a.schicht[i - 1].richtung) ++k;
    return k;
}

double Summe_Dicke(const CLT_LAYUP& a) {
    double s = 0.0;
    for (int i = 0; i < Bsph_Lagen(&a); ++i) s += a.schicht[i].d;
    return s;
}

// m = min(t_x, t_y).
double Kleinere_Richtung(const CLT_LAYUP& a) {
    double t[2] = {0.0, 0.0};
    for (int i = 0; i < Bsph_Lagen(&a); ++i) {
        const CLT_LAYER& s = a.schicht[i];
        // The direction doubles as the array index, so any other value must be kept out; such a
        // layer still counts in Σt.
        if (s.richtung == CLT_RICHTUNG_X || s.richtung == CLT_RICHTUNG_Y) t[s.richtung] += s.d;
    }
    return std::min(t[0], t[1]);
}

// Five crossed layers of 30 mm have m = 60 and Σt = 150, giving 3.2. As m is at most half of Σt,
// the quotient cannot pass 4.
double Netto_Anteil(double m, double summe_t, double grenze) { return std::min(8.0 * m / summe_t, grenze); }

} // namespace

double Bsph_Fv_Torsion(int n, double m, double summe_t, double a, double b) {
    // With n = 5, a = b = 150 and Σt = 150 this is 450000 / 135000 = 3.33, so a net section value
    // of 3.2 would govern.
    const double torsion = (n - 1) * 2.5 * (a * a + b * b) / (6.0 * summe_t * std::max(a, b));
    return std::min(torsion, Netto_Anteil(m, summe_t, 3.5));
}

double Bsph_Fv_Torsion_B(int n, double m, double summe_t, double a, double b) {
    return Bsph_Fv_Torsion(n, m, summe_t, a, b);
}

double Bsph_Fv_Torsion_Aufbau(CLT_LAYUP aufbau) {
    const int n = Bsph_Lagen(&aufbau);
    // Without layers Σt is 0 and the formula would divide by it. Callers have to test for NaN, as
    // comparisons with it are false.
    if (n == 0) return kNaN;
    return Bsph_Fv_Torsion(n, Kleinere_Richtung(aufbau), Summe_Dicke(aufbau), aufbau.breite[0], aufbau.breite[1]);
}

double Bsph_Fv_Torsion_Aufbau_B(CLT_LAYUP aufbau) { return Bsph_Fv_Torsion_Aufbau(aufbau); }

double Bsph_Fv_Fugen(double m, double summe_t, double c) {
    return std::min(c / (3.0 * summe_t), Netto_Anteil(m, summe_t, 3.5));
}

double Bsph_Fv_Fugen_Aufbau(CLT_LAYUP aufbau, double w) {
    // Also covers the empty layup, whose Σt of 0 must not reach the division.
    if (Bsph_Lagen(&aufbau) <= 2) return 0.0;
    return Bsph_Fv_Fugen(Kleinere_Richtung(aufbau), Summe_Dicke(aufbau), 2.0 * w * Wechsel(aufbau));
}

double Bsph_Fv_Netto(double m, double summe_t, double c, int flag) {
    const double e = Netto_Anteil(m, summe_t, 4.0);
    // With c = 900 and Σt = 150 the joint term is 4500 / 1800 = 2.5.
    return flag ? e : std::min(e, 5.0 * c / (12.0 * summe_t));
}

double Bsph_Fv_Netto_Aufbau(CLT_LAYUP aufbau, double w, int flag) {
    const int n = Bsph_Lagen(&aufbau);
    if (n == 0) return kNaN;
    // For one or two layers c = 0 makes the result 0, unless the flag leaves the joint term out.
    const double c = n <= 2 ? 0.0 : 2.0 * w * Wechsel(aufbau);
    return Bsph_Fv_Netto(Kleinere_Richtung(aufbau), Summe_Dicke(aufbau), c, flag);
}

double Bsph_Fv_Linie(CLT_LAYUP aufbau, double w, int flag) {
    const int linie = aufbau.linie;
    for (int l : kLinieTorsion)
        if (linie == l) return Bsph_Fv_Torsion_Aufbau(aufbau);
    for (int l : kLinieFugen)
        if (linie == l) return Bsph_Fv_Fugen_Aufbau(aufbau, w);
    if (linie == kLinieNetto) return Bsph_Fv_Netto_Aufbau(aufbau, w, flag);
    return aufbau.f_v;
}

// A reaches its cap at 8 layers, B at 9; C falls to its floor of 1.0 at 4.
double Bsph_Faktor_Lagen_A(int n) { return std::min(1.0 + 0.025 * n, 1.2); }
double Bsph_Faktor_Lagen_B(int n) { return std::min(0.975 + 0.025 * n, 1.2); }
double Bsph_Faktor_Lagen_C(int n) { return std::max(1.1 - 0.025 * n, 1.0); }
double Bsph_Faktor_Lagen_D(int n) { return Bsph_Faktor_Lagen_C(n); }
double Bsph_Faktor_Lagen_E(int n) { return Bsph_Faktor_Lagen_C(n); }

double Bsph_Frk_Dicke(double t) {
    if (t < 20.0) return 1.1;
    if (t > 40.0) return 1.0;
    // Meets both neighbouring ranges without a jump; 30 mm gives 1.05.
    return 1.1 - 0.1 * (t - 20.0) / 20.0;
}

double Bsph_Frk_Gesamtdicke(double dicke) { return dicke <= 115.01 ? 0.85 : 0.7; }

double Bsph_Frk_Querlagen(const CLT_LAYUP* aufbau, int richtung) {
    // Stays negative when no layer crosses the direction, which the test after the loop relies on.
    double t_max = -1.0;
    for (int i = 0; i < Bsph_Lagen(aufbau); ++i)
        if (aufbau->schicht[i].richtung != richtung) t_max = std::max(t_max, aufbau->schicht[i].d);
    if (t_max < 0.0) return 1.25;
    // The cap holds up to 20 mm; a 40 mm crossing layer gives 1.05.
    return std::min(1.45 - t_max / 100.0, 1.25);
}

double Bsph_Faktor_Dicke(double t, int flag) {
    if (flag == 0) return 1.1;
    if (t < 30.0) return 1.3;
    // 35 mm gives 1.25, and from 40 mm on the floor of 1.2 holds.
    return std::max(1.3 - 0.1 * (t - 30.0) / 10.0, 1.2);
}

double Bsph_Faktor_Richtung(const CLT_LAYUP* aufbau, int a) {
    (void)aufbau;
    return a == 1 ? 0.6 : 0.8;
}
