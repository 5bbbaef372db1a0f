// The list-table sheet for a person, on the offscreen platform: a modal sheet with the
// title and a table of the rows, closed by a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include "../../foundation/core_charset.h"
#include "lqt_table_sheet.h"
#include "platform_record.h"
#include "platform_window.h"
#include "prop_sheet_model.h"
#include "screen_text.h"

namespace {

class LqtTableSheetQt : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Set_Test_Mode(false);  // a person is at the screen
        Platform_Window_Install();
        platform::Reset_Window_Library();
    }
    void TearDown() override {
        while (platform::Current_Sheet()) Undefine_Prop_Sheet();
        platform::Reset_Window_Library();
        platform::Set_Test_Mode(true);
    }
};

} // namespace

TEST_F(LqtTableSheetQt, RowsAreShownInATableUntilTheSheetIsClosed) {
    LQT_TABLE table{{"Datei fehlt", CT_BYTE_INLINE_CODE "bDer Nachweis kann nicht geführt werden ==>" CT_BYTE_INLINE_CODE "r"_ct,
                     "Wert 100% zu groß"_ct}};
    const int geometry[12] = {512, 20, 20, 620, 420, 0, 0, 0, 0, 0, 0, 0};
    QString title;
    QStringList rows;
    bool shown = false;
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        QWidget* sheet = QApplication::activeModalWidget();
        if (!sheet) return;
        timer->stop();
        timer->deleteLater();
        title = sheet->windowTitle();
        if (auto* t = sheet->findChild<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r) rows << (t->item(r, 0) ? t->item(r, 0)->text() : QString());
        shown = true;
        sheet->close();  // the window's close button: the sheet reports it and is taken down
    });
    timer->start();
    EXPECT_EQ(LQTTablePropSheet("Fehlermeldungen", 0, &table, geometry), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("Fehlermeldungen"));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Datei fehlt"),
                                 QStringLiteral("Der Nachweis kann nicht geführt werden ==>"),
                                 QStringLiteral("Wert 100% zu groß")}));
    EXPECT_EQ(platform::Current_Sheet(), nullptr);  // the sheet is gone again
}
