#pragma once
// A machine busier than its cores, made inside the test: the calling thread and a thread
// that only spins share one core for the life of the object, so that the calling thread
// waits for its core about half of the time, as on a machine running twice its cores.
#include <atomic>
#include <ctime>
#include <pthread.h>
#include <sched.h>
#include <thread>

namespace j7test {

class Busy_Core {
public:
    Busy_Core() {
        sched_getaffinity(0, sizeof before_, &before_);
        int cpu = 0;
        while (cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &before_)) ++cpu;
        CPU_ZERO(&one_);
        CPU_SET(cpu, &one_);
        sched_setaffinity(0, sizeof one_, &one_);
        neighbour_ = std::thread([this] {
            pthread_setaffinity_np(pthread_self(), sizeof one_, &one_);
            while (!stop_.load(std::memory_order_relaxed)) {
            }
        });
    }
    ~Busy_Core() {
        stop_ = true;
        neighbour_.join();
        sched_setaffinity(0, sizeof before_, &before_);
    }
    Busy_Core(const Busy_Core&) = delete;
    Busy_Core& operator=(const Busy_Core&) = delete;

private:
    cpu_set_t before_{};
    cpu_set_t one_{};
    std::atomic<bool> stop_{false};
    std::thread neighbour_;
};

// Works on the calling thread until it has had ms milliseconds of a core.
inline void Work_For(int ms) {
    const auto cpu_ns = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    };
    const long long until = cpu_ns() + 1000000LL * ms;
    while (cpu_ns() < until) {
    }
}

} // namespace j7test
