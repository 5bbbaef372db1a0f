// The panel of a user-defined special nail: its values in a checkable group box and its
// load-bearing class as two independent choices, a number 1 to 3 and a letter A to F.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QFrame>
#include <QSet>

#include "ui_vm_benutzer_sondernagel.h"

#include "panel_form_check.h"

namespace {

using panelform::Row;

// Checks a built form against a table and then drives its widgets. The rows from rows() describe
// the widgets, layouts, spacers and the button group, and the same table serves the checks of
// structure, translated texts and typed values, so a change to the form needs its row changed too.
// The remaining tests work on the live widgets in form and ui, which the base class supplies, and
// look at enabling and at which radio buttons exclude each other.
class SondernagelFormTest : public panelform::PanelFormTest<Ui::vm_benutzer_sondernagel> {
protected:
    // A place names a parent, its layout and the position in it: "frame/verticalLayout:2" is the
    // second item of a box layout, "frame_2/gridLayout:1,0" is row 1, column 0 of a grid, and "0L"
    // and "0F" are the label and the field of the first row of a form layout.
    std::vector<Row> rows() {
        return {
            LAYOUT(verticalLayout_2, "QVBoxLayout", "vm_benutzer_sondernagel"),
            WIDGET(gb_frei, "QGroupBox", "vm_benutzer_sondernagel/verticalLayout_2:1")
                .withText("Benutzerdefiniert, alle Angaben in [mm]")
                .box(true, true, false),
            LAYOUT(horizontalLayout, "QHBoxLayout", "gb_frei"),
            SPACER(horizontalSpacer, "gb_frei/horizontalLayout:1", Qt::Horizontal, 40, 20),
            LAYOUT(formLayout_2, "QFormLayout", "gb_frei/horizontalLayout:2"),
            WIDGET(label_36, "QLabel", "gb_frei/horizontalLayout:2/formLayout_2:0L").withText("d"),
            WIDGET(sb_d, "KELMSpinBox", "gb_frei/horizontalLayout:2/formLayout_2:0F").right().spin(1, 1, 999, 1),
            WIDGET(label_41, "QLabel", "gb_frei/horizontalLayout:2/formLayout_2:1L").withText("l"),
            WIDGET(sb_l, "KELMSpinBox", "gb_frei/horizontalLayout:2/formLayout_2:1F").right().spin(1, 1, 999, 10),
            SPACER(horizontalSpacer_2, "gb_frei/horizontalLayout:3", Qt::Horizontal, 40, 20),
            LAYOUT(formLayout, "QFormLayout", "gb_frei/horizontalLayout:4"),
            WIDGET(lbl_br_dk, "QLabel", "gb_frei/horizontalLayout:4/formLayout:0L").symbol("d", "Kopf"),
            WIDGET(sb_dk, "KELMSpinBox", "gb_frei/horizontalLayout:4/formLayout:0F").right().spin(1, 1, 999, 1),
            WIDGET(label_43, "QLabel", "gb_frei/horizontalLayout:4/formLayout:1L").symbol("l", "ef"),
            WIDGET(sb_lef, "KELMSpinBox", "gb_frei/horizontalLayout:4/formLayout:1F").right().spin(1, 1, 999, 1),
            SPACER(horizontalSpacer_3, "gb_frei/horizontalLayout:5", Qt::Horizontal, 40, 20),
            WIDGET(gb_TFKL, "QGroupBox", "vm_benutzer_sondernagel/verticalLayout_2:2")
                .withText("Tragfähigkeitsklasse gemäß Tab NA.16")
                .box(true, false, false),
            LAYOUT(horizontalLayout_2, "QHBoxLayout", "gb_TFKL"),
            WIDGET(frame, "QFrame", "gb_TFKL/horizontalLayout_2:1").noFont(),
            LAYOUT(verticalLayout, "QVBoxLayout", "frame"),
            WIDGET(rb_TFKL1, "QRadioButton", "frame/verticalLayout:1").withText("1").noFont(),
            WIDGET(rb_TFKL2, "QRadioButton", "frame/verticalLayout:2").withText("2").noFont(),
            WIDGET(rb_TFKL3, "QRadioButton", "frame/verticalLayout:3").withText("3").noFont(),
            WIDGET(frame_2, "QFrame", "gb_TFKL/horizontalLayout_2:2").noFont(),
            LAYOUT(gridLayout, "QGridLayout", "frame_2"),
            // The letters fill the grid column by column.
            WIDGET(rb_TFKLA, "QRadioButton", "frame_2/gridLayout:0,0").withText("A").noFont(),
            WIDGET(rb_TFKLD, "QRadioButton", "frame_2/gridLayout:0,1").withText("D").noFont(),
            WIDGET(rb_TFKLB, "QRadioButton", "frame_2/gridLayout:1,0").withText("B").noFont(),
            WIDGET(rb_TFKLE, "QRadioButton", "frame_2/gridLayout:1,1").withText("E").noFont(),
            WIDGET(rb_TFKLC, "QRadioButton", "frame_2/gridLayout:2,0").withText("C").noFont(),
            WIDGET(rb_TFKLF, "QRadioButton", "frame_2/gridLayout:2,1").withText("F").noFont(),
            BUTTON_GROUP(buttonGroup),
        };
    }
};

// The Ui struct holds one pointer per member, so sizeof(ui) grows when a member is added to the
// form while the table stays as it was.
TEST_F(SondernagelFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
    // The table rows of the two frames carry no shape or shadow, so both are checked here.
    for (QFrame* f : {ui.frame, ui.frame_2}) {
        EXPECT_EQ(f->frameShape(), QFrame::StyledPanel);
        EXPECT_EQ(f->frameShadow(), QFrame::Plain);
    }
}

TEST_F(SondernagelFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_benutzer_sondernagel", QSize(336, 279));
    // The lambda captures this because ui and form are members of the fixture; through it the
    // helper can set the texts again without knowing the Ui type.
    panelform::expectTextsTranslatedInOwnContext(form, "vm_benutzer_sondernagel", rows(),
                                                 [this] { ui.retranslateUi(&form); });
    panelform::expectKeepsItsObjectName<Ui::vm_benutzer_sondernagel>();
}

// An unchecked checkable group box disables its children, so the value fields start disabled. The
// class box is a sibling of gb_frei and not inside it, which is why its buttons stay usable in
// either state.
TEST_F(SondernagelFormTest, ValuesFollowTheUserDefinedBoxAndTheClassStaysEnabled) {
    for (QWidget* w : ui.gb_frei->findChildren<QWidget*>()) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    panelform::expectGroupGovernsChildren(ui.gb_frei);
    // Unchecks the box explicitly, so that the loop below does not depend on the state the helper
    // leaves behind.
    ui.gb_frei->setChecked(false);
    // The radio buttons sit in frames inside the box; findChildren searches the whole subtree and
    // reaches them.
    for (QWidget* w : ui.gb_TFKL->findChildren<QWidget*>()) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
}

TEST_F(SondernagelFormTest, TypedValuesStayInsideTheRanges) {
    form.show();
    // The box starts unchecked and its spin boxes disabled, and a disabled field takes no typed
    // input, so it has to be checked first.
    ui.gb_frei->setChecked(true);
    panelform::expectTypedValuesStayInRange(rows());
}

// The letters join the group in the order A, D, B, E, C, F with ids of their own.
TEST_F(SondernagelFormTest, LetterClassesFormOneButtonGroup) {
    const QList<QAbstractButton*> letters = {ui.rb_TFKLA, ui.rb_TFKLD, ui.rb_TFKLB,
                                             ui.rb_TFKLE, ui.rb_TFKLC, ui.rb_TFKLF};
    // List comparison includes the order, so adding the same six buttons in another order fails
    // here.
    EXPECT_EQ(ui.buttonGroup->buttons(), letters);
    // A set drops duplicates, so six entries at the end mean six different ids.
    QSet<int> ids;
    for (QAbstractButton* b : letters) {
        // The bound is -1 and not 0 because id() returns -1 for a button outside the group, while
        // automatic ids start at -2.
        EXPECT_LT(ui.buttonGroup->id(b), -1);  // automatically assigned ids are negative
        ids.insert(ui.buttonGroup->id(b));
    }
    EXPECT_EQ(ids.size(), 6);
    // The number buttons need no group: they share the parent frame, and Qt makes radio buttons
    // with the same parent exclude each other.
    for (QAbstractButton* b : {ui.rb_TFKL1, ui.rb_TFKL2, ui.rb_TFKL3}) {
        EXPECT_EQ(b->group(), nullptr);
    }
}

// Number class and letter class are two independent choices; the form checks none.
TEST_F(SondernagelFormTest, NumberAndLetterAreIndependentChoices) {
    panelform::expectNothingChecked(form);
    panelform::expectExclusiveChoices({{ui.rb_TFKL1, ui.rb_TFKL2, ui.rb_TFKL3},
                                       {ui.rb_TFKLA, ui.rb_TFKLB, ui.rb_TFKLC, ui.rb_TFKLD, ui.rb_TFKLE,
                                        ui.rb_TFKLF}});

    // With "A" checked, checking "E" unchecks "A" and leaves the number alone; checking
    // "2" leaves the letter alone.
    ui.rb_TFKL1->click();
    // The checked pair goes from 1 and A to 1 and E with the next click, and to 2 and E with the
    // click on "2" further down.
    ui.rb_TFKLA->click();
    ui.rb_TFKLE->click();
    EXPECT_FALSE(ui.rb_TFKLA->isChecked());
    EXPECT_TRUE(ui.rb_TFKLE->isChecked());
    EXPECT_TRUE(ui.rb_TFKL1->isChecked());
    // Only "1" may lose its check here, since the letters have another parent and a group of their
    // own.
    ui.rb_TFKL2->click();
    EXPECT_TRUE(ui.rb_TFKLE->isChecked());
    EXPECT_FALSE(ui.rb_TFKL1->isChecked());
}

}  // namespace
