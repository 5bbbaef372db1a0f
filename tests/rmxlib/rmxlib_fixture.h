#pragma once
// Shared by the exchange-block tests: quoting, reading from bytes and a fixture that
// lets every allocation succeed again after a test planned a failure.
#include <gtest/gtest.h>

#include <string>

#include "rmx_alloc.h"
#include "test_support.h"

namespace rmxtest {

// The text between the bytes 0xAE and 0xAF.
inline std::string Q(const std::string& text) { return "\xAE" + text + "\xAF"; }

class Exchange : public ::testing::Test {
protected:
    void TearDown() override { rmxlib::Fail_Allocation(-1); }
};

} // namespace rmxtest
