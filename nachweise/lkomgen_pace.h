#pragma once
// How often a generator run looks up from its states: to put its progress on the screen
// and to look for the Esc key. Both cost far more than a state (the event loop, a
// picture of the screen), so a run does them on its first state and then at most every
// LKOMGEN_LOOK_UP_SECONDS, reading the clock only every so many states: a run of
// millions of states spends its time on the states.

inline constexpr double LKOMGEN_LOOK_UP_SECONDS = 0.1;

class LkomGen_Pace {
public:
    // Counts a state; true when the run looks up at it.
    bool Due();

private:
    int until_clock_ = 0;   // states before the clock is read again
    bool looked_up_ = false;
    double last_ = 0.0;     // when the run last looked up
};

// The clock the runs are paced by, in seconds (null: the steady clock of the system).
void Set_LkomGen_Clock(double (*clock)());
