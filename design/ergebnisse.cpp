#include "design/ergebnisse.h"

#include "nad/nad_parameter_set.h"

// The fastener blocks read the EC5 part when they are filled; asking for it here
// prepares the national-annex store while the data object is being built, before main.
ERGEBNIS_VGS_KOPF::ERGEBNIS_VGS_KOPF() { (void)NAD_Get_EC5(); }

ERGEBNIS_VM_KOPF::ERGEBNIS_VM_KOPF() { (void)NAD_Get_EC5(); }
