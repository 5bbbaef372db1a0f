#include "clt/clt_layer_checks.h"

#include <algorithm>
#include <cmath>

#include "catalogues/mat_lookup.h"
#include "clt/clt_design_factors.h"
#include "clt/clt_stiffness.h"

namespace {

constexpr int kKledFrei = 8;     // load-duration class with a given kmod
constexpr double kDuenn = 0.001; // layers up to this thickness carry no stress (mm)

// Characteristic rolling shear strength of a layer crossing r, N/mm², by the layup's
// product line.
double Rollschubfestigkeit(const CLT_LAYUP* a, const CLT_LAYER& s, int r) {
    switch (a->linie) {
    case 0: return Bsph_Frk_Gesamtdicke(s.d);
    case 2: return Bsph_Frk_Dicke(s.d);
    case 10:
    case 11: return Bsph_Frk_Querlagen(a, r);
    default: return a->f_r;
    }
}

void Normalspannungen_Null(BSPH_NACHWEIS_ZEILE& z) {
    z.sigma_unten = z.sigma_mitte = z.sigma_oben = 0.0;
    z.eta_sigma_unten = z.eta_sigma_mitte = z.eta_sigma_oben = 0.0;
}

void Schubspannungen_Null(BSPH_NACHWEIS_ZEILE& z) {
    z.tau_unten = z.tau_mitte = z.tau_oben = 0.0;
    z.eta_tau_unten = z.eta_tau_mitte = z.eta_tau_oben = 0.0;
    z.eta_unten = z.eta_mitte = z.eta_oben = 0.0;
}

struct BIEGUNG {
    double sigma_min = 0.0;
    double sigma_max = 0.0;
    double eta_max = 0.0;
    int massgebend = -1;
};

// Normal stresses of the layers of r from the moment (and the axial stress sigma_n):
// σ = z·(E/1000·M/EI)/1000 + σ_N. The governing layer is the first whose bottom- or
// top-face utilisation exceeds the largest before it; every other layer gets none.
BIEGUNG Normalspannungen(const CLT_LAYUP* a, BSPH_NACHWEIS_ZEILE* zeilen, int r, double m, double ei, double sigma_n) {
    BIEGUNG e;
    for (int i = 0; i < Bsph_Lagen(a); ++i) {
        const CLT_LAYER& s = a->schicht[i];
        BSPH_NACHWEIS_ZEILE& z = zeilen[i];
        if (s.richtung != r || s.d <= kDuenn) {
            Normalspannungen_Null(z);
            continue;
        }
        const double c = s.e_modul / 1000.0 * m / ei;
        z.sigma_unten = z.z_unten * c / 1000.0 + sigma_n;
        z.sigma_mitte = z.z * c / 1000.0 + sigma_n;
        z.sigma_oben = z.z_oben * c / 1000.0 + sigma_n;
        z.eta_sigma_unten = std::fabs(z.sigma_unten) / z.f_md;
        z.eta_sigma_mitte = std::fabs(z.sigma_mitte) / z.f_md;
        z.eta_sigma_oben = std::fabs(z.sigma_oben) / z.f_md;
        for (double sigma : {z.sigma_unten, z.sigma_mitte, z.sigma_oben}) {
            e.sigma_min = std::min(e.sigma_min, sigma);
            e.sigma_max = std::max(e.sigma_max, sigma);
        }
        for (double eta : {z.eta_sigma_unten, z.eta_sigma_oben})
            if (eta > e.eta_max) {
                e.eta_max = eta;
                e.massgebend = i;
            }
    }
    return e;
}

struct SCHUB {
    double tau_max = 0.0;
    double eta_max = 0.0;
    int massgebend = -1;
};

// Shear stresses of every layer: |V·s/EI| from the static moments of r, plus, with the
// twisting moment, its part (z)·m_xy·G/D_xy (g_je_modul = m_xy/D_xy). Each point's
// overall utilisation is the larger of its shear and normal-stress utilisations. The
// governing layer is the first whose shear utilisation exceeds the largest before it.
SCHUB Schubspannungen(const CLT_LAYUP* a, BSPH_NACHWEIS_ZEILE* zeilen, int r, double v, double ei, double g_je_modul) {
    SCHUB e;
    for (int i = 0; i < Bsph_Lagen(a); ++i) {
        const CLT_LAYER& s = a->schicht[i];
        BSPH_NACHWEIS_ZEILE& z = zeilen[i];
        if (s.d <= kDuenn) {
            Schubspannungen_Null(z);
            continue;
        }
        const double* st = r == CLT_RICHTUNG_X ? s.s_x : s.s_y;
        const double g = g_je_modul * s.g_modul;
        z.tau_unten = std::fabs(v * st[0] / ei) + (s.abstand + s.d / 2.0) * g;
        z.tau_mitte = std::fabs(v * st[1] / ei) + s.abstand * g;
        z.tau_oben = std::fabs(v * st[2] / ei) + (s.abstand - s.d / 2.0) * g;
        z.eta_tau_unten = std::fabs(z.tau_unten) / z.f_vd;
        z.eta_tau_mitte = std::fabs(z.tau_mitte) / z.f_vd;
        z.eta_tau_oben = std::fabs(z.tau_oben) / z.f_vd;
        z.eta_unten = std::max(z.eta_tau_unten, z.eta_sigma_unten);
        z.eta_mitte = std::max(z.eta_tau_mitte, z.eta_sigma_mitte);
        z.eta_oben = std::max(z.eta_tau_oben, z.eta_sigma_oben);
        for (double tau : {z.tau_unten, z.tau_mitte, z.tau_oben}) e.tau_max = std::max(e.tau_max, std::fabs(tau));
        const double eta = std::max({z.eta_tau_unten, z.eta_tau_mitte, z.eta_tau_oben});
        if (eta > e.eta_max) {
            e.eta_max = eta;
            e.massgebend = i;
        }
    }
    return e;
}

// EI of the strip of width b, kNm².
double EI_Streifen(const CLT_LAYUP* a, int r, double b) { return b * Bsph_EI_Netto(a, r) / 1000.0; }

// The twisting part per unit of shear modulus: m_xy / D_xy (none without a twisting
// moment, also when the stiffness is 0).
double Drillung(double m_xy, double d_xy) { return m_xy == 0.0 ? 0.0 : m_xy / d_xy; }

// The inputs that every record keeps, its EI and the mean modulus of the layers of r.
// False when the check cannot be made: no layer of r or a negative mean (the mean is
// then −1), or, with shear, a direction without static moments.
template <typename NACHWEIS>
bool Beginn(NACHWEIS& n, const CLT_LAYUP* a, double b, int r, int nkl, int kled, double gamma_m, bool mit_schub) {
    n.gamma_m = gamma_m;
    n.kled = kled;
    n.nkl = nkl;
    n.n_schichten = Bsph_Lagen(a);
    n.richtung = r;
    n.ei = EI_Streifen(a, r, b);
    n.e_mittel = Bsph_Mittel_E6(a, r);
    const bool mittel = n.e_mittel >= 0.0;
    if (!mittel) n.e_mittel = -1.0;
    return mittel && (!mit_schub || r == CLT_RICHTUNG_X || r == CLT_RICHTUNG_Y);
}

// The maxima of the checks with normal and shear stresses.
template <typename NACHWEIS> void Maxima(NACHWEIS& n, const BIEGUNG& biegung, const SCHUB& schub) {
    n.sigma_min = biegung.sigma_min;
    n.sigma_max = biegung.sigma_max;
    n.eta_sigma_max = biegung.eta_max;
    n.massgebend_sigma = biegung.massgebend;
    n.tau_max = schub.tau_max;
    n.eta_tau_max = schub.eta_max;
    n.massgebend_tau = schub.massgebend;
    n.eta_max = std::max(biegung.eta_max, schub.eta_max);
}

template <typename NACHWEIS> void Nicht_Nachweisbar(NACHWEIS& n) {
    n.eta_max = n.eta_sigma_max = n.eta_tau_max = BSPH_NICHT_NACHWEISBAR;
}

} // namespace

int Bsph_Schicht_Bemessungswerte(const CLT_LAYUP* aufbau, BSPH_NACHWEIS_ZEILE* zeilen, int richtung, int nkl, int kled,
                                 double k, double kmod_frei, double gamma_m) {
    if (!aufbau || !zeilen) return 0;
    for (int i = 0; i < Bsph_Lagen(aufbau); ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        BSPH_NACHWEIS_ZEILE& z = zeilen[i];
        z.z_unten = s.abstand - s.d / 2.0;
        z.z = s.abstand;
        z.z_oben = s.abstand + s.d / 2.0;
        double kmod = kmod_frei;
        if (kled != kKledFrei) {
            kmod = 0.0;
            Mat_Kmod(s.mat_typ, s.mat_guete, nkl, kled, &kmod, nullptr);
        }
        z.kmod = kmod;
        const double faktor = kmod * k / gamma_m;
        z.f_md = faktor * s.f_m / 1000.0;
        z.f_td = faktor * s.f_t / 1000.0;
        z.f_cd = faktor * s.f_c / 1000.0;
        z.f_vd = s.richtung == richtung ? faktor * s.f_v / 1000.0 : faktor * Rollschubfestigkeit(aufbau, s, richtung);
    }
    return 1;
}

int Bsph_Nachweis_Biegung(const CLT_LAYUP* aufbau, double b, int richtung, int nkl, int kled, double k,
                          double kmod_frei, double gamma_m, double m, double wert2, BSPH_NACHWEIS_BIEGUNG* nachweis) {
    if (!aufbau || !nachweis) return 0;
    BSPH_NACHWEIS_BIEGUNG& n = *nachweis;
    n.m = m;
    n.wert2 = wert2;
    if (!Beginn(n, aufbau, b, richtung, nkl, kled, gamma_m, false)) {
        n.eta_max = BSPH_NICHT_NACHWEISBAR;
        return 0;
    }
    Bsph_Schicht_Bemessungswerte(aufbau, n.zeilen, richtung, nkl, kled, k, kmod_frei, gamma_m);
    const BIEGUNG e = Normalspannungen(aufbau, n.zeilen, richtung, m, n.ei, 0.0);
    for (int i = 0; i < n.n_schichten; ++i) Schubspannungen_Null(n.zeilen[i]);
    n.sigma_min = e.sigma_min;
    n.sigma_max = e.sigma_max;
    n.eta_max = e.eta_max;
    n.massgebend = e.massgebend;
    return 1;
}

int Bsph_Nachweis_Schub(const CLT_LAYUP* aufbau, double w, double b, int richtung, int nkl, int kled, double k,
                        double kmod_frei, double gamma_m, double v, double m_xy, BSPH_NACHWEIS_SCHUB* nachweis) {
    if (!aufbau || !nachweis) return 0;
    BSPH_NACHWEIS_SCHUB& n = *nachweis;
    n.v = v;
    n.m_xy = m_xy;
    n.g_mittel = Bsph_Mittel_G_Alle(aufbau);
    n.d_xy = Bsph_Dxy_Eff(aufbau, w, &n.p, &n.q);
    if (!Beginn(n, aufbau, b, richtung, nkl, kled, gamma_m, true)) {
        for (int i = 0; i < n.n_schichten; ++i) Schubspannungen_Null(n.zeilen[i]);
        n.eta_max = BSPH_NICHT_NACHWEISBAR;
        return 0;
    }
    Bsph_Schicht_Bemessungswerte(aufbau, n.zeilen, richtung, nkl, kled, k, kmod_frei, gamma_m);
    for (int i = 0; i < n.n_schichten; ++i) Normalspannungen_Null(n.zeilen[i]);
    const SCHUB e = Schubspannungen(aufbau, n.zeilen, richtung, v, n.ei, Drillung(m_xy, n.d_xy));
    n.tau_max = e.tau_max;
    n.eta_max = e.eta_max;
    n.massgebend = e.massgebend;
    return 1;
}

int Bsph_Nachweis_Biegung_Schub(const CLT_LAYUP* aufbau, double w, double b, int richtung, int nkl, int kled, double k,
                                double kmod_frei, double gamma_m, double m, double n_kraft, double v, double m_xy,
                                BSPH_NACHWEIS_BIEGUNG_SCHUB* nachweis) {
    if (!aufbau || !nachweis) return 0;
    BSPH_NACHWEIS_BIEGUNG_SCHUB& n = *nachweis;
    n.m = m;
    n.n = n_kraft;
    n.v = v;
    n.m_xy = m_xy;
    n.g_mittel = Bsph_Mittel_G_Alle(aufbau);
    n.d_xy = Bsph_Dxy_Eff(aufbau, w, &n.p, &n.q);
    n.sigma_n = n_kraft / (richtung != 0 ? aufbau->dicke_y : aufbau->dicke_x);
    if (!Beginn(n, aufbau, b, richtung, nkl, kled, gamma_m, true)) {
        Nicht_Nachweisbar(n);
        return 0;
    }
    Bsph_Schicht_Bemessungswerte(aufbau, n.zeilen, richtung, nkl, kled, k, kmod_frei, gamma_m);
    const BIEGUNG biegung = Normalspannungen(aufbau, n.zeilen, richtung, m, n.ei, n.sigma_n);
    Maxima(n, biegung, Schubspannungen(aufbau, n.zeilen, richtung, v, n.ei, Drillung(m_xy, n.d_xy)));
    return 1;
}

int Bsph_Nachweis_Analogie(const CLT_LAYUP* aufbau, double b, int richtung, int nkl, int kled, double k,
                           double kmod_frei, double gamma_m, double m, double wert2, double v,
                           BSPH_NACHWEIS_ANALOGIE* nachweis) {
    if (!aufbau || !nachweis) return 0;
    BSPH_NACHWEIS_ANALOGIE& n = *nachweis;
    n.m = m;
    n.wert2 = wert2;
    n.v = v;
    n.s = b * Bsph_Schubsteifigkeit_Analogie(aufbau, richtung) / 1000.0;
    if (!Beginn(n, aufbau, b, richtung, nkl, kled, gamma_m, true)) {
        Nicht_Nachweisbar(n);
        return 0;
    }
    Bsph_Schicht_Bemessungswerte(aufbau, n.zeilen, richtung, nkl, kled, k, kmod_frei, gamma_m);
    const BIEGUNG biegung = Normalspannungen(aufbau, n.zeilen, richtung, m, n.ei, 0.0);
    Maxima(n, biegung, Schubspannungen(aufbau, n.zeilen, richtung, v, n.ei, 0.0));
    return 1;
}
