// Groups, fill patterns, colours with lightening and line patterns of the graphic block.
#include <gtest/gtest.h>

#include "grafic_fixture.h"
#include "lqt_grafic_colours.h"
#include "screen_text.h"

using grafictest::Grafic;

// Checks the exact text records the graphic block writes for fills, pen and fill colours, tags,
// dashes and groups, then the colour arithmetic and the state a group restores. Calls go through a
// block opened by the fixture, and Records() hands back what was written since it was last read,
// so a bare Records() call discards output a test does not compare. Switches, lightening
// percentages and kept colours persist between calls, which makes the order of the steps matter.
TEST_F(Grafic, ColourAndPatternRecords) {
    Block();
    // The call is a plain function pointer, so the lambdas below cannot capture anything.
    struct Case {
        const char* name;
        void (*call)();
        const char* expect;
    } cases[] = {
        {"fill 32", [] { Lqt_Grafic_Fill(32); }, " 20  32\n"},
        {"fill off", [] { Lqt_Grafic_Set_Fill_Switch(0); Lqt_Grafic_Fill(32); Lqt_Grafic_Set_Fill_Switch(1); }, " 20  0\n"},
        {"pen", [] { Lqt_Grafic_Pen_Color(100, 62, 15); }, "50 100 62 15\n"},
        {"pen packed", [] { Lqt_Grafic_Pen_Color_Packed(100 | 62 << 8 | 15 << 16); }, "50 100 62 15\n"},
        {"fill colour", [] { Lqt_Grafic_Fill_Color(218, 165, 32); }, "51 218 165 32\n"},
        {"verbose off", [] { Lqt_Grafic_Set_Verbose(0); Lqt_Grafic_Pen_Color(1, 2, 3); Lqt_Grafic_Set_Verbose(1); }, ""},
        {"tagged", [] { Lqt_Grafic_Tagged_Fill(7, 3); }, "61\n62 7\n59\n 20  3\n60\n"},
        {"tagged fill off",
         [] { Lqt_Grafic_Set_Fill_Switch(0); Lqt_Grafic_Tagged_Fill(7, 3); Lqt_Grafic_Set_Fill_Switch(1); }, "20 0\n"},
        {"tagged verbose off",
         [] { Lqt_Grafic_Set_Verbose(0); Lqt_Grafic_Tagged_Fill(7, 3); Lqt_Grafic_Set_Verbose(1); }, ""},
        {"marks", [] { Lqt_Grafic_Mark61(); Lqt_Grafic_Mark59(); Lqt_Grafic_Mark60(); }, "61\n59\n60\n"},
        {"dashes",
         [] { for (int t = 0; t <= 5; ++t) Lqt_Grafic_Dash(t); },
         " 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n 38 2 0.01 0.28 0\n 38 0   0\n"},
        {"group", [] { Lqt_Grafic_Group_Begin(); Lqt_Grafic_Group_End(); }, " 30\n 52\n 31\n 53\n"},
    };
    // The cases share one block, so a case that turns fill or verbose off turns it on again before
    // the next runs.
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Records(), c.expect) << c.name;
    }
    // The colour given with verbose off is kept: a later lightening writes it.
    Lqt_Grafic_Set_Verbose(0);
    Lqt_Grafic_Pen_Color(100, 62, 15);
    Lqt_Grafic_Set_Verbose(1);
    Records();
    Lqt_Grafic_Set_Pen_Lighten(0);
    EXPECT_EQ(Records(), "50 100 62 15\n");
}

TEST_F(Grafic, LighteningInTheHslModel) {
    Block();
    // (100, 62, 15): L = 0.2255, S = 0.7391, H = 0.0922; L x 1.2 = 0.2706 gives
    // v = 0.4706, m = 0.0706, m1 = 0.2918: (120, 74, 18).
    Lqt_Grafic_Set_Pen_Lighten(20);
    // Setting the percentage writes the kept pen colour at once; that record is dropped here.
    Records();
    Lqt_Grafic_Pen_Color(100, 62, 15);
    EXPECT_EQ(Records(), "50 120 74 18\n");
    // Pure red: hue 1 is sextant 0; L 0.6 gives v 1, m 0.2.
    Lqt_Grafic_Pen_Color(255, 0, 0);
    EXPECT_EQ(Records(), "50 255 51 51\n");
    // A light colour lightened beyond white stays within 0..255.
    Lqt_Grafic_Set_Pen_Lighten(300);
    // The setter recolours the kept red: L 0.5 x 4 = 2 is beyond white, so every channel ends at
    // 255.
    EXPECT_EQ(Records(), "50 255 255 255\n");
    // The fill percentage writes the kept fill colour again; the pen stays.
    Lqt_Grafic_Fill_Color(100, 62, 15);
    Records();
    Lqt_Grafic_Set_Fill_Lighten(20);
    EXPECT_EQ(Records(), "51 120 74 18\n");
    // Black has L = 0, which stays 0 under any factor.
    Lqt_Grafic_Fill_Color(0, 0, 0);
    EXPECT_EQ(Records(), "51 0 0 0\n");

    // Each channel is clamped before packing, red in the low byte: 300 becomes 255 and -5 becomes
    // 0.
    EXPECT_EQ(Pack_RGB(300, -5, 128), 255 | 0 << 8 | 128 << 16);
    // No unpacked channel can be -1, so a skipped output would show.
    int r = -1, g = -1, b = -1;
    Unpack_RGB(Pack_RGB(1, 2, 3), &r, &g, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
    Unpack_RGB(0, nullptr, nullptr, nullptr);
    EXPECT_EQ(Lighten_Packed_Color(Pack_RGB(100, 62, 15), 20), Nearest_RGB_Color(120, 74, 18));
    // Darkening by 100 percent: black.
    EXPECT_EQ(Darken_Packed_Color(Pack_RGB(100, 62, 15), 100), Nearest_RGB_Color(0, 0, 0));
}

TEST_F(Grafic, GroupsKeepTextAngleRotationAndPlotSettings) {
    FILE* plot = std::tmpfile();
    Grafo_Open(plot, 0, 0, 10, 10, 1, 0, "T", Grafo_Write_Header);
    Block();
    Grafo_Set_Pen(5);
    Grafo_Set_Font(3);
    // Pen 5, font 3 and this angle are set before the group begins, so they must survive the
    // changes inside it.
    Lqt_Grafic_State().text_angle = 0.5;
    Lqt_Grafic_Group_Begin();
    Grafo_Set_Pen(1);
    Grafo_Set_Font(2);
    Lqt_Grafic_State().text_angle = 1.5;
    Lqt_Grafic_State().rotation = 0.25;
    Lqt_Grafic_Group_End();
    EXPECT_EQ(Grafo_State().pen, 5);
    EXPECT_EQ(Grafo_State().font, 3);
    EXPECT_EQ(Lqt_Grafic_State().text_angle, 0.5);
    EXPECT_EQ(Lqt_Grafic_State().rotation, 0.0);
}
