#pragma once
// The least spacings of a random joint's fasteners in its timber, taken from the rules
// themselves (the CLT side-face rules for the panels, the timber and panel rules for a
// board) for the direction in which each spacing runs to the grain, apart from the
// program's own choice of rules: the random joints draw their spacings around them, and
// the check compares the program's refusals with them.
//
// Along the joint a panel with its cover layers parallel to the joint takes a1 at 0°,
// one with them across a2 at 90°; between the rows the other way round. The rows' edge
// at the joint is a side edge (a4) of parallel cover layers and an end (a3) of crossing
// ones, loaded (t) where an active load case pulls across the joint, otherwise unloaded
// (c, an end of bolts and dowels at the larger of 0° and 90°). A timber board lies with
// its grain along the joint or across it (brett_quer) and keeps its loaded edge or end
// to the outer row. Screws crossed at 45° keep a1 of the panels alone.
#include <string>

struct FRAM52_DATA;

struct HOLZ_MINIMA {
    double a1 = 0.0;      // along the joint, the larger of panels and a timber board
    double a2 = 0.0;      // between the rows
    double rand = 0.0;    // rows from the joint edge in the panels
    double brett = 0.0;   // outer row to a timber board's edge; 0 for a plate or no board
};

// The minima of a joint of connection type 0 to 2 or 6 between two CLT panels.
HOLZ_MINIMA Holz_Minima(const FRAM52_DATA& d);

// True when an active load case holds n_yy or m_yy.
bool Quer_Belastet(const FRAM52_DATA& d);

// The first spacing of the joint below its least value in timber, as text; empty when
// all keep them (or the type has no such rules).
std::string Holz_Abstand_Unter_Minimum(const FRAM52_DATA& d);
