#pragma once
// Which groups of the EC5 and EC3 parameters matter for the application that runs the
// program. The parameter prints (and an annex editor's sheets) refresh the flags before
// they build and show only the groups whose flag is set.
//
// With rule strings for the application (nad_application.h) each flag is the rule of
// its row; without them the application number chooses the groups, and every group
// applies while no application is selected.

inline constexpr int NAD_EC5_RELEVANT_COUNT = 9;
inline constexpr int NAD_EC3_RELEVANT_COUNT = 11;
inline constexpr int NAD_EC9_RELEVANT_COUNT = 3;
inline constexpr int NAD_EC2_RELEVANT_COUNT = 33;

// EC5 groups by position:
//   0 NCI factor of 6.3.3(2) (glulam slenderness); also the heading line and the
//     two-column layout of the print
//   1 partial factors of solid timber, glulam, accidental and fire design
//   2 kmod                 3 kdef                4 deflection limits
//   5 crack factor kcr     6 combination of the net final deflection
//   7 clause table: Table 2.3 partial factors and the national switches
//   8 torsion factor k_shape
// All 1 at program start.
extern int NAD_EC5_RELEVANT[NAD_EC5_RELEVANT_COUNT];

// EC3 groups by position:
//   0 EN 1993-1-1 6.1(1) gamma_M0, gamma_M1; with 3 the EN 1993-1-8 group
//   1 the gamma_M2 rows       2 gamma_M2 also for bolts, welds and plates in bearing
//   3 EN 1993-1-8 joints      4 accidental rows of 6.1(1)
//   5 lateral-torsional buckling (6.3.2.2, 6.3.2.3)
//   6 EN 1993-1-5             7 EN 1993-1-9 fatigue     8 EN 1993-6 crane runways
//   9 EN 1993-1-2 fire       10 bow imperfections e0/L (5.3.2(3)b)
// All 0 at program start.
extern int NAD_EC3_RELEVANT[NAD_EC3_RELEVANT_COUNT];

// EC9 groups by position:
//   0 cross-section factors of 6.1.3(1) (gamma_M0, gamma_M1); with 2 the connection
//     factors of 8.1.1(2)
//   1 the gamma_M2 row        2 connection factors of 8.1.1(2) (with 0)
// All 0 at program start.
extern int NAD_EC9_RELEVANT[NAD_EC9_RELEVANT_COUNT];

// EC2 groups by position (rows of the building block unless a block is named):
//   0 partial factors 2.4.2.4; bridges 2.4.2.4 and 5.10.9
//   1 the further design situations of 2.4.2.4 and post-tensioning of 5.10.9
//   2 alpha_cc 3.1.6(1)P; bridges 3.1.6(101)P and 7.2     3 alpha_ct 3.1.6(2)P; bridges (102)P
//   4 lightweight concrete 11.3.5   5 plain concrete 12.3.1   6 concrete cover 4.4.1.2, 4.4.1.3
//   7 redistribution 5.5            8 slenderness 5.8.3.1     9 gamma_cE 5.8.6
//  10 shear 6.2.2, 6.2.3 (and the frame of 11 to 16); bridges 6.2.2, 6.2.3
//  11 torsion 6.3.2(4)             12 lightweight torsion    13 plain concrete shear 12.6.3
//  14 lightweight shear 11.6.1, 11.6.2   15 flanges 6.2.4   16 joints 6.2.5
//  17 fatigue 6.8.4, 6.8.7; bridges 6.8.7   18 crack width 7.3.4   19 deflection 7.4.2
//  20 bar spacing 8.2   21 beams 9.2.1.1   22 support moments 9.2.1.2   23 anchorage 9.2.1.4
//  24 shear reinforcement 9.2.2    25 columns 9.5.2 (building block only with 30); bridges 9.5.2
//  26 walls 9.6.2                  27 the fire block         28 fire: k   29 fire: k_m
//  30 building: the building-only rows and the building partial factors
//  31 the bridge block             32 imperfections 5.2
extern int NAD_EC2_RELEVANT[NAD_EC2_RELEVANT_COUNT];

// Fill the flags for the selected application.
void NAD_EC5_Relevance();
void NAD_EC3_Relevance();
// Without rule strings every EC9 group matters.
void NAD_EC9_Relevance();
// With rule strings each flag follows its row, and a rule that names neither the
// building nor the bridge rows keeps the building rows; without them the application
// number chooses the groups (0, 2 and 30 for every number).
void NAD_EC2_Relevance();

// Rows of the masonry part: with rule strings the partial factors by row 0 and the
// accidental and seismic factors by row 1; without them the factors always and the
// accidental and seismic ones for the masonry applications 100 and 94.
void NAD_EC6_Rows(int* factors, int* situations);
