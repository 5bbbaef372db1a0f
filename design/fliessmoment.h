#pragma once
// Characteristic yield moments M_y,Rk (Nmm) and tensile capacities (N) of dowel-type
// fasteners by nominal diameter d (mm): the generic formulas and the tables of the
// catalogue screw systems (SPAX, ASSY, Simpson), each in a carbon-steel and a
// stainless-steel variant where the product has one.
//
// The tables are step functions of d: a row applies from its start value upward (that
// value included) up to the next row's start. Two tables and one formula depend on
// whether an EC5 part of a national annex is current (Act_NAD_EC5 set).
//
// A diameter of 0 or below gives a yield moment of 0 (no NaN from the powers).

// 0.3 * f_u * d^2.6 (f_u in N/mm²).
double Fliessmoment_VM(double d, double f_u);
// 0.15 * f_u * d^2.6: the yield moment halved.
double Fliessmoment_halb(double d, double f_u);
// 150 * d³.
double Fliessmoment_d3(double d);
// Simpson screws: 4270 for variant 2; otherwise 3500 below d = 4.1 and 5000 from 4.1.
double Fliessmoment_Simpson(double d, int variante);
// Effective diameter of a threaded bolt for its yield moment (stress area of the thread):
// 0.85 d below 6 and from 33; between them the table values of the metric sizes.
double Gewinde_Ersatzdurchmesser(double d);

// SPAX, carbon steel: 90 d^2.6 with an annex, the product table without.
double Fliessmoment_Spax(double d);
// SPAX, stainless steel: 60 d^2.6 with an annex, 0 without.
double Fliessmoment_Spax_Rostfrei(double d);
// ASSY, carbon and stainless steel (the same with and without annex); 0 below d = 2.9.
double Fliessmoment_Assy(double d);
double Fliessmoment_Assy_Rostfrei(double d);

// Tensile capacity of a SPAX screw in carbon steel (table with or without annex).
double Zugtragfaehigkeit_Schraube(double d);
// Tensile capacity of a SPAX screw in stainless steel; 0 below d = 2.99.
double Zugtragfaehigkeit_Spax_Rostfrei(double d);
// Tensile capacity of an ASSY screw in carbon steel; spalte 0 takes the second
// column of the product table, any other value the first.
double Zugtragfaehigkeit_Assy(double d, int spalte);
// Tensile capacity of an ASSY screw in stainless steel.
double Zugtragfaehigkeit_Assy_Rostfrei(double d);
