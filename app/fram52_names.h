#pragma once
// Names of the data object's codes as the user sees them, and their reverse lookups.
#include <QString>

// Action category (LASTART 0..5); empty for any other code.
QString Lastart_Name(int code);
// Load-duration class (KLED 0..8); class 5 is "kurz/sehr kurz" with the flag and
// fourteen hyphens without it; empty for any other code.
QString KLED_Text(int code, bool kurz_sehr_kurz);
// The class of a text of KLED_Text (either form of class 5), compared without regard
// to case; 0 for any other text.
int KLED_Index(const QString& text);
// Layer direction: 1 "y-Richtung", any other value "x-Richtung".
QString Richtung_Name(int direction);
// 1 for "y-Richtung", 0 for "x-Richtung" and any other text (case is ignored).
int Richtung_Index(const QString& text);
// Text of a fastener-length check code of the calculation; empty for other codes.
QString Pruefcode_Text(int code);
