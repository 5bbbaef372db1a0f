#pragma once
// Withdrawal parameters (f_1,k, f_ax,k) of threaded and profiled shanks and head
// pull-through parameters (f_2,k, f_head,k) of heads and washers, in N/mm², for every
// fastener kind; and the bearing areas of washers in mm².
//
// ρ_k in kg/m³, diameters and thicknesses in mm. The wood screws 2..10 and the special
// nails 16..24 and 34..42 carry a load class (1..3) and a head class (A..C, or D..F
// for 34..42) in their kind code. A kind outside the set that a routine names gives 0.
// Where the national annex matters, Act_NAD_EC5 decides (see ec5_anhang.h).
//
// Head pull-through on a wood-based panel (MAT_TYP -13..-10, 4..11, 18, 19) follows the
// panel thickness t under the head: 8 N/mm² for 12 ≤ t ≤ 20; below 12 mm 0 for thin or
// unsuitable panels and when t < 1.2 D (D the head or washer diameter).

// Withdrawal parameter of nails (0), staples (1) and special nails: u is the moisture
// content of the timber in % (acts on staples only), vorgebohrt_kern: pre-drilled with a
// hole not larger than the core diameter (× 0.7 for special nails).
double Ausziehparameter_f1k(int vm_typ, double u, int vorgebohrt, int vorgebohrt_kern, double rho_k);
// Withdrawal parameter of ASSY and SPAX screws by nominal diameter.
double Ausziehparameter_Assy(double d);
double Ausziehparameter_Spax(double d);
// Withdrawal parameter of wood screws and of the SPAX and ASSY kinds; 0 for every kind
// under an annex without national rules. The flag and the int are not used.
double Ausziehparameter_Schraube(int vm_typ, int flag, int unbenutzt, double rho_k, double d);

// Head pull-through of ASSY screws: head or washer diameter d_h, core diameter d1,
// thickness t and material of the member under the head; 0 when 1.8·d1 exceeds the head.
double Kopfdurchziehparameter_Assy(double d_h, double d1, double t, int mat_typ);
// The older form: no limit of 32 mm on the head, and 10 whenever b > 0.
double Kopfdurchziehparameter_Assy_alt(double d_h, double b, double d1, double t, int mat_typ);
// Head pull-through of SPAX screws after their approval: a washer curve and a
// countersunk curve over the head diameter (capped at 32 mm). kopf is the head index of
// the user-defined SPAX screw (kind 44).
double Kopfdurchziehparameter_Spax(int vm_typ, int kopf, double d_h, double d1, int mit_scheibe,
                                   double t, int mat_typ);
// The older form: washer curve when w > 1, and no cap on the head diameter.
double Kopfdurchziehparameter_Spax_alt(int vm_typ, int kopf, double d_h, double d1, double w,
                                       double t, int mat_typ);
// Head pull-through of nails, staples and special nails; faser_gesaettigt: timber at
// fibre saturation (× 2/3 with an annex).
double Kopfdurchziehparameter(int vm_typ, int faser_gesaettigt, double rho_k);
// Head pull-through of wood screws (2..10) and of the SPAX kinds 11..13; 0 under an annex
// without national rules. scheibenkurve: take the washer curve for kinds 11 and 13.
double Kopfdurchziehparameter_Schraube(int vm_typ, int mat_typ, double rho_k, double t, double d_h,
                                       int scheibenkurve);

// 1 when the fastener kind may count the rope effect with the member materials m1, m2,
// else 0. s: resin-coated staple; n: the nail or special nail is pre-drilled. The fourth
// argument is not used.
int Verbindungsmittel_Klasse(int vm_typ, int s, int n, int unbenutzt, int m1, int m2);

// Bearing area of a washer of outer diameter D on a bolt of diameter d (hole d + 1);
// 0 when the washer does not cover the hole.
double Unterlegscheibe_Flaeche(double d, double D);
// Bearing area of a plate of thickness t used as a washer (outer diameter
// min(4 d, 12 t)); D is not used; 0 when nothing bears.
double Unterlegscheibe_Flaeche_Blech(double d, double D, double t);
