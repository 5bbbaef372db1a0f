#include "own_clock.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>

namespace j7test {
namespace {

long long Nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// "/proc/<tid>/schedstat": the time on a core, the time waiting on a run queue (both in
// nanoseconds) and the number of time slices. False where the kernel keeps none.
bool Read_Schedstat(pid_t tid, long long* ran, long long* waited) {
    const std::string path = tid == 0 ? std::string("/proc/thread-self/schedstat")
                                      : "/proc/" + std::to_string(tid) + "/schedstat";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    const bool read = std::fscanf(f, "%lld %lld", ran, waited) == 2;
    std::fclose(f);
    return read;
}

} // namespace

Thread_Times Times_Of(pid_t tid) {
    Thread_Times t;
    t.wall = Nanoseconds(CLOCK_MONOTONIC);
    if (Read_Schedstat(tid, &t.ran, &t.waited)) return t;
    t.ran = t.waited = 0;
    if (tid == 0) t.ran = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);  // no statistics kept: no waiting counted
    else t.known = false;
    return t;
}

Own_Clock::Own_Clock(pid_t tid) : tid_(tid), start_(Times_Of(tid)), last_(start_) {}

void Own_Clock::Restart() { last_ = start_ = Times_Of(tid_); }

Thread_Times Own_Clock::Now() const {
    Thread_Times now = Times_Of(tid_);
    if (now.known) {
        last_ = now;
    } else {
        now.ran = last_.ran;
        now.waited = last_.waited;
    }
    return now;
}

long long Own_Clock::Elapsed_Ms() const {
    const Thread_Times now = Now();
    return ((now.wall - start_.wall) - (now.waited - start_.waited)) / 1000000;
}

long long Own_Clock::Slept_Ms() const {
    const Thread_Times now = Now();
    return ((now.wall - start_.wall) - (now.ran - start_.ran) - (now.waited - start_.waited)) / 1000000;
}

long long Own_Clock::Waited_Ms() const { return (Now().waited - start_.waited) / 1000000; }

} // namespace j7test
