#pragma once
// Concrete part (EN 1992-1-1, -1-2, -2) of the national-annex parameter set.
//
// Only the two leading members exist yet; the rest of the record, its defaults and its
// section body are still to come.

struct NAD_EC2_PARAMS {
    int national;   // national-rules flag
    int version;    // 1 after the defaults
};

void Init_NAD_EC2_Parameter(NAD_EC2_PARAMS* p);
int* Set_NAD_EC2_National(int* national, int flag);
