#pragma once
// The joint ("Stoß"): connection type, splice board and the fastener spacings.
// Lengths in mm.

struct STOSS_DATA {
    int stosstyp = 0;          // STOSSTYP 0..6
    int reihen = 1;            // fastener rows 1..5
    int brett_mat_typ = 0;     // splice-board MAT_TYP: 0 softwood, 4 OSB, 6 plywood, 12 steel, 16 aluminium
    int brett_mat_guete = 0;   // its grade
    int reserve_int = 0;       // carried in the input file only
    int brett_quer = 0;        // 1: the board's cover layer runs perpendicular to the joint
    int a1_auto = 0;           // 1: a1 follows its computed minimum
    int a2_auto = 0;
    int breite_min_auto = 0;   // 1: the board width follows its computed minimum
    int rand_auto = 0;         // 1: the edge distance follows its computed minimum
    double reserve_double = 2500.0;  // carried in the input file only
    double a1 = 100.0;         // spacing along the joint
    double a2 = 0.0;           // spacing between the rows
    double rand = 0.0;         // edge distance from the joint edge; never below rand_min
    double brett_breite = 100.0;
    double brett_dicke = 24.0;
    double fuge = 0.0;         // gap t_gap between the panels (whole millimetres)
    double b_in = 0.0;         // penetration depth b_in (whole millimetres)
    double rand_min = 0.0;     // computed minimum edge distance
    int platten_gleich = 0;    // 1: panel 2 takes panel 1's choice and layup

    // Connection type, rows, reserve_double, a1, board width and thickness to their
    // defaults; the other fields keep their values.
    void Init();
};
