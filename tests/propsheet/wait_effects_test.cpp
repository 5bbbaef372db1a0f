// Wait effects: the busy animation under a running event loop, progress bars, the sand
// clock, the deadline and the zoom.
#include <gtest/gtest.h>

#include <clocale>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "platform_record.h"
#include "propsheet_fixture.h"
#include "test_support.h"
#include "wait_effects.h"

using platform::Recorded_Calls_Of;
using Args = std::vector<std::string>;

namespace {

QCoreApplication& Event_Loop_Application() {
    static int argc = 1;
    static char name[] = "wait_effects_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        QCoreApplication* made = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
        // Qt takes the numeric locale from the environment; the cases after this one
        // format numbers with printf, as the programs do after their own start.
        std::setlocale(LC_NUMERIC, "C");
        return made;
    }();
    return app ? *app : *QCoreApplication::instance();
}

void Run_Event_Loop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class Wait_Effects : public ::testing::Test {
protected:
    void SetUp() override { propsheet_test::Reset(); }
    void TearDown() override {
        Stop_Busy_Animation();
        propsheet::Set_Wait_Clock({});
        propsheet_test::Reset();
    }
    std::vector<Args> Calls(const char* name) {
        std::vector<Args> out;
        for (const auto& c : Recorded_Calls_Of(name)) out.push_back(c.args);
        return out;
    }
};

} // namespace

TEST_F(Wait_Effects, BusyAnimationStepsWhileTheEventLoopRunsAndStopsAtOnce) {
    Event_Loop_Application();
    EXPECT_EQ(Start_Busy_Animation(100, 120), 1);
    // The first frame at once, on the saved background.
    EXPECT_EQ(Calls("Save_Screen_Rectangle"), (std::vector<Args>{{"100", "120", "183", "203"}}));
    auto frames = Calls("pxDrawPartialTransparentDIB");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (Args{"Anima2.bmp", "1", "1", "84", "84", "100", "120", "183", "203", "0", "0", "255", "255", "0"}));
    // A frame every 100 ms while the loop runs (three of them, however long a loaded
    // machine makes the loop wait).
    ASSERT_TRUE(j7test::Run_Events_Until([&] { return Calls("pxDrawPartialTransparentDIB").size() >= 3; }));
    frames = Calls("pxDrawPartialTransparentDIB");
    EXPECT_EQ(frames[1][1], "86");  // frame 1 at 1 + 85
    EXPECT_EQ(frames[2][1], "171");
    EXPECT_TRUE(propsheet::Busy_Animation_Running());
    platform::Clear_Recorded_Calls();
    Stop_Busy_Animation();
    EXPECT_EQ(Calls("Restore_Screen_Rectangle"), (std::vector<Args>{{"100", "120", "183", "203"}}));
    EXPECT_TRUE(Calls("RMXSleep").empty()); // no waiting for a thread
    Run_Event_Loop(250);
    EXPECT_TRUE(Calls("pxDrawPartialTransparentDIB").empty());
    EXPECT_FALSE(propsheet::Busy_Animation_Running());
    // Stopping again does nothing.
    Stop_Busy_Animation();
    EXPECT_EQ(Calls("Restore_Screen_Rectangle").size(), 1u);
}

TEST_F(Wait_Effects, BusyAnimationCentresOnANegativePosition) {
    Start_Busy_Animation(-1, 100);
    EXPECT_EQ(Calls("Save_Screen_Rectangle")[0][0], std::to_string(NPIXEL_X / 2 - 41));
    EXPECT_EQ(Calls("Save_Screen_Rectangle")[0][1], std::to_string(NPIXEL_Y / 2 - 41));
}

TEST_F(Wait_Effects, SixProgressBarsAtMost) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Open_Progress_Bar(10, 10 + 20 * i, 100, 0), i);
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 0), -1);
    Close_Progress_Bar(2);
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 0), 2);
    // Slots outside 0..5 are ignored.
    platform::Clear_Recorded_Calls();
    Set_Progress_Bar(6, 0.5);
    Set_Progress_Bar(-1, 0.5);
    Close_Progress_Bar(9);
    EXPECT_TRUE(platform::Recorded_Calls().empty());
}

TEST_F(Wait_Effects, ProgressBarOpensOnItsBoxAndCloses) {
    const int slot = Open_Progress_Bar(50, 60, 200, 1);
    EXPECT_EQ(Calls("Save_Screen_Rectangle"), (std::vector<Args>{{"40", "50", "270", "88"}}));
    EXPECT_EQ(Calls("Draw_Prop_Sheet_Box"), (std::vector<Args>{{"40", "50", "260", "78"}}));
    EXPECT_EQ(Calls("pxRect")[1], (Args{"50", "60", "250", "67"})); // the trough
    EXPECT_EQ(Calls("pxLine"), (std::vector<Args>{{"49", "59", "250", "59"}, {"49", "59", "49", "67"},
                                                  {"50", "68", "251", "68"}, {"251", "60", "251", "67"}}));
    platform::Clear_Recorded_Calls();
    Close_Progress_Bar(slot);
    EXPECT_EQ(Calls("Restore_Screen_Rectangle"), (std::vector<Args>{{"40", "50", "270", "88"}}));
    // Without its own box the bar's place is filled with the environment colour.
    const int plain = Open_Progress_Bar(50, 60, 200, 0);
    platform::Clear_Recorded_Calls();
    Close_Progress_Bar(plain);
    EXPECT_EQ(Calls("pxRect"), (std::vector<Args>{{"49", "59", "251", "68"}}));
    EXPECT_EQ(Calls("pxFgc")[0], (Args{std::to_string(GetRMXColor(-1))}));
}

TEST_F(Wait_Effects, ProgressBarFillsByFraction) {
    const int slot = Open_Progress_Bar(50, 60, 200, 0);
    platform::Clear_Recorded_Calls();
    Set_Progress_Bar(slot, 0.8); // 160 pixels: eight gradient lines, then the end mark
    auto lines = Calls("pxLine");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], (Args{"50", "60", "210", "60"}));
    EXPECT_EQ(lines[7], (Args{"50", "67", "210", "67"}));
    EXPECT_EQ(lines[8], (Args{"210", "60", "210", "67"}));
    const std::vector<Args> colours = Calls("pxFgc");
    EXPECT_EQ(colours[0], (Args{std::to_string(Nearest_Color_Index(32, 96, 192))}));
    EXPECT_EQ(colours[3], (Args{std::to_string(Nearest_Color_Index(166, 202, 240))}));
    EXPECT_EQ(colours[7], (Args{std::to_string(Nearest_Color_Index(32, 64, 128))}));
    // The same fraction again draws nothing.
    platform::Clear_Recorded_Calls();
    Set_Progress_Bar(slot, 0.801);
    EXPECT_TRUE(Calls("pxLine").empty());
    // Down to 0.5: the stretch between is cleared and the end mark moves.
    Set_Progress_Bar(slot, 0.5);
    EXPECT_EQ(Calls("pxRect"), (std::vector<Args>{{"150", "60", "210", "67"}}));
    EXPECT_EQ(Calls("pxLine"), (std::vector<Args>{{"150", "60", "150", "67"}}));
    platform::Clear_Recorded_Calls();
    Set_Progress_Bar(slot, 1.5);
    EXPECT_EQ(Calls("pxLine").back(), (Args{"250", "60", "250", "67"}));
    platform::Clear_Recorded_Calls();
    Set_Progress_Bar(slot, -0.2);
    EXPECT_EQ(Calls("pxRect"), (std::vector<Args>{{"50", "60", "250", "67"}}));
    // A delay pauses after each change.
    Set_Progress_Bar_Delay(slot, 0.25);
    platform::Clear_Recorded_Calls();
    Set_Progress_Bar(slot, 0.1);
    EXPECT_EQ(Calls("RMXSleep"), (std::vector<Args>{{"250"}}));
}

TEST_F(Wait_Effects, SandClockStepsEvery50Milliseconds) {
    double now = 100.0;
    propsheet::Set_Wait_Clock([&now] { return now; });
    Start_Sand_Clock(30, 40, 9);
    Step_Sand_Clock();
    now += 0.03;
    Step_Sand_Clock(); // within 50 ms: nothing
    now += 0.03;
    Step_Sand_Clock();
    auto frames = Calls("pxDrawPartialTransparentDIB");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (Args{"animsandclock.bmp", "0", "0", "30", "-1", "30", "40", "61", "101", "201", "-1", "192", "192", "192"}));
    EXPECT_EQ(frames[1][1], "31");
    EXPECT_EQ(Calls("pxRect")[0], (Args{"30", "40", "61", "101"}));
    // After frame 11 comes frame 0.
    for (int i = 0; i < 10; ++i) {
        now += 0.06;
        Step_Sand_Clock();
    }
    now += 0.06;
    Step_Sand_Clock();
    frames = Calls("pxDrawPartialTransparentDIB");
    EXPECT_EQ(frames[11][1], "341");
    EXPECT_EQ(frames[12][1], "0");
}

TEST_F(Wait_Effects, DeadlineOnAMonotonicClock) {
    double now = 10.0;
    propsheet::Set_Wait_Clock([&now] { return now; });
    Set_Timeout(2.0);
    now = 11.9;
    EXPECT_EQ(Timeout_Reached(), 0);
    now = 12.1;
    EXPECT_EQ(Timeout_Reached(), 1);
    // The real clock goes on while the process sleeps. (Not reached is asked of an hour:
    // a loaded machine may hold the process longer than a short deadline between two
    // lines.)
    propsheet::Set_Wait_Clock({});
    Set_Timeout(3600.0);
    EXPECT_EQ(Timeout_Reached(), 0);
    Set_Timeout(0.2);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(Timeout_Reached(), 1);
}

TEST_F(Wait_Effects, ZoomStepsShortOfTheTarget) {
    Set_Zoom_Animation(-1, 99); // 10 steps of 15 ms
    pxFgc(7);
    platform::Clear_Recorded_Calls();
    Zoom_Rectangle_Animation(0, 0, 10, 10, 110, 220, 330, 440);
    const auto lines = Calls("pxLine");
    ASSERT_EQ(lines.size(), 11u * 8u);
    // Step 10: 10 / 11 of the way: (100, 200)-(300, 400), truncated.
    EXPECT_EQ(lines[80], (Args{"100", "200", "300", "200"}));
    EXPECT_EQ(Calls("RMXSleep"), std::vector<Args>(11, Args{"15"}));
    EXPECT_EQ(Calls("pxSBop"), (std::vector<Args>{{"3"}, {"0"}}));
    EXPECT_EQ(Calls("pxFgc"), (std::vector<Args>{{"100"}, {"7"}}));
    Set_Zoom_Animation(2, 5);
    platform::Clear_Recorded_Calls();
    Zoom_Rectangle_Animation(0, 0, 10, 10, 30, 30, 40, 40);
    EXPECT_EQ(Calls("pxLine").size(), 3u * 8u);
    EXPECT_EQ(Calls("RMXSleep")[0], (Args{"5"}));
}

TEST_F(Wait_Effects, FramedScreenRectangle) {
    Save_Framed_Screen_Rect(5, 6, 70, 80);
    EXPECT_EQ(Calls("Save_Screen_Rectangle"), (std::vector<Args>{{"5", "6", "70", "80"}}));
    EXPECT_EQ(Calls("pxRect"), (std::vector<Args>{{"5", "6", "70", "80"}}));
    Restore_Framed_Screen_Rect();
    EXPECT_EQ(Calls("Restore_Screen_Rectangle"), (std::vector<Args>{{"5", "6", "70", "80"}}));
}
