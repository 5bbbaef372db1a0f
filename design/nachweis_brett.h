#pragma once
// The recessed splice board itself (connection types 0 and 1: one board on the top or
// bottom face; 2: a board on each face): partial factors of the board materials, the
// characteristic strengths of a board, and the stress check of one board for one
// design combination, shared by the one-board and the two-board verification.
//
// A timber or wood-based board is checked with the design strengths of its grade
// (tension or compression with bending, shear across and along the joint); a steel or
// aluminium plate with its design yield or proof strength and the equivalent stress.
// Stresses are those of the extreme fibre, |N|/A + |M|/W. A board whose net section is
// not positive cannot be verified: its utilisation is +∞.
//
// Units: board forces per metre of joint length in kN/m and kNm/m, lengths in mm,
// strengths and stresses in N/mm².
#include "app/fram52_data.h"
#include "design/ergebnisse.h"
#include "design/nachweis_gemeinsam.h"

// A design moment m_yy,d of this magnitude or less (kNm/m) is no moment for the board.
inline constexpr double BRETT_MOMENT_GRENZE = 0.00001;
// A transverse force q_y,d of this magnitude or less (kN/m) adds no moment.
inline constexpr double BRETT_QUERKRAFT_GRENZE = 1e-7;

// Partial factor γM of a board material in a combination. Accidental (and seismic)
// combinations: the EC5 part's factor of accidental situations, 1.0 without an EC5
// part. Otherwise 1.3 without an EC5 part, else by material: solid timber (0, 1); glulam
// for glulam, LVL and beech products (2, 3, 10, 11, 17, 18, 19, −13..−11); LVL, plywood
// and OSB (4, 6); gypsum (5, 9); particleboard (7); fibreboard (8) hard, medium-hard or
// soft by grade 0, 1, other; steel in connections (12); the EC9 part's γM0 for
// aluminium (16, 1.1 without an EC9 part); 1.3 for 20; 0 for every other material.
double Gamma_M_Material(int mat_typ, int guete, int aussergewoehnlich);

// γM0 of a steel plate: the EC3 part's γM0, in accidental combinations its γM0 of
// accidental situations; 1.1 without an EC3 part.
double Gamma_M0_Stahl(int aussergewoehnlich);

// γM0 of an aluminium plate: the EC9 part's γM0, in accidental combinations the EC5
// part's factor of accidental situations (1.0 without an EC5 part); 1.1 without an EC9
// part.
double Gamma_M0_Aluminium(int aussergewoehnlich);

// γM2 of an aluminium plate's net section in tension (fracture): the EC9 part's γM2,
// in accidental combinations the EC5 part's factor of accidental situations (1.0 without
// an EC5 part); 1.25 without an EC9 part.
double Gamma_M2_Aluminium(int aussergewoehnlich);

// Characteristic strengths of a board in N/mm² and its size factor.
struct BRETT_FESTIGKEITEN {
    double f_m_k = 0.0;     // softwood: bending across the grain, f_t_k
    double f_t_k = 0.0;     // softwood: 0.6 × the table value
    double f_c_k = 0.0;
    double f_v_k = 0.0;     // shear from the transverse force; softwood: rolling shear 2 f_t,90,k
    double f_v_xy_k = 0.0;  // in-plane shear along the joint
    double f_c_90_k = 0.0;
    double f_t_90_k = 0.0;
    double k_h = 1.0;
};

// Strengths of a board of material mat_typ and grade guete, thickness t and width b, in
// service class nkl. A wood-based panel is read as a plate (face grain along the joint
// when quer is 0, across it otherwise), OSB and plywood take tension, compression and
// in-plane shear from their in-plane values; any other material is read perpendicular
// to the grain, and softwood uses 0.6 of that tensile strength and its shear strength
// for the in-plane shear. A softwood board bends and shears across its grain: its
// bending strength is that tensile strength and its strength against the transverse
// force the rolling shear strength 2 f_t,90,k. A material without values (steel,
// aluminium) gives 0.
BRETT_FESTIGKEITEN Stossbrett_Festigkeiten(int mat_typ, int guete, int nkl, double t, double b, int quer);

// Diameter (mm) of the holes that the board's net section loses, the largest hole that
// may be drilled for the fastener, since the section must hold whichever hole the
// fabricator drills. In a timber or wood-based board the fastener's d, d + 1 mm for a
// bolt that is not a fitted bolt. In a steel or aluminium plate the hole of its spacings
// and its bearing (Blech_Lochdurchmesser): d + max(2 mm, 0.1 d) for such a bolt, d for
// a fitted bolt and a dowel, d + 1 mm for every other fastener.
double Stossbrett_Lochdurchmesser(int vm_typ, int passbolzen, double d, int brett_mat_typ);

// Writes the strengths and both net sections of the joint's board into a setup record
// of either board block and clears its transverse-force flag.
template <class KOPF>
void Stossbrett_Kennwerte(const FRAM52_DATA& d, KOPF* e) {
    const BRETT_FESTIGKEITEN f =
        Stossbrett_Festigkeiten(d.stoss.brett_mat_typ, d.stoss.brett_mat_guete, Brett_Nutzungsklasse(d.platte1, d.platte2),
                                d.stoss.brett_dicke, d.stoss.brett_breite, d.stoss.brett_quer);
    e->q_flag = 0;
    e->f_m_k = f.f_m_k;
    e->f_t_k = f.f_t_k;
    e->f_c_k = f.f_c_k;
    e->f_v_k = f.f_v_k;
    e->f_v_xy_k = f.f_v_xy_k;
    e->f_c_90_k = f.f_c_90_k;
    e->f_t_90_k = f.f_t_90_k;
    e->k_h = f.k_h;
    d.Stossbrett_Nettoquerschnitt(1, &e->b_net_x, &e->A_x, &e->W_x, &e->I_x);
    d.Stossbrett_Nettoquerschnitt(0, &e->b_net_y, &e->A_y, &e->W_y, &e->I_y);
    e->e_Z = d.stoss.rand;
}

// The strengths as a setup record of either board block holds them.
template <class KOPF>
BRETT_FESTIGKEITEN Stossbrett_Festigkeiten_von(const KOPF& e) {
    BRETT_FESTIGKEITEN f;
    f.f_m_k = e.f_m_k;
    f.f_t_k = e.f_t_k;
    f.f_c_k = e.f_c_k;
    f.f_v_k = e.f_v_k;
    f.f_v_xy_k = e.f_v_xy_k;
    f.f_c_90_k = e.f_c_90_k;
    f.f_t_90_k = e.f_t_90_k;
    f.k_h = e.k_h;
    return f;
}

// Force per metre (kN/m) of a moment m (kNm/m) taken as a couple over the lever arm
// (mm): |m| / hebel × 1000; 0 without a moment; +∞ when the lever arm is not positive
// (the couple has no room in the panel).
double Stossbrett_Kraftpaar(double m, double hebel);

// Forces of one combination on the board that is checked, per metre of joint length.
struct BRETT_SCHNITTGROESSEN {
    double N = 0.0;      // normal force, tension positive, kN/m
    double M = 0.0;      // bending moment, kNm/m
    double v_res = 0.0;  // resultant shear of a metal plate, kN/m
    double q = 0.0;      // transverse force of a timber board, kN/m
    double n_xy = 0.0;   // in-plane shear of a timber board, kN/m
    int aussergewoehnlich = 0;  // an accidental (or seismic) combination
};

// Stresses of a timber board and the fracture check of an aluminium plate as both row
// kinds hold them behind the shared fields, N/mm².
struct BRETT_SPANNUNGEN {
    double sigma_t = 0.0;  // tension from N (N > 0)
    double sigma_c = 0.0;  // compression from N (N ≤ 0)
    double sigma_m = 0.0;  // bending at the extreme fibre; 0 for a negligible moment
    double tau_q = 0.0;
    double tau_xy = 0.0;
    double gamma_M2_alu = 0.0;
    double f_u_d = 0.0;       // 0.9 f_u / γM2
    double sigma_t_pl = 0.0;  // largest tensile stress of the net section, 0 without tension
    double u_u = 0.0;
};

// Partial factors and k_mod of one combination into a row: γM of the board material,
// γM0 of steel and of aluminium (accidental ones for an accidental combination), k_mod
// of the panels (each with its own service class; the smaller) and of the board
// (timber and wood-based boards: the board's own in the higher service class of the
// panels, and k_mod = k_mod_A, since a member's strength takes its own k_mod (EN
// 1995-1-1 2.4.1, 3.1.3); metal plates: the panels' value).
void Stossbrett_Beiwerte(const FRAM52_DATA& d, const LAST_KOMBI& kombi, int kled, ERGEBNIS_BRETT_ZEILE* z);

// Stress check of one board with the net area A (mm²) and section modulus W (mm³) per
// metre of joint length; the row holds the factors of Stossbrett_Beiwerte. Fills the
// design strengths, stresses and ratios of the row, the timber stresses and an
// aluminium plate's fracture check, returns the utilisation.
//
// A metal plate yields when its equivalent stress reaches f_y,d (steel f_y / γM0,
// aluminium f_o / γM0). An aluminium plate also fractures in its net section (EN
// 1999-1-1 6.2.3, N_u,Rd = 0.9 A_net f_u / γM2): its largest tensile stress N/A + |M|/W
// must stay below 0.9 f_u / γM2. The factor 0.9 of the net section in tension is taken
// for the bending share too, on the safe side; without tension nothing fractures.
double Stossbrett_Spannungsnachweis(const FRAM52_DATA& d, const BRETT_FESTIGKEITEN& f, double A, double W,
                                    const BRETT_SCHNITTGROESSEN& s, ERGEBNIS_BRETT_ZEILE* z, BRETT_SPANNUNGEN* sp);

// Stress check of the board of a setup record (either block) with the forces of one
// combination; fills the row, including its timber stresses, and returns the
// utilisation.
template <class KOPF, class ZEILE>
double Stossbrett_Zeile_Pruefen(const FRAM52_DATA& d, const KOPF& e, const BRETT_SCHNITTGROESSEN& s, ZEILE* z) {
    BRETT_SPANNUNGEN sp;
    const double u = Stossbrett_Spannungsnachweis(d, Stossbrett_Festigkeiten_von(e), e.A_x, e.W_x, s, z, &sp);
    z->sigma_t = sp.sigma_t;
    z->sigma_c = sp.sigma_c;
    z->sigma_m = sp.sigma_m;
    z->tau_q = sp.tau_q;
    z->tau_xy = sp.tau_xy;
    z->gamma_M2_alu = sp.gamma_M2_alu;
    z->f_u_d = sp.f_u_d;
    z->sigma_t_pl = sp.sigma_t_pl;
    z->u_u = sp.u_u;
    return u;
}
