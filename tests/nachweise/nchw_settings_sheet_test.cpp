// Scripted runs of the general settings sheet: which sections it shows, what OK stores,
// the standard values the boxes force, and cancel.
#include "nchw_settings_sheet.h"

#include "core_charset.h"
#include "nchw_sheet_fixture.h"

namespace {

class NchwSettingsSheet : public NchwSheetFresh {
protected:
    // The sections' area: the view area the sheet made.
    static SCROLLABLE_VIEW_AREA* Area(int* index = nullptr) {
        for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a)
            if (SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a); slot && slot->handle >= 0) {
                if (index) *index = a;
                return slot;
            }
        return nullptr;
    }
    static std::vector<std::string> Texts_Of_Area() {
        std::vector<std::string> out;
        for (SVA_ELEMENT* e = Area()->first; e; e = e->next)
            if (e->kind == SVA_TEXT) out.push_back(e->text);
        return out;
    }
    static bool Shows(const std::string& text) {
        const auto texts = Texts_Of_Area();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // A press of a person on the element: the sheet's area code with the mouse there.
    static std::function<int()> Press(int kind, const std::string& text, int dx = 2, int dy = -3) {
        return [kind, text, dx, dy] {
            int index = 0;
            SCROLLABLE_VIEW_AREA* a = Area(&index);
            int ox = 0, oy = 0;
            Get_Screen_Origin_of_Scrollable_View_Area(index, &ox, &oy);
            const SVA_ELEMENT* target = nullptr;
            for (SVA_ELEMENT* e = a->first; e; e = e->next)
                if (e->kind == kind && e->text && text == e->text) target = e;
            EXPECT_NE(target, nullptr) << text;
            if (!target) return 2;
            M_LEFT = 1;
            M_XPOS = ox + target->x1 - a->scroll_x + dx;
            M_YPOS = oy + target->y1 - a->scroll_y + dy;
            return 3;
        };
    }
};

TEST_F(NchwSettingsSheet, SettingsWordZeroOpensNothing) {
    Nchw_Globals.settings_word = 0;
    Nachweis_Settings_Sheet();
    EXPECT_TRUE(platform::Recorded_Calls_Of("Define_Prop_Sheet").empty());
}

// With the default settings word 31 the Eurocode section is absent, and OK stores
// automatic rules for no situation.
TEST_F(NchwSettingsSheet, DefaultSectionsAndOkWithoutTheEurocodeSection) {
    Nchw_Globals.auto_extr = 5;
    platform::Script_Sheet_Turn([] {
        for (const char* heading : {"Höhe über NN:"_ct, "Holzbau", "DIN 18800 (Stahlbau):", "DIN 1045-1 (Stahlbeton):",
                                    "DIN 1052:2008 (Holzbau)", "DIN 1055-100"})
            EXPECT_TRUE(Shows(heading)) << heading;
        EXPECT_FALSE(Shows("Tragfähigkeitsnachweise nach Eurocode"_ct));
        EXPECT_TRUE(Shows("Das Bauwerk wird erstellt"));               // height: open
        EXPECT_FALSE(Shows("Bei Nachweisen nach DIN 18800 werden die"));  // DIN 18800: closed
        return 1;
    });
    Nachweis_Settings_Sheet();
    EXPECT_EQ(Nchw_Globals.auto_extr, 0);
    EXPECT_EQ(platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args[6], "Allgemeine Nachweiseinstellungen");
}

// In Eurocode mode without verifications the sheet starts with the persistent,
// accidental and earthquake rules on: auto_extr is 11 even when it is cancelled.
TEST_F(NchwSettingsSheet, EurocodeModeWithoutVerificationsEvenWhenCancelled) {
    Nchw_Globals.settings_word = 63;
    Nchw_Globals.auto_extr = 0;
    platform::Script_Sheet_Turn([] {
        EXPECT_TRUE(Shows("Tragfähigkeitsnachweise nach Eurocode"_ct));
        int on = 0;
        for (SVA_ELEMENT* e = Area()->first; e; e = e->next)
            if (e->kind == SVA_CHECK_BUTTON && e->value) on += *e->value;
        EXPECT_EQ(on, 3);
        return 2;
    });
    Nachweis_Settings_Sheet();
    EXPECT_EQ(Nchw_Globals.auto_extr, 11);
}

// The modification factors on "standard" follow the service class: class 3 gives kdef
// 2.0 and kmod 0.5 for permanent loads, class 2 kdef 0.8 with the values of class 1.
TEST_F(NchwSettingsSheet, StandardValuesOfServiceClassesThreeAndTwo) {
    const double class3[5] = {0.5, 0.55, 0.65, 0.7, 0.9}, class2[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    struct Class_ {
        int index;
        double kdef;
        const double* kmod;
    };
    for (const Class_& c : {Class_{2, 2.0, class3}, Class_{1, 0.8, class2}}) {
        Nchw_Globals.service_class = c.index;
        Nchw_Globals.kmod_standard = 1;
        Nchw_Globals.kdef = 9;
        Nchw_Globals.gamma_m[1] = 7;
        platform::Script_Sheet_Turn([] { return 1; });
        Nachweis_Settings_Sheet();
        EXPECT_EQ(Nchw_Globals.kdef, c.kdef) << c.index;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Nchw_Globals.kmod[i], c.kmod[i]) << c.index << " " << i;
        EXPECT_EQ(Nchw_Globals.gamma_m[1], 1.0);  // the material factors on "standard" too
    }
}

// Opening the DIN 18800 section and choosing "gemäß DIN 1055-100" stores steel_rule 1;
// the open section stays open for the next opening.
TEST_F(NchwSettingsSheet, SteelRuleAndSectionsThatStayOpen) {
    platform::Script_Sheet_Turn(Press(SVA_TEXT, "DIN 18800 (Stahlbau):", 2, -3));
    platform::Script_Sheet_Turn(Press(SVA_RADIO_BUTTON, "gemäß DIN 1055-100"_ct));
    platform::Script_Sheet_Turn([] { return 1; });
    Nachweis_Settings_Sheet();
    EXPECT_EQ(Nchw_Globals.steel_rule, 1);
    platform::Script_Sheet_Turn([] {
        EXPECT_TRUE(Shows("Bei Nachweisen nach DIN 18800 werden die"));
        return 2;
    });
    Nachweis_Settings_Sheet();
}

// Cancel stores nothing.
TEST_F(NchwSettingsSheet, CancelChangesNothing) {
    const NCHW_GLOBALS before = Nchw_Globals;
    platform::Script_Sheet_Turn(Press(SVA_RADIO_BUTTON, "über NN + 1000m"_ct));
    platform::Script_Sheet_Turn([] { return 2; });
    Nachweis_Settings_Sheet();
    EXPECT_EQ(Nchw_Globals.snow_above_1000, before.snow_above_1000);
    EXPECT_EQ(Nchw_Globals.steel_rule, before.steel_rule);
    EXPECT_EQ(Nchw_Globals.auto_extr, before.auto_extr);
}

} // namespace
