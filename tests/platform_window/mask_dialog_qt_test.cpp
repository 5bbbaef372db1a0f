// Mask dialogs for a person: a click on "bestätigen" or "abbrechen" ends a type 0
// dialog, and the message channel's screen window is a type 1 dialog with "Weiter".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <cstring>

#include "mask_dialog.h"
#include "mask_helpers.h"
#include "message_screen.h"
#include "messages.h"
#include "sheet_dialog_qt.h"
#include "sheet_window_fixture.h"

namespace {

// Clicks the button of the current sheet that ends the edit with the code.
void Click_Button_With_Code(int code) {
    const platform::Sheet* sheet = platform::Current_Sheet();
    ASSERT_NE(sheet, nullptr);
    Sheet_Dialog* dialog = Sheet_Dialog_Of(sheet->number);
    ASSERT_NE(dialog, nullptr);
    // The sheet lists its elements by number. Numbers without an element, other kinds of element
    // and other codes are passed over. The first button that matches is clicked and ends the
    // search, so the failure below is reached only when no button has the code.
    for (int n : sheet->elements) {
        const platform::Element* e = platform::Find_Element(n);
        if (!e || e->kind != platform::Element_Kind::Button || e->code != code) continue;
        QWidget* w = dialog->Widget_Of(n);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
        return;
    }
    FAIL() << "no button with code " << code;
}

// Counted at file level because the page takes Build_Text as a plain callback that cannot carry
// state of its own. The test sets it to 0 before its first run.
int built = 0;
void Build_Text(int, int) {
    const int on = 1;
    ++built;
    Add_Text_to_Mask(10, 20, "Eingabe", &on);
}

} // namespace

TEST_F(SheetWindowQt, TypeZeroMaskDialogConfirmedAndCancelledByAClick) {
    MASK_DIALOG_DESCR dialog;
    Init_Mask_Dialog_Descr(&dialog);
    std::strcpy(dialog.title, "Maske");
    MASK_PAGE page;
    Init_Mask_Pages(1, &page);
    page.build_callback = Build_Text;
    built = 0;
    // Registered before the run, because Run_Mask_Dialog returns only once the dialog has ended,
    // and this click is what ends it.
    When_Shown([] { Click_Button_With_Code(MASK_EVENT_CONFIRM); });
    EXPECT_EQ(Run_Mask_Dialog(&dialog, &page), 1);
    EXPECT_EQ(built, 1);
    // The second run takes the same descriptor and page without initialising them again. Only the
    // click differs, so the result changes from 1 to 0.
    When_Shown([] { Click_Button_With_Code(MASK_EVENT_CANCEL); });
    EXPECT_EQ(Run_Mask_Dialog(&dialog, &page), 0);
    EXPECT_EQ(platform::Current_Sheet(), nullptr);
    EXPECT_EQ(Mask_Dialog_Depth(), 0);
}

TEST_F(SheetWindowQt, MessageScreenWindowIsATypeOneDialog) {
    Install_Message_Screen_Window();
    const int topic = Open_Message_Topic();
    Set_Message_Topic_Title(topic, "Hinweis");
    Message_Collect("Die Eingabe wurde angepasst.");
    // Static, so that the lambda can reach them without a capture. They keep their values when the
    // test is repeated in one process, hence the reset below.
    static QString title;
    static int buttons = 0;
    title.clear();
    buttons = 0;
    When_Shown([] {
        title = QApplication::activeModalWidget()->windowTitle();
        // Title and buttons are read before the click, which ends the sheet they belong to.
        for (int n : platform::Current_Sheet()->elements) {
            const platform::Element* e = platform::Find_Element(n);
            if (e && e->kind == platform::Element_Kind::Button) ++buttons;
        }
        Click_Button_With_Code(MASK_EVENT_CANCEL); // "Weiter      "
    });
    Show_Message_Topic(topic, 4);
    EXPECT_EQ(title, QStringLiteral("Hinweis"));
    EXPECT_EQ(buttons, 1);
    Close_Message_Topic(topic);
    Set_Message_Mode(0);
}
