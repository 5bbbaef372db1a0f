#pragma once
// Guarded file output, console output and the run-time measurement of the core.
#include <cstdio>

// Formatted output to f; a null f writes nothing and returns 0, else the result of
// the formatted output. Every list writer writes through it, so that a report whose
// file cannot be opened runs through silently.
int Fprintf_If_Open(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));

// While the console switch is on (it is on at start): formatted output to standard
// output, then a flush; returns the output's result, 0 while off.
int Console_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Set_Console_Output(int on);

// Run-time measurement with 100 numbered clocks (0..99), off at start.
void Timing_Enable(int on);
// Stores the C library's clock as start time of the index (while timing is on).
void Timing_Start(unsigned index);
// Stores the stop time and prints ">> Rechenzeit %2d: %10.2f sec (%s)\n" (or without
// the text in brackets for a null text) while timing is on.
void Timing_Stop(unsigned index, const char* text);
