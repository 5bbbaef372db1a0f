#pragma once
// Why a verification of the joint was not carried out (nachweis_abbruch.h), found in the
// result block of the joint's connection type.
#include "design/nachweis_abbruch.h"

class FRAM52_DATA;

// Finds, in the governing row of the result block that the code's verification of the
// joint's connection type filled, the design capacities that are not finite positive
// numbers (or the k_mod of 0 that makes them all 0), and keeps them with the
// verification's name as the code's text (Nachweis_Abbruch_Setzen).
void Nachweis_Abbruch_Begruenden(const FRAM52_DATA& daten, int code);
