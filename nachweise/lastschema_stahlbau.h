#pragma once
// The load scheme "Stahlbau nach DIN 18800" for steel structures (and timber buildings
// and mixed systems without reinforced-concrete members): per action type the number of
// load cases, independent crane runways with their alternative crane positions, and which
// of roof, snow and wind loads are alternatives.
#include "lastschema_hochbau.h"

inline constexpr int STAHLBAU_TYPES = 9;

struct STAHLBAU_INPUT {
    double counts[STAHLBAU_TYPES];           // load cases per action type (index table of the page)
    double runways;                          // independent crane runways
    double runway_positions[SCHEMA_LANES];   // alternative crane positions of each runway
    int roof_alt;
    int snow_alt;
    int wind_alt;
    int drawn_runways;                       // the runway count as the page was laid out last
};

extern STAHLBAU_INPUT Stahlbau_Input;
// The initial values (counts 0, 10 positions per runway, every alternative switch 1).
STAHLBAU_INPUT Stahlbau_Input_Initial();

// The input page: mode 1 builds it into the empty area, mode 0 rebuilds and publishes it
// only when the runway count changed.
void Lastschema_Stahlbau_Sheet(int area, int mode);
// Appends the scheme's actions, folders, load cases and imperfections and sets the view
// standard 2.
void Generate_Lastschema_Stahlbau();
