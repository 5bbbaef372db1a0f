#pragma once
// Concrete and reinforcing-steel records in the versioned text data files (the
// current output and input files of versioned_data.h).
#include "beton_guete.h"

// Structure version 1.2, then name, f_ck, alpha, eps_c2, eps_c2u, n, lightweight,
// rho, a placeholder 0.0, E_auto, E_cm and a line end (eps_c1, eps_c1u not written).
void Beton_Schreiben(const BETON_GUETE* b);
// 0, or 1 on a read error or a version of a newer program. A record without a
// structure version (first token not a digit) reads as version 0: E_auto (from 1.2)
// then takes 1 and E_cm (from 1.1) the value of f_ck (times (rho/2200)² for
// lightweight concrete). A longer name is cut to its 55 characters; normal concrete
// takes rho 2200.
int Beton_Lesen(BETON_GUETE* b);
// Structure version 1, name, f_yk, f_tk, eps_su, E_s, a placeholder 0.0, line end.
void Betonstahl_Schreiben(const BETONSTAHL_GUETE* s);
int Betonstahl_Lesen(BETONSTAHL_GUETE* s);
