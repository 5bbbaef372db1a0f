// The own time of a thread, on which the tests' deadlines are measured, and the hang watch
// that ends a test process on it: a busy machine does not count, a hang does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "busy_core.h"
#include "fresh_state.h"
#include "hang_watch.h"
#include "own_clock.h"

namespace {

using Ms = std::chrono::milliseconds;

long long Wall_Ms_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// A thread that shares its core with a busy one works 300 ms on it, and waits for the
// core while the other has it: that wait is not its own time, its work is.
TEST(OwnClock, TheTimeAThreadWaitsForItsCoreIsNotItsOwn) {
    j7test::Busy_Core busy;
    const auto start = std::chrono::steady_clock::now();
    const j7test::Own_Clock clock;
    j7test::Work_For(300);
    const long long own = clock.Elapsed_Ms();
    const long long waited = clock.Waited_Ms();
    const long long wall = Wall_Ms_Since(start);
    EXPECT_GT(waited, 100) << "the busy neighbour had the core part of the time";
    EXPECT_GE(own, 290);
    EXPECT_LT(own, wall - 100);
}

// Sleeping is the thread's own time: a wait for what never comes adds up as it would on
// an idle machine.
TEST(OwnClock, SleepIsOwnTime) {
    const j7test::Own_Clock clock;
    std::this_thread::sleep_for(Ms(300));
    EXPECT_GE(clock.Elapsed_Ms(), 299);
    EXPECT_GE(clock.Slept_Ms(), 250);
}

// A step that sleeps past the limit ends the process with the step's name; the message
// says how long it ran. A step that works 1 s on a core it shares with a busy thread
// takes twice that on the wall, past the limit of 2 s once the machine is busier still,
// but has had less than the limit of its own time, and goes on.
TEST(HangWatch, AStepThatSleepsPastTheLimitEndsTheProcessAndABusyCoreDoesNot) {
    EXPECT_EXIT(
        {
            j7test::Stop_Hang_Watch();
            j7test::Start_Hang_Watch(1);
            j7test::Hang_Step("the sleeping step");
            std::this_thread::sleep_for(Ms(20000));
            std::exit(0);
        },
        ::testing::ExitedWithCode(124), "hang watch: the sleeping step has run for [0-9]+ s of its own time");
    EXPECT_EXIT(
        {
            j7test::Stop_Hang_Watch();
            j7test::Start_Hang_Watch(2);
            j7test::Hang_Step("the working step");
            {
                j7test::Busy_Core busy;
                j7test::Work_For(1000);
            }
            j7test::Stop_Hang_Watch();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A case that runs in a process of its own is watched from the parent: a child that
// sleeps past the limit is ended and named, and the run goes on; a child that ends in
// time gives its status.
TEST(HangWatch, AChildThatSleepsPastTheLimitIsEndedAndTheRunGoesOn) {
    j7test::Stop_Hang_Watch();
    j7test::Start_Hang_Watch(1);
    j7test::Stop_Hang_Watch();
    const pid_t sleeper = fork();
    ASSERT_GE(sleeper, 0);
    if (sleeper == 0)
        for (;;) pause();
    int status = 0;
    ::testing::internal::CaptureStderr();
    const bool ended = j7test::Wait_For_Step_In_Child(sleeper, "the sleeping case", &status);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ended);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_THAT(said, ::testing::HasSubstr("hang watch: the sleeping case has run for"));
    const pid_t quick = fork();
    ASSERT_GE(quick, 0);
    if (quick == 0) _exit(3);
    EXPECT_TRUE(j7test::Wait_For_Step_In_Child(quick, "the quick case", &status));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    j7test::Start_Hang_Watch(j7test::CASE_LIMIT_SECONDS);
}
