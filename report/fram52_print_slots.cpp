// The report's slots of the data object. The report chapters are not written yet:
// until they are, no report file is made (makeLqtFiles returns -1, as a writer does
// whose file cannot be opened) and the print chapters write nothing.
#include "app/fram52_data.h"

void FRAM52_DATA::Print_LqtView() {}
void FRAM52_DATA::Print_LqtPrint() {}
int FRAM52_DATA::makeLqtFiles(bool PrintErg) {
    (void)PrintErg;
    return -1;
}
int FRAM52_DATA::makeLqtFiles() { return -1; }
void FRAM52_DATA::Print_Ergebnisse_Kombinationen(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_RothoBlaasSLOT(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_X_FIX_C(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_DecklageEinseitig(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_DecklageBeidseitig(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_vmDecklageEinseitig(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_vmDecklageBeidseitig(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse_Vollgewindeschrauben(FILE*) {}
void FRAM52_DATA::Print_Mindestabstaende(FILE*) {}
void FRAM52_DATA::Print_Verbindungsmittel(FILE*) {}
void FRAM52_DATA::Print_Eingabedaten_System(FILE*) {}
void FRAM52_DATA::Print_Eingabedaten_Lasten(FILE*) {}
void FRAM52_DATA::Print_Ergebnisse(FILE*) {}
