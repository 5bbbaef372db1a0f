/*
 * Keeps the timber part's national parameters: sets defaults, reads and writes them as a text
 * section, compares and copies them. A section starts with its version and national flag, and
 * later versions append records, so reading begins from the defaults, takes the records the
 * version has and then derives some of the absent fields from the national flag. Writing puts out
 * the current layout whatever version the part came from. Reader and writer must agree on the
 * order of the records, as nothing but position identifies a value.
 */
#include "nad_ec5.h"

#include "nad_find_section.h"
#include "nad_parameter_set.h"
#include "nad_part_tools.h"

namespace {

// Rows are the load durations, columns the three service classes, the same layout as the kmod
// member; the file holds it the other way round.
constexpr double kDefaultKmod[5][3] = {
    {0.6, 0.6, 0.5},   // ständig
    {0.7, 0.7, 0.55},  // lang
    {0.8, 0.8, 0.65},  // mittel
    {0.9, 0.9, 0.7},   // kurz
    {1.1, 1.1, 0.9},   // sehr kurz
};
constexpr double kDefaultKdef[3] = {0.6, 0.8, 2.0};
constexpr double kDefaultDeflection[3][2] = {{300, 150}, {200, 100}, {300, 150}};

// k_shape values that an older section without them takes, by the national-rules flag.
constexpr double kKshapeNational[2] = {0.05, 1.3};
constexpr double kKshapeStandard[2] = {0.15, 2.0};

// Section versions from which the fields are carried.
constexpr int kVersionNa21 = 11;
constexpr int kVersionNa20 = 12;
constexpr int kVersionNa816 = 13;
constexpr int kVersionNa7 = 14;
constexpr int kVersionKshape = 15;

// Reads the records after the version and the flag; the fields not carried by the
// version keep their defaults. false at the first conversion that fails.
bool Read_Records(FILE* f, NAD_EC5_PARAMS* p, int version) {
    // Receives values that are read only to move the stream on, either because a later record
    // carries them again or because they are no longer used.
    double skip[4];
    int skip_int;
    // A version 0 section has a single number here, which is dropped; the part stays at its
    // defaults apart from the fields derived later.
    if (version == 0) return NAD_Scan(f, 1, "%lf", &skip[0]);
    if (version < 1) return true;
    if (!NAD_Scan(f, 1, "%d", &p->table_na1)) return false;
    // Leftover of an older layout, skipped.
    if (!NAD_Scan(f, 4, " %d %lf %lf %lf", &skip_int, &skip[0], &skip[1], &skip[2])) return false;
    // This and the following gates end the reading successfully where an older section ends.
    // Version 6, for example, stops after simplified_method, and kmod, kdef and the deflection
    // limits keep what Init_NAD_EC5_Parameter gave them. Reading on would take numbers from
    // whatever follows the section.
    if (version < 2) return true;
    if (!NAD_Scan(f, 1, "%d", &p->na11)) return false;
    if (version < 3) return true;
    // Solid timber, glulam (first two) and accidental (last of the next record) are
    // written here with six decimals and taken from the two-decimal record below.
    if (!NAD_Scan(f, 6, "%lf%lf%lf%lf%lf%lf", &skip[0], &skip[1], &p->gamma_M_lvl_plywood_osb,
                  &p->gamma_M_particleboard, &p->gamma_M_hard_fibreboard,
                  &p->gamma_M_medium_fibreboard))
        return false;
    if (!NAD_Scan(f, 5, "%lf%lf%lf%lf%lf", &p->gamma_M_mdf, &p->gamma_M_soft_fibreboard,
                  &p->gamma_M_connections, &p->gamma_M_nail_plates, &skip[0]))
        return false;
    if (!NAD_Scan(f, 2, "%lf%lf", &p->gamma_M_steel_in_connections, &p->gamma_M_gypsum_board))
        return false;
    if (!NAD_Scan(f, 1, "%d", &p->table_na4)) return false;
    if (version < 4) return true;
    if (!NAD_Scan(f, 1, "%d", &p->table_na15)) return false;
    if (version < 5) return true;
    if (!NAD_Scan(f, 1, "%d", &p->threaded_rods)) return false;
    if (version < 6) return true;
    if (!NAD_Scan(f, 2, "%d %d", &p->lateral_torsional_buckling, &p->simplified_method)) return false;
    if (version < 7) return true;
    if (!NAD_Scan(f, 4, "%d%lf%lf%lf", &p->kmod_short_mean, &p->gamma_M_solid_timber,
                  &p->gamma_M_glulam, &p->gamma_M_accidental))
        return false;
    // kmod is stored transposed: one record per service class.
    for (int nkl = 0; nkl < 3; ++nkl) {
        if (!NAD_Scan(f, 5, "%lf%lf%lf%lf%lf", &p->kmod[0][nkl], &p->kmod[1][nkl], &p->kmod[2][nkl],
                      &p->kmod[3][nkl], &p->kmod[4][nkl]))
            return false;
    }
    if (!NAD_Scan(f, 3, "%lf%lf%lf", &p->kdef[0], &p->kdef[1], &p->kdef[2])) return false;
    // Also transposed: one record per column, with the three kinds of deflection side by side.
    for (int col = 0; col < 2; ++col) {
        if (!NAD_Scan(f, 3, "%lf%lf%lf", &p->deflection_limits[NAD_EC5_W_INST][col],
                      &p->deflection_limits[NAD_EC5_W_FIN][col],
                      &p->deflection_limits[NAD_EC5_W_NET_FIN][col]))
            return false;
    }
    if (version < 8) return true;
    if (!NAD_Scan(f, 3, "%d%lf%lf", &p->kcr_rule, &p->kcr_solid_glulam, &p->kcr_other)) return false;
    if (version < 9) return true;
    if (!NAD_Scan(f, 1, "%d", &p->w_net_fin_combination)) return false;
    if (version < 10) return true;
    if (!NAD_Scan(f, 2, "%d%lf", &p->spare_int, &p->gamma_M_fire)) return false;
    if (version < kVersionNa21) return true;
    if (!NAD_Scan(f, 1, " %d", &p->na21)) return false;
    if (version < kVersionNa20) return true;
    if (!NAD_Scan(f, 1, " %d", &p->na20)) return false;
    if (version < kVersionNa816) return true;
    if (!NAD_Scan(f, 1, " %d", &p->na_8_1_6)) return false;
    if (version < kVersionNa7) return true;
    if (!NAD_Scan(f, 1, " %d", &p->na7)) return false;
    if (version < kVersionKshape) return true;
    if (!NAD_Scan(f, 2, "%lf%lf", &p->k_shape_coefficient, &p->k_shape_max)) return false;
    if (version < 16) return true;
    if (!NAD_Scan(f, 1, "%lf", &p->glulam_slenderness_factor)) return false;
    if (version < 17) return true;
    // The blank after the number also consumes the white space behind it, so the stream stands at
    // the next text. Versions above 17 are read like 17.
    return NAD_Scan(f, 1, " %lf ", &p->gamma_M_clt);
}

// Fields of the national annex that a section is too old to carry follow its flag.
void Derive_Missing_National_Fields(NAD_EC5_PARAMS* p, int version, int national) {
    // Uses the same version limits as Read_Records, so a value that came from the file is never
    // overwritten. Version 12 with the flag set keeps its na21 and na20 from the file, gets
    // na_8_1_6 and na7 as 1 and the k_shape values 0.05 and 1.3. The glulam slenderness factor and
    // gamma_M_clt do not depend on the flag and stay at their defaults.
    const int on = national != 0 ? 1 : 0;
    if (version < kVersionNa21) p->na21 = on;
    if (version < kVersionNa20) p->na20 = on;
    if (version < kVersionNa816) p->na_8_1_6 = on;
    if (version < kVersionNa7) p->na7 = on;
    if (version < kVersionKshape) {
        const double* k = on ? kKshapeNational : kKshapeStandard;
        p->k_shape_coefficient = k[0];
        p->k_shape_max = k[1];
    }
}

void Log_Failed() {
    if (NAD_Verbose) std::printf(" EC5:              (failed)\n");
}

} // namespace

// Must set all fields, since the reader leaves at these values whatever an older section lacks. A
// new field needs a default here, a record at the end of the section under a new version, and a
// place in the writer and in the comparison.
NAD_EC5_PARAMS* Init_NAD_EC5_Parameter(NAD_EC5_PARAMS* p) {
    if (!p) return p;
    p->national = 0;
    p->version = NAD_EC5_VERSION;
    p->table_na1 = 0;
    p->na11 = 0;
    p->gamma_M_lvl_plywood_osb = 1.2;
    p->gamma_M_particleboard = 1.3;
    p->gamma_M_hard_fibreboard = 1.3;
    p->gamma_M_medium_fibreboard = 1.3;
    p->gamma_M_mdf = 1.3;
    p->gamma_M_soft_fibreboard = 1.3;
    p->gamma_M_connections = 1.3;
    p->gamma_M_nail_plates = 1.25;
    p->gamma_M_steel_in_connections = 1.3;
    p->gamma_M_gypsum_board = 1.3;
    p->table_na4 = 0;
    p->table_na15 = 0;
    p->threaded_rods = 0;
    p->lateral_torsional_buckling = 0;
    p->simplified_method = 0;
    p->kmod_short_mean = 0;
    p->spare_int = 1;
    p->gamma_M_solid_timber = 1.3;
    p->gamma_M_glulam = 1.3;
    p->gamma_M_accidental = 1.0;
    p->gamma_M_fire = 1.0;
    for (int k = 0; k < 5; ++k)
        for (int n = 0; n < 3; ++n) p->kmod[k][n] = kDefaultKmod[k][n];
    for (int n = 0; n < 3; ++n) p->kdef[n] = kDefaultKdef[n];
    for (int w = 0; w < 3; ++w)
        for (int c = 0; c < 2; ++c) p->deflection_limits[w][c] = kDefaultDeflection[w][c];
    p->kcr_rule = 1;
    p->w_net_fin_combination = 1;
    p->kcr_solid_glulam = 0.67;
    p->kcr_other = 1.0;
    p->na20 = 0;
    p->na21 = 0;
    p->na_8_1_6 = 0;
    p->na7 = 0;
    // The standard pair goes with the national flag 0 set above; the national pair comes in only
    // through Derive_Missing_National_Fields.
    p->k_shape_coefficient = kKshapeStandard[0];
    p->k_shape_max = kKshapeStandard[1];
    p->glulam_slenderness_factor = 1.0;
    p->gamma_M_clt = 1.3;
    return p;
}

// Writes the records only; the heading that Read_NAD_EC5_Parameter searches for must already be in
// the file. There is no result, so a failed write shows only in the state of the stream.
void Write_NAD_EC5_Parameter(FILE* f, const NAD_EC5_PARAMS* p) {
    if (!f || !p) return;
    const double (*km)[3] = p->kmod;
    const double (*dl)[2] = p->deflection_limits;
    // Reals in the record's form ("%lf", "%.2f", "%.0f"), with more decimals where a value
    // has them, so that what the editor took comes back as it was typed.
    auto r6 = [](double v) { return NAD_Real(v, 6); };
    auto r2 = [](double v) { return NAD_Real(v, 2); };
    auto r0 = [](double v) { return NAD_Real(v, 0); };
    // Each record is one fprintf; writing stops at the first that fails.
    if (std::fprintf(f, " %d\n", NAD_EC5_VERSION) < 0) return;
    if (std::fprintf(f, " %d\n", p->national) < 0) return;
    if (std::fprintf(f, " %d\n", p->table_na1) < 0) return;
    // Fills the record that the reader skips, so it must stay although its values are not read
    // back. The rule is inverted here: kcr_rule 1 with 0.67 and 1.0 gives 0, then 0.67 twice, then
    // 1.0. The kcr values that count follow further down.
    if (std::fprintf(f, " %d %s %s %s\n", p->kcr_rule == 0 ? 1 : 0, r6(p->kcr_solid_glulam).c_str(),
                     r6(p->kcr_solid_glulam).c_str(), r6(p->kcr_other).c_str()) < 0)
        return;
    if (std::fprintf(f, " %d\n", p->na11) < 0) return;
    // The strings are temporaries that live until the end of the full expression, so c_str() may
    // be used inside the call but not kept in a variable beyond it. Solid timber and glulam are
    // repeated below in the record that the reader takes them from.
    if (std::fprintf(f, " %s %s %s %s %s %s\n", r6(p->gamma_M_solid_timber).c_str(), r6(p->gamma_M_glulam).c_str(),
                     r6(p->gamma_M_lvl_plywood_osb).c_str(), r6(p->gamma_M_particleboard).c_str(),
                     r6(p->gamma_M_hard_fibreboard).c_str(), r6(p->gamma_M_medium_fibreboard).c_str()) < 0)
        return;
    if (std::fprintf(f, " %s %s %s %s %s\n", r6(p->gamma_M_mdf).c_str(), r6(p->gamma_M_soft_fibreboard).c_str(),
                     r6(p->gamma_M_connections).c_str(), r6(p->gamma_M_nail_plates).c_str(),
                     r6(p->gamma_M_accidental).c_str()) < 0)
        return;
    if (std::fprintf(f, " %s %s\n", r6(p->gamma_M_steel_in_connections).c_str(), r6(p->gamma_M_gypsum_board).c_str()) <
        0)
        return;
    if (std::fprintf(f, " %d\n", p->table_na4) < 0) return;
    if (std::fprintf(f, " %d\n", p->table_na15) < 0) return;
    if (std::fprintf(f, " %d\n", p->threaded_rods) < 0) return;
    if (std::fprintf(f, " %d %d\n", p->lateral_torsional_buckling, p->simplified_method) < 0) return;
    if (std::fprintf(f, " %d %s %s %s\n", p->kmod_short_mean, r2(p->gamma_M_solid_timber).c_str(),
                     r2(p->gamma_M_glulam).c_str(), r2(p->gamma_M_accidental).c_str()) < 0)
        return;
    // One record per service class, matching the reader. With the defaults the third one holds
    // 0.5, 0.55, 0.65, 0.7 and 0.9.
    for (int nkl = 0; nkl < 3; ++nkl) {
        if (std::fprintf(f, " %s %s %s %s %s\n", r2(km[0][nkl]).c_str(), r2(km[1][nkl]).c_str(),
                         r2(km[2][nkl]).c_str(), r2(km[3][nkl]).c_str(), r2(km[4][nkl]).c_str()) < 0)
            return;
    }
    if (std::fprintf(f, " %s %s %s\n", r2(p->kdef[0]).c_str(), r2(p->kdef[1]).c_str(), r2(p->kdef[2]).c_str()) < 0)
        return;
    // No line break is written until after gamma_M_fire, so the records up to there share a line.
    // The reader goes by white space, not by lines; the leading blanks are what keeps neighbouring
    // numbers apart.
    for (int col = 0; col < 2; ++col) {
        if (std::fprintf(f, " %s %s %s", r0(dl[NAD_EC5_W_INST][col]).c_str(), r0(dl[NAD_EC5_W_FIN][col]).c_str(),
                         r0(dl[NAD_EC5_W_NET_FIN][col]).c_str()) < 0)
            return;
    }
    if (std::fprintf(f, " %d %s %s", p->kcr_rule, r2(p->kcr_solid_glulam).c_str(), r2(p->kcr_other).c_str()) < 0)
        return;
    if (std::fprintf(f, " %d", p->w_net_fin_combination) < 0) return;
    if (std::fprintf(f, " %d %s\n", p->spare_int, r2(p->gamma_M_fire).c_str()) < 0) return;
    if (std::fprintf(f, " %d  \n", p->na21) < 0) return;
    if (std::fprintf(f, " %d  \n", p->na20) < 0) return;
    if (std::fprintf(f, " %d  \n", p->na_8_1_6) < 0) return;
    if (std::fprintf(f, " %d  \n", p->na7) < 0) return;
    // One line for values of two versions: the reader takes the k_shape pair from version 15 and
    // the slenderness factor from version 16, each with its own scan.
    if (std::fprintf(f, " %s %s %s\n", r6(p->k_shape_coefficient).c_str(), r6(p->k_shape_max).c_str(),
                     r6(p->glulam_slenderness_factor).c_str()) < 0)
        return;
    std::fprintf(f, " %s \n", r6(p->gamma_M_clt).c_str());
}

int Read_NAD_EC5_Parameter(FILE* f, NAD_EC5_PARAMS* p, int positioned) {
    if (!p) return 0;
    if (!f) {
        // Without a file only the version is changed. Version 0 marks the part as too old to
        // compare, so Compare_NAD_EC5_Parameter finds no difference between it and another part.
        p->version = 0;
        return 0;
    }
    // Comes before the search, so a file without the section still leaves a complete default part,
    // although the result is 0.
    Init_NAD_EC5_Parameter(p);
    // With positioned set the search is left out, and the stream must already stand in front of
    // the version number.
    if (!positioned && NAD_Find_Section(f, " EC5 Parameter", NAD_COLLECTION_STOP, nullptr) != 1) {
        if (NAD_Verbose) std::printf(" EC5:              (no section)\n");
        return 0;
    }
    // Read into locals first, so that a broken start of the section leaves the default version and
    // flag in the part.
    int version = 0;
    int national = 0;
    if (!NAD_Scan(f, 1, "%d", &version) || !NAD_Scan(f, 1, "%d", &national)) {
        Log_Failed();
        return 0;
    }
    p->national = national;
    p->version = version;
    // After a failure here the part holds the values read so far and defaults for the rest, and
    // the national fields are not derived. Callers have to go by the result 0.
    if (!Read_Records(f, p, version)) {
        Log_Failed();
        return 0;
    }
    Derive_Missing_National_Fields(p, version, national);
    if (NAD_Verbose) std::printf(" EC5: version=%2d  (ok)\n", version);
    return 1;
}

// Gets only the address of the flag, so the fields that the reader derives from it are not
// adjusted by this call.
int* Set_NAD_EC5_National(int* national, int flag) {
    return NAD_Store_National(national, flag);
}

// 0 means no difference found, 1 different; two null parts count as equal, one null part as
// different. Reals are compared exactly, without a tolerance. Because of the version test, a
// version 9 part gives 0 against a version 17 part even if their kmod values differ.
int Compare_NAD_EC5_Parameter(const NAD_EC5_PARAMS* a, const NAD_EC5_PARAMS* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    // Parts of old sections carry too few fields to be compared.
    if (a->version <= 9 || b->version <= 9) return 0;
    // The version, the spare int and the fire-design factor take no part.
    if (a->national != b->national || a->table_na1 != b->table_na1 || a->na11 != b->na11 ||
        a->gamma_M_lvl_plywood_osb != b->gamma_M_lvl_plywood_osb ||
        a->gamma_M_particleboard != b->gamma_M_particleboard ||
        a->gamma_M_hard_fibreboard != b->gamma_M_hard_fibreboard ||
        a->gamma_M_medium_fibreboard != b->gamma_M_medium_fibreboard ||
        a->gamma_M_mdf != b->gamma_M_mdf || a->gamma_M_soft_fibreboard != b->gamma_M_soft_fibreboard ||
        a->gamma_M_connections != b->gamma_M_connections ||
        a->gamma_M_nail_plates != b->gamma_M_nail_plates ||
        a->gamma_M_steel_in_connections != b->gamma_M_steel_in_connections ||
        a->gamma_M_gypsum_board != b->gamma_M_gypsum_board || a->table_na4 != b->table_na4 ||
        a->table_na15 != b->table_na15 || a->threaded_rods != b->threaded_rods ||
        a->lateral_torsional_buckling != b->lateral_torsional_buckling ||
        a->simplified_method != b->simplified_method || a->kmod_short_mean != b->kmod_short_mean ||
        a->gamma_M_solid_timber != b->gamma_M_solid_timber || a->gamma_M_glulam != b->gamma_M_glulam ||
        a->gamma_M_accidental != b->gamma_M_accidental)
        return 1;
    for (int k = 0; k < 5; ++k)
        for (int n = 0; n < 3; ++n)
            if (a->kmod[k][n] != b->kmod[k][n]) return 1;
    for (int n = 0; n < 3; ++n)
        if (a->kdef[n] != b->kdef[n]) return 1;
    for (int w = 0; w < 3; ++w)
        for (int c = 0; c < 2; ++c)
            if (a->deflection_limits[w][c] != b->deflection_limits[w][c]) return 1;
    if (a->kcr_rule != b->kcr_rule || a->w_net_fin_combination != b->w_net_fin_combination ||
        a->kcr_solid_glulam != b->kcr_solid_glulam || a->kcr_other != b->kcr_other ||
        a->na20 != b->na20 || a->na21 != b->na21 || a->na_8_1_6 != b->na_8_1_6 || a->na7 != b->na7 ||
        a->k_shape_coefficient != b->k_shape_coefficient || a->k_shape_max != b->k_shape_max ||
        a->glulam_slenderness_factor != b->glulam_slenderness_factor ||
        a->gamma_M_clt != b->gamma_M_clt)
        return 1;
    return 0;
}

// Copies the values but not the version, which goes on describing the section dst came from. A dst
// of version 9 therefore stays outside the comparison even after taking over a newer part.
void Copy_NAD_EC5_Parameter(NAD_EC5_PARAMS* dst, const NAD_EC5_PARAMS* src) {
    if (!dst || !src || dst == src) return;
    // Saved first, as the assignment of the whole structure overwrites it.
    const int version = dst->version;
    *dst = *src;
    dst->version = version;
}
