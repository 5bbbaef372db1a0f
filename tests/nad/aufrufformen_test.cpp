// The accessors and every parameter part's operations called in the plain form their
// callers write: the part's address, an open file, a literal flag, null where nothing
// is given. A call that no longer compiles in this form, or changes its meaning, shows
// here; each part goes once through write, read, compare and copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "nad_ec0.h"
#include "nad_ec1.h"
#include "nad_ec1_values.h"
#include "nad_ec2.h"
#include "nad_ec2_na.h"
#include "nad_ec2_section.h"
#include "nad_ec3.h"
#include "nad_ec5.h"
#include "nad_ec6.h"
#include "nad_ec9.h"
#include "nad_find_section.h"
#include "nad_parameter_set.h"

namespace {

// A scratch file, closed at the end of the scope.
struct Datei {
    // std::tmpfile opens the file for writing and reading and returns null on failure, so each
    // user checks f before the first write. The file is removed when it is closed.
    FILE* f = std::tmpfile();
    // The null check is needed because std::fclose must not be given a null stream. A copy of a
    // Datei would close the same stream twice, so it stays a local object.
    ~Datei() {
        if (f) std::fclose(f);
    }
};

// Writes into a scratch file with schreiben and reads it back from the start with lesen.
template <class Schreiben, class Lesen>
void Durch_Datei(Schreiben schreiben, Lesen lesen) {
    Datei d;
    // A failed ASSERT leaves only this helper. The calling test goes on, and its next comparison
    // then runs on a part that was never read.
    ASSERT_NE(d.f, nullptr);
    schreiben(d.f);
    // The rewind does two jobs: it sets the position back to the start, and it is the positioning
    // call C requires between writing to a stream and reading from it.
    std::rewind(d.f);
    lesen(d.f);
}

} // namespace

// Comparing addresses, not values, shows that a change made through an accessor is a change of the
// current set. The test initialises nothing itself, so the modes and NAD_Verbose are expected as
// the process holds them at this point.
TEST(NadAufrufformen, AccessorsHandOutThePartsOfTheOneSet) {
    NAD_EC0_PARAMS* ec0 = NAD_Get_EC0();
    NAD_EC1_TABLES* ec1 = NAD_Get_EC1();
    NAD_EC2_PARAMS* ec2 = NAD_Get_EC2();
    NAD_EC3_PARAMS* ec3 = NAD_Get_EC3();
    NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
    NAD_EC6_PARAMS* ec6 = NAD_Get_EC6();
    NAD_EC9_PARAMS* ec9 = NAD_Get_EC9();
    const NAD_PARAMETER_SET* set = NAD_Current_Set();
    EXPECT_EQ(ec0, &set->ec0);
    EXPECT_EQ(ec1, &set->ec1);
    EXPECT_EQ(ec2, &set->ec2);
    EXPECT_EQ(ec3, &set->ec3);
    EXPECT_EQ(ec5, &set->ec5);
    EXPECT_EQ(ec6, &set->ec6);
    EXPECT_EQ(ec9, &set->ec9);
    EXPECT_EQ(NAD_National_Rules(), set->national);
    EXPECT_EQ(NAD_Verbose, 0);
    // The mode words that the combination rules read.
    EXPECT_EQ(ec1->psi_mode, 2);
    EXPECT_EQ(ec1->psi_mode_wind, 2);
}

// Part a is initialised and then given one changed value, while b begins without initialisation.
// The reader's result is dropped, so the comparison after it is what shows that the values came
// through the file.
TEST(NadAufrufformen, Ec5Part) {
    auto a = std::make_unique<NAD_EC5_PARAMS>();
    auto b = std::make_unique<NAD_EC5_PARAMS>();
    EXPECT_EQ(Init_NAD_EC5_Parameter(a.get()), a.get());
    EXPECT_EQ(a->version, 17);
    a->gamma_M_connections = 1.25;
    // A null file must be accepted: the call has to return and leave a usable for the real write
    // that follows.
    Write_NAD_EC5_Parameter(nullptr, a.get());
    Durch_Datei([&](FILE* f) { Write_NAD_EC5_Parameter(f, a.get()); },
                [&](FILE* f) { (void)Read_NAD_EC5_Parameter(f, b.get(), 1); });
    EXPECT_EQ(Compare_NAD_EC5_Parameter(a.get(), b.get()), 0);
    EXPECT_EQ(Set_NAD_EC5_National(&b->national, 1), &b->national);
    EXPECT_EQ(b->national, 1);
    // Both parts now come from the same initialisation except for the 1.25 set in a, so the
    // expected 1 shows that the comparison looks at that field.
    Init_NAD_EC5_Parameter(b.get());
    EXPECT_EQ(Compare_NAD_EC5_Parameter(a.get(), b.get()), 1);
    Copy_NAD_EC5_Parameter(b.get(), a.get());
    // A null source must leave the target as it is: the comparison below still expects b to equal
    // a after the copy before it.
    Copy_NAD_EC5_Parameter(b.get(), nullptr);
    EXPECT_EQ(Compare_NAD_EC5_Parameter(a.get(), b.get()), 0);
}

TEST(NadAufrufformen, Ec3PartAndBlocks) {
    auto a = std::make_unique<NAD_EC3_PARAMS>();
    auto b = std::make_unique<NAD_EC3_PARAMS>();
    EXPECT_EQ(Init_NAD_EC3_Parameter(a.get()), a.get());
    EXPECT_EQ(Init_NAD_EC3_Parameter_NA(b.get()), b.get());
    EXPECT_EQ(b->national, 1);
    EXPECT_EQ(Init_NAD_EC3_1_Parameter(&a->ec3_1), &a->ec3_1);
    EXPECT_EQ(Init_NAD_EC3_1_Parameter(nullptr), nullptr);
    EXPECT_EQ(Init_NAD_EC3_1_Parameter_NA(&b->ec3_1), &b->ec3_1);
    EXPECT_EQ(Init_NAD_EC3_8_Parameter(&a->ec3_8), &a->ec3_8);
    EXPECT_EQ(Init_NAD_EC3_8_Parameter_NA(&b->ec3_8), &b->ec3_8);
    a->ec3_1.gamma_M2 = 1.3;

    // b enters with its national flag at 1. The comparison gives 0 after the read and 1 once the
    // flag is set again, so the read must have replaced the flag too.
    Durch_Datei([&](FILE* f) { Write_NAD_EC3_Parameter(f, a.get()); },
                [&](FILE* f) { (void)Read_NAD_EC3_Parameter(f, b.get(), 1); });
    EXPECT_EQ(Compare_NAD_EC3_Parameter(a.get(), b.get()), 0);
    EXPECT_EQ(Set_NAD_EC3_National(&b->national, 1), &b->national);
    EXPECT_EQ(Compare_NAD_EC3_Parameter(a.get(), b.get()), 1);  // only the flag differs
    Copy_NAD_EC3_Parameter(b.get(), a.get());
    EXPECT_EQ(b->national, 1);                                  // the flag is not copied

    auto c = std::make_unique<NAD_EC3_PARAMS>();
    // Both blocks share one file and are read in the order they were written, so the first reader
    // must stop where the second can find its block.
    Durch_Datei(
        [&](FILE* f) {
            Write_NAD_EC3_1_Parameter(f, &a->ec3_1);
            Write_NAD_EC3_8_Parameter(f, &a->ec3_8);
        },
        [&](FILE* f) {
            EXPECT_EQ(Read_NAD_EC3_1_Parameter(f, &c->ec3_1), 0);
            EXPECT_EQ(Read_NAD_EC3_8_Parameter(f, &c->ec3_8), 0);
        });
    EXPECT_EQ(Compare_NAD_EC3_1_Parameter(&a->ec3_1, &c->ec3_1), 0);
    EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&a->ec3_8, &c->ec3_8), 0);
    Copy_NAD_EC3_1_Parameter(&c->ec3_1, &b->ec3_1);
    Copy_NAD_EC3_8_Parameter(&c->ec3_8, &b->ec3_8);
}

TEST(NadAufrufformen, Ec0Ec2Ec6Ec9Parts) {
    auto ec0 = std::make_unique<NAD_EC0_PARAMS>();
    auto ec0b = std::make_unique<NAD_EC0_PARAMS>();
    Init_NAD_EC0_Parameter(ec0.get());
    Init_NAD_EC0_Parameter(ec0b.get());
    EXPECT_EQ(ec0->version, 0);
    ec0->building_gamma[0][0][0] = 1.4;
    // This reader reports 1, while the two EC3 block readers above report 0 for a good read. The
    // parts have no common success code, so a caller must test each by its own value.
    Durch_Datei([&](FILE* f) { Write_NAD_EC0_Parameter(f, ec0.get()); },
                [&](FILE* f) { EXPECT_EQ(Read_NAD_EC0_Parameter(f, ec0b.get(), 1), 1); });
    EXPECT_EQ(Compare_NAD_EC0_Parameter(ec0.get(), ec0b.get()), 0);
    Copy_NAD_EC0_Parameter(ec0b.get(), ec0.get());

    auto ec2 = std::make_unique<NAD_EC2_PARAMS>();
    auto ec2b = std::make_unique<NAD_EC2_PARAMS>();
    Init_NAD_EC2_Parameter(ec2.get());
    // The standard's number comes before the part here. Number 4 must give the same values as the
    // plain initialisation, which the next comparison checks.
    Init_NAD_EC2_Parameter_By_Standard(4, ec2b.get());
    EXPECT_EQ(Compare_NAD_EC2_Parameter(ec2.get(), ec2b.get()), 0);
    EXPECT_EQ(Check_NAD_EC2_Switches(ec2.get(), 0), 0);
    Durch_Datei([&](FILE* f) { Write_NAD_EC2_Parameter(f, ec2.get()); },
                [&](FILE* f) { (void)Read_NAD_EC2_Parameter(f, ec2b.get()); });
    EXPECT_EQ(Compare_NAD_EC2_Parameter(ec2.get(), ec2b.get()), 0);
    EXPECT_EQ(Set_NAD_EC2_National(&ec2b->national, 1), &ec2b->national);
    Copy_NAD_EC2_Parameter(ec2b.get(), ec2.get());
    Copy_NAD_EC2_Parameter_Checked(ec2b.get(), nullptr);
    Init_NAD_EC2_Parameter_NA(nullptr);

    NAD_EC6_PARAMS ec6{}, ec6b{};
    EXPECT_EQ(Init_NAD_EC6_Parameter(&ec6), &ec6);
    EXPECT_EQ(Init_NAD_EC6_Parameter(nullptr), nullptr);
    EXPECT_EQ(Init_NAD_EC6_Parameter_NA(&ec6b), &ec6b);
    EXPECT_EQ(ec6b.national, 1);
    EXPECT_DOUBLE_EQ(ec6b.gamma_M_acc, 1.3);
    // This setter takes the whole part, as the EC9 one does; those of EC2, EC3 and EC5 take the
    // address of the flag.
    Set_NAD_EC6_National(&ec6b, 0);
    Durch_Datei([&](FILE* f) { Write_NAD_EC6_Parameter(f, &ec6); },
                [&](FILE* f) { (void)Read_NAD_EC6_Parameter(f, &ec6b); });
    // Is_Equal answers 1 for equal parts, the reverse of the Compare functions, which answer 0.
    // Swapping one for the other turns a condition round.
    EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(&ec6, &ec6b), 1);
    Copy_NAD_EC6_Parameter(&ec6b, &ec6);

    NAD_EC9_PARAMS ec9{}, ec9b{};
    EXPECT_EQ(Init_NAD_EC9_Parameter(&ec9), &ec9);
    EXPECT_EQ(ec9.version, 4);
    EXPECT_DOUBLE_EQ(ec9.C, 1.2);
    EXPECT_EQ(Init_NAD_EC9_Parameter_NA(&ec9b), &ec9b);
    EXPECT_EQ(ec9b.national, 1);
    Set_NAD_EC9_National(&ec9b, 0);
    ec9.gamma_Ma = 2.5;
    Durch_Datei([&](FILE* f) { Write_NAD_EC9_Parameter(f, &ec9); },
                [&](FILE* f) { (void)Read_NAD_EC9_Parameter(f, &ec9b); });
    EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&ec9, &ec9b), 1);
    Copy_NAD_EC9_Parameter(&ec9b, &ec9);
}

TEST(NadAufrufformen, Ec1Tables) {
    NAD_EC1_TABLES a{}, b{};
    Init_NAD_EC1_Tables(&a);
    Init_NAD_EC1_Tables(&b);
    EXPECT_EQ(a.psi_mode, 2);
    EXPECT_EQ(a.psi_mode_wind, 2);
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a, &b), 0);
    Set_NAD_EC1_National(&b, 1);
    // The setter was given 1 but the field holds 2, so national_mode is not a plain yes/no flag.
    EXPECT_EQ(b.national_mode, 2);
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a, &b), 0);  // national_mode alone is no difference
    Durch_Datei([&](FILE* f) { Write_NAD_EC1_Values(f, &a); }, [&](FILE* f) { Read_NAD_EC1_Values(f, &b); });
    Copy_NAD_EC1_Tables(&b, &a);
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a, &b), 0);
    // The checks above are EXPECTs, which do not leave the test, so both sets are freed even after
    // a failure. Each is freed on its own, so the copy must not leave them sharing anything that
    // is released here.
    Free_NAD_EC1_Tables(&a);
    Free_NAD_EC1_Tables(&b);
}

TEST(NadAufrufformen, FindSectionWithAndWithoutValue) {
    Datei d;
    ASSERT_NE(d.f, nullptr);
    std::fputs(" EC3 Parameter 4\n", d.f);
    std::rewind(d.f);
    int wert = 0;
    // The number behind the title is handed out through the last argument: the line " EC3
    // Parameter 4" gives 4.
    EXPECT_EQ(NAD_Find_Section(d.f, " EC3 Parameter", "#NAD", &wert), 1);
    EXPECT_EQ(wert, 4);
    // Starting again from the top lets the second search meet the same single line, wherever the
    // first one left the position.
    std::rewind(d.f);
    // With null for the value, the caller asks only whether the section exists, and the answer is
    // still 1.
    EXPECT_EQ(NAD_Find_Section(d.f, " EC3 Parameter", "#NAD", nullptr), 1);
}
