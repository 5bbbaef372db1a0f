// The actions manager as a real dialog on the offscreen platform: its buttons, the load
// tree with the model's items, a click in the tree showing a page, and the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "einw_config.h"
#include "einw_manager.h"
#include "einw_model_fixture.h"
#include "einw_tree.h"
#include "lastschema.h"
#include "platform_record.h"
#include "platform_window.h"
#include "prop_sheet_model.h"
#include "px_draw.h"
#include "screen_text.h"
#include "sheet_window_fixture.h"

namespace {

// The window side installed; the action library as the action tests start it, without
// load schemes to offer.
class EinwWindow : public SheetWindowQt {
protected:
    void SetUp() override {
        SheetWindowQt::SetUp();
        Get_Einw_Config(&saved_);
        Free_All_Einwirkungen();
        Einw_View_Standard = 0;
        Set_Current_Einwirkung_Id(-1);
        Set_Current_Lastfall_Id(-1);
        Set_Current_Imperf_Id(-1);
        const int none[LASTSCHEMA_SLOTS] = {};
        Set_Lastschema_Flags(none, 0, LASTSCHEMA_SLOTS);
    }
    void TearDown() override {
        Delete_Einw_Tree();
        Free_All_Einwirkungen();
        Set_Einw_Config(&saved_);
        SheetWindowQt::TearDown();
    }
    EINW_CONFIG saved_{};
};

// The item's text and its children's, indented two blanks a level.
void Texts(QTreeWidgetItem* item, const std::string& indent, std::vector<std::string>& out) {
    out.push_back(indent + item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) Texts(item->child(i), indent + "  ", out);
}

QPushButton* Button_With_Tooltip(QWidget* dialog, const QString& tooltip) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->toolTip() == tooltip) return b;
    return nullptr;
}

TEST_F(EinwWindow, ManagerIsADialogWithItsTreeAndPages) {
    Einw_Model_Fixture m;
    m.a1->tree_state = m.a2->tree_state = 2;
    std::vector<std::string> tree_texts;
    QString title;
    bool page_shown = false;
    When_Shown([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        title = dialog->windowTitle();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        Texts(tree->topLevelItem(0), "", tree_texts);
        EXPECT_TRUE(tree->isVisible());
        EXPECT_EQ(dialog->findChildren<QPushButton*>().size() >= 15, true);
        // A click on the second action shows its page.
        QTreeWidgetItem* verkehr = tree->topLevelItem(0)->child(1);
        const QRect r = tree->visualItemRect(verkehr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
        When_Shown([&, dialog] {
            for (QRadioButton* b : dialog->findChildren<QRadioButton*>())
                if (b->isVisible() && b->text() == QString::fromUtf8("veränderliche Lasten")) page_shown = b->isChecked();
            QPushButton* end = Button_With_Tooltip(dialog, QStringLiteral("Bearbeitung\nbeenden"));
            ASSERT_NE(end, nullptr);
            QTest::mouseClick(end, Qt::LeftButton);
        });
    });
    EXPECT_EQ(Einwirkungen_Verwalten(), 1);
    EXPECT_EQ(title, QStringLiteral("Verwaltung der Einwirkungen"));
    // The shown rows: the folders are closed (their tree state is 0).
    EXPECT_EQ(tree_texts, (std::vector<std::string>{"Gesamte Belastung", "  1: Eigengewicht", "    Ausbau",
                                                    "    1: Eigengewicht", "  2: Verkehr", "    Verkehr gesamt",
                                                    "  Imperfektionen", "    1: Vorkruemmung", "    2: Eigenform 1",
                                                    "  Lastfälle ohne Nachweis", "    7: frei"}));
    EXPECT_TRUE(page_shown);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), m.a2->id);
}

} // namespace
