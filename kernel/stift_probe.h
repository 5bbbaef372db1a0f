#pragma once
// A probe of the kernel for a person or a script: reads a connection as "name=value" lines,
// runs Calc_Stiftverbindung and writes the return code, its message and the result record.
//
// Input: one "key=value" per line; blank lines and lines starting with '#' are skipped.
// Keys are the STIFT_INPUT field names, "mat_frei[i]", "lochleibung_frei.faktor" (exp_d,
// exp_t, exp_rho, aktiv), "ben_assy.ints[i]", "ben_assy.werte[i]" (ben_spax alike) and
// "nad" = "ohne" (no annex, the default), "ec" (EC5, EC3 and EC9 parts with their defaults)
// or "national" (the same with the national rules of the EC5 part).
// Unset fields are 0; a repeated key takes the later value.
//
// A value is any number strtod reads wholly, "nan", "inf" and numbers beyond the double
// range among them (the kernel's input check refuses what it cannot design with).
//
// Output: "return=<code>", for a code other than 0 "text=<its message in UTF-8>", then,
// unless the input check refused the input, every STIFT_RESULT field in its order as
// "name=value" (doubles %.10g, ints %d). A bad line (unknown key, no '=', a value that is
// not wholly a number, an index outside its array) writes its line number and the line
// to err, nothing to out, and gives 2; otherwise 0. The annex pointers are as before when
// the probe returns; the annex store is not touched.
#include <cstdio>

#include "stift_daten.h"

int Stift_Probe(FILE* in, FILE* out, FILE* err);

// The kernel looks up the fastener catalogues; a caller loads them first, as the program
// does, with Stift_Kataloge_Laden and Duebel_Kataloge_Laden (catalogues/vm_katalog.h,
// from the private data folder CurOb_Privat_Datapath).

// The two halves of the probe, for a caller that wants the record itself.
inline constexpr int STIFT_PROBE_OHNE = 0;      // "nad=ohne"
inline constexpr int STIFT_PROBE_EC = 1;        // "nad=ec"
inline constexpr int STIFT_PROBE_NATIONAL = 2;  // "nad=national"

struct STIFT_PROBE_FALL {
    STIFT_INPUT e;
    int anhang;  // STIFT_PROBE_OHNE, _EC or _NATIONAL
};

// Reads the lines into *fall; false after a bad line (each written to err when it is not
// null).
bool Stift_Probe_Lesen(FILE* in, FILE* err, STIFT_PROBE_FALL* fall);
// The input check and, when it passes, Calc_Stiftverbindung with the case's annex parts in
// place; *pruefung gets the check's code. Returns the check's code or the kernel's.
int Stift_Probe_Rechnen(const STIFT_PROBE_FALL& fall, STIFT_RESULT* r, int* pruefung);
