#pragma once
// What the targets past the readers share: a component position laid out in the
// fuzzing folders as the program finds it (national annexes, fastener catalogues, the
// position's file names), and the data object Daten put back to a fresh one.
#include <string>

namespace j7fuzz {

// Lays the position out once: annex files in DATA/NAD, the catalogue files in the
// private folder (loaded), the input, remarks, settings and report files in TEMP as the
// start-up names them for "W12 1 7 1", Germany's annex current.
void Position_Setup();

// Daten as a freshly started program has it.
void Daten_Neu();

} // namespace j7fuzz
