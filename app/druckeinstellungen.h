#pragma once
// Print settings of the report and the remarks text, edited in the options dialog.
#include <QString>

// Bits of DRUCKEINSTELLUNGEN::flags.
enum : int {
    DRUCK_NAD_PARAMETER = 0x01,   // print the national-annex parameters
    DRUCK_VORBEMERKUNGEN = 0x02,  // print the remarks
    DRUCK_RANDABSTAENDE = 0x04,   // sketches with edge-distance labels
    DRUCK_GRUNDRISS = 0x08,       // plan sketch
    DRUCK_SCHNITT = 0x10,         // section sketch
    DRUCK_ALLE_KOMBIS = 0x20,     // all load combinations, not only the governing one
};

// Longest remarks text the options dialog accepts.
inline constexpr int VORBEMERKUNGEN_MAX = 2554;

struct DRUCKEINSTELLUNGEN {
    int flags = 0;
    int nachkommastellen = 3;        // decimals of the load values in the load table
    double schnitt_breite = 15.0;    // section sketch, cm
    double schnitt_hoehe = 10.0;
    double grundriss_breite = 15.0;  // plan sketch, cm
    double grundriss_hoehe = 10.0;
    QString vorbemerkungen;          // remarks (kept in the remarks file)

    // Every field to its default.
    void Init();
};
