// Preview, print and busy window of a report: recorded in the test mode, handed to the
// window side's handlers otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lqt_view.h"
#include "platform_record.h"

namespace {

// Needs the test mode to be on already, which is why the tests below switch it back on when they
// finish.
TEST(LqtView, TestModeRecordsEveryCall) {
    platform::Clear_Recorded_Calls();
    EXPECT_EQ(Quick_LQT_View("W12", "/pos/W12_07.lqt"), 0);
    EXPECT_EQ(Quick_LQT_Print(nullptr, "/pos/W12_07.lqt"), 0);
    Busy_Window_Show();
    Busy_Window_Hide();
    // A missing path returns -1, yet the call is still recorded, as the fifth name in the list
    // below shows.
    EXPECT_EQ(Quick_LQT_View("W12", nullptr), -1);
    std::vector<std::string> namen;
    for (const auto& c : platform::Recorded_Calls()) namen.push_back(c.name);
    EXPECT_EQ(namen, (std::vector<std::string>{"Quick_LQT_View", "Quick_LQT_Print", "Busy_Window_Show",
                                               "Busy_Window_Hide", "Quick_LQT_View"}));
    EXPECT_EQ(platform::Recorded_Calls()[0].args, (std::vector<std::string>{"W12", "/pos/W12_07.lqt"}));
    // The null first argument of the print call is recorded as an empty string.
    EXPECT_EQ(platform::Recorded_Calls()[1].args, (std::vector<std::string>{"", "/pos/W12_07.lqt"}));
}

TEST(LqtView, OutsideTheTestModeTheHandlersShowAndPrint) {
    // The handlers hold references to this local, so they must not be called once the test has
    // returned.
    std::vector<std::string> gesehen;
    platform::Lqt_View_Handlers h;
    h.view = [&](const std::string& k, const std::string& d) {
        gesehen.push_back("view " + k + " " + d);
        return 0;
    };
    h.print = [&](const std::string& k, const std::string& d) {
        gesehen.push_back("print " + k + " " + d);
        // Differs from the view handler's 0, so the check below proves that the handler's own
        // result reaches the caller.
        return -1;
    };
    h.busy_show = [&] { gesehen.push_back("show"); };
    platform::Set_Lqt_View_Handlers(h);
    // These handlers take the place of busy_show set just before: "show" must not appear in the
    // expected list.
    platform::Set_Busy_Window_Handlers([&] { gesehen.push_back("eigenes show"); },
                                       [&] { gesehen.push_back("eigenes hide"); });
    platform::Set_Test_Mode(false);
    Busy_Window_Show();
    EXPECT_EQ(Quick_LQT_View("W12", "a.lqt"), 0);
    EXPECT_EQ(Quick_LQT_Print("W12", "a.lqt"), -1);
    Busy_Window_Hide();
    platform::Set_Test_Mode(true);
    EXPECT_EQ(gesehen, (std::vector<std::string>{"eigenes show", "view W12 a.lqt", "print W12 a.lqt",
                                                 "eigenes hide"}));
}

// Relies on empty handlers, which the reset registered in fresh_state_platform.cpp sets.
TEST(LqtView, WithoutHandlersTheFileIsNamedOnTheConsole) {
    platform::Set_Test_Mode(false);
    testing::internal::CaptureStdout();
    // Naming the file on the console counts as success. The busy window prints nothing, so the
    // captured text is this one line.
    EXPECT_EQ(Quick_LQT_View("W12", "a.lqt"), 0);
    Busy_Window_Show();
    const std::string out = testing::internal::GetCapturedStdout();
    platform::Set_Test_Mode(true);
    EXPECT_EQ(out, "Quick_LQT_View: a.lqt\n");
}

} // namespace
