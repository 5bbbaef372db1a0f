#pragma once
// The bridge factor sets: the combination factors ψ (as leading and as accompanying
// action) and the partial factors γ (upper, lower) of one load case of a bridge
// verification, chosen by the verification type number (the application number) and
// the superposition code of the load case's folder (101 plus the folder's bridge
// subtype; 108 "mögliche Stützensenkung", 122 "alternative Eisenbahnlasttypen", ...).
// This is the branch of the factor routine for standards 16 and 32; the joint
// calculation itself never asks for it.
//
// The sets read either the built-in record BRUECKEN_FAKTOREN (its tables of the current
// bridge kind) or the EC0 part of the current national annex with the prestress factors
// of its EC2 part. A result of four zeros means that the load case takes no part.
#include "nad/nad_parameter_set.h"
#include "nachweise/nchw_verwaltung.h"

// Bridge kinds of the record.
enum : int {
    BRUECKE_STRASSE = 0, // road bridge
    BRUECKE_FUSS = 1,    // footbridge
    BRUECKE_BAHN = 2,    // railway bridge
};

inline constexpr int BRUECKEN_ARTEN = 3;
inline constexpr int BRUECKEN_GAMMA_N = 12; // entries of a partial-factor table
inline constexpr int BRUECKEN_PSI_N = 13;   // entries of a ψ table

// The record and its parts are packed to 4 bytes: the form in which a host hands over a
// whole replacement record, 533 32-bit words without padding. Its doubles may lie at
// addresses that are not multiples of 8: they are read through the record's members
// only (the sets read aligned copies of the tables, Bruecken_Stand).
#pragma pack(push, 4)

// Partial factors of one bridge kind. Entries: 0, 1 permanent actions (upper, lower);
// 2, 3 horizontal earth pressure; 4 prestress; 5 settlement; 6, 7 traffic; 8, 9
// temperature; 10, 11 wind and other variable actions.
struct BRUECKEN_GAMMA {
    double gamma_ult[BRUECKEN_GAMMA_N]; // ultimate limit state
    double gamma_acc[BRUECKEN_GAMMA_N]; // accidental situation
};

// Combination factors of one bridge kind, by traffic component: 0 the main component
// (tandem system, LM 71), 1 distributed and lane loads (SW/0 on railway bridges), 2
// SW/2, 5 footway loads on railway bridges, 11 wind, 12 temperature.
struct BRUECKEN_PSI {
    double psi0[BRUECKEN_PSI_N];
    double psi1[BRUECKEN_PSI_N];
    double psi2[BRUECKEN_PSI_N];
    double psi1_nf[BRUECKEN_PSI_N];
};

// The built-in record.
struct BRUECKEN_FAKTOREN {
    int bridge_kind;                      // BRUECKE_STRASSE, _FUSS or _BAHN
    double kopfwerte[19];                 // read by no set
    BRUECKEN_GAMMA gamma[BRUECKEN_ARTEN]; // per bridge kind
    BRUECKEN_PSI psi[BRUECKEN_ARTEN];     // per bridge kind
    double psi_temp[BRUECKEN_ARTEN];
    double psi_temp_b[BRUECKEN_ARTEN];
    int reserve_1;        // read by nothing
    double psi_tracks[3]; // railway ψ1 for 1, 2, 3 or more loaded tracks
    double r_sup_pre;     // prestress scatter, upper, pre-tensioned
    double r_sup_post;    // upper, post-tensioned
    double r_inf_pre;     // lower, pre-tensioned
    double r_inf_post;    // lower, post-tensioned
    int reserve_2;
    double k_settlement;
    double k_temperature;
    double reserve_3;
    int reserve_4;
    int reserve_5;
    double reserve_6;
};
#pragma pack(pop)

inline constexpr int BRUECKEN_FAKTOREN_WORTE = 533;
static_assert(sizeof(BRUECKEN_FAKTOREN) == BRUECKEN_FAKTOREN_WORTE * 4);

// The record with its built-in defaults.
BRUECKEN_FAKTOREN Bruecken_Faktoren_Standard();
// The record that the sets read (its defaults until a replacement or the track rule).
const BRUECKEN_FAKTOREN* Bruecken_Faktoren();

// Replaces the whole record; no field is interpreted.
void Set_Anwendung_Faktor_Record(BRUECKEN_FAKTOREN record);
inline void Set_Bruecken_Faktoren(BRUECKEN_FAKTOREN record) { Set_Anwendung_Faktor_Record(record); }

// Rule switch of the applications "=" (61) and "[" (91): 1 and 2 choose other sets;
// -1 at program start. It is the design situation that the verification library keeps
// (Faktoren_Regelschalter, Set_Application_Situation in nchw_verwaltung.h): set only
// while the environment's application number is 114 or 115.
inline void Set_Bruecken_Regel(int s) { Set_Application_Situation(s); }

// The four factors of a load case in a folder of the superposition code for the
// verification type (application) number; the option record (first value a variant 1
// to 5, fourth value an LM3 vehicle class; null counts as all zeros). For the
// applications 571 and 572 with a variant they do not know nothing is written. A null
// output is skipped.
void Faktoren_nach_Anwendung(int application, int code, const int* options, double* psi_lead, double* psi_acc,
                             double* gamma_sup, double* gamma_inf);

// ---- the working state of one call, which the sets read ----

// Counts the load cases in folders of code 108, the first step of every selection.
void Bruecken_Zaehle_Senkungen();
// The built-in preparation: the load cases in folders of code 122, the tables of the
// record's bridge kind, the prestress vectors P+ = (r_sup_pre, r_sup_post, 1, 1) and
// P- = (r_inf_pre, r_inf_post, 1, 1), and the track rule: with such load cases on a
// railway bridge, ψ1 of entries 0 and 6 becomes the track factor of min(n, 3) tracks
// and stays so in the record.
void Prepare_Bruecken_Faktoren();
// The annex preparation: the same count, the current annex's EC0 and EC2 parts, and the
// prestress vectors from the EC2 part's scatter factors.
void Prepare_Bruecken_Faktoren_NAD();

// The tables of one bridge kind, aligned.
struct BRUECKEN_TAFELN {
    double gamma_ult[BRUECKEN_GAMMA_N];
    double gamma_acc[BRUECKEN_GAMMA_N];
    double psi0[BRUECKEN_PSI_N];
    double psi1[BRUECKEN_PSI_N];
    double psi2[BRUECKEN_PSI_N];
    double psi1_nf[BRUECKEN_PSI_N];
    double psi_temp;
    double psi_temp_b;
};

struct BRUECKEN_STAND {
    int lastfaelle_108;          // load cases in folders of code 108
    int lastfaelle_122;          // load cases in folders of code 122
    int art;                     // bridge kind of the tables
    BRUECKEN_TAFELN tafeln;      // the record's tables of that kind
    const NAD_EC0_PARAMS* ec0;   // after the annex preparation
    const NAD_EC2_PARAMS* ec2;
    double p_plus[4];            // prestress factors, upper
    double p_minus[4];           // lower
};
const BRUECKEN_STAND& Bruecken_Stand();
