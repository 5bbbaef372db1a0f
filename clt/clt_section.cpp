#include "clt/clt_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "catalogues/mat_lookup.h"

namespace {

constexpr double kSectionNaN = std::numeric_limits<double>::quiet_NaN();

// The layer ply is checked by the strengths parallel to the grain.
constexpr int kBeanspruchungParallel = 6;

// Modulus with which the first pass of the shear correction builds the static moment of
// the layers of the direction, whatever their grade (N/mm²).
constexpr double kEModulErsterDurchgang = 11550.0;

// Σ t·E·z / Σ t·E over the layers of one direction, z the mid-plane depth below the top
// face; NaN when the direction has no stiffness to rest on.
double Schwerpunkt(const CLT_LAYUP* a, int richtung) {
    double zaehler = 0.0, nenner = 0.0, tiefe = 0.0;
    for (int i = 0; i < a->n_schichten; ++i) {
        const CLT_LAYER& s = a->schicht[i];
        const double z = tiefe + s.d / 2.0;
        tiefe += s.d;
        if (s.richtung != richtung) continue;
        zaehler += s.d * s.e_modul * z;
        nenner += s.d * s.e_modul;
    }
    return nenner != 0.0 ? zaehler / nenner : kSectionNaN;
}

// ∫ S(z)² dz from f to e over one layer, where S(z) = S0 + 1000·E'·(z² − f²)/2 is the
// static moment (scaled by 10³) that starts with S0 at the entry bound f.
double Schicht_Integral(double e_strich, double s0, double e, double f) {
    const double e2 = e * e, e3 = e2 * e, e5 = e3 * e2;
    const double f2 = f * f, f3 = f2 * f, f4 = f2 * f2, f5 = f4 * f;
    return ((3.0 * e5 - 10.0 * e3 * f2 + 15.0 * e * f4 - 8.0 * f5) * e_strich * e_strich * 1.0e6 +
            (20.0 * e3 - 60.0 * e * f2 + 40.0 * f3) * e_strich * s0 * 1.0e3) / 60.0 +
           s0 * s0 * (e - f);
}

// Shear modulus (N/mm²) with which a layer enters the shear correction of direction r:
// its own G along r; across r the rolling shear modulus when one is given, else a tenth
// of its own G.
double Schub_Modul(const CLT_LAYUP* a, const CLT_LAYER& s, int richtung) {
    if (s.richtung == richtung) return s.g_modul / 1000.0;
    if (a->g_r > 0.01) return a->g_r / 1000.0;
    return s.g_modul / 10000.0;
}

} // namespace

void Bsph_Schicht_Werte(CLT_LAYER* s, int nkl) {
    Mat_Moduln(s->mat_typ, s->mat_guete, 0, s->d, &s->e_modul, &s->g_modul, nullptr, nullptr);
    Mat_Festigkeiten(s->mat_typ, s->mat_guete, nkl, kBeanspruchungParallel, s->d, s->d, &s->f_m,
                     &s->f_t, &s->f_c, &s->f_v, &s->f_c90, nullptr);
}

void Bsph_Nur_Eingaben(CLT_LAYUP* a) {
    CLT_LAYUP eigen{};
    std::memcpy(eigen.name, a->name, sizeof eigen.name);
    eigen.name[sizeof eigen.name - 1] = '\0';
    eigen.linie = CLT_EIGENE_LINIE;
    eigen.typ = CLT_EIGENES_PRODUKT;
    eigen.n_schichten = std::clamp(a->n_schichten, 0, CLT_MAX_SCHICHTEN);
    eigen.schmal_verleimt = a->schmal_verleimt;
    eigen.klebstoff = a->klebstoff;
    eigen.f_v = a->f_v;
    eigen.f_r = a->f_r;
    eigen.f_tor = a->f_tor;
    eigen.beta = a->beta;
    for (int i = 0; i < eigen.n_schichten; ++i) {
        const CLT_LAYER& s = a->schicht[i];
        CLT_LAYER& e = eigen.schicht[i];
        e.mat_typ = s.mat_typ;
        e.mat_guete = s.mat_guete;
        e.richtung = s.richtung;
        e.d = s.d;
    }
    *a = eigen;
}

void Bsph_Update_Aufbau(CLT_LAYUP* a) {
    for (int i = 0; i < a->n_schichten; ++i) Bsph_Schicht_Werte(&a->schicht[i], 1);

    if (a->n_schichten <= 0) {
        a->sum_gt = a->dicke_x = a->dicke_y = a->dicke = 0.0;
        a->zs_x = a->zs_y = kSectionNaN;
        a->kappa_x = a->kappa_y = kSectionNaN;
        return;
    }
    a->sum_gt = Bsph_Sum_GT(a);
    a->dicke_x = Bsph_Sum_Dicke(a, CLT_RICHTUNG_X);
    a->dicke_y = Bsph_Sum_Dicke(a, CLT_RICHTUNG_Y);
    a->dicke = a->dicke_x + a->dicke_y;
    Bsph_Schwerpunkte_Init(a);
    Bsph_Stat_Momente(a, CLT_RICHTUNG_X);
    Bsph_Stat_Momente_Y(a);
    a->kappa_x = Bsph_Schubkorrektur_X(a);
    a->kappa_y = Bsph_Schubkorrektur_Y(a);
}

double Bsph_Sum_GT(const CLT_LAYUP* a) {
    double summe = 0.0;
    for (int i = 0; i < a->n_schichten; ++i) summe += a->schicht[i].g_modul / 1000.0 * a->schicht[i].d;
    // Without glued narrow faces only a quarter of the shear stiffness is counted.
    if (a->schmal_verleimt == 0) summe *= 0.25;
    return summe;
}

double Bsph_Sum_Dicke(const CLT_LAYUP* a, int richtung) {
    double summe = 0.0;
    for (int i = 0; i < a->n_schichten; ++i)
        if (a->schicht[i].richtung == richtung) summe += a->schicht[i].d;
    return summe;
}

void Bsph_Schwerpunkte(CLT_LAYUP* a, int richtung) {
    if (std::fabs(a->dicke) < 1.0) {
        double summe = 0.0;
        for (int i = 0; i < a->n_schichten; ++i) summe += a->schicht[i].d;
        a->dicke = a->n_schichten > 0 ? summe : 0.0;
    }
    if (a->n_schichten <= 0) {
        a->zs_x = a->zs_y = kSectionNaN;
        return;
    }
    a->zs_x = Schwerpunkt(a, CLT_RICHTUNG_X);
    a->zs_y = Schwerpunkt(a, CLT_RICHTUNG_Y);
    const double bezug = richtung == CLT_RICHTUNG_X ? a->zs_x : a->zs_y;
    double tiefe = 0.0;
    for (int i = 0; i < a->n_schichten; ++i) {
        CLT_LAYER& s = a->schicht[i];
        s.abstand = bezug - (tiefe + s.d / 2.0);
        tiefe += s.d;
    }
}

void Bsph_Schwerpunkte_Init(CLT_LAYUP* a) { Bsph_Schwerpunkte(a, CLT_RICHTUNG_X); }

void Bsph_Stat_Momente(CLT_LAYUP* a, int richtung) {
    if (richtung != CLT_RICHTUNG_X && richtung != CLT_RICHTUNG_Y) return;
    double s_lauf = 0.0;
    for (int i = 0; i < a->n_schichten; ++i) {
        CLT_LAYER& s = a->schicht[i];
        const double t = s.d / 1000.0;
        const double abst = s.abstand / 1000.0;
        const double e = s.richtung == richtung ? s.e_modul / 1000.0 : 0.0;
        double* werte = richtung == CLT_RICHTUNG_X ? s.s_x : s.s_y;
        werte[2] = s_lauf;
        werte[1] = s_lauf - e * (t / 2.0) * (abst + t / 4.0);
        s_lauf -= e * t * abst;
        werte[0] = s_lauf;
    }
}

void Bsph_Stat_Momente_Y(CLT_LAYUP* a) { Bsph_Stat_Momente(a, CLT_RICHTUNG_Y); }

// κ = (EI)² / (GA · ∫ S(z)²/G(z) dz), the integral taken in two passes that meet at the
// reference centroid: the first from the top face down with the static moment built
// from a constant modulus, the second from the bottom face up with each layer's own.
// When the centroid lies exactly on a face between two layers, each pass ends at that
// face, so the integral still covers the thickness once.
double Bsph_Schubkorrektur(const CLT_LAYUP* a, int richtung) {
    const int n = a->n_schichten;
    double integral = 0.0;

    double s0 = 0.0;
    for (int i = 0; i < n; ++i) {
        const CLT_LAYER& s = a->schicht[i];
        const double z_oben = s.abstand + s.d / 2.0;
        const double z_unten = s.abstand - s.d / 2.0;
        const double e = s.richtung == richtung ? kEModulErsterDurchgang : 0.0;
        const double g = Schub_Modul(a, s, richtung);
        if (z_unten <= 0.0) {  // this layer reaches the centroid
            integral += std::fabs(Schicht_Integral(e, s0, 0.0, z_oben)) / g / 1000.0;
            break;
        }
        integral += std::fabs(Schicht_Integral(e, s0, z_unten, z_oben)) / g / 1000.0;
        s0 -= 1000.0 * e * std::fabs(z_unten * z_unten - z_oben * z_oben) / 2.0;
    }

    s0 = 0.0;
    for (int i = n - 1; i >= 0; --i) {
        const CLT_LAYER& s = a->schicht[i];
        const double z_oben = s.abstand + s.d / 2.0;
        const double z_unten = s.abstand - s.d / 2.0;
        const double e = s.richtung == richtung ? s.e_modul / 1000.0 : 0.0;
        const double g = Schub_Modul(a, s, richtung);
        if (z_oben >= 0.0) {  // this layer reaches the centroid
            integral += std::fabs(Schicht_Integral(e, s0, 0.0, z_unten)) / g / 1000.0;
            break;
        }
        integral += std::fabs(Schicht_Integral(e, s0, z_oben, z_unten)) / g / 1000.0;
        s0 -= 1000.0 * e * std::fabs(z_unten * z_unten - z_oben * z_oben) / 2.0;
    }

    double ei = 0.0, ga = 0.0;
    for (int i = 0; i < n; ++i) {
        const CLT_LAYER& s = a->schicht[i];
        if (s.richtung == richtung)
            ei += s.e_modul / 1000.0 * s.d * (s.d * s.d / 12.0 + s.abstand * s.abstand);
        ga += Schub_Modul(a, s, richtung) * s.d;
    }
    ei *= 1000.0;
    ga *= 1000.0;
    const double nenner = ga * integral;
    if (nenner == 0.0) return ei == 0.0 ? kSectionNaN : std::numeric_limits<double>::infinity();
    return ei * ei / nenner;
}

double Bsph_Schubkorrektur_X(const CLT_LAYUP* a) { return Bsph_Schubkorrektur(a, CLT_RICHTUNG_X); }
double Bsph_Schubkorrektur_Y(const CLT_LAYUP* a) { return Bsph_Schubkorrektur(a, CLT_RICHTUNG_Y); }

double Bsph_Mittel_Fc(const CLT_LAYUP* a, int richtung, int nkl) {
    double summe_t = 0.0, summe_tf = 0.0;
    for (int i = 0; i < a->n_schichten; ++i) {
        const CLT_LAYER& s = a->schicht[i];
        if (s.richtung != richtung) continue;
        double f_c = 0.0;
        Mat_Festigkeiten(s.mat_typ, s.mat_guete, nkl, kBeanspruchungParallel, 1.0, 1.0, nullptr,
                         nullptr, &f_c, nullptr, nullptr, nullptr);
        summe_t += s.d;
        summe_tf += s.d * f_c;
    }
    return summe_t != 0.0 ? summe_tf / summe_t : kSectionNaN;
}

void Bsph_Breiten_Setzen(CLT_LAYUP* a) {
    if (a == nullptr) return;
    double duennste = 9999999.0;
    for (int i = 0; i < a->n_schichten && i < CLT_MAX_SCHICHTEN; ++i) duennste = std::min(duennste, a->schicht[i].d);
    for (double& b : a->breite) b = 4.0 * duennste;
}
