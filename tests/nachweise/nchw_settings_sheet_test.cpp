// Scripted runs of the general settings sheet: which sections it shows, what OK stores,
// the standard values the boxes force, and cancel.
#include "nchw_settings_sheet.h"

#include "core_charset.h"
#include "nchw_sheet_fixture.h"
#include "short_edit.h"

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

// Factors typed into the timber section: a material factor γM below 1.00 (the annex
// editor's range of every γM; 0.5 was taken), a kmod above 1.1 or letters, and a
// deflection limit of 0 are refused where they are typed, with a warning that names the
// factor, its range and the value it keeps; OK stores the value kept. γM 1.00 and kmod
// 1.1 (the largest of the load-duration tables) are taken.
TEST_F(NchwSettingsSheet, FactorsOutsideTheirRangesAreRefusedWhereTyped) {
    struct Case {
        const char* label;  // the field's label, in the field's row
        const char* typed;
        std::vector<std::string> told;
        double (*stored)();  // the setting after OK
        double expected;
    };
    auto gamma_m = [] { return Nchw_Globals.gamma_m[0]; };
    auto kmod_permanent = [] { return Nchw_Globals.kmod[0]; };
    auto kmod_very_short = [] { return Nchw_Globals.kmod[4]; };
    auto deflection = [] { return Nchw_Globals.deflection_limit[0]; };
    const Case cases[] = {
        {"ständig u. vorübergehend"_ct, "-1",
         {"γM ständig u. vorübergehend:"_ct, "Der Wert -1 liegt außerhalb des zulässigen Bereichs (mindestens 1.00)."_ct,
          "Der bisherige Wert 1.30 bleibt erhalten."},
         gamma_m, 1.3},
        {"ständig u. vorübergehend"_ct, "0.5",
         {"γM ständig u. vorübergehend:"_ct, "Der Wert 0.5 liegt außerhalb des zulässigen Bereichs (mindestens 1.00)."_ct,
          "Der bisherige Wert 1.30 bleibt erhalten."},
         gamma_m, 1.3},
        {"ständig u. vorübergehend"_ct, "1", {}, gamma_m, 1.0},
        {"ständig"_ct, "5",
         {"kmod ständig:"_ct, "Der Wert 5 liegt außerhalb des zulässigen Bereichs (über 0 bis 1.1)."_ct,
          "Der bisherige Wert 0.60 bleibt erhalten."},
         kmod_permanent, 0.6},
        {"sehr kurz", "abc",
         {"kmod sehr kurz:", "Die Eingabe ist keine Zahl (zulässig: über 0 bis 1.1)."_ct,
          "Der bisherige Wert 1.10 bleibt erhalten."},
         kmod_very_short, 1.1},
        {"ständig"_ct, "1.1", {}, kmod_permanent, 1.1},
        {"w_Q,inst " CT_BYTE_LE_DECODE " l /"_ct, "0",
         {"l / n für w_Q,inst:"_ct, "Der Wert 0 liegt außerhalb des zulässigen Bereichs (über 0)."_ct,
          "Der bisherige Wert 300 bleibt erhalten."},
         deflection, 300},
    };
    // The timber section opened once stays open.
    platform::Script_Sheet_Turn(Press(SVA_TEXT, "DIN 1052:2008 (Holzbau)", 2, -3));
    platform::Script_Sheet_Turn([] { return 2; });
    Nachweis_Settings_Sheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.typed);
        Nchw_Globals = Nchw_Globals_Defaults();
        Nchw_Globals.gamma_m_standard = Nchw_Globals.kmod_standard = Nchw_Globals.deflection_standard = 0;
        platform::Script_Sheet_Turn([&c] {
            platform::Clear_Recorded_Calls();
            platform::Script_Short_Edit(c.typed, 0);
            int index = 0;
            SCROLLABLE_VIEW_AREA* a = Area(&index);
            int ox = 0, oy = 0;
            Get_Screen_Origin_of_Scrollable_View_Area(index, &ox, &oy);
            const SVA_ELEMENT* label = nullptr;
            for (SVA_ELEMENT* e = a->first; e && !label; e = e->next)
                if (e->kind == SVA_TEXT && e->text && std::string(e->text) == c.label) label = e;
            const SVA_ELEMENT* field = nullptr;
            for (SVA_ELEMENT* e = a->first; label && e && !field; e = e->next)
                if (e->kind == SVA_FLOAT_FIELD && e->y1 == label->y1) field = e;
            EXPECT_NE(field, nullptr);
            if (!field) return 2;
            // Scrolled to the field, 100 pixels below the view's top (as far as the area goes).
            int sx = 0, sy = 0;
            Inquire_Scroll_of_Scrollable_View_Area(index, &sx, &sy);
            int dx = 0, dy = field->y1 - 100 - sy;
            Scroll_Scrollable_View_Area_By(index, &dx, &dy);
            Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
            M_LEFT = 1;
            M_XPOS = ox + field->x1 - a->scroll_x + 4;
            M_YPOS = oy + field->y1 - a->scroll_y - 4;
            return 3;
        });
        std::vector<std::string> told;
        platform::Script_Sheet_Turn([&told] {
            told = Message_Lines();
            return 1;
        });
        Nachweis_Settings_Sheet();
        EXPECT_EQ(told, c.told);
        EXPECT_DOUBLE_EQ(c.stored(), c.expected);
    }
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
