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
// Output: "return=<code>", for a code other than 0 "text=<its message in UTF-8>", then,
// unless the input check refused the input, every STIFT_RESULT field in its order as
// "name=value" (doubles %.10g, ints %d). A bad line (unknown key, no '=', a value that is
// not wholly a number, an index outside its array) writes its line number and the line
// to err, nothing to out, and gives 2; otherwise 0. The annex pointers are as before when
// the probe returns; the annex store is not touched.
#include <cstdio>

int Stift_Probe(FILE* in, FILE* out, FILE* err);
