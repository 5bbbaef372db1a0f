#pragma once
// The summary of the report: heading "Zusammenfassung", the total utilisation of all
// verifications with its verdict, and the end bookmark.
#include <cstdio>

class FRAM52_DATA;

// When every verification of the connection type was carried out: the total line,
// "ok." when the total utilisation is at most LQT_GESAMT_OK_GRENZE, otherwise
// "nicht ok. !!". Otherwise no total line: the bold line "Die Verbindung kann nicht
// nachgewiesen werden ==>" and the reason of each verification that could not be
// carried out (or that the connection type is undefined). Heading and end bookmark in
// every case.
void Print_Zusammenfassung(FILE* f, const FRAM52_DATA& d);
