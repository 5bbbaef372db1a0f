#include "einw_annotations.h"

int Einw_Annotation_Offered() { return 0; }
const char* Einw_Annotation_Title() { return ""; }
void Edit_Einw_Annotation() {}
