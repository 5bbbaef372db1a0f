#pragma once
// The overview window of load collectives: every collective of the verification that
// owns the current collective as one row of a matrix, one column per load case (and,
// for nonlinear types, per imperfection), each cell the collective's factor. The
// window closes with its close button (code 1); it keeps its centre between openings.

// Shows the collectives of the current collective's owner; nothing without a current
// collective or owner. A run's collectives are shown with the first collective of the
// holding list made current for the call (its number 0 gives the title of generated
// collectives).
void Show_Lkom_Overview();
