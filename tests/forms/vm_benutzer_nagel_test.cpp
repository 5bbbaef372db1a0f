// The panel of a user-defined nail: diameter, head diameter and length in a checkable
// group box that starts unchecked.
#include <gtest/gtest.h>

#include "ui_vm_benutzer_nagel.h"

#include "panel_form_check.h"

namespace {

using panelform::Row;

// Tests the nail panel in two ways: its widget tree against the table in rows(), and its single
// group box by toggling it and typing into the fields. The table is rebuilt from ui on each call,
// after the fixture has built the form. All three values live in gb_frei, so its check mark
// decides whether they can be edited.
const char* const kFrei = "Benutzerdefiniert, alle Angaben in [mm]";

// Each test gets its own form, so a box checked in one test is unchecked again in the next.
class NagelFormTest : public panelform::PanelFormTest<Ui::vm_benutzer_nagel> {
protected:
    std::vector<Row> rows() {
        // The spacers count as box items, so the three form layouts are items 1, 3 and 5 of
        // horizontalLayout and the spacers 2 and 4. Removing a spacer would shift the places of
        // what follows it.
        return {
            LAYOUT(verticalLayout, "QVBoxLayout", "vm_benutzer_nagel").margins(0, 0, 0, 0),
            WIDGET(gb_frei, "QGroupBox", "vm_benutzer_nagel/verticalLayout:1").withText(kFrei).box(true, true, false),
            LAYOUT(horizontalLayout, "QHBoxLayout", "gb_frei"),
            LAYOUT(formLayout, "QFormLayout", "gb_frei/horizontalLayout:1"),
            WIDGET(label_37, "QLabel", "gb_frei/horizontalLayout:1/formLayout:0L").withText("d").right(),
            WIDGET(sb_frei_nagel_d, "KELMSpinBox", "gb_frei/horizontalLayout:1/formLayout:0F")
                .minimumWidth(80)
                .right()
                .spin(1, 1, 99, 1),
            SPACER(horizontalSpacer, "gb_frei/horizontalLayout:2", Qt::Horizontal, 40, 20),
            LAYOUT(formLayout_2, "QFormLayout", "gb_frei/horizontalLayout:3"),
            WIDGET(lbl_br_dk_2, "QLabel", "gb_frei/horizontalLayout:3/formLayout_2:0L").symbol("d", "Kopf").right(),
            WIDGET(sb_frei_nagel_dk, "KELMSpinBox", "gb_frei/horizontalLayout:3/formLayout_2:0F")
                .minimumWidth(80)
                .right()
                .spin(1, 1, 999, 1),
            SPACER(horizontalSpacer_2, "gb_frei/horizontalLayout:4", Qt::Horizontal, 40, 20),
            LAYOUT(formLayout_3, "QFormLayout", "gb_frei/horizontalLayout:5"),
            WIDGET(label_42, "QLabel", "gb_frei/horizontalLayout:5/formLayout_3:0L").withText("l").right(),
            WIDGET(sb_frei_nagel_l, "KELMSpinBox", "gb_frei/horizontalLayout:5/formLayout_3:0F")
                .minimumWidth(80)
                .right()
                .spin(1, 1, 999, 10),
        };
    }
};

// The address and size of ui bound the record that the rows have to cover completely.
TEST_F(NagelFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
}

TEST_F(NagelFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_benutzer_nagel", QSize(482, 68));
    panelform::expectTextsTranslatedInOwnContext(form, "vm_benutzer_nagel", rows(),
                                                 [this] { ui.retranslateUi(&form); });
    panelform::expectKeepsItsObjectName<Ui::vm_benutzer_nagel>();
    panelform::expectNothingChecked(form);
}

TEST_F(NagelFormTest, ValuesStartDisabledAndFollowTheUserDefinedBox) {
    // Makes sure the loop below has fields to look at; over an empty list it would pass without
    // checking anything.
    EXPECT_EQ(ui.gb_frei->findChildren<KELMSpinBox*>().size(), 3);
    for (QWidget* w : ui.gb_frei->findChildren<QWidget*>()) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    // The box itself must stay enabled while its contents are not, or the user could not check it.
    EXPECT_TRUE(ui.gb_frei->isEnabled());
    panelform::expectGroupGovernsChildren(ui.gb_frei);
}

// The diameter stops at 99 mm, head diameter and length at 999 mm, none below 1 mm.
TEST_F(NagelFormTest, TypedValuesStayInsideTheRanges) {
    form.show();
    // The fields can take typed input once their box is checked. An entry far above the range ends
    // at 99 in sb_frei_nagel_d and at 999 in the other two.
    ui.gb_frei->setChecked(true);
    panelform::expectTypedValuesStayInRange(rows());
}

}  // namespace
