#include "nchw_verwaltung.h"

int Count_Active_Nachweise_of_Typ(int) { return 0; }

void Update_All_Nachweise() {}

void Refresh_Extr_Table() {}
