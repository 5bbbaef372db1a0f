/*
 * Provides the default values of the concrete parameter block and copies, compares and checks such
 * blocks. There are two sets of defaults: the first is written out in full, and the second starts
 * from it and overrides what differs. The lists of member pointers drive the compare, and the list
 * of two-way switches also drives the defaults and the check, so a new member has to be entered in
 * the fitting list to take part. Arrays are compared by a separate function, and texts are not
 * compared at all. Several values are derived from others set earlier, so the order of the
 * assignments matters.
 */
#include "nad_ec2.h"

#include <algorithm>
#include <cstring>

#include "core_charset.h"
#include "nad_ec2_edition.h"
#include "nad_part_tools.h"

namespace {

// "X0 " is padded with a blank so that all names have three characters.
constexpr const char* kExposureNames[NAD_EC2_EXPOSURE_CLASSES] = {
    "---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
constexpr const char* kSurfaceNames[NAD_EC2_SURFACES] = {"verzahnt", "rau", "glatt", "sehr glatt"};

// Both arrays share the one N, so a list with too few or too many values does not compile.
template <int N>
void Set(double (&dst)[N], const double (&src)[N]) {
    for (int i = 0; i < N; ++i) dst[i] = src[i];
}

template <int N>
void Set_All(double (&dst)[N], double value) {
    for (double& d : dst) d = value;
}

template <std::size_t N>
void Copy_Name(char (&dst)[N], const char* src) {
    // Cuts at N - 1 characters and fills the rest with zeros, so the name is always terminated and
    // no old characters remain behind it.
    const std::size_t n = std::min(std::strlen(src), N - 1);
    std::memcpy(dst, src, n);
    std::memset(dst + n, 0, N - n);
}

void Set_Names(NAD_EC2_PARAMS* p) {
    for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; ++i) Copy_Name(p->exposure_names[i], kExposureNames[i]);
    for (int i = 0; i < NAD_EC2_SURFACES; ++i) Copy_Name(p->surface_names[i], kSurfaceNames[i]);
    Copy_Name(p->situation_names[0], "ständig/veränderlich"_ct);
    Copy_Name(p->situation_names[1], "Ermüdung"_ct);
    Copy_Name(p->situation_names[2], "Erdbeben"_ct);
    Copy_Name(p->situation_names[3], "außergewöhnlich"_ct);
}

// Every double that the compare looks at (all but the two reserved ones).
constexpr double NAD_EC2_PARAMS::*kScalarDoubles[] = {
    &NAD_EC2_PARAMS::gamma_c_ser, &NAD_EC2_PARAMS::gamma_s_ser, &NAD_EC2_PARAMS::dc_dev,
    &NAD_EC2_PARAMS::dc_dur_st, &NAD_EC2_PARAMS::dc_dur_add, &NAD_EC2_PARAMS::alpha_cc,
    &NAD_EC2_PARAMS::alpha_ct, &NAD_EC2_PARAMS::alpha_cc_pl, &NAD_EC2_PARAMS::alpha_ct_pl,
    &NAD_EC2_PARAMS::alpha_lcc, &NAD_EC2_PARAMS::alpha_lct, &NAD_EC2_PARAMS::gamma_cE,
    &NAD_EC2_PARAMS::as_min_beam, &NAD_EC2_PARAMS::as_min_column, &NAD_EC2_PARAMS::as_vmin_wall,
    &NAD_EC2_PARAMS::as_min_beam_lower, &NAD_EC2_PARAMS::as_min_column_lower,
    &NAD_EC2_PARAMS::redist_k1, &NAD_EC2_PARAMS::redist_k2, &NAD_EC2_PARAMS::redist_k3,
    &NAD_EC2_PARAMS::redist_k4, &NAD_EC2_PARAMS::redist_k5, &NAD_EC2_PARAMS::redist_k6,
    &NAD_EC2_PARAMS::unshown_coefficient, &NAD_EC2_PARAMS::c_rd_c, &NAD_EC2_PARAMS::v_min,
    &NAD_EC2_PARAMS::k1_shear, &NAD_EC2_PARAMS::nu_shear, &NAD_EC2_PARAMS::nu_torsion,
    &NAD_EC2_PARAMS::c_lrd_c, &NAD_EC2_PARAMS::v_l_min, &NAD_EC2_PARAMS::k_l1,
    &NAD_EC2_PARAMS::nu_l_shear, &NAD_EC2_PARAMS::nu_l_torsion, &NAD_EC2_PARAMS::cot_theta_min,
    &NAD_EC2_PARAMS::cot_theta_max, &NAD_EC2_PARAMS::nu1, &NAD_EC2_PARAMS::nu1_l,
    &NAD_EC2_PARAMS::alpha_cw, &NAD_EC2_PARAMS::k_flange, &NAD_EC2_PARAMS::rho_w_min,
    &NAD_EC2_PARAMS::cot_theta_f_tension, &NAD_EC2_PARAMS::cot_theta_f_compression,
    &NAD_EC2_PARAMS::k_p, &NAD_EC2_PARAMS::k3_crack, &NAD_EC2_PARAMS::k4_crack,
    &NAD_EC2_PARAMS::k1_fatigue, &NAD_EC2_PARAMS::gamma_F_fat, &NAD_EC2_PARAMS::k1_anchorage,
    &NAD_EC2_PARAMS::beta1, &NAD_EC2_PARAMS::beta2, &NAD_EC2_PARAMS::theta0_denominator,
    &NAD_EC2_PARAMS::gamma_M_fi, &NAD_EC2_PARAMS::lambda_c_x, &NAD_EC2_PARAMS::k_hsc,
    &NAD_EC2_PARAMS::k_m_hsc, &NAD_EC2_PARAMS::lambda_lim, &NAD_EC2_PARAMS::alpha_cc_bridge,
    &NAD_EC2_PARAMS::alpha_ct_bridge, &NAD_EC2_PARAMS::c_rd_c_bridge, &NAD_EC2_PARAMS::v_min_bridge,
    &NAD_EC2_PARAMS::k1_shear_bridge, &NAD_EC2_PARAMS::cot_theta_min_bridge,
    &NAD_EC2_PARAMS::cot_theta_max_bridge, &NAD_EC2_PARAMS::alpha_cw_bridge,
    &NAD_EC2_PARAMS::nu1_bridge, &NAD_EC2_PARAMS::k1_fatigue_bridge,
    &NAD_EC2_PARAMS::as_min_column_bridge, &NAD_EC2_PARAMS::as_min_column_lower_bridge,
    &NAD_EC2_PARAMS::r_sup_pre, &NAD_EC2_PARAMS::r_sup_post, &NAD_EC2_PARAMS::r_inf_pre,
    &NAD_EC2_PARAMS::r_inf_post,
};

// The two-way switches (1 or 2); the λc switch is not among them.
constexpr int NAD_EC2_PARAMS::*kTwoWaySwitches[] = {
    &NAD_EC2_PARAMS::sw_as_min_beam, &NAD_EC2_PARAMS::sw_as_min_column,
    &NAD_EC2_PARAMS::sw_as_vmin_wall, &NAD_EC2_PARAMS::sw_redist_k2, &NAD_EC2_PARAMS::sw_redist_k4,
    &NAD_EC2_PARAMS::sw_v_min, &NAD_EC2_PARAMS::sw_nu, &NAD_EC2_PARAMS::sw_v_l_min,
    &NAD_EC2_PARAMS::sw_nu_l, &NAD_EC2_PARAMS::sw_nu1, &NAD_EC2_PARAMS::sw_nu1_l,
    &NAD_EC2_PARAMS::sw_rho_w_min, &NAD_EC2_PARAMS::sw_lambda_lim,
    &NAD_EC2_PARAMS::sw_as_min_column_bridge, &NAD_EC2_PARAMS::sw_v_min_bridge,
    &NAD_EC2_PARAMS::sw_nu1_bridge,
};

// Every int that the compare looks at (all but the version).
constexpr int NAD_EC2_PARAMS::*kOtherInts[] = {
    &NAD_EC2_PARAMS::national, &NAD_EC2_PARAMS::sw_lambda_c, &NAD_EC2_PARAMS::steel_class_fire,
    &NAD_EC2_PARAMS::hsc_class, &NAD_EC2_PARAMS::three_way,
};

// Uses the same tolerance as the single doubles; the first pair outside it decides.
template <int N>
bool Differs(const double (&a)[N], const double (&b)[N]) {
    for (int i = 0; i < N; ++i)
        if (!NAD_Within_Tolerance(a[i], b[i])) return true;
    return false;
}

// Has to name every array that should count as a difference, since arrays cannot stand in the list
// of scalar members.
bool Arrays_Differ(const NAD_EC2_PARAMS* a, const NAD_EC2_PARAMS* b) {
    return Differs(a->c_min_dur, b->c_min_dur) || Differs(a->dc_dur_gamma, b->dc_dur_gamma) ||
           Differs(a->gamma_c, b->gamma_c) || Differs(a->gamma_s, b->gamma_s) ||
           Differs(a->gamma_c_bridge, b->gamma_c_bridge) || Differs(a->gamma_s_bridge, b->gamma_s_bridge) ||
           Differs(a->joint_c, b->joint_c) || Differs(a->joint_mu, b->joint_mu) ||
           Differs(a->joint_nu, b->joint_nu) || Differs(a->K_system, b->K_system) ||
           Differs(a->stress_k_bridge, b->stress_k_bridge);
}

// Members 52 to 54 of the second set, by the edition switch.
void Set_Second_Joint_Table(NAD_EC2_PARAMS* p) {
    // Depends on nu_shear in the first case only. The second set calls this with nu_shear at 0.75,
    // so joint_nu becomes 0.75 four times for edition 1 and 0.7, 0.5, 0.2 and 0.0 otherwise.
    if (NAD_Edition_Switch() == 1) {
        Set(p->joint_c, {2.4, 2.0, 1.4, 0.0});
        Set(p->joint_mu, {1.0, 0.7, 0.6, 0.5});
        Set_All(p->joint_nu, p->nu_shear);
    } else {
        Set(p->joint_c, {0.5, 0.4, 0.2, 0.0});
        Set(p->joint_mu, {0.9, 0.7, 0.6, 0.5});
        Set(p->joint_nu, {0.7, 0.5, 0.2, 0.0});
    }
}

} // namespace

void Init_NAD_EC2_Parameter(NAD_EC2_PARAMS* p) {
    if (!p) return;
    // Everything that is not assigned below starts at 0, and nothing of the old content survives,
    // names included.
    std::memset(p, 0, sizeof *p);
    p->national = 0;
    // Compare_NAD_EC2_Parameter reports no difference for a version below 1, so only a block with
    // this value takes part in a real comparison.
    p->version = 1;
    Set_Names(p);
    Set(p->c_min_dur, {0.0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    Set_All(p->dc_dur_gamma, 0.0);
    Set(p->gamma_c, {1.5, 1.5, 1.5, 1.2});
    Set(p->gamma_s, {1.15, 1.15, 1.15, 1.0});
    // The bridges have their own copies of the factors, which can be changed apart from those of
    // the buildings.
    Set(p->gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
    Set(p->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    p->gamma_c_ser = 1.0;
    p->gamma_s_ser = 1.0;
    p->dc_dev = 1.0;
    p->dc_dur_st = 0.0;
    p->dc_dur_add = 0.0;
    p->alpha_cc = 1.0;
    p->alpha_ct = 1.0;
    p->alpha_cc_pl = 0.8;
    p->alpha_ct_pl = 0.8;
    p->alpha_lcc = 0.85;
    p->alpha_lct = 0.85;
    p->gamma_cE = 1.2;
    p->as_min_beam = 0.26;
    p->as_min_column = 0.1;
    p->as_vmin_wall = 0.002;
    p->as_min_beam_lower = 0.0013;
    p->as_min_column_lower = 0.002;
    p->redist_k1 = 0.44;
    p->redist_k2 = 1.25;
    p->redist_k3 = 0.54;
    p->redist_k4 = 1.25;
    p->redist_k5 = 0.7;
    p->redist_k6 = 0.8;
    p->unshown_coefficient = 0.7;
    p->c_rd_c = 0.18;
    p->v_min = 0.0525;
    p->k1_shear = 0.15;
    p->nu_shear = 0.6;
    p->nu_torsion = 0.6;
    p->c_lrd_c = 0.15;
    p->v_l_min = 0.042;
    p->k_l1 = 0.15;
    p->nu_l_shear = 0.5;
    p->nu_l_torsion = 0.5;
    // As cotangents, 1.0 is an angle of 45 degrees and 2.5 one of about 21.8 degrees.
    p->cot_theta_min = 1.0;
    p->cot_theta_max = 2.5;
    p->nu1 = 0.6;
    p->nu1_l = 0.5;
    p->alpha_cw = 1.0;
    p->k_flange = 0.4;
    Set(p->joint_c, {0.5, 0.4, 0.2, 0.05});
    Set(p->joint_mu, {0.9, 0.7, 0.6, 0.5});
    // Takes the 0.6 assigned to nu_shear above, so this must stay behind that line. It is a copy:
    // a later change of nu_shear does not reach joint_nu.
    Set_All(p->joint_nu, p->nu_shear);
    p->rho_w_min = 0.08;
    p->cot_theta_f_tension = 1.0;
    p->cot_theta_f_compression = 1.2;
    p->k_p = 1.5;
    p->k3_crack = 3.4;
    p->k4_crack = 0.425;
    p->k1_fatigue = 0.85;
    p->gamma_F_fat = 1.0;
    Set(p->K_system, {1.0, 1.3, 1.5, 1.2, 0.4});
    p->k1_anchorage = 1.0;
    p->beta1 = 0.15;
    p->beta2 = 0.25;
    p->theta0_denominator = 200.0;
    p->gamma_M_fi = 1.0;
    p->lambda_c_x = 0.5;
    p->k_hsc = 1.1;
    p->k_m_hsc = 0.95;
    p->lambda_lim = 10.78;
    p->alpha_cc_bridge = 0.85;
    p->alpha_ct_bridge = 1.0;
    p->c_rd_c_bridge = 0.18;
    p->v_min_bridge = 0.0525;
    p->k1_shear_bridge = 0.15;
    p->cot_theta_min_bridge = 1.0;
    p->cot_theta_max_bridge = 2.5;
    p->alpha_cw_bridge = 1.0;
    p->nu1_bridge = 0.6;
    p->k1_fatigue_bridge = 0.85;
    // These five and the four r factors below are the values that the second set does not replace;
    // it keeps what the block held before.
    Set(p->stress_k_bridge, {0.6, 0.45, 0.8, 1.0, 0.65});
    p->as_min_column_bridge = 0.1;
    p->as_min_column_lower_bridge = 0.002;
    p->r_sup_pre = 1.05;
    p->r_sup_post = 1.10;
    p->r_inf_pre = 0.95;
    p->r_inf_post = 0.90;
    // 2 is also the value that Check_NAD_EC2_Switches falls back to, so fresh defaults pass the
    // check.
    for (auto sw : kTwoWaySwitches) p->*sw = 2;
    // Set by itself because this switch is not in the list of two-way switches.
    p->sw_lambda_c = 1;
    p->steel_class_fire = 0;
    p->hsc_class = 1;
    p->reserved_1 = 0.0;
    p->reserved_2 = 0.0;
    p->three_way = 0;
}

// For any code other than the two tested here the second set is loaded. The block must then
// already hold valid stress limits and scatter factors, because they are read before the defaults
// are written; a block that was never filled would keep whatever it contained.
void Init_NAD_EC2_Parameter_By_Standard(int code, NAD_EC2_PARAMS* p) {
    if (!p) return;
    if (code == NAD_EC2_CODE_EN1992_1_1 || code == NAD_EC2_CODE_EN1992_2) {
        Init_NAD_EC2_Parameter(p);
        return;
    }
    // The bridges' stress limits and the prestress scatter factors stay as they were.
    double stress_k[5];
    std::memcpy(stress_k, p->stress_k_bridge, sizeof stress_k);
    // Saved now because the call below clears the whole block.
    const double r[4] = {p->r_sup_pre, p->r_sup_post, p->r_inf_pre, p->r_inf_post};
    // Supplies every member that the second set does not mention, for example gamma_s with 1.15
    // and 1.0, k1_anchorage with 1.0 and all the names.
    Init_NAD_EC2_Parameter(p);
    std::memcpy(p->stress_k_bridge, stress_k, sizeof stress_k);
    p->r_sup_pre = r[0];
    p->r_sup_post = r[1];
    p->r_inf_pre = r[2];
    p->r_inf_post = r[3];

    Set(p->c_min_dur, {0.0, 0.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    Set(p->dc_dur_gamma, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5, 0.0, 1.0, 0.5, 0.0});
    Set(p->gamma_c, {1.5, 1.5, 1.5, 1.3});
    // Assigned here because the transfer of building values to the bridges at the end does not
    // include the gamma arrays.
    Set(p->gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
    p->dc_dev = 1.5;
    p->alpha_cc = 0.85;
    p->alpha_cc_pl = 0.85;
    p->alpha_ct_pl = 1.0;
    p->alpha_lcc = 0.75;
    p->alpha_lct = 1.0;
    p->gamma_cE = 1.5;
    p->as_min_beam = 1.0;
    p->as_min_column = 0.15;
    p->as_vmin_wall = 0.0015;
    p->as_min_beam_lower = 0.0;
    p->as_min_column_lower = 0.0;
    p->redist_k1 = 0.64;
    p->redist_k2 = 0.8;
    p->redist_k3 = 0.72;
    p->redist_k4 = 0.8;
    p->redist_k5 = 0.7;
    p->redist_k6 = 0.85;
    p->unshown_coefficient = 0.8;
    p->c_rd_c = 0.15;
    p->v_min = 0.0;
    p->k1_shear = 0.12;
    // Must be set before Set_Second_Joint_Table, which may copy it into joint_nu.
    p->nu_shear = 0.75;
    p->nu_torsion = 0.75;
    p->v_l_min = 0.0;
    p->k_l1 = 0.12;
    p->nu_l_shear = 0.75;
    p->nu_l_torsion = 0.75;
    // The cotangent of 60 degrees, 1 / √3, rounded to seven decimals. The upper limit 3.0
    // corresponds to about 18.4 degrees.
    p->cot_theta_min = 0.5773503;
    p->cot_theta_max = 3.0;
    p->nu1 = 0.75;
    p->nu1_l = 0.75;
    p->k_flange = 0.0;
    // Replaces the joint values of the first set, whose joint_nu was still filled with 0.6.
    Set_Second_Joint_Table(p);
    p->rho_w_min = 0.16;
    p->k_p = 1.0;
    p->k3_crack = 0.0;
    // About 0.278, against 0.425 in the first set.
    p->k4_crack = 1.0 / 3.6;
    p->k1_fatigue = 1.0;
    Set(p->K_system, {1.0, 0.8, 0.6, 0.7, 2.4});
    p->beta1 = 0.25;
    p->lambda_c_x = 0.0;
    p->k_hsc = 1.0;
    p->k_m_hsc = 1.0;
    p->lambda_lim = 16.0;
    // Like the gamma arrays, this bridge value is not part of the transfer below and needs its own
    // line.
    p->k1_fatigue_bridge = 1.0;
    // These two are the only switches that leave the common default 2.
    p->sw_redist_k2 = 1;
    p->sw_redist_k4 = 1;
    // The bridges take the building values of the second set.
    p->alpha_cc_bridge = p->alpha_cc;
    // The transfer has to stay behind all building assignments, otherwise the bridges would get
    // values of the first set. cot_theta_min_bridge, for example, goes from 1.0 to 0.5773503 and
    // v_min_bridge from 0.0525 to 0.0.
    p->alpha_ct_bridge = p->alpha_ct;
    p->c_rd_c_bridge = p->c_rd_c;
    p->v_min_bridge = p->v_min;
    p->k1_shear_bridge = p->k1_shear;
    p->cot_theta_min_bridge = p->cot_theta_min;
    p->cot_theta_max_bridge = p->cot_theta_max;
    p->alpha_cw_bridge = p->alpha_cw;
    p->nu1_bridge = p->nu1;
    p->as_min_column_bridge = p->as_min_column;
    p->as_min_column_lower_bridge = p->as_min_column_lower;
    // The switches go along with their values, so that a bridge value is never paired with a
    // switch that was set for another one.
    p->sw_as_min_column_bridge = p->sw_as_min_column;
    p->sw_v_min_bridge = p->sw_v_min;
    p->sw_nu1_bridge = p->sw_nu1;
}

// Works on the bare flag, so nothing else in the block follows at once; k_hsc and k_m_hsc are
// adjusted for a national annex by Check_NAD_EC2_Switches.
int* Set_NAD_EC2_National(int* national, int flag) {
    return NAD_Store_National(national, flag);
}

void Copy_NAD_EC2_Parameter(NAD_EC2_PARAMS* dst, const NAD_EC2_PARAMS* src) {
    if (!dst || !src || dst == src) return;
    // The version and the two reserved values belong to the destination and are put back after the
    // assignment of the whole block. A destination with version 0 therefore still compares as
    // equal to anything after the copy.
    const int version = dst->version;
    const double reserved_1 = dst->reserved_1;
    const double reserved_2 = dst->reserved_2;
    *dst = *src;
    dst->version = version;
    dst->reserved_1 = reserved_1;
    dst->reserved_2 = reserved_2;
    // The names are strings: a source name without its terminator is cut.
    for (auto& name : dst->exposure_names) name[sizeof name - 1] = '\0';
    // Only the last character is touched, so names that are properly terminated stay complete.
    for (auto& name : dst->surface_names) name[sizeof name - 1] = '\0';
    for (auto& name : dst->situation_names) name[sizeof name - 1] = '\0';
}

// Has the same effect as the plain copy, which tests both pointers itself.
void Copy_NAD_EC2_Parameter_Checked(NAD_EC2_PARAMS* dst, const NAD_EC2_PARAMS* src) {
    if (dst && src) Copy_NAD_EC2_Parameter(dst, src);
}

int Compare_NAD_EC2_Parameter(const NAD_EC2_PARAMS* a, const NAD_EC2_PARAMS* b) {
    // Two null pointers also count as different, unlike in Compare_NAD_EC1_Tables.
    if (!a || !b) return 1;
    // A block without a valid version is not compared, and the answer is "no difference" whatever
    // the values are.
    if (a->version < 1 || b->version < 1) return 0;
    // Integers must match exactly, while the doubles below may differ within the tolerance.
    // Version, reserved values and names do not influence the result.
    for (auto sw : kTwoWaySwitches)
        if (a->*sw != b->*sw) return 1;
    for (auto member : kOtherInts)
        if (a->*member != b->*member) return 1;
    for (auto member : kScalarDoubles)
        if (!NAD_Within_Tolerance(a->*member, b->*member)) return 1;
    return Arrays_Differ(a, b) ? 1 : 0;
}

// Returns how many integer members hold a value outside their range. They are counted with or
// without repair, but corrected only with it. The factors assigned at the start are set in either
// case and are not counted, so even a mere check can change the block.
int Check_NAD_EC2_Switches(NAD_EC2_PARAMS* p, int repair) {
    if (!p) return 0;
    if (p->national) {
        // With national rules both factors are held at 1.0, whatever was entered for them.
        p->k_hsc = 1.0;
        p->k_m_hsc = 1.0;
    }
    // Fixed for every annex, so a different entry does not survive the check.
    p->gamma_M_fi = 1.0;
    int count = 0;
    auto check = [&](int& member, bool valid, int fallback) {
        if (valid) return;
        ++count;
        // Each fallback lies in the valid range of its member, so a second call after a repair
        // returns 0. Without repair the count stays the same from call to call.
        if (repair) member = fallback;
    };
    // A switch that holds 0 or 3 is counted once and becomes 2 when repaired. sw_lambda_c is not
    // in this list and is left as it is.
    for (auto sw : kTwoWaySwitches) check(p->*sw, p->*sw == 1 || p->*sw == 2, 2);
    check(p->steel_class_fire, p->steel_class_fire == 0 || p->steel_class_fire == 1, 0);
    // Classes 1 to 3 are accepted; a 0, as in a block that was only cleared, is counted and
    // becomes 1.
    check(p->hsc_class, p->hsc_class >= 1 && p->hsc_class <= 3, 1);
    check(p->three_way, p->three_way >= 0 && p->three_way <= 2, 1);
    return count;
}
