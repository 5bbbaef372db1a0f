#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nad_ec2_na.h"
#include "test_support.h"

// Without the fixed annex the German part holds the defaults; the annex is looked for
// once per process, so a file that appears later changes nothing.
TEST(NadEc2Na, DefaultsWhenTheFixedAnnexIsMissingAndReadOnce) {
    j7test::TempDir data;
    j7test::ScopedEnv data_env("DATA", data.path().c_str());
    NAD_EC2_PARAMS p;
    p.version = 7;
    Init_NAD_EC2_Parameter_NA(&p);
    NAD_EC2_PARAMS d;
    Init_NAD_EC2_Parameter(&d);
    EXPECT_EQ(p.version, 1);
    EXPECT_EQ(Compare_NAD_EC2_Parameter(&p, &d), 0);
    EXPECT_STREQ(p.exposure_names[11], "XS3");

    std::filesystem::create_directories(data.path() + "/NAD");
    j7test::Write_File(data.path() + "/NAD/Deutschland.NAD", "NAD/Version 1\n\n 18 x 1\n");
    NAD_EC2_PARAMS q;
    Init_NAD_EC2_Parameter(&q);
    q.version = 20;
    q.k_p = 9;
    Init_NAD_EC2_Parameter_NA(&q);
    EXPECT_EQ(q.version, 20);  // the copy keeps the version
    EXPECT_EQ(q.national, 0);
    EXPECT_EQ(q.k_p, 1.5);
    Init_NAD_EC2_Parameter_NA(nullptr);
}
