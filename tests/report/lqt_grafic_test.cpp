/*
 * These tests drive the writer of the graphic block and compare its text output character by
 * character, so blanks and decimals count as part of the format. Most of them pass a lambda to
 * Written_List, which gives it a FILE* and returns what was written there as a string.
 * Lqt_Grafic_Begin writes the head and stores scales, rotation and output file in one shared
 * state, which the record writers and the coordinate conversions then use. Redirect swaps the
 * output file without writing a head, which leaves the bare records to compare. Where the file is
 * null, nothing is written and the tests look at the state or at return values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core_charset.h"
#include "list_file_fixture.h"
#include "lqt_grafic.h"
#include "lqt_codes.h"
#include "lqt_grafic_records.h"
#include "messages.h"
#include "platform_record.h"

// Both must expand to string literals: they are joined with their neighbours at compile time, and
// the _ct suffix at the end then applies to the whole joined text.
#define Q CT_BYTE_QUOTE_OPEN
#define QC CT_BYTE_QUOTE_CLOSE

namespace {

constexpr double kPi_LqtGrafic = 3.14159265358979323846;

// Returns a reference to the live state, so each call sees the effect of the latest Begin; const
// keeps a check from changing it.
const LQT_GRAFIC_STATE& State() { return Lqt_Grafic_State(); }

} // namespace

// A drawing of 100 x 50 units at 0.1 cm per unit: the head with its extents in page
// cm, a few records of different codes, and the caller's end line.
TEST(LqtGrafic, CompleteBlockOfAFewRecords) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Grafic_Begin_Uniform(f, 0, 0, 100, 50, 0.1, 0, nullptr);
        double x = 0, y = 0;
        // The record writers print coordinates as given, so a drawing point has to be converted to
        // page cm first: 100 x 0.1 = 10, which is the line's end point in the expected text.
        Lqt_Grafic_Page_Point(100, 0, &x, &y);
        Lqt_Grafic_Rec_Line(0, 0, x, y);
        Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.04);
        Lqt_Grafic_Rec_Line_Pattern(2, "0.15 0.15");
        Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_BEGIN);
        Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_BEGIN_MARK);
        Lqt_Grafic_Rec_Colour(LQT_GC_FILL_COLOUR, 218, 165, 32);
        Lqt_Grafic_Rec_Fill(32);
        const double xs[] = {0, 1, 1}, ys[] = {0, 0, 2};
        // The last argument only shows in the line's end here: true leaves a blank before the line
        // break, while the call with false in RecordLines has none.
        Lqt_Grafic_Rec_Polygon(3, xs, ys, true);
        Lqt_Grafic_Rec_Fill_Rect(1, 5, 9, 0.5);
        Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.25);
        Lqt_Grafic_Rec_Plain_Text(2, 3, "a" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR " = 40 mm"_ct);
        // An aligned text has one point but its record carries it twice, followed by the alignment
        // code: 5 2.5 5 2.5 4.
        Lqt_Grafic_Rec_Aligned_Text(LQT_GC_ALIGNED_TEXT, 5, 2.5, 4, "Fuge");
        Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_END);
        Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_END_MARK);
        // With a count of 0 the pattern may be null; its place stays empty, which gives the three
        // blanks in " 38 0   0".
        Lqt_Grafic_Rec_Line_Pattern(0, nullptr);
        Lqt_Grafic_Rec_End();
    });
    // Without captions both flag lines are 0 0 0. The "-1" without a blank ends the head, the "
    // -1" with a blank comes from Rec_End. The extents are 100 x 0.1 = 10 and 50 x 0.1 = 5.
    const std::string want = "#SHOWGRAFIC\n"
                             " 0 0 0\n"
                             " 0 0 0\n"
                             "-1\n"
                             "0.000000 10.000000 0.000000 5.000000\n"
                             " 1  0.000000 0.000000 10.000000 0.000000\n"
                             " 6 0.040000\n"
                             " 38 2 0.15 0.15 0\n"
                             " 30\n"
                             " 52\n"
                             "51 218 165 32\n"
                             " 20  32\n"
                             " 18 3 0.000000 0.000000 1.000000 0.000000 1.000000 2.000000 \n"
                             " 24  1.000000 5.000000 9.000000 0.500000\n"
                             " 13 0.250000\n"
                             " 2 2.000000 3.000000 " Q "a" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR " = 40 mm" QC "\n"
                             " 9 5.000000 2.500000 5.000000 2.500000 4 " Q "Fuge" QC "\n"
                             " 31\n"
                             " 53\n"
                             " 38 0   0\n"
                             " -1\n"_ct;
    EXPECT_EQ(got, want);
}

// Every remaining record code with its exact line.
TEST(LqtGrafic, RecordLines) {
    const std::string got = Written_List([](FILE* f) {
        // Redirecting instead of calling Begin writes no head, so the expected text starts
        // directly with the first record.
        Lqt_Grafic_Redirect(f);
        Lqt_Grafic_Rec_Turned_Text(1, 2, "x");
        Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
        Lqt_Grafic_Rec_Int(LQT_GC_STYLE, 5);
        Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
        Lqt_Grafic_Rec_Aligned_Text(LQT_GC_TURNED_ALIGNED_TEXT, 1, 2, 3, "t");
        Lqt_Grafic_Rec_Text_Angle(90);
        Lqt_Grafic_Rec_Value(LQT_GC_VALUE, 0.5);
        const double xs[] = {1, 2}, ys[] = {3, 4};
        Lqt_Grafic_Rec_Polygon(2, xs, ys, false);
        Lqt_Grafic_Rec_Fill_None_Short();
        Lqt_Grafic_Rec_Pair(1, 0);
        Lqt_Grafic_Rec_Symbol(1.25, 2.5, "DURCHM.OCM");
        Lqt_Grafic_Rec_Colour(LQT_GC_PEN_COLOUR, 100, 62, 15);
        Lqt_Grafic_Rec_Mark(LQT_GC_MARK_61);
        Lqt_Grafic_Rec_Tag(7);
        Lqt_Grafic_Rec_Mark(LQT_GC_MARK_59);
        Lqt_Grafic_Rec_Mark(LQT_GC_MARK_60);
        // Codes a writer does not take write nothing.
        EXPECT_EQ(Lqt_Grafic_Rec_Int(LQT_GC_LINE, 1), -1);
        // A code valid for one writer can be refused by another: the style code passes through
        // Rec_Int above, but Rec_Value answers -1.
        EXPECT_EQ(Lqt_Grafic_Rec_Value(LQT_GC_STYLE, 1), -1);
        EXPECT_EQ(Lqt_Grafic_Rec_Mark(LQT_GC_LINE), -1);
        EXPECT_EQ(Lqt_Grafic_Rec_Colour(LQT_GC_TAG, 1, 2, 3), -1);
        // Detaches the state from f before the lambda returns, so later records do not go to this
        // list.
        Lqt_Grafic_Restore_Output();
    });
    // The short fill record is "20 0" without a leading blank, whereas Rec_Fill writes " 20  32";
    // the two forms must not be merged.
    EXPECT_EQ(got, " 3 1.000000 2.000000 " Q "x" QC "\n"
                   " 4 1\n"
                   " 7 5\n"
                   " 8 6\n"
                   " 10 1.000000 2.000000 1.000000 2.000000 3 " Q "t" QC "\n"
                   " 14 90.000000 0\n"
                   " 16 0.500000\n"
                   " 18 2 1.000000 3.000000 2.000000 4.000000\n"
                   "20 0\n"
                   " 23 1 0\n"
                   " 27 1.2 2.5 %FONT%\\DURCHM.OCM\n"
                   "50 100 62 15\n"
                   "61\n"
                   "62 7\n"
                   "59\n"
                   "60\n"_ct);
}

// The group markers 52/53, colours and markers 59..62 need the verbose switch; the
// group records themselves do not.
TEST(LqtGrafic, VerboseOnlyRecords) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Grafic_Redirect(f);
        // With the switch at 0 the seven calls below still run, but five of them leave no line;
        // just 30 and 31 remain.
        Lqt_Grafic_Set_Verbose(0);
        EXPECT_EQ(Lqt_Grafic_Get_Verbose(), 0);
        Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_BEGIN);
        Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_BEGIN_MARK);
        Lqt_Grafic_Rec_Colour(LQT_GC_PEN_COLOUR, 1, 2, 3);
        Lqt_Grafic_Rec_Mark(LQT_GC_MARK_61);
        Lqt_Grafic_Rec_Tag(4);
        Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_END);
        Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_END_MARK);
        Lqt_Grafic_Restore_Output();
    });
    EXPECT_EQ(got, " 30\n 31\n");
}

// A text of a record stays on its line.
TEST(LqtGrafic, LineBreakInARecordTextBecomesABlank) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Grafic_Redirect(f);
        // Records are separated by line breaks, so a raw one inside the text would make "Zeilen"
        // look like the start of a new record.
        Lqt_Grafic_Rec_Plain_Text(0, 0, "zwei\nZeilen");
        Lqt_Grafic_Restore_Output();
    });
    EXPECT_EQ(got, " 2 0.000000 0.000000 " Q "zwei Zeilen" QC "\n"_ct);
}

TEST(LqtGrafic, CaptionsOneAndThree) {
    // Zeroed entries are empty strings, and an empty caption counts as absent: its flag is 0 and
    // it gets no line.
    LQT_GRAFIC_CAPTION captions[LQT_GRAFIC_CAPTIONS] = {};
    std::snprintf(captions[0], sizeof captions[0], "Schnitt A-A");
    std::snprintf(captions[2], sizeof captions[2], "M 1:10");
    // Captions 0 and 2 give the flags 1 0 1, followed by just those two texts. The scales differ
    // per axis: 10 x 1 = 10 and 20 x 0.5 = 10.
    const std::string got = Written_List([&](FILE* f) { Lqt_Grafic_Begin(f, 0, 0, 10, 20, 1, 0.5, 0, captions); });
    EXPECT_EQ(got, "#SHOWGRAFIC\n 1 0 1\n Schnitt A-A\n M 1:10\n 0 0 0\n-1\n"
                   "0.000000 10.000000 0.000000 10.000000\n");
}

TEST(LqtGrafic, CaptionsOfTheSecondGroup) {
    LQT_GRAFIC_CAPTION captions[LQT_GRAFIC_CAPTIONS] = {};
    // Index 4 is the middle of the second three captions, hence 0 0 0 for the first group and 0 1
    // 0 for the second.
    std::snprintf(captions[4], sizeof captions[4], "unten");
    const std::string got = Written_List([&](FILE* f) { Lqt_Grafic_Begin(f, 0, 0, 1, 1, 2, 2, 0, captions); });
    EXPECT_EQ(got, "#SHOWGRAFIC\n 0 0 0\n 0 1 0\n unten\n-1\n0.000000 2.000000 0.000000 2.000000\n");
}

// A rotation that is 0 at three decimals leaves the corners as given; a quarter turn
// widens them to the turned corners, each axis keeping its direction.
TEST(LqtGrafic, RotationAdjustsTheExtents) {
    // If this angle were applied, the corner (100, 50) would turn to x = 100.02 and the extents
    // would show about 10.002 instead of 10.
    const std::string small = Written_List([](FILE* f) { Lqt_Grafic_Begin(f, 0, 0, 100, 50, 0.1, 0.1, 0.0004, nullptr); });
    EXPECT_NE(small.find("0.000000 10.000000 0.000000 5.000000\n"), std::string::npos) << small;

    // Quarter turn: (x, y) -> (y, -x); the corners (0,0) (100,0) (100,50) (0,50) become
    // (0,0) (0,-100) (50,-100) (50,0): x 0..50, y -100..0.
    const std::string quarter = Written_List([](FILE* f) { Lqt_Grafic_Begin(f, 0, 0, 100, 50, 1, 1, kPi_LqtGrafic / 2, nullptr); });
    EXPECT_NE(quarter.find("-1\n0.000000 50.000000 -100.000000 0.000000\n"), std::string::npos) << quarter;
    EXPECT_EQ(State().x_direction, 1);
    EXPECT_EQ(State().y_orientation, 0);
}

TEST(LqtGrafic, FallingXKeepsItsDirectionAfterTheRotation) {
    // x falls from 10 to 0 while y rises. With (x, y) -> (x cos + y sin, -x sin + y cos) the
    // turned extents are about 11.03 to 0 in x and -2.96 to 4.78 in y.
    const std::string got = Written_List([](FILE* f) { Lqt_Grafic_Begin(f, 10, 0, 0, 5, 1, 1, 0.3, nullptr); });
    EXPECT_EQ(State().x_direction, 3);
    EXPECT_EQ(State().flip, 0);
    EXPECT_EQ(State().orientation_sign, -1.0);
    // x1 is the largest turned x again: the extents line begins with the larger x.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const size_t at = got.find("-1\n");
    ASSERT_NE(at, std::string::npos);
    // The 3 skips "-1" and its line break. The turned extents are not round numbers, so they are
    // parsed and only their order is compared.
    ASSERT_EQ(std::sscanf(got.c_str() + at + 3, "%lf %lf %lf %lf", &x1, &x2, &y1, &y2), 4);
    EXPECT_GT(x1, x2);
    EXPECT_LT(y1, y2);
}

TEST(LqtGrafic, OrientationValues) {
    // Direction 1 stands for rising x and 3 for falling x, orientation 0 for rising y and 2 for
    // falling y. The sign is positive when both axes run the same way, and mirror is y1 + y2, so 3
    // + 3 = 6 in the last case. Equal y values count as falling.
    struct Case {
        double x1, y1, x2, y2;
        int x_direction, y_orientation, flip;
        double sign, mirror;
    };
    const Case cases[] = {
        {0, 0, 10, 5, 1, 0, 0, 1.0, 5},
        {0, 5, 10, 0, 1, 2, 1, -1.0, 5},
        {10, 0, 0, 5, 3, 0, 0, -1.0, 5},
        {10, 5, 0, 0, 3, 2, 1, 1.0, 5},
        {0, 3, 10, 3, 1, 2, 1, -1.0, 6},  // y1 = y2
    };
    for (const Case& c : cases) {
        // A null file is enough here, because Begin sets the orientation values without writing
        // anything.
        Lqt_Grafic_Begin(nullptr, c.x1, c.y1, c.x2, c.y2, 1, 1, 0, nullptr);
        EXPECT_EQ(State().x_direction, c.x_direction) << c.x1 << " " << c.y1;
        EXPECT_EQ(State().y_orientation, c.y_orientation) << c.x1 << " " << c.y1;
        EXPECT_EQ(State().flip, c.flip) << c.x1 << " " << c.y1;
        EXPECT_EQ(State().orientation_sign, c.sign) << c.x1 << " " << c.y1;
        EXPECT_EQ(State().mirror_sum, c.mirror) << c.x1 << " " << c.y1;
    }
}

// Opening a block sets scales, rotation, text angle and the stagger toggle; switches
// and extents carry over.
TEST(LqtGrafic, BeginSetsTheStateAndKeepsTheSwitches) {
    // A writable reference, unlike State(), so that values can be planted before Begin. They
    // differ from what a reset would leave, which separates the fields Begin clears from those it
    // keeps.
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    s.stagger_toggle = 1;
    s.text_angle = 1.0;
    s.extents[0] = 3.0;
    Lqt_Grafic_Set_Fill_Switch(0);
    Lqt_Grafic_Begin(nullptr, 0, 0, 1, 1, 0.2, 0.5, 0.25, nullptr);
    EXPECT_EQ(s.stagger_toggle, 0);
    EXPECT_EQ(s.text_angle, 0.0);
    EXPECT_EQ(s.sx, 0.2);
    EXPECT_EQ(s.sy, 0.5);
    // The larger of the two scales, here sy = 0.5.
    EXPECT_EQ(s.largest_scale, 0.5);
    EXPECT_EQ(s.rotation, 0.25);
    EXPECT_EQ(s.fill_switch, 0);
    EXPECT_EQ(s.extents[0], 3.0);
    EXPECT_EQ(s.list_file, nullptr);
}

TEST(LqtGrafic, WriterLevel) {
    // Relies on the level being 338 on entry; the level is shared, and at 334 Lqt_Heading already
    // writes its older form.
    EXPECT_EQ(Lqt_Grafic_Get_Level(), 338);
    Lqt_Grafic_Set_Level(334);
    EXPECT_EQ(Lqt_Grafic_Get_Level(), 334);
}

TEST(LqtGrafic, TextAngleFollowsTheOrientationAndStaysBelowAFullTurn) {
    Lqt_Grafic_Begin(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);  // sign +1
    // More than one turn has to come off: 5 pi - 2 pi = 3 pi is still too large, 5 pi - 4 pi = pi
    // is the result.
    Lqt_Grafic_Set_Text_Angle(5 * kPi_LqtGrafic);
    EXPECT_NEAR(Lqt_Grafic_Get_Text_Angle(), kPi_LqtGrafic, 1e-12);
    Lqt_Grafic_Set_Text_Angle(-3 * kPi_LqtGrafic);  // negative: unchanged
    EXPECT_NEAR(Lqt_Grafic_Get_Text_Angle(), -3 * kPi_LqtGrafic, 1e-12);
    Lqt_Grafic_Begin(nullptr, 0, 1, 1, 0, 1, 1, 0, nullptr);  // sign -1
    // The angle is multiplied by the orientation sign when it is set, so Get returns -0.5, not the
    // value passed in.
    Lqt_Grafic_Set_Text_Angle(0.5);
    EXPECT_EQ(Lqt_Grafic_Get_Text_Angle(), -0.5);
}

TEST(LqtGrafic, PagePointAndPaperLengths) {
    Lqt_Grafic_Begin(nullptr, 0, 0, 100, 100, 0.1, 0.2, kPi_LqtGrafic / 2, nullptr);
    double x = 0, y = 0;
    // (10, 0) turned by a quarter: x' = 0, y' = -10; scaled: 0 and -2.
    Lqt_Grafic_Page_Point(10, 0, &x, &y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, -2.0, 1e-12);
    // Either output pointer may be null when the caller needs one coordinate only.
    Lqt_Grafic_Page_Point(10, 0, nullptr, &y);
    // Lengths are divided by the scale and not turned: 1 / 0.1 = 10 and 1 / 0.2 = 5, despite the
    // quarter turn in the state.
    Lqt_Grafic_Paper_to_Drawing(1.0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, 5.0);
    Lqt_Grafic_Paper_to_Drawing(1.0, nullptr, nullptr);
}

// The first scale 1:d at which the drawing fits: 15 x 10 cm available for a drawing
// of 200 x 50 cm fits when 1/d < min(10/50, 15/200) = 0.075: not at 1:5 (0.2) nor at
// 1:10 (0.1), but at 1:20 (0.05).
TEST(LqtGrafic, ChooseScale) {
    const double denominators[] = {5, 10, 20, 25, 50};
    // The result is the index into the list, not the denominator: 2 means 1:20.
    EXPECT_EQ(Lqt_Grafic_Choose_Scale(15, 10, 200, 50, 5, denominators), 2);
    EXPECT_EQ(Lqt_Grafic_Choose_Scale(15, 10, 1, 1, 5, denominators), 0);
    // Exactly at the limit (1/d equal to the fit) does not fit: 15/150 = 0.1 at 1:10.
    EXPECT_EQ(Lqt_Grafic_Choose_Scale(15, 100, 150, 1, 5, denominators), 2);
}

TEST(LqtGrafic, ChooseScaleWithoutFittingScaleReports) {
    platform::Clear_Recorded_Calls();
    // Set to 1 so that the 0 expected below shows that reporting puts the mode back.
    Set_Message_Mode(1);
    const double denominators[] = {5, 10};
    // The fit is min(10/500, 15/2000) = 0.0075, far below 1/10, so no entry qualifies and the
    // answer is -1.
    EXPECT_EQ(Lqt_Grafic_Choose_Scale(15, 10, 2000, 500, 2, denominators), -1);
    EXPECT_EQ(Message_Mode(), 0);
    const auto calls = platform::Recorded_Calls_Of("PrintMessage");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                                "  -> Geometriedaten überprüfen und korrigieren."_ct);
}

TEST(LqtGrafic, RedirectIsOneLevel) {
    FILE* a = std::tmpfile();
    FILE* b = std::tmpfile();
    FILE* c = std::tmpfile();
    Lqt_Grafic_Begin(a, 0, 0, 1, 1, 1, 1, 0, nullptr);
    Lqt_Grafic_Redirect(b);
    EXPECT_EQ(State().list_file, b);
    // One restore undoes the latest redirect only: output returns to b, not to a.
    Lqt_Grafic_Redirect(c);
    Lqt_Grafic_Restore_Output();
    EXPECT_EQ(State().list_file, b);
    std::fclose(a);
    std::fclose(b);
    std::fclose(c);
}

TEST(LqtGrafic, NoListFileWritesNothing) {
    EXPECT_EQ(State().list_file, nullptr);
    // Without a file a valid record answers 0, which keeps it apart from the -1 for a refused
    // code.
    EXPECT_EQ(Lqt_Grafic_Rec_Line(0, 0, 1, 1), 0);
    EXPECT_EQ(Lqt_Grafic_Rec_End(), 0);
}
