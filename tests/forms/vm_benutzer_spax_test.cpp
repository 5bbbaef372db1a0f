// The panel of a user-defined SPAX screw: the values of the ASSY panel under the same
// names, without "Assy Plus" and washer kinds, with the steel beside the thread lengths.
#include <gtest/gtest.h>


#include "ui_vm_benutzer_assy.h"
#include "ui_vm_benutzer_spax.h"

#include "panel_form_check.h"
#include "screw_panel_rows.h"

namespace {

using panelform::Row;

// Checks a built form against a table, tries its washer and steel controls, and compares its names
// with those of a second panel. rows() joins its own rows with rows from shared helpers, and the
// tests of structure, texts and typed ranges read that one table. The last test builds the other
// form beside this one and looks widgets up by object name in both, so a rename in just one of the
// forms shows up there.
class SpaxFormTest : public panelform::PanelFormTest<Ui::vm_benutzer_spax> {
protected:
    std::vector<Row> rows() {
        // The prefixes end in a colon so that a position can be appended: tip +
        // "2/formLayout_3:0F" gives
        // "gb_gewinde/horizontalLayout:3/verticalLayout_3:2/formLayout_3:0F", the field in the
        // first row of that form layout.
        const std::string kinds = "gb_assy_benutzer/verticalLayout_4:1/horizontalLayout_2:1/formLayout:";
        const std::string sizes = "gb_assy_benutzer/verticalLayout_4:1/horizontalLayout_2:2/formLayout_4:";
        const std::string head = "gb_gewinde/horizontalLayout:2/verticalLayout_2:";
        const std::string tip = "gb_gewinde/horizontalLayout:3/verticalLayout_3:";
        const std::string steel = "gb_gewinde/horizontalLayout:4/verticalLayout:";
        const std::string washer = "gb_unterleg/gridLayout_3:";
        // The helpers return whole lists of rows, so the table is put together from pieces. Each
        // helper call stands directly after the layout its rows belong to, formLayout for the
        // kinds and formLayout_4 for the sizes; a new row has to go into the piece that keeps this
        // order.
        return panelform::joined({
            {
                LAYOUT(verticalLayout_5, "QVBoxLayout", "vm_benutzer_spax").spacing(0).margins(0, 0, 0, 0),
                WIDGET(gb_assy_benutzer, "QGroupBox", "vm_benutzer_spax/verticalLayout_5:1")
                    .withText("Benutzerdefiniert, alle Angaben in [mm],[°]")
                    .box(true, false, false),
                LAYOUT(verticalLayout_4, "QVBoxLayout", "gb_assy_benutzer"),
                LAYOUT(horizontalLayout_2, "QHBoxLayout", "gb_assy_benutzer/verticalLayout_4:1"),
                LAYOUT(formLayout, "QFormLayout", "gb_assy_benutzer/verticalLayout_4:1/horizontalLayout_2:1")
                    .gridSpacing(-1, 7),
            },
            panelform::screwKindRows(ui, kinds),
            {LAYOUT(formLayout_4, "QFormLayout", "gb_assy_benutzer/verticalLayout_4:1/horizontalLayout_2:2")},
            panelform::screwSizeRows(ui, sizes),
            {
                WIDGET(gb_gewinde, "QWidget", "gb_assy_benutzer/verticalLayout_4:2"),
                LAYOUT(horizontalLayout, "QHBoxLayout", "gb_gewinde").margins(0, 2, 0, 2),
                WIDGET(label, "QLabel", "gb_gewinde/horizontalLayout:1").withText("Gewindelängen"),
                LAYOUT(verticalLayout_2, "QVBoxLayout", "gb_gewinde/horizontalLayout:2"),
                WIDGET(lbl_kopf, "QLabel", head + "1").withText("Kopf").centred(),
                LAYOUT(formLayout_2, "QFormLayout", head + "2"),
                WIDGET(lbl_lefk, "QLabel", head + "2/formLayout_2:0L").symbol("l", "ef,K"),
                WIDGET(sb_ben_lef_k, "KELMSpinBox", head + "2/formLayout_2:0F").right().spin(1, 1, 999, 1),
                LAYOUT(verticalLayout_3, "QVBoxLayout", "gb_gewinde/horizontalLayout:3"),
                WIDGET(lbl_spitze, "QLabel", tip + "1").withText("Spitze").centred(),
                LAYOUT(formLayout_3, "QFormLayout", tip + "2"),
                WIDGET(lbl_lefs, "QLabel", tip + "2/formLayout_3:0L").symbol("l", "ef,S"),
                WIDGET(sb_ben_lef_s, "KELMSpinBox", tip + "2/formLayout_3:0F").right().spin(1, 1, 999, 1),
                LAYOUT(verticalLayout, "QVBoxLayout", "gb_gewinde/horizontalLayout:4"),
                WIDGET(rb_mat_e_stahl, "QRadioButton", steel + "1").withText("rostfreier Stahl"),
                WIDGET(rb_mat_c_stahl, "QRadioButton", steel + "2").withText("Kohlenstoffstahl"),
                WIDGET(gb_unterleg, "QGroupBox", "gb_assy_benutzer/verticalLayout_4:3")
                    .withText("Unterlegscheibe")
                    .box(true, true, true),
                LAYOUT(gridLayout_3, "QGridLayout", "gb_unterleg").gridSpacing(7, 2).margins(0, 2, 0, 1),
                // The check box is created first and stands right of the field.
                WIDGET(cb_ben_du_auto, "QCheckBox", washer + "0,2").withText("automatisch"),
                WIDGET(label_26, "QLabel", washer + "0,0").symbol("d", "U"),
                WIDGET(sb_ben_du, "KELMSpinBox", washer + "0,1").right().spin(1, 1, 999, 1),
                SPACER(horizontalSpacer, washer + "0,3", Qt::Horizontal, 0, 20),
                SPACER(verticalSpacer, "gb_assy_benutzer/verticalLayout_4:4", Qt::Vertical, 20, 40),
            },
        });
    }
};

TEST_F(SpaxFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
}

TEST_F(SpaxFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_benutzer_spax", QSize(509, 295));
    panelform::expectTextsTranslatedInOwnContext(form, "vm_benutzer_spax", rows(),
                                                 [this] { ui.retranslateUi(&form); });
    panelform::expectKeepsItsObjectName<Ui::vm_benutzer_spax>();
}

TEST_F(SpaxFormTest, ListsStartEmptyTheNameShowsNameAndNothingIsChecked) {
    // The helper gets the whole Ui object and picks the lists and the name field itself, so
    // renaming one of them affects it as well.
    panelform::expectScrewListsEmptyAndNameShown(form, ui);
}

TEST_F(SpaxFormTest, FieldsAreEnabledAndTheWasherBoxGovernsItsContents) {
    // This loop has to run before the washer check, which switches gb_unterleg and with it the
    // enabled state of the widgets inside. It covers the washer contents too, because that box
    // starts checked.
    for (QWidget* w : ui.gb_assy_benutzer->findChildren<QWidget*>()) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    panelform::expectGroupGovernsChildren(ui.gb_unterleg);
}

TEST_F(SpaxFormTest, AutomaticWasherDiameterDisablesTheField) {
    // No program code takes part here, so the check box has to act on the field through the form
    // itself.
    panelform::expectAutomaticDisablesField(ui.cb_ben_du_auto, ui.sb_ben_du, true);
}

TEST_F(SpaxFormTest, SteelIsOneChoice) {
    // Both buttons are children of gb_gewinde, as layouts are never parents of widgets, and radio
    // buttons with the same parent exclude each other. Moving one of them into another container
    // would split the pair.
    panelform::expectExclusiveChoices({{ui.rb_mat_e_stahl, ui.rb_mat_c_stahl}});
}

TEST_F(SpaxFormTest, TypedValuesStayInsideTheRanges) {
    // Showing the form is enough here: the washer box starts checked, so its field takes input
    // without further steps.
    form.show();
    panelform::expectTypedValuesStayInRange(rows());
}

// The main window treats the user-defined ASSY and SPAX panels alike through the same
// names, each of the same class in both.
TEST_F(SpaxFormTest, SharesItsValueNamesWithTheAssyPanel) {
    // The second form lives on the stack and owns the widgets that setupUi creates in it, while
    // assy holds plain pointers to them. Nothing has to be deleted, and the form need not be shown
    // for the lookup.
    QWidget assyForm;
    Ui::vm_benutzer_assy assy;
    assy.setupUi(&assyForm);
    int compared = 0;
    for (const char* name : {"le_ben_name", "cob_ben_kopf", "cob_ben_gewinde", "cob_ben_spitze", "sb_ben_d",
                             "sb_ben_l", "sb_ben_dk", "sb_ben_d1", "sb_ben_lef_k", "sb_ben_lef_s", "rb_mat_c_stahl",
                             "rb_mat_e_stahl", "gb_unterleg", "sb_ben_du", "cb_ben_du_auto"}) {
        // The lookup goes by object name at run time and not through ui members, so it tests the
        // strings themselves.
        QWidget* here = form.findChild<QWidget*>(QString::fromLatin1(name));
        QWidget* there = assyForm.findChild<QWidget*>(QString::fromLatin1(name));
        // These two are assertions because the class comparison below dereferences both pointers;
        // a missing name ends the test here.
        ASSERT_NE(here, nullptr) << name;
        ASSERT_NE(there, nullptr) << name;
        // className() gives the run-time class, so a KELMSpinBox in one form and a plain QSpinBox
        // in the other would differ. The names are compared as text, not as pointers.
        EXPECT_STREQ(here->metaObject()->className(), there->metaObject()->className()) << name;
        ++compared;
    }
    // Keeps the list of names complete: dropping or adding an entry changes the count and has to
    // be done on purpose in both places.
    EXPECT_EQ(compared, 15);
}

}  // namespace
