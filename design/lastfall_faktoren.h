#pragma once
// Roles and factors of the joint's load cases.
//
// The position 0..5 of a load case in the data object's list fixes its role: self
// weight, other permanent loads, imposed loads, snow, wind, earthquake. The role gives
// the action kind, the combination category (index of the ψ tables) and the
// load-duration class KLED. The factors of a load case are its combination factor as
// leading and as accompanying action and its upper and lower partial factor for the
// design situation asked for; they come from the general factor routine
// Get_Teilsicherheitsbeiwerte, which the joint always asks for the Eurocode tables of
// the one set of factor tables (nachweise/faktoren_tabellen.h).
#include "app/fugen_lastfall.h"

class FRAM52_DATA;

// ---- codes of the factor request ----

// Limit state.
inline constexpr int GRENZZUSTAND_TRAG = 1;       // ultimate limit state
inline constexpr int GRENZZUSTAND_GEBRAUCH = 2;   // serviceability

// Standard family.
inline constexpr int NORM_DIN1045 = 1;            // DIN 1045 / DIN 1055-100 family
inline constexpr int NORM_EUROCODE = 2;
inline constexpr int NORM_DIN18800 = 4;
inline constexpr int NORM_ALT = 8;                // older standard, characteristic rule
inline constexpr int NORM_ANWENDUNG_1 = 16;       // factor sets by application number
inline constexpr int NORM_ANWENDUNG_2 = 32;

// Design situation.
inline constexpr int SITUATION_STAENDIG = 1;      // persistent and transient
inline constexpr int SITUATION_AUSSERGEW = 2;     // accidental
inline constexpr int SITUATION_ERDBEBEN = 4;      // seismic
inline constexpr int SITUATION_NULL = 8;          // every factor zero
inline constexpr int SITUATION_AUSSERGEW_2 = 16;  // accidental, second form

// Action kind (index of the γ tables).
inline constexpr int EINW_ART_STAENDIG = 1;
inline constexpr int EINW_ART_VERAENDERLICH = 2;
inline constexpr int EINW_ART_ERDBEBEN = 6;

// Combination categories (index of the ψ tables) that the joint uses.
inline constexpr int KATEGORIE_WOHNEN_BUERO = 1;  // A, B
inline constexpr int KATEGORIE_SCHNEE = 7;
inline constexpr int KATEGORIE_WIND = 8;
inline constexpr int KATEGORIE_SONSTIGE = 11;

// Flag bits of the request.
inline constexpr int FAKTOR_FLAG_SCHNEE = 1;         // snow variant of the DIN 1045 ψ tables
inline constexpr int FAKTOR_FLAG_NR43_PSI = 1 << 16; // ψ1/ψ2 tables for action number 43

// Action number that the joint writes into its requests.
inline constexpr int EINW_NUMMER_FUGE = 221;

// Load cases of the joint: one per position, position = action category.
inline constexpr int FUGE_LASTFAELLE = 6;

// ---- the factor routine ----

// The factors of one request: ψ as leading action, ψ as accompanying action, γ_sup,
// γ_inf. Returns 1 when factors exist, 0 when the request selects none (all four outputs
// 0.0). A null request stands for the default request (number 0, ultimate limit state,
// DIN 1045 family, variant 2, situation 1, variable action of category 1, kind character
// −1). A null output is skipped.
int Get_Teilsicherheitsbeiwerte(const EINW_FAKTOR_DESCR* descriptor, double* psi_lead, double* psi_acc,
                                double* gamma_sup, double* gamma_inf);

// The same contract; the wrapper through which the load cases read the factor routine.
// Factors whose two ψ or whose two γ are both 0.0 count as none.
int Get_Lastfall_Faktoren(const EINW_FAKTOR_DESCR* descriptor, double* psi_lead, double* psi_acc,
                          double* gamma_sup, double* gamma_inf);

// The factor sets chosen by application number (standards 16 and 32): the bridge factor
// sets (Faktoren_nach_Anwendung, bruecken_faktoren.h) unless another routine is put in
// their place. Arguments: application number, kind character, override record (null:
// the routine's default record), then ψ_lead, ψ_acc, γ_sup, γ_inf. With a null routine
// those standards give no factors. Returns the routine it replaces.
using FAKTOREN_NACH_ANWENDUNG_FCT = void (*)(int application, int code, const int* options, double* psi_lead,
                                              double* psi_acc, double* gamma_sup, double* gamma_inf);
FAKTOREN_NACH_ANWENDUNG_FCT Set_Faktoren_nach_Anwendung_Fct(FAKTOREN_NACH_ANWENDUNG_FCT fct);

// ---- roles and factors of the load cases ----

// Writes role (descriptor, kind, category, KLED) and factors into every load case of
// the data object's list for the design situation and variant (variant 2: fixed
// factors). imposed_auto non-zero gives imposed loads class 2, else imposed_kled.
// Positions above 5 keep their role. The first form works on the global data object.
void Set_Lastfall_Faktoren(int situation, int variant, int imposed_auto, int imposed_kled);
void Set_Lastfall_Faktoren(FRAM52_DATA& daten, int situation, int variant, int imposed_auto, int imposed_kled);

// The same for one load case standing at a position (also a load case outside the
// list, for the role of a position that a short list lacks).
void Set_Lastfall_Rolle(const FRAM52_DATA& daten, FUGEN_LASTFALL& lastfall, int position, int situation,
                        int variant, int imposed_auto, int imposed_kled);

// ---- request options of the verification library ----

// The settings record of the verification library as it is handed over: its first
// member points to the option block (switch its first int, mode its third int).
struct EINW_FAKTOR_EINSTELLUNGEN {
    const int* optionen;
};

// Adjusts a request to the library's settings: mode 2 or 3 gives the variant bits 2 or
// 4, any other mode 1 (ultimate limit state only); the switch sets or clears the snow
// flag. Mode and switch come from the record's option block when given, else from the
// library's general settings. settings is the library's record of whatever type, laid
// out as EINW_FAKTOR_EINSTELLUNGEN at its start, or null. Returns 0 for a null request,
// else 1.
int Set_Einw_Faktor_Optionen(EINW_FAKTOR_DESCR* descriptor, const void* settings);
