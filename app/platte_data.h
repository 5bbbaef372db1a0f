#pragma once
// One panel of the joint: its CLT product (catalogue line and product), or its own
// layup when user-defined, with its service class and cover-layer direction.
#include "clt/clt_layup.h"

struct PLATTE_DATA {
    int linie = 0;              // CLT product line 0..23 of the catalogue
    int produkt = 16;           // product index within the line
    int benutzerdefiniert = 0;  // 1: the panel uses its own layup `aufbau`
    int nkl = 1;                // service class 1 or 2
    int decklage_quer = 0;      // 0 cover layers parallel to the joint, 1 perpendicular
    CLT_LAYUP aufbau{};         // the user-defined layup (linie −999 in the data object)

    // Sets the header (not the layup) to its defaults.
    void Init();
    // The layup in use: see Get_Plattenaufbau.
    CLT_LAYUP* Plattenaufbau();
};

// The panel's own layup when it is user-defined, else the catalogue product of its
// line and product (null when that product does not exist). Points into the panel or
// into the static catalogue; the caller neither owns nor frees it.
CLT_LAYUP* Get_Plattenaufbau(const PLATTE_DATA* platte);
