#pragma once
// EN 1990 part of the national-annex parameter set: partial and combination factors
// for buildings and bridges.
//
// The record has its final layout; its defaults, section body, compare and copy are
// still to come. Until then Init_NAD_EC0_Parameter leaves every factor at 0.
#include <cstdio>

struct NAD_EC0_PARAMS {
    int version;                     // version of the bridge part of the last body read
    double building_gamma[4][7][2];  // [situation][action row][sup, inf]
    double building_psi[12][4];      // [category][psi0, psi1, psi2, psi2E]
    double bridge_gamma[4][15][2];   // [situation][action row][sup, inf]
    double road_psi[14][3];          // [row][psi0, psi1, psi2]
    double foot_psi[7][3];
    double rail_psi[31][3];
    double rail_tracks_psi[3];       // 1 track, 2 tracks, 3 or more tracks
};

void Init_NAD_EC0_Parameter(NAD_EC0_PARAMS* p);
