// Both managers on the sample host file as a Windows program writes it (every line
// ended with CR LF): read like the same file with LF, ended without a change it stays
// byte for byte, a change writes the whole file with CR LF, and the other manager then
// reads it without a word. The bytes of the files are compared.
#include "host_sample_fixture.h"

namespace {

using HostLineEnds = HostSample;

// Opened without a word, every value as in the sample with LF (ψ0 0.70 of the imposed
// load in the standard rule among them); ended without a change, the file stays as it
// was.
TEST_F(HostLineEnds, BothManagersReadTheWindowsSampleAsTheSampleAndWriteNothingUnchanged) {
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.name);
        std::string from_lf, from_crlf;
        ASSERT_EQ(Run(p, lf, &from_lf, false), 0);
        ASSERT_FALSE(Asked_Or_Told());
        ASSERT_EQ(Run(p, crlf, &from_crlf, false), 0);
        EXPECT_FALSE(Asked_Or_Told());
        EXPECT_EQ(from_crlf, from_lf);
        EXPECT_EQ(j7test::Read_File(file), crlf);
        // Row 2 of the standard rule (its rows name actions): action 2 "Nutzlast Wohnen",
        // category 1, with ψ0 = 0.70 of imposed loads in residential areas.
        EXPECT_NE(from_crlf.find("          2 1.000000 0.700000 1.500000 0.000000\n"), std::string::npos);
        // The timber settings' line as the sample holds it (kmod 0.60 ... 1.10).
        EXPECT_NE(from_crlf.find("Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"), std::string::npos);
        EXPECT_NE(from_crlf.find("\xAEnachweis.def\xAF"), std::string::npos);
    }
}

// A change writes the whole file with CR LF: the program's own sections and the others'
// alike, the bytes of the same change made to the sample with LF, each line feed with
// its carriage return. The other manager then opens it without a word and, ended
// without a change, leaves it as it is.
TEST_F(HostLineEnds, AChangeWritesTheWholeFileWithCrLfAndTheOtherManagerReadsIt) {
    const std::vector<Program> programs = Programs();
    for (size_t i = 0; i < programs.size(); ++i) {
        const Program& p = programs[i];
        const Program& other = programs[1 - i];
        SCOPED_TRACE(p.name);
        std::string models;
        ASSERT_EQ(Run(p, lf, &models, true), 0);
        const std::string expected_lf = j7test::Read_File(file);
        ASSERT_NE(expected_lf, lf);

        ASSERT_EQ(Run(p, crlf, &models, true), 0);
        EXPECT_FALSE(Asked_Or_Told());
        const std::string written = j7test::Read_File(file);
        EXPECT_TRUE(All_Lines_End_With_Cr_Lf(written));
        EXPECT_EQ(written, With_Line_End(expected_lf, LINE_END::crlf));

        std::string seen_by_other, seen_in_lf;
        ASSERT_EQ(Run(other, expected_lf, &seen_in_lf, false), 0);
        ASSERT_EQ(Run(other, written, &seen_by_other, false), 0);
        EXPECT_FALSE(Asked_Or_Told());
        EXPECT_EQ(seen_by_other, seen_in_lf);
        EXPECT_EQ(j7test::Read_File(file), written);
    }
}

// A file whose lines end both ways: the program's own sections end every line as their
// keyword lines did (new ones as the first section in the file), every other byte stays
// as read. Here the actions' part of the sample ends its lines one way, the
// verifications' part the other.
TEST_F(HostLineEnds, InAFileWithMixedLineEndsEachOwnSectionKeepsItsLineEnd) {
    const Program p = Programs()[0];
    std::string models;
    ASSERT_EQ(Run(p, lf, &models, true), 0);
    const std::string expected_lf = j7test::Read_File(file);
    const size_t split = lf.find("NACHWEISE-2003");
    const size_t split_written = expected_lf.find("NACHWEISE-2003");
    const std::string actions = lf.substr(0, split), verifications = lf.substr(split);
    const std::string actions_written = expected_lf.substr(0, split_written);
    ASSERT_EQ(expected_lf.substr(split_written), verifications);

    ASSERT_EQ(Run(p, With_Line_End(actions, LINE_END::crlf) + verifications, &models, true), 0);
    EXPECT_FALSE(Asked_Or_Told());
    EXPECT_EQ(j7test::Read_File(file), With_Line_End(actions_written, LINE_END::crlf) + verifications);

    ASSERT_EQ(Run(p, actions + With_Line_End(verifications, LINE_END::crlf), &models, true), 0);
    EXPECT_FALSE(Asked_Or_Told());
    EXPECT_EQ(j7test::Read_File(file), actions_written + With_Line_End(verifications, LINE_END::crlf));
}

} // namespace
