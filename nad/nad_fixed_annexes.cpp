#include "nad_fixed_annexes.h"

#include <cstring>

#include "nad_list.h"

namespace {

void Set_Header(NAD_PARAMETER_SET* s, int flag_index, const char* name, int national) {
    s->flag_index = flag_index;
    s->user_annex = 0;
    s->national = national;
    std::memset(s->name, 0, sizeof s->name);
    std::strncpy(s->name, name, sizeof s->name - 1);
}

// The switches of the German national annex: every rule that the part can turn on, the
// kcr rule of the annex (2.0/f_v,k and 2.5/f_v,k) and its k_shape = 1 + 0.05 h/b <= 1.3,
// the same values that an older section of a national annex is given when read.
void Set_EC5_German_Rules(NAD_EC5_PARAMS* p) {
    Init_NAD_EC5_Parameter(p);
    p->table_na1 = 1;
    p->na11 = 1;
    p->table_na4 = 1;
    p->table_na15 = 1;
    p->threaded_rods = 1;
    p->lateral_torsional_buckling = 1;
    p->simplified_method = 1;
    p->kmod_short_mean = 1;
    p->kcr_rule = 2;
    p->na20 = 1;
    p->na21 = 1;
    p->na_8_1_6 = 1;
    p->na7 = 1;
    p->k_shape_coefficient = 0.05;
    p->k_shape_max = 1.3;
}

} // namespace

const char* NAD_Fixed_Annex_File(int which) {
    switch (which) {
    case NAD_FIXED_STANDARD: return NAD_FILE_STANDARD;
    case NAD_FIXED_DEUTSCHLAND: return NAD_FILE_DEUTSCHLAND;
    default: return nullptr;
    }
}

int NAD_Fixed_Annex_Set(int which, NAD_PARAMETER_SET* set) {
    if (!set || !NAD_Fixed_Annex_File(which)) return 0;
    NAD_Set_Defaults(set);
    if (which == NAD_FIXED_STANDARD) {
        Set_Header(set, NAD_FLAG_EC_STANDARD, NAD_NAME_STANDARD, 0);
        return 1;
    }
    Set_Header(set, NAD_FLAG_DEUTSCHLAND, NAD_NAME_DEUTSCHLAND, 1);
    Init_NAD_EC3_Parameter_NA(&set->ec3);
    Set_EC5_German_Rules(&set->ec5);
    Init_NAD_EC6_Parameter_NA(&set->ec6);
    Init_NAD_EC9_Parameter_NA(&set->ec9);
    Set_NAD_EC2_National(&set->ec2.national, 1);
    // The concrete factors that the national rules fix, as a read of the file sets them.
    Check_NAD_EC2_Switches(&set->ec2, 1);
    Set_NAD_EC3_National(&set->ec3.national, 1);
    Set_NAD_EC5_National(&set->ec5.national, 1);
    Set_NAD_EC6_National(&set->ec6, 1);
    Set_NAD_EC9_National(&set->ec9, 1);
    return 1;
}
