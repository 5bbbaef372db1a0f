#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/core_charset.h"
#include "platform/message_window.h"
#include "platform_record.h"
#include "tool_geometry.h"
#include "tool_text.h"

namespace {

class ToolText : public ::testing::Test {
protected:
    void SetUp() override { platform::Clear_Recorded_Calls(); }
};

TEST_F(ToolText, FileNames) {
    struct Case {
        const char* name;
        int ok;
        const char* message; // the line shown with messages on
    };
    const Case cases[] = {
        {"a.b", 1, nullptr},
        {"...", 1, nullptr},
        {"Plan 1 (neu).txt", 1, nullptr},
        {"", 0, "Der Dateiname darf nicht leer sein!"},
        {nullptr, 0, "Der Dateiname darf nicht leer sein!"},
        {".", 0, "Eine Datei darf weder '.' noch '..' heißen!"_ct},
        {"..", 0, "Eine Datei darf weder '.' noch '..' heißen!"_ct},
        {"a*b", 0, "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_ct},
        {"x|y", 0, "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_ct},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        platform::Clear_Recorded_Calls();
        EXPECT_EQ(Check_File_Name(c.name, 0), c.ok);
        EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Message").empty());
        EXPECT_EQ(Check_File_Name(c.name, 1), c.ok);
        if (c.message) {
            ASSERT_EQ(platform::Current_Message().lines.size(), 1u);
            EXPECT_EQ(platform::Current_Message().lines[0], c.message);
            EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Message").size(), 1u);
        } else {
            EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Message").empty());
        }
    }
    for (const char c : std::string("\\/:*?\"<>|")) {
        const std::string name = std::string("a") + c + "b";
        EXPECT_EQ(Check_File_Name(name.c_str(), 0), 0) << name;
    }
}

TEST_F(ToolText, UmlautsBetweenTheCodePages) {
    // Ä Ö Ü ß ä ö ü in Windows 1252 and in code page 850.
    const std::string ansi = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC and more";
    const std::string oem = "\x8E\x99\x9A\xE1\x84\x94\x81 and more";
    EXPECT_EQ(Ansi_To_Oem_Umlauts(ansi.c_str()), oem);
    EXPECT_EQ(Oem_To_Ansi_Umlauts(oem.c_str()), ansi);
    EXPECT_EQ(std::string(Ansi_To_Oem_Umlauts("Größe"_ct)), "Größe"_ct); // already code page 850: unchanged
    EXPECT_STREQ(Ansi_To_Oem_Umlauts(nullptr), "");
    // At most 511 characters are taken.
    const std::string long_text(600, 'x');
    EXPECT_EQ(std::strlen(Oem_To_Ansi_Umlauts(long_text.c_str())), 511u);
    EXPECT_EQ(std::string(Apostrophes_To_Accents("it's 'x'")), "it\xB4s \xB4x\xB4");
}

TEST_F(ToolText, HtmlEntities) {
    EXPECT_EQ(std::string(Oem_To_Html_Entities("\x8E\x99\x9A\xE1\x84\x94\x81!")),
              "&Auml;&Ouml;&Uuml;&szlig;&auml;&ouml;&uuml;!");
    EXPECT_STREQ(Oem_To_Html_Entities(nullptr), "");
    // 600 times ü: after 83 entities the output has 498 characters, after the 84th 504,
    // more than 503: the copy stops there.
    const std::string many(600, '\x81');
    std::string expected;
    for (int i = 0; i < 84; ++i) expected += "&uuml;";
    EXPECT_EQ(std::string(Oem_To_Html_Entities(many.c_str())), expected);
    // Plain characters stop at 504 as well.
    EXPECT_EQ(std::strlen(Oem_To_Html_Entities(std::string(600, 'a').c_str())), 504u);
    // The longest entity after 503 characters still fits the buffer.
    const std::string ss = std::string(503, 'a') + "\xE1\xE1";
    EXPECT_EQ(std::string(Oem_To_Html_Entities(ss.c_str())), std::string(503, 'a') + "&szlig;");
}

TEST_F(ToolText, BlanksAndQuestionMarks) {
    char text[] = "ein Plan mit Leerzeichen";
    EXPECT_EQ(Blanks_To_Question_Marks(text), 24);
    EXPECT_STREQ(text, "ein?Plan?mit?Leerzeichen");
    EXPECT_EQ(Question_Marks_To_Blanks(text), 24);
    EXPECT_STREQ(text, "ein Plan mit Leerzeichen");
    EXPECT_EQ(Blanks_To_Question_Marks(nullptr), 0);
}

class ToolGeometry : public ::testing::Test {
protected:
    void TearDown() override { Set_Hit_Tolerance(3); }
};

TEST_F(ToolGeometry, PointNearSegment) {
    EXPECT_EQ(Get_Hit_Tolerance(), 3);
    struct Case {
        int x1, y1, x2, y2, px, py, near;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 5, 3, 1},    // distance 3: within the tolerance
        {0, 0, 10, 0, 5, 4, 0},    // distance 4
        {0, 0, 10, 0, 5, -3, 1},
        {0, 0, 10, 0, -3, 0, 1},   // 3 left of the first end: still near
        {0, 0, 10, 0, -4, 0, 0},   // 4 left of both ends
        {0, 0, 10, 0, 14, 0, 0},   // 4 right of both ends
        {0, 0, 0, 10, 2, 5, 1},    // vertical segment
        {0, 0, 0, 10, 0, 14, 0},   // below both ends
        {0, 0, 30, 40, 15, 20, 1}, // on a slanted segment
        // (4, -3) from (15, 20): distance |30*(17-0) - 40*(19-0)| / 50 = |510 - 760| / 50 = 5.
        {0, 0, 30, 40, 19, 17, 0},
        {5, 5, 5, 5, 5, 5, 0}, // a segment of length zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.near)
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " point " << c.px << "," << c.py;
    Set_Hit_Tolerance(5);
    EXPECT_EQ(Point_Near_Segment(0, 0, 30, 40, 19, 17), 1);
    EXPECT_EQ(Point_Near_Segment(0, 0, 10, 0, 5, 4), 1);
    // Far-apart screen coordinates do not overflow.
    EXPECT_EQ(Point_Near_Segment(-2000000000, 0, 2000000000, 0, 0, 1), 1);
}

TEST_F(ToolGeometry, SignOf) {
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(-0.0), 1);
    EXPECT_EQ(Sign_Of(2.5), 1);
    EXPECT_EQ(Sign_Of(-1e-300), -1);
}

} // namespace
