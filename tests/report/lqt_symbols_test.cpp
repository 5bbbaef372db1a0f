// The drawing symbol library: annotation symbols, ordinate diagrams, charts, value
// profiles, arrows, load symbols, hexagon and pin symbols, hatched bands and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "counted_alloc.h"
#include "grafic_fixture.h"
#include "lqt_arrows.h"
#include "lqt_chart.h"
#include "lqt_grafic_symbols.h"
#include "lqt_hatched_band.h"
#include "lqt_load_symbols.h"
#include "lqt_ordinate_diagram.h"
#include "lqt_symbol.h"
#include "lqt_value_profile.h"

using grafictest::Grafic;
using grafictest::Lines_With;
using grafictest::Texts_Of;

namespace {
constexpr double PI = 3.14159265358979323846;
}

TEST_F(Grafic, AxisCrossRecordByRecord) {
    Block(1.0);
    // size 1: e = 1, f = 0.2, g = 0.1; text height 0.25.
    Lqt_Grafic_Axis_Cross(0, 0, "x", "y", 1.0, 0.0);
    // Records() hands over what was written since its last call and starts afresh, so each check
    // sees only the calls just before it. The axis line stops at 0.9, inside the head that spans
    // 0.8 to 1.0, so that shaft and head join without the line reaching the tip.
    EXPECT_EQ(Records(), " 30\n 52\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"
                         " 1  0.000000 0.000000 0.900000 0.000000\n"
                         " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 \n"
                         " 9 1.000000 -0.300000 1.000000 -0.300000 210 \xAE" "x\xAF\n"
                         " 1  0.000000 0.000000 0.000000 0.900000\n"
                         " 18 3 0.000000 1.000000 -0.100000 0.800000 0.100000 0.800000 \n"
                         " 9 -0.300000 1.000000 -0.300000 1.000000 210 \xAE" "y\xAF\n"
                         " 31\n 53\n");
    // Fill switch off: no head triangles; verbose off: no group markers.
    Lqt_Grafic_Set_Fill_Switch(0);
    Lqt_Grafic_Set_Verbose(0);
    // Half the size does not mean half the text height: 0.1875 is expected below, not 0.125.
    Lqt_Grafic_Axis_Cross(0, 0, "x", "y", 0.5, 0.0);
    const std::string off = Records();
    EXPECT_EQ(Lines_With(off, " 18").size(), 0u);
    EXPECT_EQ(Lines_With(off, " 52").size(), 0u);
    EXPECT_EQ(Lines_With(off, " 13 ").at(0), " 13 0.187500");
    // With the switch off the fill record is still written, but with 0 in place of the pattern 55.
    EXPECT_EQ(Lines_With(off, " 20 ").at(0), " 20  0");
}

TEST_F(Grafic, LevelTriangleAndSupportMirrored) {
    Block(1.0);
    // The triangle stands with its tip on the given point and is both filled and outlined by three
    // lines. The text sits at y 0.33, above the upper edge at 0.22.
    Lqt_Grafic_Level_Triangle(0, 0, "+0.00", 1, 1.0);
    EXPECT_EQ(Records(), " 30\n 52\n 20  64\n"
                         " 18 3 0.000000 0.000000 0.160000 0.220000 -0.160000 0.220000 \n"
                         " 1  0.000000 0.000000 0.160000 0.220000\n"
                         " 1  0.160000 0.220000 -0.160000 0.220000\n"
                         " 1  0.000000 0.000000 -0.160000 0.220000\n"
                         " 13 0.240000\n 14 0.000000 0\n 3 -0.140000 0.330000 \xAE+0.00\xAF\n 31\n 53\n");
    // A block with x1 > x2: the support's triangle is mirrored across the vertical.
    Block(1.0, 10, 0, 0, 10);
    Lqt_Grafic_Support(0, 0, 0, 1, 1, 1, 1.0);
    const auto tri = Lines_With(Records(), " 18 3 ");
    ASSERT_EQ(tri.size(), 1u);
    // The corner at negative x comes first here; mirroring swaps the signs of the two lower
    // corners and leaves the tip at the origin.
    EXPECT_EQ(tri[0], " 18 3 0.000000 0.000000 -0.080000 -0.150000 0.080000 -0.150000 ");
}

TEST_F(Grafic, DirectionArrowLengthsAndRebarMark) {
    Block(0.1);
    // Makes the two axes differ in scale, so the expected length shows that an arrow pointing
    // along y is measured with sy.
    Lqt_Grafic_State().sy = 0.2;
    Lqt_Grafic_Direction_Arrow(0, 0, 1.0, PI / 2, "N");  // size / sy = 5
    EXPECT_NE(Records().find(" 1  0.000000 0.000000 0.000000 0.800000\n"), std::string::npos);  // 4 units x 0.2
    // Back to the scale that Block(0.1) set up, on which the length limit below depends.
    Lqt_Grafic_State().sy = 0.1;
    // Shorter than 5 drawing units, or a grade or diameter outside its table: nothing.
    EXPECT_EQ(Lqt_Grafic_Rebar_Mark(0, 0, 4.99, 0, 0.1, 2, 3, 15, 6.28, 0.03, 2, 1), 0);
    EXPECT_EQ(Lqt_Grafic_Rebar_Mark(0, 0, 50, 0, 0.1, 3, 3, 15, 6.28, 0.03, 2, 1), 0);
    EXPECT_EQ(Lqt_Grafic_Rebar_Mark(0, 0, 50, 0, 0.1, 2, 10, 15, 6.28, 0.03, 2, 1), 0);
    EXPECT_EQ(Lqt_Grafic_Rebar_Mark(0, 0, 50, 0, 0.1, -1, 3, 15, 6.28, 0.03, 2, 1), 0);
    // One check covers all four refused calls: none of them may leave even a group marker.
    EXPECT_EQ(Records(), "");
    // The texts show how the arguments are turned out: 6.28 stays as it is, index 3 selects the
    // diameter 14, the spacing 15 gets one decimal, 0.03 becomes 3 cm, and index 2 selects the
    // grade BSt 500S.
    EXPECT_EQ(Lqt_Grafic_Rebar_Mark(0, 0, 50, 0, 0.1, 2, 3, 15, 6.28, 0.03, 2, 1), 1);
    const std::string mark = Records();
    EXPECT_EQ(Texts_Of(mark, " 10 "),
              (std::vector<std::string>{" 6.28 cm\xFD", "   14/15.0", "C=3cm V=2", "BSt 500S Nr. 1"}));
    // The %FONT% part is expected literally: the path is written into the list without being
    // expanded.
    EXPECT_EQ(Lines_With(mark, " 27 ").at(0), " 27 1.7 0.6 %FONT%\\DURCHM.OCM");
}

TEST_F(Grafic, SectionLineLabels) {
    Block(1.0);
    // Null and an empty string mean different things for a label. Null drops the triangle at that
    // end, which leaves one here; an empty string, as in the next call, keeps the triangle and
    // only omits the text, so two triangles go with a single text.
    Lqt_Grafic_Section_Line(0, 0, 10, 0, 1.0, "A", nullptr);
    const std::string one = Records();
    EXPECT_EQ(Lines_With(one, " 18 3").size(), 1u);
    EXPECT_EQ(Texts_Of(one, " 10 "), (std::vector<std::string>{"A"}));
    Lqt_Grafic_Section_Line(0, 0, 10, 0, 1.0, "", "B");
    const std::string two = Records();
    EXPECT_EQ(Lines_With(two, " 18 3").size(), 2u);
    EXPECT_EQ(Texts_Of(two, " 10 "), (std::vector<std::string>{"B"}));
}

TEST_F(Grafic, OrdinateDiagramTextsAndSignMarks) {
    // The count starts from 0 here, so whatever the loop below allocates must have been released
    // when it is compared after the loop.
    Reset_Alloc_Count();
    Block(1.0);
    // The texts are listed in drawing order. For 1, 3, 2, 4 there is no mark between the first two
    // values but one before each later value; for 5, 3, 4 the first gap already has one. A single
    // value gets no mark.
    struct Case {
        std::vector<double> values;
        std::vector<std::string> texts;
    } cases[] = {
        {{1, 3, 2, 4}, {"1.00", "3.00", "+", "2.00", "+", "4.00"}},
        {{5, 3, 4}, {"5.00", "+", "3.00", "+", "4.00"}},
        {{2}, {"2.00"}},
    };
    for (const Case& c : cases) {
        LQT_ORDINATE_DIAGRAM d;
        // Init makes room for the given number of points and sets the defaults, so it has to come
        // before positions and values are filled.
        Lqt_Ordinate_Diagram_Init(&d, static_cast<int>(c.values.size()));
        EXPECT_EQ(d.fill_pattern, 11);
        EXPECT_EQ(d.side, 1);
        d.x2 = 10;
        for (size_t i = 0; i < c.values.size(); ++i) {
            d.positions[i] = 2.0 * static_cast<double>(i);
            d.values[i] = c.values[i];
        }
        Lqt_Ordinate_Diagram_Draw(&d);
        const std::string bytes = Records();
        EXPECT_EQ(Texts_Of(bytes, " 9 "), c.texts);
        // The polygon has two points more than there are values, so four values give " 18 6". Only
        // the first five characters are compared, which works while the count has one digit.
        EXPECT_EQ(Lines_With(bytes, " 18 ").at(0).substr(0, 5), " 18 " + std::to_string(c.values.size() + 2).substr(0, 1));
        LQT_ORDINATE_DIAGRAM copy;
        // The target is prepared for 0 points and gets its content from the copy call. Copy and
        // original are then freed separately, and the allocation count must still come back to 0.
        Lqt_Ordinate_Diagram_Init(&copy, 0);
        Lqt_Ordinate_Diagram_Copy(&copy, &d);
        EXPECT_EQ(copy.values[0], c.values[0]);
        Lqt_Ordinate_Diagram_Free(&copy);
        Lqt_Ordinate_Diagram_Free(&d);
    }
    EXPECT_EQ(Alloc_Count(), 0);
    // A base line of 0.5 units at 0.1 cm per unit: nothing.
    Block(0.1);
    LQT_ORDINATE_DIAGRAM d;
    Lqt_Ordinate_Diagram_Init(&d, 1);
    d.x2 = 0.5;
    Lqt_Ordinate_Diagram_Draw(&d);
    EXPECT_EQ(Records(), "");
    Lqt_Ordinate_Diagram_Free(&d);
}

TEST_F(Grafic, ChartDefaultsTicksAndQuickCurve) {
    LQT_CHART c;
    Lqt_Chart_Defaults(&c);
    EXPECT_EQ(Lqt_Chart_Begin(list, &c), 0);
    const std::string head = Records();
    // 4 cm for 100 units: 0.04 cm per unit; extents -12.5 .. 112.5 in both.
    EXPECT_NE(head.find("-0.500000 4.500000 -0.500000 4.500000\n"), std::string::npos);
    // The extents above follow from the scale: -12.5 x 0.04 = -0.5 and 112.5 x 0.04 = 4.5.
    EXPECT_EQ(Lines_With(head, " 10 ").size(), 2u);  // the two axis texts, no ticks
    Lqt_Chart_End();
    EXPECT_EQ(Records(), " -1\n");
    c.x_min = -10;
    c.x_max = 10;
    c.x_step = 5;
    Lqt_Chart_Begin(list, &c);
    const auto labels = Texts_Of(Records(), " 10 ");
    // Entry 0 is skipped. The labels -5 and 5 follow each other directly, so the tick at 0 gets no
    // text.
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 1, labels.begin() + 3), (std::vector<std::string>{"-5", "5"}));
    Lqt_Chart_End();
    // Throws away the end record, so that the next comparison starts with an empty list.
    Records();
    c.x_min = 0;
    c.x_max = 0.2;
    // The step decides the number of decimals: 5 gave whole numbers, 0.05 needs two places.
    c.x_step = 0.05;
    Lqt_Chart_Begin(list, &c);
    EXPECT_EQ(Texts_Of(Records(), " 10 ").at(1), "0.05");
    Lqt_Chart_End();
    Records();
    // Quick curve over x 2..8: the range 0..8.
    const double xs[3] = {2, 5, 8}, ys[3] = {1, 3, 2};
    // With 8 by 3 for the drawing and data up to 8 and 3, one data unit is one drawing unit. The
    // extents -1 to 9 and -1 to 4 therefore show a margin of 1 on each side.
    Lqt_Chart_Quick_Curve(list, 3, xs, ys, 1, 0, 8, 3);
    const std::string quick = Records();
    EXPECT_NE(quick.find("-1.000000 9.000000 -1.000000 4.000000\n"), std::string::npos);
    EXPECT_EQ(Lines_With(quick, " 1 ").size(), 4u);
    // All y at 0 or no points: nothing.
    const double zero[3] = {0, 0, 0};
    Lqt_Chart_Quick_Curve(list, 3, xs, zero, 1, 0, 8, 3);
    Lqt_Chart_Quick_Curve(list, 0, xs, ys, 1, 0, 8, 3);
    EXPECT_EQ(Records(), "");
    // An empty range: 1, nothing written, and the chart stays closed.
    c.x_max = c.x_min;
    EXPECT_EQ(Lqt_Chart_Begin(list, &c), 1);
    // Ending a chart that was not opened must not write the -1 record.
    Lqt_Chart_End();
    // These are the arguments that drew a curve above. After the refused range they produce
    // nothing, so the closed state lasts beyond Lqt_Chart_End.
    Lqt_Chart_Quick_Curve(list, 3, xs, ys, 1, 0, 8, 3);
    EXPECT_EQ(Records(), "");
    // The open or closed state belongs to the library, not to c, so it outlives this test; a Begin
    // with a valid range is what clears it.
    Lqt_Chart_Defaults(&c);
    Lqt_Chart_Begin(list, &c);  // open again for the other tests
}

TEST_F(Grafic, ValueProfileTickLabels) {
    Block(1.0);
    struct Case {
        std::vector<double> values;
        std::vector<std::string> labels;
    } cases[] = {
        {{0, 10}, {"5", "10"}},        {{-3, 1}, {"0", "-2"}},      {{0, 0.1}, {"0.05", "0.10"}},
        {{0, 500}, {"200", "400"}},    {{4, 4, 4}, {"2", "4"}},
    };
    for (const Case& c : cases) {
        // A copy, because the function may write into the array it is given.
        std::vector<double> v = c.values;
        std::vector<double> depth(v.size());
        for (size_t i = 0; i < v.size(); ++i) depth[i] = static_cast<double>(i);
        EXPECT_EQ(Lqt_Value_Profile(0, 0, 5, 4, depth.data(), v.data(), static_cast<int>(v.size()), "sigma", "", 0.25), 1);
        auto texts = Texts_Of(Records(), " 10 ");
        texts.pop_back();  // the axis text
        EXPECT_EQ(texts, c.labels) << c.values.size();
    }
    // Constant values: the first and last become 0 in the caller's array.
    std::vector<double> v = {4, 4, 4}, depth = {0, 1, 2};
    Lqt_Value_Profile(0, 0, 5, 4, depth.data(), v.data(), 3, "s", "", 0.25);
    EXPECT_EQ(v, (std::vector<double>{0, 4, 0}));
    Records();
    // 1 or 101 points: nothing.
    std::vector<double> many(101, 1.0), at(101);
    for (int i = 0; i < 101; ++i) at[static_cast<size_t>(i)] = i;
    EXPECT_EQ(Lqt_Value_Profile(0, 0, 5, 4, at.data(), many.data(), 101, "s", "", 0.25), 0);
    EXPECT_EQ(Lqt_Value_Profile(0, 0, 5, 4, at.data(), many.data(), 1, "s", "", 0.25), 0);
    // The evenly spaced form takes a start and a step instead of a depth array; with a step of
    // 0.05 it declines as well, whereas the step of 1 below draws.
    EXPECT_EQ(Lqt_Value_Profile_Even(0, 0, 5, 4, 0, 0.05, many.data(), 3, "s", "", 0.25), 0);
    // Covers the three refused calls together.
    EXPECT_EQ(Records(), "");
    std::vector<double> even = {0, 10, 5};
    EXPECT_EQ(Lqt_Value_Profile_Even(0, 0, 5, 4, 0, 1, even.data(), 3, "s", "T", 0.25), 1);
    const std::string e = Records();
    EXPECT_EQ(Texts_Of(e, " 9 "), (std::vector<std::string>{"s", "T"}));
}

TEST_F(Grafic, ArrowsInTheirThreeHeadStyles) {
    Block(1.0);
    // The tip lies at the given point and the shaft runs backwards from it, here to x -10. Style 0
    // is an open head: two lines back to (-2, -0.5) and (-2, 0.5), from head length 2 and width 1.
    Lqt_Arrow(0, 0, 0, 10, 2, 1, 0);
    EXPECT_EQ(Records(), " 30\n 52\n"
                         " 1  0.000000 0.000000 -10.000000 0.000000\n"
                         " 1  0.000000 0.000000 -2.000000 -0.500000\n"
                         " 1  0.000000 0.000000 -2.000000 0.500000\n 31\n 53\n");
    // Style 1 adds a fourth line, which closes the head.
    Lqt_Arrow(0, 0, 0, 10, 2, 1, 1);
    EXPECT_EQ(Lines_With(Records(), " 1 ").size(), 4u);
    Lqt_Grafic_Set_Fill_Switch(0);
    // Style 2 fills the head, so the shaft begins at its base, x -2, instead of the tip. With the
    // switch off the head is missing altogether, but the shaft is still shortened.
    Lqt_Arrow(0, 0, 0, 10, 2, 1, 2);
    EXPECT_EQ(Records(), " 30\n 52\n 20  0\n 1  -2.000000 0.000000 -10.000000 0.000000\n 31\n 53\n");
    Lqt_Grafic_Set_Fill_Switch(1);
    // An unknown style draws neither shaft nor head; only the group markers remain.
    Lqt_Arrow(0, 0, 0, 10, 2, 1, 7);
    EXPECT_EQ(Records(), " 30\n 52\n 31\n 53\n");
    // -pi/2 is drawn as 3 pi/2 with the anchor (0, 4): code 202.
    Lqt_Arrow_Text(0, 0, -PI / 2, 10, 2, 1, 0, 0.2, "F");
    EXPECT_NE(Records().find(" 202 \xAE" "F\xAF"), std::string::npos);
    Lqt_Arrow_Text(0, 0, 0, 10, 2, 1, 0, 0.2, "G");  // (4, 1): 212, beyond the tail at x -11
    EXPECT_NE(Records().find(" 10 -11.000000 0.000000 -11.000000 0.000000 212"), std::string::npos);
    Lqt_Arrow_Between(0, 0, 10, 0, 2, 1, 0);
    // The y of the end point is left out of the comparison, since a computed zero may print as
    // -0.000000.
    EXPECT_NE(Records().find(" 1  0.000000 0.000000 10.000000 "), std::string::npos);
    Lqt_Moment_Arrow(0, 0, 5, 0, PI / 2, 1, 0.5, 0, 0.2, "M");
    const std::string moment = Records();
    // The head points in -x at the upper end (0, 5): its tip at (-1, 5).
    EXPECT_NE(moment.find(" 1  -1.000000 5.000000 0.000000 5.000000\n"), std::string::npos);
}

TEST_F(Grafic, LoadSymbolCounts) {
    Block(0.1);
    // 100 units at 0.1 cm: 10 cm of paper, 50 steps, 51 arrows.
    Lqt_Line_Load(0, 0, 100, 0, 10, 0.2, "q = 5 kN/m");
    EXPECT_EQ(Lines_With(Records(), " 18 3").size(), 51u);
    Lqt_Line_Load(0, 0, 2, 0, 10, 0.2, "q");  // 0.2 cm: still 3 arrows
    EXPECT_EQ(Lines_With(Records(), " 18 3").size(), 3u);
    Lqt_Line_Load_Varying(0, 0, 100, 0, 5, 10, 0.2, "q");  // one per 2 cm: 5 steps
    EXPECT_EQ(Lines_With(Records(), " 18 3").size(), 6u);
    // Rows over a line of 1000: 6 arrows of 3 lines each, resp. 3 and 4 along it.
    struct Row {
        // The row functions share one signature, so a single loop can run them through a pointer.
        // The last two arguments are the load values at both ends.
        void (*draw)(double, double, double, double, double, double);
        double q2;
        size_t arrows;
    } rows[] = {{Lqt_Load_Row_Horizontal, 1, 6}, {Lqt_Load_Row_Vertical, 1, 6}, {Lqt_Load_Row_Normal, 1, 6},
                {Lqt_Load_Row_Along, 0, 3}, {Lqt_Load_Row_Along, 1, 4}};
    for (const Row& r : rows) {
        r.draw(0, 0, 1000, 0, 2, r.q2);
        const std::string bytes = Records();
        // Each arrow opens a group of its own, so counting the 30 records counts the arrows.
        EXPECT_EQ(Lines_With(bytes, " 30").size(), r.arrows);
    }
    // With both load values at 0 there is nothing to show, not even an empty group.
    Lqt_Load_Row_Along(0, 0, 1000, 0, 0, 0);
    EXPECT_EQ(Lines_With(Records(), " 30").size(), 0u);
    // A label with a percent sign stands unchanged.
    Lqt_Load_Arrow_Down(0, 0, 10, "5%");
    EXPECT_EQ(Texts_Of(Records(), " 10 "), (std::vector<std::string>{"5%"}));
    // In a block whose y axis runs downwards the arrow is drawn with the negated length.
    Block(0.1, 0, 50, 100, 0);
    // A length of 10 at 0.1 is 1.0 on paper. The shaft starts 0.15 away from the point, and both y
    // values are negative because the axis is turned round.
    Lqt_Load_Arrow_Down(0, 0, 10, "F");
    EXPECT_NE(Records().find(" 1  0.000000 -0.150000 0.000000 -1.000000\n"), std::string::npos);
}

TEST_F(Grafic, HexagonAndPinSymbols) {
    Block(1.0);
    Lqt_Grafic_Set_Fill_Switch(0);
    Lqt_Symbol(0, 0, 10, 0, 0, 0);
    const std::string off = Records();
    EXPECT_EQ(Lines_With(off, " 18").size(), 0u);
    // The fill records stay in the list when the switch is off, but each of them must carry 0.
    for (const std::string& f : Lines_With(off, " 20 ")) EXPECT_EQ(f, " 20  0");
    EXPECT_EQ(Lines_With(off, " 38 4 0.28 0.05 0.04 0.05 0").size(), 1u);
    Lqt_Symbol(0, 2, 10, 0, 0, 0);
    EXPECT_EQ(Lines_With(Records(), " 1 ").size(), 2u);
    Lqt_Grafic_Set_Fill_Switch(1);
    Lqt_Symbol(0, 0, 10, 0, 0, 0);
    const auto fills = Lines_With(Records(), " 20 ");
    // The order matters as much as the patterns: the symbol switches fills as it goes along, and
    // the last record returns to the one it started with.
    EXPECT_EQ(fills, (std::vector<std::string>{" 20  1", " 20  19", " 20  11", " 20  1"}));
    // Kind 8 draws no shape: one setting record between the group markers is all that is expected.
    Lqt_Symbol(0, 8, 10, 0, 0, 0);
    EXPECT_EQ(Records(), " 30\n 52\n 6 0.020000\n 31\n 53\n");
    // Kind 5 scales with the size of 10: the long line covers half of it on each side, and the two
    // crossbars stand at a quarter, 2.5, and reach 2.5 up and down.
    Lqt_Symbol(0, 5, 10, 0, 0, 0);
    EXPECT_EQ(Lines_With(Records(), " 1 "),
              (std::vector<std::string>{" 1  -5.000000 0.000000 5.000000 0.000000",
                                        " 1  -2.500000 -2.500000 -2.500000 2.500000",
                                        " 1  2.500000 -2.500000 2.500000 2.500000"}));
    Lqt_Symbol(0, 7, 10, 0, 0, 0);
    const std::string cross = Records();
    // The line of kind 7 reaches 6 from the centre, 1 more than half the size, and a polygon with
    // 32 corners starts at (1, 0).
    EXPECT_EQ(Lines_With(cross, " 1 ").at(0), " 1  0.000000 -6.000000 0.000000 6.000000");
    EXPECT_NE(cross.find(" 18 32 1.000000 0.000000"), std::string::npos);
}

TEST_F(Grafic, HatchedBandLeaderLabelsAndBoldText) {
    Block(1.0);
    // The base line from (0, 0) to (10, 0) and the width of 1 give the rectangle; its corners run
    // along the base line first and return on the far side.
    Lqt_Hatched_Band(0, 0, 10, 0, 1, 1);
    EXPECT_EQ(Records(), " 30\n 52\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
                         " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 1.000000 0.000000 1.000000 \n"
                         " 31\n 53\n");
    Lqt_Grafic_Set_Fill_Switch(0);
    // With the fill switch off the hatch is drawn as single lines into the open plot file, so one
    // is needed here to catch them.
    FILE* plot = std::tmpfile();
    Grafo_Open(plot, 0, 0, 10, 10, 1, 0, "T", Grafo_Write_Header);
    // Length of what opening the plot already wrote; cutting it off leaves only the output of the
    // band.
    const size_t head = j7test::Read_All(plot).size();
    Lqt_Hatched_Band(0, 0, 10, 0, 1, 1);
    EXPECT_EQ(Lines_With(Records(), " 20 ").at(0), " 20  0");
    // The hatch of a base line along x ends (a step of 0 across it).
    EXPECT_GE(Lines_With(j7test::Read_All(plot).substr(head), "-line").size(), 1u);
    // Needed again below, where the marked leader label is expected to have a filled triangle.
    Lqt_Grafic_Set_Fill_Switch(1);
    Grafo_Close();

    // A leader point left of the label start attaches at (x2, y2), one beyond the end
    // of the underline at its end; trailing blanks are not written.
    Lqt_Leader_Label(-5, -5, 0, 0, 1, "%s  ", "Wert");
    const std::string left = Records();
    EXPECT_EQ(Lines_With(left, " 1 ").at(0), " 1  -5.000000 -5.000000 0.000000 0.000000");
    EXPECT_EQ(Texts_Of(left, " 10 "), (std::vector<std::string>{"Wert"}));
    // The underline of this label ends at x 5, so a leader coming from x 20 attaches there and not
    // at the label start.
    Lqt_Leader_Label(20, -5, 0, 0, 1, "Wert");
    EXPECT_EQ(Lines_With(Records(), " 1 ").at(0), " 1  20.000000 -5.000000 5.000000 0.000000");
    // The fifth argument suppresses the triangle when it is 1; the call with 0 further down draws
    // it. The fill record is written once even without a triangle.
    Lqt_Leader_Label_Marked(-5, -5, 0, 0, 1, 1, "Wert");
    const std::string nomark = Records();
    EXPECT_EQ(Lines_With(nomark, " 18").size(), 0u);
    EXPECT_EQ(Lines_With(nomark, " 20 ").size(), 1u);
    Lqt_Leader_Label_Marked(-5, -5, 0, 0, 0, 1, "Wert");
    EXPECT_EQ(Lines_With(Records(), " 18 3").size(), 1u);
    Lqt_Bold_Text(1, 1, "B");
    EXPECT_EQ(Lines_With(Records(), " 2 ").size(), 4u);
}
