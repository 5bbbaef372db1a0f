#pragma once
// Small arithmetic helpers of the connection kernel: two three-way minimum rules, a
// percentage and compression perpendicular to the grain under a row of contact areas.
// Every out argument may be null; the routines do not check their arguments.

// Smallest of v = 35·x4²·x2·x5·x6 / x8, t = x4·min(x3, x2)·x5·x6 and w = x1·r / x7 with
// r = x5·x9 / (0.5·x10) when an EC5 part is current and x9 < 0.5·x10, else r = x5.
// Code: 2 when v is below min(t, w); otherwise 0 when t > w, else 1.
double Calc_Min3_Form35(double x1, double x2, double x3, double x4, double x5, double x6, double x7, double x8,
                        double x9, double x10, int* code, double* w, double* t, double* v);

// Smallest of v = 20·x3²·x4·x2 / x6, t = x3·x4·x2 and w = x1 / x5; code as above.
double Calc_Min3_Form20(double x1, double x2, double x3, double x4, double x5, double x6, int* code, double* w,
                        double* t, double* v);

// p = |x1| / x2 · 100 into prozent; returns p / x3.
double Prozent_Verhaeltnis(double x1, double x2, double x3, double* prozent);

// Compression perpendicular to the grain under `anzahl` contact areas of width b and
// length ℓ with the overhangs ü1, ü2 at the ends of the row, l1 between neighbouring
// loads, h the member depth: effective area A = b(ℓ + 30 + min(ü1, 30)) +
// b(ℓ + 30 + min(ü2, 30)) (+ (anzahl − 2)·b·60 from three areas on), factor k of
// Kc90_Faktor by material.
// Capacity k·x1·A with x1 the strength, x2 l1, x3 h, x4 ü1, x5 ü2, x6 ℓ, x7 b.
double Querdruck_Tragfaehigkeit(unsigned mat_typ, double x1, double x2, double x3, double x4, double x5, double x6,
                                double x7, int anzahl);
// x1 l1, x2 h, x3 ü1, x4 ü2, x5 ℓ, x6 b: out = x7·x9 / (x8·x9 + k·x10·A); returns out / x9.
double Querdruck_Verformung(unsigned mat_typ, double x1, double x2, double x3, double x4, double x5, double x6,
                            int anzahl, double x7, double x8, double x9, double x10, double* out);
// x1 l1, x2 h, x3 ü1, x4 ü2, x5 ℓ, x6 b: 1.0 with an EC5 part; otherwise C / (C + x7·x8)
// with C = k·x9·A.
double Querdruck_Lastanteil(unsigned mat_typ, double x1, double x2, double x3, double x4, double x5, double x6,
                            int anzahl, double x7, double x8, double x9);
