/*
 * Decides which annex parts reach the report: each usage query gates the print of its own part,
 * and any one of the five gates the EC0 factors.
 */
#include "nad_print_parts_in_use.h"

#include "c_zahlenformat.h"
#include "nad_parts_in_use.h"
#include "nad_print_ec0.h"
#include "nad_print_ec2.h"
#include "nad_print_ec3.h"
#include "nad_print_ec5.h"
#include "nad_print_ec6.h"
#include "nad_print_ec9.h"

void NAD_Print_EC0_If_Used(FILE* f) {
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    // One combined test, so the EC0 block is written once however many parts are in use.
    if (NAD_Uses_EC2() || NAD_Uses_EC3() || NAD_Uses_EC5() || NAD_Uses_EC6() || NAD_Uses_EC9())
        Print_NAD_EC0_Parameter(f);
}

void NAD_Print_Parts_In_Use(FILE* f) {
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    if (NAD_Uses_EC2()) Print_NAD_EC2_Parameter(f);
    if (NAD_Uses_EC3()) Print_NAD_EC3_Parameter(f);
    if (NAD_Uses_EC5()) Print_NAD_EC5_Parameter(f);
    if (NAD_Uses_EC6()) Print_NAD_EC6_Parameter(f);
    if (NAD_Uses_EC9()) Print_NAD_EC9_Parameter(f);
}
