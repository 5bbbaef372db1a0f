#pragma once
// Tensile stress area A_s of an ISO metric coarse thread (ISO 898-1), the section a bolt
// or threaded rod carries its tension on (EN 1993-1-8 Table 3.4).

// A_s in mm² of the thread of nominal diameter d (mm): the tabulated size M6 … M36 of
// that diameter; between two sizes the smaller one's (a thread that is not in the table
// carries no more than the next smaller standard thread); below M6 0, since no stress
// area is known.
double Spannungsquerschnitt(double d);
