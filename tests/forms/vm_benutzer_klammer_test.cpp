// The panel of a user-defined staple: its values in a checkable group box and, outside
// it, the angle between the staple's back and the grain.
#include <gtest/gtest.h>

#include "ui_vm_benutzer_klammer.h"

#include "panel_form_check.h"

namespace {

using panelform::Row;

// Compares the built staple panel with a table of its members and then tries out how it behaves.
// The fixture builds the form anew for each test, and rows() describes it from the pointers in ui.
// The main rule under test is the split between the values inside gb_frei, which are disabled
// until that box is checked, and the angle below it, which does not depend on the box. The range
// test therefore has to check the box before it types.
class KlammerFormTest : public panelform::PanelFormTest<Ui::vm_benutzer_klammer> {
protected:
    // A new, removed or moved member of the form needs the same change here, at the same position,
    // since the order of the rows is checked too.
    std::vector<Row> rows() {
        // Two form layouts stand side by side in horizontalLayout_2, so its item number selects
        // the column: "horizontalLayout_2:2/formLayout_2:1F" is the second column, second row,
        // field, which is sb_lef. In .spin(1, 0, 90, 5) the numbers are decimals, minimum, maximum
        // and step.
        return {
            LAYOUT(verticalLayout_2, "QVBoxLayout", "vm_benutzer_klammer").margins(0, 0, 0, 0),
            WIDGET(gb_frei, "QGroupBox", "vm_benutzer_klammer/verticalLayout_2:1")
                .withText("Benutzerdefiniert, alle Angaben in [mm]")
                .box(true, true, false),
            LAYOUT(verticalLayout, "QVBoxLayout", "gb_frei"),
            LAYOUT(horizontalLayout_2, "QHBoxLayout", "gb_frei/verticalLayout:1"),
            LAYOUT(formLayout, "QFormLayout", "gb_frei/verticalLayout:1/horizontalLayout_2:1"),
            WIDGET(label_36, "QLabel", "gb_frei/verticalLayout:1/horizontalLayout_2:1/formLayout:0L")
                .withText("d")
                .right(),
            // The wire diameter is the only field of the panels with two decimals.
            WIDGET(sb_d, "KELMSpinBox", "gb_frei/verticalLayout:1/horizontalLayout_2:1/formLayout:0F")
                .right()
                .spin(2, 1, 999, 1),
            WIDGET(label_41, "QLabel", "gb_frei/verticalLayout:1/horizontalLayout_2:1/formLayout:1L")
                .withText("l")
                .right(),
            WIDGET(sb_l, "KELMSpinBox", "gb_frei/verticalLayout:1/horizontalLayout_2:1/formLayout:1F")
                .right()
                .spin(1, 1, 999, 10),
            LAYOUT(formLayout_2, "QFormLayout", "gb_frei/verticalLayout:1/horizontalLayout_2:2"),
            WIDGET(lbl_br_dk, "QLabel", "gb_frei/verticalLayout:1/horizontalLayout_2:2/formLayout_2:0L")
                .symbol("b", "Rücken")
                .right(),
            WIDGET(sb_br, "KELMSpinBox", "gb_frei/verticalLayout:1/horizontalLayout_2:2/formLayout_2:0F")
                .right()
                .spin(1, 1, 999, 1),
            WIDGET(label_43, "QLabel", "gb_frei/verticalLayout:1/horizontalLayout_2:2/formLayout_2:1L")
                .symbol("l", "ef")
                .right(),
            WIDGET(sb_lef, "KELMSpinBox", "gb_frei/verticalLayout:1/horizontalLayout_2:2/formLayout_2:1F")
                .right()
                .spin(1, 1, 999, 1),
            SPACER(horizontalSpacer, "gb_frei/verticalLayout:1/horizontalLayout_2:3", Qt::Horizontal, 40, 20),
            LAYOUT(horizontalLayout, "QHBoxLayout", "vm_benutzer_klammer/verticalLayout_2:2"),
            WIDGET(label, "QLabel", "vm_benutzer_klammer/verticalLayout_2:2/horizontalLayout:1")
                .withText("Winkel Klammerrücken-Faser"),
            WIDGET(sb_winkel_faser, "KELMSpinBox", "vm_benutzer_klammer/verticalLayout_2:2/horizontalLayout:2")
                .right()
                .spin(1, 0, 90, 5),
            WIDGET(label_2, "QLabel", "vm_benutzer_klammer/verticalLayout_2:2/horizontalLayout:3")
                .withText("°")
                .noFont(),
            SPACER(horizontalSpacer_2, "vm_benutzer_klammer/verticalLayout_2:2/horizontalLayout:4", Qt::Horizontal, 0,
                   20),
        };
    }
};

TEST_F(KlammerFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
}

TEST_F(KlammerFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_benutzer_klammer", QSize(314, 136));
    panelform::expectTextsTranslatedInOwnContext(form, "vm_benutzer_klammer", rows(),
                                                 [this] { ui.retranslateUi(&form); });
    panelform::expectKeepsItsObjectName<Ui::vm_benutzer_klammer>();
    // The start state of gb_frei is not covered here but by its row, where .box(true, true, false)
    // means flat, checkable and unchecked.
    panelform::expectNothingChecked(form);
}

// The angle lies outside the user-defined box and stays enabled either way.
TEST_F(KlammerFormTest, ValuesFollowTheUserDefinedBoxTheAngleStaysEnabled) {
    // Runs before anything is toggled, so it sees the state in which the form opens.
    for (QWidget* w : ui.gb_frei->findChildren<QWidget*>()) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    panelform::expectGroupGovernsChildren(ui.gb_frei);
    // Both states are set explicitly, so the result does not depend on how the helper above left
    // the box.
    for (bool checked : {false, true}) {
        ui.gb_frei->setChecked(checked);
        EXPECT_TRUE(ui.label->isEnabled());
        EXPECT_TRUE(ui.sb_winkel_faser->isEnabled());
        EXPECT_TRUE(ui.label_2->isEnabled());
    }
}

// Lengths from 1 to 999 mm; the angle from 0 to 90 degrees in steps of 5.
TEST_F(KlammerFormTest, TypedValuesStayInsideTheRanges) {
    // expectTypedValuesStayInRange needs the form shown and the fields enabled; with gb_frei
    // unchecked, four of the five fields would be disabled. The angle's minimum is 0, not 1, so an
    // entry below the range ends at 0 and one far above it at 90.
    form.show();
    ui.gb_frei->setChecked(true);
    panelform::expectTypedValuesStayInRange(rows());
    // Set after the range check, which leaves its own values in the fields. Two decimals are
    // needed to show 1.25 in full, and the text is expected with a point.
    ui.sb_d->setValue(1.25);
    EXPECT_EQ(ui.sb_d->text(), QStringLiteral("1.25"));
}

}  // namespace
