#pragma once
// Section values of a CLT layup: per-layer stiffness and strength, thickness sums per
// direction, stiffness-weighted centroids, each layer's distance from the reference
// centroid, the static moment across the thickness, the shear stiffness sum, the
// shear correction factor of each direction and the mean compressive strength of the
// layers of one direction.
//
// Plain functions on a layup passed by pointer (never null; n_schichten at most 20).
// They keep no state and allocate nothing. A layup without layers gets zero sums and
// NaN centroids and factors; a direction without layers gets a NaN centroid and mean.
//
// Who calls what:
//   layup dialog confirm:  Bsph_Nur_Eingaben, then Bsph_Update_Aufbau;
//   input-file reader:     Bsph_Nur_Eingaben, Bsph_Schicht_Werte per layer with the annex
//                          of the file current, Bsph_Schwerpunkte(cover-layer direction),
//                          Bsph_Stat_Momente(0), (1), the sums and both factors;
//   catalogue build:       Bsph_Schwerpunkte_Init, Bsph_Stat_Momente(0),
//                          Bsph_Stat_Momente_Y, Bsph_Schubkorrektur_X, _Y;
//   report:                Bsph_Schwerpunkte(cover-layer direction) before printing.
#include "clt/clt_layup.h"

// Keeps of a user-defined layup only its inputs, which the input file holds: name, the
// two flags, the three strengths, the charring rate and each layer's direction, material,
// grade and thickness. Everything else becomes what a layup that was never a catalogue
// product holds: line CLT_EIGENE_LINIE, product CLT_EIGENES_PRODUKT, no rolling shear
// modulus, board widths or layer factors, derived values 0 until they are computed. A
// layup the dialog started from a catalogue product then calculates as it does after
// the file has been read again, not with the product line's own rules.
void Bsph_Nur_Eingaben(CLT_LAYUP* aufbau);

// Recomputes every derived value of a user-defined layup from its layers: the layer
// moduli and strengths (service class 1, loading kind 6, no size factor), the sums,
// centroids and distances (from zs_x), both static moments and both shear factors.
void Bsph_Update_Aufbau(CLT_LAYUP* aufbau);

// Looks up e_modul, g_modul and f_m, f_t, f_c, f_v, f_c90 of one layer for a service
// class (loading kind 6, h = b = the layer thickness, no size factor). A lookup that
// finds nothing leaves its values as they were.
void Bsph_Schicht_Werte(CLT_LAYER* schicht, int nkl);

// Σ (G/1000)·t over all layers, times 0.25 when the narrow faces are not glued.
double Bsph_Sum_GT(const CLT_LAYUP* aufbau);

// Sum of the thicknesses of the layers of the given direction code.
double Bsph_Sum_Dicke(const CLT_LAYUP* aufbau, int richtung);

// Sets zs_x, zs_y and every layer's abstand, measured from zs_x for direction 0 and
// from zs_y for any other value. A total thickness below 1 mm is first recomputed
// from all layers (0 without layers).
void Bsph_Schwerpunkte(CLT_LAYUP* aufbau, int richtung);
// The same, always measured from zs_x.
void Bsph_Schwerpunkte_Init(CLT_LAYUP* aufbau);

// Fills s_x (direction 0) or s_y (direction 1) of every layer from the current
// abstand values; any other direction does nothing.
void Bsph_Stat_Momente(CLT_LAYUP* aufbau, int richtung);
void Bsph_Stat_Momente_Y(CLT_LAYUP* aufbau);

// Energy-equivalent shear correction factor of the layers of one direction.
double Bsph_Schubkorrektur(const CLT_LAYUP* aufbau, int richtung);
double Bsph_Schubkorrektur_X(const CLT_LAYUP* aufbau);
double Bsph_Schubkorrektur_Y(const CLT_LAYUP* aufbau);

// Sets all four board widths to 4 × the thinnest layer (39999996 without layers); a
// null layup is left alone.
void Bsph_Breiten_Setzen(CLT_LAYUP* aufbau);

// Thickness-weighted mean of f_c,0,k (kN/m²) over the layers of one direction, looked
// up anew for the service class; NaN when no layer has that direction.
double Bsph_Mittel_Fc(const CLT_LAYUP* aufbau, int richtung, int nkl);
