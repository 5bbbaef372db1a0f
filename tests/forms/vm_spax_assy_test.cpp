// The panel of a catalogue ASSY or SPAX screw: the steel and the washer.
#include <gtest/gtest.h>

#include <QButtonGroup>

#include "ui_vm_spax_assy.h"

#include "panel_form_check.h"

namespace {

using panelform::Row;

class SpaxAssyFormTest : public panelform::PanelFormTest<Ui::vm_spax_assy> {
protected:
    std::vector<Row> rows() {
        const std::string column = "vm_spax_assy/horizontalLayout_2:1/verticalLayout:";
        return {
            LAYOUT(horizontalLayout_2, "QHBoxLayout", "vm_spax_assy").margins(0, 0, 0, 0),
            LAYOUT(verticalLayout, "QVBoxLayout", "vm_spax_assy/horizontalLayout_2:1"),
            WIDGET(rb_Kohlenstoffstahl, "QRadioButton", column + "1").withText("Kohlenstoffstahl"),
            WIDGET(rb_rostfrei, "QRadioButton", column + "2").withText("rostfreier Stahl"),
            WIDGET(gb_unterlegscheibe, "QGroupBox", column + "3").withText("Unterlegscheibe").box(true, true, true),
            LAYOUT(gridLayout, "QGridLayout", "gb_unterlegscheibe"),
            WIDGET(label_40, "QLabel", "gb_unterlegscheibe/gridLayout:0,0").symbol("d", "U"),
            WIDGET(sb_frei_du, "KELMSpinBox", "gb_unterlegscheibe/gridLayout:0,1").spin(1, 1, 999, 10),
            WIDGET(cb_frei_du_auto, "QCheckBox", "gb_unterlegscheibe/gridLayout:0,2,1,2").withText("automatisch"),
            WIDGET(rb_u_gepresst, "QRadioButton", "gb_unterlegscheibe/gridLayout:1,0,1,3").withText("gepresst"),
            WIDGET(rb_u_gedreht, "QRadioButton", "gb_unterlegscheibe/gridLayout:1,3").withText("gedreht"),
            SPACER(horizontalSpacer, "vm_spax_assy/horizontalLayout_2:2", Qt::Horizontal, 0, 20),
            BUTTON_GROUP(buttonGroup),  // the steel
        };
    }
};

TEST_F(SpaxAssyFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
}

TEST_F(SpaxAssyFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_spax_assy", QSize(245, 158));
    panelform::expectTextsTranslatedInOwnContext(form, "vm_spax_assy", rows(), [this] { ui.retranslateUi(&form); });
    panelform::expectKeepsItsObjectName<Ui::vm_spax_assy>();
    panelform::expectNothingChecked(form);
}

TEST_F(SpaxAssyFormTest, AutomaticWasherDiameterDisablesTheField) {
    panelform::expectAutomaticDisablesField(ui.cb_frei_du_auto, ui.sb_frei_du, true);
}

// Unchecking the washer box disables the whole washer block, its kinds included; the
// steel stays enabled.
TEST_F(SpaxAssyFormTest, WasherBoxGovernsTheWasherBlockOnly) {
    panelform::expectGroupGovernsChildren(ui.gb_unterlegscheibe);
    ui.gb_unterlegscheibe->setChecked(false);
    EXPECT_FALSE(ui.rb_u_gepresst->isEnabled());
    EXPECT_FALSE(ui.rb_u_gedreht->isEnabled());
    EXPECT_TRUE(ui.rb_Kohlenstoffstahl->isEnabled());
    EXPECT_TRUE(ui.rb_rostfrei->isEnabled());
}

// Steel and washer kind are two exclusive pairs, apart from each other.
TEST_F(SpaxAssyFormTest, SteelAndWasherKindAreIndependentChoices) {
    panelform::expectExclusiveChoices({{ui.rb_Kohlenstoffstahl, ui.rb_rostfrei}, {ui.rb_u_gepresst, ui.rb_u_gedreht}});
    EXPECT_EQ(ui.buttonGroup->buttons(), (QList<QAbstractButton*>{ui.rb_Kohlenstoffstahl, ui.rb_rostfrei}));
    EXPECT_EQ(ui.rb_u_gepresst->group(), nullptr);
}

// The washer kinds are grandchildren of the form. Without a group of their own the steel
// buttons would count them as theirs, and a click on the chosen steel would take its
// check away, leaving no steel chosen.
TEST_F(SpaxAssyFormTest, ClickingTheChosenSteelKeepsItWhileAWasherKindIsChosen) {
    ui.rb_u_gedreht->click();
    ui.rb_rostfrei->click();
    ui.rb_rostfrei->click();
    EXPECT_TRUE(ui.rb_rostfrei->isChecked());
    EXPECT_FALSE(ui.rb_Kohlenstoffstahl->isChecked());
    EXPECT_TRUE(ui.rb_u_gedreht->isChecked());
    ui.rb_rostfrei->setChecked(false);  // the chosen steel cannot be switched off
    EXPECT_TRUE(ui.rb_rostfrei->isChecked());
}

TEST_F(SpaxAssyFormTest, TypedValuesStayInsideTheRanges) {
    form.show();
    panelform::expectTypedValuesStayInRange(rows());
}

}  // namespace
