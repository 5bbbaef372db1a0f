#pragma once
// Large action models for the benchmarks of the actions and the verification manager,
// as a bridge or a building with many load positions gives them: one action for every
// ten load cases, each with an alternative folder holding an additive sub-folder (four
// load cases directly under the action, three in each folder), every 97th load case
// without action, every tenth with an annotation, five imperfections and three group
// names.
#include <string>

// Empties the model and builds one of that many load cases.
void Bench_Lastmodell(int lastfaelle);

// The bytes of a host data file holding that model with the six sections as the two
// managers write them (actions, their arguments and settings; no verifications, their
// arguments and settings), so that opening and saving it unchanged gives it back byte
// for byte. The model stays built. With vorschrift, the file holds one verification
// (type 500 of the program's type file) with the generation rule a new verification
// gets (but for the leading action's switch, bench_lastmodell.cpp), which the
// verification manager generates when it opens and when it saves the file (its section
// is written as that manager writes it).
std::string Bench_Host_Datei(int lastfaelle, bool vorschrift = false);
