/*
 * Writes the concrete part of a national annex as text and reads it back, sections of older
 * versions included. Reading starts from the defaults, takes seven fixed lines, then the version
 * number, then as many further lines as that version carries; afterwards older parts are brought
 * up to date and the national flag is applied. Writer and reader share no table of members, so
 * their orders must be kept equal by hand. A body that cannot be read gives 0, with the version
 * set to 0 and the file position put back where it can be.
 */
#include "nad_ec2_section.h"

#include <initializer_list>
#include <string>

#include "nad_parameter_set.h"
#include "nad_part_tools.h"

namespace {

// Section versions from which lines are carried.
constexpr int kVersionNu1l = 1;
// Versions 13 and 14 add no lines of their own, so they are read like version 12 but with numbers
// in the three token places.
constexpr int kVersionColumns = 2;
constexpr int kVersionLambdaC = 3;
constexpr int kVersionSystems = 4;
constexpr int kVersionAlphaCc = 5;
constexpr int kVersionKp = 6;
constexpr int kVersionServiceability = 7;
constexpr int kVersionHsc = 8;
constexpr int kVersionGammaCE = 9;
constexpr int kVersionKm = 10;
constexpr int kVersionLambdaLim = 11;
constexpr int kVersionUnshown = 12;
constexpr int kVersionBridges = 15;
constexpr int kVersionStressLimits = 16;
constexpr int kVersionBridgeFactors = 17;
constexpr int kVersionTheta0 = 18;
// Version 19 carries γM,fi behind line 11, every later version at the end of line 30.
constexpr int kVersionGammaMfiEarly = 19;
constexpr int kVersionGammaMfiLast = 20;
// Version 12 holds tokens that are no numbers in three places.
constexpr int kVersionWithTokens = 12;

// The width 511 in Token's format is this size less the terminating zero; change both together.
constexpr int kEc2TokenSize = 512;

// Value by value: the first value that cannot be read ends the body; nothing is
// assigned after it.
class Body_Reader {
public:
    // Borrows the file and never closes it. After a failure every further call does nothing, so a
    // long chain needs only one ok() at its end.
    explicit Body_Reader(FILE* f) : f_(f) {}
    bool ok() const { return ok_; }
    // Reads into a temporary, so a member whose value cannot be read keeps its default.
    Body_Reader& I(int& v) {
        int t;
        if (ok_ && std::fscanf(f_, "%d", &t) == 1) v = t;
        else ok_ = false;
        return *this;
    }
    Body_Reader& D(double& v) {
        double t;
        if (ok_ && std::fscanf(f_, "%lf", &t) == 1) v = t;
        else ok_ = false;
        return *this;
    }
    template <int N>
    Body_Reader& D(double (&v)[N]) {
        for (double& d : v) D(d);
        return *this;
    }
    // A token of at most 511 characters into buf (kEc2TokenSize bytes).
    Body_Reader& Token(char* buf) {
        if (ok_ && std::fscanf(f_, "%511s", buf) != 1) ok_ = false;
        return *this;
    }
    // D, or for the sections that hold any text in that place a token taken as it is.
    Body_Reader& D_Or_Token(double& v, bool token) {
        // With token set, v is left untouched and so keeps its default; the text only has to be
        // passed over to reach the next value.
        if (!token) return D(v);
        char skipped[kEc2TokenSize];
        return Token(skipped);
    }

private:
    FILE* f_;
    bool ok_ = true;
};

// A value as " %lf" writes it, with more decimals where it has them (see NAD_Real).
std::string R6(double v) { return NAD_Real(v, 6); }

void Put(FILE* f, std::initializer_list<double> values) {
    // The temporary string lives until the end of the statement, so c_str() stays valid during the
    // call.
    for (double v : values) std::fprintf(f, " %s", R6(v).c_str());
    std::fprintf(f, "\n");
}

template <int N>
void Put(FILE* f, const double (&values)[N]) {
    for (double v : values) std::fprintf(f, " %s", R6(v).c_str());
    std::fprintf(f, "\n");
}

// Lines 1 to 7; the fourth value of line 4 (reserved double 114) is held back as a token.
bool Read_Lines_1_To_7(Body_Reader& r, NAD_EC2_PARAMS* p, char* token_114) {
    // White space is skipped, so the line breaks mean nothing here; order and type do. Reading
    // 1.750000 with I, for example, would take the 1 and leave .750000 to be read as the next
    // value.
    r.I(p->sw_redist_k2).I(p->sw_redist_k4).I(p->sw_as_min_beam).I(p->sw_v_min).I(p->sw_nu);
    r.I(p->sw_v_l_min).I(p->sw_nu_l).I(p->sw_nu1).I(p->sw_rho_w_min);
    r.D(p->dc_dev).D(p->dc_dur_st).D(p->dc_dur_add).D(p->gamma_F_fat).D(p->alpha_ct);
    r.D(p->as_min_beam).D(p->rho_w_min).D(p->cot_theta_f_tension).D(p->cot_theta_f_compression);
    r.D(p->redist_k1).D(p->redist_k2).D(p->redist_k3).D(p->redist_k4);
    r.D(p->redist_k5).D(p->redist_k6).D(p->nu_torsion).D(p->c_rd_c).D(p->v_min).D(p->k1_shear);
    r.D(p->nu_shear).D(p->c_lrd_c).D(p->v_l_min).D(p->k_l1);
    r.D(p->nu_l_shear).D(p->cot_theta_min).D(p->cot_theta_max).Token(token_114).D(p->nu1);
    r.D(p->alpha_cw).D(p->k_flange).D(p->k1_fatigue).D(p->k3_crack).D(p->k4_crack);
    for (int i = 0; i < NAD_EC2_SURFACES; ++i) r.D(p->joint_c[i]).D(p->joint_mu[i]);
    r.D(p->c_min_dur).D(p->dc_dur_gamma);
    return r.ok();
}

// Lines 9 to 30 as far as version v carries them.
bool Read_Versioned_Lines(Body_Reader& r, NAD_EC2_PARAMS* p, int v) {
    // Each test below returns at the first group the version lacks, and the members after it keep
    // their defaults. Version 5, for example, reads up to the three alpha values and stops before
    // k_p. A new group therefore belongs at the end, behind its own higher version.
    const bool tokens = v == kVersionWithTokens;
    if (v < kVersionNu1l) return r.ok();
    r.I(p->sw_nu1_l).D(p->nu1_l).D_Or_Token(p->reserved_1, tokens);
    if (v < kVersionColumns) return r.ok();
    r.I(p->sw_as_min_column).D(p->as_min_column).I(p->sw_as_vmin_wall).D(p->as_vmin_wall);
    if (v < kVersionLambdaC) return r.ok();
    r.I(p->sw_lambda_c).D(p->lambda_c_x).I(p->steel_class_fire);
    if (v == kVersionGammaMfiEarly) r.D(p->gamma_M_fi);
    if (v < kVersionSystems) return r.ok();
    r.D(p->K_system);
    if (v < kVersionAlphaCc) return r.ok();
    r.D(p->alpha_cc).D(p->alpha_cc_pl).D(p->alpha_ct_pl);
    if (v < kVersionKp) return r.ok();
    r.D(p->k_p);
    if (v < kVersionServiceability) return r.ok();
    r.D(p->beta1).D(p->nu_l_torsion).D(p->k1_anchorage).D(p->beta2);
    r.D_Or_Token(p->gamma_c_ser, tokens).D_Or_Token(p->gamma_s_ser, tokens);
    r.D(p->as_min_column_lower).D(p->as_min_beam_lower);
    for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) r.D(p->gamma_c[i]).D(p->gamma_s[i]);
    // Sections before version 7 carry no flag, so national is still the default 0 when Upgrade
    // looks at it.
    r.I(p->three_way).I(p->national);
    r.D(p->joint_nu);
    r.D(p->alpha_lcc).D(p->alpha_lct);
    if (v < kVersionHsc) return r.ok();
    r.I(p->hsc_class).D(p->k_hsc);
    if (v < kVersionGammaCE) return r.ok();
    r.D(p->gamma_cE);
    if (v < kVersionKm) return r.ok();
    r.D(p->k_m_hsc);
    if (v < kVersionLambdaLim) return r.ok();
    r.I(p->sw_lambda_lim).D(p->lambda_lim);
    if (v < kVersionUnshown) return r.ok();
    r.D(p->unshown_coefficient);
    if (v < kVersionBridges) return r.ok();
    r.D(p->alpha_cc_bridge).D(p->alpha_ct_bridge).D(p->c_rd_c_bridge).D(p->v_min_bridge);
    r.D(p->k1_shear_bridge).D(p->cot_theta_min_bridge).D(p->cot_theta_max_bridge);
    r.D(p->alpha_cw_bridge).D(p->nu1_bridge).D(p->k1_fatigue_bridge);
    r.D(p->as_min_column_bridge).D(p->as_min_column_lower_bridge);
    r.I(p->sw_as_min_column_bridge).I(p->sw_v_min_bridge).I(p->sw_nu1_bridge);
    if (v < kVersionStressLimits) return r.ok();
    r.D(p->stress_k_bridge);
    if (v < kVersionBridgeFactors) return r.ok();
    for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) r.D(p->gamma_c_bridge[i]).D(p->gamma_s_bridge[i]);
    r.D(p->r_sup_pre).D(p->r_inf_pre).D(p->r_sup_post).D(p->r_inf_post);
    if (v < kVersionTheta0) return r.ok();
    r.D(p->theta0_denominator);
    if (v >= kVersionGammaMfiLast) r.D(p->gamma_M_fi);
    return r.ok();
}

// Brings a part read from an older section up to date.
void Upgrade(NAD_EC2_PARAMS* p, int v) {
    if (v <= 6) {
        p->v_min *= 1.5;
        p->nu_torsion = p->nu_shear;
        p->nu_l_torsion = p->nu_l_shear;
    }
    // Versions 7 to 13 have values in these places, but they are not used; version 12 may hold
    // mere text there.
    if (v <= 13) {
        p->gamma_c_ser = 1.0;
        p->gamma_s_ser = 1.0;
    }
    // From version 17 the section brings the bridge safety factors and the prestress scatter
    // factors itself, so nothing below may overwrite them.
    if (v > 16) return;
    const double gamma_s[NAD_EC2_SITUATIONS] = {1.15, 1.15, 1.15, 1.0};
    for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) p->gamma_s_bridge[i] = gamma_s[i];
    // This is the flag stored in the section, since the caller's flag is set only after the
    // upgrade. Without national rules the other bridge members stay as read or at their defaults,
    // and the last gamma_c is 1.2 instead of 1.3.
    if (!p->national) {
        const double gamma_c[NAD_EC2_SITUATIONS] = {1.5, 1.5, 1.5, 1.2};
        for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) p->gamma_c_bridge[i] = gamma_c[i];
        p->r_sup_pre = p->r_sup_post = p->r_inf_pre = p->r_inf_post = 1.0;
        return;
    }
    // The steps build on each other: version 14 and older take all of them, version 15 keeps the
    // coefficients it has read and gets the stress limits and factors, version 16 gets the factors
    // only.
    if (v <= 14) {
        p->alpha_cc_bridge = 0.85;
        p->alpha_ct_bridge = 1.0;
        p->c_rd_c_bridge = 0.15;
        p->v_min_bridge = 0.0525;
        p->k1_shear_bridge = 0.12;
        p->cot_theta_min_bridge = 1.0;
        p->cot_theta_max_bridge = 1.75;
        p->alpha_cw_bridge = 1.0;
        p->nu1_bridge = 0.75;
        p->k1_fatigue_bridge = 1.0;
        p->as_min_column_bridge = 0.15;
        p->as_min_column_lower_bridge = 0.003;
        p->sw_as_min_column_bridge = 2;
        p->sw_v_min_bridge = 2;
        p->sw_nu1_bridge = 1;
    }
    if (v <= 15) {
        const double k[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
        for (int i = 0; i < 5; ++i) p->stress_k_bridge[i] = k[i];
    }
    const double gamma_c[NAD_EC2_SITUATIONS] = {1.5, 1.5, 1.5, 1.3};
    for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) p->gamma_c_bridge[i] = gamma_c[i];
    p->r_sup_pre = 1.05;
    p->r_inf_pre = 0.95;
    p->r_sup_post = 1.10;
    p->r_inf_post = 0.90;
}

// A failed body leaves the file where the body began: in a block of the old annex
// collection the sub-block finders of the next parts search on from there, and a failed
// number conversion would otherwise have eaten the blank that begins their lines.
int Failed(FILE* f, long start, NAD_EC2_PARAMS* p) {
    // ftell gives -1 when there is no position to return to; the file then stays where reading
    // stopped. Members already read stay in p, mixed with defaults, so only the return value and
    // version 0 tell that the part is unusable.
    if (start >= 0) std::fseek(f, start, SEEK_SET);
    p->version = 0;
    if (NAD_Verbose) std::printf(" EC2:              (failed)\n");
    return 0;
}

} // namespace

void Write_NAD_EC2_Parameter(FILE* f, const NAD_EC2_PARAMS* p) {
    if (!f || !p) return;
    std::fprintf(f, " %d %d %d %d %d %d %d %d %d", p->sw_redist_k2, p->sw_redist_k4, p->sw_as_min_beam,
                 p->sw_v_min, p->sw_nu, p->sw_v_l_min, p->sw_nu_l, p->sw_nu1, p->sw_rho_w_min);
    Put(f, {p->dc_dev, p->dc_dur_st, p->dc_dur_add, p->gamma_F_fat, p->alpha_ct});
    Put(f, {p->as_min_beam, p->rho_w_min, p->cot_theta_f_tension, p->cot_theta_f_compression, p->redist_k1,
            p->redist_k2, p->redist_k3, p->redist_k4});
    Put(f, {p->redist_k5, p->redist_k6, p->nu_torsion, p->c_rd_c, p->v_min, p->k1_shear, p->nu_shear,
            p->c_lrd_c, p->v_l_min, p->k_l1});
    Put(f, {p->nu_l_shear, p->cot_theta_min, p->cot_theta_max, p->reserved_2, p->nu1, p->alpha_cw,
            p->k_flange, p->k1_fatigue, p->k3_crack, p->k4_crack});
    Put(f, {p->joint_c[0], p->joint_mu[0], p->joint_c[1], p->joint_mu[1], p->joint_c[2], p->joint_mu[2],
            p->joint_c[3], p->joint_mu[3]});
    Put(f, p->c_min_dur);
    Put(f, p->dc_dur_gamma);
    std::fprintf(f, " %d\n", NAD_EC2_VERSION);
    std::fprintf(f, " %d", p->sw_nu1_l);
    Put(f, {p->nu1_l, p->reserved_1});
    std::fprintf(f, " %d %s %d %s\n", p->sw_as_min_column, R6(p->as_min_column).c_str(), p->sw_as_vmin_wall,
                 R6(p->as_vmin_wall).c_str());
    std::fprintf(f, " %d %s %d\n", p->sw_lambda_c, R6(p->lambda_c_x).c_str(), p->steel_class_fire);
    Put(f, p->K_system);
    Put(f, {p->alpha_cc, p->alpha_cc_pl, p->alpha_ct_pl});
    Put(f, {p->k_p});
    // The column's lower bound comes before the beam's, the reverse of their order in the record;
    // the reader does the same.
    Put(f, {p->beta1, p->nu_l_torsion, p->k1_anchorage, p->beta2, p->gamma_c_ser, p->gamma_s_ser,
            p->as_min_column_lower, p->as_min_beam_lower});
    Put(f, {p->gamma_c[0], p->gamma_s[0], p->gamma_c[1], p->gamma_s[1], p->gamma_c[2], p->gamma_s[2],
            p->gamma_c[3], p->gamma_s[3]});
    std::fprintf(f, " %d %d\n", p->three_way, p->national);
    Put(f, p->joint_nu);
    Put(f, {p->alpha_lcc, p->alpha_lct});
    std::fprintf(f, " %d %s\n", p->hsc_class, R6(p->k_hsc).c_str());
    Put(f, {p->gamma_cE});
    Put(f, {p->k_m_hsc});
    std::fprintf(f, " %d %s\n", p->sw_lambda_lim, R6(p->lambda_lim).c_str());
    Put(f, {p->unshown_coefficient});
    Put(f, {p->alpha_cc_bridge, p->alpha_ct_bridge, p->c_rd_c_bridge, p->v_min_bridge, p->k1_shear_bridge,
            p->cot_theta_min_bridge, p->cot_theta_max_bridge, p->alpha_cw_bridge, p->nu1_bridge,
            p->k1_fatigue_bridge, p->as_min_column_bridge, p->as_min_column_lower_bridge});
    std::fprintf(f, " %d %d %d\n", p->sw_as_min_column_bridge, p->sw_v_min_bridge, p->sw_nu1_bridge);
    const double* k = p->stress_k_bridge;
    std::fprintf(f, " %s  %s  %s  %s %s\n", R6(k[0]).c_str(), R6(k[1]).c_str(), R6(k[2]).c_str(), R6(k[3]).c_str(),
                 R6(k[4]).c_str());
    Put(f, {p->gamma_c_bridge[0], p->gamma_s_bridge[0], p->gamma_c_bridge[1], p->gamma_s_bridge[1],
            p->gamma_c_bridge[2], p->gamma_s_bridge[2], p->gamma_c_bridge[3], p->gamma_s_bridge[3]});
    // Stored in pairs of upper and lower factor per tendon type, while the record holds both upper
    // factors first.
    Put(f, {p->r_sup_pre, p->r_inf_pre, p->r_sup_post, p->r_inf_post});
    Put(f, {p->theta0_denominator, p->gamma_M_fi});
}

// With -1 the national flag stored in the section is kept.
int Read_NAD_EC2_Parameter(FILE* f, NAD_EC2_PARAMS* p) { return Read_NAD_EC2_Parameter_Of_Annex(f, p, -1); }

int Read_NAD_EC2_Parameter_Of_Annex(FILE* f, NAD_EC2_PARAMS* p, int national) {
    if (!f || !p) return 0;
    // Defaults come first because older sections lack many members and would otherwise leave them
    // undefined.
    Init_NAD_EC2_Parameter(p);
    p->version = 0;
    const long start = std::ftell(f);
    Body_Reader r(f);
    char token_114[kEc2TokenSize] = "";
    if (!Read_Lines_1_To_7(r, p, token_114)) return Failed(f, start, p);
    int v = 0;
    if (!r.I(v).ok()) return Failed(f, start, p);
    // Now that the version is known, the held-back token must be a number, except in version 12,
    // where reserved_2 keeps its default.
    if (v != kVersionWithTokens) {
        double reserved;
        if (std::sscanf(token_114, "%lf", &reserved) != 1) return Failed(f, start, p);
        p->reserved_2 = reserved;
    }
    if (!Read_Versioned_Lines(r, p, v)) return Failed(f, start, p);
    // Must run before the version is stored for good and after all lines are read, as it copies
    // and scales values from them.
    Upgrade(p, v);
    p->version = v;
    // The annex's own flag decides which factors the national rules fix.
    if (national >= 0) Set_NAD_EC2_National(&p->national, national);
    // With repair 0 the out-of-range members get no fallbacks and the count is dropped. The call
    // still sets γM,fi, and k and k_m under national rules, to 1.0, which is why it comes after
    // the flag.
    Check_NAD_EC2_Switches(p, 0);
    if (NAD_Verbose) std::printf(" EC2: version=%2d  (ok)\n", v);
    return 1;
}
