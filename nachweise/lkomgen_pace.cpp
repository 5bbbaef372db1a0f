#include "lkomgen_pace.h"

#include <chrono>

namespace {

// A state takes well under a microsecond to a few; the clock read every this many
// states is a small part of them and still sees every look-up in time.
constexpr int kStatesPerClockReading = 256;

double (*g_clock)() = nullptr;

double Now() {
    if (g_clock) return g_clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

bool LkomGen_Pace::Due() {
    if (looked_up_ && --until_clock_ > 0) return false;
    until_clock_ = kStatesPerClockReading;
    const double now = Now();
    if (looked_up_ && now - last_ < LKOMGEN_LOOK_UP_SECONDS) return false;
    looked_up_ = true;
    last_ = now;
    return true;
}

void Set_LkomGen_Clock(double (*clock)()) { g_clock = clock; }
