// The form of the user-defined CLT layup dialog: name, strength parameters, the layer
// table, the read-only thickness sum, the library button and OK, Cancel, Help.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "dialog_form_check.h"
#include "form_resources.h"
#include "kelmspinbox.h"
#include "ui_matfreibsphdialog.h"

using namespace dialogform;

namespace {

using LayupFormTest = DialogFormTest<Ui::MatfreiBsphDialog>;

// The place strings read from the outside in: "MatfreiBsphDialog:v0:h1" is the second item of the
// row that is itself the first item of the dialog's vertical layout, and "groupBox_2:g5,2,1,2" is
// grid row 5, column 2, one row high and two columns wide. Moving a widget in the form therefore
// means changing its entry here.
TEST_F(LayupFormTest, EveryMemberHasItsNameClassAndPlace) {
    expectItems(dialog, &ui, sizeof ui,
                {
                    FORM_ITEM(verticalLayout_2, "QVBoxLayout", "MatfreiBsphDialog"),
                    FORM_ITEM(horizontalLayout, "QHBoxLayout", "MatfreiBsphDialog:v0"),
                    FORM_ITEM(label, "QLabel", "MatfreiBsphDialog:v0:h0"),
                    FORM_ITEM(name, "QLineEdit", "MatfreiBsphDialog:v0:h1"),
                    FORM_ITEM(groupBox_2, "QGroupBox", "MatfreiBsphDialog:v1"),
                    FORM_ITEM(gridLayout, "QGridLayout", "groupBox_2"),
                    FORM_ITEM(cb_Klebstoff, "QCheckBox", "groupBox_2:g0,0,1,1"),
                    FORM_ITEM(cb_schmal_verleimt, "QCheckBox", "groupBox_2:g1,0,1,1"),
                    FORM_ITEM(label_2, "QLabel", "groupBox_2:g2,0,1,1"),
                    FORM_ITEM(sb_schubfestigkeit, "KELMSpinBox", "groupBox_2:g2,1,1,1"),
                    FORM_ITEM(label_4, "QLabel", "groupBox_2:g2,2,1,1"),
                    FORM_ITEM(horizontalSpacer, "QSpacerItem", "groupBox_2:g2,3,1,1"),
                    FORM_ITEM(label_3, "QLabel", "groupBox_2:g3,0,1,1"),
                    FORM_ITEM(sb_rollschubfestigkeit, "KELMSpinBox", "groupBox_2:g3,1,1,1"),
                    FORM_ITEM(label_5, "QLabel", "groupBox_2:g3,2,1,1"),
                    FORM_ITEM(label_7, "QLabel", "groupBox_2:g4,0,1,1"),
                    FORM_ITEM(sb_torsionsschubfestigkeit, "KELMSpinBox", "groupBox_2:g4,1,1,1"),
                    FORM_ITEM(label_8, "QLabel", "groupBox_2:g4,2,1,1"),
                    FORM_ITEM(label_9, "QLabel", "groupBox_2:g5,0,1,1"),
                    FORM_ITEM(sb_beta, "KELMSpinBox", "groupBox_2:g5,1,1,1"),
                    FORM_ITEM(label_10, "QLabel", "groupBox_2:g5,2,1,2"),
                    FORM_ITEM(groupBox, "QGroupBox", "MatfreiBsphDialog:v2"),
                    FORM_ITEM(verticalLayout, "QVBoxLayout", "groupBox"),
                    FORM_ITEM(table_schicht, "QTableWidget", "groupBox:v0"),
                    FORM_ITEM(pb_new_lage, "QPushButton", "groupBox:v1"),
                    FORM_ITEM(horizontalLayout_3, "QHBoxLayout", "MatfreiBsphDialog:v3"),
                    FORM_ITEM(horizontalSpacer_2, "QSpacerItem", "MatfreiBsphDialog:v3:h0"),
                    FORM_ITEM(label_6, "QLabel", "MatfreiBsphDialog:v3:h1"),
                    FORM_ITEM(sb_summe_d, "QDoubleSpinBox", "MatfreiBsphDialog:v3:h2"),
                    FORM_ITEM(horizontalSpacer_3, "QSpacerItem", "MatfreiBsphDialog:v3:h3"),
                    FORM_ITEM(horizontalLayout_2, "QHBoxLayout", "MatfreiBsphDialog:v4"),
                    FORM_ITEM(pb_bibliothek, "QPushButton", "MatfreiBsphDialog:v4:h0"),
                    FORM_ITEM(buttonBox, "QDialogButtonBox", "MatfreiBsphDialog:v4:h1"),
                });
    // The spacer column exists only in row 2; "mm/min" spans the last two columns.
    EXPECT_EQ(ui.gridLayout->rowCount(), 6);
    // The fourth column comes from the spacer in row 2 and from label_10, which starts in column 2
    // and is two columns wide. The other rows stop at column 2 or earlier.
    EXPECT_EQ(ui.gridLayout->columnCount(), 4);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        // itemAtPosition finds an item by any cell it covers, not just its first one. So column 3
        // of row 5 gives label_10, although that label is placed in column 2.
        QLayoutItem* last = ui.gridLayout->itemAtPosition(row, 3);
        if (row == 2) {
            EXPECT_EQ(last, ui.horizontalSpacer);
        } else if (row == 5) {
            // This has to be an ASSERT: the next line dereferences the pointer, and a null one
            // would crash the run instead of failing the test.
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->widget(), ui.label_10);
        } else {
            EXPECT_EQ(last, nullptr);
        }
    }
    // The expanding spacers take up spare width, so horizontalSpacer_2 pushes the thickness sum to
    // the right. horizontalSpacer_3 has the policy Minimum and keeps a gap of at least 15 pixels
    // behind the sum.
    expectSpacer(ui.horizontalSpacer, 175, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    expectSpacer(ui.horizontalSpacer_2, 40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    expectSpacer(ui.horizontalSpacer_3, 15, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    // A default-built Qt::Alignment has no flag set, which means that the item fills its cell
    // instead of sitting at one edge of it.
    for (int i = 0; i < ui.gridLayout->count(); ++i) {
        EXPECT_EQ(ui.gridLayout->itemAt(i)->alignment(), Qt::Alignment());
    }
    expectPlainBoxItems(dialog);
}

TEST_F(LayupFormTest, WindowIsAFixedApplicationModalDialog) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MatfreiBsphDialog"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.size(), QSize(596, 637));
    const QSizePolicy policy = dialog.sizePolicy();
    EXPECT_EQ(policy.horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(policy.verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(policy.horizontalStretch(), 0);
    EXPECT_EQ(policy.verticalStretch(), 0);
    EXPECT_TRUE(dialog.styleSheet().isEmpty());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Freies Material [*]"));
    // Qt sets this attribute on a widget that is given a font of its own. False here means the
    // font is not set on the dialog itself.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_SetFont));
    // "[*]" is the place of the modified mark.
    dialog.setWindowModified(true);
    // windowTitle() returns the stored string with its placeholder. Qt puts in the mark only for
    // the title bar, so the expected text is the same before and after setWindowModified(true).
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Freies Material [*]"));
}

// The texts are compared letter for letter, markup and "&" included. The same strings stand again
// in the translation test below, so a changed wording must be entered in both places.
TEST_F(LayupFormTest, TextsAndFonts) {
    const struct {
        QWidget* widget;
        const char* text;
    } texts[] = {
        {ui.label, "Name"},
        {ui.groupBox_2, "Parameter"},
        {ui.cb_Klebstoff, "Klebstoff temeraturbeständig"},
        {ui.cb_schmal_verleimt, "Schmalflächen verleimt"},
        {ui.label_2, "Schubfestigkeit"},
        {ui.label_4, "N/mm²"},
        {ui.label_3, "Rollschubfestigkeit"},
        {ui.label_5, "N/mm²"},
        {ui.label_7, "Torsionsschubfestigkeit"},
        {ui.label_8, "N/mm²"},
        {ui.label_9,
         "<html><head/><body><p><span style=\" font-size:10pt;\">Ideelle Abbrandgeschwindigkeit "
         "β</span></p></body></html>"},
        {ui.label_10, "mm/min"},
        {ui.groupBox, "Brettlagen"},
        {ui.pb_new_lage, "&neue Brettlage"},
        {ui.label_6, "<html><head/><body><p>Σ d [mm]</p></body></html>"},
        {ui.pb_bibliothek, ""},
    };
    for (const auto& t : texts) {
        // The literals hold umlauts, "²", "β" and "Σ", which take more than one byte each in
        // UTF-8. Reading them as Latin-1 would turn each of them into several characters and the
        // comparison would fail.
        EXPECT_EQ(shownText(t.widget), QString::fromUtf8(t.text)) << t.widget->objectName().toStdString();
    }
    EXPECT_TRUE(ui.name->text().isEmpty());
    // Comparing with a fresh QLineEdit instead of a number says that the form sets no limit of its
    // own, whatever Qt's default is.
    EXPECT_EQ(ui.name->maxLength(), QLineEdit().maxLength());
    expectEveryWidgetArial10(dialog);
}

TEST_F(LayupFormTest, NameSumLabelAndGroups) {
    QSizePolicy policy = ui.name->sizePolicy();
    // MinimumExpanding treats the size hint as the least width and asks for any spare room, so the
    // name field grows beside its label. The 0 in the minimum size below leaves the height to the
    // policy.
    EXPECT_EQ(policy.horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(policy.verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(ui.name->minimumSize(), QSize(100, 0));
    policy = ui.label_6->sizePolicy();
    EXPECT_EQ(policy.horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(policy.verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(ui.label_6->minimumSize(), QSize(50, 0));
    EXPECT_TRUE(ui.groupBox_2->isFlat());
    EXPECT_TRUE(ui.groupBox->isFlat());
    EXPECT_FALSE(ui.groupBox_2->isCheckable());
    EXPECT_FALSE(ui.groupBox->isCheckable());
    for (QCheckBox* cb : {ui.cb_Klebstoff, ui.cb_schmal_verleimt}) EXPECT_FALSE(cb->isChecked());
}

// The range 0 to 99.99, two decimals and a step of 1 are what a QDoubleSpinBox starts with. Code
// that fills these boxes has to stay within that range.
TEST_F(LayupFormTest, StrengthBoxesKeepTheDoubleSpinBoxDefaults) {
    for (KELMSpinBox* sb : {ui.sb_schubfestigkeit, ui.sb_rollschubfestigkeit, ui.sb_torsionsschubfestigkeit, ui.sb_beta}) {
        SCOPED_TRACE(sb->objectName().toStdString());
        EXPECT_EQ(sb->minimum(), 0.0);
        EXPECT_EQ(sb->maximum(), 99.99);
        EXPECT_EQ(sb->decimals(), 2);
        EXPECT_EQ(sb->singleStep(), 1.0);
        // The alignment is the exception among these values: Qt's spin boxes start out
        // left-aligned, so this one has to be set.
        EXPECT_EQ(sb->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_FALSE(sb->isReadOnly());
        EXPECT_EQ(sb->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    }
}

// The sum is shown, never typed: read-only, without spin buttons, always with a point.
TEST_F(LayupFormTest, ThicknessSumIsReadOnlyAndShowsAPointInEveryLocale) {
    QDoubleSpinBox* sum = ui.sb_summe_d;
    // A pointer to QDoubleSpinBox could also hold a derived class. The class name from the
    // meta-object shows that the sum is the plain Qt class, unlike the four KELMSpinBox fields.
    EXPECT_STREQ(sum->metaObject()->className(), "QDoubleSpinBox");
    EXPECT_EQ(sum->layoutDirection(), Qt::LeftToRight);
    // The C locale is what gives the decimal point. Without it the box would follow the default
    // locale and show "160,5".
    EXPECT_EQ(sum->locale().language(), QLocale::C);
    EXPECT_EQ(sum->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(sum->isReadOnly());
    EXPECT_EQ(sum->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_EQ(sum->decimals(), 1);
    EXPECT_EQ(sum->minimum(), 0.0);
    EXPECT_EQ(sum->maximum(), 999.0);

    // This checks the premise of the test. If the default locale already used a point, the text
    // comparison below would pass even without the box's own locale, so the test stops here.
    ASSERT_EQ(QLocale().decimalPoint(), QLatin1Char(','));  // the program's German default
    // 5 layers: 40 + 20 + 40 + 20 + 40 = 160 mm; a tenth shows as ".5".
    sum->setValue(160.5);
    // Read-only stops the user's input but not setValue(), so code can still update the sum.
    EXPECT_EQ(sum->text(), QStringLiteral("160.5"));
    // Values outside the range are clamped, not refused: 1234 becomes 999 and -3 becomes 0. A
    // layup thicker than 999 mm would thus show 999.0.
    sum->setValue(1234.0);  // beyond the maximum
    EXPECT_EQ(sum->value(), 999.0);
    sum->setValue(-3.0);
    EXPECT_EQ(sum->value(), 0.0);

    showActive(dialog);
    // The clamping above left 0.0 in the box, so a known value is set again before the keys are
    // sent. In an editable box the digits and Backspace would change the text, and Up would step
    // the value to 161.5.
    sum->setValue(160.5);
    sum->setFocus();
    QTest::keyClicks(sum, QStringLiteral("77"));
    QTest::keyClick(sum, Qt::Key_Up);
    QTest::keyClick(sum, Qt::Key_Backspace);
    EXPECT_EQ(sum->value(), 160.5);
    EXPECT_EQ(sum->text(), QStringLiteral("160.5"));
}

TEST_F(LayupFormTest, LayerTableIsEmptyWithFiveColumnsAndNoHeadings) {
    QTableWidget* table = ui.table_schicht;
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->rowCount(), 0);
    // A null header item means that no heading was set for the column, which is different from a
    // heading with empty text. Code that wants to change a heading must create the item first.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(table->horizontalHeaderItem(c), nullptr) << c;
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::AllEditTriggers);
    // With this off, Tab leaves the table for the next widget instead of moving from cell to cell,
    // which keeps the focus chain of the dialog usable.
    EXPECT_FALSE(table->tabKeyNavigation());
    EXPECT_TRUE(table->alternatingRowColors());
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::NoSelection);
    // SelectRows has no visible effect while the mode is NoSelection; it would matter only if
    // selecting were switched on.
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table->horizontalHeader()->minimumSectionSize(), 38);
}

TEST_F(LayupFormTest, LibraryButtonAndButtonBox) {
    EXPECT_TRUE(iconShowsPicture(ui.pb_bibliothek->icon(), QStringLiteral(":/images/images/kelm_matlib.png")));
    EXPECT_EQ(ui.pb_bibliothek->iconSize(), QSize(30, 28));
    EXPECT_TRUE(ui.pb_bibliothek->isFlat());
    // The button has no text and is flat, so the icon is all that marks it.
    EXPECT_TRUE(ui.pb_bibliothek->text().isEmpty());
    // The flags are compared as a whole, so an extra button fails the test just as a missing one
    // does.
    EXPECT_EQ(ui.buttonBox->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    EXPECT_FALSE(ui.buttonBox->centerButtons());
    EXPECT_EQ(ui.buttonBox->orientation(), Qt::Horizontal);
    EXPECT_TRUE(ui.buttonBox->styleSheet().isEmpty());
}

// A buddy ties a label to the field it describes. Five labels have one; the name label and the
// four unit labels must have none, which the second loop checks.
TEST_F(LayupFormTest, LabelsAreBuddiesOfTheirBoxes) {
    const struct {
        QLabel* label;
        QWidget* buddy;
    } buddies[] = {
        {ui.label_2, ui.sb_schubfestigkeit}, {ui.label_3, ui.sb_rollschubfestigkeit},
        {ui.label_7, ui.sb_torsionsschubfestigkeit}, {ui.label_9, ui.sb_beta}, {ui.label_6, ui.sb_summe_d},
    };
    for (const auto& b : buddies) EXPECT_EQ(b.label->buddy(), b.buddy) << b.label->objectName().toStdString();
    for (QLabel* l : {ui.label, ui.label_4, ui.label_5, ui.label_8, ui.label_10}) {
        EXPECT_EQ(l->buddy(), nullptr) << l->objectName().toStdString();
    }
}

TEST_F(LayupFormTest, FocusChainIsTheFormsOrderThenTheRestInCreationOrder) {
    showActive(dialog);
    const QStringList chain = tabChain(dialog, ui.name);
    // The first eight names are the order set by the form. The last three are widgets outside that
    // order and follow as they were created, so cb_Klebstoff comes late although it stands at the
    // top of its group.
    const QStringList form = {"name",          "cb_schmal_verleimt", "sb_schubfestigkeit", "sb_rollschubfestigkeit",
                              "table_schicht", "pb_new_lage",        "pb_bibliothek",      "sb_summe_d",
                              "cb_Klebstoff",  "sb_torsionsschubfestigkeit", "sb_beta"};
    EXPECT_EQ(chain.mid(0, form.size()), form);
    QStringList box = chain.mid(form.size());
    // The order of the buttons inside a button box depends on the platform, so the names are
    // sorted and only their presence at the end of the chain is checked.
    box.sort();
    EXPECT_EQ(box, QStringList({"buttonBox/Cancel", "buttonBox/Help", "buttonBox/OK"}));
}

// Enter presses OK from the name field, the focused button from a button; the form
// connects nothing, so no button ends the dialog by itself (its dialog class does).
TEST_F(LayupFormTest, EnterPressesOkOrTheFocusedButtonAndNothingEndsTheDialog) {
    // This runs before the dialog is shown. No button is marked as default yet, but each is
    // autoDefault, which lets it take over Enter while it has the focus.
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        EXPECT_TRUE(b->autoDefault()) << b->objectName().toStdString();
    }
    // QDialog emits finished for accept as well as reject, so this one spy covers both ways of
    // closing.
    QSignalSpy finished(&dialog, &QDialog::finished);
    showActive(dialog);
    EXPECT_EQ(dialog.focusWidget(), ui.name);
    // On being shown, the button box makes its first button with the accept role the default,
    // because the dialog has no other default button.
    EXPECT_TRUE(ui.buttonBox->button(QDialogButtonBox::Ok)->isDefault());
    EXPECT_EQ(enterPresses(dialog, nullptr), QStringLiteral("buttonBox/OK"));
    EXPECT_EQ(enterPresses(dialog, ui.pb_new_lage), QStringLiteral("pb_new_lage"));
    // Once the focus leaves pb_new_lage for a field that is not a button, the default goes back to
    // OK.
    EXPECT_EQ(enterPresses(dialog, ui.sb_beta), QStringLiteral("buttonBox/OK"));
    for (QAbstractButton* b : ui.buttonBox->buttons()) b->click();
    ui.pb_bibliothek->click();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(LayupFormTest, TextsComeThroughTheTranslationOfTheLayupDialog) {
    // The list holds the texts in the order in which retranslateUi asks for them, each with its
    // context before the bar. Repeats count, so "N/mm²" stands three times. The empty text of
    // pb_bibliothek is not asked for.
    QStringList expected;
    for (const char* text :
         {"Freies Material [*]", "Name", "Parameter", "Klebstoff temeraturbeständig", "Schmalflächen verleimt",
          "Schubfestigkeit", "N/mm²", "Rollschubfestigkeit", "N/mm²", "Torsionsschubfestigkeit", "N/mm²",
          "<html><head/><body><p><span style=\" font-size:10pt;\">Ideelle Abbrandgeschwindigkeit "
          "β</span></p></body></html>",
          "mm/min", "Brettlagen", "&neue Brettlage", "<html><head/><body><p>Σ d [mm]</p></body></html>"}) {
        expected << QStringLiteral("MatfreiBsphDialog|") + QString::fromUtf8(text);
    }
    EXPECT_EQ(textsAsked([this] { ui.retranslateUi(&dialog); }), expected);
    expectRetranslateBuildsNothing(dialog, [this] { ui.retranslateUi(&dialog); });
}

// A plain TEST fits here because the fixture's dialog already carries the form's name, while this
// case starts from a name set beforehand.
TEST(LayupForm, KeepsAnObjectNameTheDialogAlreadyHas) {
    expectNamesOnlyAnUnnamedForm<Ui::MatfreiBsphDialog, QDialog>("MatfreiBsphDialog");
}

}  // namespace
