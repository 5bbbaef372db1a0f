#pragma once
// Design factors of CLT panels: the characteristic shear strength of the panel by the
// rules of its product line, and the strength and size coefficients of layers and
// layups. Strengths in N/mm², thicknesses and widths in mm.
//
// Notation: n the layer count, Σt the sum of all layer thicknesses, t_x and t_y the
// thickness sums of the directions 0 and 1, m = min(t_x, t_y), a and b the first two
// board widths of the layup, w a board width given by the caller, k the number of
// direction changes among the layers 0 to n − 3 (the first layer counting as one).
// The routines that take a layup by value read at most 20 layers.
#include "clt/clt_layup.h"

// min((n − 1)·2.5·(a² + b²) / (6·Σt·max(a, b)), min(8·m/Σt, 3.5)): the torsion of the
// glued crossing areas or the net section. The _B form is the same.
double Bsph_Fv_Torsion(int n, double m, double summe_t, double a, double b);
double Bsph_Fv_Torsion_B(int n, double m, double summe_t, double a, double b);
// The same from the layup; NaN without layers.
double Bsph_Fv_Torsion_Aufbau(CLT_LAYUP aufbau);
double Bsph_Fv_Torsion_Aufbau_B(CLT_LAYUP aufbau);

// min(c / (3·Σt), min(8·m/Σt, 3.5)): shear of the glued joints.
double Bsph_Fv_Fugen(double m, double summe_t, double c);
// The same with c = 2·w·k; 0 with two layers or fewer.
double Bsph_Fv_Fugen_Aufbau(CLT_LAYUP aufbau, double w);

// e = min(8·m/Σt, 4); e with the flag set, else min(e, 5·c / (12·Σt)).
double Bsph_Fv_Netto(double m, double summe_t, double c, int flag);
// The same with c = 2·w·k (c = 0 with two layers or fewer); NaN without layers.
double Bsph_Fv_Netto_Aufbau(CLT_LAYUP aufbau, double w, int flag);

// The shear strength of the layup's product line: lines 0 and 3 torsion, 1 and 21
// joints, 8 net section; every other line (also user layups) the stored f_v.
double Bsph_Fv_Linie(CLT_LAYUP aufbau, double w, int flag);

// Layer-count coefficients: A min(1 + 0.025·n, 1.2); B min(0.975 + 0.025·n, 1.2);
// C, D, E max(1.1 − 0.025·n, 1.0).
double Bsph_Faktor_Lagen_A(int n);
double Bsph_Faktor_Lagen_B(int n);
double Bsph_Faktor_Lagen_C(int n);
double Bsph_Faktor_Lagen_D(int n);
double Bsph_Faktor_Lagen_E(int n);

// Rolling shear factor of a layer thickness t: 1.1 below 20, 1.0 above 40, linear
// between.
double Bsph_Frk_Dicke(double t);
// Rolling shear factor of a thickness: 0.85 up to 115.01, above 0.7.
double Bsph_Frk_Gesamtdicke(double dicke);
// min(1.45 − t_max/100, 1.25) with t_max the thickest crossing layer of direction r;
// 1.25 without crossing layers (or without a layup).
double Bsph_Frk_Querlagen(const CLT_LAYUP* aufbau, int richtung);
// 1.1 with the flag clear; else 1.3 below 30 mm, then max(1.3 − 0.1·(t − 30)/10, 1.2).
double Bsph_Faktor_Dicke(double t, int flag);
// 0.6 for a = 1, else 0.8; the layup is not read.
double Bsph_Faktor_Richtung(const CLT_LAYUP* aufbau, int a);
