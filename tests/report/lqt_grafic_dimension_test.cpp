// Dimension lines and dimension chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grafic_fixture.h"
#include "lqt_dim_chain.h"
#include "lqt_grafic_dimension.h"

using grafictest::Grafic;
using grafictest::Lines_With;
using grafictest::Texts_Of;

namespace {

// The main text (record 10) and the raised text (record 3) of one dimension.
struct Dim_Texts {
    std::string main, raised;
};

Dim_Texts Texts(const std::string& records) {
    const auto main = Texts_Of(records, " 10 ");
    const auto raised = Texts_Of(records, " 3 ");
    return {main.empty() ? "-" : main[0], raised.empty() ? "" : raised[0]};
}

} // namespace

TEST_F(Grafic, MillimetreDimensionRecordByRecord) {
    Block(0.1);
    // a = 0; ticks k = 0.4 sqrt(2) x 1.5 x 0.1, dx = dy = k cos(pi/4) / 0.1 = 0.6; text
    // at the midpoint 1.6 x 0.1 / 0.1 above; the raised blank 0.4 x 2 x 0.21 / 0.1 =
    // 1.68 to the right and 0.25 x 0.21 / 0.1 = 0.525 higher.
    EXPECT_EQ(Lqt_Grafic_Dimension_mm(0, 0, 40, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Records(), " 30\n 52\n 4 1\n 38 0   0\n"
                         " 1  -0.100000 0.000000 4.100000 0.000000\n"
                         " 1  0.000000 0.400000 0.000000 -0.200000\n"
                         " 1  4.000000 0.400000 4.000000 -0.200000\n"
                         " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                         " 1  3.940000 -0.060000 4.060000 0.060000\n"
                         " 13 0.210000\n 8 6\n"
                         " 14 0.000000 0\n 10 2.000000 0.160000 2.000000 0.160000 210 \xAE" "40\xAF\n"
                         " 13 0.157500\n 14 0.000000 0\n 3 2.168000 0.212500 \xAE \xAF\n"
                         " 31\n 53\n");
}

TEST_F(Grafic, LengthTextsOfTheThreeForms) {
    Block(0.1);
    struct Case {
        const char* name;
        double (*draw)(double length);
        double length;
        int flags;
        const char* main;
        const char* raised;
    } cases[] = {
        {"cm 12.8", [](double l) { return Lqt_Grafic_Dimension_cm(0, 0, 0, l, 0, 0.1, 1); }, 12.8, 0, "13", ""},
        {"cm 12.5", [](double l) { return Lqt_Grafic_Dimension_cm(0, 0, 0, l, 0, 0.1, 1); }, 12.5, 0, "12", "5"},
        {"cm 12.2", [](double l) { return Lqt_Grafic_Dimension_cm(0, 0, 0, l, 0, 0.1, 1); }, 12.2, 0, "12", ""},
        {"cm 250.5", [](double l) { return Lqt_Grafic_Dimension_cm(0, 0, 0, l, 0, 0.1, 1); }, 250.5, 0, "2.50", "5"},
        {"cm keep", [](double l) { return Lqt_Grafic_Dimension_cm(0, 0, 0, l, 0, 0.1, 1); }, 250.5, 0x10, "250", "5"},
        {"cm tenths", [](double l) { return Lqt_Grafic_Dimension_cm(0, 0, 0, l, 0, 0.1, -1); }, 12.3, 0, "12", "3"},
        {"cm 10 units", [](double l) { return Lqt_Grafic_Dimension_cm(0, 0, 0, l, 0, 0.1, 10); }, 125, 0, "12", "5"},
        {"mm 40.0", [](double l) { return Lqt_Grafic_Dimension_mm(0, 0, l, 0, 0.1, 0); }, 40.0, 0, "40", " "},
        {"mm 40.3", [](double l) { return Lqt_Grafic_Dimension_mm(0, 0, l, 0, 0.1, 0); }, 40.3, 0, "40", "3"},
        {"unit 0.555", [](double l) { return Lqt_Grafic_Dimension_Unit(0, 0, l, 0, 0.1); }, 0.555, 0, "55", "5"},
        {"unit 0.552", [](double l) { return Lqt_Grafic_Dimension_Unit(0, 0, l, 0, 0.1); }, 0.552, 0, "55", ""},
        {"unit 1.255", [](double l) { return Lqt_Grafic_Dimension_Unit(0, 0, l, 0, 0.1); }, 1.255, 0, "1.25", "5"},
        {"unit 1.258", [](double l) { return Lqt_Grafic_Dimension_Unit(0, 0, l, 0, 0.1); }, 1.258, 0, "1.26", ""},
        {"unit keep", [](double l) { return Lqt_Grafic_Dimension_Unit(0, 0, l, 0, 0.1); }, 0.555, 0x10, "0.55", "5"},
    };
    for (const Case& c : cases) {
        Lqt_Grafic_Set_Dim_Flags(c.flags);
        c.draw(c.length);
        const Dim_Texts t = Texts(Records());
        EXPECT_EQ(t.main, c.main) << c.name;
        EXPECT_EQ(t.raised, c.raised) << c.name;
    }
    Lqt_Grafic_Set_Dim_Flags(0);
    // Nothing to dimension: an empty group, resp. nothing at all.
    EXPECT_EQ(Lqt_Grafic_Dimension_mm(5, 5, 5.004, 5, 0.1, 0), 0.0);
    EXPECT_EQ(Records(), " 30\n 52\n 31\n 53\n");
    EXPECT_EQ(Lqt_Grafic_Dimension_Unit(0, 0, 0.009, 0, 0.1), 0.0);
    EXPECT_EQ(Records(), "");
    // No units in a centimetre: nothing is drawn (no division by 0), checked or not.
    EXPECT_EQ(Lqt_Grafic_Dimension_cm(0, 0, 0, 10, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Lqt_Grafic_Dimension_cm_Checked(0, 0, 10, 0, 0.1, 0.000001, 0), 0.0);
    EXPECT_EQ(Records(), "");
    // A length beyond the double range (two far ends of a damaged joint: hypot gives
    // inf) has no text: nothing is drawn, never "inf".
    const double weit = 1e308;
    EXPECT_EQ(Lqt_Grafic_Dimension_mm(-weit, 0, weit, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Lqt_Grafic_Dimension_cm(0, -weit, 0, weit, 0, 0.1, 1), 0.0);
    EXPECT_EQ(Lqt_Grafic_Dimension_Unit(-weit, 0, weit, 0, 0.1), 0.0);
    EXPECT_EQ(Records().find("inf"), std::string::npos);
    EXPECT_EQ(Records(), "");
}

TEST_F(Grafic, FlagsDotsAndStagger) {
    Block(0.1);
    Lqt_Grafic_Set_Dim_Flags(LQT_DIM_NO_FIRST_END | LQT_DIM_NO_SECOND_END);
    Lqt_Grafic_Dimension_mm(0, 0, 40, 0, 0.1, 0);
    EXPECT_EQ(Lines_With(Records(), " 1 ").size(), 1u);  // the dimension line alone
    Lqt_Grafic_Set_Dim_Flags(LQT_DIM_DOTS);
    Lqt_Grafic_Dimension_mm(0, 0, 40, 0, 0.1, 0);
    const std::string dots = Records();
    EXPECT_EQ(Lines_With(dots, " 20 ").size(), 1u);
    EXPECT_EQ(Lines_With(dots, " 18 32").size(), 2u);  // a disc of 0.075 cm at each end
    EXPECT_NE(dots.find(" 18 32 0.037500 0.000000"), std::string::npos);
    Lqt_Grafic_Set_Dim_Flags(LQT_DIM_NO_FIRST_END | LQT_DIM_DOTS);
    Lqt_Grafic_Dimension_mm(0, 0, 40, 0, 0.1, 0);
    EXPECT_EQ(Lines_With(Records(), " 18 32").size(), 1u);
    Lqt_Grafic_Set_Dim_Flags(0);

    // Texts wider than their lines: moved off by 2.8 x 2 x 0.1 / 0.1 = 5.6, then by 8.
    EXPECT_EQ(Lqt_Grafic_Dimension(0, 0, 1, 0, 0.1, "1234", "", 2, 0), 2.0);
    EXPECT_NE(Records().find(" 10 0.050000 0.560000"), std::string::npos);
    EXPECT_EQ(Lqt_Grafic_Dimension(0, 0, 1, 0, 0.1, "1234", "", 2, 0), 3.2);
    EXPECT_NE(Records().find(" 10 0.050000 0.800000"), std::string::npos);
    EXPECT_EQ(Lqt_Grafic_Dimension(0, 0, 1, 0, 0.1, "1234", "", 2, 0), 2.0);
    Lqt_Grafic_Dimension(0, 0, 10, 0, 0.1, "1", "", 0.5, 0);  // fits: the toggle restarts
    Records();
    EXPECT_EQ(Lqt_Grafic_Dimension(0, 0, 1, 0, 0.1, "1234", "", 2, 0), 2.0);
    Lqt_Grafic_Stagger_Off();
    EXPECT_EQ(Lqt_Grafic_Dimension(0, 0, 1, 0, 0.1, "1234", "", 2, 0), 2.0);
    Lqt_Grafic_Stagger_On();
    // Placement before the first point: n x size = 0.4 to the left of it.
    Lqt_Grafic_Dimension(0, 0, 1, 0, 0.1, "1234", "", 2, -1);
    EXPECT_NE(Records().find(" 10 -0.400000 0.160000"), std::string::npos);
    // A turned block: the dimension turns its points and leaves the rotation as it was.
    Lqt_Grafic_State().rotation = 0.3;
    Lqt_Grafic_Dimension_mm(0, 0, 40, 0, 0.1, 0);
    EXPECT_EQ(Lqt_Grafic_State().rotation, 0.3);
}

TEST_F(Grafic, DimensionRowInTheOrderOfTheReferenceLine) {
    Block(10);
    const double xs[3] = {0.3, 0.0, 1.5}, ys[3] = {0, 0, 0};
    // Along +x: ascending x; the points themselves are dimensioned (0 .. 0.3 .. 1.5 m).
    Lqt_Grafic_Dimension_Row(3, xs, ys, 0, 0, 5, 0, 0.1);
    EXPECT_EQ(Texts_Of(Records(), " 10 "), (std::vector<std::string>{"30", "1.20"}));
    // Along -x the turned copies run the other way and are taken descending: the same
    // order along the line.
    Lqt_Grafic_Dimension_Row(3, xs, ys, 5, 0, 0, 0, 0.1);
    EXPECT_EQ(Texts_Of(Records(), " 10 "), (std::vector<std::string>{"30", "1.20"}));
}

TEST_F(Grafic, ChainsInEveryModeOwnTheirPoints) {
    Block(0.1);
    struct Case {
        int mode;
        std::vector<double> x, y;
        std::vector<std::string> first_lines;  // the dimension line of each dimension
    } cases[] = {
        // Mode 2 at y = 5: the two points at x 0 coincide along the line: one dimension.
        {2, {0, 0, 100}, {3, 8, 1}, {" 1  -0.100000 0.500000 10.100000 0.500000"}},
        {0, {0, 40, 100}, {0, 0, 0},
         {" 1  10.100000 0.500000 3.900000 0.500000", " 1  4.100000 0.500000 -0.100000 0.500000"}},
        {3, {0, 0, 0}, {30, 10, 20},
         {" 1  0.500000 0.900000 0.500000 2.100000", " 1  0.500000 1.900000 0.500000 3.100000"}},
        {1, {0, 0}, {10, 30}, {" 1  0.500000 3.100000 0.500000 0.900000"}},
    };
    for (const Case& c : cases) {
        PTRARR* list = PtrArr_New(4);
        for (size_t i = 0; i < c.x.size(); ++i) ASSERT_EQ(Lqt_Dim_Chain_Add_Point(list, c.x[i], c.y[i]), 1);
        EXPECT_EQ(Lqt_Dim_Chain_Draw(list, "mm", c.mode, 5, 0.1, -1, 0), 0.0) << c.mode;
        EXPECT_EQ(PtrArr_Count(list), 0) << c.mode;
        const auto lines = Lines_With(Records(), " 1 ");
        ASSERT_EQ(lines.size(), 5 * c.first_lines.size()) << c.mode;
        for (size_t k = 0; k < c.first_lines.size(); ++k) EXPECT_EQ(lines[5 * k], c.first_lines[k]) << c.mode;
        PtrArr_Delete(list);
    }
}

TEST_F(Grafic, ChainUnitsOneObliqueAndRefusedLists) {
    Block(0.1);
    auto chain = [](std::vector<double> xs) {
        PTRARR* list = PtrArr_New(4);
        for (double x : xs) Lqt_Dim_Chain_Add_Point(list, x, 0);
        return list;
    };
    // Only "cm" and "mm" choose their dimensions; "Mm" and "mm " take the unit form.
    struct Unit {
        const char* unit;
        const char* main;
    } units[] = {{"cm", "10"}, {"mm", "100"}, {"Mm", "100.00"}, {"mm ", "100.00"}, {nullptr, "100.00"}};
    for (const Unit& u : units) {
        PTRARR* list = chain({0, 100});
        Lqt_Dim_Chain_Draw(list, u.unit, 2, 0, 0.1, 10, 0);
        EXPECT_EQ(Texts_Of(Records(), " 10 ").at(0), u.main) << (u.unit ? u.unit : "null");
        PtrArr_Delete(list);
    }
    // "cm" without units per centimetre: nothing drawn, the points freed all the same.
    PTRARR* list = chain({0, 100});
    EXPECT_EQ(Lqt_Dim_Chain_Draw(list, "cm", 2, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Records(), "");
    EXPECT_EQ(PtrArr_Count(list), 0);
    PtrArr_Delete(list);
    // One point, an unknown mode or no list: nothing, the list untouched.
    list = chain({5});
    EXPECT_EQ(Lqt_Dim_Chain_Draw(list, "mm", 2, 0, 0.1, -1, 0), 0.0);
    EXPECT_EQ(PtrArr_Count(list), 1);
    EXPECT_EQ(Lqt_Dim_Chain_Draw_Oblique(list, "mm", 0, 0, 0, 0.1, -1, 0), 0.0);
    EXPECT_EQ(Lqt_Dim_Chain_Draw(nullptr, "mm", 2, 0, 0.1, -1, 0), 0.0);
    Lqt_Dim_Chain_Add_Point(list, 50, 1);
    EXPECT_EQ(Lqt_Dim_Chain_Draw(list, "mm", 7, 0, 0.1, -1, 0), 0.0);
    EXPECT_EQ(PtrArr_Count(list), 2);
    EXPECT_EQ(Records(), "");
    // Oblique at angle 0 through (0, 7) draws what mode 2 at 7 draws.
    EXPECT_EQ(Lqt_Dim_Chain_Draw_Oblique(list, "mm", 0, 7, 0, 0.1, -1, 0), 0.0);
    const std::string oblique = Records();
    PTRARR* same = chain({5, 50});
    Lqt_Dim_Chain_Draw(same, "mm", 2, 7, 0.1, -1, 0);
    EXPECT_EQ(Records(), oblique);
    PtrArr_Delete(same);
    PtrArr_Delete(list);
}
