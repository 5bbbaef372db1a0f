// The screen canvas for a person: the busy animation, a progress bar and the zoom drawn
// outside any sheet appear in a window over the others and go again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "mouse_keys.h"
#include "prop_sheet.h"
#include "sheet_dialog_qt.h"

#include "picture_choice.h"
#include "screen_canvas_qt.h"
#include "sheet_window_fixture.h"
#include "test_support.h"
#include "wait_effects.h"

namespace {

class ScreenCanvasQt : public SheetWindowQt {
protected:
    j7test::ScopedEnv data{"DATA", J7_SOURCE_DIR "/data/rmxdata"};
};

} // namespace

TEST_F(ScreenCanvasQt, BusyAnimationShowsAWindowWhileItRuns) {
    Start_Busy_Animation(100, 120);
    QWidget* window = The_Screen_Canvas().Window();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(QRect(100, 120, 84, 84).contains(window->geometry()));
    EXPECT_GT(window->geometry().width(), 60);
    // It steps while the event loop runs (however long a loaded machine makes it wait).
    EXPECT_TRUE(j7test::Run_Events_Until([] { return propsheet::Busy_Animation_Frame() >= 2; }));
    EXPECT_TRUE(window->isVisible());
    Stop_Busy_Animation();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Screen_Canvas_Empty());
}

TEST_F(ScreenCanvasQt, ProgressBarOnItsBoxComesAndGoes) {
    const int bar = Open_Progress_Bar(300, 400, 200, 1);
    Set_Progress_Bar(bar, 0.6);
    QWidget* window = The_Screen_Canvas().Window();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), QRect(QPoint(290, 390), QPoint(520, 428)));
    // The bar itself: its filled part in the progress colour.
    EXPECT_EQ(The_Screen_Canvas().Image().pixel(350, 403), qRgb(166, 202, 240));
    Close_Progress_Bar(bar);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Screen_Canvas_Empty());
}

TEST_F(ScreenCanvasQt, ZoomOutlinesAreDrawnAndPutOutAgain) {
    pxFgc(100);
    pxSBop(3);
    pxLine(10, 10, 200, 10);
    pxFlsh();
    EXPECT_TRUE(The_Screen_Canvas().Window()->isVisible());
    pxLine(10, 10, 200, 10);
    pxFlsh();
    EXPECT_FALSE(The_Screen_Canvas().Window()->isVisible());
    pxSBop(0);
    Zoom_Rect_Animation(0, 0, 10, 10, 100, 100, 300, 200);
    Zoom_Rectangle_Animation(0, 0, 10, 10, 100, 100, 300, 200);
    EXPECT_TRUE(Screen_Canvas_Empty());
}

// The window shows exactly the drawn pixels wherever they stand on the screen-sized
// canvas, its corners and single pixels at even and odd places included.
TEST_F(ScreenCanvasQt, TheWindowCoversWhatIsDrawnAnywhere) {
    const int w = NPIXEL_X, h = NPIXEL_Y;
    struct Case {
        std::vector<QPoint> dots;
        QRect shown;
    };
    const std::vector<Case> cases = {
        {{{0, 0}}, QRect(0, 0, 1, 1)},
        {{{w - 1, h - 1}}, QRect(w - 1, h - 1, 1, 1)},
        {{{w - 1, 0}, {0, h - 1}}, QRect(0, 0, w, h)},
        {{{333, 77}}, QRect(333, 77, 1, 1)},
        {{{334, 78}, {20, 300}, {400, 120}}, QRect(QPoint(20, 78), QPoint(400, 300))},
    };
    for (const Case& c : cases) {
        The_Screen_Canvas().Clear({});
        pxFgc(BLACK_CI);
        for (const QPoint& p : c.dots) pxDot(p.x(), p.y());
        pxFlsh();
        QWidget* window = The_Screen_Canvas().Window();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->geometry(), c.shown) << c.dots.front().x() << "," << c.dots.front().y();
    }
    The_Screen_Canvas().Clear({});
    pxFlsh();
    EXPECT_FALSE(The_Screen_Canvas().Window()->isVisible());
}

// While a key is offered, the canvas is shown by a window that takes the keyboard, and
// every key typed into the program's windows waits for getkey: Esc on a sheet does not
// cancel the sheet. Afterwards the canvas lets the keyboard through again and the
// sheet's Esc is its own.
TEST_F(ScreenCanvasQt, AnOfferedKeyGoesToTheWorkNotToTheWindows) {
    Begin_Key_Offer();
    const int bar = Open_Progress_Bar(300, 400, 200, 1);
    QPointer<QWidget> window = The_Screen_Canvas().Window();
    EXPECT_EQ(window->objectName(), QStringLiteral("screen_canvas_keys"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_FALSE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    QTest::keyClick(window, Qt::Key_Escape);
    // A sheet shown meanwhile (the manager behind the box) leaves the keys to the work.
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Blatt", 10, 1);
    Set_Windows_Break_Button(3);
    Activate_Prop_Sheet();
    Sheet_Dialog* sheet = Sheet_Dialog_Of(platform::Current_Sheet()->number);
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_A);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(getkeymask(), 0);  // the sheet did not end
    EXPECT_EQ(getkey(), 27);
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(getkey(), 27);
    EXPECT_EQ(hitkey(), -1);
    // A message box that comes up during the work (a failure it reports) keeps its keys.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"), QStringLiteral("Meldung"), QMessageBox::Ok);
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(hitkey(), -1);
    Undefine_Prop_Sheet();
    Close_Progress_Bar(bar);
    End_Key_Offer();
    EXPECT_EQ(Key_Offered(), 0);
    EXPECT_TRUE(!window || !window->isVisible());
    const int again = Open_Progress_Bar(300, 400, 200, 1);
    EXPECT_EQ(The_Screen_Canvas().Window()->objectName(), QStringLiteral("screen_canvas"));
    EXPECT_TRUE(The_Screen_Canvas().Window()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    Close_Progress_Bar(again);
    // Without an offer the sheet's Esc is its own again.
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Blatt", 10, 1);
    Set_Windows_Break_Button(3);
    Activate_Prop_Sheet();
    QTest::keyClick(Sheet_Dialog_Of(platform::Current_Sheet()->number), Qt::Key_Escape);
    EXPECT_EQ(getkeymask(), 1);  // the sheet's cancel waits for its edit
    EXPECT_EQ(hitkey(), -1);
}
