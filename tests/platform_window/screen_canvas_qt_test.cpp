// The screen canvas for a person: the busy animation, a progress bar and the zoom drawn
// outside any sheet appear in a window over the others and go again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "picture_choice.h"
#include "screen_canvas_qt.h"
#include "sheet_window_fixture.h"
#include "test_support.h"
#include "wait_effects.h"

namespace {

void Run_Event_Loop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Canvas_Empty() {
    const QImage& image = The_Screen_Canvas().Image();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x])) return false;
    }
    return true;
}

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
    Run_Event_Loop(350);
    EXPECT_GE(propsheet::Busy_Animation_Frame(), 2);
    EXPECT_TRUE(window->isVisible());
    Stop_Busy_Animation();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Canvas_Empty());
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
    EXPECT_TRUE(Canvas_Empty());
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
    EXPECT_TRUE(Canvas_Empty());
}
