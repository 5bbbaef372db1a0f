#pragma once
// The fastener choice of the joint and the two user-defined screws (ASSY and SPAX).
// Lengths in mm, strengths in N/mm², angles in degrees. The fields named wert_… are
// options of the fastener panels whose meaning the panels and the fastener rules give.

inline constexpr int BEN_SCHRAUBE_NAME_LAENGE = 100;  // name field: 99 characters

// A user-defined screw.
struct BEN_SCHRAUBE_DATA {
    char name[BEN_SCHRAUBE_NAME_LAENGE] = {};
    int ints[8] = {};      // see BEN_SCHRAUBE_INT
    int assy_plus = 0;     // ASSY plus screw (stored for the ASSY record)
    double werte[8] = {};  // see BEN_SCHRAUBE_WERT
};

// Places in BEN_SCHRAUBE_DATA::ints.
enum BEN_SCHRAUBE_INT : int {
    BS_INIT = 0,         // set to 1 by Init_Benutzer_Schraube only
    BS_KOPF = 1,         // head index of the system's name table
    BS_GEWINDE = 2,      // thread index
    BS_SPITZE = 3,       // tip index
    BS_ROSTFREI = 4,     // 0 carbon steel, 1 stainless
    BS_SCHEIBE = 5,      // 1 with washer
    BS_SCHEIBE_ART = 6,  // 1 pressed, 2 turned (ASSY panel only)
    BS_SCHEIBE_AUTO = 7, // washer diameter automatic
};

// Places in BEN_SCHRAUBE_DATA::werte.
enum BEN_SCHRAUBE_WERT : int {
    BS_D = 0,      // outer diameter d
    BS_DK = 1,     // head diameter
    BS_D1 = 2,     // core diameter d1
    BS_L = 3,      // length
    BS_LEF_K = 4,  // effective thread length at the head
    BS_LEF_S = 5,  // effective thread length at the tip
    BS_DU = 6,     // washer diameter
    BS_WINKEL = 7, // screw-in angle: 45 for screws at 45°, else 90
};

// Writes the defaults of the user-defined screw of type 43 (ASSY) or 44 (SPAX) and
// returns 1. Any other type sets only assy_plus to 1 and returns 0. The rest of the
// name field after its terminator and the eighth int keep what they held.
int Init_Benutzer_Schraube(int type, BEN_SCHRAUBE_DATA* record);

struct VM_DATA {
    int wert_a = 1;
    int typ = 0;                   // VM_TYP −2..46
    int fasersaettigung = 0;       // timber at fibre saturation
    int mindestdicke_t = 0;
    int geharzt = 1;               // resin-coated nails
    int seileffekt = 1;            // F_v,Rk raised by the rope effect
    int wert_d = 0;
    int passbolzen = 0;            // bolt as fitted bolt
    int gewindestange = 0;         // bolt as threaded rod
    int index_d = 4;               // diameter index in the catalogue lists
    int index_l = 2;               // length index
    int guete = 23;                // steel grade of the fastener
    int index_bolzen = 2;          // index in the built-in bolt diameter list
    int vorgebohrt = 0;
    int vorgebohrt_12_8_1_8 = 0;
    int fichte_tanne_kiefer = 1;
    int douglasie = 0;
    int wert_g = 0;
    double f_uk = 800.0;
    double d = 4.2;
    double l = 100.0;
    double l_ef = 80.0;
    double d_1 = 4.0;              // inner diameter
    double d_scheibe = 28.0;       // washer diameter
    double d_k = 10.0;             // head diameter
    double winkel = 90.0;          // screw-in angle
    BEN_SCHRAUBE_DATA assy;        // user-defined ASSY screw (type 43)
    BEN_SCHRAUBE_DATA spax;        // user-defined SPAX screw (type 44)
    int nagel_frei = 0;            // user-defined nail switched on
    int klammer_frei = 0;
    int sondernagel_frei = 0;
    int schraube_frei = 0;
    int frei_aktiv = 0;            // the user-defined values of the chosen kind are in use
    double nagel_werte[3] = {6.0, 100.0, 10.0};             // d, l, d_k
    double sondernagel_werte[4] = {4.2, 80.0, 60.0, 8.0};   // d, l, l_ef, d_k
    double klammer_werte[4] = {1.83, 40.0, 60.0, 18.0};     // d, l_ef, l, back width b_r
    double klammer_wert_5 = 90.0;                           // staple angle to the grain
    double schraube_werte[5] = {6.0, 4.0, 80.0, 60.0, 7.2}; // d, d_1, l, l_ef, d_k
    int schraube_int_1 = 0;        // user-defined screw: washer used
    int schraube_int_2 = 1;        // user-defined screw: washer diameter automatic
    double schraube_wert_6 = 24.0; // user-defined screw: washer diameter
    int sa_unterleg = 0;           // SPAX/ASSY catalogue panel: washer used
    int sa_du_auto = 0;            //   washer diameter automatic
    int sa_rostfrei = 0;           //   stainless steel
    double sa_d_scheibe = 0.0;     //   washer diameter
    double sa_winkel = 90.0;       //   screw-in angle
    double u_d_scheibe = 24.0;     // washer panel: washer diameter
    int scheibe_art = 2;           // washer of a catalogue SPAX/ASSY screw: 1 pressed, 2 turned
    int rostfrei = 0;
    int du_auto = 1;
    int unterlegscheibe = 0;
    int u_du_auto = 1;             // washer panel: washer diameter automatic
    int snagel_tfkl = 1;           // load-bearing class of a special nail, 0..2
    int snagel_klasse = 1;         // class letter of a special nail A..F as 0..5
    int wert_o = 6;
    int wert_p = -10;
    double kap_wert_1 = 24.0;      // written by the capacity routines of the fastener checks
    double kap_wert_2 = 176.0;
    // Geometry of the fastener in the joint that the capacity routines write and the
    // fastener rules and the report read; not stored in the input file.
    double t1 = 0.0;               // thickness of the side member (the board)
    double t2 = 0.0;               // penetration into the panel
};
