#pragma once
// The input chapter of the report ("Eingabedaten", FRAM52_DATA::Print_Eingabedaten_System):
// remarks, national-annex parameters, the panels, the joint with its splice board,
// the fastener with its minimum spacings, and the load cases.

// Name of a connection type (STOSSTYP 0..6), "undefiniert" for any other value; in a
// static buffer of 256 bytes that the next call overwrites (the caller may write into
// it).
char* Stosstyp_Name(unsigned stosstyp);

// Name of a service class: "Nutzungsklasse 1" .. "Nutzungsklasse 3", "undefiniert" for
// any other value; in a static buffer of 256 bytes that the next call overwrites.
const char* Nutzungsklasse_Text(int nkl);

// Cover-layer direction texts: short "x-Richtung" / "y-Richtung", long with
// "(parallel zur Fuge)" / "(senkrecht zur Fuge)"; 1 is y, any other value x.
const char* Decklagen_Richtung_Text(int richtung, bool lang);
