#pragma once
// The six bridge load schemes: road, railway and foot bridges after the Eurocode with its
// national document and after DIN 1072. Each keeps its input in a BRUECKE_INPUT (basic
// values of the bridge, traffic positions per lane or track, the load kinds to consider
// and a few counts), has an input page and a generator that turns the values into a
// bridge load structure whose superposition the bridge-specific folders steer.
#include "lastschema_hochbau.h"

inline constexpr int BRUECKE_LOADS = 14;
inline constexpr int BRUECKE_MODELS = 3;   // traffic models per lane or track

// Indices of `loads`.
enum {
    BRUECKE_G1, BRUECKE_G2, BRUECKE_G3, BRUECKE_ERDDRUCK, BRUECKE_VORSP_SOFORT, BRUECKE_VORSP_NACHTR,
    BRUECKE_SENKUNG_WAHRSCH, BRUECKE_SENKUNG_MOEGLICH, BRUECKE_LAGERWECHSEL, BRUECKE_TEMPERATUR, BRUECKE_WIND,
    BRUECKE_GEHWEG, BRUECKE_VORSP_OHNE, BRUECKE_VORSP_EXTERN,
};

struct BRUECKE_INPUT {
    int loads[BRUECKE_LOADS];                        // 1: the load kind is considered
    double positions[BRUECKE_MODELS][SCHEMA_LANES];  // traffic positions per lane or track and model
    double prestress_cases;                          // load cases of each prestress folder
    double lanes;                                    // lanes or tracks, at most 9
    double spans;
    double axes;                                     // bearing axes
    double girders;                                  // main girders
    double earthquake_cases;
    double special_cases;
    int drawn_lanes;                                 // lanes as the page was laid out last
    int drawn_prestress;                             // the page shows the prestress count (its field's activity)
};

// The initial values of a scheme; footway loads start switched on or off.
BRUECKE_INPUT Bruecke_Input_Initial(int footway);

extern BRUECKE_INPUT Strassenbruecke_EC_Input;
extern BRUECKE_INPUT Eisenbahnbruecke_EC_Input;
extern BRUECKE_INPUT Strassenbruecke_DIN_Input;
extern BRUECKE_INPUT Gehwegbruecke_DIN_Input;
extern BRUECKE_INPUT Gehwegbruecke_EC_Input;
extern BRUECKE_INPUT Eisenbahnbruecke_DIN_Input;

// The input pages: mode 1 builds the page into the empty area, mode 0 rebuilds and
// publishes it only when the lane count or the display of the prestress count changes.
void Lastschema_Strassenbruecke_EC_Sheet(int area, int mode);
void Lastschema_Eisenbahnbruecke_EC_Sheet(int area, int mode);
void Lastschema_Strassenbruecke_DIN_Sheet(int area, int mode);
void Lastschema_Gehwegbruecke_DIN_Sheet(int area, int mode);
void Lastschema_Gehwegbruecke_EC_Sheet(int area, int mode);
void Lastschema_Eisenbahnbruecke_DIN_Sheet(int area, int mode);

// The generators: permanent loads, prestress, support settlement, temperature, wind,
// traffic and exceptional loads; then the view standard 5.
void Generate_Lastschema_Strassenbruecke_EC();
void Generate_Lastschema_Eisenbahnbruecke_EC();
void Generate_Lastschema_Strassenbruecke_DIN();
void Generate_Lastschema_Gehwegbruecke_DIN();
void Generate_Lastschema_Gehwegbruecke_EC();
void Generate_Lastschema_Eisenbahnbruecke_DIN();
