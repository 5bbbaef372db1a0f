// The NAD file: frame, round trip, sections in any order, loading, user files, export.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "nad_ec0.h"
#include "nad_ec1.h"
#include "nad_ec2_section.h"
#include "core_charset.h"
#include "nad_file.h"
#include "nad_fixed_annexes.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "store_folders.h"
#include "test_support.h"

namespace {

using nadstore::Default_Set;
using nadstore::File_Bytes;
using nadstore::Named_Set;

// Reads bytes with NAD_Read_File into set; the result of the reader.
int Read_Bytes(const std::string& bytes, NAD_PARAMETER_SET* set) {
    j7test::TempDir dir;
    j7test::Write_File(dir.file("in.NAD"), bytes);
    FILE* f = std::fopen(dir.file("in.NAD").c_str(), "r");
    const int r = NAD_Read_File(f, set);
    std::fclose(f);
    return r;
}

// A set in which every part differs from its defaults.
std::unique_ptr<NAD_PARAMETER_SET> Changed_Set() {
    auto s = Default_Set();
    NAD_Fixed_Annex_Set(NAD_FIXED_DEUTSCHLAND, s.get());
    s->flag_index = 7;
    std::strcpy(s->name, "Bürogebäude Süd"_ct);
    s->ec3.ec3_1.gamma_M0 = 1.05;
    s->ec3.ec3_8.gamma_M3 = 1.35;
    s->ec5.gamma_M_connections = 1.35;
    s->ec5.kmod[NAD_EC5_SEHR_KURZ][2] = 0.95;
    s->ec5.deflection_limits[NAD_EC5_W_FIN][NAD_EC5_CANTILEVER] = 125;
    s->ec5.gamma_M_clt = 1.25;
    s->ec6.gamma_M = 1.7;
    s->ec9.C = 2.5;
    s->ec2.gamma_c[0] = 1.45;
    s->ec0.building_psi[0][0] = 0.65;
    return s;
}

// The parts' own national flags are not compared: the file leaves the EC3 flag to the
// loader, which copies the header's flag into every part.
void Expect_Same_Parts(const NAD_PARAMETER_SET& a, const NAD_PARAMETER_SET& b) {
    EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a.ec3.ec3_1, &b.ec3.ec3_1), 0);
    EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&a.ec3.ec3_8, &b.ec3.ec3_8), 0);
    EXPECT_EQ(a.ec3.ec3_8.gamma_M3, b.ec3.ec3_8.gamma_M3);
    EXPECT_EQ(a.ec3.ec3_1.version, b.ec3.ec3_1.version);
    EXPECT_EQ(a.ec3.ec3_8.version, b.ec3.ec3_8.version);
    EXPECT_EQ(Compare_NAD_EC5_Parameter(&a.ec5, &b.ec5), 0);
    EXPECT_EQ(a.ec5.version, b.ec5.version);
    EXPECT_EQ(a.ec5.spare_int, b.ec5.spare_int);
    EXPECT_EQ(a.ec5.gamma_M_fire, b.ec5.gamma_M_fire);
    EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(&a.ec6, &b.ec6), 1);
    EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&a.ec9, &b.ec9), 1);
    EXPECT_EQ(Compare_NAD_EC0_Parameter(&a.ec0, &b.ec0), 0);
    EXPECT_EQ(Compare_NAD_EC2_Parameter(&a.ec2, &b.ec2), 0);
    EXPECT_EQ(a.ec2.gamma_c[0], b.ec2.gamma_c[0]);
    EXPECT_EQ(a.ec0.building_psi[0][0], b.ec0.building_psi[0][0]);
}

} // namespace

TEST(NadFile, TheFrameIsWrittenByteForByte) {
    auto set = Named_Set(7, "Süd"_ct, 1);
    const std::string expected = std::string("NAD/Version 1\n\n 7 \xAE" "S\x81" "d\xAF 1\n") +
                                 "\n\n#EC0\n" + nadstore::Written([&](FILE* f) { Write_NAD_EC0_Parameter(f, &set->ec0); }) +
                                 "\n\n#EC2\n" + nadstore::Written([&](FILE* f) { Write_NAD_EC2_Parameter(f, &set->ec2); }) +
                                 "\n\n#EC3\n" + nadstore::Written([&](FILE* f) { Write_NAD_EC3_Parameter(f, &set->ec3); }) +
                                 "\n\n#EC5\n" + nadstore::Written([&](FILE* f) { Write_NAD_EC5_Parameter(f, &set->ec5); }) +
                                 "\n\n#EC6\n" + nadstore::Written([&](FILE* f) { Write_NAD_EC6_Parameter(f, &set->ec6); }) +
                                 "\n\n#EC9\n" + nadstore::Written([&](FILE* f) { Write_NAD_EC9_Parameter(f, &set->ec9); });
    EXPECT_EQ(File_Bytes(*set), expected);
}

TEST(NadFile, AWholeAnnexSurvivesAWriteAndARead) {
    auto written = Changed_Set();
    auto read = Default_Set();
    ASSERT_EQ(Read_Bytes(File_Bytes(*written), read.get()), 1);
    EXPECT_EQ(read->flag_index, 7);
    EXPECT_STREQ(read->name, written->name);
    EXPECT_EQ(read->national, 1);
    EXPECT_EQ(read->user_annex, 0); // set by the loader, not by the file
    Expect_Same_Parts(*read, *written);
    EXPECT_EQ(read->ec5.kmod[NAD_EC5_SEHR_KURZ][2], 0.95);
    EXPECT_EQ(read->ec9.C, 2.5);
}

TEST(NadFile, SectionsMayStandInAnyOrder) {
    auto written = Changed_Set();
    const std::string bytes = File_Bytes(*written);
    // Cut the file at its keyword lines and put the sections back in reverse order.
    const size_t first = bytes.find("\n\n#EC0\n");
    ASSERT_NE(first, std::string::npos);
    std::string reordered = bytes.substr(0, first);
    size_t end = bytes.size();
    for (const char* keyword : {"\n\n#EC9\n", "\n\n#EC6\n", "\n\n#EC5\n", "\n\n#EC3\n", "\n\n#EC2\n", "\n\n#EC0\n"}) {
        const size_t at = bytes.rfind(keyword, end - 1);
        ASSERT_NE(at, std::string::npos);
        reordered += bytes.substr(at, end - at);
        end = at;
    }
    ASSERT_LT(reordered.find("#EC9"), reordered.find("#EC3"));
    auto read = Default_Set();
    ASSERT_EQ(Read_Bytes(reordered, read.get()), 1);
    Expect_Same_Parts(*read, *written);
}

TEST(NadFile, AMissingSectionLeavesItsDefaults) {
    auto written = Changed_Set();
    std::string bytes = File_Bytes(*written);
    bytes.erase(bytes.find("\n\n#EC9\n"));
    auto read = Default_Set();
    ASSERT_EQ(Read_Bytes(bytes, read.get()), 1);
    NAD_EC9_PARAMS defaults;
    Init_NAD_EC9_Parameter(&defaults);
    EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&read->ec9, &defaults), 1);
    EXPECT_EQ(read->ec6.gamma_M, 1.7);
}

TEST(NadFile, AnyVersionNumberIsReadAndAnythingElseIsNot) {
    auto written = Changed_Set();
    std::string bytes = File_Bytes(*written);
    bytes.replace(0, std::strlen("NAD/Version 1"), "NAD/Version 2");
    auto read = Default_Set();
    EXPECT_EQ(Read_Bytes(bytes, read.get()), 1);
    EXPECT_EQ(read->ec5.gamma_M_connections, 1.35);

    for (const char* first : {"NAD/Version x", "NAD 1", ""}) {
        std::string bad = File_Bytes(*written);
        bad.replace(0, std::strlen("NAD/Version 1"), first);
        auto untouched = Default_Set();
        EXPECT_EQ(Read_Bytes(bad, untouched.get()), 0) << first;
        EXPECT_EQ(std::memcmp(untouched.get(), Default_Set().get(), sizeof(NAD_PARAMETER_SET)), 0) << first;
    }
}

TEST(NadFile, HeaderNamesAreCutTo27AndMayBeMissing) {
    auto read = Default_Set();
    const std::string forty(40, 'N');
    ASSERT_EQ(Read_Bytes("NAD/Version 1\n\n 5 \xAE" + forty + "\xAF 1\n", read.get()), 1);
    EXPECT_EQ(std::string(read->name), forty.substr(0, 27));
    EXPECT_EQ(read->flag_index, 5);
    EXPECT_EQ(read->national, 1);

    auto no_name = Default_Set();
    ASSERT_EQ(Read_Bytes("NAD/Version 1\r\n\r\n 5\r\n", no_name.get()), 1);
    EXPECT_STREQ(no_name->name, "");
    EXPECT_EQ(no_name->flag_index, 5);
    EXPECT_EQ(no_name->national, 0); // left as it was
}

// An annex name holding the bytes that open and close a quoted text (typed as » « before,
// or read from another program's file) is written with the double quote in their place:
// the name reads back whole and the national-rules flag behind it too (it read "DE " and
// the flag 0, which switches the German rules off).
TEST(NadFile, ANameHoldingTheQuoteBytesNeverEndsTheHeaderEarly) {
    auto written = Changed_Set();
    std::strcpy(written->name, "DE \xAF" "neu\xAE");
    const std::string bytes = File_Bytes(*written);
    EXPECT_EQ(bytes.substr(0, bytes.find("\n\n#EC0")), "NAD/Version 1\n\n 7 \xAE" "DE \"neu\"\xAF 1\n");
    auto read = Default_Set();
    ASSERT_EQ(Read_Bytes(bytes, read.get()), 1);
    EXPECT_STREQ(read->name, "DE \"neu\"");
    EXPECT_EQ(read->national, 1);
    Expect_Same_Parts(*read, *written);
}

TEST(NadFile, AHeaderNameEndsAtTheEndOfItsLine) {
    // A damaged header whose quoted name runs on over line ends, into a keyword line or
    // an empty one: the name is its first line, the header is written back as one line,
    // and the file written reads as the set it was written from.
    for (const char* rest : {"\n#EC0\n 1", "\r\n\r\n#EC0", "\n"}) {
        SCOPED_TRACE(rest);
        auto read = Default_Set();
        ASSERT_EQ(Read_Bytes(std::string("NAD/Version 1\n\n 5 \xAENord") + rest + "\xAF 1\n", read.get()), 1);
        EXPECT_STREQ(read->name, "Nord");
        EXPECT_EQ(read->national, 1);
        const std::string written = File_Bytes(*read);
        EXPECT_NE(written.find("\n\n 5 \xAENord\xAF 1\n\n\n#EC0\n"), std::string::npos);
        auto again = Default_Set();
        ASSERT_EQ(Read_Bytes(written, again.get()), 1);
        EXPECT_STREQ(again->name, "Nord");
        // The header's national flag fixes the concrete part's k and k_m on the first read
        // of the written file (the set read first held the defaults of a file without
        // "#EC2"); from then on the file reads as the set it was written from.
        const std::string rewritten = File_Bytes(*again);
        EXPECT_NE(rewritten.find("\n\n 5 \xAENord\xAF 1\n\n\n#EC0\n"), std::string::npos);
        auto third = Default_Set();
        ASSERT_EQ(Read_Bytes(rewritten, third.get()), 1);
        EXPECT_EQ(File_Bytes(*third), rewritten);
    }
}

TEST(NadFile, LoadSetsTheUserFlagAndCopiesTheNationalFlagIntoTheParts) {
    nadstore::StoreFolders folders;
    auto user = Named_Set(4, "Eigen", 1);
    user->ec5.national = 0; // the header decides, not the section
    folders.Write_User_Annex(3, *user);
    auto set = Default_Set();
    ASSERT_EQ(NAD_Load(3, nullptr, set.get()), 1);
    EXPECT_EQ(set->user_annex, 1);
    EXPECT_STREQ(set->name, "Eigen");
    EXPECT_EQ(set->ec2.national, 1);
    EXPECT_EQ(set->ec3.national, 1);
    EXPECT_EQ(set->ec5.national, 1);
    EXPECT_EQ(set->ec6.national, 1);
    EXPECT_EQ(set->ec9.national, 1);

    folders.Write_Fixed_Annex("Standard", *Named_Set(19, "EC-Standardparameter", 0));
    ASSERT_EQ(NAD_Load(0, "Standard", set.get()), 1);
    EXPECT_EQ(set->user_annex, 0);
    EXPECT_EQ(set->ec5.national, 0);

    EXPECT_EQ(NAD_Load(9, nullptr, set.get()), 0);           // no such file
    EXPECT_EQ(NAD_Load(0, "Deutschland", set.get()), 0);     // no such file
    folders.Write("zudo/NADS/5.NAD", "Kein NAD\n");
    EXPECT_EQ(NAD_Load(5, nullptr, set.get()), 0);           // not a NAD file
}

// The wind and snow values come by the name in the file header (not the file name):
// the fixed file "Standard" carries the block name "EC-Standardparameter". The national
// flag of the header then decides national_mode and which table counts as absent
// (table 8 without national rules, table 9 with them).
TEST(NadFile, LoadTakesTheWindAndSnowValuesOfTheHeaderName) {
    nadstore::StoreFolders folders;
    folders.Write("data/NAD/WUSL-Tabs.def",
                  "#TAB1\nWind\nv, q\n0 0 0 0\n0 0 0 0\n2 1 W\n"
                  "#TAB8\nSchnee national\ns\n0 0 0 0\n0 0 0 0\n1 1 S\n"
                  "#TAB9\nCe\nc\n0 0 0 0\n0 0 0 0\n1 1 C\n");
    folders.Write("data/NAD/WUSL-Tabs.val",
                  "#NAD\nEC-Standardparameter\n1\n~TAB1\nStandard\n 1.0 2.0\n~TAB8\nS\n 0.5\n~TAB9\nS\n 0.8\n"
                  "#NAD\nDeutschland\n2\n~DATA\n1 1 2\n~TAB1\nNA\n 22.5 0.32\n~TAB8\nNA\n 0.65\n~TAB9\nNA\n 1.2\n");
    folders.Write("zudo/WUSL-NADs.def", "#NAD\nEigen\n1\n~TAB1\nEigen\n 30.0 0.56\n~TAB9\nEigen\n 1.0\n");
    auto set = Default_Set();
    ASSERT_EQ(Read_NAD_EC1_Definitions(&set->ec1), 3);
    NAD_Set_Defaults(set.get()); // the block "EC-Standardparameter"
    NAD_EC1_TABLES& t = set->ec1;

    folders.Write_Fixed_Annex("Deutschland", *Named_Set(18, "Deutschland", 1));
    ASSERT_EQ(NAD_Load(0, "Deutschland", set.get()), 1);
    EXPECT_EQ(t.tables[0]->values[0], 22.5);
    EXPECT_EQ(t.tables[0]->values[1], 0.32);
    EXPECT_EQ(t.psi_mode, 1);
    EXPECT_EQ(t.national_mode, 2);
    EXPECT_EQ(t.tables[7]->values_present, 1);
    EXPECT_EQ(t.tables[8]->values_present, 0); // not for an annex with national rules
    EXPECT_EQ(t.tables[8]->values_title, nullptr);

    folders.Write_Fixed_Annex("Standard", *Named_Set(19, "EC-Standardparameter", 0));
    ASSERT_EQ(NAD_Load(0, "Standard", set.get()), 1);
    EXPECT_EQ(t.tables[0]->values[0], 1.0);
    EXPECT_EQ(t.national_mode, 1);
    EXPECT_EQ(t.tables[7]->values_present, 0); // the national table
    EXPECT_EQ(t.tables[8]->values_present, 1);
    EXPECT_EQ(t.tables[8]->values[0], 0.8);

    // A user annex takes its block from the user's values file.
    folders.Write_User_Annex(2, *Named_Set(4, "Eigen", 1));
    ASSERT_EQ(NAD_Load(2, nullptr, set.get()), 1);
    EXPECT_EQ(t.tables[0]->values[0], 30.0);
    EXPECT_EQ(t.tables[0]->values[1], 0.56);
    EXPECT_EQ(t.national_mode, 2); // by the header's flag, not the block's 1
    EXPECT_EQ(t.tables[8]->values_present, 0);
    Free_NAD_EC1_Tables(&t);
}

TEST(NadFile, LoadWithoutFoldersReadsNothing) {
    nadstore::NoFolders none;
    auto set = Default_Set();
    EXPECT_EQ(NAD_Load(1, nullptr, set.get()), 0);
    EXPECT_EQ(NAD_Load(0, "Deutschland", set.get()), 0);
    EXPECT_EQ(NAD_Write_User_File(1, set.get()), 0);
}

TEST(NadFile, AUserFileIsReplacedAtomically) {
    nadstore::StoreFolders folders;
    const std::string path = folders.user_folder() + "/2.NAD";
    auto first = Named_Set(1, "Erste", 0);
    ASSERT_EQ(NAD_Write_User_File(2, first.get()), 1);
    EXPECT_EQ(j7test::Read_File(path), File_Bytes(*first));
    EXPECT_FALSE(std::filesystem::exists(path + "~"));

    auto second = Named_Set(2, "Zweite", 1);
    ASSERT_EQ(NAD_Write_User_File(2, second.get()), 1);
    EXPECT_EQ(j7test::Read_File(path), File_Bytes(*second));

    // The copy beside the file cannot be written: the old file stays as it was.
    std::filesystem::create_directory(path + "~");
    EXPECT_EQ(NAD_Write_User_File(2, first.get()), 0);
    EXPECT_EQ(j7test::Read_File(path), File_Bytes(*second));
    std::filesystem::remove(path + "~");

    ASSERT_EQ(NAD_Write_User_File(2, nullptr), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(NAD_Write_User_File(2, nullptr), 0);
}

TEST(NadFile, ExportWritesTheCurrentSetBesideTheStem) {
    nadstore::StoreFolders folders;
    auto deutschland = Named_Set(18, "Deutschland", 1);
    deutschland->ec5.gamma_M_connections = 1.35;
    folders.Write_Fixed_Annex("Deutschland", *deutschland);
    const std::string stem = folders.root() + "/export";
    EXPECT_EQ(NAD_Export_Current(stem.c_str()), 0);
    // The current set, made current by the export itself, as it was loaded.
    EXPECT_EQ(j7test::Read_File(stem + "_EC2.NAD"), File_Bytes(*NAD_Current_Set()));
    auto read = Default_Set();
    ASSERT_EQ(Read_Bytes(j7test::Read_File(stem + "_EC2.NAD"), read.get()), 1);
    EXPECT_EQ(read->ec5.gamma_M_connections, 1.35);
    EXPECT_STREQ(read->name, "Deutschland");

    EXPECT_EQ(NAD_Export_Current((folders.root() + "/nowhere/x").c_str()), 0);
    std::filesystem::create_directory(stem + "_EC2.NAD~");
    EXPECT_EQ(NAD_Export_Current(stem.c_str()), 0); // cannot be created: 0, as for a missing folder
}
