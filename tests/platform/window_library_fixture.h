#pragma once
// Tests of the window library start from its fresh state and leave it so: the
// library, the recorded calls and the scripted answers are reset around each test.
#include <gtest/gtest.h>

#include "platform_record.h"
#include "screen_text.h"

class Window_Library_Test : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        platform::Reset_Window_Library();
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
    }
};
