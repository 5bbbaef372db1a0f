#pragma once
// The load scheme "DIN 1055-100 / Eurocode" for reinforced-concrete buildings and mixed
// systems: per action type the number of load cases, lanes of vehicle loads with their
// load cases, and which of roof, snow and wind loads are alternatives.

inline constexpr int HOCHBAU_TYPES = 20;
inline constexpr int SCHEMA_LANES = 9;   // lanes or crane runways a scheme describes at most

struct HOCHBAU_INPUT {
    double counts[HOCHBAU_TYPES];       // load cases per action type (index table of the page)
    double lanes_30;                    // lanes for vehicles up to 30 kN
    double lanes_160;                   // lanes for vehicles up to 160 kN
    double lane_cases_30[SCHEMA_LANES];
    double lane_cases_160[SCHEMA_LANES];
    int lane_alt_30[SCHEMA_LANES];      // 1: the lane's load cases are alternatives
    int lane_alt_160[SCHEMA_LANES];
    int roof_alt;
    int snow_alt;
    int wind_alt;
    int drawn_lanes_30;                 // the lane counts as the page was laid out last
    int drawn_lanes_160;
};

// The values the user typed, kept while the program runs.
extern HOCHBAU_INPUT Hochbau_Input;
// The initial values (all counts 0, every alternative switch 1).
HOCHBAU_INPUT Hochbau_Input_Initial();

// The input page in a scrollable view area: mode 1 builds it into the empty area, mode 0
// (after an event) rebuilds and publishes it only when a lane count changed.
void Lastschema_Hochbau_Sheet(int area, int mode);
// Appends the scheme's actions, folders, load cases and imperfections and sets the view
// standard 0.
void Generate_Lastschema_Hochbau();
