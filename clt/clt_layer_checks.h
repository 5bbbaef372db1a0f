#pragma once
// Layer-by-layer stress checks of a CLT panel strip of width b (mm) for one direction r:
// bending, shear (with the twisting moment m_xy), bending with axial force and shear,
// and bending with shear by the shear analogy. Each check fills a record of the caller
// with its inputs, its maxima and one row of values per layer.
//
// Units: moment M in kNm and forces V, N in kN per strip, m_xy in kNm/m; stresses and
// design strengths in N/mm²; distances in mm. The layup's section values (abstand, the
// static moments s_x and s_y) must be current. Design strengths are
// kmod·k·f/1000/γ_M of the layer's grade strengths; kmod from the material for the
// service and load-duration class, or the given kmod for load-duration class 8
// ("frei"). A layer crossing r takes the rolling shear strength of the layup's line.
//
// Results: 1 when the record was filled; 0 when the check cannot be made: no layer of
// r (or a negative mean modulus), and for the checks with shear a direction other than
// 0 and 1, set the utilisation maxima to 99.9; a null layup or record writes nothing.
#include "clt/clt_layup.h"

// Utilisation of a check that cannot be made.
inline constexpr double BSPH_NICHT_NACHWEISBAR = 99.9;

// One row per layer: bottom face, mid-plane, top face.
struct BSPH_NACHWEIS_ZEILE {
    double kmod;
    double sigma_unten, sigma_mitte, sigma_oben;             // normal stress
    double eta_sigma_unten, eta_sigma_mitte, eta_sigma_oben; // |σ| / f_m,d
    double f_md, f_td, f_cd;
    double f_vd;                                       // shear, or rolling shear of a crossing layer
    double z_unten, z, z_oben;                         // abstand − t/2, abstand, abstand + t/2
    double tau_unten, tau_mitte, tau_oben;             // shear stress
    double eta_tau_unten, eta_tau_mitte, eta_tau_oben; // |τ| / f_vd
    double eta_unten, eta_mitte, eta_oben;             // the larger of the two utilisations
};
static_assert(sizeof(BSPH_NACHWEIS_ZEILE) == 23 * sizeof(double));

struct BSPH_NACHWEIS_BIEGUNG {
    double m;     // moment (in)
    double wert2; // a second action value (in), kept for the caller
    double sigma_min;
    double sigma_max;
    double eta_max; // largest utilisation
    double gamma_m; // (in)
    double reserve;
    double e_mittel; // mean modulus of the layers of r (kind 6), −1 when none
    double ei;       // kNm² of the strip
    int massgebend;  // governing layer, −1 for none
    int kled;        // (in)
    int nkl;         // (in)
    int n_schichten;
    int richtung; // (in)
    BSPH_NACHWEIS_ZEILE zeilen[CLT_MAX_SCHICHTEN];
};

struct BSPH_NACHWEIS_SCHUB {
    double v;       // shear force (in)
    double m_xy;    // twisting moment (in)
    double tau_max; // largest |τ|
    double reserve_1;
    double eta_max;
    double gamma_m; // (in)
    double reserve_2;
    double e_mittel;
    double ei;
    double p; // coefficient and exponent of the in-plane shear stiffness
    double q;
    double reserve_3;
    double g_mittel; // mean shear modulus of all layers, kN/m²
    double d_xy;     // effective in-plane shear stiffness
    int massgebend;
    int kled;
    int nkl;
    int n_schichten;
    int richtung;
    BSPH_NACHWEIS_ZEILE zeilen[CLT_MAX_SCHICHTEN];
};

struct BSPH_NACHWEIS_BIEGUNG_SCHUB {
    double m; // (in)
    double n; // axial force (in)
    double sigma_min;
    double sigma_max;
    double eta_sigma_max; // largest normal-stress utilisation
    double gamma_m;       // (in)
    double reserve_1;
    double e_mittel;
    double ei;
    double eta_max; // overall largest utilisation
    double sigma_n; // N / Σt of the direction
    double v;       // (in)
    double m_xy;    // (in)
    double tau_max;
    double eta_tau_max; // largest shear utilisation
    double reserve_2;
    double p;
    double q;
    double reserve_3;
    double g_mittel;
    double d_xy;
    int massgebend_tau;
    int kled;
    int nkl;
    int n_schichten;
    int richtung;
    int massgebend_sigma;
    BSPH_NACHWEIS_ZEILE zeilen[CLT_MAX_SCHICHTEN];
};

struct BSPH_NACHWEIS_ANALOGIE {
    double m;     // (in)
    double wert2; // (in)
    double v;     // (in)
    double sigma_min;
    double sigma_max;
    double tau_max;
    double eta_max; // overall largest utilisation
    double eta_sigma_max;
    double eta_tau_max;
    double ei;
    double s;       // shear-analogy stiffness of the strip
    double gamma_m; // (in)
    double reserve;
    double e_mittel;
    int massgebend_sigma;
    int massgebend_tau;
    int kled;
    int nkl;
    int n_schichten;
    int richtung;
    BSPH_NACHWEIS_ZEILE zeilen[CLT_MAX_SCHICHTEN];
};

// The design values of every layer, from the first row on: kmod, the design strengths
// and the three distances (the other fields are left alone).
int Bsph_Schicht_Bemessungswerte(const CLT_LAYUP* aufbau, BSPH_NACHWEIS_ZEILE* zeilen, int richtung, int nkl, int kled,
                                 double k, double kmod_frei, double gamma_m);

int Bsph_Nachweis_Biegung(const CLT_LAYUP* aufbau, double b, int richtung, int nkl, int kled, double k,
                          double kmod_frei, double gamma_m, double m, double wert2, BSPH_NACHWEIS_BIEGUNG* nachweis);

// w: board width of the in-plane shear stiffness (Bsph_Dxy_Eff).
int Bsph_Nachweis_Schub(const CLT_LAYUP* aufbau, double w, double b, int richtung, int nkl, int kled, double k,
                        double kmod_frei, double gamma_m, double v, double m_xy, BSPH_NACHWEIS_SCHUB* nachweis);

// The bending part with every stress shifted by N / Σt of the direction, then the shear
// part; the overall utilisation is the larger of the two.
int Bsph_Nachweis_Biegung_Schub(const CLT_LAYUP* aufbau, double w, double b, int richtung, int nkl, int kled, double k,
                                double kmod_frei, double gamma_m, double m, double n, double v, double m_xy,
                                BSPH_NACHWEIS_BIEGUNG_SCHUB* nachweis);

// Bending, and shear without the twisting part, with the shear-analogy stiffness.
int Bsph_Nachweis_Analogie(const CLT_LAYUP* aufbau, double b, int richtung, int nkl, int kled, double k,
                           double kmod_frei, double gamma_m, double m, double wert2, double v,
                           BSPH_NACHWEIS_ANALOGIE* nachweis);
