#pragma once
// The printed report of the joint: the slots of FRAM52_DATA that write it
// (makeLqtFiles and the chapters) and preview or print it (Print_LqtView,
// Print_LqtPrint), and what the chapters share.
//
// A report is written into a copy beside the report file ("~" appended) and renamed
// over the file only when it is complete, so a failed run leaves an older report as it
// was. Preview and print act only on the report that the last makeLqtFiles of this
// process wrote; otherwise the user sees "Die Druckliste kann nicht erzeugt werden!".
//
// Order of a report: layout records, contents line with the position title, title,
// input chapter (Print_Eingabedaten_System), then with results the results chapter
// (Print_Ergebnisse), the summary heading and line and the end bookmark, and last the
// closing bookmark records of the open levels.
#include "app/last_kombi.h"

// Layout flags and layout of the report (values of the list library).
inline constexpr int LQT_BERICHT_FLAGS = 640;
inline constexpr int LQT_BERICHT_LAYOUT = 4113;

// The summary counts as "ok." up to this total utilisation.
inline constexpr double LQT_GESAMT_OK_GRENZE = 1.009;

// True when the report file exists and is the one that the last makeLqtFiles of this
// process wrote completely.
bool Druckliste_Aktuell();

// The number of active design combinations: over the groups whose active flag is set,
// the combinations whose active flag is non-zero.
int Anzahl_Kombinationen(const LAST_KOMBI_TABELLE& tabelle);
