/*
 * Checks the defaults, text form, comparison and copying of the EC5 national-annex record, with
 * most weight on reading sections of versions -1 to 18. Body builds a section of a given version,
 * and Field_Cases says for each listed field whether its value then comes from the file, the
 * defaults or the national flag; one test runs the two against each other. Read_Back_NadEc5 lets
 * the reader start from foreign values, and Same compares whole records byte by byte. NAD_Verbose
 * is a shared global that a test turns on just around its reads.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "nad_ec5.h"
#include "nad_parameter_set.h"
#include "nad_test_files.h"

using nadtest::TextFile;
using nadtest::Written;

namespace {

NAD_EC5_PARAMS Defaults_NadEc5() {
    NAD_EC5_PARAMS p;
    std::memset(&p, 0, sizeof p);
    Init_NAD_EC5_Parameter(&p);
    return p;
}

// Every field away from its default, with values that survive the writer's formats.
NAD_EC5_PARAMS Distinct_NadEc5() {
    // Based on the defaults, so the version stays 17 and a written section can be read back to the
    // same record. The kmod values keep to two decimals because the writer prints them so: 0.515
    // would not come back.
    NAD_EC5_PARAMS p = Defaults_NadEc5();
    p.national = 1;
    p.table_na1 = 1;
    p.na11 = 1;
    p.gamma_M_lvl_plywood_osb = 1.21;
    p.gamma_M_particleboard = 1.31;
    p.gamma_M_hard_fibreboard = 1.32;
    p.gamma_M_medium_fibreboard = 1.33;
    p.gamma_M_mdf = 1.34;
    p.gamma_M_soft_fibreboard = 1.35;
    p.gamma_M_connections = 1.36;
    p.gamma_M_nail_plates = 1.26;
    p.gamma_M_steel_in_connections = 1.37;
    p.gamma_M_gypsum_board = 1.38;
    p.table_na4 = 1;
    p.table_na15 = 1;
    p.threaded_rods = 1;
    p.lateral_torsional_buckling = 1;
    p.simplified_method = 1;
    p.kmod_short_mean = 1;
    p.spare_int = 7;
    p.gamma_M_solid_timber = 1.40;
    p.gamma_M_glulam = 1.41;
    p.gamma_M_accidental = 1.05;
    p.gamma_M_fire = 1.10;
    // Rows are the load durations, columns the service classes, as in the record: 0.62 goes to
    // kmod[1][1]. The memcpy below relies on this array having the same shape and element type as
    // the member.
    const double kmod[5][3] = {
        {0.51, 0.52, 0.53}, {0.61, 0.62, 0.63}, {0.71, 0.72, 0.73}, {0.81, 0.82, 0.83}, {0.91, 0.92, 0.93}};
    std::memcpy(p.kmod, kmod, sizeof kmod);
    p.kdef[0] = 0.65;
    p.kdef[1] = 0.85;
    p.kdef[2] = 2.1;
    // Gives 100, 101, 110, 111, 120 and 121: the tens tell the row and the units the column, so
    // exchanged entries are noticed.
    for (int w = 0; w < 3; ++w)
        for (int c = 0; c < 2; ++c) p.deflection_limits[w][c] = 100 + 10 * w + c;
    p.kcr_rule = 2;
    p.w_net_fin_combination = 2;
    p.kcr_solid_glulam = 0.5;
    p.kcr_other = 0.9;
    p.na20 = 1;
    p.na21 = 1;
    p.na_8_1_6 = 1;
    p.na7 = 1;
    p.k_shape_coefficient = 0.25;
    p.k_shape_max = 1.7;
    p.glulam_slenderness_factor = 1.1;
    p.gamma_M_clt = 1.45;
    return p;
}

// Records and bytes compare whole: both come from zeroed storage, so the padding agrees.
bool Same(const NAD_EC5_PARAMS& a, const NAD_EC5_PARAMS& b) {
    // There is no tolerance: a difference in the last bit of a double counts, and so do version,
    // spare_int and gamma_M_fire, which Compare_NAD_EC5_Parameter ignores.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Returns the record also after a failed read, so callers can inspect what was stored up to that
// point. The reader's status, 1 for success and 0 for failure, goes to result if one is given.
// With positioned 1 the text begins at the version record; with 0 the reader first looks for the
// EC5 heading.
NAD_EC5_PARAMS Read_Back_NadEc5(const std::string& text, int positioned, int* result = nullptr) {
    NAD_EC5_PARAMS p = Distinct_NadEc5(); // the reader must start from the defaults itself
    TextFile file(text);
    const int r = Read_NAD_EC5_Parameter(file.get(), &p, positioned);
    if (result) *result = r;
    return p;
}

// The section of the defaults, byte for byte.
const char* const kDefaultSection_NadEc5 =
    " 17\n"
    " 0\n"
    " 0\n"
    " 0 0.670000 0.670000 1.000000\n"
    " 0\n"
    " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
    " 1.300000 1.300000\n"
    " 0\n"
    " 0\n"
    " 0\n"
    " 0 0\n"
    " 0 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
    " 0  \n"
    " 0  \n"
    " 0  \n"
    " 0  \n"
    " 0.150000 2.000000 1.000000\n"
    " 1.300000 \n";

} // namespace

TEST(NadEc5, DefaultsOfEveryField) {
    const NAD_EC5_PARAMS p = Defaults_NadEc5();
    // Integers are cast to double to fit one table. They are small enough to be exact, so the
    // EXPECT_EQ below needs no tolerance for them.
    struct Row { const char* field; double got; double want; };
    const std::vector<Row> rows = {
        {"national", double(p.national), 0},
        {"version", double(p.version), 17},
        {"table_na1", double(p.table_na1), 0},
        {"na11", double(p.na11), 0},
        {"gamma_M_lvl_plywood_osb", p.gamma_M_lvl_plywood_osb, 1.2},
        {"gamma_M_particleboard", p.gamma_M_particleboard, 1.3},
        {"gamma_M_hard_fibreboard", p.gamma_M_hard_fibreboard, 1.3},
        {"gamma_M_medium_fibreboard", p.gamma_M_medium_fibreboard, 1.3},
        {"gamma_M_mdf", p.gamma_M_mdf, 1.3},
        {"gamma_M_soft_fibreboard", p.gamma_M_soft_fibreboard, 1.3},
        {"gamma_M_connections", p.gamma_M_connections, 1.3},
        {"gamma_M_nail_plates", p.gamma_M_nail_plates, 1.25},
        {"gamma_M_steel_in_connections", p.gamma_M_steel_in_connections, 1.3},
        {"gamma_M_gypsum_board", p.gamma_M_gypsum_board, 1.3},
        {"table_na4", double(p.table_na4), 0},
        {"table_na15", double(p.table_na15), 0},
        {"threaded_rods", double(p.threaded_rods), 0},
        {"lateral_torsional_buckling", double(p.lateral_torsional_buckling), 0},
        {"simplified_method", double(p.simplified_method), 0},
        {"kmod_short_mean", double(p.kmod_short_mean), 0},
        {"spare_int", double(p.spare_int), 1},
        {"gamma_M_solid_timber", p.gamma_M_solid_timber, 1.3},
        {"gamma_M_glulam", p.gamma_M_glulam, 1.3},
        {"gamma_M_accidental", p.gamma_M_accidental, 1.0},
        {"gamma_M_fire", p.gamma_M_fire, 1.0},
        {"kmod staendig NKL1", p.kmod[NAD_EC5_STAENDIG][0], 0.6},
        {"kmod staendig NKL2", p.kmod[NAD_EC5_STAENDIG][1], 0.6},
        {"kmod staendig NKL3", p.kmod[NAD_EC5_STAENDIG][2], 0.5},
        {"kmod lang NKL1", p.kmod[NAD_EC5_LANG][0], 0.7},
        {"kmod lang NKL2", p.kmod[NAD_EC5_LANG][1], 0.7},
        {"kmod lang NKL3", p.kmod[NAD_EC5_LANG][2], 0.55},
        {"kmod mittel NKL1", p.kmod[NAD_EC5_MITTEL][0], 0.8},
        {"kmod mittel NKL2", p.kmod[NAD_EC5_MITTEL][1], 0.8},
        {"kmod mittel NKL3", p.kmod[NAD_EC5_MITTEL][2], 0.65},
        {"kmod kurz NKL1", p.kmod[NAD_EC5_KURZ][0], 0.9},
        {"kmod kurz NKL2", p.kmod[NAD_EC5_KURZ][1], 0.9},
        {"kmod kurz NKL3", p.kmod[NAD_EC5_KURZ][2], 0.7},
        {"kmod sehr kurz NKL1", p.kmod[NAD_EC5_SEHR_KURZ][0], 1.1},
        {"kmod sehr kurz NKL2", p.kmod[NAD_EC5_SEHR_KURZ][1], 1.1},
        {"kmod sehr kurz NKL3", p.kmod[NAD_EC5_SEHR_KURZ][2], 0.9},
        {"kdef NKL1", p.kdef[0], 0.6},
        {"kdef NKL2", p.kdef[1], 0.8},
        {"kdef NKL3", p.kdef[2], 2.0},
        {"w_inst beam", p.deflection_limits[NAD_EC5_W_INST][NAD_EC5_BEAM], 300},
        {"w_inst cantilever", p.deflection_limits[NAD_EC5_W_INST][NAD_EC5_CANTILEVER], 150},
        {"w_fin beam", p.deflection_limits[NAD_EC5_W_FIN][NAD_EC5_BEAM], 200},
        {"w_fin cantilever", p.deflection_limits[NAD_EC5_W_FIN][NAD_EC5_CANTILEVER], 100},
        {"w_net_fin beam", p.deflection_limits[NAD_EC5_W_NET_FIN][NAD_EC5_BEAM], 300},
        {"w_net_fin cantilever", p.deflection_limits[NAD_EC5_W_NET_FIN][NAD_EC5_CANTILEVER], 150},
        {"kcr_rule", double(p.kcr_rule), 1},
        {"w_net_fin_combination", double(p.w_net_fin_combination), 1},
        {"kcr_solid_glulam", p.kcr_solid_glulam, 0.67},
        {"kcr_other", p.kcr_other, 1.0},
        {"na20", double(p.na20), 0},
        {"na21", double(p.na21), 0},
        {"na_8_1_6", double(p.na_8_1_6), 0},
        {"na7", double(p.na7), 0},
        {"k_shape_coefficient", p.k_shape_coefficient, 0.15},
        {"k_shape_max", p.k_shape_max, 2.0},
        {"glulam_slenderness_factor", p.glulam_slenderness_factor, 1.0},
        {"gamma_M_clt", p.gamma_M_clt, 1.3},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.field;
    EXPECT_EQ(Init_NAD_EC5_Parameter(nullptr), nullptr);
}

// Pins the format down to the blanks: the switch records near the end carry two spaces before the
// line break, and the same factor can appear with six decimals in one record and two in another,
// such as 1.300000 and 1.30.
TEST(NadEc5, DefaultSectionIsWrittenByteForByte) {
    const NAD_EC5_PARAMS p = Defaults_NadEc5();
    const std::string text = Written([&](FILE* f) { Write_NAD_EC5_Parameter(f, &p); });
    EXPECT_EQ(text, kDefaultSection_NadEc5);
    // 24 lines: records 18 to 22 share one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
}

TEST(NadEc5, WriterIgnoresNullFileAndPart) {
    const NAD_EC5_PARAMS p = Defaults_NadEc5();
    Write_NAD_EC5_Parameter(nullptr, &p);
    EXPECT_EQ(Written([](FILE* f) { Write_NAD_EC5_Parameter(f, nullptr); }), "");
}

TEST(NadEc5, WriterAlwaysWritesVersion17AndTheKcrLeftover) {
    NAD_EC5_PARAMS p = Defaults_NadEc5();
    // A record that came from an older section is still written as version 17, whatever its own
    // version says.
    p.version = 9;
    p.kcr_rule = 2;
    p.kcr_solid_glulam = 0.5;
    p.kcr_other = 0.9;
    std::string text = Written([&](FILE* f) { Write_NAD_EC5_Parameter(f, &p); });
    EXPECT_EQ(text.substr(0, 4), " 17\n");
    // Record 4: 1 only for kcr rule 0, then kcr of solid timber twice and kcr other.
    EXPECT_NE(text.find("\n 0 0.500000 0.500000 0.900000\n"), std::string::npos) << text;
    // Rule 0 turns the first number of record 4 into 1, while rule 2 gave 0 above. The newline at
    // the front of the searched text ties the match to the start of a line.
    p.kcr_rule = 0;
    text = Written([&](FILE* f) { Write_NAD_EC5_Parameter(f, &p); });
    EXPECT_NE(text.find("\n 1 0.500000 0.500000 0.900000\n"), std::string::npos) << text;
}

TEST(NadEc5, DefaultsReadBackEqual) {
    int result = 0;
    const NAD_EC5_PARAMS p = Read_Back_NadEc5(kDefaultSection_NadEc5, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Same(p, Defaults_NadEc5()));
    EXPECT_EQ(p.version, 17);
}

TEST(NadEc5, EveryFieldSurvivesWriteAndRead) {
    // Apart from the version no field has its default value, so a field that the writer drops or
    // the reader skips comes back as the default and breaks the equality. The flag is part of this
    // section's text and survives too, unlike in the EC3 section.
    const NAD_EC5_PARAMS in = Distinct_NadEc5();
    const std::string text = Written([&](FILE* f) { Write_NAD_EC5_Parameter(f, &in); });
    const NAD_EC5_PARAMS out = Read_Back_NadEc5(text, 1);
    EXPECT_TRUE(Same(in, out)) << text;
}

namespace {

// A section body of `version` whose values differ from the defaults; the switches that
// the reader would derive for an older section carry the opposite of the flag, so that
// read and derived values can be told apart.
std::string Body(int version, int national) {
    // Version and flag lead the section, and the records after them accumulate: from version 1 up,
    // a body also holds the records of the lower versions. Version -1 passes none of the tests
    // below and gets just a blank line.
    std::string s = " " + std::to_string(version) + "\n " + std::to_string(national) + "\n";
    // Version 0 is a form of its own, with one real after the flag and none of the later records.
    // No listed field takes the 2.5; for version 0 the expectations are the defaults and the
    // values derived from the flag.
    if (version == 0) return s + " 2.5\n";
    if (version >= 1) s += " 1\n 1 0.50 0.50 0.90\n";
    if (version >= 2) s += " 1\n";
    // 9.9, 9.8 and 9.7 stand where the written section repeats the factors for solid timber,
    // glulam and the accidental case. Such values would show at once if the reader stored them.
    if (version >= 3) s += " 9.9 9.8 1.21 1.31 1.32 1.33\n 1.34 1.35 1.36 1.26 9.7\n 1.37 1.38\n 1\n";
    if (version >= 4) s += " 1\n";
    if (version >= 5) s += " 1\n";
    if (version >= 6) s += " 1 1\n";
    // The kmod lines hold one service class each, with five load durations, and kdef follows. The
    // limits are three beam values, then three cantilever values, in the order w_inst, w_fin,
    // w_net_fin. The last line stays open because versions 8 to 10 append to it.
    if (version >= 7)
        s += " 1 1.40 1.41 1.05\n"
             " 0.61 0.71 0.81 0.91 1.11\n"
             " 0.62 0.72 0.82 0.92 1.12\n"
             " 0.51 0.56 0.66 0.71 0.91\n"
             " 0.65 0.85 2.10\n"
             " 301 201 302 151 101 152";
    if (version >= 8) s += " 2 0.50 0.90";
    if (version >= 9) s += " 2";
    if (version >= 10) s += " 7 1.10";
    // Closes the line that versions 7 to 10 share. Below 7 it leaves a blank line at the very end
    // of the section, which must not disturb the reader.
    s += "\n";
    const std::string opposite = national ? " 0  \n" : " 1  \n";
    // One switch per version: version 12 gets two lines, NA.21 and NA.20. With flag 1 they hold 0,
    // so a reader that derived them instead would give 1.
    for (int v = 11; v <= 14; ++v)
        if (version >= v) s += opposite; // NA.21, NA.20, NA.8.1.6, NA.7
    // The k_shape values and the slenderness factor share one line, so the line break waits for
    // both: version 15 ends it after two numbers, version 16 after three.
    if (version >= 15) s += " 0.250000 1.700000";
    if (version >= 16) s += " 1.100000";
    if (version >= 15) s += "\n";
    if (version >= 17) s += " 1.450000 \n";
    return s;
}

// One expectation: a section of version v should give in_file if v >= since, and absent(flag)
// otherwise. For na7, since is 14, so with flag 1 a version 12 section gives 1, taken from the
// flag, and a version 14 section gives the 0 that Body() wrote.
struct FieldCase {
    const char* field;
    int since;                                   // first version that carries the field
    std::function<double(const NAD_EC5_PARAMS&)> get;
    double in_file;                              // value of Body()
    std::function<double(int national)> absent;  // value when the section is older
};

// For fields whose fallback does not depend on the flag. The value is captured by copy, so the
// returned function can outlive the call.
std::function<double(int)> Stays(double v) {
    return [v](int) { return v; };
}
// A national-annex switch that an older section takes from the flag.
std::function<double(int)> From_Flag() {
    return [](int national) { return national ? 1.0 : 0.0; };
}
// Has to agree with the switch lines that Body() writes: flag 1 gives 0, flag 0 gives 1.
double Opposite(int national) { return national ? 0.0 : 1.0; }

std::vector<FieldCase> Field_Cases(int national) {
    using P = const NAD_EC5_PARAMS&;
    // The kmod rows are samples that show the transposition: 0.71 is the second number in the
    // first kmod line and must arrive in kmod[1][0]; stored line by line it would land in
    // kmod[0][1]. The switches follow the order of the file, where NA.21 comes one version before
    // NA.20.
    return {
        {"table_na1", 1, [](P p) { return double(p.table_na1); }, 1, Stays(0)},
        {"na11", 2, [](P p) { return double(p.na11); }, 1, Stays(0)},
        {"gamma_M_lvl_plywood_osb", 3, [](P p) { return p.gamma_M_lvl_plywood_osb; }, 1.21, Stays(1.2)},
        {"gamma_M_particleboard", 3, [](P p) { return p.gamma_M_particleboard; }, 1.31, Stays(1.3)},
        {"gamma_M_hard_fibreboard", 3, [](P p) { return p.gamma_M_hard_fibreboard; }, 1.32, Stays(1.3)},
        {"gamma_M_medium_fibreboard", 3, [](P p) { return p.gamma_M_medium_fibreboard; }, 1.33, Stays(1.3)},
        {"gamma_M_mdf", 3, [](P p) { return p.gamma_M_mdf; }, 1.34, Stays(1.3)},
        {"gamma_M_soft_fibreboard", 3, [](P p) { return p.gamma_M_soft_fibreboard; }, 1.35, Stays(1.3)},
        {"gamma_M_connections", 3, [](P p) { return p.gamma_M_connections; }, 1.36, Stays(1.3)},
        {"gamma_M_nail_plates", 3, [](P p) { return p.gamma_M_nail_plates; }, 1.26, Stays(1.25)},
        {"gamma_M_steel_in_connections", 3, [](P p) { return p.gamma_M_steel_in_connections; }, 1.37, Stays(1.3)},
        {"gamma_M_gypsum_board", 3, [](P p) { return p.gamma_M_gypsum_board; }, 1.38, Stays(1.3)},
        {"table_na4", 3, [](P p) { return double(p.table_na4); }, 1, Stays(0)},
        {"table_na15", 4, [](P p) { return double(p.table_na15); }, 1, Stays(0)},
        {"threaded_rods", 5, [](P p) { return double(p.threaded_rods); }, 1, Stays(0)},
        {"lateral_torsional_buckling", 6, [](P p) { return double(p.lateral_torsional_buckling); }, 1, Stays(0)},
        {"simplified_method", 6, [](P p) { return double(p.simplified_method); }, 1, Stays(0)},
        {"kmod_short_mean", 7, [](P p) { return double(p.kmod_short_mean); }, 1, Stays(0)},
        // The six-decimal copies in the older records (9.9, 9.8, 9.7) are never taken.
        {"gamma_M_solid_timber", 7, [](P p) { return p.gamma_M_solid_timber; }, 1.40, Stays(1.3)},
        {"gamma_M_glulam", 7, [](P p) { return p.gamma_M_glulam; }, 1.41, Stays(1.3)},
        {"gamma_M_accidental", 7, [](P p) { return p.gamma_M_accidental; }, 1.05, Stays(1.0)},
        // kmod is stored one record per service class: read transposed.
        {"kmod staendig NKL1", 7, [](P p) { return p.kmod[0][0]; }, 0.61, Stays(0.6)},
        {"kmod lang NKL1", 7, [](P p) { return p.kmod[1][0]; }, 0.71, Stays(0.7)},
        {"kmod sehr kurz NKL1", 7, [](P p) { return p.kmod[4][0]; }, 1.11, Stays(1.1)},
        {"kmod staendig NKL2", 7, [](P p) { return p.kmod[0][1]; }, 0.62, Stays(0.6)},
        {"kmod kurz NKL2", 7, [](P p) { return p.kmod[3][1]; }, 0.92, Stays(0.9)},
        {"kmod lang NKL3", 7, [](P p) { return p.kmod[1][2]; }, 0.56, Stays(0.55)},
        {"kmod sehr kurz NKL3", 7, [](P p) { return p.kmod[4][2]; }, 0.91, Stays(0.9)},
        {"kdef NKL1", 7, [](P p) { return p.kdef[0]; }, 0.65, Stays(0.6)},
        {"kdef NKL3", 7, [](P p) { return p.kdef[2]; }, 2.10, Stays(2.0)},
        {"w_inst beam", 7, [](P p) { return p.deflection_limits[0][0]; }, 301, Stays(300)},
        {"w_fin beam", 7, [](P p) { return p.deflection_limits[1][0]; }, 201, Stays(200)},
        {"w_net_fin beam", 7, [](P p) { return p.deflection_limits[2][0]; }, 302, Stays(300)},
        {"w_inst cantilever", 7, [](P p) { return p.deflection_limits[0][1]; }, 151, Stays(150)},
        {"w_fin cantilever", 7, [](P p) { return p.deflection_limits[1][1]; }, 101, Stays(100)},
        {"w_net_fin cantilever", 7, [](P p) { return p.deflection_limits[2][1]; }, 152, Stays(150)},
        {"kcr_rule", 8, [](P p) { return double(p.kcr_rule); }, 2, Stays(1)},
        {"kcr_solid_glulam", 8, [](P p) { return p.kcr_solid_glulam; }, 0.5, Stays(0.67)},
        {"kcr_other", 8, [](P p) { return p.kcr_other; }, 0.9, Stays(1.0)},
        {"w_net_fin_combination", 9, [](P p) { return double(p.w_net_fin_combination); }, 2, Stays(1)},
        {"spare_int", 10, [](P p) { return double(p.spare_int); }, 7, Stays(1)},
        {"gamma_M_fire", 10, [](P p) { return p.gamma_M_fire; }, 1.10, Stays(1.0)},
        {"na21", 11, [](P p) { return double(p.na21); }, Opposite(national), From_Flag()},
        {"na20", 12, [](P p) { return double(p.na20); }, Opposite(national), From_Flag()},
        {"na_8_1_6", 13, [](P p) { return double(p.na_8_1_6); }, Opposite(national), From_Flag()},
        {"na7", 14, [](P p) { return double(p.na7); }, Opposite(national), From_Flag()},
        // Without k_shape values: k_shape = 1 + 0.05 h/b <= 1.3 by the national annex,
        // 1 + 0.15 h/b <= 2.0 otherwise.
        {"k_shape_coefficient", 15, [](P p) { return p.k_shape_coefficient; }, 0.25,
         [](int n) { return n ? 0.05 : 0.15; }},
        {"k_shape_max", 15, [](P p) { return p.k_shape_max; }, 1.7, [](int n) { return n ? 1.3 : 2.0; }},
        {"glulam_slenderness_factor", 16, [](P p) { return p.glulam_slenderness_factor; }, 1.1, Stays(1.0)},
        {"gamma_M_clt", 17, [](P p) { return p.gamma_M_clt; }, 1.45, Stays(1.3)},
    };
}

} // namespace

TEST(NadEc5, SectionsOfEveryVersionGiveTheirValuesAndDeriveTheRest) {
    for (int national : {0, 1}) {
        // The range goes one step beyond 0 to 17 at both ends: -1 has no records after the flag,
        // and 18 has the same ones as 17. Both must be read successfully and keep their number in
        // p.version.
        for (int version = -1; version <= 18; ++version) {
            int result = 0;
            const NAD_EC5_PARAMS p = Read_Back_NadEc5(Body(version, national), 1, &result);
            SCOPED_TRACE("version " + std::to_string(version) + ", national " + std::to_string(national));
            EXPECT_EQ(result, 1);
            EXPECT_EQ(p.version, version);
            EXPECT_EQ(p.national, national);
            for (const FieldCase& c : Field_Cases(national)) {
                // Example for version 12 with flag 1: na20 has since 12, so the file's 0 is
                // wanted; k_shape_max has since 15, so the fallback is wanted, which is 1.3 for
                // this flag.
                const double want = version >= c.since ? c.in_file : c.absent(national);
                EXPECT_DOUBLE_EQ(c.get(p), want) << c.field;
            }
        }
    }
}

TEST(NadEc5, VersionAbove17LeavesTheRestUnread) {
    TextFile file(Body(18, 0) + "#EC6\n");
    NAD_EC5_PARAMS p = Defaults_NadEc5();
    EXPECT_EQ(Read_NAD_EC5_Parameter(file.get(), &p, 1), 1);
    EXPECT_EQ(p.gamma_M_clt, 1.45);
    // Reading stops at the start of the next line: the line break after 1.450000 is consumed, in
    // contrast to the EC3 reader, and the text behind it is untouched.
    EXPECT_EQ(file.Rest(), "#EC6\n");
}

TEST(NadEc5, ShortSectionStopsAtTheFirstShortRecordAndDerivesNothing) {
    // A version 17 section that ends after record 24 (NA.20): NA.21 and NA.20 come from
    // the file; NA.8.1.6, NA.7 and k_shape keep their defaults although the flag is 1.
    std::string text = Body(17, 1);
    // With flag 1 the body has four switch lines holding 0. The search finds the first of them,
    // and cutting after two leaves NA.21 and NA.20 in the text.
    const size_t cut = text.find(" 0  \n 0  \n") + std::strlen(" 0  \n 0  \n");
    text.resize(cut);
    int result = 1;
    testing::internal::CaptureStdout();
    NAD_Verbose = 1;
    const NAD_EC5_PARAMS p = Read_Back_NadEc5(text, 1, &result);
    NAD_Verbose = 0;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC5:              (failed)\n");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(p.version, 17);
    EXPECT_EQ(p.gamma_M_fire, 1.10);
    EXPECT_EQ(p.na21, 0);
    EXPECT_EQ(p.na20, 0);
    // A complete section older than version 13 would take this switch from the flag and give 1.
    // After a failed read nothing is derived, so the default 0 remains; k_shape likewise stays at
    // 0.15 and 2.0 instead of 0.05 and 1.3.
    EXPECT_EQ(p.na_8_1_6, 0);
    EXPECT_EQ(p.na7, 0);
    EXPECT_EQ(p.k_shape_coefficient, 0.15);
    EXPECT_EQ(p.k_shape_max, 2.0);
    EXPECT_EQ(p.gamma_M_clt, 1.3);
}

TEST(NadEc5, MalformedRecordsStopTheRead) {
    struct Case { const char* text; const char* what; };
    const Case cases[] = {
        {"", "no version"},
        {" 17\n", "no flag"},
        {" 17\n 1\n 1\n 0 0.67 0.67\n 1\n", "record 4 with three values"},
        {" 17\n 1\n 1\n 0 0.67 0.67 1.0\n x\n", "letter for a number"},
        {" 0\n 1\n", "version 0 without its real"},
    };
    for (const Case& c : cases) {
        int result = 1;
        const NAD_EC5_PARAMS p = Read_Back_NadEc5(c.text, 1, &result);
        EXPECT_EQ(result, 0) << c.what;
        // Nothing derived from the flag: the switches keep their defaults.
        EXPECT_EQ(p.na7, 0) << c.what;
        EXPECT_EQ(p.k_shape_max, 2.0) << c.what;
        // The default 1.3, not the 1.36 that Read_Back_NadEc5 put there, shows that the defaults
        // are loaded even when the text is empty.
        EXPECT_EQ(p.gamma_M_connections, 1.3) << c.what;
    }
    // What was read before the failure stays.
    const NAD_EC5_PARAMS p = Read_Back_NadEc5(" 17\n 1\n 1\n 0 0.67 0.67 1.0\n x\n", 1);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(p.table_na1, 1);
}

TEST(NadEc5, NullFileMarksThePartUnreadAndChangesNothingElse) {
    NAD_EC5_PARAMS p = Distinct_NadEc5();
    // With a null file the defaults are not loaded: the record keeps its old values and just the
    // version drops to 0. A text without an EC5 block ends differently, with the defaults and
    // version 17.
    EXPECT_EQ(Read_NAD_EC5_Parameter(nullptr, &p, 1), 0);
    NAD_EC5_PARAMS want = Distinct_NadEc5();
    want.version = 0;
    EXPECT_TRUE(Same(p, want));
    EXPECT_EQ(Read_NAD_EC5_Parameter(nullptr, nullptr, 1), 0);
}

TEST(NadEc5, VerboseReaderReportsTheVersion) {
    NAD_Verbose = 1;
    testing::internal::CaptureStdout();
    Read_Back_NadEc5(Body(3, 0), 1);
    Read_Back_NadEc5(kDefaultSection_NadEc5, 1);
    NAD_Verbose = 0;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " EC5: version= 3  (ok)\n EC5: version=17  (ok)\n");
}

TEST(NadEc5, CollectionBlockFormFindsItsSubBlock) {
    // The literal is split after \xAE because a hex escape takes all hex digits that follow, and
    // the A of Alt would be one of them. The EC3 heading with its flag 0 has to be passed over on
    // the way to the EC5 heading.
    const std::string block = std::string("#NAD\n 18 \xAE") + "Alt\xAF\n 1 2 3\n EC3 Parameter\n 0\n" +
                              " EC5 Parameter\n" + Body(12, 1) + " Lastfaktoren\n";
    int result = 0;
    // substr(5) drops "#NAD" and its line break, so reading starts inside the block.
    const NAD_EC5_PARAMS p = Read_Back_NadEc5(block.substr(5), 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.version, 12);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(p.na21, 0); // from the file
    EXPECT_EQ(p.na7, 1);  // from the flag
    EXPECT_EQ(p.gamma_M_connections, 1.36);
}

TEST(NadEc5, CollectionBlockWithoutSubBlockKeepsDefaultsAndStaysAtTheNextBlock) {
    // The next block's EC5 values must not be taken.
    const std::string text = " 18 \xAE" "A\xAF\n EC3 Parameter\n 0\n#NAD\n 19 \xAE" "B\xAF\n EC5 Parameter\n" +
                              Body(17, 1);
    TextFile file(text);
    NAD_EC5_PARAMS p = Distinct_NadEc5();
    EXPECT_EQ(Read_NAD_EC5_Parameter(file.get(), &p, 0), 0);
    // The defaults include version 17, so after this failure the record alone does not show that
    // the part was missing; the return value does.
    EXPECT_TRUE(Same(p, Defaults_NadEc5()));
    // The whole text is still there, so a search without success ends with the stream back where
    // the call began.
    EXPECT_EQ(file.Rest(), text);
}

TEST(NadEc5, SetNationalStoresTheFlagInTheFirstWord) {
    NAD_EC5_PARAMS p = Defaults_NadEc5();
    EXPECT_EQ(Set_NAD_EC5_National(&p.national, 1), &p.national);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(reinterpret_cast<int*>(&p), &p.national);
    EXPECT_EQ(Set_NAD_EC5_National(nullptr, 1), nullptr);
}

TEST(NadEc5, CompareSeesEveryFieldButVersionSpareAndFire) {
    using Mutate = std::function<void(NAD_EC5_PARAMS&)>;
    struct Case { const char* field; Mutate change; int differs; };
    // The step of 1e-9 on gamma_M_lvl_plywood_osb must be noticed, while the EC3 comparison lets
    // 0.00005 pass. The version row uses 16, since a version of 9 or less would give 0 for another
    // reason.
    const Case cases[] = {
        {"national", [](NAD_EC5_PARAMS& p) { p.national = 1; }, 1},
        {"table_na1", [](NAD_EC5_PARAMS& p) { p.table_na1 = 1; }, 1},
        {"na11", [](NAD_EC5_PARAMS& p) { p.na11 = 1; }, 1},
        {"gamma_M_lvl_plywood_osb", [](NAD_EC5_PARAMS& p) { p.gamma_M_lvl_plywood_osb += 1e-9; }, 1},
        {"gamma_M_particleboard", [](NAD_EC5_PARAMS& p) { p.gamma_M_particleboard = 1.4; }, 1},
        {"gamma_M_hard_fibreboard", [](NAD_EC5_PARAMS& p) { p.gamma_M_hard_fibreboard = 1.4; }, 1},
        {"gamma_M_medium_fibreboard", [](NAD_EC5_PARAMS& p) { p.gamma_M_medium_fibreboard = 1.4; }, 1},
        {"gamma_M_mdf", [](NAD_EC5_PARAMS& p) { p.gamma_M_mdf = 1.4; }, 1},
        {"gamma_M_soft_fibreboard", [](NAD_EC5_PARAMS& p) { p.gamma_M_soft_fibreboard = 1.4; }, 1},
        {"gamma_M_connections", [](NAD_EC5_PARAMS& p) { p.gamma_M_connections = 1.4; }, 1},
        {"gamma_M_nail_plates", [](NAD_EC5_PARAMS& p) { p.gamma_M_nail_plates = 1.4; }, 1},
        {"gamma_M_steel_in_connections", [](NAD_EC5_PARAMS& p) { p.gamma_M_steel_in_connections = 1.4; }, 1},
        {"gamma_M_gypsum_board", [](NAD_EC5_PARAMS& p) { p.gamma_M_gypsum_board = 1.4; }, 1},
        {"table_na4", [](NAD_EC5_PARAMS& p) { p.table_na4 = 1; }, 1},
        {"table_na15", [](NAD_EC5_PARAMS& p) { p.table_na15 = 1; }, 1},
        {"threaded_rods", [](NAD_EC5_PARAMS& p) { p.threaded_rods = 1; }, 1},
        {"lateral_torsional_buckling", [](NAD_EC5_PARAMS& p) { p.lateral_torsional_buckling = 1; }, 1},
        {"simplified_method", [](NAD_EC5_PARAMS& p) { p.simplified_method = 1; }, 1},
        {"kmod_short_mean", [](NAD_EC5_PARAMS& p) { p.kmod_short_mean = 1; }, 1},
        {"gamma_M_solid_timber", [](NAD_EC5_PARAMS& p) { p.gamma_M_solid_timber = 1.4; }, 1},
        {"gamma_M_glulam", [](NAD_EC5_PARAMS& p) { p.gamma_M_glulam = 1.4; }, 1},
        {"gamma_M_accidental", [](NAD_EC5_PARAMS& p) { p.gamma_M_accidental = 1.1; }, 1},
        {"kmod first", [](NAD_EC5_PARAMS& p) { p.kmod[0][0] = 0.65; }, 1},
        {"kmod last", [](NAD_EC5_PARAMS& p) { p.kmod[4][2] = 0.95; }, 1},
        {"kdef last", [](NAD_EC5_PARAMS& p) { p.kdef[2] = 2.5; }, 1},
        {"deflection first", [](NAD_EC5_PARAMS& p) { p.deflection_limits[0][0] = 250; }, 1},
        {"deflection last", [](NAD_EC5_PARAMS& p) { p.deflection_limits[2][1] = 250; }, 1},
        {"kcr_rule", [](NAD_EC5_PARAMS& p) { p.kcr_rule = 2; }, 1},
        {"w_net_fin_combination", [](NAD_EC5_PARAMS& p) { p.w_net_fin_combination = 2; }, 1},
        {"kcr_solid_glulam", [](NAD_EC5_PARAMS& p) { p.kcr_solid_glulam = 0.5; }, 1},
        {"kcr_other", [](NAD_EC5_PARAMS& p) { p.kcr_other = 0.5; }, 1},
        {"na20", [](NAD_EC5_PARAMS& p) { p.na20 = 1; }, 1},
        {"na21", [](NAD_EC5_PARAMS& p) { p.na21 = 1; }, 1},
        {"na_8_1_6", [](NAD_EC5_PARAMS& p) { p.na_8_1_6 = 1; }, 1},
        {"na7", [](NAD_EC5_PARAMS& p) { p.na7 = 1; }, 1},
        {"k_shape_coefficient", [](NAD_EC5_PARAMS& p) { p.k_shape_coefficient = 0.05; }, 1},
        {"k_shape_max", [](NAD_EC5_PARAMS& p) { p.k_shape_max = 1.3; }, 1},
        {"glulam_slenderness_factor", [](NAD_EC5_PARAMS& p) { p.glulam_slenderness_factor = 1.1; }, 1},
        {"gamma_M_clt", [](NAD_EC5_PARAMS& p) { p.gamma_M_clt = 1.25; }, 1},
        {"version", [](NAD_EC5_PARAMS& p) { p.version = 16; }, 0},
        {"spare_int", [](NAD_EC5_PARAMS& p) { p.spare_int = 0; }, 0},
        {"gamma_M_fire", [](NAD_EC5_PARAMS& p) { p.gamma_M_fire = 1.2; }, 0},
    };
    const NAD_EC5_PARAMS a = Defaults_NadEc5();
    EXPECT_EQ(Compare_NAD_EC5_Parameter(&a, &a), 0);
    for (const Case& c : cases) {
        NAD_EC5_PARAMS b = Defaults_NadEc5();
        c.change(b);
        EXPECT_EQ(Compare_NAD_EC5_Parameter(&a, &b), c.differs) << c.field;
        EXPECT_EQ(Compare_NAD_EC5_Parameter(&b, &a), c.differs) << c.field;
    }
}

TEST(NadEc5, PartsOfVersion9OrLessCompareEqual) {
    const NAD_EC5_PARAMS a = Defaults_NadEc5();
    // Such a part is not compared, whichever argument it is, so the result is 0 although the other
    // fields differ. Version 9 is the highest that is left out; the 10 below is compared.
    for (int version : {9, 0, -3}) {
        NAD_EC5_PARAMS b = Distinct_NadEc5();
        b.version = version;
        EXPECT_EQ(Compare_NAD_EC5_Parameter(&a, &b), 0) << version;
        EXPECT_EQ(Compare_NAD_EC5_Parameter(&b, &a), 0) << version;
    }
    NAD_EC5_PARAMS b = Distinct_NadEc5();
    b.version = 10;
    EXPECT_EQ(Compare_NAD_EC5_Parameter(&a, &b), 1);
}

TEST(NadEc5, CopyTakesEveryFieldButTheVersion) {
    NAD_EC5_PARAMS dst = Defaults_NadEc5();
    dst.version = 12;
    const NAD_EC5_PARAMS src = Distinct_NadEc5();
    Copy_NAD_EC5_Parameter(&dst, &src);
    NAD_EC5_PARAMS want = src;
    // The source's values are expected except for its version 17. The national flag is copied too,
    // whereas the EC3 copy leaves it alone.
    want.version = 12;
    EXPECT_TRUE(Same(dst, want));
    Copy_NAD_EC5_Parameter(nullptr, &src);
    Copy_NAD_EC5_Parameter(&dst, nullptr);
    EXPECT_TRUE(Same(dst, want));
}

TEST(NadEc5, SectionWithCarriageReturnsReadsTheSame) {
    std::string crlf;
    for (const char* c = kDefaultSection_NadEc5; *c; ++c) {
        // The \r also lands behind the blanks that end the switch records, so the reader meets it
        // where the plain section has just spaces and a line break.
        if (*c == '\n') crlf += '\r';
        crlf += *c;
    }
    int result = 0;
    const NAD_EC5_PARAMS p = Read_Back_NadEc5(crlf, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Same(p, Defaults_NadEc5()));
}
