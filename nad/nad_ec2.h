#pragma once
// Concrete part (EN 1992-1-1 buildings, EN 1992-1-2 fire, EN 1992-2 bridges) of the
// national-annex parameter set: record, the two default sets, the German annex's
// values, national-rules setter, copy, compare and the check of the switches.
// The section body of the annex file is in nad_ec2_section.h, the German annex's
// values in nad_ec2_na.h.
//
// Switch members choose between a constant value (1: the national function is ignored)
// and a coefficient x of the national function (2). Concrete covers are in cm.
#include <cstdio>

inline constexpr int NAD_EC2_EXPOSURE_CLASSES = 12;
inline constexpr int NAD_EC2_SURFACES = 4;      // joint surface categories
inline constexpr int NAD_EC2_SITUATIONS = 4;    // persistent/transient, fatigue, earthquake, accidental
inline constexpr int NAD_EC2_SYSTEMS = 5;       // structural systems of 7.4.2(2)

// Standard codes (as the standard names number them) that take the first default set.
inline constexpr int NAD_EC2_CODE_EN1992_1_1 = 4;
inline constexpr int NAD_EC2_CODE_EN1992_2 = 21;

struct NAD_EC2_PARAMS {
    int national;                       //   1 national-rules flag (copied from the annex header)
    int version;                        //   2 1 after defaults, section version after a read, 0 after a failed read
    char exposure_names[NAD_EC2_EXPOSURE_CLASSES][5];  //   3 "---", "X0 ", "XC1" ... "XS3"
    char surface_names[NAD_EC2_SURFACES][11];          //   4 "verzahnt" ... "sehr glatt"
    char situation_names[NAD_EC2_SITUATIONS][21];      //   5 design situations
    double c_min_dur[NAD_EC2_EXPOSURE_CLASSES];        //   6 4.4.1.2(5)
    double dc_dur_gamma[NAD_EC2_EXPOSURE_CLASSES];     //   7 4.4.1.2(6)
    double gamma_c[NAD_EC2_SITUATIONS];                //   8 2.4.2.4(1)
    double gamma_s[NAD_EC2_SITUATIONS];                //   9
    double gamma_c_bridge[NAD_EC2_SITUATIONS];         //  10 EN 1992-2
    double gamma_s_bridge[NAD_EC2_SITUATIONS];         //  11
    double gamma_c_ser;                 //  12 2.4.2.4(2)
    double gamma_s_ser;                 //  13
    double dc_dev;                      //  14 4.4.1.3(1)P
    double dc_dur_st;                   //  15 4.4.1.2(7)
    double dc_dur_add;                  //  16 4.4.1.2(8)
    double alpha_cc;                    //  17 3.1.6(1)P
    double alpha_ct;                    //  18 3.1.6(2)P
    double alpha_cc_pl;                 //  19 12.3.1(1)
    double alpha_ct_pl;                 //  20
    double alpha_lcc;                   //  21 11.3.5(1)
    double alpha_lct;                   //  22 11.3.5(2)
    double gamma_cE;                    //  23 5.8.6(3)
    double as_min_beam;                 //  24 9.2.1.1(1), switch 94
    double as_min_column;               //  25 9.5.2(2), switch 95
    double as_vmin_wall;                //  26 9.6.2(1), switch 96
    double as_min_beam_lower;           //  27 lower-bound coefficient of 9.2.1.1(1)
    double as_min_column_lower;         //  28 lower bound as a fraction of A_c, 9.5.2(2)
    double redist_k1;                   //  29 5.5(4)
    double redist_k2;                   //  30 switch 97
    double redist_k3;                   //  31
    double redist_k4;                   //  32 switch 98
    double redist_k5;                   //  33
    double redist_k6;                   //  34
    double unshown_coefficient;         //  35 shown by no sheet or print
    double c_rd_c;                      //  36 6.2.2(1)
    double v_min;                       //  37 6.2.2(1), switch 99
    double k1_shear;                    //  38 6.2.2(1)
    double nu_shear;                    //  39 6.2.2(6), switch 100
    double nu_torsion;                  //  40 6.3.2(4), switch 100
    double c_lrd_c;                     //  41 11.6.1(1)
    double v_l_min;                     //  42 11.6.1(1), switch 101
    double k_l1;                        //  43 11.6.1(1)
    double nu_l_shear;                  //  44 11.6.1(2), switch 102
    double nu_l_torsion;                //  45 switch 102
    double cot_theta_min;               //  46 6.2.3(2)
    double cot_theta_max;               //  47 6.2.3(2)
    double nu1;                         //  48 6.2.3(3), switch 103
    double nu1_l;                       //  49 11.6.2(1), switch 104
    double alpha_cw;                    //  50 6.2.3(3)
    double k_flange;                    //  51 6.2.4(6)
    double joint_c[NAD_EC2_SURFACES];   //  52 6.2.5(1)
    double joint_mu[NAD_EC2_SURFACES];  //  53
    double joint_nu[NAD_EC2_SURFACES];  //  54
    double rho_w_min;                   //  55 9.2.2(5), switch 105
    double cot_theta_f_tension;         //  56 6.2.4(4)
    double cot_theta_f_compression;     //  57
    double k_p;                         //  58 12.6.3(2)
    double k3_crack;                    //  59 7.3.4(3)
    double k4_crack;                    //  60
    double k1_fatigue;                  //  61 6.8.7(1)
    double gamma_F_fat;                 //  62 6.8.4(1)
    double K_system[NAD_EC2_SYSTEMS];   //  63 7.4.2(2): Einfeld, Endfeld, Mittelfeld, Flachdecke, Kragträger
    double k1_anchorage;                //  64 8.2(2)
    double beta1;                       //  65 9.2.1.2(1)
    double beta2;                       //  66 9.2.1.4(1)
    double theta0_denominator;          //  67 5.2
    double gamma_M_fi;                  //  68 EN 1992-1-2 2.3(2)
    double lambda_c_x;                  //  69 EN 1992-1-2 3.3.3(1), switch 106
    double k_hsc;                       //  70 EN 1992-1-2 6.4.2.1(3)
    double k_m_hsc;                     //  71 EN 1992-1-2 6.4.2.2(2)
    double lambda_lim;                  //  72 5.8.3.1(1), switch 109
    double alpha_cc_bridge;             //  73 3.1.6(101)P
    double alpha_ct_bridge;             //  74 3.1.6(102)P
    double c_rd_c_bridge;               //  75 6.2.2(101)
    double v_min_bridge;                //  76 switch 111
    double k1_shear_bridge;             //  77
    double cot_theta_min_bridge;        //  78
    double cot_theta_max_bridge;        //  79
    double alpha_cw_bridge;             //  80 6.2.3(103)
    double nu1_bridge;                  //  81 switch 112
    double k1_fatigue_bridge;           //  82 6.8.7(101)
    double stress_k_bridge[5];          //  83-87 k1 (7.2(102)), k2 to k5 (7.2(3))
    double as_min_column_bridge;        //  88 switch 110
    double as_min_column_lower_bridge;  //  89
    double r_sup_pre;                   //  90 5.10.9(1)P, pre-tensioning or unbonded tendons
    double r_sup_post;                  //  91 bonded post-tensioning
    double r_inf_pre;                   //  92
    double r_inf_post;                  //  93
    int sw_as_min_beam;                 //  94
    int sw_as_min_column;               //  95
    int sw_as_vmin_wall;                //  96
    int sw_redist_k2;                   //  97
    int sw_redist_k4;                   //  98
    int sw_v_min;                       //  99
    int sw_nu;                          // 100 members 39 and 40
    int sw_v_l_min;                     // 101
    int sw_nu_l;                        // 102 members 44 and 45
    int sw_nu1;                         // 103
    int sw_nu1_l;                       // 104
    int sw_rho_w_min;                   // 105
    int sw_lambda_c;                    // 106 1: limit value of the design options, 2: function of x
    int steel_class_fire;               // 107 0: class N, 1: class X
    int hsc_class;                      // 108 1, 2 or 3
    int sw_lambda_lim;                  // 109
    int sw_as_min_column_bridge;        // 110
    int sw_v_min_bridge;                // 111
    int sw_nu1_bridge;                  // 112
    double reserved_1;                  // 113 stored in the file; not shown, copied or compared
    double reserved_2;                  // 114
    int three_way;                      // 115 0, 1 or 2; stored with the national-rules flag
};

// Every member to its default (version 1, national rules 0). Null: nothing.
void Init_NAD_EC2_Parameter(NAD_EC2_PARAMS* p);
// Codes 4 and 21: the defaults. Every other code: the second set, whose joint table
// follows the edition switch; the bridges' stress limits and the prestress scatter
// factors are left as they were.
void Init_NAD_EC2_Parameter_By_Standard(int code, NAD_EC2_PARAMS* p);

// Stores the annex header's national-rules flag; returns the pointer.
int* Set_NAD_EC2_National(int* national, int flag);

// Every member but the version and the two reserved doubles.
void Copy_NAD_EC2_Parameter(NAD_EC2_PARAMS* dst, const NAD_EC2_PARAMS* src);
void Copy_NAD_EC2_Parameter_Checked(NAD_EC2_PARAMS* dst, const NAD_EC2_PARAMS* src);

// 1 when the parts differ (ints exactly, doubles beyond 0.0001), 0 when not; a part with
// a version below 1 was never read and equals anything; a null part differs.
int Compare_NAD_EC2_Parameter(const NAD_EC2_PARAMS* a, const NAD_EC2_PARAMS* b);

// Sets γM,fi to 1.0 (and k, k_m of EN 1992-1-2 to 1.0 under national rules), then
// counts the enumerated members out of range; with repair they get their fallbacks.
int Check_NAD_EC2_Switches(NAD_EC2_PARAMS* p, int repair);
