/*
 * Checks how EC3 national-annex parameter records are filled with defaults, written, read,
 * compared and copied. The helpers supply the plain defaults, the national defaults and a record
 * whose values differ from the defaults, so a test can tell where a field's value came from. Text
 * made by Written, or written out by hand, goes through TextFile into the readers, and Reals
 * flattens the result for exact comparison. Reals leaves out switches and versions, which need
 * checks of their own. NAD_Verbose is a shared global, so a test that turns it on has to turn it
 * off again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "nad_ec3.h"
#include "nad_parameter_set.h"
#include "nad_test_files.h"

using nadtest::TextFile;
using nadtest::Written;

namespace {

// The order fixes the indexes that OldEc3_1BlocksKeepTheDefaultsOfLaterFields uses: 0 to 10 are
// the scalars, 11 to 15 the elastic and 16 to 20 the plastic imperfections. Inserting a value in
// the middle shifts those index lists.
std::vector<double> Reals(const NAD_EC3_1_PARAMS& p) {
    std::vector<double> v = {p.gamma_M0,     p.gamma_M1,     p.gamma_M2,   p.gamma_M0_acc,
                             p.gamma_M1_acc, p.gamma_M2_acc, p.gamma_M_fi, p.lambda_LT0,
                             p.beta,         p.f,            p.kc};
    v.insert(v.end(), p.e0_L_elastic, p.e0_L_elastic + 5);
    v.insert(v.end(), p.e0_L_plastic, p.e0_L_plastic + 5);
    return v;
}

// Twelve values in the order of the text block. The integer shear_lag_note, which the text has
// between gamma_M3_ser and eta, is left out.
std::vector<double> Reals(const NAD_EC3_8_PARAMS& p) {
    return {p.gamma_M3, p.gamma_M4, p.gamma_M5, p.gamma_M6_ser, p.gamma_M7, p.gamma_M3_ser, p.eta,
            p.gamma_Mf_low_damage_tolerant, p.gamma_Mf_low_safe_life, p.gamma_Mf_high_damage_tolerant,
            p.gamma_Mf_high_safe_life, p.gamma_M_ser};
}

NAD_EC3_PARAMS Defaults() {
    NAD_EC3_PARAMS p;
    std::memset(&p, 0, sizeof p);
    Init_NAD_EC3_Parameter(&p);
    return p;
}

NAD_EC3_PARAMS National_Defaults() {
    NAD_EC3_PARAMS p;
    std::memset(&p, 0, sizeof p);
    Init_NAD_EC3_Parameter_NA(&p);
    return p;
}

// Every field of both blocks away from its default.
NAD_EC3_PARAMS Distinct() {
    // Starting from the defaults keeps the block versions 5 and 4. The reals have at most two
    // decimals, so they come back bit for bit from text with six.
    NAD_EC3_PARAMS p = Defaults();
    p.national = 1;
    NAD_EC3_1_PARAMS& a = p.ec3_1;
    a.gamma_M0 = 1.05;
    a.gamma_M1 = 1.1;
    a.gamma_M2 = 1.3;
    a.gamma_M0_acc = 1.01;
    a.gamma_M1_acc = 1.02;
    a.gamma_M2_acc = 1.15;
    a.chi_LT_modification = 1;
    a.gamma_M_fi = 1.03;
    a.lambda_LT0 = 0.2;
    a.beta = 1.0;
    a.f_given = 1;
    a.f = 0.9;
    a.kc_from_table = 0;
    a.kc = 0.94;
    for (int i = 0; i < 5; ++i) {
        // Gives 500 down to 300 elastic and 450 down to 250 plastic. Position by position this
        // differs from the defaults 350 to 150 and 300 to 100, so an entry left at its default
        // shows.
        a.e0_L_elastic[i] = 500 - 50 * i;
        a.e0_L_plastic[i] = 450 - 50 * i;
    }
    NAD_EC3_8_PARAMS& b = p.ec3_8;
    b.gamma_M3 = 1.3;
    b.gamma_M4 = 1.05;
    b.gamma_M5 = 1.06;
    b.gamma_M6_ser = 1.07;
    b.gamma_M7 = 1.12;
    b.gamma_M3_ser = 1.13;
    b.shear_lag_note = 2;
    b.eta = 1.0;
    b.gamma_Mf_low_damage_tolerant = 1.01;
    b.gamma_Mf_low_safe_life = 1.16;
    b.gamma_Mf_high_damage_tolerant = 1.17;
    b.gamma_Mf_high_safe_life = 1.36;
    b.gamma_M_ser = 1.02;
    return p;
}

// The last imperfection and the EC3-8 heading share a line, because the EC3-1 body is written
// without a closing line break. Integers stand between the reals: chi_LT_modification follows the
// six factors, and shear_lag_note precedes eta.
const char* const kDefaultSection =
    " EC3-1 Parameter\n"
    " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " 350.000000 300.000000 250.000000 200.000000 150.000000"
    " 300.000000 250.000000 200.000000 150.000000 100.000000 EC3-8 Parameter\n"
    " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
    " 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n"
    " 1.000000\n";

// Ends without a line break, so a test can append either a newline or the EC3-8 heading directly,
// as in the written section.
const char* const kEc3_1Body = // version 5, values of Distinct()
    " 5 1.05 1.1 1.3 1.01 1.02 1.15 1 1.03\n"
    " 0.2 1.0 1 0.9 0 0.94\n"
    " 500 450 400 350 300 450 400 350 300 250";
const char* const kEc3_8Body = " 4 1.3 1.05 1.06 1.07 1.12 1.13\n 2 1.0\n 1.01 1.16 1.17 1.36\n 1.02\n";

} // namespace

TEST(NadEc3, DefaultsWithAndWithoutNationalRules) {
    const NAD_EC3_PARAMS d = Defaults();
    EXPECT_EQ(d.national, 0);
    EXPECT_EQ(d.ec3_1.version, 5);
    EXPECT_EQ(d.ec3_1.chi_LT_modification, 0);
    EXPECT_EQ(d.ec3_1.f_given, 0);
    EXPECT_EQ(d.ec3_1.kc_from_table, 1);
    EXPECT_EQ(Reals(d.ec3_1), (std::vector<double>{1.0, 1.0, 1.25, 1.0, 1.0, 1.25, 1.0, 0.4, 0.75, 1.0, 1.0,
                                                   350, 300, 250, 200, 150, 300, 250, 200, 150, 100}));
    EXPECT_EQ(d.ec3_8.version, 4);
    EXPECT_EQ(d.ec3_8.shear_lag_note, 3);
    EXPECT_EQ(Reals(d.ec3_8),
              (std::vector<double>{1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.2, 1.0, 1.15, 1.15, 1.35, 1.0}));

    const NAD_EC3_PARAMS n = National_Defaults();
    EXPECT_EQ(n.national, 1);
    EXPECT_EQ(n.ec3_1.version, 5);
    EXPECT_EQ(n.ec3_1.chi_LT_modification, 1);
    EXPECT_EQ(n.ec3_1.f_given, 0);
    EXPECT_EQ(n.ec3_1.kc_from_table, 1);
    EXPECT_EQ(Reals(n.ec3_1), (std::vector<double>{1.0, 1.1, 1.25, 1.0, 1.0, 1.15, 1.0, 0.4, 0.75, 1.0, 1.0,
                                                   600, 550, 350, 250, 150, 600, 550, 350, 250, 150}));
    EXPECT_EQ(n.ec3_8.version, 4);
    EXPECT_EQ(n.ec3_8.shear_lag_note, 3);
    EXPECT_EQ(Reals(n.ec3_8), Reals(d.ec3_8));

    EXPECT_EQ(Init_NAD_EC3_Parameter(nullptr), nullptr);
    EXPECT_EQ(Init_NAD_EC3_1_Parameter(nullptr), nullptr);
    EXPECT_EQ(Init_NAD_EC3_8_Parameter_NA(nullptr), nullptr);
}

TEST(NadEc3, DefaultSectionIsWrittenByteForByte) {
    const NAD_EC3_PARAMS p = Defaults();
    EXPECT_EQ(Written([&](FILE* f) { Write_NAD_EC3_Parameter(f, &p); }), kDefaultSection);
    EXPECT_EQ(Written([](FILE* f) { Write_NAD_EC3_Parameter(f, nullptr); }), "");
}

TEST(NadEc3, SectionReadsBackWithBothVersionsAndWithoutTheFlag) {
    const NAD_EC3_PARAMS in = Distinct();
    const std::string text = Written([&](FILE* f) { Write_NAD_EC3_Parameter(f, &in); });
    NAD_EC3_PARAMS out = Defaults();
    // Preset to 1, so the 0 expected below has to come from the reader: in this form the text
    // carries no flag.
    out.national = 1;
    TextFile file(text);
    // The last argument 1 means that the file already stands at the section, so neither the EC3
    // heading nor a flag record is expected.
    EXPECT_EQ(Read_NAD_EC3_Parameter(file.get(), &out, 1), 1);
    EXPECT_EQ(out.national, 0); // the annex loader sets it
    EXPECT_EQ(out.ec3_1.version, 5);
    EXPECT_EQ(out.ec3_8.version, 4);
    EXPECT_EQ(Reals(out.ec3_1), Reals(in.ec3_1));
    EXPECT_EQ(Reals(out.ec3_8), Reals(in.ec3_8));
    EXPECT_EQ(out.ec3_1.chi_LT_modification, 1);
    EXPECT_EQ(out.ec3_1.f_given, 1);
    EXPECT_EQ(out.ec3_1.kc_from_table, 0);
    EXPECT_EQ(out.ec3_8.shear_lag_note, 2);
}

TEST(NadEc3, MissingSubBlocksStayMarkedAbsent) {
    struct Case { std::string text; int v1, v8; };
    const Case cases[] = {
        {"", 0, 0},
        {"#NAD\n EC3-1 Parameter\n" + std::string(kEc3_1Body), 0, 0},  // stops at the next block
        {std::string(" EC3-1 Parameter\n") + kEc3_1Body + "\n", 5, 0},
        // A failed EC3-1 block keeps the version it read and ends the section.
        {std::string(" EC3-1 Parameter\n 5 1.0 x\n EC3-8 Parameter\n") + kEc3_8Body, 5, 0},
    };
    // The record starts with foreign values, so default EC3-8 reals at the end show that the
    // reader restores the defaults itself. In this form one missing block is enough for the result
    // 0, even when the EC3-1 block was read and has version 5.
    for (const Case& c : cases) {
        NAD_EC3_PARAMS p = Distinct();
        TextFile file(c.text);
        EXPECT_EQ(Read_NAD_EC3_Parameter(file.get(), &p, 1), 0) << c.text;
        EXPECT_EQ(p.ec3_1.version, c.v1) << c.text;
        EXPECT_EQ(p.ec3_8.version, c.v8) << c.text;
        EXPECT_EQ(Reals(p.ec3_8), Reals(Defaults().ec3_8)) << c.text;
    }
}

TEST(NadEc3, CollectionBlockKeepsTheFlagItRead) {
    const std::string text = std::string(" EC3 Parameter\n 1\n EC3-1 Parameter\n") + kEc3_1Body +
                             " EC3-8 Parameter\n" + kEc3_8Body + " EC5 Parameter\n";
    NAD_EC3_PARAMS p = Defaults();
    TextFile file(text);
    // With 0 as last argument the reader looks for the " EC3 Parameter" heading itself and takes
    // the flag from the record below it, so national becomes 1 instead of 0.
    EXPECT_EQ(Read_NAD_EC3_Parameter(file.get(), &p, 0), 1);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(Reals(p.ec3_1), Reals(Distinct().ec3_1));
    EXPECT_EQ(Reals(p.ec3_8), Reals(Distinct().ec3_8));
    // Reading ends right behind 1.02, the last number, so the line break after it is still in the
    // stream.
    EXPECT_EQ(file.Rest(), "\n EC5 Parameter\n");
}

TEST(NadEc3, OldestCollectionLayoutFillsTheJointFactorsOnly) {
    // " EC3-8 Parameter", the flag, an EC3-1 body and the six joint factors.
    const std::string text = std::string(" EC3-8 Parameter\n 1\n") + kEc3_1Body + "\n 1.3 1.05 1.06 1.07 1.12 1.13\n";
    NAD_EC3_PARAMS p = Defaults();
    TextFile file(text);
    // Success is reported although the EC3-8 version stays 0: this layout has no version for the
    // joint factors, and the 5 in the text belongs to the EC3-1 body.
    EXPECT_EQ(Read_NAD_EC3_Parameter(file.get(), &p, 0), 1);
    EXPECT_EQ(p.national, 1);
    EXPECT_EQ(p.ec3_1.version, 5);
    EXPECT_EQ(Reals(p.ec3_1), Reals(Distinct().ec3_1));
    EXPECT_EQ(p.ec3_8.version, 0);
    const std::vector<double> want = {1.3, 1.05, 1.06, 1.07, 1.12, 1.13, 1.2, 1.0, 1.15, 1.15, 1.35, 1.0};
    EXPECT_EQ(Reals(p.ec3_8), want);
    // Not comparable: a block of version 0 equals any block.
    const NAD_EC3_PARAMS d = Defaults();
    EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&p.ec3_8, &d.ec3_8), 0);
}

TEST(NadEc3, OldestCollectionLayoutWithoutFlagFailsInTheEc3_1Block) {
    // The flag of the oldest layout is read without a check of its own: a word in its
    // place makes the EC3-1 block fail, which reports itself and leaves both blocks
    // marked absent with their defaults.
    NAD_EC3_PARAMS p = Distinct();
    // Verbose mode makes the reader print its failure line. The global goes back to 0 before the
    // ASSERT below, which could leave the test early.
    NAD_Verbose = 1;
    testing::internal::CaptureStdout();
    {
        TextFile file(" EC3-8 Parameter\n x\n 5 1.05 1.1 1.3\n");
        EXPECT_EQ(Read_NAD_EC3_Parameter(file.get(), &p, 0), 0);
    }
    NAD_Verbose = 0;
    // The finder's spooling lines of the search for " EC3 Parameter" come first.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string failed = " EC3_1:              (failed)\n";
    // This check has to be fatal: with a shorter output the subtraction below would wrap around
    // and substr would throw.
    ASSERT_GE(out.size(), failed.size());
    EXPECT_EQ(out.substr(out.size() - failed.size()), failed) << out;
    const NAD_EC3_PARAMS d = Defaults();
    EXPECT_EQ(p.national, 0);
    EXPECT_EQ(p.ec3_1.version, 0);
    EXPECT_EQ(p.ec3_8.version, 0);
    EXPECT_EQ(Reals(p.ec3_1), Reals(d.ec3_1));
    EXPECT_EQ(Reals(p.ec3_8), Reals(d.ec3_8));
}

TEST(NadEc3, OldEc3_1BlocksKeepTheDefaultsOfLaterFields) {
    struct Case { const char* text; int result; int version; std::vector<double> reals; int chi; };
    const std::vector<double> d = Reals(Defaults().ec3_1);
    // Copies the defaults and overwrites the listed indexes of Reals(), so {1, 1.1} sets gamma_M1
    // and {11, 500} the first elastic imperfection.
    auto with = [&](std::initializer_list<std::pair<int, double>> changes) {
        std::vector<double> v = d;
        for (auto [i, x] : changes) v[i] = x;
        return v;
    };
    const Case cases[] = {
        {" 0 1.05 1.1 1.3", 0, 0, with({{0, 1.05}, {1, 1.1}, {2, 1.3}}), 0},
        {" 1 1.05 1.1 1.3 1.01 1.02 1.15", 0, 1, with({{0, 1.05}, {1, 1.1}, {2, 1.3}, {3, 1.01}, {4, 1.02}, {5, 1.15}}), 0},
        {" 3 1.05 1.1 1.3 1.01 1.02 1.15 1 1.03", 0, 3,
         with({{0, 1.05}, {1, 1.1}, {2, 1.3}, {3, 1.01}, {4, 1.02}, {5, 1.15}, {6, 1.03}}), 1},
        // Version 5 with only two imperfections: the rest keep their defaults, still read.
        {" 5 1.05 1.1 1.3 1.01 1.02 1.15 1 1.03\n 0.2 1.0 1 0.9 0 0.94\n 500 450", 0, 5,
         with({{0, 1.05}, {1, 1.1}, {2, 1.3}, {3, 1.01}, {4, 1.02}, {5, 1.15}, {6, 1.03}, {7, 0.2},
               {8, 1.0}, {9, 0.9}, {10, 0.94}, {11, 500}, {12, 450}}), 1},
        // Failures: what was read stays, the version read stays too.
        {" 3 1.05 1.1", 1, 3, with({{0, 1.05}, {1, 1.1}}), 0},
        {" 4 1.05 1.1 1.3 1.01 1.02 1.15 1 1.03\n 0.2 1.0 x", 1, 4,
         with({{0, 1.05}, {1, 1.1}, {2, 1.3}, {3, 1.01}, {4, 1.02}, {5, 1.15}, {6, 1.03}, {7, 0.2}, {8, 1.0}}), 1},
        {"", 1, 0, d, 0},
    };
    for (const Case& c : cases) {
        NAD_EC3_1_PARAMS p;
        // Starting from the national defaults shows that the reader falls back to the plain ones:
        // the empty text must give gamma_M1 1.0, not 1.1, and chi_LT_modification 0, not 1.
        Init_NAD_EC3_1_Parameter_NA(&p);
        TextFile file(c.text);
        SCOPED_TRACE(c.text);
        // This block reader returns 0 for success and 1 for failure, the reverse of
        // Read_NAD_EC3_Parameter. A version 5 block that ends inside the imperfections still
        // counts as success, while a missing factor in version 3 does not.
        EXPECT_EQ(Read_NAD_EC3_1_Parameter(file.get(), &p), c.result);
        EXPECT_EQ(p.version, c.version);
        EXPECT_EQ(Reals(p), c.reals);
        EXPECT_EQ(p.chi_LT_modification, c.chi);
        // Of these texts only the version 5 one reaches kc_from_table, where it holds 0. The
        // others keep the default 1, including version 4, which stops at the x before it.
        EXPECT_EQ(p.kc_from_table, c.version == 5 ? 0 : 1);
    }
    EXPECT_EQ(Read_NAD_EC3_1_Parameter(nullptr, nullptr), 1);
}

TEST(NadEc3, OldEc3_8BlocksAndFailures) {
    struct Case { const char* text; int result; int version; std::vector<double> reals; int note; };
    const std::vector<double> d = Reals(Defaults().ec3_8);
    const Case cases[] = {
        {" 1 1.3 1.05 1.06 1.07 1.12 1.13", 0, 1,
         {1.3, 1.05, 1.06, 1.07, 1.12, 1.13, 1.2, 1.0, 1.15, 1.15, 1.35, 1.0}, 3},
        {" 3 1.3 1.05 1.06 1.07 1.12 1.13 2 1.0 1.01 1.16 1.17 1.36", 0, 3,
         {1.3, 1.05, 1.06, 1.07, 1.12, 1.13, 1.0, 1.01, 1.16, 1.17, 1.36, 1.0}, 2},
        // Failing in the fatigue record: joint factors kept, version 0.
        {" 4 1.3 1.05 1.06 1.07 1.12 1.13 2 1.0 1.01 x", 1, 0,
         {1.3, 1.05, 1.06, 1.07, 1.12, 1.13, 1.0, 1.01, 1.15, 1.15, 1.35, 1.0}, 2},
        {"", 1, 0, d, 3},
    };
    // Distinct values beforehand make the restored defaults visible. Unlike the EC3-1 reader, a
    // failure here ends with version 0 even though 4 was read, while the factors read before the x
    // stay.
    for (const Case& c : cases) {
        NAD_EC3_8_PARAMS p = Distinct().ec3_8;
        TextFile file(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read_NAD_EC3_8_Parameter(file.get(), &p), c.result);
        EXPECT_EQ(p.version, c.version);
        EXPECT_EQ(Reals(p), c.reals);
        EXPECT_EQ(p.shear_lag_note, c.note);
    }
}

TEST(NadEc3, VerboseReadersReportTheirBlocks) {
    NAD_Verbose = 1;
    testing::internal::CaptureStdout();
    NAD_EC3_PARAMS p = Defaults();
    {
        TextFile file(kDefaultSection);
        Read_NAD_EC3_Parameter(file.get(), &p, 1);
    }
    {
        TextFile file(" 4 1.3 x");
        Read_NAD_EC3_8_Parameter(file.get(), &p.ec3_8);
        TextFile file1(" 4 1.3 x");
        Read_NAD_EC3_1_Parameter(file1.get(), &p.ec3_1);
    }
    NAD_Verbose = 0;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " EC3_1: version= 5  (ok)\n EC3_8: version= 4  (ok)\n"
              " EC3_8:              (failed)\n EC3_1:              (failed)\n");
}

TEST(NadEc3, CompareHonoursToleranceAndVersions) {
    const NAD_EC3_PARAMS a = Defaults();
    NAD_EC3_PARAMS b = Defaults();
    EXPECT_EQ(Compare_NAD_EC3_Parameter(&a, &b), 0);
    // The two steps bracket the tolerance: a difference of 0.00005 counts as equal, the
    // accumulated 0.0002 does not.
    b.ec3_1.gamma_M1 += 0.00005;
    EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3_1, &b.ec3_1), 0);
    b.ec3_1.gamma_M1 += 0.00015;
    EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3_1, &b.ec3_1), 1);
    EXPECT_EQ(Compare_NAD_EC3_Parameter(&a, &b), 1);
    // An EC3-1 block of version 1 is not compared, so the difference in gamma_M1 disappears. With
    // version 2 it counts again, even against a block of version 5.
    b.ec3_1.version = 1;
    EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3_1, &b.ec3_1), 0);
    b.ec3_1.version = 2;
    EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3_1, &b.ec3_1), 1);

    for (int which = 0; which < 3; ++which) {
        NAD_EC3_1_PARAMS y = a.ec3_1;
        if (which == 0) y.chi_LT_modification = 1;
        if (which == 1) y.f_given = 1;
        if (which == 2) y.kc_from_table = 0;
        EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3_1, &y), 1) << which;
    }
    NAD_EC3_8_PARAMS c8 = a.ec3_8;
    c8.shear_lag_note = 2;
    EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&a.ec3_8, &c8), 1);
    c8 = a.ec3_8;
    c8.gamma_M_ser += 0.0002;
    EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&a.ec3_8, &c8), 1);
    c8.version = 0;
    EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&a.ec3_8, &c8), 0);
    EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&a.ec3_8, nullptr), 1);

    NAD_EC3_PARAMS f = Defaults();
    f.national = 1;
    EXPECT_EQ(Compare_NAD_EC3_Parameter(&a, &f), 1);
}

TEST(NadEc3, CompareSeesEachRealOfBothBlocks) {
    const NAD_EC3_PARAMS a = Defaults();
    const NAD_EC3_PARAMS x = Distinct();
    const size_t n1 = Reals(a.ec3_1).size();
    const size_t n8 = Reals(a.ec3_8).size();
    // Change one real at a time, found through its offset in the record.
    double NAD_EC3_1_PARAMS::*r1[] = {
        &NAD_EC3_1_PARAMS::gamma_M0,     &NAD_EC3_1_PARAMS::gamma_M1,     &NAD_EC3_1_PARAMS::gamma_M2,
        &NAD_EC3_1_PARAMS::gamma_M0_acc, &NAD_EC3_1_PARAMS::gamma_M1_acc, &NAD_EC3_1_PARAMS::gamma_M2_acc,
        &NAD_EC3_1_PARAMS::gamma_M_fi,   &NAD_EC3_1_PARAMS::lambda_LT0,   &NAD_EC3_1_PARAMS::beta,
        &NAD_EC3_1_PARAMS::f,            &NAD_EC3_1_PARAMS::kc};
    // Distinct() supplies the changed value, and its smallest distance from a default is 0.01,
    // well above the tolerance. A fresh copy in each pass keeps an earlier change from hiding a
    // real that the comparison skips.
    for (auto m : r1) {
        NAD_EC3_1_PARAMS y = a.ec3_1;
        y.*m = x.ec3_1.*m;
        EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3_1, &y), 1);
    }
    for (int i = 0; i < 5; ++i) {
        NAD_EC3_1_PARAMS y = a.ec3_1;
        y.e0_L_elastic[i] += 1;
        EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3_1, &y), 1) << i;
        y = a.ec3_1;
        y.e0_L_plastic[i] += 1;
        EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3_1, &y), 1) << i;
    }
    double NAD_EC3_8_PARAMS::*r8[] = {
        &NAD_EC3_8_PARAMS::gamma_M3, &NAD_EC3_8_PARAMS::gamma_M4, &NAD_EC3_8_PARAMS::gamma_M5,
        &NAD_EC3_8_PARAMS::gamma_M6_ser, &NAD_EC3_8_PARAMS::gamma_M7, &NAD_EC3_8_PARAMS::gamma_M3_ser,
        &NAD_EC3_8_PARAMS::eta, &NAD_EC3_8_PARAMS::gamma_Mf_low_damage_tolerant,
        &NAD_EC3_8_PARAMS::gamma_Mf_low_safe_life, &NAD_EC3_8_PARAMS::gamma_Mf_high_damage_tolerant,
        &NAD_EC3_8_PARAMS::gamma_Mf_high_safe_life, &NAD_EC3_8_PARAMS::gamma_M_ser};
    for (auto m : r8) {
        NAD_EC3_8_PARAMS y = a.ec3_8;
        y.*m = x.ec3_8.*m;
        EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&a.ec3_8, &y), 1);
    }
    // Ties the lists to Reals(): 11 scalars plus 10 imperfections make 21, and the EC3-8 list has
    // 12. A real added to Reals() but not here makes the count fail.
    EXPECT_EQ(std::size(r1) + 10, n1);
    EXPECT_EQ(std::size(r8), n8);
}

TEST(NadEc3, CopyTakesBothBlocksButNotFlagOrVersions) {
    NAD_EC3_PARAMS dst = Defaults();
    dst.ec3_1.version = 3;
    dst.ec3_8.version = 2;
    const NAD_EC3_PARAMS src = Distinct();
    Copy_NAD_EC3_Parameter(&dst, &src);
    EXPECT_EQ(dst.national, 0);
    EXPECT_EQ(dst.ec3_1.version, 3);
    EXPECT_EQ(dst.ec3_8.version, 2);
    EXPECT_EQ(Reals(dst.ec3_1), Reals(src.ec3_1));
    EXPECT_EQ(Reals(dst.ec3_8), Reals(src.ec3_8));
    EXPECT_EQ(dst.ec3_1.chi_LT_modification, 1);
    EXPECT_EQ(dst.ec3_1.f_given, 1);
    EXPECT_EQ(dst.ec3_1.kc_from_table, 0);
    EXPECT_EQ(dst.ec3_8.shear_lag_note, 2);
    Copy_NAD_EC3_Parameter(nullptr, &src);
    Copy_NAD_EC3_Parameter(&dst, nullptr);
    EXPECT_EQ(Set_NAD_EC3_National(&dst.national, 1), &dst.national);
    EXPECT_EQ(dst.national, 1);
    // Holds only while the flag is the first member, so that the record's address is also the
    // address of the flag.
    EXPECT_EQ(reinterpret_cast<int*>(&dst), &dst.national);
}

TEST(NadEc3, SectionWithCarriageReturnsReadsTheSame) {
    std::string crlf;
    for (const char* c = kDefaultSection; *c; ++c) {
        if (*c == '\n') crlf += '\r';
        crlf += *c;
    }
    NAD_EC3_PARAMS p = Distinct();
    TextFile file(crlf);
    EXPECT_EQ(Read_NAD_EC3_Parameter(file.get(), &p, 1), 1);
    const NAD_EC3_PARAMS d = Defaults();
    // The comparison alone would not be enough: it allows a tolerance and treats blocks of low
    // version as equal, hence the exact checks and the version check after it.
    EXPECT_EQ(Compare_NAD_EC3_Parameter(&p, &d), 0);
    EXPECT_EQ(Reals(p.ec3_1), Reals(d.ec3_1));
    EXPECT_EQ(Reals(p.ec3_8), Reals(d.ec3_8));
    EXPECT_EQ(p.ec3_8.version, 4);
}
