// The user comment dialog for a person: the window's close button keeps the comment.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "sheet_window_fixture.h"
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
