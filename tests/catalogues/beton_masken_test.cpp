// Input masks of the concrete grades and reinforcing steels, scripted: panel heights
// by the chosen entry and the link mode, the parameter panels with their scaled fields,
// the two parameter dialogs, and the bar-area sheet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "beton_masken.h"
#include "colours.h"
#include "core_charset.h"
#include "mask_dialog.h"
#include "mask_helpers.h"
#include "mask_tables.h"
#include "mouse_keys.h"
#include "screen_draw.h"
#include "platform_record.h"
#include "prop_sheet.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "view_area.h"

using Args = std::vector<std::string>;

namespace {

std::vector<Args> Calls(const char* name) {
    std::vector<Args> out;
    for (const auto& c : platform::Recorded_Calls_Of(name)) out.push_back(c.args);
    return out;
}

std::vector<SVA_ELEMENT*> Elements(int area) {
    std::vector<SVA_ELEMENT*> out;
    for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) out.push_back(e);
    return out;
}

// The number field that edits value, or null.
SVA_ELEMENT* Field_Of(int area, const double* value) {
    for (SVA_ELEMENT* e : Elements(area))
        if (e->kind == SVA_FLOAT_FIELD && e->number == value) return e;
    return nullptr;
}

SVA_ELEMENT* First_Of_Kind(int area, int kind) {
    for (SVA_ELEMENT* e : Elements(area))
        if (e->kind == kind) return e;
    return nullptr;
}

// The screen size the cases set, given back afterwards (other cases rely on it).
struct Screen {
    int x = NPIXEL_X, y = NPIXEL_Y;
    ~Screen() {
        NPIXEL_X = x;
        NPIXEL_Y = y;
    }
};

void Reset() {
    Free_All_Scrollable_View_Areas();
    platform::Reset_Window_Library();
    platform::Clear_Recorded_Calls();
    platform::Clear_Scripted_Answers();
    Set_Beton_Link_Modus(0);
}

// A sheet on a 1024 x 768 screen with one area, the current mask area; the view's
// top-left is the screen point (10, 20).
class Beton_Maske : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        Define_Prop_Sheet(0, 0, 700, 600, 1, 0, "Test", 10, 1);
        area = Create_Scrollable_View_Area(10, 20, 690, 590, 0, 1);
        ASSERT_EQ(area, 0);
        Begin_Mask_Area(area);
        liste = Beton_Liste(1, 0x2 | 0x4);
        stahl = Betonstahl_Liste(1);
        Beton_Init(&beton, 3, 0, 2200);
        Betonstahl_Init(&stahl_guete, 0);
    }
    void TearDown() override {
        Liste_Freigeben(liste);
        Liste_Freigeben(stahl);
        Reset();
    }
    void Neu() {
        Clear_Scrollable_View_Area(area);
        Begin_Mask_Area(area);
    }
    Screen screen;
    int area = -1;
    BETON_LISTE* liste = nullptr;
    BETON_LISTE* stahl = nullptr;
    BETON_GUETE beton{};
    BETONSTAHL_GUETE stahl_guete{};
};

} // namespace

TEST_F(Beton_Maske, ConcretePanelHeightByTheEntryAndTheLinkMode) {
    const int frei = Liste_Position(liste, 20, BETON_ATTR_FREI);
    const int lc30 = Liste_Position(liste, 9, BETON_ATTR_LEICHT);
    const int c30 = Liste_Position(liste, 9, 0);
    ASSERT_STREQ(Liste_Text(liste, lc30), "LC30/33");
    ASSERT_STREQ(Liste_Text(liste, c30), "C30/37");
    struct Case {
        int position, link, alpha_flag, height;
        const char* what;
    };
    const Case cases[] = {
        {frei, 0, 0, 183, "frei: the parameter panel"},
        {frei, 1, 0, 23, "frei: the link"},
        {lc30, 0, 0, 23, "lightweight: the density row"},
        {lc30, 0, 1, 46, "lightweight: density and alpha"},
        {c30, 0, 0, 0, "normal: nothing"},
        {c30, 0, 1, 23, "normal: alpha"},
    };
    for (const Case& c : cases) {
        Neu();
        Set_Beton_Link_Modus(c.link);
        liste->flag = c.alpha_flag ? 0x8 : 0;
        int position = c.position;
        EXPECT_EQ(Beton_Auswahl_Panel(area, 100, 40, &beton, liste, &position), c.height) << c.what;
    }
    // The parameter panel of "frei" at (100 - 75, 40 - 34): its picture box.
    Neu();
    Set_Beton_Link_Modus(0);
    int position = frei;
    Beton_Auswahl_Panel(area, 100, 40, &beton, liste, &position);
    const SVA_ELEMENT* bild = First_Of_Kind(area, SVA_PICTURE_FILE);
    ASSERT_NE(bild, nullptr);
    EXPECT_STREQ(bild->text, "tools\\dazir_fcd.bmp");
    EXPECT_EQ((std::vector<int>{bild->x1, bild->y1, bild->x2, bild->y2}), (std::vector<int>{225, 6, 445, 198}));
    // The density row of a lightweight class: the field at x, clamped to 500 .. 2200.
    Neu();
    position = lc30;
    beton.rho = 2500;
    Beton_Auswahl_Panel(area, 100, 40, &beton, liste, &position);
    const SVA_ELEMENT* dichte = Field_Of(area, &beton.rho);
    ASSERT_NE(dichte, nullptr);
    EXPECT_EQ(dichte->x1, 107);
    EXPECT_EQ(dichte->y1, 63);
    Clamp_Registered_Mask_Value(&beton.rho);
    EXPECT_DOUBLE_EQ(beton.rho, 2200.0);
}

TEST_F(Beton_Maske, APositionOnASeparatorMovesToTheEntryAbove) {
    // Positions: 0 separator, 1..15 normal classes, 16 separator, 17..27 lightweight.
    ASSERT_NE(liste->attributes[16] & BETON_ATTR_TRENNER, 0);
    int position = 16;
    Beton_Auswahl_Panel(area, 100, 40, &beton, liste, &position);
    EXPECT_EQ(position, 15);
    position = 0; // a separator at the top stays
    Beton_Auswahl_Zeile(20, 40, liste, &position);
    EXPECT_EQ(position, 0);
    int stahl_position = 3; // the separator after the old steels
    Betonstahl_Auswahl_Liste(20, 40, stahl, &stahl_position, nullptr);
    EXPECT_EQ(stahl_position, 2);
}

TEST_F(Beton_Maske, AClickOnTheLinkOpensTheDialogAtTheNextDrawing) {
    Set_Beton_Link_Modus(1);
    int position = Liste_Position(liste, 20, BETON_ATTR_FREI);
    std::strcpy(beton.name, "frei");
    beton.f_ck = 42000;
    EXPECT_EQ(Beton_Auswahl_Panel(area, 100, 40, &beton, liste, &position), 23);
    const SVA_ELEMENT* link = First_Of_Kind(area, SVA_CLICK_AREA);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->x1, 25);
    Show_Scrollable_View_Area(area);
    platform::Script_Mouse_Event(10 + link->x1 + 3, 20 + link->y1 + 3, 1);
    Get_Mouse_Event();
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_TRUE(Calls("Define_Prop_Sheet").size() == 1u); // nothing opened yet
    // The next drawing runs the dialog; confirmed, the record is the start grade.
    platform::Script_Answer("Edit_Prop_Sheet", MASK_EVENT_CONFIRM);
    Neu();
    Beton_Auswahl_Panel(area, 100, 40, &beton, liste, &position);
    const auto define = Calls("Define_Prop_Sheet");
    ASSERT_EQ(define.size(), 2u);
    EXPECT_EQ(define[1][6], "Betonparameter");
    EXPECT_STREQ(beton.name, "C25/30");
    EXPECT_DOUBLE_EQ(beton.f_ck, 25000.0);
    // Once only.
    Neu();
    Beton_Auswahl_Panel(area, 100, 40, &beton, liste, &position);
    EXPECT_EQ(Calls("Define_Prop_Sheet").size(), 2u);
}

TEST_F(Beton_Maske, SteelPanelHeightByTheEntryAndTheLinkMode) {
    // Positions: 0..2 old steels, 3 separator, 4 and 5 BSt 500, 6 separator, 7 frei.
    struct Case {
        int position, link, height;
    };
    const Case cases[] = {{7, 0, 107}, {7, 1, 23}, {4, 0, 0}, {6, 0, 0}};
    for (const Case& c : cases) {
        Neu();
        Set_Beton_Link_Modus(c.link);
        int position = c.position;
        EXPECT_EQ(Betonstahl_Auswahl_Panel(area, 20, 40, &stahl_guete, stahl, &position), c.height) << c.position;
    }
    Neu();
    Set_Beton_Link_Modus(0);
    int position = 7;
    Betonstahl_Auswahl_Panel(area, 20, 40, &stahl_guete, stahl, &position);
    const SVA_ELEMENT* bild = First_Of_Kind(area, SVA_PICTURE_FILE);
    ASSERT_NE(bild, nullptr);
    EXPECT_STREQ(bild->text, "tools\\dazir_fyk.bmp");
    EXPECT_EQ((std::vector<int>{bild->x1, bild->y1, bild->x2, bild->y2}), (std::vector<int>{240, 40, 456, 181}));
}

TEST_F(Beton_Maske, ParameterFieldsShowScaledValuesAndEcmFollowsFck) {
    beton.e_auto = 1;
    EXPECT_EQ(Beton_Parameter_Panel(area, 20, 0, &beton), 183);
    // C25/30: f_ck 25000 kN/m² shows 25 MN/m², eps_c2 -0.002 shows 2.0 per mille.
    struct Row {
        const double* value;
        double shown;
        int y;
        const char* format;
    };
    const Row rows[] = {
        {&beton.rho, 2200.0, 57, "%8.1f"},   {&beton.alpha, 0.85, 80, "%8.3f"},
        {&beton.f_ck, 25.0, 103, "%8.2f"},   {&beton.eps_c2, 2.0, 126, "%8.3f"},
        {&beton.eps_c2u, 3.5, 149, "%8.3f"}, {&beton.n, 2.0, 172, "%8.2f"},
    };
    for (const Row& r : rows) {
        const SVA_ELEMENT* f = Field_Of(area, r.value);
        ASSERT_NE(f, nullptr) << r.y;
        EXPECT_NEAR(*r.value, r.shown, 1e-9) << r.y;
        EXPECT_EQ(f->x1, 20 + 75 + 7) << r.y;
        EXPECT_EQ(f->y1, r.y) << r.y;
        EXPECT_STREQ(f->text, r.format) << r.y;
    }
    const double ecm_25 = Beton_Ecm(25000.0) * 0.001;
    EXPECT_NEAR(beton.e_cm, ecm_25, 1e-9);
    // The user types f_ck 30: the next drawing takes E_cm from 30000 kN/m², not from 30.
    beton.f_ck = 30.0;
    Neu();
    Beton_Parameter_Panel(area, 20, 0, &beton);
    EXPECT_NEAR(beton.f_ck, 30.0, 1e-12); // multiplied once only
    EXPECT_NEAR(beton.e_cm, Beton_Ecm(30000.0) * 0.001, 1e-9);
    EXPECT_GT(beton.e_cm, ecm_25);
    // While E_auto is set the modulus is read-only; the level's end gives kN/m² back.
    const SVA_ELEMENT* e = Field_Of(area, &beton.e_cm);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(*e->active, 0);
    Undo_Mask_Display_Factors(0);
    EXPECT_NEAR(beton.f_ck, 30000.0, 1e-6);
    EXPECT_NEAR(beton.eps_c2, -0.002, 1e-15);
    EXPECT_NEAR(beton.e_cm, Beton_Ecm(30000.0), 1e-6);
}

TEST_F(Beton_Maske, ScaledFieldStatesAndWidth) {
    double value = 0.0035;
    int on = 1, highlighted = -1, off = 0;
    EXPECT_EQ(Add_Scaled_Float_Field(30, 40, &value, 1000.0, 8, 3, &on), 79); // 8 x 8 + 15
    EXPECT_NEAR(value, 3.5, 1e-12);
    EXPECT_EQ(Field_Of(area, &value)->colour, Get_Mask_Text_Color());
    double second = 1.0;
    Add_Scaled_Float_Field(30, 70, &second, 1.0, 6, 2, &highlighted);
    EXPECT_EQ(Mask_Display_Factor_Count(0), 1); // factor 1 registers nothing
    EXPECT_EQ(Field_Of(area, &second)->colour, Lighten_Color_Index(Get_Mask_Text_Color(), 40.0));
    double third = 1.0;
    Add_Scaled_Float_Field(30, 100, &third, 1.0, 6, 2, &off);
    EXPECT_EQ(Field_Of(area, &third)->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(Add_Scaled_Float_Field(30, 130, &third, 1.0, 0, 2, &on), 0);
}

TEST_F(Beton_Maske, DialogsCancelToTheCallersRecordAndConfirmTheStartGrade) {
    // Content 220 x 440 and 170 x 470, margins 8, bars 33 and 27, centred on (512, 384):
    // concrete W 456, H 296: (284, 236)-(739, 531); steel W 486, H 246: (269, 261)-(754, 506).
    BETON_GUETE eigen = beton;
    std::strcpy(eigen.name, "frei");
    eigen.f_ck = 42000;
    beton = eigen;
    platform::Script_Answer("Edit_Prop_Sheet", MASK_EVENT_CANCEL);
    EXPECT_EQ(Beton_Parameter_Dialog(&beton), 0);
    EXPECT_EQ(std::memcmp(&beton, &eigen, sizeof beton), 0);
    auto define = Calls("Define_Prop_Sheet");
    ASSERT_EQ(define.size(), 2u);
    EXPECT_EQ(define[1], (Args{"284", "236", "739", "531", "1", "0", "Betonparameter", "145", "1"}));
    platform::Script_Answer("Edit_Prop_Sheet", MASK_EVENT_CONFIRM);
    EXPECT_EQ(Beton_Parameter_Dialog(&beton), 1);
    EXPECT_STREQ(beton.name, "C25/30");
    EXPECT_DOUBLE_EQ(beton.f_ck, 25000.0); // the dialog's level divided it back
    EXPECT_DOUBLE_EQ(beton.rho, 2200.0);

    BETONSTAHL_GUETE stahl_eigen = stahl_guete;
    std::strcpy(stahl_eigen.name, "frei");
    stahl_eigen.f_yk = 550000;
    stahl_guete = stahl_eigen;
    platform::Clear_Recorded_Calls();
    platform::Script_Answer("Edit_Prop_Sheet", MASK_EVENT_CANCEL);
    EXPECT_EQ(Betonstahl_Parameter_Dialog(&stahl_guete), 0);
    EXPECT_EQ(std::memcmp(&stahl_guete, &stahl_eigen, sizeof stahl_guete), 0);
    define = Calls("Define_Prop_Sheet");
    ASSERT_EQ(define.size(), 1u);
    EXPECT_EQ(define[0], (Args{"269", "261", "754", "506", "1", "0", "Stahlparameter", "145", "1"}));
    platform::Script_Answer("Edit_Prop_Sheet", MASK_EVENT_CONFIRM);
    EXPECT_EQ(Betonstahl_Parameter_Dialog(&stahl_guete), 1);
    EXPECT_STREQ(stahl_guete.name, "BSt 500 (A)");
    EXPECT_DOUBLE_EQ(stahl_guete.f_yk, 500000.0);
    // Outside a dialog the callbacks have no record.
    EXPECT_EQ(Beton_Panel_Callback(area), 0);
    EXPECT_EQ(Betonstahl_Panel_Callback(area), 0);
}

namespace {

// The bar-area sheet: its fields are coded 10 + row.
class Stabstahl : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
    }
    void TearDown() override { Reset(); }
    Screen screen;
};

// The text drawn last at the screen point.
std::string Text_At(int x, int y) {
    std::string text;
    for (const Args& a : Calls("pxText"))
        if (a[0] == std::to_string(x) && a[1] == std::to_string(y)) text = a[2];
    return text;
}

} // namespace

TEST_F(Stabstahl, TwoBarsOf20GiveTheRoundedAreaAndTheTotalSumsTheRoundedRows) {
    // Centre (512, 384): sheet (403, 219)-(620, 548); rows at 219 + 54 + 25 i.
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(16, 0), "2"); // diameter 20
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(10, 0), "3"); // diameter 6
        return 16;
    });
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    // 2 x pi/4 x 0.020² = 6.2832e-4 m² -> 0.000628 -> 6.28 cm²; 3 x pi/4 x 0.006² =
    // 0.84823e-4 -> 0.000085 -> 0.85 cm²; total 0.000628 + 0.000085 = 0.000713.
    EXPECT_NEAR(Bewehrungsflaeche_Stabstahl(), 0.000713, 1e-12);
    const auto define = Calls("Define_Prop_Sheet");
    ASSERT_EQ(define.size(), 1u);
    EXPECT_EQ(define[0], (Args{"403", "219", "620", "548", "1", "0", "Bew.fläche Stabstahl"_ct, "40", "1"}));
    EXPECT_EQ(Text_At(403 + 123, 219 + 54 + 25 * 6), "  6.28 cm²"_ct);
    EXPECT_EQ(Text_At(403 + 123, 219 + 54), "  0.85 cm²"_ct);
    EXPECT_EQ(Text_At(403 + 123, 219 + 283), "  7.13 cm²"_ct);
    EXPECT_EQ(Text_At(403 + 68, 219 + 54 + 25 * 6), "⌀ 20 ="_ct);
    // The buttons near the bottom with their comments; the mouse on the break button.
    const auto buttons = Calls("Add_Single_Button_to_PS");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(Args(buttons[0].begin(), buttons[0].begin() + 4), (Args{"415", "519", "1", "1"}));
    EXPECT_EQ(Args(buttons[1].begin(), buttons[1].begin() + 4), (Args{"582", "519", "1", "2"}));
    EXPECT_EQ(Calls("Set_Comment_to_Button_PS")[1][1], "übernehmen"_ct);
    EXPECT_EQ(Calls("Move_Mouse_Cursor_to_Button_of_PS").size(), 1u);
    EXPECT_EQ(platform::Current_Sheet(), nullptr);
    // The counts stay for the next call; a break returns -1 and keeps them.
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    EXPECT_DOUBLE_EQ(Bewehrungsflaeche_Stabstahl(), -1.0);
    EXPECT_DOUBLE_EQ(catalogues::Stabstahl_Anzahlen()[6], 2.0);
    EXPECT_DOUBLE_EQ(catalogues::Stabstahl_Anzahlen()[0], 3.0);
}

TEST_F(Stabstahl, TheSheetStaysOnTheScreenAndOpensWhereItWasLeft) {
    // A 400 x 300 screen: the sheet (91, -15)-(308, 314) moves down by 15 and the centre
    // follows to (200, 165).
    NPIXEL_X = 400;
    NPIXEL_Y = 300;
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Bewehrungsflaeche_Stabstahl();
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Bewehrungsflaeche_Stabstahl();
    const auto define = Calls("Define_Prop_Sheet");
    ASSERT_EQ(define.size(), 2u);
    EXPECT_EQ(Args(define[0].begin(), define[0].begin() + 4), (Args{"91", "0", "308", "329"}));
    EXPECT_EQ(Args(define[1].begin(), define[1].begin() + 4), (Args{"91", "0", "308", "329"}));
}
