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

// Fill the flags for the selected application.
void NAD_EC5_Relevance();
void NAD_EC3_Relevance();
// Without rule strings every EC9 group matters.
void NAD_EC9_Relevance();
