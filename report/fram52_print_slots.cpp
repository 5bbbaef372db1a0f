// The results chapter's slots of the data object. They are not written yet: until they
// are, a report ends after the input chapter (the summary still follows with results).
#include "app/fram52_data.h"

void FRAM52_DATA::Print_Ergebnisse_Kombinationen(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_RothoBlaasSLOT(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_X_FIX_C(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_DecklageEinseitig(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_DecklageBeidseitig(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_vmDecklageEinseitig(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_vmDecklageBeidseitig(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_Vollgewindeschrauben(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse(FILE*) {}
