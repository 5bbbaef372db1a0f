// The national-annex selection form: an empty scroll area for the annexes, the annex
// editor's tool button, OK and Abort.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "dialog_form_check.h"
#include "form_resources.h"
#include "ui_na_selectdialog.h"

using namespace dialogform;

namespace {

using NaSelectFormTest = DialogFormTest<Ui::NA_SelectDialog>;

// The scroll area spans both columns of row 0; the tool button and the button box share row 1
// below it. The annex grid lies deeper, as the first item of the vertical layout in the area's
// contents widget, so rows added to it scroll and the buttons stay in place.
TEST_F(NaSelectFormTest, EveryMemberHasItsNameClassAndPlace) {
    expectItems(dialog, &ui, sizeof ui,
                {
                    FORM_ITEM(gridLayout, "QGridLayout", "NA_SelectDialog"),
                    FORM_ITEM(buttonBox, "QDialogButtonBox", "NA_SelectDialog:g1,1,1,1"),
                    FORM_ITEM(pb_tool, "QPushButton", "NA_SelectDialog:g1,0,1,1"),
                    FORM_ITEM(sc_na_area, "QScrollArea", "NA_SelectDialog:g0,0,1,2"),
                    FORM_ITEM(scrollAreaWidgetContents, "QWidget", "sc_na_area[widget]"),
                    FORM_ITEM(verticalLayout, "QVBoxLayout", "scrollAreaWidgetContents"),
                    FORM_ITEM(gridLayout_na, "QGridLayout", "scrollAreaWidgetContents:v0"),
                });
}

TEST_F(NaSelectFormTest, WindowIsAModalDialogTitledNationalerAnhang) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("NA_SelectDialog"));
    EXPECT_EQ(dialog.size(), QSize(262, 254));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nationaler Anhang"));
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_SetFont));
}

TEST_F(NaSelectFormTest, ButtonBoxHoldsOkAndAbortNotCancel) {
    EXPECT_EQ(ui.buttonBox->orientation(), Qt::Horizontal);
    EXPECT_EQ(ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Abort);
    // The count guards against buttons added beside the standard ones, which standardButtons()
    // would not report.
    EXPECT_EQ(ui.buttonBox->buttons().size(), 2);
    EXPECT_FALSE(ui.buttonBox->centerButtons());
    EXPECT_EQ(ui.buttonBox->buttonRole(ui.buttonBox->button(QDialogButtonBox::Ok)), QDialogButtonBox::AcceptRole);
    // Abort has the reject role, as Cancel would, so clicking it makes the box emit rejected.
    EXPECT_EQ(ui.buttonBox->buttonRole(ui.buttonBox->button(QDialogButtonBox::Abort)), QDialogButtonBox::RejectRole);
}

TEST_F(NaSelectFormTest, ToolButtonShowsTheEditorSymbolWithoutText) {
    EXPECT_EQ(ui.pb_tool->minimumSize(), QSize(30, 0));
    EXPECT_TRUE(ui.pb_tool->text().isEmpty());
    EXPECT_TRUE(iconShowsPicture(ui.pb_tool->icon(), QStringLiteral(":/Flags/images/ec_tool.ico")));
    EXPECT_EQ(ui.pb_tool->iconSize(), QSize(43, 10));
}

TEST_F(NaSelectFormTest, ScrollAreaHoldsAnEmptyAnnexGrid) {
    // The area may resize its contents widget. Without this the contents would keep their first
    // geometry, and the size comparison at the end of the test would fail.
    EXPECT_TRUE(ui.sc_na_area->widgetResizable());
    EXPECT_EQ(ui.sc_na_area->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(ui.sc_na_area->widget(), ui.scrollAreaWidgetContents);
    EXPECT_EQ(ui.verticalLayout->count(), 1);
    EXPECT_EQ(ui.verticalLayout->stretch(0), 0);
    EXPECT_EQ(ui.gridLayout_na->sizeConstraint(), QLayout::SetMaximumSize);
    EXPECT_EQ(ui.gridLayout_na->count(), 0);
    // Showing the dialog makes the layouts run; before that the viewport does not have its final
    // size.
    dialog.show();
    EXPECT_TRUE(ui.scrollAreaWidgetContents->findChildren<QWidget*>().isEmpty());
    // The contents follow the area's size (the geometry the form gives them first is
    // replaced as soon as the area lays them out).
    EXPECT_EQ(ui.scrollAreaWidgetContents->size(), ui.sc_na_area->viewport()->size());
}

// The dialog fills the grid with one row per annex (flag and radio button); a long list
// scrolls inside the area while the dialog keeps its size.
TEST_F(NaSelectFormTest, AFilledAnnexGridScrollsInsideTheArea) {
    // Twenty rows are far more than a dialog 254 pixels high can show, so scrolling is forced.
    for (int row = 0; row < 20; ++row) {
        auto* flag = new QLabel(ui.scrollAreaWidgetContents);
        // The number is padded to two digits: row 0 loads ef01.ico and row 19 loads ef20.ico. The
        // labels and radio buttons get the contents widget as parent, which deletes them later.
        flag->setPixmap(QPixmap(QStringLiteral(":/Flags/images/ef%1.ico").arg(row + 1, 2, 10, QLatin1Char('0'))));
        ui.gridLayout_na->addWidget(flag, row, 0);
        ui.gridLayout_na->addWidget(new QRadioButton(QStringLiteral("Anhang %1").arg(row), ui.scrollAreaWidgetContents),
                                    row, 1);
    }
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(262, 254));
    // A maximum above 0 means that the contents are taller than the viewport. Together with the
    // unchanged dialog size this shows that the area takes up the overflow.
    EXPECT_GT(ui.sc_na_area->verticalScrollBar()->maximum(), 0);
}

TEST_F(NaSelectFormTest, FocusChainAndEnterInTheFreshDialog) {
    showActive(dialog);
    const QStringList chain = tabChain(dialog, ui.buttonBox->buttons().first());
    // The parts taken with mid() below rely on exactly four entries, so the test stops here if the
    // number differs and prints the chain it found.
    ASSERT_EQ(chain.size(), 4) << chain.join(QLatin1Char(' ')).toStdString();
    // The two buttons of the box (in the order of the platform's button layout), then the
    // tool button and the scroll area, in the order of their creation.
    EXPECT_TRUE(chain.mid(0, 2).contains(QStringLiteral("buttonBox/OK")));
    EXPECT_TRUE(chain.mid(0, 2).contains(QStringLiteral("buttonBox/Abort")));
    EXPECT_EQ(chain.mid(2), QStringList({"pb_tool", "sc_na_area"}));

    // Enter is tried on a second dialog, so that neither the walk through the chain nor the focus
    // it began with can affect which button is the default.
    QDialog fresh;
    Ui::NA_SelectDialog form;
    form.setupUi(&fresh);
    QSignalSpy accepted(&fresh, &QDialog::accepted);
    showActive(fresh);
    EXPECT_TRUE(form.buttonBox->button(QDialogButtonBox::Ok)->isDefault());
    EXPECT_FALSE(form.pb_tool->isDefault());
    EXPECT_EQ(enterPresses(fresh, nullptr), QStringLiteral("buttonBox/OK"));
    // Pressing OK accepts the dialog exactly once. Here the form itself connects the button box to
    // the dialog, in contrast to the layup form, where clicking the buttons ends nothing.
    EXPECT_EQ(accepted.count(), 1);
}

// Each case builds its own dialog because three of the four close it. The fixture is not used, so
// the resources are set up by hand first.
TEST(NaSelectForm, OkAcceptsAbortAndEscapeRejectTheToolButtonEndsNothing) {
    initFormResources();
    struct {
        const char* what;
        // The value -1 cannot be confused with a real result, since QDialog::Rejected is 0 and
        // QDialog::Accepted is 1.
        int result;  // -1: the dialog stays open
    } cases[] = {{"ok", QDialog::Accepted}, {"abort", QDialog::Rejected}, {"escape", QDialog::Rejected},
                 {"tool", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog dialog;
        Ui::NA_SelectDialog ui;
        ui.setupUi(&dialog);
        const QString what = QString::fromLatin1(c.what);
        EXPECT_EQ(finishesWith(dialog,
                               [&] {
                                   if (what == QLatin1String("ok")) ui.buttonBox->button(QDialogButtonBox::Ok)->click();
                                   if (what == QLatin1String("abort")) {
                                       ui.buttonBox->button(QDialogButtonBox::Abort)->click();
                                   }
                                   // Escape goes to the dialog itself, and QDialog answers it with
                                   // reject(). This case therefore does not depend on the button
                                   // box.
                                   if (what == QLatin1String("escape")) QTest::keyClick(&dialog, Qt::Key_Escape);
                                   if (what == QLatin1String("tool")) ui.pb_tool->click();
                               }),
                  c.result);
    }
}

TEST_F(NaSelectFormTest, TextsComeThroughTheTranslationOfTheSelectionDialog) {
    // The window title is the one text the form asks to have translated. The tool button has no
    // text, and the next line checks that translating leaves it so.
    EXPECT_EQ(textsAsked([this] { ui.retranslateUi(&dialog); }), QStringList({"NA_SelectDialog|Nationaler Anhang"}));
    EXPECT_TRUE(ui.pb_tool->text().isEmpty());
    expectRetranslateBuildsNothing(dialog, [this] { ui.retranslateUi(&dialog); });
}

// As with the layup form, the name must be there before the form is set up, so the fixture's
// ready-made dialog cannot serve.
TEST(NaSelectForm, KeepsAnObjectNameTheDialogAlreadyHas) {
    expectNamesOnlyAnUnnamedForm<Ui::NA_SelectDialog, QDialog>("NA_SelectDialog");
}

}  // namespace
