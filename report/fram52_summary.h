#pragma once
// The summary of the report: heading "Zusammenfassung", the total utilisation of all
// verifications with its verdict, and the end bookmark.
#include <cstdio>

class FRAM52_DATA;

// "ok." when the total utilisation is at most LQT_GESAMT_OK_GRENZE and every
// verification of the connection type was carried out; otherwise "nicht ok. !!". The
// chapter of a verification that could not be carried out names the reason; the
// summary is the heading, the one total line and the end bookmark in every case.
void Print_Zusammenfassung(FILE* f, const FRAM52_DATA& d);
