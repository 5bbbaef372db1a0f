#pragma once
// Prints of the national-annex parts that the verification library's active
// verifications use (counted by the counter it installs, nad_parts_in_use.h; without one
// nothing is in use and nothing is printed).
#include <cstdio>

// The EC0 factors when any of the EC2, EC3, EC5, EC6 and EC9 parts is in use.
void NAD_Print_EC0_If_Used(FILE* f);

// The parameters of each part in use, in the order EC2, EC3, EC5, EC6, EC9.
void NAD_Print_Parts_In_Use(FILE* f);
