// The user comment dialog for a person: the window's close button keeps the comment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "sheet_window_fixture.h"
#include "typing.h"
#include "user_comment.h"

TEST_F(SheetWindowQt, CommentDialogClosedByItsCloseButtonKeepsTheComment) {
    char* comment = static_cast<char*>(std::malloc(32));
    std::strcpy(comment, "Bitte pruefen\n");
    bool closed = false;
    When_Shown([&closed] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->width(), 600);
        closed = true;
        dialog->close(); // as the title bar's close button does
    });
    char* result = Edit_User_Comment(comment, "Anmerkung zum Lastfall");
    EXPECT_TRUE(closed);
    EXPECT_EQ(result, comment);
    EXPECT_STREQ(result, "Bitte pruefen\n");
    std::free(result);
}

// Typed into the text box, the annotation is taken with one click on "bestätigen", and
// thrown away with one click on "abbrechen": the click that leaves the text box is the
// button's (it was taken for leaving the box alone, and the button needed a second one).
TEST_F(SheetWindowQt, CommentButtonsActOnTheFirstClickAfterTyping) {
    // The buttons' centres on the sheet: the view starts 5 pixels right of the sheet's
    // left edge and 34 below its top; its 589 pixels hold "abbrechen" from 120 and
    // "bestätigen" from 40 pixels before their end, 36 pixels square, 15 pixels down.
    struct Case {
        const char* what;
        QPoint button;
        const char* result;  // null: the comment stays as it was
    };
    const Case cases[] = {{"bestätigen", QPoint(5 + 589 - 40 + 18, 34 + 15 + 18), "Dach\n"},
                          {"abbrechen", QPoint(5 + 589 - 120 + 18, 34 + 15 + 18), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool still_open = false;
        When_Shown([&still_open, &c] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* canvas = dialog->findChild<QWidget*>(QStringLiteral("ps_canvas"));
            ASSERT_NE(canvas, nullptr);
            const QPoint box(200, 150);  // inside the text box
            QTest::mousePress(canvas, Qt::LeftButton, {}, box);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, box);
            When_Shown([&still_open, &c, dialog, canvas] {
                j7test::Type_Text(dialog, QStringLiteral("Dach"));
                QTest::mousePress(canvas, Qt::LeftButton, {}, c.button);
                QTest::mouseRelease(canvas, Qt::LeftButton, {}, c.button);
                // Where the click was not the button's, the sheet is still there.
                QTimer::singleShot(300, dialog, [&still_open, dialog] {
                    still_open = true;
                    dialog->close();
                });
            });
        });
        char* result = Edit_User_Comment(nullptr, "Anmerkung zum Lastfall");
        EXPECT_FALSE(still_open);
        if (c.result) EXPECT_STREQ(result, c.result);
        else EXPECT_EQ(result, nullptr);
        std::free(result);
    }
}
