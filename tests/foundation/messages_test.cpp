// The message channel: modes, switches, topics, wrappers, asking, screen text and the
// report print. Each test runs in its own process, so the channel starts fresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "mask_dialog.h"
#include "mask_helpers.h"
#include "message_screen.h"
#include "view_area.h"
#include "lqt_text_list.h"
#include "messages.h"
#include "platform_record.h"
#include "screen_text.h"
#include "test_support.h"

using platform::Recorded_Calls_Of;

namespace {

// The texts the message window received through PrintMessage.
std::vector<std::string> Printed() {
    std::vector<std::string> out;
    for (const auto& c : Recorded_Calls_Of("PrintMessage")) out.push_back(c.args.at(0));
    return out;
}

std::vector<std::string> Filled() {
    std::vector<std::string> out;
    for (const auto& c : Recorded_Calls_Of("Fill_Message")) out.push_back(c.args.at(0));
    return out;
}

// The names of the message-window calls in order.
std::vector<std::string> Window_Calls() {
    std::vector<std::string> out;
    for (const auto& c : platform::Recorded_Calls())
        if (c.name == "Init_Message" || c.name == "Fill_Message" || c.name == "Set_Message_Symbol" ||
            c.name == "Draw_Message" || c.name == "Answer_is_Yes" || c.name == "PrintMessage")
            out.push_back(c.name);
    return out;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(Messages, ModeZeroHandsTheTextToTheMessageWindowWithoutControlPairs) {
    Message_Printf("^b^2Wert %d von %s", 3, "4");
    Message_Printf("ohne Paar");
    Message_Printf("^");       // a lone caret is no pair
    const char* empty = "";
    Message_Printf(empty);     // an empty format sends nothing
    EXPECT_EQ(Printed(), (Lines{"Wert 3 von 4", "ohne Paar", "^"}));
}

TEST(Messages, TextIsCutAt500Characters) {
    const std::string long_text(620, 'x');
    Message_Printf("%s", long_text.c_str());
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_EQ(Printed()[0], std::string(500, 'x'));
}

TEST(Messages, TheBufferIsCountedAndReleased) {
    Reset_Alloc_Count();
    Message_Printf("eins");
    Message_Printf_Mode(3, "zwei");
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(Messages, SwitchedOffNothingIsShownOrAsked) {
    Open_Message_Topic();
    Message_Collect("gesammelt");
    Messages_Off();
    Message_Printf("x");
    Message_Fehler_Current("y");
    EXPECT_EQ(Ask_Topic_Yes(), 0); // no scripted answer needed: nothing is asked
    EXPECT_EQ(Ask_Dont_Show_Again(), 1);
    EXPECT_EQ(Show_Message_Topic(0, 0), 0);
    EXPECT_TRUE(Window_Calls().empty());
    Messages_On();
    Message_Printf("z");
    EXPECT_EQ(Printed(), (Lines{"z"}));
}

TEST(Messages, ModeOneWritesToTheConsole) {
    Set_Message_Mode(1);
    testing::internal::CaptureStdout();
    Message_Printf("^bKonsole %d", 1);
    Message_Printf("zwei");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Konsole 1\nzwei\n");
    EXPECT_TRUE(Printed().empty());
}

TEST(Messages, ModeThreeIsSilentAndUnknownModesUseTheWindow) {
    Set_Message_Mode(3);
    testing::internal::CaptureStdout();
    Message_Printf("still");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Set_Message_Mode(7);
    Message_Printf("^bwie null");
    EXPECT_EQ(Printed(), (Lines{"wie null"}));
}

TEST(Messages, ConsoleFallbackSwitchesToTheConsoleForGood) {
    Set_Message_Console_Fallback(1);
    testing::internal::CaptureStdout();
    Message_Printf("^bauf die Konsole");
    Message_Printf("noch einmal");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "auf die Konsole\nnoch einmal\n");
    EXPECT_EQ(Message_Mode(), 1);
    EXPECT_TRUE(Printed().empty());
    // Collecting is not affected.
    Set_Message_Mode(2);
    Open_Message_Topic();
    Message_Printf("gesammelt");
    EXPECT_EQ(Message_Topic_Count(0), 1);
    EXPECT_EQ(Message_Mode(), 2);
}

TEST(Messages, PrintfModeAppliesToOneMessageOnly) {
    Set_Message_Mode(3);
    testing::internal::CaptureStdout();
    Message_Printf_Mode(1, "^b%s", "einmal");
    Message_Printf_Mode(0, "%d%%", 50);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "einmal\n");
    EXPECT_EQ(Printed(), (Lines{"50%"}));
    EXPECT_EQ(Message_Mode(), 3);
}

TEST(Messages, WrappersComposeTheirTexts) {
    Message_Fehler_Current("Datei %s", "fehlt");
    Message_Warnung_Current("Wert zu %s", "gross");
    Message_Hinweis_Current("Nur NKL %d", 1);
    Message_Fehler(-1, "negativ");
    EXPECT_EQ(Printed(), (Lines{"FEHLER: Datei fehlt!", "WARNUNG: Wert zu gross!", "HINWEIS: Nur NKL 1.",
                                "FEHLER: negativ!"}));
    testing::internal::CaptureStdout();
    Message_Warnung(1, "auf der %s", "Konsole");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNUNG: auf der Konsole!\n");
    EXPECT_EQ(Message_Mode(), 0);
    // The composed text is sent as text, never used as a format.
    Message_Hinweis_Current("%s", "100%d sicher");
    EXPECT_EQ(Printed().back(), "HINWEIS: 100%d sicher.");
}

TEST(Messages, WrappedTextIsCutToFit500Bytes) {
    const std::string long_text(600, 'y');
    Message_Fehler_Current("%s", long_text.c_str());
    ASSERT_EQ(Printed().size(), 1u);
    // "^bFEHLER: " takes 10 of the 499 characters; the pair is dropped on the way out.
    EXPECT_EQ(Printed()[0], "FEHLER: " + std::string(489, 'y'));
}

TEST(MessageTopics, CollectingWithoutAnOpenTopicDropsTheText) {
    Message_Collect("weg");
    Set_Message_Mode(2);
    Message_Printf("auch weg");
    EXPECT_EQ(Message_Topic_Count(0), 0);
    EXPECT_EQ(Open_Message_Topic(), 0);
    EXPECT_EQ(Current_Message_Topic_Count(), 0);
}

TEST(MessageTopics, RepeatedLinesAreStoredOnce) {
    struct Case { Lines sent; int stored; };
    const Case cases[] = {
        {{"Fehler", "Fehler"}, 1},
        {{"ab", "ab"}, 2},                  // two characters are too short to compare
        {{"Fehler", "Feh"}, 1},             // the start of a stored line counts as a repetition
        {{"Feh", "Fehler"}, 2},
        {{"Fehler 1", "Fehler 2", "Fehler 1"}, 2},
    };
    for (const auto& c : cases) {
        const int t = Open_Message_Topic();
        for (const auto& s : c.sent) Message_Collect("%s", s.c_str());
        EXPECT_EQ(Message_Topic_Count(t), c.stored) << c.sent.back();
        Close_Message_Topic(t);
    }
}

TEST(MessageTopics, LinesGrowTenAtATime) {
    const int t = Open_Message_Topic();
    Reset_Alloc_Count();
    for (int i = 1; i <= 25; ++i) Message_Collect("Zeile %02d", i);
    EXPECT_EQ(Message_Topic_Count(t), 25);
    EXPECT_EQ(Alloc_Count(), 1); // one line array, grown in place
    Show_Message_Topic(t, 0);
    const Lines filled = Filled();
    ASSERT_EQ(filled.size(), 25u);
    EXPECT_EQ(filled[10], "Zeile 11");
    EXPECT_EQ(filled[24], "Zeile 25");
    Close_Message_Topic(t);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(MessageTopics, TenTopicsAtMost) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Open_Message_Topic(), i);
    EXPECT_EQ(Open_Message_Topic(), -1);
    Close_Message_Topic(4);
    EXPECT_EQ(Open_Message_Topic(), 4);
    EXPECT_EQ(Current_Message_Topic(), 4);
}

TEST(MessageTopics, SelectAndTitleAnswerByState) {
    const int t = Open_Message_Topic();
    Open_Message_Topic();
    struct Case { int topic; int select; int title; };
    const Case cases[] = {{10, 2, 2}, {-1, 2, 2}, {5, 1, 1}, {t, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Select_Message_Topic(c.topic), c.select) << c.topic;
        EXPECT_EQ(Set_Message_Topic_Title(c.topic, "Titel"), c.title) << c.topic;
    }
    EXPECT_EQ(Current_Message_Topic(), t);
    EXPECT_EQ(Set_Message_Topic_Symbol(t, 3), t);
    EXPECT_EQ(Message_Topic_Count(11), 0);
    EXPECT_EQ(Message_Topic_Count(7), 0);
}

TEST(MessageTopics, ShowInTheWindowCutsLineFeedsAndPairs) {
    const int t = Open_Message_Topic();
    Set_Message_Topic_Symbol(t, 2);
    Message_Fehler(2, "Datei %s", "fehlt");
    Message_Collect("100%% sicher");
    Set_Message_Mode(3);
    EXPECT_EQ(Show_Message_Topic(t, 0), 1);
    EXPECT_EQ(Window_Calls(), (Lines{"Init_Message", "Fill_Message", "Fill_Message", "Set_Message_Symbol",
                                      "Draw_Message"}));
    EXPECT_EQ(Filled(), (Lines{"FEHLER: Datei fehlt!", "100% sicher"}));
    EXPECT_EQ(Recorded_Calls_Of("Set_Message_Symbol")[0].args, (Lines{"2", "1", "0", "0"}));
    EXPECT_EQ(Message_Mode(), 0); // the shown mode stays
}

TEST(MessageTopics, NoSymbolWithoutAPositiveOne) {
    const int t = Open_Message_Topic();
    Message_Collect("eins");
    Show_Message_Topic(t, 0);
    EXPECT_TRUE(Recorded_Calls_Of("Set_Message_Symbol").empty());
    Close_Message_Topic(t);
    Show_Message_Topic(t, 0); // a closed topic shows nothing
    EXPECT_EQ(Recorded_Calls_Of("Draw_Message").size(), 1u);
}

TEST(MessageTopics, ShowOnTheConsoleSendsEveryStoredLine) {
    Open_Message_Topic();
    Message_Collect("^beins");
    Message_Collect("zwei");
    testing::internal::CaptureStdout();
    Show_Current_Message_Topic(1);
    // The stored line keeps its line feed, and the console adds one.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "eins\n\nzwei\n\n");
    EXPECT_EQ(Message_Mode(), 1);
}

TEST(MessageTopics, AskTakesTheScriptedAnswer) {
    Open_Message_Topic();
    Message_Collect("^bDaten speichern?");
    platform::Script_Answer("Answer_is_Yes", 1);
    EXPECT_EQ(Ask_Topic_Yes(), 1);
    platform::Script_Answer("Answer_is_Yes", 0);
    EXPECT_EQ(Ask_Topic_No(), 0);
    EXPECT_EQ(Window_Calls(), (Lines{"Init_Message", "Fill_Message", "Set_Message_Symbol", "Answer_is_Yes",
                                      "Init_Message", "Fill_Message", "Set_Message_Symbol", "Answer_is_Yes"}));
    const auto asks = Recorded_Calls_Of("Answer_is_Yes");
    EXPECT_EQ(asks[0].args, (Lines{"1", "Daten speichern?"})); // default yes, then the lines
    EXPECT_EQ(asks[1].args[0], "0");
    EXPECT_EQ(Recorded_Calls_Of("Set_Message_Symbol")[0].args, (Lines{"0", "1", "0", "0"}));
}

TEST(MessageTopics, NoAskOnTheConsoleOrForAFreeTopic) {
    EXPECT_EQ(Ask_Topic_Yes(), 0); // topic 0 is free
    Open_Message_Topic();
    Message_Collect("Frage");
    Set_Message_Mode(1);
    EXPECT_EQ(Ask_Topic_Yes(), 0);
    EXPECT_TRUE(Recorded_Calls_Of("Answer_is_Yes").empty());
}

TEST(MessageTopicsDeathTest, AnUnscriptedQuestionEndsTheTestAtOnce) {
    Open_Message_Topic();
    Message_Collect("Frage");
    EXPECT_DEATH(Ask_Topic_Yes(), "no scripted answer for modal call Answer_is_Yes");
}

// ---- screen text ----

namespace {

// A text or tick box of an area, as the screen-text window drew it.
struct Drawn_Element {
    std::string kind; // "Text", "Bold_Text" (style 2), "Button"
    int x = 0;
    int y = 0;
    std::string text;
    int font = 0; // font code with its style bits
    int colour = 0;
};

std::vector<Drawn_Element> Elements_Of(int area) {
    static const int kStyleBits[4] = {0, 0x10000, 0x20000, 0x40000};
    std::vector<Drawn_Element> out;
    const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(area);
    for (const SVA_ELEMENT* e = a && a->handle >= 0 ? a->first : nullptr; e; e = e->next) {
        if (e->kind != SVA_TEXT && e->kind != SVA_CHECK_BUTTON) continue;
        Drawn_Element d;
        d.kind = e->kind == SVA_CHECK_BUTTON ? "Button" : e->x2 == 2 ? "Bold_Text" : "Text";
        d.x = e->x1;
        d.y = e->y1;
        d.text = e->text ? e->text : "";
        d.font = e->font | kStyleBits[e->x2 & 3];
        d.colour = e->colour;
        out.push_back(d);
    }
    return out;
}

// The screen-text routines installed and a sheet with one area to draw into.
class ScreenText : public ::testing::Test {
protected:
    void SetUp() override {
        Install_Message_Screen_Window();
        Define_Prop_Sheet(0, 0, 640, 480, 1, 0, "Test", 10, 1);
        area = Create_Scrollable_View_Area(10, 20, 610, 460, 0, 0);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Free_All_Scrollable_View_Areas();
        Undefine_Prop_Sheet();
    }
    std::vector<Drawn_Element> Drawn() const { return Elements_Of(area); }
    int area = -1;
};

} // namespace

TEST_F(ScreenText, ControlPairsSetFontAndAdvance) {
    Begin_Mask_Area(area);
    Set_Message_Mode(4);
    Message_Printf("^bFett\n");
    Message_Printf("^2^pschmal");
    Message_Printf("normal");
    const auto t = Drawn();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].font, 69632); // 4096 + bold 65536
    EXPECT_EQ(t[1].font, 0);     // p toggles 4096 off
    EXPECT_EQ(t[2].font, 4096);
    EXPECT_EQ(t[0].text, "Fett"); // the trailing line feed is cut
    EXPECT_EQ(t[0].x, 15);
    EXPECT_EQ(t[0].y, 20);
    EXPECT_EQ(t[1].y, 36); // + 16
    EXPECT_EQ(t[2].y, 44); // + 8 after ^2
    EXPECT_EQ(t[2].x, 15);
    // Setting mode 4 again starts at the top.
    Set_Message_Mode(4);
    Message_Printf("oben");
    EXPECT_EQ(Drawn().back().y, 20);
}

TEST_F(ScreenText, InlineCodesColourAndBoldAndHide) {
    Begin_Mask_Area(area);
    const int black = Get_Mask_Text_Color();
    Message_Printf_Mode(4, "%s",
                        "A" CT_BYTE_INLINE_CODE "C12 rot" CT_BYTE_INLINE_CODE "rB" CT_BYTE_INLINE_CODE
                        "bfett" CT_BYTE_INLINE_CODE "rC" CT_BYTE_INLINE_CODE "Hweg" CT_BYTE_INLINE_CODE "rD"_ct);
    const auto t = Drawn();
    struct Want { const char* kind; const char* text; int colour; };
    const Want want[] = {{"Text", "A", black}, {"Text", "rot", 12}, {"Text", "B", black},
                         {"Bold_Text", "fett", black}, {"Text", "C", black}, {"Text", "D", black}};
    ASSERT_EQ(t.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t[i].kind, want[i].kind) << i;
        EXPECT_EQ(t[i].text, want[i].text) << i;
        EXPECT_EQ(t[i].colour, want[i].colour) << i;
    }
    // x runs on by each returned width: 7 px per character on this layer + 3 (bold + 5);
    // a hidden code takes no room.
    EXPECT_EQ(t[1].x, 15 + 7 + 3);
    EXPECT_EQ(t[2].x, t[1].x + 21 + 3);
    EXPECT_EQ(t[3].x, t[2].x + 7 + 3);
    EXPECT_EQ(t[4].x, t[3].x + 28 + 5);
    EXPECT_EQ(t[5].x, t[4].x + 7 + 3);
    EXPECT_EQ(Get_Mask_Text_Color(), black);
    EXPECT_EQ(Message_Mode(), 0);
}

TEST_F(ScreenText, AnUnclosedCodeRunsToTheEndOfTheLine) {
    struct Case { std::string line; Lines drawn; };
    const Case cases[] = {
        {"X" CT_BYTE_INLINE_CODE "bbis zum Ende"_ct, {"X", "bis zum Ende"}},
        {"Y" CT_BYTE_INLINE_CODE "C5"_ct, {"Y"}},          // a colour without text draws nothing
        {"Z" CT_BYTE_INLINE_CODE ""_ct, {"Z"}},            // a lone code byte ends the line
        {"U" CT_BYTE_INLINE_CODE "Hweg" CT_BYTE_INLINE_CODE ""_ct, {"U"}},
    };
    Begin_Mask_Area(area);
    size_t seen = 0;
    for (const auto& c : cases) {
        Message_Printf_Mode(4, "%s", c.line.c_str());
        const auto all = Drawn();
        Lines drawn;
        for (size_t i = seen; i < all.size(); ++i) drawn.push_back(all[i].text);
        seen = all.size();
        EXPECT_EQ(drawn, c.drawn) << c.drawn[0];
    }
}

namespace {

// The screen-text window scripted through its sheet: at every wait the window's texts
// and tick box are read back, and the next answer given: a click on the tick box
// (event 2000 of the page) while clicks are left, then "Weiter      " (100).
int window_clicks = 0;
std::vector<Drawn_Element> window_elements;

void Screen_Window_Wait() {
    const int area = Get_Mask_Area();
    window_elements = Elements_Of(area);
    if (window_clicks <= 0) {
        platform::Script_Answer("Edit_Prop_Sheet", 100);
        return;
    }
    --window_clicks;
    int ox = 0, oy = 0;
    Get_Screen_Origin_of_Scrollable_View_Area(area, &ox, &oy);
    for (const auto& e : window_elements)
        if (e.kind == "Button") {
            platform::Script_Mouse_Event(ox + e.x - 15, oy + e.y - 4, 1);
            Get_Mouse_Event();
        }
    platform::Script_Answer("Edit_Prop_Sheet", 2000);
}

class ScreenWindow : public ScreenText {
protected:
    void SetUp() override {
        ScreenText::SetUp();
        window_clicks = 0;
        window_elements.clear();
        Define_Call_Allways_Function(Screen_Window_Wait);
        Activate_Call_Allways_Function(1);
    }
    std::vector<Lines> Defined() {
        std::vector<Lines> out;
        for (const auto& c : Recorded_Calls_Of("Define_Prop_Sheet")) out.push_back(c.args);
        return out;
    }
};

std::vector<Drawn_Element> Window_Texts() {
    std::vector<Drawn_Element> out;
    for (const auto& e : window_elements)
        if (e.kind != "Button") out.push_back(e);
    return out;
}

std::vector<Drawn_Element> Window_Buttons() {
    std::vector<Drawn_Element> out;
    for (const auto& e : window_elements)
        if (e.kind == "Button") out.push_back(e);
    return out;
}

} // namespace

TEST_F(ScreenWindow, TopicWindowSizeAndLines) {
    const int t = Open_Message_Topic();
    Set_Message_Topic_Title(t, "Hinweise zur Eingabe");
    Message_Collect("^bKurz");
    Message_Collect("%s", std::string(30, 'w').c_str());
    platform::Script_Mouse_Event(0, 0, 1); // the button is still held twice
    platform::Script_Mouse_Event(0, 0, 1);
    platform::Script_Mouse_Event(0, 0, 0);
    platform::Script_Mouse_Event(0, 0, 1); // a later press stays for later
    Show_Message_Topic(t, 4);
    // A type 1 dialog: height = 2 lines x 16 + 50 = 82, width = widest line (30 chars +
    // line feed: 31 x 7 + 3 = 220) + 40 = 260; with the margins and bars 276 x 158
    // centred on (640, 512), and its button "Weiter      ".
    const auto defined = Defined();
    ASSERT_EQ(defined.size(), 2u); // the test's sheet and the window
    EXPECT_EQ(defined[1], (Lines{"502", "433", "777", "590", "1", "0", "Hinweise zur Eingabe", "145", "1"}));
    EXPECT_EQ(Recorded_Calls_Of("Add_Single_Button_to_PS")[0].args[4], "Weiter      ");
    EXPECT_EQ(Get_Mouse_Event(), 1); // the window waited for the release only
    const auto t2 = Window_Texts();
    ASSERT_EQ(t2.size(), 2u);
    EXPECT_EQ(t2[0].text, "Kurz");
    EXPECT_EQ(t2[0].y, 20);
    EXPECT_EQ(t2[1].y, 36);
    const auto bg = Recorded_Calls_Of("Set_Scrollable_View_Area_Color");
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(bg[0].args[1], std::to_string(Nearest_RGB_Color(255, 245, 220)));
    EXPECT_EQ(Message_Mode(), 4);
}

TEST_F(ScreenWindow, WideTopicIsClippedAt800) {
    Open_Message_Topic();
    Message_Collect("%s", std::string(200, 'w').c_str());
    Set_Screen_Text_Background(77);
    Show_Current_Message_Topic(4);
    const auto defined = Defined();
    ASSERT_EQ(defined.size(), 2u);
    EXPECT_EQ(std::stoi(defined[1][2]) - std::stoi(defined[1][0]) + 1, 800 + 16);
    EXPECT_EQ(Recorded_Calls_Of("Set_Scrollable_View_Area_Color")[0].args[1], "77");
}

TEST_F(ScreenWindow, DontShowAgainAnswersByTheButton) {
    struct Case { int clicks; int result; };
    std::vector<Drawn_Element> buttons;
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}}) {
        const int t = Open_Message_Topic();
        Message_Collect("Hinweis");
        window_clicks = c.clicks;
        EXPECT_EQ(Ask_Dont_Show_Again(), c.result) << c.clicks;
        Close_Message_Topic(t);
        for (const auto& b : Window_Buttons()) buttons.push_back(b);
    }
    // 1 line x 16 + 70 with a button: 86 high, with bars and margins 162.
    const auto defined = Defined();
    EXPECT_EQ(std::stoi(defined[1][3]) - std::stoi(defined[1][1]) + 1, 86 + 76);
    // The button: grey, 25 px below the last line, centred for 245 px:
    // width = 8 x 7 + 3 + 40 = 99, x = (99 - 245) / 2 = -73; its tick box 20 px on.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].x, -73 + 20);
    EXPECT_EQ(buttons[0].y, 61);
    EXPECT_EQ(buttons[0].text, "Diesen Hinweis nicht nochmal anzeigen");
    EXPECT_EQ(buttons[0].font, 4096);
    EXPECT_EQ(buttons[0].colour, Nearest_RGB_Color(130, 130, 130));
    EXPECT_EQ(Message_Mode(), 0); // asking leaves the mode alone
}

TEST_F(ScreenWindow, ButtonWithItsOwnText) {
    Open_Message_Topic();
    Message_Collect("Erste Zeile");
    Message_Collect("Zweite Zeile");
    window_clicks = 1;
    EXPECT_EQ(Show_Topic_With_Button("Verstanden"), 1);
    const auto b = Window_Buttons();
    EXPECT_EQ(Show_Topic_With_Button("Verstanden"), 0);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].text, "Verstanden");
    EXPECT_EQ(b[0].y, 77); // lines at 20 and 36, next line 52, + 25
}

// ---- report ----

// The topic goes into the report as text list 4: each line bold, without its control
// pairs and its line feed, printed as wide as its widest line (the report library's
// tests check the block it writes).
TEST(MessageReport, TopicBecomesTextListFourPrintedAsWideAsItsWidestLine) {
    static std::vector<std::string> entries;
    static double width = 0;
    entries.clear();
    Set_Lqt_Text_List_Printer([](FILE*, int index, double width_cm) {
        for (int i = 0; i < Lqt_Text_List_Size(static_cast<unsigned>(index)); ++i)
            entries.push_back(Lqt_Text_List_Entry(static_cast<unsigned>(index), i));
        width = width_cm;
    });
    const int topic = Open_Message_Topic();
    Message_Fehler(2, "Datei fehlt");
    Message_Collect("%s", "Wert 100% erreicht");
    Print_Message_Topic(nullptr);
    Close_Message_Topic(topic);
    Set_Lqt_Text_List_Printer(nullptr);
    Lqt_Text_List_Reset();
    EXPECT_EQ(entries, (std::vector<std::string>{"\xCE" "bFEHLER: Datei fehlt!", "\xCE" "bWert 100% erreicht"}));
    EXPECT_EQ(width, -1);
}

// ---- without a window ----

TEST(MessagesWithoutWindow, TheConsoleShowsAndQuestionsTakeTheirDefault) {
    platform::Set_Test_Mode(false); // no recording, no script, no window handlers
    Open_Message_Topic();
    Message_Collect("Weiter rechnen?");
    testing::internal::CaptureStdout();
    Message_Printf("^bHinweis");
    const int yes = Ask_Topic_Yes();
    const int no = Ask_Topic_No();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Hinweis\nWeiter rechnen?\n-> Ja\nWeiter rechnen?\n-> Nein\n");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
}

TEST(MessagesWithoutWindow, WithoutTheSheetsScreenTextGoesToTheConsole) {
    Set_Message_Screen_Routines(nullptr);
    const int t = Open_Message_Topic();
    Set_Message_Topic_Title(t, "Titel");
    Message_Collect("^bfett");
    testing::internal::CaptureStdout();
    Message_Printf_Mode(4, "^bdirekt");
    EXPECT_EQ(Ask_Dont_Show_Again(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "direkt\nTitel\nfett\n");
    EXPECT_TRUE(Recorded_Calls_Of("Run_Mask_Dialog_with_Registers").empty());
}

TEST(MessagesWithoutWindow, TheScreenWindowWithoutAWindowSideEndsAtOnce) {
    Install_Message_Screen_Window();
    platform::Set_Test_Mode(false);
    const int t = Open_Message_Topic();
    Set_Message_Topic_Title(t, "Titel");
    Message_Collect("a" CT_BYTE_INLINE_CODE "bb" CT_BYTE_INLINE_CODE "rc"_ct);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Ask_Dont_Show_Again(), 1); // nobody to ask: the window counts as closed
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Mask_Dialog_Depth(), 0);
}
