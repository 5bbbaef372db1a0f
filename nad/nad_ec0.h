#pragma once
// EN 1990 part of the national-annex parameter set: partial and combination factors
// for buildings and for bridges (road bridges, footbridges, railway bridges). Record,
// defaults, the body of the annex-file section "#EC0", compare and copy.
#include <cstdio>

// Design situations of both partial-factor members.
enum NAD_EC0_SITUATION {
    NAD_EC0_PERSISTENT = 0,      // persistent and transient
    NAD_EC0_ACCIDENTAL = 1,
    NAD_EC0_SEISMIC = 2,
    NAD_EC0_SERVICEABILITY = 3,  // serviceability and fatigue
};

inline constexpr int NAD_EC0_SUP = 0;
inline constexpr int NAD_EC0_INF = 1;
inline constexpr int NAD_EC0_PSI0 = 0;
inline constexpr int NAD_EC0_PSI1 = 1;
inline constexpr int NAD_EC0_PSI2 = 2;
inline constexpr int NAD_EC0_PSI2E = 3;  // ψ2 of the seismic design situation

inline constexpr int NAD_EC0_BUILDING_ROWS = 7;
inline constexpr int NAD_EC0_BUILDING_CATEGORIES = 12;
inline constexpr int NAD_EC0_BRIDGE_ROWS = 15;
inline constexpr int NAD_EC0_ROAD_ROWS = 14;
inline constexpr int NAD_EC0_FOOT_ROWS = 7;
inline constexpr int NAD_EC0_RAIL_ROWS = 31;

// Format version of the bridge part that the writer writes.
inline constexpr int NAD_EC0_VERSION = 5;

struct NAD_EC0_PARAMS {
    int version;                     // version of the bridge part of the last body read; 0 after the defaults
    double building_gamma[4][NAD_EC0_BUILDING_ROWS][2];  // [situation][action row][sup, inf]
    double building_psi[NAD_EC0_BUILDING_CATEGORIES][4];  // [category][psi0, psi1, psi2, psi2E]
    double bridge_gamma[4][NAD_EC0_BRIDGE_ROWS][2];      // [situation][action row][sup, inf]
    double road_psi[NAD_EC0_ROAD_ROWS][3];               // [row][psi0, psi1, psi2]
    double foot_psi[NAD_EC0_FOOT_ROWS][3];
    double rail_psi[NAD_EC0_RAIL_ROWS][3];  // psi1 of rows 0, 1, 8: the track-dependent "a"
    double rail_tracks_psi[3];              // "a" for 1 track, 2 tracks, 3 or more tracks
};

// Every member to its default (all bytes zero first: version 0). Null: nothing.
void Init_NAD_EC0_Parameter(NAD_EC0_PARAMS* p);

// Writes the body (the caller writes the keyword line "#EC0" before it): every number
// " %.2f"; the last line, the twelve ψ2E values, has no closing line feed. Nothing for a
// null file or part; write errors are not detected.
void Write_NAD_EC0_Parameter(FILE* f, const NAD_EC0_PARAMS* p);

// Reads a body into the part without resetting it first. nad_form non-zero: the file
// stands after the "#EC0" line; 0: inside a block of the old annex collection, where the
// body follows the sub-block line " Lastfaktoren" (its number, 1 when none, is the
// version of the building part: 0 carries only the persistent situation). Older bodies
// without the bridge part, with 14 bridge rows (version 3 or less) or without ψ2E
// (version 4 or less) leave what they do not carry as it was. 1 when the body was
// found, 0 when the collection block has no " Lastfaktoren" (part unchanged) or for a
// null file or part.
int Read_NAD_EC0_Parameter(FILE* f, NAD_EC0_PARAMS* p, int nad_form);

// 1 when any factor differs by more than 0.0001 (the version is not compared); 0 when
// all agree. A null part differs from any other.
int Compare_NAD_EC0_Parameter(const NAD_EC0_PARAMS* a, const NAD_EC0_PARAMS* b);

// Copies every factor; dst keeps its version. Nothing when either is null.
void Copy_NAD_EC0_Parameter(NAD_EC0_PARAMS* dst, const NAD_EC0_PARAMS* src);
