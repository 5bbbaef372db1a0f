#pragma once
// The two records of the dowel-type connection kernel: everything one calculation of
// one fastener knows (STIFT_INPUT) and everything it finds (STIFT_RESULT).
//
// Units: lengths and diameters in mm, angles in degrees, densities in kg/m³, strengths
// and embedment strengths in N/mm², yield moments in Nmm, forces in N (kN when in_kN is
// set), slip modulus in N/mm. Member 1 is the head side (the side member), member 2 the
// point side (the middle member in double shear).
//
// Both are plain records: value-initialised (STIFT_INPUT e{}) every field is 0.
#include "app/vm_data.h"
#include "design/lochleibung.h"

// Size of the user-material values; element 21 is ρ_k, element 31 f_c,90,k in N/mm².
inline constexpr int STIFT_MAT_FREI_ANZAHL = 57;
inline constexpr int STIFT_MAT_FREI_FC90 = 31;

// Design methods (verfahren).
inline constexpr int STIFT_VEREINFACHT = 0;
inline constexpr int STIFT_GENAU = 1;
inline constexpr int STIFT_BEMESSUNGSWERTE = 2;

struct STIFT_INPUT {
    int vm_typ;               // fastener type code (VM_TYP)
    int katalog_nr;           // catalogue entry; connectors: their VM_DUEBEL entry
    int vorgebohrt;           // holes pre-drilled
    int passbolzen;           // fits its hole without clearance
    int gewindestange;        // the bolt is a threaded rod
    int anzahl;               // fasteners acting together axially (n of n^0.9)
    int fichte_tanne_kiefer;  // timber is spruce, fir or pine
    int douglasie;            // timber is Douglas fir
    int randabstand_erhoeht;  // increased edge distances perpendicular to the grain
    int stahlguete;           // steel grade code; negative: f_uk holds the strength
    int nkl1, nkl2;           // service class of member 1 and member 2
    int kled;                 // load-duration class
    int vorgebohrt_kern;      // pre-drilled not larger than the core (special nails)
    int lochspiel;            // a bolt always sits in a d + 1 hole of a metal member 2
    double d;                 // nominal diameter; connectors: d_c
    double d_kern;            // core diameter d1
    double d_ef;              // working diameter of dowels and bolts (the driver sets d)
    double d_kopf;            // head diameter
    double l;                 // length
    double l_gewinde;         // thread length in the point-side member
    double d_bolzen;          // bolt diameter of a connector
    int schnitte;             // 1 single shear, 2 double shear
    int verfahren;            // 0 simplified, 1 exact, 2 design values
    int zuschlag1;            // +20 % lateral capacity of pin-shaped fasteners
    int seilwirkung;          // add the rope-effect share
    int zuschlag2;            // as zuschlag1
    int mat1, mat2;           // MAT_TYP of member 1 and member 2
    int guete1, guete2;       // MAT_GUETE of member 1 and member 2
    int geharzt;              // resin-coated
    int feucht_eingebaut;     // timber wet when driven
    int rostfrei;             // stainless steel
    double t1, t2;            // member thicknesses
    double alpha1, alpha2;    // force to grain in member 1 and member 2
    double winkel_klammer1, winkel_klammer2;  // staple crown to grain
    double winkel_achse;      // fastener axis to grain (screws)
    double holzfeuchte;       // moisture content when driven, %
    double gammaM1, gammaM2;  // partial factors of member 1 and member 2
    double gammaM_stahl;      // partial factor of the fastener steel
    double d_scheibe;         // washer outer diameter; -1 no washer
    double f_uk;              // tensile strength of the fastener steel
    double kmod_vorgabe;      // k_mod given for both members
    int in_kN;                // forces of the result in kN
    int kmod_berechnen;       // k_mod of both members from the material tables
    int ax_option1;           // without annex: a bolt's washer check also below a plate
    int ax_option2;           // with annex: screws' axial value × n^0.9 / n
    BEN_SCHRAUBE_DATA ben_assy;  // user-defined ASSY screw (type 43)
    BEN_SCHRAUBE_DATA ben_spax;  // user-defined SPAX screw (type 44)
    double mat_frei[STIFT_MAT_FREI_ANZAHL];  // values of a user-defined material
    LOCHLEIBUNG_FREI lochleibung_frei;       // user formula of the embedment strength
};

struct STIFT_RESULT {
    double FvRk;            // governing lateral capacity of the pin part, rope effect included
    double FvRk_duebel;     // capacity of the connector of special design
    double FvRd_duebel;     // design capacity of the connector part
    double FvRd;            // design lateral capacity of the pin part
    double gammaM;          // partial factor of FvRk
    double gammaM_duebel;   // partial factor of the connector part
    double k_eindring;      // penetration and thickness factor
    double f_uk_ist;        // tensile strength of the steel that was used
    double beta;            // f_h,2,k / f_h,1,k
    double t_pen;           // effective penetration in member 2
    double FvRk_ges;        // FvRk + FvRk_duebel
    double FvRd_ges;        // FvRd + FvRd_duebel
    double f_headk;         // head pull-through parameter used
    double ax_wert2;        // withdrawal of the head-side thread
    double FaxRk_auszieh;   // withdrawal capacity of the point side
    double FaxRk_kopf;      // head pull-through capacity
    double ax_wert5;        // length of the head-side thread
    double l_ef_ax;         // effective length for withdrawal
    double FaxRk_einzeln;   // axial capacity of one fastener before the group factor
    double FaxRk;           // characteristic axial capacity
    double FaxRd;           // design axial capacity
    double f1k;             // withdrawal parameter f_1,k
    double f2k;             // head pull-through parameter f_2,k
    double dFvRk_seil;      // rope-effect share added to FvRk
    double ax_wert12;       // diameter factor k_d of wood screws
    double f_axk;           // withdrawal parameter used
    double ax_faktor;       // factor of the axial routine
    double k_platte;        // panel factor of staples and nails in panels
    double kopf_wert;       // factor of the screw-head case beside a metal plate
    double rhok1, rhok2;    // characteristic densities of member 1 and member 2
    double n_ef_faktor;     // n_ef / n of the axial group
    double k_alpha;         // angle factor of a ring or shear-plate connector
    double k3_duebel;       // density factor of a connector
    double k1_duebel;       // thickness factor of a connector
    double k2_duebel;       // end-distance factor of a toothed-plate connector
    double a3t_duebel;      // loaded end distance required by a toothed-plate connector
    double k90;             // k_90 of the embedment strength at an angle to the grain
    double fh0k;            // embedment strength parallel to the grain
    double Myk;             // characteristic yield moment
    double fh1k, fh2k;      // characteristic embedment strengths
    double Myd;             // design yield moment
    double fh1d, fh2d;      // design embedment strengths
    double t1_erf, t2_erf;  // required thicknesses of member 1 and member 2
    double blech_faktor;    // weight of the thick-plate value: 1 thick, 0 thin, -1 Simpson nails
    double kmod1, kmod2;    // k_mod of member 1 and member 2
    int versagen_d;         // failure mode of FvRd
    int versagen_k;         // failure mode of FvRk; 30 bearing of an aluminium plate
    int abstand_code1, abstand_code2;  // rule codes of the spacings
    int schnitte_wirksam;   // shear planes the fastener reaches
    int stahl_massgebend;   // withdrawal of a self-tapping screw cut to its tension
    double a1_1, a2_1, a3t_1, a3c_1, a4t_1, a4c_1;  // minimum spacings in member 1
    double a1_2, a2_2, a3t_2, a3c_2, a4t_2, a4c_2;  // minimum spacings in member 2
    double Kser;            // slip modulus per shear plane and fastener
    // Buckling of a screw under compression.
    double k_c, lambda_k, k_knick, N_kik, N_plk, N_pld, f_yk_schraube, c_h, E_schraube, I_schraube,
        gammaM1_stahl, F_knick_k, F_druck_grenze_k, F_knick_d, F_druck_grenze_d, f_axk_druck, f_axd_druck,
        F_druck_k, F_druck_d;
    int knick_massgebend_k, knick_massgebend_d;  // the buckling value does not exceed its cap
    int blech_art;          // metal plate: 0 thin, 1 between, 2 thick
    // Bearing of an aluminium plate.
    double fu_alu, gammaM_alu, k1_alu, alphab_alu, FbRk_alu, FbRd_alu;
    int meldung;            // message or hint code left by the routines
};

// When the record is a user-defined ASSY screw (43) or SPAX screw (44), copies that
// screw's steel, washer (diameter, or -1 without washer), d, core and head diameter,
// length, axis angle and point-side thread length into the standard fields; any other
// type leaves the record as it is. Returns the pointer.
STIFT_INPUT* Normalize_Stift_Input_43(STIFT_INPUT* e);
STIFT_INPUT* Normalize_Stift_Input_44(STIFT_INPUT* e);
