// The list-table sheet for a person, on the offscreen platform: a modal sheet with the
// title and a table of the rows, closed by a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QWidget>

#include "../../foundation/core_charset.h"
#include "lqt_table_sheet.h"
#include "sheet_window_fixture.h"

namespace {

class LqtTableSheetQt : public SheetWindowQt {};

} // namespace

TEST_F(LqtTableSheetQt, RowsAreShownInATableUntilTheSheetIsClosed) {
    LQT_TABLE table{{"Datei fehlt", CT_BYTE_INLINE_CODE "bDer Nachweis kann nicht geführt werden ==>" CT_BYTE_INLINE_CODE "r"_ct,
                     "Wert 100% zu groß"_ct}};
    const int geometry[12] = {512, 20, 20, 620, 420, 0, 0, 0, 0, 0, 0, 0};
    QString title;
    QStringList rows;
    When_Shown([&] {
        QWidget* sheet = QApplication::activeModalWidget();
        title = sheet->windowTitle();
        if (auto* t = sheet->findChild<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r) rows << (t->item(r, 0) ? t->item(r, 0)->text() : QString());
        sheet->close();  // the window's close button: the sheet reports it and is taken down
    });
    EXPECT_EQ(LQTTablePropSheet("Fehlermeldungen", 0, &table, geometry), 0);
    EXPECT_EQ(title, QStringLiteral("Fehlermeldungen"));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Datei fehlt"),
                                 QStringLiteral("Der Nachweis kann nicht geführt werden ==>"),
                                 QStringLiteral("Wert 100% zu groß")}));
    EXPECT_EQ(platform::Current_Sheet(), nullptr);  // the sheet is gone again
}
