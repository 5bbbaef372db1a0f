#pragma once
// The concrete part of the fixed annex "Deutschland" as a set of values for an editor.
#include "nad_ec2.h"

// On the first call loads the fixed annex "Deutschland" into a private set that lives
// until the process ends (when it cannot be loaded the private part keeps the defaults);
// every call copies that set's EC2 part into p (the version stays as the defaults left
// it). Null: nothing.
void Init_NAD_EC2_Parameter_NA(NAD_EC2_PARAMS* p);
