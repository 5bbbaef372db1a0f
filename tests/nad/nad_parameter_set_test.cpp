/*
 * Checks the one parameter set of the process, which the first access fills with the defaults of
 * all parts. The accessors return addresses inside that set, so a change through one pointer is
 * seen by every user, and a reset writes the defaults to the same place. As the tests share the
 * set, one that changes it must reset it before it ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "nad_parameter_set.h"

namespace {

// Built during static initialisation, like the program's data object, whose
// constructor asks for the EC5 part before main runs.
struct AsksForEc5WhenConstructed {
    NAD_EC5_PARAMS* ec5 = nullptr;
    int prepared_then = -1;
    double gamma_M_connections = 0;
    // The order matters: the accessor is what prepares the set, so asking whether it is prepared
    // comes after it. The factor is copied at once, because ec5 points to live data that later
    // tests change.
    AsksForEc5WhenConstructed() {
        ec5 = NAD_Get_EC5();
        prepared_then = NAD_Set_Is_Prepared();
        gamma_M_connections = ec5->gamma_M_connections;
    }
};

// Its constructor runs before main and so before any test, which makes it the first user of the
// set in this file.
AsksForEc5WhenConstructed g_static_user;

} // namespace

TEST(NadParameterSet, StaticObjectGetsThePreparedDefaultsBeforeMain) {
    ASSERT_NE(g_static_user.ec5, nullptr);
    EXPECT_EQ(g_static_user.prepared_then, 1);
    EXPECT_EQ(g_static_user.gamma_M_connections, 1.3);
    // The address handed out before main must still be the one in use, or early users would hold a
    // stale part.
    EXPECT_EQ(g_static_user.ec5, NAD_Get_EC5());
    EXPECT_EQ(g_static_user.ec5->version, 17);
}

TEST(NadParameterSet, FirstAccessPreparesTheDefaults) {
    // The static user above has already prepared the set in this process; what the
    // preparation left must be the defaults of every part.
    const NAD_PARAMETER_SET* set = NAD_Current_Set();
    EXPECT_EQ(NAD_Set_Is_Prepared(), 1);
    EXPECT_EQ(set->flag_index, NAD_FLAG_EC_STANDARD);
    EXPECT_EQ(set->user_annex, 0);
    EXPECT_EQ(set->national, 0);
    EXPECT_STREQ(set->name, "EC-Standard");

    NAD_EC5_PARAMS ec5;
    // memcmp also compares any padding bytes, so the local record is zeroed before its fields are
    // set.
    std::memset(&ec5, 0, sizeof ec5);
    Init_NAD_EC5_Parameter(&ec5);
    EXPECT_EQ(std::memcmp(NAD_Get_EC5(), &ec5, sizeof ec5), 0);
    NAD_EC3_PARAMS ec3;
    Init_NAD_EC3_Parameter(&ec3);
    // This function returns 0 for equal, whereas the Is_Equal functions below return 1.
    EXPECT_EQ(Compare_NAD_EC3_Parameter(NAD_Get_EC3(), &ec3), 0);
    EXPECT_EQ(NAD_Get_EC3()->ec3_1.version, 5);
    EXPECT_EQ(NAD_Get_EC3()->ec3_8.version, 4);
    EXPECT_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.0);
    EXPECT_EQ(NAD_Get_EC3()->ec3_1.gamma_M0_acc, 1.0);
    EXPECT_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.25);
    NAD_EC6_PARAMS ec6;
    Init_NAD_EC6_Parameter(&ec6);
    EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(NAD_Get_EC6(), &ec6), 1);
    NAD_EC9_PARAMS ec9;
    Init_NAD_EC9_Parameter(&ec9);
    EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(NAD_Get_EC9(), &ec9), 1);
    // Checked separately because the EC9 comparison ignores the version.
    EXPECT_EQ(NAD_Get_EC9()->version, 4);
    EXPECT_EQ(NAD_Get_EC9()->gamma_M0, 1.1);
    EXPECT_EQ(NAD_Get_EC9()->gamma_M1, 1.1);
    // The combination mode words of the EC1 tables.
    EXPECT_EQ(NAD_Get_EC1()->psi_mode, 2);
    EXPECT_EQ(NAD_Get_EC1()->psi_mode_wind, 2);
    EXPECT_EQ(NAD_Get_EC2()->version, 1);
    EXPECT_EQ(NAD_National_Rules(), 0);
}

TEST(NadParameterSet, AccessorsHandOutMembersOfTheOneSet) {
    NAD_PARAMETER_SET* set = NAD_Current_Set();
    // Comparing addresses, not contents, proves that no accessor returns a copy.
    EXPECT_EQ(NAD_Get_EC0(), &set->ec0);
    EXPECT_EQ(NAD_Get_EC1(), &set->ec1);
    EXPECT_EQ(NAD_Get_EC2(), &set->ec2);
    EXPECT_EQ(NAD_Get_EC3(), &set->ec3);
    EXPECT_EQ(NAD_Get_EC5(), &set->ec5);
    EXPECT_EQ(NAD_Get_EC6(), &set->ec6);
    EXPECT_EQ(NAD_Get_EC9(), &set->ec9);
    EXPECT_EQ(NAD_Get_EC5(), NAD_Get_EC5());
}

TEST(NadParameterSet, ResetRestoresTheDefaultsInPlace) {
    // These pointers are taken before the reset and used after it, which is the point of the test.
    NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
    NAD_EC9_PARAMS* ec9 = NAD_Get_EC9();
    NAD_PARAMETER_SET* set = NAD_Current_Set();
    ec5->gamma_M_connections = 1.25;
    ec5->national = 1;
    NAD_Get_EC3()->ec3_1.gamma_M2 = 1.1;
    NAD_Get_EC6()->gamma_M = 1.7;
    ec9->gamma_M0 = 1.2;
    set->national = 1;
    set->flag_index = NAD_FLAG_DEUTSCHLAND;
    std::strcpy(set->name, "Deutschland");
    EXPECT_EQ(NAD_National_Rules(), 1);

    // Has to undo both the part values and the set's own fields, such as flag index and name.
    NAD_Reset_Defaults();
    // The same addresses see the reset values.
    EXPECT_EQ(NAD_Get_EC5(), ec5);
    // Read through the old pointer: 1.25 must have turned back into 1.3 without a new call to the
    // accessor.
    EXPECT_EQ(ec5->gamma_M_connections, 1.3);
    EXPECT_EQ(ec5->national, 0);
    EXPECT_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.25);
    EXPECT_EQ(NAD_Get_EC6()->gamma_M, 1.5);
    EXPECT_EQ(ec9->gamma_M0, 1.1);
    EXPECT_EQ(set->flag_index, NAD_FLAG_EC_STANDARD);
    EXPECT_STREQ(set->name, "EC-Standard");
    EXPECT_EQ(NAD_National_Rules(), 0);
}

TEST(NadParameterSet, DefaultsOfAScratchSet) {
    NAD_PARAMETER_SET scratch;
    // Filling the memory with 0x5A makes a field that the defaults leave out visible, since zeroed
    // memory would hide a missing 0.
    std::memset(&scratch, 0x5A, sizeof scratch);
    NAD_Set_Defaults(&scratch);
    EXPECT_EQ(scratch.flag_index, 19);
    EXPECT_EQ(scratch.user_annex, 0);
    EXPECT_EQ(scratch.national, 0);
    EXPECT_STREQ(scratch.name, "EC-Standard");
    // The text needs only the first twelve bytes, so the last byte of the buffer is 0 only if it
    // was written too.
    EXPECT_EQ(scratch.name[NAD_NAME_SIZE - 1], '\0');
    EXPECT_EQ(scratch.ec5.version, 17);
    EXPECT_EQ(scratch.ec5.gamma_M_clt, 1.3);
    EXPECT_EQ(scratch.ec9.C, 1.2);
    // Null must be accepted without effect.
    NAD_Set_Defaults(nullptr);
}

TEST(NadParameterSet, PointersOfTheTimberProgramStartUnset) {
    // Only the program sets them (input-file reader, main window).
    EXPECT_EQ(Act_NAD_EC5, nullptr);
    EXPECT_EQ(Act_NAD_EC3, nullptr);
    EXPECT_EQ(Act_NAD_EC9, nullptr);
    Act_NAD_EC5 = NAD_Get_EC5();
    // Relies on the reset test having put the flag back to 0.
    EXPECT_EQ(Act_NAD_EC5->national, 0); // the first int of the part is the national-rules flag
}

TEST(NadParameterSet, VerboseStartsOff) {
    EXPECT_EQ(NAD_Verbose, 0);
}
