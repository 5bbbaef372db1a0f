// Texts, anchors, labels and the fill-pattern sheet of the graphic block.
#include <gtest/gtest.h>

#include <string>

#include "grafic_fixture.h"
#include "lqt_grafic_text.h"
#include "platform_record.h"

using grafictest::Grafic;
using grafictest::Lines_With;

TEST_F(Grafic, AlignmentCodesAndPlotAnchors) {
    // For vertical 0, 4 and 2 the code starts at 201, 209 and 225, and horizontal 3, 4 and 1 add
    // 0, 1 and 3; so (4, 1) gives 209 + 3 = 212. The anchors number the same grid from 1 to 9. The
    // pair (1, 2) is outside the grid: its code falls back to 225 but its anchor to 5, so the two
    // functions have different defaults.
    struct Case {
        int vertical, horizontal, code, anchor;
    } cases[] = {{4, 4, 210, 5}, {0, 3, 201, 1}, {2, 1, 228, 9}, {1, 2, 225, 5}, {0, 4, 202, 2},
                 {4, 1, 212, 6}, {2, 4, 226, 8}, {4, 3, 209, 4}, {2, 3, 225, 7}, {0, 1, 204, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Lqt_Grafic_Align_Code(c.vertical, c.horizontal), c.code) << c.vertical << c.horizontal;
        EXPECT_EQ(Lqt_Grafic_Plot_Anchor(c.vertical, c.horizontal), c.anchor) << c.vertical << c.horizontal;
    }
}

TEST_F(Grafic, TextRecordsTurnedAndPlain) {
    // Scale 0.1, rotation pi/2: the drawing point (10, 0) turns to (0, -10), page (0, -1).
    Lqt_Grafic_Begin_Uniform(list, 0, 0, 100, 50, 0.1, 1.5707963267948966,
                             static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    // Records() returns what was written since the previous call; this one discards the head so
    // that the next comparison sees records alone.
    Records();
    Lqt_Grafic_State().text_angle = 1.5707963267948966;  // theta = r: record 14 with 0
    Lqt_Grafic_Text(10, 0, "a");
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and "a" is one.
    EXPECT_EQ(Records(), " 14 0.000000 0\n 3 0.000000 -1.000000 \xAE" "a\xAF\n");
    // The angle written is the text angle less the block's rotation, in degrees: 0 - 90 = -90.
    Lqt_Grafic_State().text_angle = 0;
    Lqt_Grafic_Ref_Text(10, 0, "b");
    EXPECT_EQ(Records(), " 14 -90.000000 0\n 10 0.000000 -1.000000 0.000000 -1.000000 210 \xAE" "b\xAF\n");
    // Vertical 0 and horizontal 3 give code 201, as in the table above; Ref_Text without alignment
    // arguments used 210.
    Lqt_Grafic_Ref_Printf(10, 0, 0, 3, "%d%%", 5);
    EXPECT_EQ(Records(), " 14 -90.000000 0\n 10 0.000000 -1.000000 0.000000 -1.000000 201 \xAE" "5%\xAF\n");
    // Plain and anchored texts stand unturned.
    Lqt_Grafic_Plain_Text(10, 0, "c");
    Lqt_Grafic_Text_Anchor6(10, 0, "d");
    Lqt_Grafic_Text_Anchor5(10, 0, "e");
    // The vertical form writes 466, which is 210 + 256; the other anchor functions write the plain
    // table codes, such as 212 for anchor 6.
    Lqt_Grafic_Text_Anchor5_Vertical(10, 0, "f");
    Lqt_Grafic_Text_Anchor8(10, 0, "g");
    Lqt_Grafic_Text_Anchor2(10, 0, "h");
    Lqt_Grafic_Aligned_Printf(10, 0, 2, 1, "%s", "i");
    EXPECT_EQ(Records(), " 2 1.000000 0.000000 \xAE" "c\xAF\n"
                         " 9 1.000000 0.000000 1.000000 0.000000 212 \xAE" "d\xAF\n"
                         " 9 1.000000 0.000000 1.000000 0.000000 210 \xAE" "e\xAF\n"
                         " 9 1.000000 0.000000 1.000000 0.000000 466 \xAE" "f\xAF\n"
                         " 9 1.000000 0.000000 1.000000 0.000000 226 \xAE" "g\xAF\n"
                         " 9 1.000000 0.000000 1.000000 0.000000 202 \xAE" "h\xAF\n"
                         " 9 1.000000 0.000000 1.000000 0.000000 228 \xAE" "i\xAF\n");
    // A printf text is formatted into 255 bytes with its terminating zero: a longer one
    // keeps 254 characters, in both printf forms.
    Lqt_Grafic_Aligned_Printf(0, 0, 4, 4, "%s", std::string(400, 'x').c_str());
    const std::string ausgerichtet = Records();
    EXPECT_NE(ausgerichtet.find("\xAE" + std::string(254, 'x') + "\xAF"), std::string::npos);
    // Together with the check before, this pins the length to exactly 254: that many are found,
    // one more is not.
    EXPECT_EQ(ausgerichtet.find(std::string(255, 'x')), std::string::npos);
    // Neither argument is too long by itself; the cut falls inside the second one, after 200 + 54
    // characters.
    Lqt_Grafic_Ref_Printf(0, 0, 4, 4, "%s%s", std::string(200, 'y').c_str(), std::string(200, 'y').c_str());
    const std::string bezogen = Records();
    EXPECT_NE(bezogen.find("\xAE" + std::string(254, 'y') + "\xAF"), std::string::npos);
    EXPECT_EQ(bezogen.find(std::string(255, 'y')), std::string::npos);
}

TEST_F(Grafic, LabelBoxesAndCircles) {
    Block(1.0);
    // "7", height 0.25, scale 1: half height 0.8 x 0.25 = 0.2, half width 1 x 0.2.
    Lqt_Grafic_Label_Box("7", 5, 5, 0.25, 1);
    const std::string box = Records();
    // The rectangle record lists left, top, right, bottom: 5 - 0.2, 5 + 0.2, 5 + 0.2, 5 - 0.2.
    EXPECT_EQ(Lines_With(box, " 24 ").at(0), " 24  4.800000 5.200000 5.200000 4.800000");
    EXPECT_EQ(Lines_With(box, " 20 ").at(0), " 20  0");
    // The frame is drawn as four separate line records, one per edge.
    EXPECT_EQ(Lines_With(box, " 1 ").size(), 4u);
    // "12": half width 0.8 x 2 x 0.2 = 0.32.
    Lqt_Grafic_Label_Box_Styled(5, 5, 0.25, 1, "12");
    const std::string box2 = Records();
    EXPECT_EQ(box2.substr(0, 5), " 4 2\n");
    EXPECT_EQ(Lines_With(box2, " 24 ").at(0), " 24  4.680000 5.200000 5.320000 4.800000");
    // Takes the number as an int and sets the text height itself, yet must end up with the same
    // rectangle as the text "12".
    Lqt_Grafic_Number_Box(5, 5, 0.25, 12);
    const std::string box3 = Records();
    EXPECT_EQ(box3.substr(0, 15), " 13 0.250000\n 3");
    EXPECT_EQ(Lines_With(box3, " 24 ").at(0), Lines_With(box2, " 24 ").at(0));
    // A circle for one character: 1.5 x 1.52 x 1 x 0.25 = 0.57 across.
    Lqt_Grafic_Number_Circle(0, 0, 0.25, 1, 7);
    const std::string circle = Records();
    EXPECT_EQ(circle.substr(0, 36), " 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32");
    // The circle is a polygon of 32 points around (0, 0). It starts at angle 0, so the first point
    // is (0.57 / 2, 0) = (0.285, 0).
    EXPECT_NE(circle.find(" 18 32 0.285000 0.000000"), std::string::npos);
}

TEST_F(Grafic, FillPatternSheet) {
    Lqt_Grafic_Fill_Samples(list);
    const std::string sheet = Records();
    // Two rectangles for each of the 65 patterns; as the last number is 64, the numbering starts
    // at 0.
    EXPECT_EQ(Lines_With(sheet, " 24 ").size(), 130u);
    EXPECT_EQ(Lines_With(sheet, " 9 ").size(), 65u);
    // The sheet's block: y from 26 down to 0; pattern 64 in the fifth cell of the last
    // row, its number at (11.25, 21).
    EXPECT_NE(sheet.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"), std::string::npos);
    EXPECT_EQ(Lines_With(sheet, " 9 ").back(), " 9 11.250000 21.000000 11.250000 21.000000 210 \xAE" "64\xAF");
    EXPECT_EQ(sheet.substr(sheet.size() - 4), " -1\n");
    // The u umlaut is the single byte 0x81, as in the DOS code pages. No split is needed here,
    // since "l" is not a hex digit and ends the escape.
    EXPECT_NE(sheet.find("Auswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:"), std::string::npos);
}

TEST_F(Grafic, FillPatternSheetIsShown) {
    j7test::TempDir dir;
    // Declared after dir and therefore destroyed before it, so the working directory is left
    // before the temporary directory goes. The sheet is written under the relative name ".TMP" and
    // is read back from dir below.
    j7test::ScopedCwd cwd(dir.path());
    platform::Clear_Recorded_Calls();
    Lqt_Grafic_Show_Fill_Samples();
    const auto shown = platform::Recorded_Calls_Of("Quick_LQT_View");
    // Must be an ASSERT, because the next line indexes the first recorded call.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args.at(1), ".TMP");
    EXPECT_NE(j7test::Read_File(dir.file(".TMP")).find(" -1\n"), std::string::npos);
    platform::Clear_Recorded_Calls();
}
