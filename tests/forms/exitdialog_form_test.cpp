// The exit dialog's form: three stacked buttons, "&abbrechen" answering Enter and Esc.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "dialog_form_check.h"
#include "form_resources.h"
#include "ui_exitdialog.h"

using namespace dialogform;

namespace {

using ExitDialogFormTest = DialogFormTest<Ui::ExitDialog>;

// The list follows the declaration order of the record: one layout and three buttons, together
// four pointers.
TEST_F(ExitDialogFormTest, EveryMemberHasItsNameClassAndPlace) {
    expectItems(dialog, &ui, sizeof ui,
                {
                    FORM_ITEM(verticalLayout, "QVBoxLayout", "ExitDialog"),
                    FORM_ITEM(butAbbruch, "QPushButton", "ExitDialog:v0"),
                    FORM_ITEM(butExitNoSave, "QPushButton", "ExitDialog:v1"),
                    FORM_ITEM(butExitSave, "QPushButton", "ExitDialog:v2"),
                });
}

TEST_F(ExitDialogFormTest, WindowIsAnApplicationModalQuestionTitledBeenden) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ExitDialog"));
    // Set by the form itself, so the dialog blocks the application's other windows even when
    // opened with show().
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.size(), QSize(382, 160));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Beenden"));
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_SetFont));
    // The box keeps the style's spacing and margins.
    QDialog plain;
    // An untouched layout on a plain dialog supplies the expected values, so the test holds under
    // any widget style instead of relying on fixed numbers.
    auto* reference = new QVBoxLayout(&plain);
    EXPECT_EQ(ui.verticalLayout->spacing(), reference->spacing());
    EXPECT_EQ(ui.verticalLayout->contentsMargins(), reference->contentsMargins());
    expectPlainBoxItems(dialog);
}

struct ButtonRow {
    const char* name;
    QSizePolicy::Policy horizontal, vertical;
    QSize minimum;
    const char* icon;
    QSize iconSize;
    bool autoFill;
    // Decides whether Enter presses the button while it has the focus, and whether the dialog may
    // choose it as its default.
    bool autoDefault;
    const char* text;
    const char* toolTip;  // nullptr: any short description
};

// In the order of the layout. The false autoDefault of butExitSave is what the Enter test further
// down builds on: saving is never triggered by Enter alone.
const ButtonRow kButtons[] = {
    {"butAbbruch", QSizePolicy::Minimum, QSizePolicy::Fixed, QSize(151, 41), ":/button/images/Undo.ico", QSize(20, 20),
     false, true, "&abbrechen", "abbrechen"},
    {"butExitNoSave", QSizePolicy::Minimum, QSizePolicy::Fixed, QSize(181, 41), ":/button/images/Turnoff.ico",
     QSize(24, 24), true, true, "Ende &ohne zu speichern", nullptr},
    {"butExitSave", QSizePolicy::Minimum, QSizePolicy::Fixed, QSize(181, 41), ":/button/images/Save.ico", QSize(24, 24),
     false, false, "Ende mit &Speichern", nullptr},
};

TEST_F(ExitDialogFormTest, ButtonsWithSizesPicturesFontsTextsAndDefaults) {
    for (const ButtonRow& row : kButtons) {
        SCOPED_TRACE(row.name);
        // Looked up by object name, so the table needs no access to the ui members; a missing name
        // ends the test at once, before the pointer is used.
        auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(row.name));
        ASSERT_NE(b, nullptr);
        // A push button's own policy is Minimum/Fixed; butAbbruch sets it explicitly.
        EXPECT_EQ(b->sizePolicy().horizontalPolicy(), row.horizontal);
        EXPECT_EQ(b->sizePolicy().verticalPolicy(), row.vertical);
        EXPECT_EQ(b->sizePolicy().horizontalStretch(), 0);
        EXPECT_EQ(b->sizePolicy().verticalStretch(), 0);
        EXPECT_FALSE(b->sizePolicy().hasHeightForWidth());
        EXPECT_EQ(b->minimumSize(), row.minimum);
        // QWIDGETSIZE_MAX is Qt's value for "no limit", so the buttons may grow with the dialog.
        EXPECT_EQ(b->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        expectArial10(b);
        // expectArial10 has already compared the weight with QFont::Normal, so both checks pass
        // only where that constant is 50.
        EXPECT_EQ(b->font().weight(), 50);
        EXPECT_TRUE(iconShowsPicture(b->icon(), QString::fromLatin1(row.icon)));
        EXPECT_EQ(b->iconSize(), row.iconSize);
        EXPECT_EQ(b->autoFillBackground(), row.autoFill);
        EXPECT_FALSE(b->isFlat());
        EXPECT_EQ(b->autoDefault(), row.autoDefault);
        // Holds only because this test never shows the dialog: on showing, it gives butAbbruch the
        // default role, as the Enter test expects.
        EXPECT_FALSE(b->isDefault()) << "no button is the explicit default";
        EXPECT_EQ(b->text(), QString::fromUtf8(row.text));
        if (row.toolTip) {
            EXPECT_EQ(b->toolTip(), QString::fromUtf8(row.toolTip));
        } else {
            // Without a fixed wording in the table, the tool tip only has to be non-blank and
            // shorter than 80 characters.
            EXPECT_FALSE(b->toolTip().trimmed().isEmpty());
            EXPECT_LT(b->toolTip().size(), 80);
        }
    }
    // The two free tool tips must differ, so one text copied to both buttons fails although each
    // would pass the loop.
    EXPECT_NE(ui.butExitNoSave->toolTip(), ui.butExitSave->toolTip());
}

TEST_F(ExitDialogFormTest, FocusChainRunsTopToBottom) {
    showActive(dialog);
    // Starts at the top button; the third Tab wraps back to it and ends the chain, so a further
    // focusable widget would show up as a fourth name.
    EXPECT_EQ(tabChain(dialog, ui.butAbbruch),
              QStringList({"butAbbruch", "butExitNoSave", "butExitSave"}));
}

// Enter presses the default button, or the focused button when it is an auto-default
// one. The fresh dialog makes the first auto-default button in the focus chain its
// default; butExitSave is no auto-default button and never takes that role.
TEST(ExitDialogForm, EnterAnswersAbbrechenUnlessTheFocusSitsOnEndWithoutSaving) {
    // The last row is the telling one: with the focus on butExitSave, Enter still presses
    // butAbbruch, because a button without autoDefault does not take over the default role.
    struct {
        const char* focus;  // nullptr: the fresh dialog as it opens
        const char* pressed;
        bool rejected;
    } cases[] = {
        {nullptr, "butAbbruch", true},
        {"butAbbruch", "butAbbruch", true},
        {"butExitNoSave", "butExitNoSave", false},
        {"butExitSave", "butAbbruch", true},
    };
    initFormResources();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus ? c.focus : "fresh");
        // A new dialog for each case, since a rejected one is hidden and a moved focus changes
        // which button is the default.
        QDialog dialog;
        Ui::ExitDialog ui;
        ui.setupUi(&dialog);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        showActive(dialog);
        // Checked before the focus is moved, so each case starts from the same state: the first
        // button holds both the focus and the default role.
        EXPECT_EQ(dialog.focusWidget(), ui.butAbbruch);
        EXPECT_TRUE(ui.butAbbruch->isDefault());
        // A null focus makes enterPresses leave the focus where the opening dialog put it.
        QWidget* focus = c.focus ? dialog.findChild<QWidget*>(QString::fromLatin1(c.focus)) : nullptr;
        EXPECT_EQ(enterPresses(dialog, focus), QString::fromLatin1(c.pressed));
        EXPECT_FALSE(ui.butExitSave->isDefault());
        // Pressing butExitNoSave gives no rejection and leaves the dialog open, because the form
        // connects nothing to that button.
        EXPECT_EQ(rejected.count(), c.rejected ? 1 : 0);
        EXPECT_EQ(dialog.isVisible(), !c.rejected);
    }
}

TEST(ExitDialogForm, EscapeCloseAndAbbrechenRejectTheOtherButtonsEndNothingByThemselves) {
    initFormResources();
    const std::function<void(QDialog&, Ui::ExitDialog&)> actions[] = {
        [](QDialog& d, Ui::ExitDialog&) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog& d, Ui::ExitDialog&) { d.close(); },
        [](QDialog&, Ui::ExitDialog& ui) { ui.butAbbruch->click(); },
        [](QDialog&, Ui::ExitDialog& ui) { ui.butExitNoSave->click(); },
        [](QDialog&, Ui::ExitDialog& ui) { ui.butExitSave->click(); },
    };
    // Paired with actions by index, so both arrays must grow together; the loop runs over the
    // length of actions. Entry 3 clicks butExitNoSave and expects -1, meaning the dialog is still
    // open.
    const int results[] = {QDialog::Rejected, QDialog::Rejected, QDialog::Rejected, -1, -1};
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        SCOPED_TRACE(i);
        QDialog dialog;
        Ui::ExitDialog ui;
        ui.setupUi(&dialog);
        // finishesWith shows the dialog before it runs the action and also checks that visibility
        // and result() agree with the value returned.
        EXPECT_EQ(finishesWith(dialog, [&] { actions[i](dialog, ui); }), results[i]);
    }
}

TEST_F(ExitDialogFormTest, TextsComeThroughTheTranslationOfTheExitDialog) {
    QStringList asked = textsAsked([this] { ui.retranslateUi(&dialog); });
    // Both lists are sorted because the order in which the texts are set does not matter.
    // Duplicates survive sorting, so a text asked for twice would still fail.
    asked.sort();
    // Seven lookups: the window title plus a text and a tool tip for each button. The two freely
    // worded tool tips are read from the built dialog, which works because the recording
    // translator leaves the source texts in place.
    QStringList expected = {
        QStringLiteral("ExitDialog|Beenden"),
        QStringLiteral("ExitDialog|abbrechen"),
        QStringLiteral("ExitDialog|&abbrechen"),
        QStringLiteral("ExitDialog|Ende &ohne zu speichern"),
        QStringLiteral("ExitDialog|Ende mit &Speichern"),
        QStringLiteral("ExitDialog|") + ui.butExitNoSave->toolTip(),
        QStringLiteral("ExitDialog|") + ui.butExitSave->toolTip(),
    };
    expected.sort();
    EXPECT_EQ(asked, expected);
    expectRetranslateBuildsNothing(dialog, [this] { ui.retranslateUi(&dialog); });
}

TEST(ExitDialogForm, KeepsAnObjectNameTheDialogAlreadyHas) {
    expectNamesOnlyAnUnnamedForm<Ui::ExitDialog, QDialog>("ExitDialog");
}

}  // namespace
