#pragma once
// How the generator shows its progress while the verification manager is open: a bar
// at the generation sheet's position (unframed), or, for a generation outside that
// sheet (the verifications brought up to date when the manager opens or the file is
// saved), a framed box in the middle of the screen that says what runs: its caption
// with the verification whose rule is generated, the bar, and below it how to stop
// the run. The text of the millions of states examined stands above the unframed bar
// and in the box's last line.
#include "lkomgen.h"

const LKOMGEN_PROGRESS* Nchw_Manager_Progress();

// The first words of the framed box's caption (core bytes; null: the plain
// "Die Lastkollektive werden generiert"); the box adds ": Nachweis <number>".
void Set_Nchw_Progress_Caption(const char* caption);
