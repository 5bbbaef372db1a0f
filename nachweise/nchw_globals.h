#pragma once
// The general verification settings of the verification library: one record for the
// library, edited in its general settings sheet, stored with its verifications and
// read by the rule builders, the print and the action model's automatic load-duration
// class (snow).

// Bits of settings_word: which sections the general settings sheet shows.
inline constexpr int NCHW_SETTINGS_HEIGHT = 1;          // height above sea level
inline constexpr int NCHW_SETTINGS_DIN18800 = 2;
inline constexpr int NCHW_SETTINGS_DIN1045_1 = 4;       // also: write the partial-factor file
inline constexpr int NCHW_SETTINGS_DIN1055_SET = 8;     // DIN 1055-100 factor set
inline constexpr int NCHW_SETTINGS_TIMBER = 16;
inline constexpr int NCHW_SETTINGS_EUROCODE = 32;       // automatic extremisation rules

struct NCHW_GLOBALS {
    // 1 = the structure stands above NN + 1000 m; -1 counts as 0 (Nchw_Snow_Above_1000)
    int snow_above_1000 = 0;
    // 4 = DIN 18800 main and secondary combinations; other values: DIN 1055-100
    int steel_rule = 4;
    // permanent-action factor set 1..3 of the DIN 1055-100 standard combination
    int gamma_g_set = 1;
    // concrete and reinforcing-steel material factors: persistent/transient,
    // accidental, fatigue, earthquake
    double gamma_c[4] = {1.5, 1.3, 1.5, 1.5};
    double gamma_s[4] = {1.15, 1.0, 1.15, 1.15};
    // service class of the whole structure, 0..2 for classes 1..3
    int service_class = 0;
    int gamma_m_standard = 1;
    int kmod_standard = 1;
    int timber_switch4 = 1;  // stored and written back only
    // timber material factors: persistent/transient, accidental, earthquake
    double gamma_m[3] = {1.3, 1.0, 1.3};
    double kdef = 0.6;
    // kmod for the load-duration classes permanent, long, medium, short, very short
    double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    int deflection_standard = 1;
    // span divisors l/n: rare w_Q,inst (span, cantilever), rare w_fin - w_G,inst
    // (span, cantilever), quasi-permanent w_fin - w_0 (span, cantilever)
    double deflection_limit[6] = {300.0, 150.0, 200.0, 100.0, 200.0, 100.0};
    // design situations (bits 1, 2, 4, 8) that get automatic extremisation rules
    int auto_extr = 0;
    int extr_enabled = 1;
    int settings_word = 31;
};

// The library's settings.
extern constinit NCHW_GLOBALS Nchw_Globals;

// The settings with every field at its default.
NCHW_GLOBALS Nchw_Globals_Defaults();

// 1 when the structure stands above NN + 1000 m (snow_above_1000 positive), else 0.
int Nchw_Snow_Above_1000();
