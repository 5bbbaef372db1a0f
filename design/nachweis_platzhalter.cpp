// Verification loops that this build does not have yet. Each answers
// NACHWEIS_NICHT_VORHANDEN, so calculate adds no entry for it and leaves its result
// block as it is. A verification module that brings its loop removes its stand-in here.
#include "app/fram52_data.h"
#include "design/berechnung.h"

int FRAM52_DATA::Nachweis_vmDecklageEinseitig() { return NACHWEIS_NICHT_VORHANDEN; }

int FRAM52_DATA::Nachweis_vmDecklageBeidseitig() { return NACHWEIS_NICHT_VORHANDEN; }

int FRAM52_DATA::Nachweis_Vollgewindeschrauben(double) { return NACHWEIS_NICHT_VORHANDEN; }
