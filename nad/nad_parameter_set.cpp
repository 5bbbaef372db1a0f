#include "nad_parameter_set.h"

#include <cstdlib>
#include <cstring>

#include "nad_application.h"
#include "nad_list.h"

constinit int NAD_Verbose = 0;

constinit NAD_EC5_PARAMS* Act_NAD_EC5 = nullptr;
constinit NAD_EC3_PARAMS* Act_NAD_EC3 = nullptr;
constinit NAD_EC9_PARAMS* Act_NAD_EC9 = nullptr;

namespace {

// 1 until the EC1 table definitions have been read by the first reset.
constinit int ec1_load_once = 1;

constexpr NAD_PARAMETER_SET Unprepared_Set() {
    NAD_PARAMETER_SET s{};
    s.flag_index = -1;
    s.user_annex = -1;
    s.national = -1;
    return s;
}

} // namespace

// The log switch may be turned on by a developer through the environment; it is read
// at the first preparation, so that it also works for a store that is first used
// during static initialisation.
void NAD_Read_Verbose_Switch() {
    static bool read = false;
    if (read) return;
    read = true;
    const char* v = std::getenv("J7_NAD_VERBOSE");
    if (v && *v && std::strcmp(v, "0") != 0) NAD_Verbose = 1;
}

// Runs at the start of every accessor. A current name without a prepared set happens
// only when the list build has supplied the name before any accessor ran; the set then
// gets the defaults without a file.
NAD_PARAMETER_SET* NAD_Prepared_Set() {
    NAD_Read_Verbose_Switch();
    NAD_Scan_Application_Files();
    NAD_Ensure_Current();
    NAD_PARAMETER_SET* set = NAD_Current_Set();
    if (set->flag_index < 0) NAD_Reset_Defaults();
    return set;
}

NAD_PARAMETER_SET* NAD_Current_Set() {
    // Constant-initialised: valid before any dynamic initialisation runs.
    static constinit NAD_PARAMETER_SET set = Unprepared_Set();
    return &set;
}

const char* NAD_User_Annex_Name(const NAD_EC5_PARAMS* ec5) {
    const NAD_PARAMETER_SET* set = NAD_Current_Set();
    return ec5 != nullptr && ec5 == &set->ec5 && set->user_annex == 1 ? set->name : nullptr;
}

int NAD_Set_Is_Prepared() {
    return NAD_Current_Set()->flag_index >= 0 ? 1 : 0;
}

void NAD_Set_Defaults(NAD_PARAMETER_SET* set) {
    if (!set) return;
    set->flag_index = NAD_FLAG_EC_STANDARD;
    set->user_annex = 0;
    set->national = 0;
    std::memset(set->name, 0, sizeof set->name);
    std::strcpy(set->name, "EC-Standard");
    Init_NAD_EC0_Parameter(&set->ec0);
    Init_NAD_EC1_Tables(&set->ec1);
    Init_NAD_EC2_Parameter(&set->ec2);
    Init_NAD_EC3_Parameter(&set->ec3);
    Init_NAD_EC5_Parameter(&set->ec5);
    Init_NAD_EC6_Parameter(&set->ec6);
    Init_NAD_EC9_Parameter(&set->ec9);
}

void NAD_Reset_Defaults() {
    NAD_PARAMETER_SET* set = NAD_Current_Set();
    if (ec1_load_once) Read_NAD_EC1_Definitions(&set->ec1);
    NAD_Set_Defaults(set);
    ec1_load_once = 0;
}

NAD_EC0_PARAMS* NAD_Get_EC0() { return &NAD_Prepared_Set()->ec0; }
NAD_EC1_TABLES* NAD_Get_EC1() { return &NAD_Prepared_Set()->ec1; }
NAD_EC2_PARAMS* NAD_Get_EC2() { return &NAD_Prepared_Set()->ec2; }
NAD_EC3_PARAMS* NAD_Get_EC3() { return &NAD_Prepared_Set()->ec3; }
NAD_EC5_PARAMS* NAD_Get_EC5() { return &NAD_Prepared_Set()->ec5; }
NAD_EC6_PARAMS* NAD_Get_EC6() { return &NAD_Prepared_Set()->ec6; }
NAD_EC9_PARAMS* NAD_Get_EC9() { return &NAD_Prepared_Set()->ec9; }

int NAD_National_Rules() { return NAD_Prepared_Set()->national; }
