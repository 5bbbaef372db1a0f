// Main of the core test executables.
#include <clocale>
#include <gtest/gtest.h>

#include "fresh_state.h"
#include "hang_watch.h"
#include "platform_record.h"
#include "sanitizer_defaults.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A case that hangs ends the process with its name.
    j7test::Start_Hang_Watch(j7test::CASE_LIMIT_SECONDS);
    // Data files are written with printf: the decimal point must stay a point.
    std::setlocale(LC_NUMERIC, "C");
    platform::Set_Test_Mode(true);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    const int status = j7test::Run_Tests();
    j7test::Stop_Hang_Watch();
    return status;
}
