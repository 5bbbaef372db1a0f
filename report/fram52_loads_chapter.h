#pragma once
// The load-case table of the report (FRAM52_DATA::Print_Eingabedaten_Lasten): one row per
// active load case with its action category and characteristic internal forces per
// metre of joint, and the load-duration class of the imposed loads below it.

// Text of an action category (LASTART): "Eigengewicht", "ständige Lasten",
// "Nutzlasten", "Schnee", "Wind", "Erdbeben", "Schnee NN>1000m" for 0..6; a code read
// from a file that lies outside gives "undefiniert".
const char* Lastart_Text(int code);

// Text of a load-duration class (KLED 0..8), "undefiniert" for any other value; in a
// static buffer that the next call overwrites.
const char* Lastfall_KLED_Text(int kled);
