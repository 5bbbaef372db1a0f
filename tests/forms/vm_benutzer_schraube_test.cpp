// The panel of a user-defined screw: its values in a checkable group box, then the
// washer, whose "automatisch" box disables the diameter.
#include <gtest/gtest.h>

#include "ui_vm_benutzer_schraube.h"

#include "panel_form_check.h"

namespace {

using panelform::Row;

// Checks the screw panel's members against a table, then the two group boxes and the rule between
// the washer's check box and its diameter. The boxes open in opposite states: gb_frei unchecked
// with its values disabled, gb_unterlegscheibe checked with its contents enabled. The washer
// diameter thus depends on two things, its group box and "automatisch", and one test combines
// them. As in the other panel tests, rows() reads the ui that SetUp filled.
class SchraubeFormTest : public panelform::PanelFormTest<Ui::vm_benutzer_schraube> {
protected:
    std::vector<Row> rows() {
        // The outer layout has no margins() call, so its margins stay at -1, the mark for the
        // default. In formLayout_2 the vertical spacer takes the field place of a third row that
        // has no label, hence "formLayout_2:2F". The columns are items 1 and 2 of
        // horizontalLayout, followed by the spacer as item 3.
        return {
            LAYOUT(verticalLayout, "QVBoxLayout", "vm_benutzer_schraube"),
            WIDGET(gb_frei, "QGroupBox", "vm_benutzer_schraube/verticalLayout:1")
                .withText("Benutzerdefiniert, alle Angaben in [mm]")
                .box(true, true, false),
            LAYOUT(horizontalLayout, "QHBoxLayout", "gb_frei"),
            LAYOUT(formLayout, "QFormLayout", "gb_frei/horizontalLayout:1"),
            WIDGET(label_32, "QLabel", "gb_frei/horizontalLayout:1/formLayout:0L").withText("d"),
            WIDGET(sb_frei_schraube_d, "KELMSpinBox", "gb_frei/horizontalLayout:1/formLayout:0F")
                .right()
                .spin(1, 1, 999, 1),
            WIDGET(label_34, "QLabel", "gb_frei/horizontalLayout:1/formLayout:1L").withText("l"),
            WIDGET(sb_frei_schraube_l, "KELMSpinBox", "gb_frei/horizontalLayout:1/formLayout:1F")
                .right()
                .spin(1, 1, 999, 10),
            WIDGET(label_38, "QLabel", "gb_frei/horizontalLayout:1/formLayout:2L").symbol("l", "ef"),
            WIDGET(sb_frei_schraube_lef, "KELMSpinBox", "gb_frei/horizontalLayout:1/formLayout:2F")
                .right()
                .spin(1, 1, 999, 1),
            LAYOUT(formLayout_2, "QFormLayout", "gb_frei/horizontalLayout:2"),
            WIDGET(label_33, "QLabel", "gb_frei/horizontalLayout:2/formLayout_2:0L").symbol("d", "Kopf"),
            WIDGET(sb_frei_schraube_dk, "KELMSpinBox", "gb_frei/horizontalLayout:2/formLayout_2:0F")
                .right()
                .spin(1, 1, 999, 1),
            WIDGET(label_35, "QLabel", "gb_frei/horizontalLayout:2/formLayout_2:1L").symbol("d", "1"),
            WIDGET(sb_frei_schraube_d1, "KELMSpinBox", "gb_frei/horizontalLayout:2/formLayout_2:1F")
                .right()
                .spin(1, 1, 999, 1),
            SPACER(verticalSpacer, "gb_frei/horizontalLayout:2/formLayout_2:2F", Qt::Vertical, 20, 40),
            SPACER(horizontalSpacer, "gb_frei/horizontalLayout:3", Qt::Horizontal, 42, 20),
            WIDGET(gb_unterlegscheibe, "QGroupBox", "vm_benutzer_schraube/verticalLayout:2")
                .withText("Unterlegscheibe")
                .box(true, true, true),
            LAYOUT(horizontalLayout_2, "QHBoxLayout", "gb_unterlegscheibe"),
            WIDGET(label_40, "QLabel", "gb_unterlegscheibe/horizontalLayout_2:1").symbol("d", "U"),
            WIDGET(sb_frei_schraube_du, "KELMSpinBox", "gb_unterlegscheibe/horizontalLayout_2:2")
                .right()
                .spin(1, 1, 999, 1),
            WIDGET(cb_frei_schraube_du_auto, "QCheckBox", "gb_unterlegscheibe/horizontalLayout_2:3")
                .withText("automatisch"),
            SPACER(horizontalSpacer_2, "gb_unterlegscheibe/horizontalLayout_2:4", Qt::Horizontal, 40, 20),
        };
    }
};

TEST_F(SchraubeFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
}

TEST_F(SchraubeFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_benutzer_schraube", QSize(268, 194));
    panelform::expectTextsTranslatedInOwnContext(form, "vm_benutzer_schraube", rows(),
                                                 [this] { ui.retranslateUi(&form); });
    panelform::expectKeepsItsObjectName<Ui::vm_benutzer_schraube>();
    // gb_unterlegscheibe is checked at this point, which does not matter here because group boxes
    // are not among the buttons looked at.
    panelform::expectNothingChecked(form);
}

TEST_F(SchraubeFormTest, ValuesFollowTheUserDefinedBoxTheWasherStaysEnabled) {
    // Both loops have to run before the helpers below, which toggle the boxes and would hide the
    // state the form opens in.
    for (QWidget* w : ui.gb_frei->findChildren<QWidget*>()) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    for (QWidget* w : ui.gb_unterlegscheibe->findChildren<QWidget*>()) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    panelform::expectGroupGovernsChildren(ui.gb_frei);
    // This works because "automatisch" is still unchecked. If it were checked, the diameter would
    // stay disabled after the group box is checked again, and not all contents would come back.
    panelform::expectGroupGovernsChildren(ui.gb_unterlegscheibe);
}

TEST_F(SchraubeFormTest, AutomaticWasherDiameterDisablesTheField) {
    // The argument true says that the form itself makes the connection, so checking the box must
    // disable the field without any code of the main window.
    panelform::expectAutomaticDisablesField(ui.cb_frei_schraube_du_auto, ui.sb_frei_schraube_du, true);
    // A diameter taken from the table stays disabled when the washer is switched off and
    // on again.
    ui.cb_frei_schraube_du_auto->setChecked(true);
    // Unchecking the group disables both widgets, checking it enables again only what was not
    // disabled on its own account. The check box therefore returns, while the field remains
    // disabled by "automatisch".
    ui.gb_unterlegscheibe->setChecked(false);
    ui.gb_unterlegscheibe->setChecked(true);
    EXPECT_TRUE(ui.cb_frei_schraube_du_auto->isEnabled());
    EXPECT_FALSE(ui.sb_frei_schraube_du->isEnabled());
    // The field must not stay locked after the round trip: the connection still works and
    // unchecking "automatisch" releases it.
    ui.cb_frei_schraube_du_auto->setChecked(false);
    EXPECT_TRUE(ui.sb_frei_schraube_du->isEnabled());
}

TEST_F(SchraubeFormTest, TypedValuesStayInsideTheRanges) {
    form.show();
    // Only gb_frei needs checking; the washer box starts checked and "automatisch" unchecked, so
    // the washer diameter already accepts input.
    ui.gb_frei->setChecked(true);
    panelform::expectTypedValuesStayInRange(rows());
}

}  // namespace
