/*
 * Holds the steel parameters as two versioned blocks, EC3-1 and EC3-8, each with its own defaults,
 * writer, reader, comparison and copy, and combines them into one part with a national-rules flag.
 * Reading first fills in defaults and sets the version to 0, then overwrites as many fields as the
 * version in the file provides, so older files end up with a complete set. Writing puts out the
 * current layout, whatever version was read. The version also steers comparison: blocks with too
 * low a version count as equal. Field order in the writers and record readers must stay the same.
 */
#include "nad_ec3.h"

#include "nad_find_section.h"
#include "nad_parameter_set.h"
#include "nad_part_tools.h"

namespace {

// An exact comparison would report 1/3 as changed after one write and read, because %lf keeps only
// six decimals.
bool Differ(double a, double b) { return !NAD_Within_Tolerance(a, b); }

// Indexed by NAD_EC3_CURVE. Curve c has index 3, so a 5 m member gets 5000 / 200 = 25 mm elastic
// and 5000 / 150 = 33.3 mm plastic; a smaller denominator means a larger bow.
constexpr double kElastic[5] = {350, 300, 250, 200, 150};
constexpr double kPlastic[5] = {300, 250, 200, 150, 100};
// One row serves both analyses: the national defaults copy it into the elastic and the plastic
// array.
constexpr double kImperfectionsNA[5] = {600, 550, 350, 250, 150};

// The two block lines are used for writing as well as searching, leading blank included, so
// changing one makes existing files unreadable. kEc3Line is only searched for.
constexpr const char* kEc3_1Line = " EC3-1 Parameter";
constexpr const char* kEc3_8Line = " EC3-8 Parameter";
constexpr const char* kEc3Line = " EC3 Parameter";

// The real fields of the EC3-1 block, fields 2 to 15 without the ints.
constexpr double NAD_EC3_1_PARAMS::*kEc3_1Reals[] = {
    &NAD_EC3_1_PARAMS::gamma_M0,     &NAD_EC3_1_PARAMS::gamma_M1,     &NAD_EC3_1_PARAMS::gamma_M2,
    &NAD_EC3_1_PARAMS::gamma_M0_acc, &NAD_EC3_1_PARAMS::gamma_M1_acc, &NAD_EC3_1_PARAMS::gamma_M2_acc,
    &NAD_EC3_1_PARAMS::gamma_M_fi,   &NAD_EC3_1_PARAMS::lambda_LT0,   &NAD_EC3_1_PARAMS::beta,
    &NAD_EC3_1_PARAMS::f,            &NAD_EC3_1_PARAMS::kc,
};

// The real fields of the EC3-8 block in record order.
constexpr double NAD_EC3_8_PARAMS::*kEc3_8Reals[] = {
    &NAD_EC3_8_PARAMS::gamma_M3,
    &NAD_EC3_8_PARAMS::gamma_M4,
    &NAD_EC3_8_PARAMS::gamma_M5,
    &NAD_EC3_8_PARAMS::gamma_M6_ser,
    &NAD_EC3_8_PARAMS::gamma_M7,
    &NAD_EC3_8_PARAMS::gamma_M3_ser,
    &NAD_EC3_8_PARAMS::eta,
    &NAD_EC3_8_PARAMS::gamma_Mf_low_damage_tolerant,
    &NAD_EC3_8_PARAMS::gamma_Mf_low_safe_life,
    &NAD_EC3_8_PARAMS::gamma_Mf_high_damage_tolerant,
    &NAD_EC3_8_PARAMS::gamma_Mf_high_safe_life,
    &NAD_EC3_8_PARAMS::gamma_M_ser,
};

// Each version adds records behind those of the one before, and reading stops after the last
// record the version has. A version 3 file ends with gamma_M_fi, so lambda_LT0 to kc and the
// imperfections keep what the caller put there. New fields therefore belong at the end, behind a
// new version test.
bool Read_EC3_1_Records(FILE* f, NAD_EC3_1_PARAMS* p) {
    if (!NAD_Scan(f, 1, "%d", &p->version)) return false;
    const int v = p->version;
    if (!NAD_Scan(f, 3, "%lf%lf%lf", &p->gamma_M0, &p->gamma_M1, &p->gamma_M2)) return false;
    if (v < 1) return true;
    if (!NAD_Scan(f, 3, "%lf%lf%lf", &p->gamma_M0_acc, &p->gamma_M1_acc, &p->gamma_M2_acc)) return false;
    if (v < 2) return true;
    if (!NAD_Scan(f, 1, "%d", &p->chi_LT_modification)) return false;
    if (v < 3) return true;
    if (!NAD_Scan(f, 1, "%lf", &p->gamma_M_fi)) return false;
    if (v < 4) return true;
    // Two ints stand between the reals here; the format, the argument order and the writer's line
    // must be changed together.
    if (!NAD_Scan(f, 6, "%lf%lf%d%lf%d%lf", &p->lambda_LT0, &p->beta, &p->f_given, &p->f,
                  &p->kc_from_table, &p->kc))
        return false;
    if (v < 5) return true;
    // The imperfections are not checked: a short body keeps the remaining defaults.
    for (double& e : p->e0_L_elastic)
        if (!NAD_Scan(f, 1, " %lf", &e)) return true;
    // A body that ends after the five elastic values still counts as read and keeps the default
    // plastic ones.
    for (double& e : p->e0_L_plastic)
        if (!NAD_Scan(f, 1, " %lf", &e)) return true;
    return true;
}

// The version goes to a separate variable instead of the block, so the caller can store it only
// once everything has been read.
bool Read_EC3_8_Records(FILE* f, NAD_EC3_8_PARAMS* p, int* version) {
    if (!NAD_Scan(f, 1, "%d", version)) return false;
    // These six stand in files of every version. gamma_M3_ser comes last, not next to gamma_M3.
    if (!NAD_Scan(f, 6, "%lf%lf%lf%lf%lf%lf", &p->gamma_M3, &p->gamma_M4, &p->gamma_M5,
                  &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser))
        return false;
    if (*version < 2) return true;
    if (!NAD_Scan(f, 2, "%d%lf", &p->shear_lag_note, &p->eta)) return false;
    if (*version < 3) return true;
    if (!NAD_Scan(f, 4, "%lf%lf%lf%lf", &p->gamma_Mf_low_damage_tolerant, &p->gamma_Mf_low_safe_life,
                  &p->gamma_Mf_high_damage_tolerant, &p->gamma_Mf_high_safe_life))
        return false;
    if (*version < 4) return true;
    return NAD_Scan(f, 1, "%lf", &p->gamma_M_ser);
}

// Both sub-blocks of a section or collection block, from the search for the EC3-1 line.
int Read_Sub_Blocks(FILE* f, NAD_EC3_PARAMS* p) {
    // A failure in EC3-1 ends the read before EC3-8 is looked for, so EC3-8 then stays at defaults
    // with version 0.
    if (NAD_Find_Section(f, kEc3_1Line, NAD_COLLECTION_STOP, nullptr) != 1) return 0;
    if (Read_NAD_EC3_1_Parameter(f, &p->ec3_1) != 0) return 0;
    // The EC3-1 block ends without a line feed: the EC3-8 line is the rest of its last line.
    if (NAD_Find_Section(f, kEc3_8Line, NAD_COLLECTION_STOP, nullptr) != 1) return 0;
    // The block readers return 0 for success, this function 1.
    return Read_NAD_EC3_8_Parameter(f, &p->ec3_8) == 0 ? 1 : 0;
}

// The oldest collection layout: the flag, an EC3-1 body and the six joint factors.
// A flag that cannot be read is not checked here: the EC3-1 block that follows fails
// on the same place and ends the read with its own report.
int Read_Oldest_Layout(FILE* f, NAD_EC3_PARAMS* p) {
    NAD_Scan(f, 1, "%d", &p->national);
    if (Read_NAD_EC3_1_Parameter(f, &p->ec3_1) != 0) return 0;
    // Uses the first six entries of kEc3_8Reals, gamma_M3 to gamma_M3_ser, so their order in that
    // table is part of this file layout. No version is stored for them: the block stays at version
    // 0 and is left out of comparisons, and its other fields keep their defaults.
    for (int i = 0; i < 6; ++i)
        if (!NAD_Scan(f, 1, "%lf", &(p->ec3_8.*kEc3_8Reals[i]))) return 0;
    return 1;
}

} // namespace

// ---------------------------------------------------------------- EC3-1 block

NAD_EC3_1_PARAMS* Init_NAD_EC3_1_Parameter(NAD_EC3_1_PARAMS* p) {
    if (!p) return p;
    p->version = NAD_EC3_1_VERSION;
    p->gamma_M0 = 1.0;
    p->gamma_M1 = 1.0;
    p->gamma_M2 = 1.25;
    p->gamma_M0_acc = 1.0;
    p->gamma_M1_acc = 1.0;
    p->gamma_M2_acc = 1.25;
    p->chi_LT_modification = 0;
    p->gamma_M_fi = 1.0;
    p->lambda_LT0 = 0.4;
    p->beta = 0.75;
    // The two switches work in opposite senses: f_given 0 means the f below is not used,
    // kc_from_table 1 means the kc below is not used.
    p->f_given = 0;
    p->f = 1.0;
    p->kc_from_table = 1;
    p->kc = 1.0;
    for (int i = 0; i < 5; ++i) {
        p->e0_L_elastic[i] = kElastic[i];
        p->e0_L_plastic[i] = kPlastic[i];
    }
    return p;
}

NAD_EC3_1_PARAMS* Init_NAD_EC3_1_Parameter_NA(NAD_EC3_1_PARAMS* p) {
    // Starts from the general defaults and replaces only what differs, so a change there also
    // reaches the national set. gamma_M1 goes from 1.0 to 1.1 and gamma_M2_acc from 1.25 to 1.15,
    // while gamma_M2 stays 1.25.
    if (!Init_NAD_EC3_1_Parameter(p)) return p;
    p->gamma_M1 = 1.1;
    p->gamma_M2_acc = 1.15;
    p->chi_LT_modification = 1;
    for (int i = 0; i < 5; ++i) {
        p->e0_L_elastic[i] = kImperfectionsNA[i];
        p->e0_L_plastic[i] = kImperfectionsNA[i];
    }
    return p;
}

void Write_NAD_EC3_1_Parameter(FILE* f, const NAD_EC3_1_PARAMS* p) {
    if (!f || !p) return;
    // Writes the current version, not p->version, because all fields of that version follow. A
    // block read from a version 1 file is thus written as a full version 5 block.
    std::fprintf(f, " %d", NAD_EC3_1_VERSION);
    std::fprintf(f, " %lf %lf %lf", p->gamma_M0, p->gamma_M1, p->gamma_M2);
    std::fprintf(f, " %lf %lf %lf", p->gamma_M0_acc, p->gamma_M1_acc, p->gamma_M2_acc);
    std::fprintf(f, " %d", p->chi_LT_modification);
    std::fprintf(f, " %lf", p->gamma_M_fi);
    std::fprintf(f, "\n");
    std::fprintf(f, " %lf %lf %d %lf %d %lf\n", p->lambda_LT0, p->beta, p->f_given, p->f,
                 p->kc_from_table, p->kc);
    for (double e : p->e0_L_elastic) std::fprintf(f, " %lf", e);
    // No line feed after the last value: in the section body the next keyword follows directly, as
    // in "100.000000 EC3-8 Parameter", and Read_Sub_Blocks relies on that.
    for (double e : p->e0_L_plastic) std::fprintf(f, " %lf", e);
}

int Read_NAD_EC3_1_Parameter(FILE* f, NAD_EC3_1_PARAMS* p) {
    if (!p) return 1;
    // The defaults must come before the records, since they supply whatever an older version
    // lacks. The version is then cleared so that a block whose version cannot be read does not
    // pass for a current one.
    Init_NAD_EC3_1_Parameter(p);
    p->version = 0;
    if (!f || !Read_EC3_1_Records(f, p)) {
        if (NAD_Verbose) std::printf(" EC3_1:              (failed)\n");
        return 1;
    }
    if (NAD_Verbose) std::printf(" EC3_1: version=%2d  (ok)\n", p->version);
    return 0;
}

// Returns 0 for equal and 1 for different; two null pointers are equal, a single one is a
// difference.
int Compare_NAD_EC3_1_Parameter(const NAD_EC3_1_PARAMS* a, const NAD_EC3_1_PARAMS* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    // A block below version 2 has no chi_LT_modification record, and such a pair counts as equal
    // whatever its values: version 1 against version 5 gives 0.
    if (a->version < 2 || b->version < 2) return 0;
    if (a->chi_LT_modification != b->chi_LT_modification || a->f_given != b->f_given ||
        a->kc_from_table != b->kc_from_table)
        return 1;
    for (auto m : kEc3_1Reals)
        if (Differ(a->*m, b->*m)) return 1;
    for (int i = 0; i < 5; ++i)
        if (Differ(a->e0_L_elastic[i], b->e0_L_elastic[i]) ||
            Differ(a->e0_L_plastic[i], b->e0_L_plastic[i]))
            return 1;
    return 0;
}

void Copy_NAD_EC3_1_Parameter(NAD_EC3_1_PARAMS* dst, const NAD_EC3_1_PARAMS* src) {
    if (!dst || !src || dst == src) return;
    // The target keeps its own version, so a block marked absent with version 0 stays out of
    // comparisons even after it has received values.
    const int version = dst->version;
    *dst = *src;
    dst->version = version;
}

// ---------------------------------------------------------------- EC3-8 block

NAD_EC3_8_PARAMS* Init_NAD_EC3_8_Parameter(NAD_EC3_8_PARAMS* p) {
    if (!p) return p;
    p->version = NAD_EC3_8_VERSION;
    p->gamma_M3 = 1.25;
    p->gamma_M4 = 1.0;
    p->gamma_M5 = 1.0;
    p->gamma_M6_ser = 1.0;
    p->gamma_M7 = 1.1;
    p->gamma_M3_ser = 1.1;
    // Must be 2 or 3, the two values the sheet offers as toggles.
    p->shear_lag_note = 3;
    p->eta = 1.2;
    p->gamma_Mf_low_damage_tolerant = 1.0;
    p->gamma_Mf_low_safe_life = 1.15;
    p->gamma_Mf_high_damage_tolerant = 1.15;
    p->gamma_Mf_high_safe_life = 1.35;
    p->gamma_M_ser = 1.0;
    return p;
}

NAD_EC3_8_PARAMS* Init_NAD_EC3_8_Parameter_NA(NAD_EC3_8_PARAMS* p) {
    // The national annex keeps the recommended values of this block.
    return Init_NAD_EC3_8_Parameter(p);
}

void Write_NAD_EC3_8_Parameter(FILE* f, const NAD_EC3_8_PARAMS* p) {
    if (!f || !p) return;
    std::fprintf(f, " %d", NAD_EC3_8_VERSION);
    std::fprintf(f, " %lf %lf %lf %lf %lf %lf", p->gamma_M3, p->gamma_M4, p->gamma_M5, p->gamma_M6_ser,
                 p->gamma_M7, p->gamma_M3_ser);
    std::fprintf(f, "\n");
    std::fprintf(f, " %d %lf\n", p->shear_lag_note, p->eta);
    std::fprintf(f, " %lf %lf %lf %lf", p->gamma_Mf_low_damage_tolerant, p->gamma_Mf_low_safe_life,
                 p->gamma_Mf_high_damage_tolerant, p->gamma_Mf_high_safe_life);
    std::fprintf(f, "\n");
    std::fprintf(f, " %lf\n", p->gamma_M_ser);
}

int Read_NAD_EC3_8_Parameter(FILE* f, NAD_EC3_8_PARAMS* p) {
    if (!p) return 1;
    Init_NAD_EC3_8_Parameter(p);
    p->version = 0;
    int version = 0;
    // A block that fails stays at version 0, so that it is not compared.
    if (!f || !Read_EC3_8_Records(f, p, &version)) {
        if (NAD_Verbose) std::printf(" EC3_8:              (failed)\n");
        return 1;
    }
    p->version = version;
    if (NAD_Verbose) std::printf(" EC3_8: version=%2d  (ok)\n", version);
    return 0;
}

// Unlike the EC3-1 comparison, two null pointers count as different here.
int Compare_NAD_EC3_8_Parameter(const NAD_EC3_8_PARAMS* a, const NAD_EC3_8_PARAMS* b) {
    if (!a || !b) return 1;
    // Only version 0 or less is skipped. A version 1 block is compared in full, with the defaults
    // standing in for the fields its file did not have.
    if (a->version <= 0 || b->version <= 0) return 0;
    if (a->shear_lag_note != b->shear_lag_note) return 1;
    for (auto m : kEc3_8Reals)
        if (Differ(a->*m, b->*m)) return 1;
    return 0;
}

void Copy_NAD_EC3_8_Parameter(NAD_EC3_8_PARAMS* dst, const NAD_EC3_8_PARAMS* src) {
    if (!dst || !src || dst == src) return;
    const int version = dst->version;
    *dst = *src;
    dst->version = version;
}

// ---------------------------------------------------------------- the part

NAD_EC3_PARAMS* Init_NAD_EC3_Parameter(NAD_EC3_PARAMS* p) {
    if (!p) return p;
    p->national = 0;
    Init_NAD_EC3_1_Parameter(&p->ec3_1);
    Init_NAD_EC3_8_Parameter(&p->ec3_8);
    return p;
}

NAD_EC3_PARAMS* Init_NAD_EC3_Parameter_NA(NAD_EC3_PARAMS* p) {
    if (!p) return p;
    p->national = 1;
    Init_NAD_EC3_1_Parameter_NA(&p->ec3_1);
    Init_NAD_EC3_8_Parameter_NA(&p->ec3_8);
    return p;
}

// EC3-1 has to come first, because Read_Sub_Blocks looks for the EC3-8 line only after it has read
// the EC3-1 block.
void Write_NAD_EC3_Parameter(FILE* f, const NAD_EC3_PARAMS* p) {
    if (!f || !p) return;
    std::fprintf(f, "%s\n", kEc3_1Line);
    Write_NAD_EC3_1_Parameter(f, &p->ec3_1);
    std::fprintf(f, "%s\n", kEc3_8Line);
    Write_NAD_EC3_8_Parameter(f, &p->ec3_8);
}

int Read_NAD_EC3_Parameter(FILE* f, NAD_EC3_PARAMS* p, int positioned) {
    if (!f || !p) return 0;
    // Sets the flag to 0 as well. A positioned read finds no flag in the section body, so the
    // caller has to supply it afterwards.
    Init_NAD_EC3_Parameter(p);
    // A block that is not read stays marked as absent.
    p->ec3_1.version = 0;
    p->ec3_8.version = 0;
    if (positioned) return Read_Sub_Blocks(f, p);
    // The newer collection layout: this line, the flag, then both sub-blocks under their own
    // lines.
    if (NAD_Find_Section(f, kEc3Line, NAD_COLLECTION_STOP, nullptr) == 1) {
        if (!NAD_Scan(f, 1, "%d", &p->national)) return 0;
        return Read_Sub_Blocks(f, p);
    }
    // Tried only after the search above, because the newer layout also contains an EC3-8 line and
    // would otherwise be taken for the oldest one.
    if (NAD_Find_Section(f, kEc3_8Line, NAD_COLLECTION_STOP, nullptr) == 1) return Read_Oldest_Layout(f, p);
    return 0;
}

int* Set_NAD_EC3_National(int* national, int flag) {
    return NAD_Store_National(national, flag);
}

int Compare_NAD_EC3_Parameter(const NAD_EC3_PARAMS* a, const NAD_EC3_PARAMS* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    if (Compare_NAD_EC3_1_Parameter(&a->ec3_1, &b->ec3_1)) return 1;
    // The flag counts even when both blocks are skipped as absent. Copy_NAD_EC3_Parameter leaves
    // it alone, so two parts can still differ after a copy.
    if (a->national != b->national) return 1;
    return Compare_NAD_EC3_8_Parameter(&a->ec3_8, &b->ec3_8);
}

void Copy_NAD_EC3_Parameter(NAD_EC3_PARAMS* dst, const NAD_EC3_PARAMS* src) {
    if (!dst || !src) return;
    Copy_NAD_EC3_1_Parameter(&dst->ec3_1, &src->ec3_1);
    Copy_NAD_EC3_8_Parameter(&dst->ec3_8, &src->ec3_8);
}
