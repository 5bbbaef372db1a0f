// The verification manager for a person: a dialog with the tree of the verifications,
// closed by the window's close button.
#include <QTreeWidget>

#include "einwirkungen.h"
#include "nchw_manager.h"
#include "nchw_qt_fixture.h"
#include "ttool_strings.h"

namespace {

TEST_F(NchwQt, TheManagerIsADialogWithItsTreeClosedByTheWindow) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    One_Permanent_Load_Case();
    NCHW_DATA* v = New_Nachweis();
    v->number = 1;
    v->typ = Find_Nachweis_Typ(500);
    v->active = 1;
    v->tree_state = 2;
    Copy_String_Bounded(v->name, "Tragwerk", sizeof v->name);
    int rows = -1;
    QString title;
    When_Shown([&rows, &title] {
        QWidget* sheet = QApplication::activeModalWidget();
        title = sheet->windowTitle();
        auto* tree = sheet->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
        ASSERT_NE(tree, nullptr);
        rows = tree->topLevelItemCount() == 1 ? tree->topLevelItem(0)->childCount() : -1;
        sheet->close();
    });
    EXPECT_EQ(Nachweis_Manager_Sheet(nullptr), 0);
    EXPECT_EQ(title, QStringLiteral("Verwaltung der Nachweise"));
    EXPECT_EQ(rows, 1);  // "Nachweise" with the one verification
    Free_All_Einwirkungen();
}

} // namespace
