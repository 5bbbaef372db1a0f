// Screen drawing helpers: the px calls they make (line rule, points, dimension texts,
// input frames, state colours, boxed texts) and the lightening of colours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform_record.h"
#include "propsheet_fixture.h"
#include "screen_draw.h"

using platform::Recorded_Calls_Of;
using Args = std::vector<std::string>;

namespace {

constexpr double kDrawTestPi = 3.14159265358979323846;

class Screen_Draw : public ::testing::Test {
protected:
    void SetUp() override {
        propsheet_test::Reset();
        Set_Screen_Transform(0, 0, 0, 1, 1);
        Set_Draw_Line_Width(1);
        Set_Draw_Line_Style(0);
        // Cleared last, so that nothing the reset or the setters recorded shows up in what a test
        // reads back.
        platform::Clear_Recorded_Calls();
    }
    // Returns every call of that name since the last clear, in order; a test that draws several
    // times must clear in between or index from the end.
    std::vector<Args> Calls(const char* name) {
        std::vector<Args> out;
        for (const auto& c : Recorded_Calls_Of(name)) out.push_back(c.args);
        return out;
    }
    // The names of the drawing calls in order (state calls included).
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& c : platform::Recorded_Calls()) out.push_back(c.name);
        return out;
    }
};

} // namespace

TEST_F(Screen_Draw, TransformMapsAndInverts) {
    // Origin (10, 20), a quarter turn, scales 2 and 3: X = 2 (y - 20), Y = 3 (10 - x).
    Set_Screen_Transform(10, 20, kDrawTestPi / 2, 2, 3);
    double x = 14, y = 25;
    World_To_Screen(&x, &y);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, -12, 1e-12);
    Screen_To_World(&x, &y);
    EXPECT_NEAR(x, 14, 1e-12);
    EXPECT_NEAR(y, 25, 1e-12);
    // With one pointer null the other value is only scaled, 5 x 2 = 10 and 5 x 3 = 15; neither
    // origin nor turn enters.
    double only_x = 5, only_y = 5;
    World_To_Screen(&only_x, nullptr);
    World_To_Screen(nullptr, &only_y);
    EXPECT_EQ(only_x, 10);
    EXPECT_EQ(only_y, 15);
    EXPECT_NEAR(Screen_Distance(10, 20, 10, 21), 2, 1e-12); // y runs along X after the turn
}

TEST_F(Screen_Draw, LineRuleByWidthAndStyle) {
    struct Case { int width, style; std::vector<std::string> names; };
    // Style 0 draws wider lines as one thick line. Widths 2 and 3 with another style become that
    // many thin lines side by side, each with its own pxSLn before it.
    const Case cases[] = {
        {0, 0, {}},
        {1, 0, {"pxLine"}},
        {5, 0, {"pxTkLn"}},
        {2, 0, {"pxTkLn"}},
        {2, 2, {"pxSLn", "pxLine", "pxSLn", "pxLine"}},
        {3, 1, {"pxSLn", "pxLine", "pxSLn", "pxLine", "pxSLn", "pxLine"}},
    };
    for (const Case& c : cases) {
        Set_Draw_Line_Width(c.width);
        Set_Draw_Line_Style(c.style);
        platform::Clear_Recorded_Calls();
        Draw_World_Line(0.4, 0.5, 20.5, -10.5);
        EXPECT_EQ(Names(), c.names) << c.width << "/" << c.style;
    }
    // The offsets of a flat line go to y (1, 0, -1), of a steep one to x.
    EXPECT_EQ(Calls("pxLine"), (std::vector<Args>{{"0", "2", "21", "-10"}, {"0", "1", "21", "-11"}, {"0", "0", "21", "-12"}}));
    platform::Clear_Recorded_Calls();
    Draw_World_Line(0, 0, 1, 30);
    EXPECT_EQ(Calls("pxLine")[0], (Args{"1", "0", "2", "30"}));
    // Style 1 is still set here, yet width 5 goes out as a single thick line.
    Set_Draw_Line_Width(5);
    platform::Clear_Recorded_Calls();
    Draw_World_Line(0, 0, 10, 0);
    EXPECT_EQ(Calls("pxTkLn"), (std::vector<Args>{{"0", "0", "10", "0", "5"}}));
}

TEST_F(Screen_Draw, PointsArePixelsOrFilledPolygons) {
    // Width 2 still gives one dot and width 3 a polygon. The dot cuts 4.9 to 4, whereas line ends
    // are rounded.
    Set_Draw_Line_Width(2);
    Draw_World_Point(-3.7, 4.9); // one pixel, truncated towards zero
    EXPECT_EQ(Calls("pxDot"), (std::vector<Args>{{"-3", "4"}}));
    Set_Draw_Line_Width(3);
    Draw_World_Point(10, 10);
    const auto fill = Calls("pxFill");
    ASSERT_EQ(fill.size(), 1u);
    // The corner count comes first, then 72 pairs of x and y. The assertion guards the indexing
    // below.
    ASSERT_EQ(fill[0].size(), 1u + 2 * 72);
    EXPECT_EQ(fill[0][0], "72");
    EXPECT_EQ(fill[0][1], "12"); // radius 2 at 0 degrees
    EXPECT_EQ(fill[0][2], "10");
}

TEST_F(Screen_Draw, LengthDimensionTexts) {
    struct Case { double length; const char* text; const char* second; };
    // Lengths below 1 are written in hundredths, others with two decimals, and a remaining half
    // hundredth becomes the second text: 0.455 gives 45 and 5. 2.349 rounds up to 2.35. 0.998
    // rounds to 1.00 but reads 100, since the unrounded length picks the form.
    const Case cases[] = {
        {0.005, nullptr, nullptr}, {0.455, "45", "5"}, {0.42, "42", nullptr},
        {2.345, "2.34", "5"},      {2.349, "2.35", nullptr}, {1.0, "1.00", nullptr},
        {0.998, "100", nullptr},
    };
    for (const Case& c : cases) {
        platform::Clear_Recorded_Calls();
        Draw_World_Length_Dimension(2, 0, 0, c.length, 0, 10);
        const auto texts = Calls("pxGBTt");
        if (!c.text) {
            EXPECT_TRUE(texts.empty()) << c.length;
            EXPECT_TRUE(Calls("pxLine").empty()) << c.length;
            // Nothing was drawn, so the checks below would index empty lists.
            continue;
        }
        ASSERT_EQ(texts.size(), c.second ? 2u : 1u) << c.length;
        EXPECT_EQ(texts[0][2], c.text) << c.length;
        EXPECT_EQ(texts[0][3], "210");
        if (c.second) {
            EXPECT_EQ(texts[1][2], c.second) << c.length;
        }
        EXPECT_EQ(Calls("pxLine").size(), 3u) << c.length;
        // Measured at character heights 12 and 8.4; 8.4 stays set.
        EXPECT_EQ(Calls("pxChH").back(), (Args{"8.4"}));
        EXPECT_EQ(Calls("pxExpF")[0], (Args{"0.7"}));
    }
}

TEST_F(Screen_Draw, DimensionLinesRunFivePixelsBeyondTheirPoints) {
    // The main line runs from 100 - 5 to 200 + 5. The side marks start 5 pixels on the far side of
    // the points, at 50 - 5 = 45, and end at the offset, 50 + 20 = 70.
    Draw_World_Dimension(2, 100, 50, 200, 50, "1.00", nullptr, 20);
    const auto lines = Calls("pxLine");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Args{"95", "50", "205", "50"}));
    EXPECT_EQ(lines[1], (Args{"100", "45", "100", "70"}));
    EXPECT_EQ(lines[2], (Args{"200", "45", "200", "70"}));
}

TEST_F(Screen_Draw, ShapesThroughTheTransform) {
    Set_Screen_Transform(0, 0, 0, 2, 2);
    Draw_World_Rect(0, 0, 5, 10);
    EXPECT_EQ(Calls("pxLine"), (std::vector<Args>{{"0", "0", "10", "0"}, {"10", "0", "10", "20"},
                                                  {"10", "20", "0", "20"}, {"0", "20", "0", "0"}}));
    // The centre maps to (20, 20) and the half sizes 2 and 1 to 4 and 2 pixels, hence (16,
    // 18)-(24, 22).
    Fill_World_Rect_Centred(10, 10, 4, 2);
    EXPECT_EQ(Calls("pxRect"), (std::vector<Args>{{"16", "18", "24", "22"}}));
    platform::Clear_Recorded_Calls();
    // Set after the clear, so this call is the first 42 in the list; the last one is the erase
    // putting the colour back.
    pxFgc(42);
    Erase_World_Rect(0, 0, 1, 1);
    EXPECT_EQ(Calls("pxFgc"), (std::vector<Args>{{"42"}, {"-1"}, {"42"}}));
    platform::Clear_Recorded_Calls();
    Draw_World_Circle(0, 0, 10);
    EXPECT_EQ(Calls("pxLine").size(), 72u);
    // The tip is at 2 x 10 = 20, the base of the head 2 x 4 = 8 pixels behind it at 12, and half
    // the width of 2 gives 2 pixels to each side.
    Draw_World_Arrow(0, 0, 10, 0, 4, 2, 1);
    EXPECT_EQ(Calls("pxFill").back(), (Args{"3", "20", "0", "12", "2", "12", "-2"}));
    platform::Clear_Recorded_Calls();
    // The shaft is 2 long, so the head's length 4 and width 6 both shrink to 2: its ends lie at x
    // = 0, 2 pixels to each side. The last argument 0 draws the head as two lines instead of a
    // filled triangle.
    Draw_World_Arrow(0, 0, 2, 0, 4, 6, 0); // the head is limited to the shaft
    EXPECT_EQ(Calls("pxLine"), (std::vector<Args>{{"0", "0", "4", "0"}, {"4", "0", "0", "2"}, {"4", "0", "0", "-2"}}));
    const unsigned short pattern[16] = {};
    platform::Clear_Recorded_Calls();
    Draw_World_Bar(0, 0, 0, 10, 2, pattern);
    EXPECT_EQ(Names(), (std::vector<std::string>{"pxSUFA", "pxFill", "pxSFA"}));
}

TEST_F(Screen_Draw, TextsAtWorldPoints) {
    Draw_World_Text(10, 20, "ab", 4096, 1);
    EXPECT_EQ(Calls("pxText"), (std::vector<Args>{{"10", "20", "ab", "-1"}, {"11", "20", "ab", "-1"}}));
    platform::Clear_Recorded_Calls();
    // Ends at the point: "ab" is 14 wide; with the bold bit 2 more, less 2.
    Draw_World_Text_Right(100, 20, "ab", 4096);
    Draw_World_Text_Right(100, 40, "ab", 4096 | 0x10000);
    EXPECT_EQ(Calls("pxText"), (std::vector<Args>{{"88", "20", "ab", "-1"}, {"86", "40", "ab", "-1"}}));
    struct Case { int vertical, horizontal, mode; };
    // The expected mode is a sum: 200, plus 0, 8 or 24 for vertical 0, 4 or another value, plus 4,
    // 2 or 1 for horizontal 1, 4 or another value. So (4, 1) gives 200 + 8 + 4 = 212.
    for (const Case c : {Case{0, 1, 204}, {4, 1, 212}, {2, 1, 228}, {0, 4, 202}, {4, 4, 210}, {9, 4, 226},
                         {0, 0, 201}, {4, 3, 209}, {1, 2, 225}}) {
        platform::Clear_Recorded_Calls();
        Draw_World_Text_Boxed(50, 60, "x", 4096, c.vertical, c.horizontal);
        EXPECT_EQ(Calls("pxBTxt"), (std::vector<Args>{{"45", "55", "55", "65", "x", "-1", std::to_string(c.mode)}}))
            << c.vertical << "/" << c.horizontal;
    }
}

TEST_F(Screen_Draw, InputFramesAndStateColours) {
    // Set before the clear, so a recorded 7 can only come from the drawing function restoring the
    // colour.
    pxFgc(7);
    platform::Clear_Recorded_Calls();
    Draw_Input_Frame(20, 40, 5);
    EXPECT_EQ(Calls("pxRect"), (std::vector<Args>{{"19", "43", "60", "30"}}));
    EXPECT_EQ(Calls("pxFgc"), (std::vector<Args>{{std::to_string(GetRMXColor(-1))}, {"7"}}));
    for (const auto& [state, colour] : {std::pair{-1, "-6"}, {0, "-1"}, {1, "-9"}, {5, "-9"}}) {
        platform::Clear_Recorded_Calls();
        Draw_Text_in_State_Color(3, 4, "t", 4096, state);
        EXPECT_EQ(Calls("pxFgc"), (std::vector<Args>{{colour}, {"7"}})) << state;
        EXPECT_EQ(Calls("pxText"), (std::vector<Args>{{"3", "4", "t", "-1"}}));
    }
    EXPECT_EQ(Styled_Font_Text_Width("ab", 4096), 14 + 3);
    EXPECT_EQ(Styled_Font_Text_Width("ab", 4096 | 0x10000), 14 + 5);
}

TEST_F(Screen_Draw, FramedTextBox) {
    Draw_Framed_Text_Box(10, 20, 110, 40, "Status", 209, 1, 4096, 5, 6);
    // The order matters: the background has to be painted before the text, or it would cover it,
    // and the font, colour and view calls after the text come before the flush.
    EXPECT_EQ(Names(), (std::vector<std::string>{"pxView", "Draw_Funny_Area_to_PS", "pxView", "pxFgc", "pxRect",
                                                 "Pop_RFont", "pxFgc", "pxBTxt", "Push_RFont", "pxFgc", "pxView",
                                                 "pxFlsh"}));
    EXPECT_EQ(Calls("pxRect")[0], (Args{"11", "21", "109", "39"}));
    // Inside the frame's inset the text keeps 3 pixels on the left, 11 + 3 = 14, and 1 on the
    // right, 109 - 1 = 108.
    EXPECT_EQ(Calls("pxBTxt")[0], (Args{"14", "21", "108", "39", "Status", "-1", "209"}));
    // Frame kind 3 insets by 2; fill -10000 leaves the background; no text colour, no text.
    platform::Clear_Recorded_Calls();
    Draw_Framed_Text_Box(10, 20, 110, 40, "Status", 209, 3, -1, -10000, -10000);
    EXPECT_TRUE(Calls("pxRect").empty());
    EXPECT_TRUE(Calls("pxBTxt").empty());
    EXPECT_EQ(Calls("pxView")[1], (Args{"12", "22", "108", "38"}));
    platform::Clear_Recorded_Calls();
    // Frame kind 0 insets nothing, and here the text gets the whole box without side margins.
    Draw_Framed_Text_Box(10, 20, 110, 40, "Status", 201, 0, -1, 5, -10000);
    EXPECT_EQ(Calls("pxBTxt")[0], (Args{"10", "20", "110", "40", "Status", "-1", "201"}));
}

TEST(Lightening, HslValues) {
    // (128, 0, 0): L = 0.251, S = 1, H = 0; by 50 % L' = 0.376: v = 0.753, m1 = 0:
    // (192, 0, 0).
    struct Case { int r, g, b; double percent; int R, G, B; };
    // The percentage multiplies L, so black stays black at any value, and grey 200 by 10 % becomes
    // 220. Blue by -50 % has L 0.25 and v 0.5: 127.5, rounded to 128. The case of 0 % checks that
    // the conversion there and back loses nothing.
    const Case cases[] = {
        {0, 0, 0, 80, 0, 0, 0},           {128, 0, 0, 50, 192, 0, 0},
        {255, 0, 0, 20, 255, 51, 51},     // L 0.5 -> 0.6: v = 1, m1 = 0.2
        {100, 150, 200, 0, 100, 150, 200}, {200, 200, 200, 10, 220, 220, 220},
        {0, 0, 255, -50, 0, 0, 128},
    };
    for (const Case& c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Lighten_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{c.R, c.G, c.B}))
            << c.r << "," << c.g << "," << c.b << " by " << c.percent;
    }
}

TEST(Lightening, ComponentsAreNotLimitedAndAHueOfOneIsRed) {
    // (255, 128, 128): H = (5 + 1) / 6 = 1, sextant 0 with fraction 0; S = 1, L = 0.751,
    // by 50 % L' = 1.1265: v = 1, m1 = 1.253: (255, 320, 320) beyond white.
    int r = 255, g = 128, b = 128;
    Lighten_RGB(&r, &g, &b, 50);
    EXPECT_EQ(r, 255);
    // Red stays at v = 1, while green and blue become m1 x 255, about 320. Callers that need a
    // component within 0 to 255 must limit it themselves.
    EXPECT_GT(g, 255);
    EXPECT_EQ(g, b);
}

TEST(Lightening, ColourIndexIsLimitedBeforeTheLookup) {
    // Both sides go through the nearest colour lookup, so the test doesn't depend on which index a
    // colour has.
    EXPECT_EQ(Lighten_Color_Index(Nearest_RGB_Color(0, 0, 0), 90), Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(Lighten_Color_Index(Nearest_RGB_Color(128, 0, 0), 50), Nearest_RGB_Color(192, 0, 0));
    // A component of 280 would wrap to a dark colour: it is white.
    EXPECT_EQ(Lighten_Color_Index(Nearest_RGB_Color(255, 128, 128), 50), Nearest_RGB_Color(255, 255, 255));
}
