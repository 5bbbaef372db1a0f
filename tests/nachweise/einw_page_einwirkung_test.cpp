// The action page: which kind and category buttons each view standard offers and how it
// labels them, the notes, the handlers of kind, category, fatigue and load-duration
// class, and the current object the page makes.
#include <array>

#include "core_charset.h"
#include "einw_model_fixture.h"
#include "einw_pages_fixture.h"
#include "nchw_globals.h"

namespace {

using EinwActionPage = EinwPages;

using namespace einw_activity;

// Walks one model through the table. For each row it sets the view standard and the kind of a2,
// shows the page and compares the activity of every kind and category button with the row. Index k
// of a row is the button for value k + 1.
TEST_F(EinwActionPage, ButtonsByViewStandardAndKind) {
    struct Case {
        int standard, kind;
        std::array<int, 7> kinds;
        std::array<int, 11> categories;
    };
    // In these rows the kind buttons depend on the standard alone, the categories on the kind as
    // well. Under standard 0, kind 2 opens all eleven categories, kind 4 only the last three
    // (indexes 8 to 10) and kind 1 none. Standard 5 hides what it does not offer, where the other
    // standards grey it.
    const Case cases[] = {
        {0, 2, {A, A, A, A, A, A, A}, {A, A, A, A, A, A, A, A, A, A, A}},
        {0, 4, {A, A, A, A, A, A, A}, {G, G, G, G, G, G, G, G, A, A, A}},
        {0, 1, {A, A, A, A, A, A, A}, {G, G, G, G, G, G, G, G, G, G, G}},
        {1, 2, {A, A, G, G, G, A, G}, {A, A, A, G, G, G, A, A, G, G, A}},
        {1, 6, {A, A, G, G, G, A, G}, {G, G, G, G, G, G, G, G, G, G, G}},
        {2, 2, {A, A, G, G, G, A, G}, {G, G, G, G, G, G, G, G, G, G, G}},
        {3, 3, {A, A, G, A, G, G, G}, {G, G, G, G, G, G, G, G, G, G, G}},
        {4, 2, {A, A, G, G, G, G, G}, {G, G, G, G, G, G, G, G, G, G, G}},
        {5, 2, {A, A, H, H, A, A, H}, {H, H, H, H, H, H, H, H, H, H, H}},
    };
    Einw_Model_Fixture m;
    for (const Case& c : cases) {
        Einw_View_Standard = c.standard;
        // Written straight into the action, so no click handler runs. The page has to derive all
        // activities from the object when it is shown, including opening buttons again that the
        // row before had greyed.
        m.a2->kind = c.kind;
        Edit_Einwirkung_Page(m.a2);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(Activity(EINW_CODE_ACTION_KIND, k), c.kinds[k]) << "standard " << c.standard << " kind button " << k + 1;
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(Activity(EINW_CODE_ACTION_CATEGORY, i), c.categories[i])
                << "standard " << c.standard << " kind " << c.kind << " category " << i + 1;
        EXPECT_EQ(Activity(EINW_CODE_ACTION_NUMBER), A);
        // The class can be edited only while it is not computed automatically. The expectation
        // follows whichever setting a new action starts with.
        EXPECT_EQ(Activity(EINW_CODE_KLED), m.a2->kled_auto ? G : A);
    }
}

// Checks the captions alone. The rows with the text " " are buttons that the activity table above
// expects greyed or hidden under the same standard, such as category index 3 under standard 1.
TEST_F(EinwActionPage, ButtonTextsFollowTheViewStandard) {
    struct Case {
        int standard, code, index;
        const char* text;
    };
    const Case cases[] = {
        {0, EINW_CODE_ACTION_KIND, 2, "Flüssigkeitsdruck/Maschinenlasten"_ct},
        {0, EINW_CODE_ACTION_CATEGORY, 1, "Nutzlast: Versammlungs-, Verkaufsräume"_ct},
        {0, EINW_CODE_ACTION_CATEGORY, 3, "Verkehrslast: Fahrzeug bis 30 kN"},
        {1, EINW_CODE_ACTION_CATEGORY, 0, "- Wohn-, Büroräume"_ct},
        {1, EINW_CODE_ACTION_CATEGORY, 6, "Schneelasten"},
        {1, EINW_CODE_ACTION_CATEGORY, 3, " "},
        {1, EINW_CODE_ACTION_KIND, 5, "Sonderlast"},
        {3, EINW_CODE_ACTION_KIND, 2, " "},  // kind 3 has no text under DIN 1045
        {3, EINW_CODE_ACTION_KIND, 3, "Zwang"},
        {3, EINW_CODE_ACTION_KIND, 5, " "},
        {4, EINW_CODE_ACTION_KIND, 1, "veränderliche Lasten"_ct},
        {5, EINW_CODE_ACTION_KIND, 4, "Vorspannung"},
        {5, EINW_CODE_ACTION_KIND, 6, " "},
        {5, EINW_CODE_ACTION_CATEGORY, 10, " "},
    };
    for (const Case& c : cases) {
        Einw_View_Standard = c.standard;
        // No page is shown here. The call relabels the elements made in SetUp according to
        // Einw_View_Standard, so the standard must be set before it.
        Set_Einw_Kind_Button_Texts(0);
        // E dereferences the element it finds, so a row may only name a button that SetUp has
        // made.
        EXPECT_EQ(E(c.code, c.index).text, c.text) << c.standard << " " << c.code << " " << c.index;
    }
}

TEST_F(EinwActionPage, NotesOfTheViewStandards) {
    Einw_Model_Fixture m;
    struct Case {
        int standard, kind;
        std::vector<std::string> drawn;
    };
    // Drawn compares whole strings, so each entry must equal the text of one draw call exactly,
    // including the trailing blank in "eine Klassifizierung ".
    const Case cases[] = {
        {0, 2, {"Nutzlast:", "Verkehrslast:"}},
        {1, 2, {"Nutzlast", "nicht gekennzeichnete", "Einträge verhalten sich"_ct, "wie veränderliche Lasten!"_ct}},
        {2, 2, {"Einstellungen zur", "Festlegung der", "Teilsicherheitsbeiwerte", "nach DIN 18800 ist",
                "eine Klassifizierung ", "veränderlicher Lasten"_ct, "nicht erforderlich."}},
        {3, 2, {"DIN 1045 ('88)", "nach DIN 1045 ('88) ist", "nicht erforderlich."}},
        {4, 2, {"DIN 1052 ('88)", "nach DIN 1052 ('88) ist", "eine Klassifizierung "}},
        {5, 2, {"Bei den Nachweisen im Brückenbau"_ct, "nach EC2-2, FB101/102 und DIN 1072/4227", "gesteuert."}},
    };
    for (const Case& c : cases) {
        Einw_View_Standard = c.standard;
        m.a2->kind = c.kind;
        // Without clearing, a text left from an earlier row would satisfy a later one: "nicht
        // erforderlich." belongs to standard 2 and to standard 3.
        platform::Clear_Recorded_Calls();
        Edit_Einwirkung_Page(m.a2);
        for (const std::string& text : c.drawn) EXPECT_TRUE(Drawn(text)) << c.standard << ": " << text;
        EXPECT_TRUE(Drawn("Einwirkung"));
        EXPECT_TRUE(Drawn("   (Nummer und Bezeichnung)"));
        EXPECT_TRUE(Drawn("KLED:"));
    }
    // Works because the record was last cleared before the page of the final row and so holds only
    // that page's texts.
    EXPECT_FALSE(Drawn("Nutzlast:"));  // under standard 5
    // The labels of standard 0 are black for a variable action, grey for any other.
    Einw_View_Standard = 0;
    // a2 still has kind 2 from the last row. Drawn_Colour returns the colour of the latest
    // drawing, so the two pages can be compared without clearing the record in between.
    Edit_Einwirkung_Page(m.a2);
    EXPECT_EQ(Drawn_Colour("Verkehrslast:"), BLACK_CI);
    Edit_Einwirkung_Page(m.a1);
    EXPECT_EQ(Drawn_Colour("Verkehrslast:"), Nearest_Color_Index(140, 140, 140));
    // Standard 1 greys its label for permanent and special loads only.
    Einw_View_Standard = 1;
    m.a2->kind = 4;
    Edit_Einwirkung_Page(m.a2);
    EXPECT_EQ(Drawn_Colour("Nutzlast"), BLACK_CI);
    m.a2->kind = 6;
    Edit_Einwirkung_Page(m.a2);
    EXPECT_EQ(Drawn_Colour("Nutzlast"), Nearest_Color_Index(140, 140, 140));
}

TEST_F(EinwActionPage, ShowingMakesTheActionCurrentAndSaysWhetherItMayGo) {
    Einw_Model_Fixture m;
    // Gives the action page something to replace: the load case is current first, and afterwards
    // its pointer must be null and its id -1.
    Edit_Lastfall_Page(m.l[1]);
    Edit_Einwirkung_Page(m.a2);
    EXPECT_EQ(Einw_Current.einwirkung, m.a2);
    EXPECT_EQ(Einw_Current.lastfall, nullptr);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), m.a2->id);
    EXPECT_EQ(Get_Current_Lastfall_Id(), -1);
    EXPECT_EQ(Get_Current_Imperf_Id(), -1);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 1);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_NAME), H);  // the load-case page went
    EXPECT_STREQ(platform::Find_Element(El(EINW_CODE_ACTION_NAME))->buffer, m.a2->name);

    EINW_ARGS args = EINW_ARGS_DEFAULT;
    // Locks a single id. Deleting is refused for a2 and stays allowed for a1. The page is shown
    // again after each change of the arguments, before delete_allowed is read.
    args.flags = EINW_ARGS_LOCKED_IDS;
    args.locked_action_id = m.a2->id;
    Set_Einw_Manager_Args(&args);
    Edit_Einwirkung_Page(m.a2);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 0);
    Edit_Einwirkung_Page(m.a1);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 1);
    // The locked id is still filled in, but its flag is gone. That a1, deletable a moment ago, may
    // no longer go therefore comes from the new flag.
    args.flags = EINW_ARGS_NO_NEW_ACTION;
    Set_Einw_Manager_Args(&args);
    Edit_Einwirkung_Page(m.a1);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 0);

    Hide_Einwirkung_Page();
    EXPECT_EQ(Einw_Current.einwirkung, nullptr);
    EXPECT_EQ(Activity(EINW_CODE_ACTION_KIND, 0), H);
}

TEST_F(EinwActionPage, KindChangeGreysCategoriesAndRecomputesTheClass) {
    Einw_Model_Fixture m;
    Einw_View_Standard = 0;
    m.a2->kled_auto = 1;
    // A value other than the expected 0, so that the recomputation after the click shows.
    m.a2->kled = 2;
    Edit_Einwirkung_Page(m.a2);
    // Click passes a button index and the handler stores index + 1, so button 0 gives kind 1. The
    // edit goes through the sheet and Einw_Page_Event, as a person's would.
    Click(EINW_CODE_ACTION_KIND, 0);  // "ständige Lasten"
    EXPECT_EQ(m.a2->kind, 1);
    EXPECT_EQ(m.a2->kled, 0);  // ständig
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Activity(EINW_CODE_ACTION_CATEGORY, i), G) << i;
    EXPECT_EQ(*E(EINW_CODE_KLED).value, 0);
    EXPECT_EQ(Activity(EINW_CODE_KLED), G);
    EXPECT_TRUE(Messages().empty());
    // Without the automatic class the class stays.
    m.a2->kled_auto = 0;
    // The kind is 1 at this point, so the next click is a real change to 2. With the automatic
    // class off it must leave the 3 alone.
    m.a2->kled = 3;
    Edit_Einwirkung_Page(m.a2);
    Click(EINW_CODE_ACTION_KIND, 1);
    EXPECT_EQ(m.a2->kind, 2);
    EXPECT_EQ(m.a2->kled, 3);
}

TEST_F(EinwActionPage, SpecialAndEarthquakeKindsWarnUnderTheNewStandards) {
    Einw_Model_Fixture m;
    struct Case {
        int standard, button;
        const char* first_line;  // null: no message
    };
    const Case cases[] = {
        {0, 5, "Sonderlasten sind der Untersuchung"},
        {1, 5, "Sonderlasten sind der Untersuchung"},
        {2, 5, "Sonderlasten sind der Untersuchung"},
        {0, 6, "Erdbebenlasten sind der Untersuchung"},
        {5, 5, nullptr},  // the bridge standard offers special loads without the note
    };
    for (const Case& c : cases) {
        Einw_View_Standard = c.standard;
        // Back to an ordinary kind, so that each row's click changes the kind again.
        m.a2->kind = 2;
        Edit_Einwirkung_Page(m.a2);
        // Cleared after the page is shown and before the click, so the counts of messages and
        // symbols below cover this click only.
        platform::Clear_Recorded_Calls();
        Click(EINW_CODE_ACTION_KIND, c.button);
        EXPECT_EQ(m.a2->kind, c.button + 1);
        const auto messages = Messages();
        if (!c.first_line) {
            EXPECT_TRUE(messages.empty()) << c.standard;
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << c.standard;
        ASSERT_EQ(messages[0].size(), 8u);
        EXPECT_EQ(messages[0][0], c.first_line);
        EXPECT_EQ(messages[0][2], " ");
        EXPECT_EQ(messages[0][7], c.button == 5 ? "außergewöhnliche Bemessungssituation!"_ct : "Erdbebenbemessungssituation!");
        const auto symbol = platform::Recorded_Calls_Of("Set_Message_Symbol");
        ASSERT_EQ(symbol.size(), 1u);
        EXPECT_EQ(symbol[0].args, (std::vector<std::string>{"2", "0", "0", "0"}));
        EXPECT_EQ(m.a2->kled, 4);  // sehr kurz, automatically
    }
}

TEST_F(EinwActionPage, CategoryFatigueAndLoadDurationClass) {
    Einw_Model_Fixture m;
    Einw_View_Standard = 0;
    m.a2->kled_auto = 1;
    Edit_Einwirkung_Page(m.a2);
    Click(EINW_CODE_ACTION_CATEGORY, 6);  // snow
    EXPECT_EQ(m.a2->category, 7);
    EXPECT_EQ(Einw_Manager_State().last_category, 7);
    // The class for snow depends on a setting outside the page: 2 if the function says yes,
    // otherwise 3. Asking the same function keeps the check valid for both.
    EXPECT_EQ(m.a2->kled, Nchw_Snow_Above_1000() ? 2 : 3);
    Click(EINW_CODE_ACTION_CATEGORY, 2);  // storage: lang
    EXPECT_EQ(m.a2->kled, 1);

    // Switching the automatic class off opens the class field, which the typed "4" below needs.
    Type(EINW_CODE_KLED_AUTO, "0");
    EXPECT_EQ(m.a2->kled_auto, 0);
    EXPECT_EQ(Activity(EINW_CODE_KLED), A);
    Type(EINW_CODE_KLED, "4");
    EXPECT_EQ(m.a2->kled, 4);
    Click(EINW_CODE_ACTION_CATEGORY, 7);  // wind: the class stays without "auto"
    EXPECT_EQ(m.a2->kled, 4);
    // Switching it on again recomputes at once from the current category, 8 after the click on
    // index 7: the typed 4 becomes 3 and the field is greyed.
    Type(EINW_CODE_KLED_AUTO, "1");
    EXPECT_EQ(m.a2->kled, 3);  // wind: kurz
    EXPECT_EQ(Activity(EINW_CODE_KLED), G);

    m.a2->fatigue = 1;
    Type(EINW_CODE_ACTION_FATIGUE, "0");
    EXPECT_EQ(m.a2->fatigue, 0);
}

TEST_F(EinwActionPage, HelpButtonsExplainTheOptions) {
    Einw_Model_Fixture m;
    Edit_Einwirkung_Page(m.a1);
    Click(EINW_CODE_FATIGUE_HELP, 0);
    Click(EINW_CODE_KLED_HELP, 0);
    // Titles and message lines are recorded by separate calls and are matched by order: entry 0
    // belongs to the fatigue help, entry 1 to the class help.
    const auto titles = platform::Recorded_Calls_Of("Set_Message_Title");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].args[0], "Ermüdungsrelevanz nach Eurocode 2"_ct);
    EXPECT_EQ(titles[1].args[0], "Klasse der Lasteinwirkungsdauer");
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].size(), 6u);
    EXPECT_EQ(messages[0][5], "zur Ermüdung führenden Einwirkungen gehört."_ct);
    EXPECT_EQ(messages[1], (std::vector<std::string>{"Die Festlegung ist nur für den Tragfähigkeitsnachweis"_ct,
                                                      "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
                                                      "Ordnen Sie der aktuell ausgewählten Einwirkung die"_ct,
                                                      "Klasse der Lasteinwirkungsdauer (KLED) zu."}));
}

TEST_F(EinwActionPage, WithoutTheOptionsThePageHasNoFatigueOrClassElements) {
    // SetUp has already made the elements with both options on. They are forgotten and the sheet
    // is reset, then the options are switched off before the elements are made again, since
    // creation decides which exist.
    Forget_Einw_Page_Elements();
    platform::Reset_Prop_Sheets();
    Set_Einw_Fatigue_Option(0);
    Set_Einw_KLED_Option(0);
    Define_Prop_Sheet(0, 0, 630, 530, 1, 0, "x", 20, 1);
    Create_Einwirkung_Page_Elements(333, 71);
    EXPECT_EQ(El(EINW_CODE_ACTION_FATIGUE), -1);
    EXPECT_EQ(El(EINW_CODE_KLED), -1);
    EXPECT_EQ(El(EINW_CODE_KLED_HELP), -1);
    EXPECT_NE(El(EINW_CODE_ACTION_KIND, 6), -1);
    // El returns -1 where a code has no element of that index, so this pair of checks fixes the
    // number of kind buttons at seven.
    EXPECT_EQ(El(EINW_CODE_ACTION_KIND, 7), -1);  // seven kinds
    EXPECT_NE(El(EINW_CODE_ACTION_CATEGORY, 10), -1);
    Einw_Model_Fixture m;
    platform::Clear_Recorded_Calls();
    Edit_Einwirkung_Page(m.a1);
    // The label goes with its elements: with the options on, the notes test finds it under each
    // standard.
    EXPECT_FALSE(Drawn("KLED:"));
}

// The caption "Verkehrslast:" stands in the gap between the storage button above it and
// the first vehicle button below it: its letters (11 pixels above the baseline in the
// 12-pixel font) start at least one button row (16 pixels) below the storage button's top,
// and its baseline lies above the vehicle button's top. It stood at 252, 26 pixels below
// the storage button at 226: its letters reached into that button's circle.
TEST_F(EinwActionPage, TrafficCaptionStandsBetweenItsButtons) {
    Einw_Model_Fixture m;
    Einw_View_Standard = 0;
    m.a2->kind = 2;
    platform::Clear_Recorded_Calls();
    Edit_Einwirkung_Page(m.a2);
    int caption = -1;
    // In the recorded call argument 1 is the vertical position of the baseline and argument 2 the
    // text. The -1 set before remains if the caption was not drawn.
    for (const platform::Recorded_Call& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS"))
        if (c.args[2] == "Verkehrslast:") caption = std::stoi(c.args[1]);
    ASSERT_GE(caption, 0);
    // The third and fourth category buttons: storage rooms, vehicles up to 30 kN.
    const platform::Element* storage = platform::Find_Element(platform::Sheet_Element_of_Code(EINW_CODE_ACTION_CATEGORY, 2));
    const platform::Element* vehicle = platform::Find_Element(platform::Sheet_Element_of_Code(EINW_CODE_ACTION_CATEGORY, 3));
    ASSERT_NE(storage, nullptr);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(storage->text, "Nutzlast: Lagerräume"_ct);
    EXPECT_EQ(vehicle->text, "Verkehrslast: Fahrzeug bis 30 kN");
    // Positions grow downwards. With the storage button at 226 the letters must start at 242 or
    // lower, so the baseline must be at least 253; 252 would give 241 and fail.
    EXPECT_GE(caption - 11, storage->y1 + 16);
    EXPECT_LE(caption, vehicle->y1);
}

} // namespace
