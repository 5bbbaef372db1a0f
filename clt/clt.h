#pragma once
// Cross-laminated timber: layup record, section values, built-in catalogue, access,
// designations and choice lists; design factors, stiffness sums, layer checks and fire
// design.
#include "clt/clt_access.h"
#include "clt/clt_catalogue.h"
#include "clt/clt_choice_lists.h"
#include "clt/clt_design_factors.h"
#include "clt/clt_designation.h"
#include "clt/clt_fire.h"
#include "clt/clt_layer_checks.h"
#include "clt/clt_layup.h"
#include "clt/clt_section.h"
#include "clt/clt_stiffness.h"
