#pragma once
// Fire design of a CLT layup: the effective char depth after a fire of t minutes and the
// residual cross-section.
//
// Exposure cases: 0 fire on the first (top) layer, charring layer by layer downwards;
// 1 fire on the last layer, upwards; 2 and 3 (and any other case) a member that chars
// as one piece. β is the layup's notional charring rate (mm/min). Unprotected, the
// first exposed layer chars at β; every later layer at 2β for its first 25 mm and at β
// beyond, or at β throughout with a temperature-resistant adhesive (klebstoff). A
// surface protected until t_f (charring from t_ch > 0.01) chars at k2·β from t_ch to
// t_f, at k3·β up to t_a (the time when 25 mm are reached behind the failed protection)
// and at β afterwards; a protection that fails as charring starts (t_ch ≥ t_f − 0.001)
// gives k3·β for at most 25 mm. In the layered cases these phases advance the char
// front through the layers up to their end or until a layer falls off; from then on the
// unprotected walk goes on with the remaining time, a fallen layer's successor starting
// at 2β (β with klebstoff).
//
// The effective char depth adds the zero-strength layer 7·k0 mm (k0 of the fire
// duration). Times in minutes, depths in mm; 0 for a null layup.
#include "clt/clt_layup.h"

double Bsph_Abbrand_Tiefe(const CLT_LAYUP* aufbau, int fall, double t, double t_f, double t_ch, double k2, double k3);

// The same with the charring rate beta (the layup's when negative); a protection that
// fails as charring starts takes k2 = 1 and k3 = 2 whatever the arguments say.
double Bsph_Abbrand_Tiefe_Beta(const CLT_LAYUP* aufbau, int fall, double t, double t_f, double t_ch, double k2,
                               double k3, double beta);

// The source layup without d_oben mm from its top face and d_unten mm from its bottom
// face: the layers that burn away drop out, the others keep their order; section values
// recomputed with the centroid of direction r as reference. Written to the result and
// returned (null when the result is null; an unchanged result for a null source).
CLT_LAYUP* Bsph_Restquerschnitt(CLT_LAYUP* ergebnis, const CLT_LAYUP* quelle, int richtung, double d_unten,
                                double d_oben);
