#pragma once
// Independent re-computation of the verifications a joint reports, from the clauses of
// EN 1990, EN 1995-1-1, EN 1993-1-1/-1-8 and EN 1999-1-1 and the joint's mechanics (how a
// force per metre reaches one fastener or the board), after the program has computed the
// joint. From the program it takes only the joint as entered and the characteristic
// capacities that come from approvals or the fastener rules (named in REGEL_UEBERNOMMEN
// below); combinations, k_mod, γM, forces, stresses, design values and interactions are
// its own.
#include <string>
#include <vector>

#include "en1990.h"

struct FRAM52_DATA;

// Rules of the program that the check accepts while a mend of them is pending elsewhere:
// the bit set gives the program's current (older) form, the bit clear the sound one.
enum OFFEN : unsigned {
    // Combinations: every subset of the accompanying actions (6.10, 6.12b).
    OFFEN_TEILMENGEN = 1u << 0,
    // Board fasteners: the tie of a transverse force of either sign pulls a fastener
    // (|F_ax|); the older form lets a negative tie relieve the interaction.
    OFFEN_ZUG_BETRAG = 1u << 1,
    // Board strengths with the board's own k_mod (EN 1995-1-1 2.4.1, 3.1.3) instead of
    // √(k_mod,board · k_mod,panels).
    OFFEN_BRETT_KMOD = 1u << 2,
    // Screw cross: the axial force of the more loaded screw (|F_n| + |F_q|) / √2 instead
    // of |F_n + F_q| / √2.
    OFFEN_KREUZ_BETRAG = 1u << 3,
    // Steel in tension without k_mod: R_tu,d = R_tu,k / γM2; bolts with
    // 0.9 · f_ub · A_s (EN 1993-1-8 Table 3.4).
    OFFEN_STAHL_ZUG = 1u << 4,
    // Boards on both faces: the couple of a moment adds to the normal force of one
    // board's fasteners and takes from the other's; the older form knew only
    // |m| / z_M + n / 2, which a compressive n lowers.
    OFFEN_ZWEI_BRETTER_VM = 1u << 5,
    // The two permanent load cases (self weight, other permanent loads) are two
    // sources, each with its own γG,sup or γG,inf (EN 1990 Table A1.2(B), note 3); the
    // older form took one γG for both.
    OFFEN_GAMMA_G_QUELLEN = 1u << 6,
};
inline constexpr unsigned OFFEN_ANZAHL = 7;

// The pending mends by name, for the report (bit i of OFFEN).
const char* Offen_Name(unsigned bit);

// Rules of the program that differ from the plain clause on the safe side and are kept.
enum SICHER : unsigned {
    SICHER_PSI2_SCHNEE = 0,       // ψ2 = 0.5 of snow in the seismic combination
    SICHER_NADELHOLZ_FT90,        // softwood board: 0.6 · f_t,90,k in tension and bending across the grain
    SICHER_NXY_JE_BRETT,          // two boards: each takes the whole in-plane shear n_xy
    SICHER_VRES_METALL_ZWEI,      // two metal plates: each with the whole resultant shear
    SICHER_BOLZEN_D_PLUS_1,       // bolts: embedment strength at d + 1 (the hole), lower than at d
    SICHER_EIN_AXIALWERT,         // screw cross: one axial capacity (least of withdrawal, buckling, tension) for tension and compression
    SICHER_ALU_BRUCH_BIEGUNG,     // aluminium plate: 0.9 f_u of the net section in tension for the bending share too
    SICHER_BLECH_MINDESTABSTAND,  // metal plate: the resultant against the bearing of the loaded direction(s), not each part on its own
    SICHER_ANZAHL
};
const char* Sicher_Name(unsigned regel);

// Characteristic values the check takes from the program's result blocks instead of
// computing them: their rules are those of product approvals (connectors, screws of the
// named systems, special nails) or of the fastener rules (withdrawal, head pull-through,
// buckling, the screws' embedment) that other tests pin with hand values. The lateral
// capacity of nails, dowels and bolts under one board is re-computed (johansen.h).
const char* Regel_Uebernommen();

// One verification of a joint: the program's utilisation and the check's, for every set
// of pending mends (index = OFFEN bit set).
struct VERGLEICH {
    std::string name;  // entry of the result list (UTF-8)
    double u_programm = 0.0;
    double u_en = 0.0;                   // sound rules, with the safe-side rules kept
    double u_en_ohne_sicher = 0.0;       // sound rules, plain clauses (no safe-side rule)
    std::vector<double> u_offen;         // [mask] with the pending mends of `mask` in the older form
    unsigned relevante_offen = 0;        // bits that can change this verification
};

// The check's utilisation of the verification `name` for one combination's design
// forces, with the pending mends of `offen` in their older form (for diagnostics).
double Nachrechnung_Kombination(const FRAM52_DATA& d, const std::string& name, const EN_KOMBI& k, unsigned offen);

// Re-computes every verification of the result list of a calculated joint.
std::vector<VERGLEICH> Nachrechnung(FRAM52_DATA& d);

// Which spacing of a steel or aluminium splice plate lies below the least that EN
// 1993-1-8 Table 3.3 (EN 1999-1-1 Table 8.2) gives, in the check's own hole d0: p1 =
// 2.2 d0 between the fasteners of a row in one plate, p2 = 2.4 d0 between the rows and
// between the rows on the two sides of the joint, e2 = 1.2 d0 from the outer row to the
// plate's edge. Empty when every one holds or the joint has no metal plate.
std::string Blech_Abstand_Unter_EN(const FRAM52_DATA& d);
