#pragma once
// One load case of the joint: action category, load-duration class, the check state
// of its row in the load table, a comment, the characteristic forces per metre of
// joint and what the calculation sets for one run (factors and the factor request).
// Its position 0..5 in the data object's load vector fixes its role.
#include <QString>

// The request to the partial-factor routine for one load case (written per run by the
// calculation before it is read).
struct EINW_FAKTOR_DESCR {
    int nummer;        // action number
    int grenzzustand;  // 1 ultimate, 2 serviceability limit state
    int norm;          // standard family (2 Eurocode)
    int variante;      // combination variant
    int situation;     // design situation
    int art;           // action kind: 1 permanent, 2 variable, 6 earthquake
    int kategorie;     // combination category 1..11 (index of the ψ tables)
    int art_zeichen;   // kind character of the application-number branch
    int flags;
    const void* override_daten;  // record of the application-number branch, or null
};

struct FUGEN_LASTFALL {
    FUGEN_LASTFALL();

    int lastart;     // action category LASTART 0..5
    int kled;        // load-duration class KLED (set per calculation run)
    int aktiv;       // check state of the table row: 0 unchecked, 2 checked
    QString name;    // comment
    double n_yy;     // n_yy,k, kN/m
    double n_xy;     // n_xy,k, kN/m
    double q_y;      // q_y,k, kN/m
    double m_yy;     // m_yy,k, kNm/m
    double faktor[4];             // ψ as leading, ψ as accompanying, γ_sup, γ_inf
    EINW_FAKTOR_DESCR lauf_werte; // the factor request of the last run (zero until then)
};
