#pragma once
// Cross-laminated timber: layup record, section values, built-in catalogue, access,
// designations and choice lists.
#include "clt/clt_access.h"
#include "clt/clt_catalogue.h"
#include "clt/clt_choice_lists.h"
#include "clt/clt_designation.h"
#include "clt/clt_layup.h"
#include "clt/clt_section.h"
