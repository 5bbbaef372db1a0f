// The options dialog's form: print settings in a white group, the dialog's style sheet,
// OK, Cancel and Help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <algorithm>
#include <map>

#include "dialog_form_check.h"
#include "form_resources.h"
#include "kelmspinbox.h"
#include "ui_optionsdialog.h"

using namespace dialogform;

namespace {

using OptionsFormTest = DialogFormTest<Ui::OptionsDialog>;

// A place names the widget that owns the layout and then one step per layout level, v for vertical
// and h for horizontal, counted from 0. So groupBox_14:v0:h1 is the second item of the horizontal
// layout that is itself the first item in the layout of groupBox_14. Moving an item in the form
// shifts the numbers of the items behind it in the same layout.
TEST_F(OptionsFormTest, EveryMemberHasItsNameClassAndPlace) {
    expectItems(dialog, &ui, sizeof ui,
                {
                    FORM_ITEM(verticalLayout_2, "QVBoxLayout", "OptionsDialog"),
                    FORM_ITEM(horizontalLayout_4, "QHBoxLayout", "OptionsDialog:v0"),
                    FORM_ITEM(groupBox_14, "QGroupBox", "OptionsDialog:v0:h0"),
                    FORM_ITEM(verticalLayout, "QVBoxLayout", "groupBox_14"),
                    FORM_ITEM(horizontalLayout_2, "QHBoxLayout", "groupBox_14:v0"),
                    FORM_ITEM(cb_Vorbemerkungen, "QCheckBox", "groupBox_14:v0:h0"),
                    FORM_ITEM(pb_Vorbemerkungen, "QPushButton", "groupBox_14:v0:h1"),
                    FORM_ITEM(gbAnsicht, "QGroupBox", "groupBox_14:v1"),
                    FORM_ITEM(horizontalLayout, "QHBoxLayout", "gbAnsicht"),
                    FORM_ITEM(label_24, "QLabel", "gbAnsicht:h0"),
                    FORM_ITEM(sb_draufsicht_breite, "KELMSpinBox", "gbAnsicht:h1"),
                    FORM_ITEM(label_25, "QLabel", "gbAnsicht:h2"),
                    FORM_ITEM(sb_draufsicht_hoehe, "KELMSpinBox", "gbAnsicht:h3"),
                    FORM_ITEM(label, "QLabel", "gbAnsicht:h4"),
                    FORM_ITEM(gbSchnitt, "QGroupBox", "groupBox_14:v2"),
                    FORM_ITEM(horizontalLayout_3, "QHBoxLayout", "gbSchnitt"),
                    FORM_ITEM(label_26, "QLabel", "gbSchnitt:h0"),
                    FORM_ITEM(sb_schnitt_breite, "KELMSpinBox", "gbSchnitt:h1"),
                    FORM_ITEM(label_27, "QLabel", "gbSchnitt:h2"),
                    FORM_ITEM(sb_schnitt_hoehe, "KELMSpinBox", "gbSchnitt:h3"),
                    FORM_ITEM(label_2, "QLabel", "gbSchnitt:h4"),
                    FORM_ITEM(cb_skizze_rand, "QCheckBox", "groupBox_14:v3"),
                    FORM_ITEM(cb_NAD, "QCheckBox", "groupBox_14:v4"),
                    FORM_ITEM(rbPrintMassgebendLK, "QRadioButton", "groupBox_14:v5"),
                    FORM_ITEM(rbPrintalleLK, "QRadioButton", "groupBox_14:v6"),
                    FORM_ITEM(buttonBox, "QDialogButtonBox", "OptionsDialog:v1"),
                });
    expectPlainBoxItems(dialog);
}

TEST_F(OptionsFormTest, WindowTextsAndFonts) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("OptionsDialog"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.size(), QSize(405, 398));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Einstellungen"));
    // Qt sets WA_SetFont when a widget is given a font of its own, so false means that the form
    // puts no font on the dialog itself.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_SetFont));

    // The widget is the key, not the text, because Breite, Höhe and in [cm] each stand on two
    // labels. The map runs through its entries in pointer order, so the checks follow no order of
    // the form.
    const std::map<QWidget*, const char*> texts = {
        {ui.groupBox_14, "Druckeinstellungen"},
        {ui.cb_Vorbemerkungen, "Vorbemerkungen drucken"},
        {ui.pb_Vorbemerkungen, "Vorbemerkungen"},
        {ui.gbAnsicht, "Draufsicht"},
        {ui.label_24, "Breite"},
        {ui.label_25, "Höhe"},
        {ui.label, "in [cm]"},
        {ui.gbSchnitt, "Schnitt"},
        {ui.label_26, "Breite"},
        {ui.label_27, "Höhe"},
        {ui.label_2, "in [cm]"},
        {ui.cb_skizze_rand, "Skizzen mit Bezeichnung der Randabstände"},
        {ui.cb_NAD, "Parameter des nationalen Anhangs ausgeben"},
        {ui.rbPrintMassgebendLK, "nur maßgebende Lastfallkombination drucken"},
        {ui.rbPrintalleLK, "alle Lastfallkombinationen drucken"},
    };
    for (const auto& [w, text] : texts) {
        // The expected texts hold umlauts and ß as UTF-8 bytes and are decoded as such before
        // comparing. The object name in the message tells apart two labels that expect the same
        // text.
        EXPECT_EQ(shownText(w), QString::fromUtf8(text)) << w->objectName().toStdString();
    }
    expectEveryWidgetArial10(dialog);
}

TEST_F(OptionsFormTest, GroupsSpinBoxesAndChoices) {
    EXPECT_TRUE(ui.groupBox_14->isFlat());
    EXPECT_FALSE(ui.groupBox_14->isCheckable());
    // Both view groups start checked, which is also what Qt does with a group box once it is made
    // checkable. Their sizes can therefore be edited as soon as the dialog opens.
    for (QGroupBox* g : {ui.gbAnsicht, ui.gbSchnitt}) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_FALSE(g->isFlat());
        EXPECT_TRUE(g->isCheckable());
        EXPECT_TRUE(g->isChecked());
    }
    // A spin box that no form has touched serves as the measure for the alignment. The test thus
    // asks that the form leaves the alignment of the class alone, without fixing its value here.
    const KELMSpinBox plain;
    for (KELMSpinBox* sb : {ui.sb_draufsicht_breite, ui.sb_draufsicht_hoehe, ui.sb_schnitt_breite, ui.sb_schnitt_hoehe}) {
        SCOPED_TRACE(sb->objectName().toStdString());
        EXPECT_EQ(sb->minimum(), 0.0);
        // The exact comparison holds because QDoubleSpinBox rounds its limits to its decimals,
        // which gives the same double as the literal 99.99. Range, decimals and step equal the
        // defaults of QDoubleSpinBox.
        EXPECT_EQ(sb->maximum(), 99.99);
        EXPECT_EQ(sb->decimals(), 2);
        EXPECT_EQ(sb->singleStep(), 1.0);
        EXPECT_EQ(sb->alignment(), plain.alignment());
    }
    // This takes in the check boxes, the radio buttons and the push buttons, those of the button
    // box included. A QGroupBox is not a QAbstractButton, so the two checked view groups do not
    // disturb the loop. Neither print choice is preselected by the form.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
    EXPECT_EQ(ui.buttonBox->orientation(), Qt::Horizontal);
    EXPECT_EQ(ui.buttonBox->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
}

// Unchecking a view group disables its two sizes and keeps their values; checking it
// enables them again.
TEST_F(OptionsFormTest, UncheckingAViewGroupDisablesItsSizes) {
    dialog.show();
    const struct {
        QGroupBox* group;
        KELMSpinBox* width;
        KELMSpinBox* height;
    } groups[] = {{ui.gbAnsicht, ui.sb_draufsicht_breite, ui.sb_draufsicht_hoehe},
                  {ui.gbSchnitt, ui.sb_schnitt_breite, ui.sb_schnitt_hoehe}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group->objectName().toStdString());
        // 12.5 and 8.25 have exact binary values and no more than two decimals, so the spin box
        // does not round them and the later comparisons may be exact.
        g.width->setValue(12.5);
        g.height->setValue(8.25);
        // QGroupBox itself disables its child widgets when its check mark goes, so the form needs
        // no connection for this.
        g.group->setChecked(false);
        EXPECT_FALSE(g.width->isEnabled());
        EXPECT_FALSE(g.height->isEnabled());
        EXPECT_EQ(g.width->value(), 12.5);
        EXPECT_EQ(g.height->value(), 8.25);
        // Checking the group again also restores the starting state, which the last step of the
        // test relies on for the Schnitt group.
        g.group->setChecked(true);
        EXPECT_TRUE(g.width->isEnabled());
        EXPECT_TRUE(g.height->isEnabled());
    }
    // The other group is left alone.
    ui.gbAnsicht->setChecked(false);
    EXPECT_TRUE(ui.sb_schnitt_breite->isEnabled());
}

// QRadioButton is auto-exclusive among buttons with the same parent, here groupBox_14, so no
// button group is needed. Moving one of the two into another parent widget would end the
// exclusion.
TEST_F(OptionsFormTest, OfTheTwoPrintChoicesExactlyOneCanBeChecked) {
    dialog.show();
    ui.rbPrintMassgebendLK->click();
    EXPECT_TRUE(ui.rbPrintMassgebendLK->isChecked());
    EXPECT_FALSE(ui.rbPrintalleLK->isChecked());
    ui.rbPrintalleLK->click();
    EXPECT_FALSE(ui.rbPrintMassgebendLK->isChecked());
    EXPECT_TRUE(ui.rbPrintalleLK->isChecked());
    ui.rbPrintalleLK->click();  // clicking the checked one keeps it
    EXPECT_TRUE(ui.rbPrintalleLK->isChecked());
    // The check boxes are independent of the choice.
    ui.cb_NAD->click();
    // A QCheckBox is not auto-exclusive, so sharing the parent with the radio buttons has no
    // effect on either side.
    EXPECT_TRUE(ui.cb_NAD->isChecked());
    EXPECT_TRUE(ui.rbPrintalleLK->isChecked());
}

// ---- style sheets ------------------------------------------------------------------------

// A style sheet as its rules: selector and declarations, blanks removed.
std::vector<std::pair<QString, QStringList>> rulesOf(const QString& sheet) {
    // Cuts the sheet at each closing brace and each block at its opening brace, keeping the order
    // of rules and declarations. A sheet such as QDialog { background-color: #FEFCF0; } gives the
    // selector QDialog with the one declaration background-color:#FEFCF0. It suits flat sheets
    // without comments or nested braces.
    std::vector<std::pair<QString, QStringList>> rules;
    for (const QString& block : sheet.split(QLatin1Char('}'))) {
        // Splitting leaves a piece behind the last closing brace, empty or just a line break,
        // which is no rule.
        if (block.trimmed().isEmpty()) continue;
        const int open = block.indexOf(QLatin1Char('{'));
        QStringList declarations;
        for (QString d : block.mid(open + 1).split(QLatin1Char(';'))) {
            // Blanks inside a value go as well, so border: 2px solid #A3A297 turns into
            // border:2pxsolid#A3A297. Expected declarations must be written in that closed-up
            // form. The selector is merely trimmed and keeps its inner blanks.
            d.remove(QRegExp(QStringLiteral("\\s")));
            // The semicolon after the last declaration leaves an empty piece here.
            if (!d.isEmpty()) declarations << d;
        }
        rules.emplace_back(block.left(open).trimmed(), declarations);
    }
    return rules;
}

// These rules are expected on the dialog and again on its button box. They are compared as
// vectors, so the order of the rules and of the declarations within a rule counts, not just their
// content.
const std::vector<std::pair<QString, QStringList>> kCommonRules = {
    {"QPushButton:hover",
     {"border-top-color:#D8D8D8", "border-radius:1px", "border-top-width:3px", "border-bottom-color:#D8D8D8",
      "border-bottom-width:3px", "background-color:#D8D8D8"}},
    {"QDialog", {"background-color:#FEFCF0"}},
    {"QTableView", {"selection-background-color:rgb(186,226,226)"}},
    {"QTableCornerButton::section",
     {"background:#F5F3E2", "border:2pxsolid#A3A297",
      "border-right-color:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0#A3A297,stop:1#52514B)",
      "border-bottom-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0#A3A297,stop:1#52514B)",
      "border-top-color:white", "border-left-color:white"}},
    {"QHeaderView::section", {"background-color:#F5F3E2"}},
};

TEST_F(OptionsFormTest, StyleSheetsOfDialogButtonBoxAndGroupRuleByRule) {
    // A copy is extended, with the icon rule at the end, because the dialog's sheet must have that
    // rule after the common ones.
    auto dialogRules = kCommonRules;
    dialogRules.push_back({"QDialogButtonBox",
                           {"dialogbuttonbox-buttons-have-icons:true",
                            "dialog-cancel-icon:url(:/buttonbox/images/kelm_abbruch.ico)",
                            "dialog-help-icon:url(:/buttonbox/images/kelm_hilfe.ico)",
                            "dialog-ok-icon:url(:/buttonbox/images/kelm_ok.ico)"}});
    EXPECT_EQ(rulesOf(dialog.styleSheet()), dialogRules);
    // The button box carries the common rules without the icon rule. The pictures for OK, Cancel
    // and Help therefore have to come down from the dialog's sheet.
    EXPECT_EQ(rulesOf(ui.buttonBox->styleSheet()), kCommonRules);
    const std::vector<std::pair<QString, QStringList>> groupRules = {{"QGroupBox", {"background-color:#FFFFFF"}}};
    EXPECT_EQ(rulesOf(ui.groupBox_14->styleSheet()), groupRules);
    // The search also returns widgets that Qt makes itself, such as the buttons in the box. With
    // no sheets of their own they take their look from the sheets of their ancestors.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w == ui.buttonBox || w == ui.groupBox_14) continue;
        EXPECT_TRUE(w->styleSheet().isEmpty()) << w->objectName().toStdString();
    }
}

// The colour that covers most of an image.
QRgb commonestColour(const QImage& image) {
    // Counting the pixels makes the result independent of the label and the border, which a single
    // sample could hit. The mask drops the alpha byte, so 0xFFD8D8D8 is counted as 0xD8D8D8.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
    }
    // On a tie the lower colour value wins, since the map is sorted and max_element returns the
    // first maximum. The image must have at least one pixel, or there is no entry to return.
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

TEST_F(OptionsFormTest, ShownDialogIsCreamTheGroupWhiteAndAHoveredButtonLightGrey) {
    showActive(dialog);
    const QImage whole = dialog.grab().toImage();
    EXPECT_EQ(QColor(whole.pixel(2, 2)), QColor(QStringLiteral("#FEFCF0")));
    // Beside the group's title nothing but the group's own background is drawn.
    const QImage group = ui.groupBox_14->grab().toImage();
    EXPECT_EQ(QColor(group.pixel(group.width() - 3, 3)), QColor(Qt::white));

    QPushButton* b = ui.pb_Vorbemerkungen;
    // The button must not be grey beforehand, or the last check would pass without any hover
    // effect.
    EXPECT_NE(QColor(commonestColour(b->grab().toImage())), QColor(QStringLiteral("#D8D8D8")));
    QTest::mouseMove(b, b->rect().center());
    QApplication::processEvents();
    // The test stops if Qt has not noticed the pointer over the button, because the colour would
    // then say nothing about the hover rule.
    ASSERT_TRUE(b->underMouse());
    EXPECT_EQ(QColor(commonestColour(b->grab().toImage())), QColor(QStringLiteral("#D8D8D8")));
}

TEST_F(OptionsFormTest, ButtonBoxShowsThePicturesOfTheStyleSheet) {
    showActive(dialog);
    // The paths are those named in the QDialogButtonBox rule of the dialog's sheet. That rule is
    // tested as text above, while here the icons that ended up on the buttons are compared.
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* picture;
    } buttons[] = {{QDialogButtonBox::Ok, ":/buttonbox/images/kelm_ok.ico"},
                   {QDialogButtonBox::Cancel, ":/buttonbox/images/kelm_abbruch.ico"},
                   {QDialogButtonBox::Help, ":/buttonbox/images/kelm_hilfe.ico"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.picture);
        QPushButton* button = ui.buttonBox->button(b.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(iconShowsPicture(button->icon(), QString::fromLatin1(b.picture)));
    }
}

// ---- keys and connections ------------------------------------------------------------------

TEST_F(OptionsFormTest, FocusChainFollowsTheCreationOrder) {
    showActive(dialog);
    const QStringList chain = tabChain(dialog, ui.cb_Vorbemerkungen);
    // The checkable groups are tab stops of their own, but groupBox_14 is not checkable and does
    // not appear. rbPrintalleLK is absent because Qt takes the other exclusive radio buttons out
    // of the tab order when one of them gets the focus.
    const QStringList form = {"cb_Vorbemerkungen", "pb_Vorbemerkungen", "gbAnsicht", "sb_draufsicht_breite",
                              "sb_draufsicht_hoehe", "gbSchnitt", "sb_schnitt_breite", "sb_schnitt_hoehe",
                              "cb_skizze_rand", "cb_NAD", "rbPrintMassgebendLK"};
    EXPECT_EQ(chain.mid(0, form.size()), form);
    // Then the buttons of the box (in the platform's order of the box).
    QStringList box = chain.mid(form.size());
    // Since the whole rest of the chain is compared, an additional tab stop anywhere behind the
    // form's own widgets fails here too.
    box.sort();
    EXPECT_EQ(box, QStringList({"buttonBox/Cancel", "buttonBox/Help", "buttonBox/OK"}));
}

TEST(OptionsForm, EnterAcceptsEscapeRejectsHelpEndsNothing) {
    initFormResources();
    struct {
        const char* what;
        int result;  // -1: the dialog stays open
    } cases[] = {{"enter", QDialog::Accepted},  {"ok", QDialog::Accepted}, {"cancel", QDialog::Rejected},
                 {"escape", QDialog::Rejected}, {"help", -1},             {"vorbemerkungen", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own dialog, so a dialog that was accepted or rejected in one case
        // cannot influence the next.
        QDialog dialog;
        Ui::OptionsDialog ui;
        ui.setupUi(&dialog);
        const QString what = QString::fromLatin1(c.what);
        const auto press = [&ui](QDialogButtonBox::StandardButton b) { ui.buttonBox->button(b)->click(); };
        EXPECT_EQ(finishesWith(dialog,
                               [&] {
                                   if (what == QLatin1String("enter")) {
                                       EXPECT_EQ(enterPresses(dialog, nullptr), QStringLiteral("buttonBox/OK"));
                                   }
                                   if (what == QLatin1String("ok")) press(QDialogButtonBox::Ok);
                                   if (what == QLatin1String("cancel")) press(QDialogButtonBox::Cancel);
                                   // QDialog answers Escape with reject() by itself, so this case
                                   // does not depend on the button box, unlike cancel.
                                   if (what == QLatin1String("escape")) QTest::keyClick(&dialog, Qt::Key_Escape);
                                   // Help has the help role, for which the box emits
                                   // helpRequested() and neither accepted() nor rejected().
                                   if (what == QLatin1String("help")) press(QDialogButtonBox::Help);
                                   if (what == QLatin1String("vorbemerkungen")) ui.pb_Vorbemerkungen->click();
                               }),
                  c.result);
    }
}

TEST_F(OptionsFormTest, DefaultButtons) {
    // This loop must run before the dialog is shown. QDialogButtonBox makes its first accepting
    // button the default on being shown if the dialog has none, and the first expectation would
    // then fail for OK.
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        EXPECT_TRUE(b->autoDefault()) << b->objectName().toStdString();
    }
    showActive(dialog);
    EXPECT_EQ(dialog.focusWidget(), ui.cb_Vorbemerkungen);
    EXPECT_TRUE(ui.buttonBox->button(QDialogButtonBox::Ok)->isDefault());
    // An auto-default push button takes over the default while it has the focus, so Enter presses
    // it. A check box does not, so from cb_NAD the key goes to OK.
    EXPECT_EQ(enterPresses(dialog, ui.pb_Vorbemerkungen), QStringLiteral("pb_Vorbemerkungen"));
    EXPECT_EQ(enterPresses(dialog, ui.cb_NAD), QStringLiteral("buttonBox/OK"));
}

TEST_F(OptionsFormTest, TextsComeThroughTheTranslationOfTheOptionsDialog) {
    // The list is the sequence of lookups in the form context|source text, with the window title
    // first. Breite, Höhe and in [cm] occur twice because each label asks for its text separately,
    // so the order and the repeats matter.
    QStringList expected;
    for (const char* text :
         {"Einstellungen", "Druckeinstellungen", "Vorbemerkungen drucken", "Vorbemerkungen", "Draufsicht", "Breite",
          "Höhe", "in [cm]", "Schnitt", "Breite", "Höhe", "in [cm]", "Skizzen mit Bezeichnung der Randabstände",
          "Parameter des nationalen Anhangs ausgeben", "nur maßgebende Lastfallkombination drucken",
          "alle Lastfallkombinationen drucken"}) {
        expected << QStringLiteral("OptionsDialog|") + QString::fromUtf8(text);
    }
    EXPECT_EQ(textsAsked([this] { ui.retranslateUi(&dialog); }), expected);
    expectRetranslateBuildsNothing(dialog, [this] { ui.retranslateUi(&dialog); });
}

TEST(OptionsForm, KeepsAnObjectNameTheDialogAlreadyHas) {
    expectNamesOnlyAnUnnamedForm<Ui::OptionsDialog, QDialog>("OptionsDialog");
}

}  // namespace
