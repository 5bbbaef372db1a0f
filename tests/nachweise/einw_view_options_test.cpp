// The sheets "Darstellungsoptionen" and "Bezeichnungen der alternativen Gruppen": what
// they offer, OK and cancel, and how a group's name is trimmed and shortened.
#include <cstring>

#include "core_charset.h"
#include "einw_model_fixture.h"
#include "einw_pages_fixture.h"
#include "einw_view_options.h"

namespace {

using EinwViewOptions = EinwPages;
using EinwGroupNames = EinwPages;

// The rectangle of the sheet defined last.
std::vector<int> Last_Sheet_Rect() {
    // The recorded arguments are text, so the four edges are converted back to numbers, in the
    // order left, top, right, bottom. At least one sheet must have been defined before, because
    // back() on an empty list is undefined.
    const auto defs = platform::Recorded_Calls_Of("Define_Prop_Sheet");
    const auto& a = defs.back().args;
    return {std::stoi(a[0]), std::stoi(a[1]), std::stoi(a[2]), std::stoi(a[3])};
}

TEST_F(EinwViewOptions, TwoStandardsOfferedAndTheChoiceTakenOnOk) {
    Einw_Model_Fixture m;
    int norms[] = {0, 5};
    EINW_ARGS args = Einw_Args_With_Norms(norms, 2);
    // The variable holds the standard itself and not its place in the list. 5 stands at index 1 of
    // norms, so the sheet must preselect 1, and picking entry 0 must store norms[0], which is 0.
    Einw_View_Standard = 5;
    Set_Einw_Manager_Args(&args);
    Set_Einw_Kind_Button_Texts(0);
    Edit_Einwirkung_Page(m.a2);
    // The page is opened under standard 5, where the third kind button is blank. This fixes the
    // state before the sheet, so that the text expected after OK can only come from a refresh.
    EXPECT_EQ(E(EINW_CODE_ACTION_KIND, 2).text, " ");
    std::vector<std::string> offered;
    int preselected = -1;
    // The turn is queued before the sheet opens and runs while the sheet waits for input. It
    // writes to the locals by reference, which works because the sheet is run within this test. If
    // the turn never ran, offered would stay empty and the comparison below would fail.
    platform::Script_Sheet_Turn([&] {
        // The list is found by its kind and sheet, since its element number is not known here. The
        // check of the sheet number keeps out lists that belong to the page underneath.
        for (const auto& [number, e] : platform::Elements())
            if (e.kind == platform::Element_Kind::Stringlist && e.sheet == platform::Current_Sheet()->number) {
                for (const auto& entry : e.entries) offered.push_back(entry.text);
                preselected = *e.value;
                platform::Script_Sheet_Edit(number, "0");
            }
        EXPECT_EQ(platform::Current_Sheet()->title, "Darstellungsoptionen");
        EXPECT_EQ(platform::Current_Sheet()->break_code, EINW_SHEET_CANCEL);
        EXPECT_NE(platform::Sheet_Element_of_Code(EINW_SHEET_OK, 0), -1);
        EXPECT_NE(platform::Sheet_Element_of_Code(EINW_SHEET_CANCEL, 0), -1);
        return EINW_SHEET_OK;
    });
    Einw_View_Options_Sheet();
    EXPECT_EQ(offered, (std::vector<std::string>{"DIN 1055-100 bzw. Eurocode", "DIN 1072 bzw. Brückenbau"_ct}));
    EXPECT_EQ(preselected, 1);
    EXPECT_EQ(Einw_View_Standard, 0);
    // The shown action page came back with the texts of the new standard.
    EXPECT_EQ(Einw_Current.einwirkung, m.a2);
    EXPECT_EQ(E(EINW_CODE_ACTION_KIND, 2).text, "Flüssigkeitsdruck/Maschinenlasten"_ct);
    EXPECT_EQ(Activity(EINW_CODE_ACTION_CATEGORY, 0), 1);
    const std::vector<int> r = Last_Sheet_Rect();
    EXPECT_EQ(r[2] - r[0], 254);
    EXPECT_EQ(r[3] - r[1], 189);
    const auto help = platform::Recorded_Calls_Of("Add_Help_to_PS");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].args[5], "XEINW_VIEW");
}

// Every turn edits the list before it answers, so a value still at 3 shows that the edit is
// dropped and not merely absent. The turns are used up in order across both openings of the sheet.
TEST_F(EinwViewOptions, CancelAndTheCloseButtonChangeNothing) {
    Einw_View_Standard = 3;
    for (int code : {EINW_SHEET_CANCEL, 77, EINW_SHEET_CANCEL}) {
        // The code is captured by value because the loop variable is gone by the time the turn
        // runs.
        platform::Script_Sheet_Turn([code] {
            for (const auto& [number, e] : platform::Elements())
                if (e.kind == platform::Element_Kind::Stringlist && e.sheet == platform::Current_Sheet()->number)
                    platform::Script_Sheet_Edit(number, "5");
            return code;
        });
    }
    Einw_View_Options_Sheet();  // 77 is no code of the sheet: it waits on
    EXPECT_EQ(Einw_View_Standard, 3);
    Einw_View_Options_Sheet();
    EXPECT_EQ(Einw_View_Standard, 3);
}

TEST_F(EinwViewOptions, ReopensWhereTheUserLeftIt) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    platform::Script_Sheet_Turn([] {
        platform::Set_Sheet_Displacement(*platform::Current_Sheet(), 40, -30);
        return EINW_SHEET_CANCEL;
    });
    Einw_View_Options_Sheet();
    EXPECT_EQ(Last_Sheet_Rect(), (std::vector<int>{cx - 127, cy - 95, cx + 127, cy + 94}));
    platform::Script_Answer("Edit_Prop_Sheet", EINW_SHEET_CANCEL);
    Einw_View_Options_Sheet();
    // The displacement of 40 and -30 is added to both corners: cx - 127 + 40 gives cx - 87, and cy
    // - 95 - 30 gives cy - 125. The size stays 254 by 189.
    EXPECT_EQ(Last_Sheet_Rect(), (std::vector<int>{cx - 87, cy - 125, cx + 167, cy + 64}));
}

// ---- group names ----

struct Measured {
    // The measurer is shared by the whole platform layer, so an instance must live as long as the
    // code that measures, and the destructor puts an empty one back. A negative or too large n
    // measures the whole text: "Wind" gives 40 with n = -1 and 20 with n = 2.
    Measured() {
        // Ten pixels a character, in every font.
        platform::Set_Text_Measurer([](const char* text, int n, int) {
            const int length = static_cast<int>(std::strlen(text));
            return 10 * (n < 0 || n > length ? length : n);
        });
    }
    ~Measured() { platform::Set_Text_Measurer({}); }
};

// Types the ten names into the sheet's name column and answers with code.
void Type_Group_Names(const std::vector<std::string>& names, int code, std::vector<std::string>* letters_seen = nullptr,
                      std::vector<std::string>* names_seen = nullptr) {
    // The names are copied into the turn, but letters_seen and names_seen are copied only as
    // pointers, so their vectors must outlive the sheet.
    platform::Script_Sheet_Turn([=] {
        for (const auto& [number, e] : platform::Elements()) {
            if (e.kind != platform::Element_Kind::Table || e.sheet != platform::Current_Sheet()->number) continue;
            EXPECT_EQ(e.columns.size(), 2u);
            EXPECT_TRUE(e.columns[0].readonly);
            EXPECT_EQ(e.columns[0].chars, 1);
            EXPECT_EQ(e.columns[1].chars, 40);
            // The rows are read before the new names are filled in, so the caller sees what the
            // sheet offered on opening.
            for (int row = 0; row < 10; ++row) {
                if (letters_seen) letters_seen->push_back(Get_Text_Column_of_Tabel(number, 0, row));
                if (names_seen) names_seen->push_back(Get_Text_Column_of_Tabel(number, 1, row));
            }
            std::vector<const char*> texts;
            // The loop must go by reference: the pointers lead into the turn's own copy of the
            // names, and a copy made for each pass would leave them dangling.
            for (const std::string& n : names) texts.push_back(n.c_str());
            Fill_Text_Column_of_Tabel(number, 1, texts.data(), static_cast<int>(texts.size()));
        }
        return code;
    });
    Edit_Altgroup_Texts_Sheet();
}

TEST_F(EinwGroupNames, TrimmedShortenedToTheirWidthAndShownOnTheLoadCasePage) {
    Measured measured;
    Set_Altgroup_Text(0, "Schnee");
    Einw_Model_Fixture m;
    m.l[1]->type = 2;
    // The page is opened before the sheet, so that the group texts checked at the end show whether
    // OK refreshes a page already on screen.
    Edit_Lastfall_Page(m.l[1]);
    std::vector<std::string> letters, shown;
    const std::string wide(40, 'W');
    Type_Group_Names({"  Wind von links  ", wide, "", "Verkehr", "", "", "", "", "", "Erdbeben"}, EINW_SHEET_OK, &letters,
                     &shown);
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    // The sheet offers the bare name, while Altgroup_Texts stores it behind its letter, as in "A:
    // Wind von links".
    EXPECT_EQ(shown[0], "Schnee");
    EXPECT_EQ(shown[1], "");
    EXPECT_STREQ(Altgroup_Texts[0], "A: Wind von links");
    // 250 pixels hold 25 characters: "B: " and 22 of the 40.
    EXPECT_EQ(std::string(Altgroup_Texts[1]), "B: " + std::string(22, 'W'));
    // An empty name still keeps its letter prefix.
    EXPECT_STREQ(Altgroup_Texts[2], "C: ");
    EXPECT_STREQ(Get_Altgroup_Text(9), "Erdbeben");
    // The load-case page shown carries the new names.
    EXPECT_EQ(E(EINW_CODE_LASTFALL_GROUP, 0).text, "A: Wind von links");
    EXPECT_EQ(E(EINW_CODE_LASTFALL_GROUP, 3).text, "D: Verkehr");
    const auto rect = Last_Sheet_Rect();
    EXPECT_EQ(rect[2] - rect[0], 386);
    EXPECT_EQ(rect[3] - rect[1], 236);
    EXPECT_EQ(platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args[6], "Bezeichnungen der alternativen Gruppen");
    EXPECT_EQ(platform::Recorded_Calls_Of("Add_Help_to_PS").back().args[5], "XEINW_ALTGROUPTEXT");
}

TEST_F(EinwGroupNames, CancelChangesNothing) {
    Set_Altgroup_Text(4, "Temperatur");
    // All ten rows are typed over, so both an empty group and a named one are shown to keep their
    // old text.
    Type_Group_Names({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, EINW_SHEET_CANCEL);
    EXPECT_STREQ(Get_Altgroup_Text(0), "");
    EXPECT_STREQ(Get_Altgroup_Text(4), "Temperatur");
}

} // namespace
