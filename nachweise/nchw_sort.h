#pragma once
// Ordering of the verification list and of a verification's rule, collective and
// generation-rule lists, ascending by number: the first later element with a smaller
// number changes places with the current one (so elements of equal number may change
// their order).
#include "nchw_data.h"

void Sort_Nachweise();
void Sort_Extr_List(NCHW_DATA* nachweis);
void Sort_Lkom_List(NCHW_DATA* nachweis);
void Sort_LkomGen_List(NCHW_DATA* nachweis);
