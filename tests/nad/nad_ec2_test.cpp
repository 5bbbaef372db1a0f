#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core_charset.h"
#include "nad_ec2.h"
#include "nad_ec2_edition.h"
#include "nad_ec2_section.h"
#include "nad_parameter_set.h"
#include "nad_test_files.h"

using nadtest::TextFile;
using nadtest::Written;

namespace {

NAD_EC2_PARAMS Defaults_NadEc2() {
    NAD_EC2_PARAMS p;
    Init_NAD_EC2_Parameter(&p);
    return p;
}

// Splits at newlines, so the newline ending the body adds no empty entry; element i is body line i
// + 1.
std::vector<std::string> Lines_NadEc2(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Body_Of(const NAD_EC2_PARAMS& p) {
    return Written([&](FILE* f) { Write_NAD_EC2_Parameter(f, &p); });
}

// The lines (1-based numbers) that a section of version v carries, from a version-20
// body; version 19 carries γM,fi behind line 11 instead of at the end of line 30.
std::string Body_Of_Version(const NAD_EC2_PARAMS& p, int v) {
    const std::vector<std::string> all = Lines_NadEc2(Body_Of(p));
    const int from[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7,
                          8, 9, 10, 11, 12, 15, 15, 16, 17, 17, 18};
    std::string body;
    for (int line = 1; line <= 30; ++line) {
        if (line > 8 && (v < from[line] || (line >= 25 && v < 15))) continue;
        std::string text = all[line - 1];
        if (line == 8) text = " " + std::to_string(v);
        if (line == 11 && v == 19) text += " 1.000000";
        // Cuts the last value with its blank, so " 200.000000 1.000000" becomes " 200.000000"; the
        // denominator alone belongs to versions 18 and 19.
        if (line == 30 && v < 20) text = text.substr(0, text.rfind(' '));
        body += text + "\n";
    }
    return body;
}

// Gives back the part even when reading fails, so a test can check what a broken body leaves
// behind; the reader's 1 or 0 goes to result if the caller passes one.
NAD_EC2_PARAMS Read_Back_NadEc2(const std::string& body, int* result = nullptr) {
    NAD_EC2_PARAMS p;
    std::memset(&p, 0x55, sizeof p);  // the reader must not depend on what was there
    TextFile file(body);
    const int r = Read_NAD_EC2_Parameter(file.get(), &p);
    if (result) *result = r;
    return p;
}

// Compares as many elements as the list has, so a short list checks the front of the array only.
// The index has already moved on when the message is built, hence i - 1.
void Expect_Array(const double* got, std::initializer_list<double> want) {
    int i = 0;
    for (double w : want) EXPECT_DOUBLE_EQ(got[i++], w) << "index " << i - 1;
}

} // namespace

TEST(NadEc2, DefaultsOfTheSwitchesAndScatterFactors) {
    const NAD_EC2_PARAMS p = Defaults_NadEc2();
    EXPECT_EQ(p.version, 1);
    EXPECT_EQ(p.national, 0);
    EXPECT_EQ(p.r_sup_pre, 1.05);
    EXPECT_EQ(p.r_sup_post, 1.10);
    EXPECT_EQ(p.r_inf_pre, 0.95);
    EXPECT_EQ(p.r_inf_post, 0.90);
    // The switches listed here start at 2; sw_lambda_c starts at 1 and is checked apart from them.
    for (int sw : {p.sw_as_min_beam, p.sw_as_min_column, p.sw_as_vmin_wall, p.sw_redist_k2, p.sw_redist_k4,
                   p.sw_v_min, p.sw_nu, p.sw_v_l_min, p.sw_nu_l, p.sw_nu1, p.sw_nu1_l, p.sw_rho_w_min,
                   p.sw_lambda_lim, p.sw_as_min_column_bridge, p.sw_v_min_bridge, p.sw_nu1_bridge})
        EXPECT_EQ(sw, 2);
    EXPECT_EQ(p.sw_lambda_c, 1);
    EXPECT_EQ(p.steel_class_fire, 0);
    EXPECT_EQ(p.hsc_class, 1);
    EXPECT_EQ(p.three_way, 0);
    EXPECT_EQ(p.reserved_1, 0.0);
    EXPECT_EQ(p.reserved_2, 0.0);
}

TEST(NadEc2, DefaultValuesAndNames) {
    const NAD_EC2_PARAMS p = Defaults_NadEc2();
    Expect_Array(p.c_min_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    Expect_Array(p.gamma_c, {1.5, 1.5, 1.5, 1.2});
    Expect_Array(p.gamma_s, {1.15, 1.15, 1.15, 1.0});
    Expect_Array(p.joint_c, {0.5, 0.4, 0.2, 0.05});
    Expect_Array(p.joint_nu, {0.6, 0.6, 0.6, 0.6});  // ν for shear in all four
    Expect_Array(p.K_system, {1.0, 1.3, 1.5, 1.2, 0.4});
    Expect_Array(p.stress_k_bridge, {0.6, 0.45, 0.8, 1.0, 0.65});
    EXPECT_EQ(p.v_min, 0.0525);
    EXPECT_EQ(p.lambda_lim, 10.78);
    EXPECT_EQ(p.theta0_denominator, 200.0);
    EXPECT_STREQ(p.exposure_names[0], "---");
    // The short name is padded with a blank to the three characters of the others.
    EXPECT_STREQ(p.exposure_names[1], "X0 ");
    EXPECT_STREQ(p.exposure_names[11], "XS3");
    EXPECT_STREQ(p.surface_names[3], "sehr glatt");
    EXPECT_STREQ(p.situation_names[0], "ständig/veränderlich"_ct);
    EXPECT_STREQ(p.situation_names[3], "außergewöhnlich"_ct);
}

TEST(NadEc2, StandardCodesFourAndTwentyOneGiveTheDefaults) {
    for (int code : {NAD_EC2_CODE_EN1992_1_1, NAD_EC2_CODE_EN1992_2}) {
        NAD_EC2_PARAMS p = Defaults_NadEc2();
        // Loads the second set first, so that the next call has something to undo; starting from
        // the defaults, a call that did nothing would pass as well.
        Init_NAD_EC2_Parameter_By_Standard(1, &p);
        Init_NAD_EC2_Parameter_By_Standard(code, &p);
        const NAD_EC2_PARAMS d = Defaults_NadEc2();
        EXPECT_EQ(Compare_NAD_EC2_Parameter(&p, &d), 0) << code;
        // Compare accepts small differences between doubles; here the stress limits must match bit
        // for bit.
        EXPECT_EQ(std::memcmp(p.stress_k_bridge, d.stress_k_bridge, sizeof d.stress_k_bridge), 0);
    }
}

TEST(NadEc2, SecondSetFollowsTheEditionSwitch) {
    NAD_EC2_PARAMS p = Defaults_NadEc2();
    // Kept by the second set: the bridges' stress limits and the scatter factors.
    p.stress_k_bridge[2] = 0.77;
    p.r_inf_post = 0.88;
    // The joint values below hold for switch position 1 only, so the test stops here if the switch
    // stands elsewhere.
    ASSERT_EQ(NAD_Edition_Switch(), 1);
    Init_NAD_EC2_Parameter_By_Standard(1, &p);
    Expect_Array(p.joint_c, {2.4, 2.0, 1.4, 0.0});
    Expect_Array(p.joint_mu, {1.0, 0.7, 0.6, 0.5});
    Expect_Array(p.joint_nu, {0.75, 0.75, 0.75, 0.75});
    EXPECT_EQ(p.stress_k_bridge[2], 0.77);
    EXPECT_EQ(p.r_inf_post, 0.88);
    Expect_Array(p.c_min_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    Expect_Array(p.dc_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
    Expect_Array(p.gamma_c, {1.5, 1.5, 1.5, 1.3});
    Expect_Array(p.gamma_s, {1.15, 1.15, 1.15, 1.0});
    // This is cot 60° to seven places. The comparison is exact, so the set must hold this very
    // constant and not a more precise one.
    EXPECT_EQ(p.cot_theta_min, 0.5773503);
    EXPECT_DOUBLE_EQ(p.k4_crack, 1.0 / 3.6);
    EXPECT_EQ(p.sw_redist_k2, 1);
    EXPECT_EQ(p.sw_redist_k4, 1);
    EXPECT_EQ(p.sw_v_min, 2);
    // The bridges take the building members of the second set.
    EXPECT_EQ(p.alpha_cc_bridge, 0.85);
    EXPECT_EQ(p.c_rd_c_bridge, 0.15);
    EXPECT_EQ(p.v_min_bridge, 0.0);
    EXPECT_EQ(p.k1_shear_bridge, 0.12);
    EXPECT_EQ(p.cot_theta_max_bridge, 3.0);
    EXPECT_EQ(p.nu1_bridge, 0.75);
    EXPECT_EQ(p.k1_fatigue_bridge, 1.0);
    EXPECT_EQ(p.as_min_column_bridge, 0.15);
    EXPECT_EQ(p.as_min_column_lower_bridge, 0.0);
    // Loading a set leaves the version alone.
    EXPECT_EQ(p.version, 1);

    // The same call now gives other joint values: joint_c starts with 0.5 instead of 2.4, and
    // joint_nu falls from 0.7 to 0.0 instead of being 0.75 throughout.
    NAD_Set_Edition_Switch(0);
    Init_NAD_EC2_Parameter_By_Standard(1, &p);
    Expect_Array(p.joint_c, {0.5, 0.4, 0.2, 0.0});
    Expect_Array(p.joint_mu, {0.9, 0.7, 0.6, 0.5});
    Expect_Array(p.joint_nu, {0.7, 0.5, 0.2, 0.0});
    // A null part must simply be ignored; the test passes here if the calls return.
    Init_NAD_EC2_Parameter_By_Standard(1, nullptr);
    Init_NAD_EC2_Parameter(nullptr);
}

TEST(NadEc2, CompareUsesTheToleranceAndSkipsUnreadAndReservedMembers) {
    const NAD_EC2_PARAMS a = Defaults_NadEc2();
    // Each case changes one fresh copy through a plain function pointer, which the lambdas can
    // become because they capture nothing.
    struct Case {
        const char* what;
        void (*change)(NAD_EC2_PARAMS&);
        int differs;
    };
    // The two k_p cases enclose the tolerance: a difference of 0.00009 counts as equal, 0.00011 as
    // different. In the "unread part" case version 0 marks a part that was not read, so even k_p =
    // 9 makes no difference.
    const Case cases[] = {
        {"nothing", [](NAD_EC2_PARAMS&) {}, 0},
        {"double by 0.00009", [](NAD_EC2_PARAMS& b) { b.k_p += 0.00009; }, 0},
        {"double by 0.00011", [](NAD_EC2_PARAMS& b) { b.k_p += 0.00011; }, 1},
        {"array element", [](NAD_EC2_PARAMS& b) { b.K_system[4] = 0.5; }, 1},
        {"bridge stress limit", [](NAD_EC2_PARAMS& b) { b.stress_k_bridge[4] = 0.7; }, 1},
        {"reserved doubles alone", [](NAD_EC2_PARAMS& b) { b.reserved_1 = 5; b.reserved_2 = 6; }, 0},
        {"version alone", [](NAD_EC2_PARAMS& b) { b.version = 20; }, 0},
        {"names alone", [](NAD_EC2_PARAMS& b) { b.exposure_names[1][0] = 'Y'; }, 0},
        {"unread part", [](NAD_EC2_PARAMS& b) { b.version = 0; b.k_p = 9; }, 0},
        {"national flag", [](NAD_EC2_PARAMS& b) { b.national = 1; }, 1},
        {"lambda_c switch", [](NAD_EC2_PARAMS& b) { b.sw_lambda_c = 2; }, 1},
        {"bridge switch", [](NAD_EC2_PARAMS& b) { b.sw_nu1_bridge = 1; }, 1},
        {"three-valued int", [](NAD_EC2_PARAMS& b) { b.three_way = 2; }, 1},
    };
    for (const Case& c : cases) {
        NAD_EC2_PARAMS b = a;
        c.change(b);
        EXPECT_EQ(Compare_NAD_EC2_Parameter(&a, &b), c.differs) << c.what;
        // Swapped arguments must give the same answer, which matters for version 0, set on one
        // side only.
        EXPECT_EQ(Compare_NAD_EC2_Parameter(&b, &a), c.differs) << c.what;
    }
    // A missing part counts as different from a present one, on either side.
    EXPECT_EQ(Compare_NAD_EC2_Parameter(&a, nullptr), 1);
    EXPECT_EQ(Compare_NAD_EC2_Parameter(nullptr, &a), 1);
}

// The copy takes over flags, values and names, but the target keeps its own version and both
// reserved doubles. Source and target get different values in those members, so that a copy of
// them would show.
TEST(NadEc2, CopyKeepsVersionAndReservedDoubles) {
    NAD_EC2_PARAMS src = Defaults_NadEc2();  // the second set keeps a few of its fields
    Init_NAD_EC2_Parameter_By_Standard(1, &src);
    src.national = 1;
    src.three_way = 2;
    src.reserved_1 = 7;
    src.version = 20;
    std::strcpy(src.surface_names[1], "rauh");
    NAD_EC2_PARAMS dst = Defaults_NadEc2();
    dst.reserved_2 = 3;
    Copy_NAD_EC2_Parameter(&dst, &src);
    EXPECT_EQ(dst.version, 1);
    EXPECT_EQ(dst.reserved_1, 0.0);
    EXPECT_EQ(dst.reserved_2, 3.0);
    EXPECT_EQ(dst.national, 1);
    EXPECT_EQ(dst.three_way, 2);
    EXPECT_STREQ(dst.surface_names[1], "rauh");
    // Equal although version and reserved doubles differ, because Compare skips these members.
    EXPECT_EQ(Compare_NAD_EC2_Parameter(&dst, &src), 0);

    NAD_EC2_PARAMS untouched = Defaults_NadEc2();
    Copy_NAD_EC2_Parameter_Checked(&untouched, nullptr);
    Copy_NAD_EC2_Parameter_Checked(nullptr, &src);
    Copy_NAD_EC2_Parameter(&untouched, nullptr);
    const NAD_EC2_PARAMS d = Defaults_NadEc2();
    // Compares bytes rather than calling Compare, so that a change to the version, the names or
    // the reserved doubles would show too.
    EXPECT_EQ(std::memcmp(&untouched, &d, sizeof d), 0);
    Copy_NAD_EC2_Parameter_Checked(&untouched, &src);
    EXPECT_EQ(untouched.national, 1);
}

// The check returns the number of switches out of range. With 1 as second argument it also repairs
// them, with 0 it just counts; the fire factors are set in both modes and do not add to the count.
TEST(NadEc2, SwitchCheckCountsRepairsAndSetsFireFactors) {
    NAD_EC2_PARAMS p = Defaults_NadEc2();
    p.gamma_M_fi = 1.3;
    EXPECT_EQ(Check_NAD_EC2_Switches(&p, 1), 0);
    EXPECT_EQ(p.gamma_M_fi, 1.0);
    EXPECT_EQ(p.k_hsc, 1.1);  // without national rules
    EXPECT_EQ(p.k_m_hsc, 0.95);

    // Five members get values just outside their ranges, for example hsc_class 4 and
    // steel_class_fire 2, which gives the count of 5 below.
    p.sw_v_min = 3;
    p.sw_nu1_bridge = 0;
    p.steel_class_fire = 2;
    p.hsc_class = 4;
    p.three_way = 3;
    p.sw_lambda_c = 7;  // neither counted nor repaired
    // Counting runs on a copy, so p still has its five bad values when the repairing call follows.
    NAD_EC2_PARAMS counted = p;
    EXPECT_EQ(Check_NAD_EC2_Switches(&counted, 0), 5);
    EXPECT_EQ(counted.sw_v_min, 3);
    EXPECT_EQ(Check_NAD_EC2_Switches(&p, 1), 5);
    EXPECT_EQ(p.sw_v_min, 2);
    EXPECT_EQ(p.sw_nu1_bridge, 2);
    EXPECT_EQ(p.steel_class_fire, 0);
    EXPECT_EQ(p.hsc_class, 1);
    // Repair does not mean default here: three_way starts at 0 but is repaired to 1. The other
    // four return to their default values.
    EXPECT_EQ(p.three_way, 1);
    EXPECT_EQ(p.sw_lambda_c, 7);
    EXPECT_EQ(Check_NAD_EC2_Switches(&p, 0), 0);

    // The national flag alone changes k_hsc from 1.1 and k_m_hsc from 0.95 to 1.0, even in
    // counting mode.
    p.national = 1;
    Check_NAD_EC2_Switches(&p, 0);
    EXPECT_EQ(p.k_hsc, 1.0);
    EXPECT_EQ(p.k_m_hsc, 1.0);
    EXPECT_EQ(Check_NAD_EC2_Switches(nullptr, 1), 0);
}

TEST(NadEc2, SetNationalStoresTheFlag) {
    NAD_EC2_PARAMS p = Defaults_NadEc2();
    // Returns the pointer it was given, so null in gives null out.
    EXPECT_EQ(Set_NAD_EC2_National(&p.national, 1), &p.national);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(Set_NAD_EC2_National(nullptr, 1), nullptr);
}

TEST(NadEc2Section, DefaultBodyLines) {
    const std::vector<std::string> lines = Lines_NadEc2(Body_Of(Defaults_NadEc2()));
    // Stops the test on a wrong count, since the checks below index into the lines.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000");
    // The fourth value, 0.000000, is the place of reserved_1.
    EXPECT_EQ(lines[3], " 0.500000 1.000000 2.500000 0.000000 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000");
    // The joint values are written in pairs of c and mu: 0.5 with 0.9, 0.4 with 0.7, 0.2 with 0.6
    // and 0.05 with 0.5.
    EXPECT_EQ(lines[4], " 0.500000 0.900000 0.400000 0.700000 0.200000 0.600000 0.050000 0.500000");
    EXPECT_EQ(lines[7], " 20");
    EXPECT_EQ(lines[8], " 2 0.500000 0.000000");
    EXPECT_EQ(lines[10], " 1 0.500000 0");
    EXPECT_EQ(lines[16], " 0 0");
    EXPECT_EQ(lines[19], " 1 1.100000");
    EXPECT_EQ(lines[25], " 2 2 2");
    // The double blanks belong to the written format; the comparison is by text, so they count.
    EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.650000");
    // The order is superior then inferior for pre, then the same for post: r_sup_pre, r_inf_pre,
    // r_sup_post, r_inf_post.
    EXPECT_EQ(lines[28], " 1.050000 0.950000 1.100000 0.900000");
    EXPECT_EQ(lines[29], " 200.000000 1.000000");
    EXPECT_EQ(Body_Of(Defaults_NadEc2()).back(), '\n');
    EXPECT_EQ(Written([](FILE* f) { Write_NAD_EC2_Parameter(f, nullptr); }), "");
}

TEST(NadEc2Section, DefaultsReadBackEqualWithTheCurrentVersion) {
    int result = 0;
    const NAD_EC2_PARAMS d = Defaults_NadEc2();
    const NAD_EC2_PARAMS p = Read_Back_NadEc2(Body_Of(d), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.version, NAD_EC2_VERSION);
    EXPECT_EQ(Compare_NAD_EC2_Parameter(&p, &d), 0);
    EXPECT_STREQ(p.situation_names[1], "Ermüdung"_ct);
}

TEST(NadEc2Section, ChangedPartReadsBackEqual) {
    // The second set differs from the defaults in most members; the rest is changed here.
    NAD_EC2_PARAMS in = Defaults_NadEc2();  // the second set keeps a few of its fields
    Init_NAD_EC2_Parameter_By_Standard(1, &in);
    in.national = 1;
    in.three_way = 2;
    in.sw_lambda_c = 2;
    in.steel_class_fire = 1;
    in.hsc_class = 3;
    in.reserved_1 = 0.125;
    in.reserved_2 = -4.5;
    in.gamma_s[2] = 1.2;
    in.gamma_s_bridge[1] = 1.1;
    in.stress_k_bridge[1] = 0.55;
    in.r_sup_post = 1.2;
    in.k_hsc = 1.0;   // national rules: the check sets both to 1.0
    in.k_m_hsc = 1.0;
    in.theta0_denominator = 150;
    in.c_lrd_c = 0.16;
    in.gamma_c_ser = 1.1;  // version 20 keeps the serviceability factors
    int result = 0;
    const NAD_EC2_PARAMS out = Read_Back_NadEc2(Body_Of(in), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Compare_NAD_EC2_Parameter(&out, &in), 0);
    // Compare skips the reserved doubles, so their round trip needs checks of its own.
    EXPECT_EQ(out.reserved_1, 0.125);
    EXPECT_EQ(out.reserved_2, -4.5);
    EXPECT_EQ(out.gamma_c_ser, 1.1);
    EXPECT_EQ(out.k4_crack, 1.0 / 3.6);  // every decimal the value needs, not six
}

TEST(NadEc2Section, VersionSixIsUpgraded) {
    NAD_EC2_PARAMS in = Defaults_NadEc2();
    in.v_min = 0.035;
    in.nu_shear = 0.7;
    in.nu_l_shear = 0.45;
    in.gamma_c_bridge[0] = 1.7;  // not in a version 6 body
    const NAD_EC2_PARAMS p = Read_Back_NadEc2(Body_Of_Version(in, 6));
    EXPECT_EQ(p.version, 6);
    EXPECT_DOUBLE_EQ(p.v_min, 0.0525);  // 0.035 x 1.5
    // The torsion values have no place in this version and are taken over from the shear values
    // 0.7 and 0.45.
    EXPECT_EQ(p.nu_torsion, 0.7);
    EXPECT_EQ(p.nu_l_torsion, 0.45);
    EXPECT_EQ(p.gamma_c_ser, 1.0);
    EXPECT_EQ(p.gamma_s_ser, 1.0);
    Expect_Array(p.gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
    Expect_Array(p.gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    // Without national rules the upgrade sets the four scatter factors to 1.0 and not to the
    // defaults such as 1.05.
    EXPECT_EQ(p.r_sup_pre, 1.0);
    EXPECT_EQ(p.r_sup_post, 1.0);
    EXPECT_EQ(p.r_inf_pre, 1.0);
    EXPECT_EQ(p.r_inf_post, 1.0);
}

TEST(NadEc2Section, VersionFourteenWithNationalRulesGetsTheGermanBridgeValues) {
    NAD_EC2_PARAMS in = Defaults_NadEc2();
    in.national = 1;
    in.gamma_c_ser = 1.2;  // versions up to 13 set both serviceability factors to 1.0
    in.stress_k_bridge[0] = 0.5;
    const NAD_EC2_PARAMS p = Read_Back_NadEc2(Body_Of_Version(in, 14));
    EXPECT_EQ(p.version, 14);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(p.gamma_c_ser, 1.2);
    EXPECT_EQ(Read_Back_NadEc2(Body_Of_Version(in, 13)).gamma_c_ser, 1.0);
    EXPECT_EQ(p.cot_theta_max_bridge, 1.75);
    EXPECT_EQ(p.nu1_bridge, 0.75);
    EXPECT_EQ(p.sw_nu1_bridge, 1);
    EXPECT_EQ(p.sw_v_min_bridge, 2);
    EXPECT_EQ(p.as_min_column_bridge, 0.15);
    EXPECT_EQ(p.as_min_column_lower_bridge, 0.003);
    EXPECT_EQ(p.c_rd_c_bridge, 0.15);
    EXPECT_EQ(p.k1_shear_bridge, 0.12);
    Expect_Array(p.stress_k_bridge, {0.6, 0.45, 0.8, 1.0, 0.65});
    // The last factor is 1.3 here; without national rules the upgrade gives 1.2.
    Expect_Array(p.gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
    Expect_Array(p.gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    EXPECT_EQ(p.r_sup_pre, 1.05);
    EXPECT_EQ(p.r_inf_pre, 0.95);
    EXPECT_EQ(p.r_sup_post, 1.10);
    EXPECT_EQ(p.r_inf_post, 0.90);
    // National rules: the check sets k and k_m of EN 1992-1-2 to 1.0.
    EXPECT_EQ(p.k_hsc, 1.0);
    EXPECT_EQ(p.k_m_hsc, 1.0);
}

TEST(NadEc2Section, NationalVersionsFifteenAndSixteenKeepWhatTheyCarry) {
    NAD_EC2_PARAMS in = Defaults_NadEc2();
    in.national = 1;
    in.cot_theta_max_bridge = 2.0;  // carried from version 15
    in.stress_k_bridge[0] = 0.5;    // carried from version 16
    const NAD_EC2_PARAMS v15 = Read_Back_NadEc2(Body_Of_Version(in, 15));
    EXPECT_EQ(v15.cot_theta_max_bridge, 2.0);
    EXPECT_EQ(v15.stress_k_bridge[0], 0.6);
    const NAD_EC2_PARAMS v16 = Read_Back_NadEc2(Body_Of_Version(in, 16));
    EXPECT_EQ(v16.stress_k_bridge[0], 0.5);
    EXPECT_EQ(v16.gamma_c_bridge[3], 1.3);
    // From version 17 on nothing is upgraded: the values read stay.
    in.gamma_c_bridge[3] = 1.25;
    in.r_sup_pre = 1.02;
    const NAD_EC2_PARAMS v17 = Read_Back_NadEc2(Body_Of_Version(in, 17));
    EXPECT_EQ(v17.gamma_c_bridge[3], 1.25);
    EXPECT_EQ(v17.r_sup_pre, 1.02);
}

TEST(NadEc2Section, FireFactorPlacesOfVersionsNineteenAndTwenty) {
    NAD_EC2_PARAMS in = Defaults_NadEc2();
    in.K_system[0] = 1.25;           // line 12 follows line 11 and γM,fi of version 19
    in.theta0_denominator = 150.0;   // line 30
    // Version 21 has the layout of 20 with a higher number: the reader accepts it and keeps the
    // number.
    for (int v : {19, 20, 21}) {
        int result = 0;
        const NAD_EC2_PARAMS p = Read_Back_NadEc2(Body_Of_Version(in, v), &result);
        EXPECT_EQ(result, 1) << v;
        EXPECT_EQ(p.version, v);
        EXPECT_EQ(p.K_system[0], 1.25) << v;
        EXPECT_EQ(p.theta0_denominator, 150.0) << v;
        EXPECT_EQ(p.gamma_M_fi, 1.0) << v;
    }
    // Version 18 carries the denominator only.
    const NAD_EC2_PARAMS v18 = Read_Back_NadEc2(Body_Of_Version(in, 18));
    EXPECT_EQ(v18.version, 18);
    EXPECT_EQ(v18.theta0_denominator, 150.0);
}

namespace {

// Replaces the value number `index` (0-based) of a body line by a word.
std::string Replace_Value(const std::string& line, int index, const std::string& word) {
    // Splits at white space and puts one blank before each value, so double blanks in the line
    // shrink to one. An index past the last value throws through at().
    std::istringstream in(line);
    std::vector<std::string> values;
    for (std::string v; in >> v;) values.push_back(v);
    values.at(index) = word;
    std::string out;
    for (const std::string& v : values) out += " " + v;
    return out;
}

// Undoes Lines_NadEc2: each line gets its newline back, the last one included.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

} // namespace

TEST(NadEc2Section, VersionTwelveTakesAnyTokenInItsThreePlaces) {
    NAD_EC2_PARAMS in = Defaults_NadEc2();
    in.unshown_coefficient = 0.75;  // line 24, the last of version 12
    in.beta2 = 0.3;                 // line 15 behind the tokens
    std::vector<std::string> lines = Lines_NadEc2(Body_Of_Version(in, 12));
    ASSERT_EQ(lines.size(), 24u);
    lines[3] = Replace_Value(lines[3], 3, "reserviert");
    lines[8] = Replace_Value(lines[8], 2, "x");
    // Both calls swap one word for one value, so the index 5 still fits after index 4 was
    // replaced.
    lines[14] = Replace_Value(Replace_Value(lines[14], 4, "gc"), 5, "gs");
    int result = 0;
    const NAD_EC2_PARAMS p = Read_Back_NadEc2(Join(lines), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.version, 12);
    EXPECT_EQ(p.unshown_coefficient, 0.75);
    // Comes out right only if the two words before it were each skipped as one value.
    EXPECT_EQ(p.beta2, 0.3);
    // The words leave 0.0 behind, not the junk bytes the struct was filled with.
    EXPECT_EQ(p.reserved_1, 0.0);
    EXPECT_EQ(p.reserved_2, 0.0);
    EXPECT_EQ(p.gamma_c_ser, 1.0);
}

TEST(NadEc2Section, WordInPlaceOfTheReservedDoubleFailsAfterLineEight) {
    std::vector<std::string> lines = Lines_NadEc2(Body_Of(Defaults_NadEc2()));
    lines[3] = Replace_Value(lines[3], 3, "reserviert");
    lines[0] = Replace_Value(lines[0], 0, "1");  // read before the failure: kept
    lines[8] = Replace_Value(lines[8], 1, "0.44");  // line 9: never read
    // Starts at 1 so that the 0 expected below must come from the reader.
    int result = 1;
    const NAD_EC2_PARAMS p = Read_Back_NadEc2(Join(lines), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p.version, 0);
    EXPECT_EQ(p.sw_redist_k2, 1);
    EXPECT_EQ(p.nu1_l, 0.5);
}

TEST(NadEc2Section, BodyEndingInsideLineSixteenKeepsWhatWasRead) {
    NAD_EC2_PARAMS in = Defaults_NadEc2();
    in.beta1 = 0.2;        // line 15
    in.gamma_c[0] = 1.4;   // line 16, first pair
    in.gamma_c[2] = 1.45;  // line 16, not reached
    in.alpha_lcc = 0.8;    // line 19
    std::vector<std::string> lines = Lines_NadEc2(Body_Of(in));
    lines.resize(16);
    // The line starts with a blank, so the inner find gives the second blank and the outer one the
    // third; cutting there turns " a b c" into " a b".
    lines[15] = lines[15].substr(0, lines[15].find(' ', 1 + lines[15].find(' ', 1)));  // two values
    int result = 1;
    const NAD_EC2_PARAMS p = Read_Back_NadEc2(Join(lines), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p.version, 0);
    EXPECT_EQ(p.beta1, 0.2);
    EXPECT_EQ(p.gamma_c[0], 1.4);
    // The default and not the 1.45 of the file: members behind the break keep the values set
    // before reading began.
    EXPECT_EQ(p.gamma_c[2], 1.5);
    EXPECT_EQ(p.alpha_lcc, 0.85);
    EXPECT_EQ(p.stress_k_bridge[0], 0.6);
    EXPECT_EQ(p.r_sup_pre, 1.05);  // no upgrade after a failed read
}

TEST(NadEc2Section, FailedBodyLeavesTheFileWhereItBegan) {
    // A block of the old collection without EC2 values: the next sub-block line must
    // still begin with its blank.
    const std::string block = " 20\n 1.5 1.5\n EC5 Parameter\n 17\n";
    TextFile file(block);
    NAD_EC2_PARAMS p;
    EXPECT_EQ(Read_NAD_EC2_Parameter(file.get(), &p), 0);
    EXPECT_EQ(p.version, 0);
    // The 20 that begins the foreign block was taken for the first switch and stays there after
    // the failure.
    EXPECT_EQ(p.sw_redist_k2, 20);
    // The file position is back at the start of the block, so the caller can try the same lines as
    // something else.
    EXPECT_EQ(file.Rest(), block);
}

TEST(NadEc2Section, VersionZeroAndNegativeReadTheFirstEightLines) {
    for (int v : {0, -3}) {
        NAD_EC2_PARAMS in = Defaults_NadEc2();
        in.v_min = 0.04;
        std::vector<std::string> lines = Lines_NadEc2(Body_Of_Version(in, v));
        // Each later line needs at least version 1, so eight lines are left.
        ASSERT_EQ(lines.size(), 8u);
        lines.push_back(" nicht gelesen");
        int result = 0;
        const NAD_EC2_PARAMS p = Read_Back_NadEc2(Join(lines), &result);
        EXPECT_EQ(result, 1) << v;
        EXPECT_EQ(p.version, v);
        // 0.04 x 1.5 = 0.06; the small margin allows for rounding in the product.
        EXPECT_NEAR(p.v_min, 0.06, 1e-12);  // upgraded like every version up to 6
        EXPECT_EQ(p.r_sup_pre, 1.0);
    }
}

TEST(NadEc2Section, NullFileOrPartChangesNothing) {
    NAD_EC2_PARAMS p = Defaults_NadEc2();
    p.k_p = 9;
    EXPECT_EQ(Read_NAD_EC2_Parameter(nullptr, &p), 0);
    EXPECT_EQ(p.k_p, 9);
    // Unlike a failed body, a null file leaves even the version as it was.
    EXPECT_EQ(p.version, 1);
    TextFile file(Body_Of(Defaults_NadEc2()));
    EXPECT_EQ(Read_NAD_EC2_Parameter(file.get(), nullptr), 0);
}

TEST(NadEc2Section, CarriageReturnsAreRead) {
    std::string body;
    // Puts a carriage return before each newline, as in files with Windows line ends.
    for (const std::string& line : Lines_NadEc2(Body_Of(Defaults_NadEc2()))) body += line + "\r\n";
    int result = 0;
    const NAD_EC2_PARAMS p = Read_Back_NadEc2(body, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.version, 20);
}

TEST(NadEc2Section, VerboseLines) {
    NAD_Verbose = 1;
    testing::internal::CaptureStdout();
    Read_Back_NadEc2(Body_Of(Defaults_NadEc2()));
    // The third value is not a number, so this read fails and gives the second line of output,
    // which has blanks in place of the version.
    Read_Back_NadEc2(" 2 2 x\n");
    const std::string out = testing::internal::GetCapturedStdout();
    // The flag is global; left at 1 it would make later reads in this process print as well.
    NAD_Verbose = 0;
    EXPECT_EQ(out, " EC2: version=20  (ok)\n EC2:              (failed)\n");
}
