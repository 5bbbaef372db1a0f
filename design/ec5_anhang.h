#pragma once
// State of the national annex as the fastener rules ask for it: with an annex means
// that an EC5 part is current (Act_NAD_EC5 set); under the national rules means with an
// annex whose national-rules flag (the first member of the part) is set.
#include "catalogues/stguete.h"
#include "nad_parameter_set.h"

inline bool EC5_Mit_Anhang() { return Act_NAD_EC5 != nullptr; }

inline bool EC5_Nationale_Regeln() { return Act_NAD_EC5 != nullptr && Act_NAD_EC5->national != 0; }

// With an annex whose national-rules flag is clear (the plain Eurocode rules).
inline bool EC5_Anhang_ohne_Nationale_Regeln() { return Act_NAD_EC5 != nullptr && Act_NAD_EC5->national == 0; }

// The code under which the calculation reads a steel grade: the Eurocode set of the
// grade while an EC5 part is current.
inline int Stahl_Guete_Code(int guete) { return EC5_Mit_Anhang() ? (guete | ST_GUETE_SATZ_EC) : guete; }

// The same for the grade of the joint's steel splice plate, a sheet grade: the steel it
// names (StGuete_Blech_Code: the older sheet codes 1 to 3 are S355).
inline int Stahlblech_Guete_Code(int guete) { return Stahl_Guete_Code(StGuete_Blech_Code(guete)); }
