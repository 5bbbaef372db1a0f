/*
 * Checks the search for a section line by its prefix. A hit returns 1 and leaves the file behind
 * that line; meeting the stop prefix returns 2 and the end of the file 0, and both put the
 * position back to where the search began. Rest shows the remaining text and thereby the position.
 */
#include <gtest/gtest.h>

#include <string>

#include "nad_find_section.h"
#include "nad_parameter_set.h"
#include "nad_test_files.h"

using nadtest::TextFile;

TEST(NadFindSection, FindsTheLineAndStandsBehindIt) {
    TextFile file("x\n EC5 Parameter 12\n 17\n");
    int value = -1;
    EXPECT_EQ(NAD_Find_Section(file.get(), " EC5 Parameter", "#NAD", &value), 1);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(file.Rest(), " 17\n");
}

TEST(NadFindSection, ValueStaysWhenNoNumberFollows) {
    TextFile file(" EC5 Parameter\r\n 17\n");
    // The 17 on the next line must not be taken as the value: the number is looked for only on the
    // section line itself, so -1 stays.
    int value = -1;
    EXPECT_EQ(NAD_Find_Section(file.get(), " EC5 Parameter", "#NAD", &value), 1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(file.Rest(), " 17\n");
}

TEST(NadFindSection, StopPrefixAndEndOfFileReturnToTheStart) {
    struct Case { const char* text; int result; };
    const Case cases[] = {
        {" EC3 Parameter\n 0\n#NAD\n EC5 Parameter\n", 2},
        {" EC3 Parameter\n 0\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        TextFile file(std::string("skip\n") + c.text);
        char head[8];
        // Reading one line first makes the starting point differ from the beginning of the file.
        // The remaining text must then be the case text without "skip", so a plain rewind would
        // fail.
        ASSERT_NE(std::fgets(head, sizeof head, file.get()), nullptr);
        EXPECT_EQ(NAD_Find_Section(file.get(), " EC5 Parameter", "#NAD", nullptr), c.result) << c.text;
        EXPECT_EQ(file.Rest(), c.text);
    }
}

TEST(NadFindSection, OverlongLinesAreReadAsOneLine) {
    // The tail of a long line must not be taken for a line of its own.
    const std::string lng = "A" + std::string(400, 'x') + "\n";
    // The first 299 characters are followed by the section text inside the same line. A reader
    // that took this line in pieces of 299 characters would see it as a new line and stop there,
    // leaving x characters in the rest instead of " 17".
    TextFile file(lng.substr(0, 299) + " EC5 Parameter" + lng.substr(299) + " EC5 Parameter\n 17\n");
    EXPECT_EQ(NAD_Find_Section(file.get(), " EC5 Parameter", "#NAD", nullptr), 1);
    EXPECT_EQ(file.Rest(), " 17\n");
}

TEST(NadFindSection, VerboseSpoolsTheLinesItPasses) {
    TextFile file("abc\n\n EC5 Parameter\n");
    // The switch is global, so it is set back to 0 right after the search. Only "abc" is printed:
    // neither the empty line nor the line found appears.
    NAD_Verbose = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(NAD_Find_Section(file.get(), " EC5 Parameter", "#NAD", nullptr), 1);
    NAD_Verbose = 0;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** Spooling *****: abc\n");
}

TEST(NadFindSection, NullArguments) {
    EXPECT_EQ(NAD_Find_Section(nullptr, " EC5 Parameter", "#NAD", nullptr), 0);
    TextFile file("#NAD\n");
    // The file begins with the stop line, so a search that really ran would return 2. The 0 and
    // the unmoved position show that it does not start.
    EXPECT_EQ(NAD_Find_Section(file.get(), nullptr, "#NAD", nullptr), 0);
    EXPECT_EQ(NAD_Find_Section(file.get(), " EC5", nullptr, nullptr), 0);
    EXPECT_EQ(file.Rest(), "#NAD\n");
}
