#pragma once
// The one national-annex parameter set of the process and the accessors of its parts.
//
// Every accessor prepares the set on first use (also when called during static
// initialisation, before main) and returns the address of a member of the one static
// set; the address never changes and sees every later change of annex.
#include "nad_ec0.h"
#include "nad_ec1.h"
#include "nad_ec2.h"
#include "nad_ec3.h"
#include "nad_ec5.h"
#include "nad_ec6.h"
#include "nad_ec9.h"

inline constexpr int NAD_NAME_SIZE = 28;         // name field: at most 27 characters
inline constexpr int NAD_FLAG_EC_STANDARD = 19;  // flag picture of the EC standard parameters
inline constexpr int NAD_FLAG_DEUTSCHLAND = 18;  // flag picture of "Deutschland"

struct NAD_PARAMETER_SET {
    int flag_index;            // flag picture index; negative while the set is unprepared
    int user_annex;            // 1 when loaded from a numbered user annex file
    int national;              // national-rules flag of the annex header
    char name[NAD_NAME_SIZE];  // annex name; "EC-Standard" after a reset
    NAD_EC0_PARAMS ec0;
    NAD_EC1_TABLES ec1;
    NAD_EC2_PARAMS ec2;
    NAD_EC3_PARAMS ec3;
    NAD_EC5_PARAMS ec5;
    NAD_EC6_PARAMS ec6;
    NAD_EC9_PARAMS ec9;
};

// ---- accessors: never null ----
NAD_EC0_PARAMS* NAD_Get_EC0();
NAD_EC1_TABLES* NAD_Get_EC1();
NAD_EC2_PARAMS* NAD_Get_EC2();
NAD_EC3_PARAMS* NAD_Get_EC3();
NAD_EC5_PARAMS* NAD_Get_EC5();
NAD_EC6_PARAMS* NAD_Get_EC6();
NAD_EC9_PARAMS* NAD_Get_EC9();

// The national-rules flag of the set (prepares the set like the accessors).
int NAD_National_Rules();

// Resets the one set to the built-in defaults: header (flag picture 19, no user annex,
// national rules 0, "EC-Standard") and every part; the EC1 table definitions are read
// before the first reset only.
void NAD_Reset_Defaults();

// The store's log switch: while non-zero the store writes its log lines to stdout.
// 0 at program start; a developer turns it on with the environment value J7_NAD_VERBOSE,
// read once by the first preparation or list build (NAD_Read_Verbose_Switch).
extern int NAD_Verbose;
void NAD_Read_Verbose_Switch();

// ---- for the store's own steps (annex list, annex files, first-run set-up) ----

// The one set as it is, without preparing it.
NAD_PARAMETER_SET* NAD_Current_Set();
// The one set after the preparation that every accessor runs: the application rule
// files are scanned (once), "Deutschland" is made current when no annex is current,
// and a set that is still unprepared gets the defaults.
NAD_PARAMETER_SET* NAD_Prepared_Set();
// 1 once the set has been prepared (its flag picture index is not negative).
int NAD_Set_Is_Prepared();
// Sets header and parts of any set (the current one or a scratch set) to the defaults;
// reads no EC1 table definitions.
void NAD_Set_Defaults(NAD_PARAMETER_SET* set);

// The name of the user annex whose EC5 part `ec5` is: the current set's name when the
// set was loaded from a numbered user annex file and `ec5` is its part; null for a
// shipped annex or a part outside the set.
const char* NAD_User_Annex_Name(const NAD_EC5_PARAMS* ec5);

// ---- the timber program's pointers into the current set ----
// Null until set; the input-file reader sets all three, the main window Act_NAD_EC5.
extern NAD_EC5_PARAMS* Act_NAD_EC5;
extern NAD_EC3_PARAMS* Act_NAD_EC3;
extern NAD_EC9_PARAMS* Act_NAD_EC9;
