#pragma once
// The developer's probe of the verification library: reads the types and a host data
// file, runs every generation rule of every active verification and writes what it
// kept, in ASCII:
//
//     model: A actions, F folders, L load cases, I imperfections, V verifications
//     verification N rule R: K collectives
//       C: n*f n*f ...          (per kept collective: number, then load case * factor)
#include <cstdio>

// With --export the block "#NACHWEISE" follows the model line, with --print the
// verification print (after the block when both are given).
//
// The first other argument: the host data file. 0 when it ran; 1 with one line on
// stderr when the file or the type file cannot be read.
int Nchw_Probe(int argc, char** argv, FILE* out);
