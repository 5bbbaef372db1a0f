// The panel of a user-defined ASSY screw: name, head, thread and tip, dimensions, thread
// lengths at head and tip, "Assy Plus", the steel and a grey washer box.
#include <gtest/gtest.h>

#include <QButtonGroup>

#include "ui_vm_benutzer_assy.h"

#include "panel_form_check.h"
#include "screw_panel_rows.h"

namespace {

using panelform::Row;

// Holds the built ASSY screw panel against a hand-written table, then operates it. PanelFormTest
// builds a fresh form and record for each test, and rows() reads the pointers that setupUi stored
// there, so it needs SetUp to have run. The structure, translation and range tests pass the table
// to the shared panelform checks. The others work on the widgets themselves: the lists, the washer
// box with its "automatisch" box, and the two radio choices.
class AssyFormTest : public panelform::PanelFormTest<Ui::vm_benutzer_assy> {
protected:
    // The rows must follow the declaration order of Ui::vm_benutzer_assy, because expectStructure
    // compares them with the record in that order. Each row also keeps the address of its pointer
    // inside this fixture's ui, so a table does not fit another record.
    std::vector<Row> rows() {
        // Each prefix ends with a layout's name and a colon, so a row adds just its item: kinds +
        // "1F" is the field in the second row of formLayout, steel + "2" the second item of
        // verticalLayout_4.
        const std::string kinds = "gb_assy_benutzer/verticalLayout_7:1/horizontalLayout_3:1/formLayout:";
        const std::string sizes = "gb_assy_benutzer/verticalLayout_7:1/horizontalLayout_3:2/formLayout_2:";
        // The path starts at gb_gewinde, and for the washer at gb_unterleg, because a place begins
        // at the widget holding the outermost layout, not at the form.
        const std::string head = "gb_gewinde/verticalLayout:2/horizontalLayout_2:1/verticalLayout_2:";
        const std::string tip = "gb_gewinde/verticalLayout:2/horizontalLayout_2:2/verticalLayout_3:";
        const std::string steel = "gb_assy_benutzer/verticalLayout_7:2/horizontalLayout_4:3/verticalLayout_4:";
        const std::string washer = "gb_unterleg/verticalLayout_5:1/horizontalLayout:";
        // joined() lets the shared screw rows sit in the middle of the table: the row of
        // formLayout, then its contents, then formLayout_2 and its contents, as the record
        // declares them.
        return panelform::joined({
            {
                LAYOUT(verticalLayout_6, "QVBoxLayout", "vm_benutzer_assy").spacing(0).margins(0, 0, 0, 0),
                WIDGET(gb_assy_benutzer, "QGroupBox", "vm_benutzer_assy/verticalLayout_6:1")
                    .withText("Benutzerdefiniert, alle Angaben in [mm]")
                    .box(true, false, false),
                LAYOUT(verticalLayout_7, "QVBoxLayout", "gb_assy_benutzer"),
                LAYOUT(horizontalLayout_3, "QHBoxLayout", "gb_assy_benutzer/verticalLayout_7:1"),
                LAYOUT(formLayout, "QFormLayout", "gb_assy_benutzer/verticalLayout_7:1/horizontalLayout_3:1"),
            },
            panelform::screwKindRows(ui, kinds),
            {LAYOUT(formLayout_2, "QFormLayout", "gb_assy_benutzer/verticalLayout_7:1/horizontalLayout_3:2")},
            panelform::screwSizeRows(ui, sizes),
            {
                LAYOUT(horizontalLayout_4, "QHBoxLayout", "gb_assy_benutzer/verticalLayout_7:2"),
                WIDGET(gb_gewinde, "QWidget", "gb_assy_benutzer/verticalLayout_7:2/horizontalLayout_4:1"),
                LAYOUT(verticalLayout, "QVBoxLayout", "gb_gewinde"),  // the style's margins
                WIDGET(label, "QLabel", "gb_gewinde/verticalLayout:1").withText("Gewindelängen").centred(),
                LAYOUT(horizontalLayout_2, "QHBoxLayout", "gb_gewinde/verticalLayout:2"),
                LAYOUT(verticalLayout_2, "QVBoxLayout", "gb_gewinde/verticalLayout:2/horizontalLayout_2:1"),
                WIDGET(lbl_kopf, "QLabel", head + "1").withText("Kopf").centred(),
                LAYOUT(formLayout_3, "QFormLayout", head + "2"),
                WIDGET(lbl_lefk, "QLabel", head + "2/formLayout_3:0L").symbol("l", "ef,K"),
                WIDGET(sb_ben_lef_k, "KELMSpinBox", head + "2/formLayout_3:0F").right().spin(1, 1, 999, 1),
                LAYOUT(verticalLayout_3, "QVBoxLayout", "gb_gewinde/verticalLayout:2/horizontalLayout_2:2"),
                WIDGET(lbl_lefk_2, "QLabel", tip + "1").withText("Spitze").centred(),
                LAYOUT(formLayout_4, "QFormLayout", tip + "2"),
                WIDGET(lbl_lefs, "QLabel", tip + "2/formLayout_4:0L").symbol("l", "ef,S"),
                WIDGET(sb_ben_lef_s, "KELMSpinBox", tip + "2/formLayout_4:0F").right().spin(1, 1, 999, 1),
                SPACER(horizontalSpacer, "gb_assy_benutzer/verticalLayout_7:2/horizontalLayout_4:2", Qt::Horizontal,
                       40, 20),
                LAYOUT(verticalLayout_4, "QVBoxLayout", "gb_assy_benutzer/verticalLayout_7:2/horizontalLayout_4:3"),
                WIDGET(cb_AssyPlus, "QCheckBox", steel + "1").withText("Assy Plus").noFont(),
                WIDGET(rb_mat_c_stahl, "QRadioButton", steel + "2").withText("Kohlenstoffstahl"),
                WIDGET(rb_mat_e_stahl, "QRadioButton", steel + "3").withText("rostfreier Stahl"),
                WIDGET(gb_unterleg, "QGroupBox", "gb_assy_benutzer/verticalLayout_7:3")
                    .withText("Unterlegscheibe")
                    .box(false, true, true)
                    .sheet(QStringLiteral("QGroupBox {\n  \tbackground-color: rgb(225,225,225);\n} \n")),
                LAYOUT(verticalLayout_5, "QVBoxLayout", "gb_unterleg").margins(0, 2, 0, 2),
                LAYOUT(horizontalLayout, "QHBoxLayout", "gb_unterleg/verticalLayout_5:1"),
                WIDGET(label_26, "QLabel", washer + "1").symbol("d", "U"),
                WIDGET(sb_ben_du, "KELMSpinBox", washer + "2").right().spin(1, 1, 999, 1),
                WIDGET(cb_ben_du_auto, "QCheckBox", washer + "3").withText("automatisch"),
                SPACER(horizontalSpacer_2, washer + "4", Qt::Horizontal, 40, 20),
                WIDGET(rb_u_gedreht, "QRadioButton", washer + "5").withText("gedreht"),
                WIDGET(rb_u_gepresst, "QRadioButton", washer + "6").withText("gepresst"),
                SPACER(verticalSpacer, "gb_assy_benutzer/verticalLayout_7:4", Qt::Vertical, 20, 40),
                BUTTON_GROUP(buttonGroup),  // the steel
            },
        });
    }
};

// sizeof(ui) gives the check the extent of the record, so a member that has no row is noticed as
// well as a row that is wrong.
TEST_F(AssyFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
}

TEST_F(AssyFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_benutzer_assy", QSize(432, 346));
    // The table supplies the texts to look for; the lambda lets the helper run the translation
    // again on this test's own form.
    panelform::expectTextsTranslatedInOwnContext(form, "vm_benutzer_assy", rows(),
                                                 [this] { ui.retranslateUi(&form); });
    // Builds a second form on a widget already named "Tafel", because the fixture's widget had no
    // name and took the form's.
    panelform::expectKeepsItsObjectName<Ui::vm_benutzer_assy>();
}

// The washer box does start checked, but it is a group box; expectNothingChecked looks at radio
// buttons and check boxes.
TEST_F(AssyFormTest, ListsStartEmptyTheNameShowsNameAndNothingIsChecked) {
    panelform::expectScrewListsEmptyAndNameShown(form, ui);
}

// The outer box is not checkable, so every field is enabled; the washer box disables its
// contents, the check box included, while unchecked.
TEST_F(AssyFormTest, FieldsAreEnabledAndTheWasherBoxGovernsItsContents) {
    EXPECT_FALSE(ui.gb_assy_benutzer->isCheckable());
    // findChildren searches recursively, so this reaches the washer's contents too; they are
    // enabled because their box starts checked.
    for (QWidget* w : ui.gb_assy_benutzer->findChildren<QWidget*>()) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    panelform::expectGroupGovernsChildren(ui.gb_unterleg);
    ui.gb_unterleg->setChecked(false);
    EXPECT_FALSE(ui.cb_ben_du_auto->isEnabled());
    // The casts give the list a single element type; three different pointer types could not be
    // deduced.
    for (QWidget* w : {static_cast<QWidget*>(ui.cb_AssyPlus), static_cast<QWidget*>(ui.rb_mat_c_stahl),
                       static_cast<QWidget*>(ui.sb_ben_lef_s)}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
}

// The form leaves the washer diameter to the main window's rule: "automatisch" alone does
// not disable it.
TEST_F(AssyFormTest, AutomaticLeavesTheWasherDiameterEnabled) {
    panelform::expectAutomaticDisablesField(ui.cb_ben_du_auto, ui.sb_ben_du, false);
}

TEST_F(AssyFormTest, SteelAndWasherKindAreIndependentChoices) {
    panelform::expectExclusiveChoices({{ui.rb_mat_c_stahl, ui.rb_mat_e_stahl}, {ui.rb_u_gedreht, ui.rb_u_gepresst}});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ui.buttonGroup->buttons(), (QList<QAbstractButton*>{ui.rb_mat_c_stahl, ui.rb_mat_e_stahl}));
    // The washer pair has no button group and relies on Qt's auto-exclusive rule for radio buttons
    // under one parent.
    EXPECT_EQ(ui.rb_u_gedreht->group(), nullptr);
}

// The washer kinds sit inside the outer box too. Without a group of their own the steel
// buttons would count them as theirs, and a click on the chosen steel would take its
// check away: the screw would silently turn stainless.
TEST_F(AssyFormTest, ClickingTheChosenSteelKeepsItWhileAWasherKindIsChosen) {
    // The washer kind comes first so that a checked button outside the steel pair exists when the
    // steel is clicked. The first steel click chooses it, the second repeats the click on a button
    // already checked.
    ui.rb_u_gepresst->click();
    ui.rb_mat_c_stahl->click();
    ui.rb_mat_c_stahl->click();
    EXPECT_TRUE(ui.rb_mat_c_stahl->isChecked());
    EXPECT_FALSE(ui.rb_mat_e_stahl->isChecked());
    EXPECT_TRUE(ui.rb_u_gepresst->isChecked());
    ui.rb_mat_c_stahl->setChecked(false);  // the chosen steel cannot be switched off
    EXPECT_TRUE(ui.rb_mat_c_stahl->isChecked());
}

// No box has to be checked first, since the washer box starts checked. With .spin(1, 1, 999, 1) an
// entry far above the range ends at 999, one below it at 1.
TEST_F(AssyFormTest, TypedValuesStayInsideTheRanges) {
    form.show();
    panelform::expectTypedValuesStayInRange(rows());
}

}  // namespace
