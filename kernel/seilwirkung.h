#pragma once
// The rope-effect share ΔF_v,Rk that the driver adds to the lateral capacity of a
// fastener, and a second entry that fills the density, k_mod, penetration and axial
// blocks of one fastener without a lateral capacity.
#include "seil_regel.h"
#include "stift_daten.h"

// ΔF_v,Rk = min(F_ax,Rk / 4, k·F_ref) with the limit factor k of the fastener type, the rule
// set (EC5 part of a national annex, or none) and member 1: screws 1.0, bolts and the
// toothed-plate connectors' bolts 0.25, staples (resin-coated only) 0.15 / without annex
// 0.5, nails 0.15, special nails 0.5 under the members and conditions of the rules; the
// Simpson CNA nail takes 0.6·F_ax,Rk without limit under an annex. No share (0, nothing
// stored, no axial call) for dowels, ring connectors, gypsum board as member 1, Kerto
// against a steel plate and every combination the rules leave out. F_ax,Rk comes from the
// axial routine of the rule set, which fills the axial block of the result again. t_ax is
// the axial penetration (mm), f_c90k in N/mm². Stores dFvRk_seil and returns it.
double Calc_Seilwirkung(STIFT_INPUT e, double F_ref, double t_ax, double f_c90k, STIFT_RESULT* r);

// The rule behind the share for an axial capacity F_ax already found: grenze F_ax / 4 and
// the limit factor k as above (the Simpson CNA nail under an annex: 0.6 F_ax whatever the
// reference). False, *s untouched, where the connection carries no share.
bool Seilwirkung_Regel(const STIFT_INPUT& e, double F_ax, SEIL_REGEL* s);

// One fastener without the input check, the lateral step and the combination: clears the
// result and the message lists, then densities, k_mod, penetration, effective geometry,
// f_c,90 and the axial capacity (FaxRk, FaxRd in kN when in_kN is set). Returns 0.
int Calc_Stift_Einzeln(STIFT_INPUT e, STIFT_RESULT* r);
