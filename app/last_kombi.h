#pragma once
// The design combinations of the last calculation: six groups, one per load-duration
// class met, of 48 combinations each. The calculation fills them, the verification
// loops number the active ones, the report prints them.
#include <QString>

#include "design/ergebnisse.h"

// Load cases a combination can hold (one per load-case position).
inline constexpr int KOMBI_LASTFAELLE = 6;

struct LAST_KOMBI {
    LAST_KOMBI();

    int aussergewoehnlich;  // 1 for a combination filed with class 6 (seismic/accidental)
    int kled;               // load-duration class KLED; 6 is stored as 4
    int nummer;             // running number, written by the verification loops
    int frei_int;           // carried with the record, unused (0)
    int kopie_1;            // copied with the combination: 1
    int kopie_2;            // copied with the combination: 0
    int aktiv;              // 1 while the place holds a combination
    QString name;           // 20 blanks; the combination text is built, not stored
    double n_yy_d;          // design forces, kN/m
    double n_xy_d;
    double q_y_d;
    double m_yy_d;          // kNm/m
    double faktor[4];       // 1.0 each, copied with the combination
    int int_werte[10];      // copied with the combination, unused (0)
    int lastfall[KOMBI_LASTFAELLE];    // load-case positions in order; −1 ends the list
    double gamma[KOMBI_LASTFAELLE];    // partial factor by load-case position
    double psi[KOMBI_LASTFAELLE];      // combination factor by load-case position
    int ende;               // 0
};

struct LAST_KOMBI_GRUPPE {
    int aktiv = 0;          // 1 once a combination has been filed in the group
    int kled = 0;           // class of the first combination filed
    double werte[3] = {0.0, 0.0, 0.0};
    LAST_KOMBI kombi[KOMBI_SLOTS];
};

struct LAST_KOMBI_TABELLE {
    LAST_KOMBI_GRUPPE gruppe[KOMBI_GRUPPEN];
};
