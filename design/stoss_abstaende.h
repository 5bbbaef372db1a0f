#pragma once
// The least spacings of a joint's fasteners: along the joint (a1), between the rows
// (a2), of the rows from the joint edge of the panels and to the edge of the splice
// board. The window applies them to its boxes; the calculation checks a position's
// spacings against the same values (stoss_abstaende_pruefen.h), so that a file can
// hold no joint the window would not give.
//
// Which Eurocode 5 rule applies where: the spacing along the joint follows the grain
// of a panel whose cover layers run parallel to the joint (a1), or runs across it (a2);
// the rows' distance from the joint edge is a loaded edge (a4,t) or end (a3,t) when
// forces across the joint act, an unloaded one (a4,c, a3,c) otherwise. A steel or
// aluminium plate has its own spacings (EN 1993-1-8 Table 3.3, EN 1999-1-1 Table 8.2):
// p1 = 2.2 d0 in the direction of the force, p2 = 2.4 d0 across it, 1.2 d0 to an edge.
// A force across the joint bears on the plate across the fasteners along the joint:
// with one a1 is its p2.
#include "app/vm_data.h"

struct CLT_LAYUP;
class FRAM52_DATA;

// One panel as the rules see it: CLT in its side face (its layup and the direction of
// its cover layers), or solid timber of a material and grade.
struct STOSS_PLATTE {
    bool clt = false;
    const CLT_LAYUP* aufbau = nullptr;
    bool parallel = false;  // cover layers parallel to the joint
    int material = 0;       // MAT_TYP
    int guete = 0;
};

// Everything the rules take of a joint.
struct STOSS_LAGE {
    VM_DATA vm;
    int stosstyp = -1;       // STOSSTYP 0..6, −1 none
    double t_platte = 0.0;   // thickness of a solid panel under the board: d_min − t_B
    STOSS_PLATTE platte[2];
    int brett_material = 0;  // the splice board
    int brett_guete = 0;
    double brett_t = 0.0;
    bool brett_parallel = false;  // its grain (cover layer) along the joint; a plate: always
    bool quer_belastet = false;   // an active load case holds n_yy or m_yy (forces across the joint)
};

// The joint as the data object holds it.
STOSS_LAGE Stoss_Lage(const FRAM52_DATA& daten);

// True when an active load case holds a force across the joint (|n_yy,k| or |m_yy,k|
// above the table's zero); the window asks its load table the same.
bool Stoss_Quer_Belastet(const FRAM52_DATA& daten);

// The least spacing along the joint: 320 mm for the plate connectors, 300 mm for the
// dovetail connectors, the panels' rule for screws at 45°, the larger of the panels' and
// the board's rules for a splice board, 4 mm without a connection type.
double Stoss_Min_a1(const STOSS_LAGE& lage);
// The least spacing between the rows: the panels' rule for screws at 45°, the larger of
// the panels' and the board's for a splice board, 4 mm otherwise.
double Stoss_Min_a2(const STOSS_LAGE& lage);
// The least distance of the rows from the joint edge by the loaded-edge rules (the row
// counts that fit into a board take it): as Stoss_Min_a2 decides between members.
double Stoss_Min_Rand(const STOSS_LAGE& lage);
// The panels' edge distance R of the rows from the joint edge: loaded or unloaded rules
// by quer_belastet, the larger of both panels.
double Stoss_Platten_Rand(const STOSS_LAGE& lage);
// The board's edge distance B of the outer row from the board's edge.
double Stoss_Brett_Rand(const STOSS_LAGE& lage);

// The same rules for one member, as the file check names them.
double Stoss_Platte_a1(const STOSS_LAGE& lage, int nr);  // nr 0 or 1
double Stoss_Platte_a2(const STOSS_LAGE& lage, int nr);
double Stoss_Platte_Rand(const STOSS_LAGE& lage, int nr);  // loaded or unloaded by quer_belastet
double Stoss_Brett_a1(const STOSS_LAGE& lage);
double Stoss_Brett_a2(const STOSS_LAGE& lage);
