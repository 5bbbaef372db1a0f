#include "nad_fixed_annexes.h"

#include <cstring>
#include <initializer_list>

#include "nad_list.h"

namespace {

constexpr double kGermanGammaMWood = 1.3;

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
// The values that differ from the recommendations are listed with their clauses in
// tools/nad_deutschland.md.
void Set_EC5_German_Rules(NAD_EC5_PARAMS* p) {
    Init_NAD_EC5_Parameter(p);
    // DIN EN 1995-1-1/NA, NDP 2.4.1(1)P, Table NA.2: γM = 1.3 for timber and every
    // wood-based material (EN 1995-1-1 Table 2.3 recommends 1.25 for glulam and 1.2 for
    // LVL, plywood and OSB).
    for (double* gamma : {&p->gamma_M_solid_timber, &p->gamma_M_glulam, &p->gamma_M_clt, &p->gamma_M_lvl_plywood_osb,
                          &p->gamma_M_particleboard, &p->gamma_M_hard_fibreboard, &p->gamma_M_medium_fibreboard,
                          &p->gamma_M_mdf, &p->gamma_M_soft_fibreboard})
        *gamma = kGermanGammaMWood;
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

// DIN EN 1992-1-1/NA: the concrete strength factors of the German annex.
void Set_EC2_German_Factors(NAD_EC2_PARAMS* p) {
    p->alpha_cc = 0.85;    // NDP 3.1.6(1)P (recommended 1.0)
    p->alpha_ct = 0.85;    // NDP 3.1.6(2)P (recommended 1.0)
    p->alpha_lcc = 0.75;   // NDP 11.3.5(1)P (recommended 0.85)
    p->alpha_lct = 0.75;   // NDP 11.3.5(2)P (recommended 0.85)
    p->alpha_cc_pl = 0.70; // NDP 12.3.1(1) (recommended 0.8)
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
    Set_EC2_German_Factors(&set->ec2);
    Set_NAD_EC2_National(&set->ec2.national, 1);
    // The concrete factors that the national rules fix, as a read of the file sets them.
    Check_NAD_EC2_Switches(&set->ec2, 1);
    Set_NAD_EC3_National(&set->ec3.national, 1);
    Set_NAD_EC5_National(&set->ec5.national, 1);
    Set_NAD_EC6_National(&set->ec6, 1);
    Set_NAD_EC9_National(&set->ec9, 1);
    return 1;
}
