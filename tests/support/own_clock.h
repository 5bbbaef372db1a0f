#pragma once
// A thread's own time: the wall-clock time less the time the thread stood ready to run
// while other work held every core, as the kernel's scheduler counts it for the thread.
// A machine that runs four times as much as it has cores stretches a test's wall-clock
// time several-fold but hardly its own time; a thread that works, sleeps or waits for
// something that never comes (a loop without end, a window waiting for a person) adds
// to both alike. The deadlines of the tests are measured on it, so that they end a hang
// and not a busy machine.
//
// Where the kernel keeps no scheduler statistics, the thread's waiting counts as its own
// time (the clock is then the wall clock).
#include <sys/types.h>

namespace j7test {

// What the kernel counted for a thread up to now, in nanoseconds.
struct Thread_Times {
    long long wall = 0;    // the monotonic clock now
    long long ran = 0;     // on a core
    long long waited = 0;  // ready to run, every core busy with other work
    bool known = true;     // false: none of the thread (it has ended, or none are kept); ran and waited 0
};

// The times of the thread tid: 0 the calling thread, else a thread of this process or the
// main thread of another (a child's process id).
Thread_Times Times_Of(pid_t tid = 0);

class Own_Clock {
public:
    // Starts now, on the thread tid (as Times_Of takes it). A thread that has ended
    // counts as neither running nor waiting from then on.
    explicit Own_Clock(pid_t tid = 0);
    void Restart();
    // Own time since the start: wall-clock time less the time kept waiting for a core.
    long long Elapsed_Ms() const;
    // The part of it the thread slept: neither ran nor waited for a core (blocked in an
    // event loop, a lock, a child process, a sleep).
    long long Slept_Ms() const;
    // The time the thread was kept waiting for a core since the start.
    long long Waited_Ms() const;

private:
    Thread_Times Now() const;

    pid_t tid_;
    Thread_Times start_;
    mutable Thread_Times last_;
};

} // namespace j7test
