// The state checks over small models (findings, their styles and colours, the count and
// how far each moves the writing position), the check sheet and the load-case overview.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_checks.h"
#include "einw_fresh.h"
#include "einw_model_fixture.h"
#include "platform_record.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

// A text of the area as "style|colour|text": N normal, B bold, H hint; colour k black,
// g green, p pale, r red.
std::vector<std::string> Check_Lines(int area) {
    // The texts are gathered in list order, so one vector comparison checks wording, style, colour
    // and sequence together.
    std::vector<std::string> out;
    for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) {
        // Pictures and other element kinds are skipped, so indexes into the result count texts
        // only; the picture in the check sheet does not shift them.
        if (e->kind != SVA_TEXT) continue;
        // The hint font is tested first, so a hint reads H whatever its x2 holds; for the other
        // texts x2 == 1 marks bold.
        const char style = e->font == 4098 ? 'H' : e->x2 == 1 ? 'B' : 'N';
        // Colours are compared as palette indexes, and the first match wins. A colour outside the
        // four becomes '?', which no expected line contains, so the comparison fails visibly.
        const char colour = e->colour == BLACK_CI                           ? 'k'
                            : e->colour == Nearest_Color_Index(0, 120, 0)   ? 'g'
                            : e->colour == Nearest_Color_Index(30, 160, 180) ? 'p'
                            : e->colour == RED_CI                           ? 'r'
                                                                            : '?';
        out.push_back(std::string(1, style) + "|" + colour + "|" + e->text);
    }
    return out;
}

// The line a check writes when it has nothing to report. The two blanks and the closing byte 6
// belong to the text and must match exactly; topics with umlauts are passed through _ct.
std::string Check_Status(const char* topic) { return std::string("N|g|") + topic + "  \x06"; }

// Gives each test a fresh model, a host sheet and an open view area in it. The checks write into
// that area; the sheet functions open one of their own.
class EinwChecks : public EinwFresh {
protected:
    void SetUp() override {
        EinwFresh::SetUp();
        platform::Reset_Prop_Sheets();
        // The second value must not be 0 here: with 0 the imperfection check writes nothing, not
        // even its status line.
        Set_Einw_Norm_and_Imperf_Flags(0, 3);
        // The host sheet is defined before the area that is placed in it. It is a sheet definition
        // too, so tests reading the recorded definitions take the last one.
        Define_Prop_Sheet(0, 0, 600, 400, 1, 0, "Host", 4, 1);
        area = Create_Scrollable_View_Area(10, 10, 590, 390, 0, 1);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the area first, then the sheets, then the base
        // fixture.
        Free_Scrollable_View_Area(area);
        platform::Reset_Prop_Sheets();
        EinwFresh::TearDown();
    }
    // Slot index of the fixture's area. Tests that search for a sheet's own area must leave this
    // one out.
    int area = -1;
};

// Two actions with their load cases numbered 1..3, an imperfection of type 1: nothing
// to report.
struct Check_Clean_Model {
    // Members are initialised in the order they are declared, and that order gives the numbers:
    // actions 1 and 2, load cases 1 to 3. The actions must stay first because the load cases take
    // their pointers. The struct holds pointers only; the objects live in the global model, so a
    // second instance without freeing that model would add to the first.
    EINW_DATA* a1 = Einw_Model_Fixture::Action("Eigengewicht", 1, 0);
    EINW_DATA* a2 = Einw_Model_Fixture::Action("Wind", 2, 8);
    EINW_LASTFALL* l1 = Einw_Model_Fixture::Case("G", a1, nullptr);
    EINW_LASTFALL* l2 = Einw_Model_Fixture::Case("W links", a2, nullptr);
    EINW_LASTFALL* l3 = Einw_Model_Fixture::Case("W rechts", a2, nullptr);
    EINW_IMPERF* i1 = Einw_Model_Fixture::Imperf("Schiefstellung");
};

// Every row starts from the clean model, applies one change and runs a single check. Return value,
// written lines and movement of y are compared separately, so a check that writes correctly but
// leaves y wrong still fails.
TEST_F(EinwChecks, EachCheckWithItsFindings) {
    using Check = int (*)(int, int*);
    struct Case {
        const char* what;
        std::function<void(Check_Clean_Model&)> change;
        Check check;
        std::vector<std::string> lines;
        // Hint and status lines do not count as findings.
        int findings;
        // Pixels the check adds to y: 20 for a status line alone, otherwise 15 per finding plus,
        // for each hint block, 10 per hint line and 10 more. One finding with three hint lines
        // gives 15 + 40 = 55.
        int advance;
    };
    // The numbering check writes these three lines once, after all its findings, however many
    // there are.
    const std::string numbering_hint[] = {
        "H|p|Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
        "H|p|(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß"_ct,
        "H|p|insbesondere doppelte Objektnummern zu programminternen Irritationen führen."_ct};
    const std::vector<Case> cases = {
        {"numbering in order", [](Check_Clean_Model&) {}, Check_Einw_Numbering, {Check_Status("Numerierung der Lastobjekte")}, 0, 20},
        {"actions 1, 3", [](Check_Clean_Model& m) { m.a2->number = 3; }, Check_Einw_Numbering,
         {"N|k|Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.", numbering_hint[0],
          numbering_hint[1], numbering_hint[2]},
         1, 15 + 40},
        {"load cases and imperfections out of order",
         [](Check_Clean_Model& m) {
             // The load cases now run 1, 2, 2, which yields two findings: the broken sequence and
             // the shared number. The imperfection numbered 0 adds the third, so y moves 3 * 15 +
             // 40 = 85.
             m.l3->number = 2;
             m.i1->number = 0;
         },
         Check_Einw_Numbering,
         {"N|k|Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.",
          "B|k|Die Nummer 2 bezeichnet mehrere Lastfälle: \"W links\", \"W rechts\"."_ct,
          "N|k|Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.", numbering_hint[0],
          numbering_hint[1], numbering_hint[2]},
         3, 3 * 15 + 40},
        // A number two objects hold (written elsewhere: the page refuses it) is named with
        // the objects, in bold: the verifications cannot say which one a row means.
        {"two actions numbered 1",
         [](Check_Clean_Model& m) { m.a2->number = 1; },
         Check_Einw_Numbering,
         {"N|k|Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.",
          "B|k|Die Nummer 1 bezeichnet mehrere Einwirkungen: \"Eigengewicht\", \"Wind\".", numbering_hint[0],
          numbering_hint[1], numbering_hint[2]},
         2, 2 * 15 + 40},
        {"every action has load cases", [](Check_Clean_Model&) {}, Check_Einw_Without_Lastfall, {Check_Status("Einwirkungen")}, 0, 20},
        {"an action without load cases",
         [](Check_Clean_Model& m) { m.l1->action = m.a2; }, Check_Einw_Without_Lastfall,
         {"N|k|Der Einwirkung 1: \"Eigengewicht\" sind keine Lastfälle zugeordnet."_ct,
          "H|p|Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei"_ct,
          "H|p|Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."_ct},
         1, 15 + 30},
        {"every load case has an action", [](Check_Clean_Model&) {}, Check_Lastfall_Assignment, {Check_Status("Lastfälle"_ct)}, 0, 20},
        {"a load case without action",
         [](Check_Clean_Model& m) { m.l2->action = nullptr; }, Check_Lastfall_Assignment,
         {"N|k|Der Lastfall 2: \"W links\" ist keiner Einwirkung zugeordnet.",
          "H|p|Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
          "H|p|Führen der Nachweise unberücksichtigt."_ct},
         1, 15 + 30},
        {"load cases without load pictures of the host",
         [](Check_Clean_Model& m) {
             // The counts as the host reported them (Check_Einw_State asks it first).
             Set_Lastfall_Check_Callback([](int) { return 0; });
             // Only load case 2 gets a picture, so 1 and 3 are reported. The check reads the
             // stored counts: the callback would answer 0 for load case 2 as well, yet that one is
             // not named.
             m.l2->picture_count = 1;
         },
         Check_Lastfall_Assignment,
         {"N|k|Dem Lastfall 1: \"G\" sind keine Lastbilder zugeordnet.",
          "N|k|Dem Lastfall 3: \"W rechts\" sind keine Lastbilder zugeordnet."},
         2, 2 * 15 + 5},
        {"groups in order",
         [](Check_Clean_Model& m) {
             // Load cases 2 and 3 both belong to action 2, so group 2 has two members within one
             // action and passes. Groups appear as letters in the messages: 2 is B, 3 is C.
             m.l2->type = m.l3->type = 2;
             m.l2->group = m.l3->group = 2;
         },
         Check_Altgroups, {Check_Status("alternative Lastfallgruppen")}, 0, 20},
        {"group B across two actions, group C alone, group 12 undefined",
         [](Check_Clean_Model& m) {
             // Load case 1 belongs to action 1 and load case 2 to action 2, which makes group B
             // span two actions.
             m.l1->type = m.l2->type = 2;
             m.l1->group = m.l2->group = 2;
             m.l3->type = 2;
             m.l3->group = 3;
             // Created fourth, so it is number 4 in the message. Its undefined group is reported
             // without a hint, hence the first bare 15 in the advance of 105.
             EINW_LASTFALL* l4 = Einw_Model_Fixture::Case("frei", m.a2, nullptr);
             l4->type = 2;
             l4->group = 12;
             // Alone in group 4, it would be reported as a group of one if it counted. That no
             // such line is expected shows that load cases without an action are left out.
             EINW_LASTFALL* l5 = Einw_Model_Fixture::Case("ohne", nullptr, nullptr);  // takes no part
             l5->type = 2;
             l5->group = 4;
         },
         Check_Altgroups,
         {"B|k|Lastfall 4: die alternative Lastgruppe ist nicht definiert.",
          "N|k|die alternative Lastgruppe C enthält nur einen Lastfall."_ct,
          "H|p|Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält"_ct,
          "H|p|sich dieser (mangels Alternativen) wie ein additiver Lastfall.",
          "B|k|Lastfälle der alternativen Lastgruppe B gehören zu unterschiedlichen Einwirkungen."_ct,
          "H|p|Lastfälle derselben alternativen Lastgruppe müssen immer"_ct, "H|p|auch derselben Einwirkung zugeordnet sein."},
         3, 15 + 15 + 30 + 15 + 30},
        {"imperfections of type 1 only", [](Check_Clean_Model&) {}, Check_Imperf_Collectives, {Check_Status("Imperfektionen")}, 0, 20},
        {"eigenvalue imperfections without rows and with a load case that is not there",
         [](Check_Clean_Model& m) {
             // Type 2 needs rows naming load cases; this imperfection has none and gives the first
             // finding.
             m.i1->type = 2;
             EINW_IMPERF* i2 = Einw_Model_Fixture::Imperf("Eigenform");
             i2->type = 2;
             i2->row_count = 2;
             i2->rows = static_cast<EINW_IMPERF_ROW*>(std::calloc(2, sizeof(EINW_IMPERF_ROW)));
             // Load case 3 exists and passes, so only the row with 99 leads to a finding.
             i2->rows[0] = {3, 1.0};
             i2->rows[1] = {99, 0.5};
         },
         Check_Imperf_Collectives,
         {"B|k|Imperfektion 1: Angaben zum Lastkollektiv fehlen.",
          "B|k|Imperfektion 2: Der im Lastkollektiv angegebene Lastfall 99 existiert nicht.",
          "H|p|Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
          "H|p|müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."_ct},
         2, 2 * 15 + 30},
        {"no imperfection types: nothing at all",
         [](Check_Clean_Model& m) {
             // Without rows this would be a finding, as in the row above. With the flags at 0 the
             // check returns before writing, so y stays where it was.
             m.i1->type = 2;
             Set_Einw_Norm_and_Imperf_Flags(0, 0);
         },
         Check_Imperf_Collectives, {}, 0, 0},
    };
    for (const Case& c : cases) {
        // The old model has to go before the next Check_Clean_Model is built, otherwise its
        // objects would be numbered on from the previous ones.
        Free_All_Einwirkungen();
        // Callback and flags are global and changed by single rows, so both are put back before
        // each row.
        Set_Lastfall_Check_Callback(nullptr);
        Set_Einw_Norm_and_Imperf_Flags(0, 3);
        Clear_Scrollable_View_Area(area);
        Check_Clean_Model m;
        c.change(m);
        // The starting value is arbitrary; only the difference is compared.
        int y = 105;
        EXPECT_EQ(c.check(area, &y), c.findings) << c.what;
        EXPECT_EQ(Check_Lines(area), c.lines) << c.what;
        EXPECT_EQ(y - 105, c.advance) << c.what;
    }
}

TEST_F(EinwChecks, HintLinesStandAroundTheWritingPosition) {
    Check_Clean_Model m;
    // Action 1 loses its only load case, which gives one finding with two hint lines.
    m.l1->action = m.a2;
    int y = 200;
    Check_Einw_Without_Lastfall(area, &y);
    std::vector<int> ys;
    for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) ys.push_back(e->y1);
    // The finding at 200; the hint 2 pixels above and 10 below the next position (215).
    EXPECT_EQ(ys, (std::vector<int>{200, 213, 225}));
    EXPECT_EQ(Scrollable_View_Area_Slot(area)->first->x1, 10);
    EXPECT_EQ(Scrollable_View_Area_Slot(area)->last->x1, 30);  // indented
}

TEST_F(EinwChecks, AllFiveTogetherAndTheLoadCaseLimit) {
    Check_Clean_Model m;
    // The picture counts are asked anew: every load case has one.
    Set_Lastfall_Check_Callback([](int) { return 1; });
    // Actions 1 and 4 break the sequence: one finding and three hint lines, the first four texts.
    m.a2->number = 4;
    // Load case 2 becomes the second finding, with two hint lines. Load case 3 still belongs to
    // the second action, so the check for empty actions reports only its status.
    m.l2->action = nullptr;
    Set_Lastfall_Program_Limit(2, "J7-TEST");
    int y = 105;
    // Exceeding the load case limit brings up a message but is not counted among the findings.
    EXPECT_EQ(Check_Einw_State(area, &y), 2);
    const std::vector<std::string> lines = Check_Lines(area);
    // One term per check in the order they run: numbering, actions, assignment, groups,
    // imperfections. The assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 4u + 1u + 3u + 1u + 1u);
    EXPECT_EQ(lines[4], Check_Status("Einwirkungen"));
    EXPECT_EQ(lines.back(), Check_Status("Imperfektionen"));
    // Three load cases exceed the limit of two: the warning of the library settings.
    const auto messages = platform::Recorded_Calls_Of("Draw_Message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].args[0], "Das Programm J7-TEST beschränkt die mögliche Anzahl der"_ct);
    // The limit is global and would otherwise reach later tests.
    Set_Lastfall_Program_Limit(-1, "");
    // The model was built without pictures, so a count of 1 can only come from the callback that
    // Check_Einw_State asked.
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) EXPECT_EQ(lf->picture_count, 1);
}

TEST_F(EinwChecks, CheckSheetWithItsLegend) {
    Check_Clean_Model m;
    int shown_area = -1;
    std::vector<std::string> lines;
    // A scripted turn stands in for the user: it runs while the sheet waits for input, and its
    // return value is the code the sheet receives. Turns must be scripted before the sheet is
    // opened, and the contents are read inside the turn, while the sheet's area is still open.
    platform::Script_Sheet_Turn([&] {
        EXPECT_EQ(platform::Current_Sheet()->title, "Überpüfung des aktuellen Zustandes"_ct);
        EXPECT_EQ(platform::Current_Sheet()->break_code, EINW_CHECK_OK);
        // An open slot has a handle of 0 or more; the one that is not the fixture's belongs to the
        // sheet.
        for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a)
            if (a != area && Scrollable_View_Area_Slot(a)->handle >= 0) shown_area = a;
        lines = Check_Lines(shown_area);
        const SVA_ELEMENT* picture = Scrollable_View_Area_Slot(shown_area)->first;
        EXPECT_STREQ(picture->text, "checkpic.bmp");
        EXPECT_EQ((std::vector<int>{picture->x1, picture->y1, picture->x2, picture->y2}), (std::vector<int>{8, 15, 80, 70}));
        return 77;  // not the sheet's: it waits on
    });
    // The second turn ends the sheet, which ignored the 77 of the first.
    platform::Script_Sheet_Turn([] { return EINW_CHECK_OK; });
    Check_Einw_State_Sheet();
    // Checked before indexing, since an empty vector would make back() undefined.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "B|k|fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)"_ct);
    EXPECT_EQ(lines[2], "N|g|Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)"_ct);
    EXPECT_EQ(lines[3], "H|p|blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)"_ct);
    EXPECT_EQ(lines.back(), "B|g|keine auf Fehler hinweisende Datenzustände entdeckt."_ct);
    const auto defined = platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args;
    // The recorded arguments are strings in the order x1, y1, x2, y2.
    EXPECT_EQ(std::stoi(defined[2]) - std::stoi(defined[0]), 550);
    EXPECT_EQ(std::stoi(defined[3]) - std::stoi(defined[1]), 350);
}

// With more load cases than the screen holds, the overview takes the screen's height less
// the window manager's frame and 15 pixels, and stands with its frame on the screen (it
// took the screen's height less 15 pixels: the title bar pushed its foot off the screen).
TEST_F(EinwChecks, TheOverviewOfManyLoadCasesStandsOnTheScreenFrameAndAll) {
    EINW_DATA* a = Einw_Model_Fixture::Action("Eigengewicht", 1, 0);
    // At 17 pixels a row plus 105, a hundred load cases would ask for 1805 pixels, which brings
    // the height limit into play.
    for (int i = 0; i < 100; ++i) Einw_Model_Fixture::Case("G", a, nullptr);
    const PROP_SHEET_FRAME frame{20, 1, 1, 1};  // openbox: a title bar of 20 pixels, borders of 1
    // The frame must be known before the overview is opened, because its height is worked out from
    // it.
    platform::Note_Sheet_Frame(frame);
    platform::Script_Sheet_Turn([] { return EINW_CHECK_OK; });
    Show_Lastfall_Overview();
    const auto defined = platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args;
    const int y1 = std::stoi(defined[1]), y2 = std::stoi(defined[3]);
    // With this frame the height is NPIXEL_Y - 20 - 1 - 15, that is NPIXEL_Y - 36.
    EXPECT_EQ(y2 - y1, NPIXEL_Y - frame.top - frame.bottom - 15);
    // The sheet's coordinates exclude the frame, so the outer edges are tested: the title bar
    // starts at row 0 or below, the lower border ends at the last row, NPIXEL_Y - 1, or above.
    EXPECT_GE(y1 - frame.top, 0);
    EXPECT_LE(y2 + frame.bottom, NPIXEL_Y - 1);
}

TEST_F(EinwChecks, OverviewOfAllLoadCases) {
    Check_Clean_Model m;
    // Together with the next line this makes load case 3 the only one with a group letter; the
    // others show a dash.
    m.l3->type = 2;
    m.l3->group = 2;
    // A missing action must appear as a red line in the assignment column instead of an empty
    // cell.
    m.l2->action = nullptr;
    std::vector<std::string> lines;
    int group_x = 0;
    platform::Script_Sheet_Turn([&] {
        int shown = -1;
        for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a)
            if (a != area && Scrollable_View_Area_Slot(a)->handle >= 0) shown = a;
        lines = Check_Lines(shown);
        for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(shown)->first; e; e = e->next)
            if (e->kind == SVA_TEXT && std::string(e->text) == "Gruppe") group_x = e->x1;
        return EINW_CHECK_OK;
    });
    Show_Lastfall_Overview();
    // Three headings, then four texts per load case: number, name, group and assignment, 3 + 3 * 4
    // = 15 in all.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "B|k|Lastfall", "B|k|Gruppe", "B|k|Einwirkungszuordnung (DIN 1055-100)",
                         "B|k|  1", "N|k|G", "N|k|-", "N|k|1: Eigengewicht (ständige Lasten)"_ct,
                         "B|k|  2", "N|k|W links", "N|k|-",
                         "N|r|keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)"_ct,
                         "B|k|  3", "N|k|W rechts", "N|k|B", "N|k|2: Wind (veränderliche Windlasten)"_ct}));
    // The widest name, "W rechts", is 8 characters of 7 pixels: the group column stands
    // at 36 + 56 + 50 = 142.
    EXPECT_EQ(group_x, 142);
    const auto defined = platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args;
    EXPECT_EQ(defined[6], "Übersicht über alle definierten Lastfälle"_ct);
    // Three rows of 17 pixels plus 105 give 156, well below the height limit.
    EXPECT_EQ(std::stoi(defined[3]) - std::stoi(defined[1]), 3 * 17 + 105);

    // The model stays the same; only the heading of the third column changes, losing the bracketed
    // standard.
    Einw_View_Standard = 5;  // no standard named in the heading
    // The first turn is used up, so the second opening needs its own.
    platform::Script_Sheet_Turn([&] {
        for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a)
            if (a != area && Scrollable_View_Area_Slot(a)->handle >= 0) lines = Check_Lines(a);
        return EINW_CHECK_OK;
    });
    Show_Lastfall_Overview();
    EXPECT_EQ(lines[2], "B|k|Einwirkungszuordnung");
}

} // namespace
