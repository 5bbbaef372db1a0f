// The data-set store dialog's form: three tabs with a list each, the name field with its
// rename button, and the row of five buttons.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialog_form_check.h"
#include "form_resources.h"
#include "ui_vrs_datastoragemanager.h"

using namespace dialogform;

namespace {

using VrsStoreFormTest = DialogFormTest<Ui::VRS_DataStorageManager>;

// Checks a dialog's form as setupUi leaves it: its tree of items, window settings, texts, list
// pictures, focus chain and default buttons. Each test works on the dialog and ui that the shared
// fixture supplies, without any program code behind the form. Tests about painting, focus or the
// Enter key first bring the dialog up with showActive, whereas settings that showing would change
// are read before that.
TEST_F(VrsStoreFormTest, EveryMemberHasItsNameClassAndPlace) {
    // Positions count from 0 here: "VRS_DataStorageManager:v2:h1" is the second item of the
    // horizontal layout that stands third in the dialog's vertical layout, and "tabWidget[2]" is
    // the third page.
    expectItems(dialog, &ui, sizeof ui,
                {
                    FORM_ITEM(verticalLayout, "QVBoxLayout", "VRS_DataStorageManager"),
                    FORM_ITEM(tabWidget, "QTabWidget", "VRS_DataStorageManager:v0"),
                    FORM_ITEM(tab, "QWidget", "tabWidget[0]"),
                    FORM_ITEM(verticalLayout_2, "QVBoxLayout", "tab"),
                    FORM_ITEM(lbl_speichern, "QLabel", "tab:v0"),
                    FORM_ITEM(lw_speichern, "QListWidget", "tab:v1"),
                    FORM_ITEM(tab_2, "QWidget", "tabWidget[1]"),
                    FORM_ITEM(verticalLayout_3, "QVBoxLayout", "tab_2"),
                    FORM_ITEM(lbl_laden, "QLabel", "tab_2:v0"),
                    FORM_ITEM(lw_laden, "QListWidget", "tab_2:v1"),
                    FORM_ITEM(tab_3, "QWidget", "tabWidget[2]"),
                    FORM_ITEM(verticalLayout_4, "QVBoxLayout", "tab_3"),
                    FORM_ITEM(lbl_bearbeiten, "QLabel", "tab_3:v0"),
                    FORM_ITEM(lw_bearbeiten, "QListWidget", "tab_3:v1"),
                    FORM_ITEM(lbl_bezeichnung, "QLabel", "VRS_DataStorageManager:v1"),
                    FORM_ITEM(horizontalLayout, "QHBoxLayout", "VRS_DataStorageManager:v2"),
                    FORM_ITEM(le_bezeichnung, "QLineEdit", "VRS_DataStorageManager:v2:h0"),
                    FORM_ITEM(pb_rename, "QPushButton", "VRS_DataStorageManager:v2:h1"),
                    FORM_ITEM(horizontalLayout_2, "QHBoxLayout", "VRS_DataStorageManager:v3"),
                    FORM_ITEM(pb_abbruch, "QPushButton", "VRS_DataStorageManager:v3:h0"),
                    FORM_ITEM(pb_save, "QPushButton", "VRS_DataStorageManager:v3:h1"),
                    FORM_ITEM(pb_laden, "QPushButton", "VRS_DataStorageManager:v3:h2"),
                    FORM_ITEM(pb_delete, "QPushButton", "VRS_DataStorageManager:v3:h3"),
                    FORM_ITEM(pb_ok, "QPushButton", "VRS_DataStorageManager:v3:h4"),
                });
    expectPlainBoxItems(dialog);
}

TEST_F(VrsStoreFormTest, WindowIsAModalDialogTitledVorlagen) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("VRS_DataStorageManager"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.size(), QSize(517, 431));
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it was set,
    // while the title bar shows an asterisk or nothing in its place.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vorlagen [*]"));
    // The attribute is set as soon as a widget gets a font of its own, so false means that the
    // dialog takes over the application's font.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_SetFont));
    EXPECT_TRUE(ui.tabWidget->styleSheet().isEmpty());
}

TEST_F(VrsStoreFormTest, TabsLabelsAndButtonsCarryTheirTexts) {
    // An assertion, since the indexes used below make sense only with three tabs.
    ASSERT_EQ(ui.tabWidget->count(), 3);
    EXPECT_EQ(ui.tabWidget->currentIndex(), 0);
    EXPECT_EQ(ui.tabWidget->tabText(0), QStringLiteral("speichern"));
    EXPECT_EQ(ui.tabWidget->tabText(1), QStringLiteral("laden"));
    EXPECT_EQ(ui.tabWidget->tabText(2), QStringLiteral("bearbeiten"));
    const struct {
        QWidget* widget;
        const char* text;
    } texts[] = {
        {ui.lbl_speichern, "aktuell gespeicherte "},   {ui.lbl_laden, "aktuell gescheicherte "},
        {ui.lbl_bearbeiten, "aktuell gescheicherte "}, {ui.lbl_bezeichnung, "Bezeichnung"},
        {ui.pb_rename, "&umbenennen"},                 {ui.pb_abbruch, "a&bbrechen"},
        {ui.pb_save, "&speichern"},                    {ui.pb_laden, "&laden"},
        {ui.pb_delete, "l&öschen"},                    {ui.pb_ok, "&Ok"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.widget->objectName().toStdString());
        // The expected texts are decoded as UTF-8 because "l&öschen" has a letter outside ASCII,
        // which a Latin-1 conversion would turn into two wrong characters.
        EXPECT_EQ(shownText(t.widget), QString::fromUtf8(t.text));
        EXPECT_TRUE(t.widget->toolTip().isEmpty());
        // The cast gives null for the labels, so the icon is checked on push buttons only.
        if (auto* button = qobject_cast<QPushButton*>(t.widget)) {
            EXPECT_TRUE(button->icon().isNull());
        }
    }
    EXPECT_TRUE(ui.le_bezeichnung->text().isEmpty());
    // Comparing with a new QLineEdit states that the form sets no limit of its own, without
    // writing Qt's number here.
    EXPECT_EQ(ui.le_bezeichnung->maxLength(), QLineEdit().maxLength());

    // A label prefers Preferred in both directions by default, so the horizontal Expanding has to
    // come from the form.
    const QSizePolicy policy = ui.lbl_bearbeiten->sizePolicy();
    EXPECT_EQ(policy.horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(policy.verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(policy.horizontalStretch(), 0);
    EXPECT_EQ(policy.verticalStretch(), 0);
}

TEST_F(VrsStoreFormTest, ListsAreEmptyWithTheirPicturesAndViewSettings) {
    // An untouched list supplies the expected values for the two lists that the form leaves as Qt
    // makes them.
    const QListWidget plain;
    const struct {
        QListWidget* list;
        const char* sheet;
        bool configured;  // the save list has its view settings; the others keep Qt's
    } lists[] = {
        {ui.lw_speichern,
         "background-image: url(:/images/images/Save_VRS_Data.png);\nbackground-position: bottom right;\n"
         "background-repeat: no-repeat;",
         true},
        {ui.lw_laden,
         "background-image: url(:/images/images/Load_VRS_Data.png);\nbackground-position: bottom right;\n"
         "background-attachment: fixed;\nbackground-repeat: no-repeat;",
         false},
        {ui.lw_bearbeiten,
         "background-image: url(:/images/images/Work_VRS_Data.png);\nbackground-position: bottom right;\n"
         "background-attachment: fixed;\nbackground-repeat: no-repeat;",
         false},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list->objectName().toStdString());
        EXPECT_EQ(l.list->count(), 0);
        EXPECT_EQ(l.list->styleSheet(), QString::fromLatin1(l.sheet));
        EXPECT_EQ(l.list->frameShape(), QFrame::StyledPanel);
        EXPECT_EQ(l.list->viewMode(), QListView::ListMode);
        // Qt's defaults for movement and resize mode are Static and Fixed as well, so the save
        // list really differs from the others in the two flags checked last.
        EXPECT_EQ(l.list->movement(), l.configured ? QListView::Static : plain.movement());
        EXPECT_EQ(l.list->resizeMode(), l.configured ? QListView::Fixed : plain.resizeMode());
        EXPECT_EQ(l.list->uniformItemSizes(), l.configured);
        EXPECT_EQ(l.list->isSelectionRectVisible(), l.configured);
    }
}

// The picture stands in the bottom right corner inside the list's frame.
TEST_F(VrsStoreFormTest, SaveListShowsItsPictureBottomRight) {
    // The dialog is shown first so that the layouts have given the list its final size before it
    // is painted.
    showActive(dialog);
    const QImage shown = ui.lw_speichern->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Loads the same resource that the list's style sheet names, so replacing the picture file
    // needs no change here.
    const QImage picture =
        QImage(QStringLiteral(":/images/images/Save_VRS_Data.png")).convertToFormat(QImage::Format_ARGB32);
    // The rectangle leaves out the frame, so the corner is measured inside the border line.
    const QRect inside = ui.lw_speichern->contentsRect();
    // If the list were smaller than the picture, the offsets would point outside the contents and
    // the comparison would read wrong pixels.
    ASSERT_GE(inside.width(), picture.width());
    ASSERT_GE(inside.height(), picture.height());
    // Where the picture is opaque, the corner shows exactly its colour.
    const int dx = inside.right() + 1 - picture.width();
    // QRect::bottom() is the last row inside, hence the + 1. With contents from row 1 to 200 and a
    // picture 64 rows high, dy is 200 + 1 - 64 = 137, and the picture's last row falls on 137 + 63
    // = 200.
    const int dy = inside.bottom() + 1 - picture.height();
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Partly transparent pixels are blended with the list's background, so their shown
            // colour differs from the one in the file.
            if (qAlpha(p) != 255) continue;
            ++opaque;
            // The mask drops the alpha byte and compares red, green and blue. As an assertion it
            // stops at the first wrong pixel instead of reporting thousands.
            ASSERT_EQ(shown.pixel(dx + x, dy + y) & 0xFFFFFF, p & 0xFFFFFF) << x << "," << y;
        }
    }
    // A picture that failed to load has size 0, so the loops would compare nothing; this count
    // makes that case fail.
    EXPECT_GT(opaque, 1000);
}

TEST_F(VrsStoreFormTest, FocusChainFollowsTheCreationOrderOnEachTab) {
    showActive(dialog);
    // Only the list on the current page is in the chain, because the pages of the other tabs are
    // hidden.
    EXPECT_EQ(tabChain(dialog, ui.tabWidget),
              QStringList({"tabWidget", "lw_speichern", "le_bezeichnung", "pb_rename", "pb_abbruch", "pb_save",
                           "pb_laden", "pb_delete", "pb_ok"}));
    // Turning to the third tab exchanges lw_speichern for lw_bearbeiten and leaves the rest of the
    // chain as it was.
    ui.tabWidget->setCurrentIndex(2);
    EXPECT_EQ(tabChain(dialog, ui.tabWidget),
              QStringList({"tabWidget", "lw_bearbeiten", "le_bezeichnung", "pb_rename", "pb_abbruch", "pb_save",
                           "pb_laden", "pb_delete", "pb_ok"}));
}

// No button sets a default of its own: every button is an auto-default one (as in any
// dialog), none is the default before the dialog is shown, and the shown dialog makes
// the first of them in the focus chain, "&umbenennen", its default.
TEST_F(VrsStoreFormTest, DefaultButtonsAreThoseOfAPlainDialog) {
    // This has to be read before showActive, since a dialog picks its default button when it is
    // shown.
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->autoDefault());
        EXPECT_FALSE(b->isDefault());
    }
    showActive(dialog);
    EXPECT_TRUE(ui.pb_rename->isDefault());
    // Enter in a line edit goes to the dialog's default button. A focused auto-default button
    // takes that role itself, which is why pb_ok answers for itself in the next check.
    EXPECT_EQ(enterPresses(dialog, ui.le_bezeichnung), QStringLiteral("pb_rename"));
    EXPECT_EQ(enterPresses(dialog, ui.pb_ok), QStringLiteral("pb_ok"));
    // The form makes no connections: no button ends the dialog by itself.
    ui.pb_abbruch->click();
    ui.pb_ok->click();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(VrsStoreFormTest, TextsComeThroughTheTranslationAndCanBeSetAgain) {
    QStringList asked = textsAsked([this] { ui.retranslateUi(&dialog); });
    QStringList expected;
    // The texts stand in the order in which retranslateUi asks for them: on each page the label
    // comes before the tab title. The lists are compared with order and duplicates, so a text used
    // by two labels has to appear twice.
    for (const char* text : {"Vorlagen [*]", "aktuell gespeicherte ", "speichern", "aktuell gescheicherte ", "laden",
                             "aktuell gescheicherte ", "bearbeiten", "Bezeichnung", "&umbenennen", "a&bbrechen",
                             "&speichern", "&laden", "l&öschen", "&Ok"}) {
        expected << QStringLiteral("VRS_DataStorageManager|") + QString::fromUtf8(text);
    }
    EXPECT_EQ(asked, expected);
    // Setting the texts again must only replace them; the tab count and title after it would show
    // a page added twice.
    expectRetranslateBuildsNothing(dialog, [this] { ui.retranslateUi(&dialog); });
    EXPECT_EQ(ui.tabWidget->count(), 3);
    EXPECT_EQ(ui.tabWidget->tabText(1), QStringLiteral("laden"));
}

// Uses no fixture, because the fixture's dialog has already been through setupUi, and the name
// must be given before that call. Generated code names the form only if its object name is still
// empty.
TEST(VrsStoreForm, KeepsAnObjectNameTheDialogAlreadyHas) {
    expectNamesOnlyAnUnnamedForm<Ui::VRS_DataStorageManager, QDialog>("VRS_DataStorageManager");
}

}  // namespace
