#pragma once
// Stiffness sums and means over the layers of a CLT layup, the net thicknesses, the
// effective in-plane shear stiffness, and the stiffness by the shear analogy.
//
// Units as in the layup: thicknesses and centre distances (abstand) in mm, moduli in
// kN/m². The layers of direction r are those whose richtung equals r; every other layer
// crosses them. A crossing layer's shear modulus is the rolling shear modulus g_r when
// it is above 0.01, else a tenth of the layer's own g_modul (G' below). At most 20
// layers are read; a null layup counts as one without layers.
#include "clt/clt_layup.h"

// Layers to read: n_schichten within 0 to 20; 0 for a null layup.
int Bsph_Lagen(const CLT_LAYUP* aufbau);
// G' of a crossing layer, kN/m².
double Bsph_G_Quer(const CLT_LAYUP* aufbau, const CLT_LAYER& schicht);

// ---- sums (0 for a null layup or one without layers) ----

// Σ t·h³/12 over the layers of r.
double Bsph_I_Scheibe(const CLT_LAYUP* aufbau, int richtung, double h);
// Σ (t³/12 + abstand²·t) over the layers of r, mm⁴ per mm.
double Bsph_I_Netto(const CLT_LAYUP* aufbau, int richtung);
// Σ ((t/1000)³/12 + (abstand/1000)²·t/1000)·e_modul over the layers of r, kNm²/m.
double Bsph_EI_Netto(const CLT_LAYUP* aufbau, int richtung);
// Σ E_i/E_1·((t/1000)³/12 + (abstand/1000)²·t/1000) over the layers of r, E_1 the
// modulus of the first of them.
double Bsph_I_Ideell(const CLT_LAYUP* aufbau, int richtung);
// Σ (t³/6 + 2·t·abstand²)·g_modul over all layers.
double Bsph_GI_Torsion(const CLT_LAYUP* aufbau);
// Σ G_i/1000·t·1000 with G_i = g_modul for the layers of r and G' for the others.
double Bsph_GA(const CLT_LAYUP* aufbau, int richtung);
// Σ e_modul·t over the layers of r.
double Bsph_EA(const CLT_LAYUP* aufbau, int richtung);
// 500·Σ t.
double Bsph_Dickensumme_500(const CLT_LAYUP* aufbau);

// ---- means, weighted by the layer thickness ----

// f_t (kN/m², loading kind 6, h = b = 1) of the layers of r for the service class; NaN
// without such layers.
double Bsph_Mittel_Ft(const CLT_LAYUP* aufbau, int richtung, int nkl);
// E (loading kind 6) of the layers of r, with glued narrow faces also of the crossing
// layers (kind 7); NaN without such layers.
double Bsph_Mittel_E(const CLT_LAYUP* aufbau, int richtung);
// E (loading kind 6) of the layers of r; 0 for a null layup, −1 without layers or
// without a layer of r.
double Bsph_Mittel_E6(const CLT_LAYUP* aufbau, int richtung);
// Σ over the layers of r of I_i·E6_i divided by Σ over all layers of I_i, with
// I_i = |t|·t²/12 + |t|·abstand²; 0 when that sum is at most 0.00001; 0 for a null
// layup, −1 without layers or without a layer of r.
double Bsph_Mittel_E_Traegheit(const CLT_LAYUP* aufbau, int richtung);
// G of all layers (g_modul for r, G' for the others), times 0.25 when the narrow faces
// are not glued.
double Bsph_Mittel_G_Verleimt(const CLT_LAYUP* aufbau, int richtung);
// The same without the factor 0.25.
double Bsph_Mittel_G(const CLT_LAYUP* aufbau, int richtung);
// g_modul of all layers; NaN without layers.
double Bsph_Mittel_G_Alle(const CLT_LAYUP* aufbau);
// The same, times 0.25 when the narrow faces are not glued.
double Bsph_Mittel_G_Alle_Verleimt(const CLT_LAYUP* aufbau);
// G of all layers with g_modul for r and g_modul/10 for the others; NaN without layers.
double Bsph_Mittel_G_Zehntel(const CLT_LAYUP* aufbau, int richtung);

// Net thicknesses: neighbouring layers of one direction form a group g_0 .. g_(m−1);
// e_0 = min(2·g_0, g_1), e_k = min(g_k, g_(k−1)) for 0 < k < m − 2, and for k = m − 2
// (m > 2) e_k = min(g_k, 2·g_(m−1)). Returns Σ e_k and the largest e_k into *max (when
// not null); 0 and 0 with fewer than two layers or groups.
double Bsph_Nettodicken(const CLT_LAYUP* aufbau, double* max);

// ---- effective in-plane shear stiffness ----

// m = 1 + the number of direction changes between neighbouring layers.
int Bsph_Anzahl_Gruppen(const CLT_LAYUP* aufbau);
// p = 0.89 for m = 3, 0.67 for m = 5, else 0.55; q = 1.33, 1.26, else 1.23.
double Bsph_Beiwert_P(const CLT_LAYUP* aufbau);
double Bsph_Beiwert_Q(const CLT_LAYUP* aufbau);
// 1 / (1 + 6p·(t/w)^q), with 6p as 5.34, 4.02 and 3.3; p and q also into the outputs
// that are not null.
double Bsph_G_Abminderung(const CLT_LAYUP* aufbau, double t, double w, double* p, double* q);
// D_xy = G_m·1000·dicke³/12 / (1 + 6p·(t_max/w)^q), with G_m the mean g_modul of all
// layers and t_max the thickest layer.
double Bsph_Dxy_Eff(const CLT_LAYUP* aufbau, double w, double* p, double* q);

// ---- shear analogy and shear deformation ----

// S = e² / Σ w_i·(t_i/1000)/G_i with e = t_0/2 + Σ inner t + t_last/2 (m), w_i 0.5 for
// the first and the last layer and 1 between, G_i = g_modul for r and G' for the others.
double Bsph_Schubsteifigkeit_Analogie(const CLT_LAYUP* aufbau, int richtung);
// Effective bending stiffness by the shear analogy for the span x (m): EI_A + EI_B /
// (1 + 10·π²·EI_B·Σw / (e²·x²)), EI_A and EI_B the own and the Steiner parts of the
// layers of r; the shear flexibility Σw and the lever arm e run from the outer layers
// when the first layer belongs to r, else from the second and the second-last. EI_A
// alone when e < 0.00001; 0 for a null layup or two layers or fewer.
double Bsph_EI_Analogie(const CLT_LAYUP* aufbau, int richtung, double x);
// √(1 + π²·EI / (κ·GA·x²)) with κ of direction r (kappa_x for 0, else kappa_y),
// EI = Σ over the layers of r of e_modul·t·(abstand² + t²/12) and GA = Bsph_GA; NaN
// without layers.
double Bsph_Faktor_Schubverformung(const CLT_LAYUP* aufbau, int richtung, double x);
