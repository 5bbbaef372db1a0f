#include <gtest/gtest.h>

#include <cstring>

#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec2_section.h"
#include "nad_test_files.h"
#include "textfile.h"

// The EC0 and EC2 bodies inside the annex file's frame: each after two line feeds and
// its keyword line, found again by the keyword from the start of the file. The EC0 body
// ends without a line feed; the next section's line feeds close it.
TEST(NadEc0Ec2Sections, BodiesRoundTripBetweenKeywordLines) {
    NAD_EC0_PARAMS ec0;
    Init_NAD_EC0_Parameter(&ec0);
    ec0.building_psi[3][3] = 0.55;
    ec0.bridge_gamma[1][13][0] = 1.0;
    // The second default set keeps the record's bridge stress limits and scatter
    // factors: they must be set before, or the case reads what the stack held.
    NAD_EC2_PARAMS ec2;
    Init_NAD_EC2_Parameter(&ec2);
    Init_NAD_EC2_Parameter_By_Standard(1, &ec2);
    ec2.national = 1;
    const std::string file = nadtest::Written([&](FILE* f) {
        std::fprintf(f, "NAD/Version 1\n\n");
        std::fprintf(f, "\n\n#EC0\n");
        Write_NAD_EC0_Parameter(f, &ec0);
        std::fprintf(f, "\n\n#EC2\n");
        Write_NAD_EC2_Parameter(f, &ec2);
        std::fprintf(f, "\n\n#EC3\n 1\n");
    });
    nadtest::TextFile in(file);
    NAD_EC0_PARAMS ec0_read;
    Init_NAD_EC0_Parameter(&ec0_read);
    NAD_EC2_PARAMS ec2_read;
    Init_NAD_EC2_Parameter(&ec2_read);
    // The reader looks the sections up in the order of the file's frame.
    ASSERT_EQ(Find_Keyword_Line("#EC2", in.get(), nullptr), 1);
    EXPECT_EQ(Read_NAD_EC2_Parameter(in.get(), &ec2_read), 1);
    ASSERT_EQ(Find_Keyword_Line("#EC0", in.get(), nullptr), 1);
    EXPECT_EQ(Read_NAD_EC0_Parameter(in.get(), &ec0_read, 1), 1);
    EXPECT_EQ(ec0_read.version, NAD_EC0_VERSION);
    EXPECT_EQ(Compare_NAD_EC0_Parameter(&ec0_read, &ec0), 0);
    EXPECT_EQ(ec2_read.version, NAD_EC2_VERSION);
    EXPECT_EQ(Compare_NAD_EC2_Parameter(&ec2_read, &ec2), 0);
}
