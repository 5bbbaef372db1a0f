// Main of the core test executables.
#include <clocale>
#include <gtest/gtest.h>

#include "fresh_state.h"
#include "platform_record.h"
#include "sanitizer_defaults.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Data files are written with printf: the decimal point must stay a point.
    std::setlocale(LC_NUMERIC, "C");
    platform::Set_Test_Mode(true);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    return j7test::Run_Tests();
}
