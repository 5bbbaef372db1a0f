/*
 * Ends a process whose current step has used up its limit of own time. Hang_Step stores the step's
 * name and a new clock under the mutex, and a watching thread compares that clock with the limit
 * about once a second. For cases run in child processes the parent stops this thread and polls
 * each child itself, with the limit left over from the watch.
 */
#include "hang_watch.h"

#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "own_clock.h"

namespace j7test {
namespace {

// The mutex guards stopping, step and clock while the thread runs; a joinable thread is the sign
// that a watch is active.
struct Watch {
    std::mutex mutex;
    std::condition_variable woken;
    bool stopping = false;
    long long limit_ms = 0;
    std::string step;
    Own_Clock clock;  // of the thread that runs the step
    std::thread thread;
};

// Made once and never destroyed: a child forked from the process must not end (or join)
// the parent's thread when it exits.
Watch* The_Watch = nullptr;

bool Held_By_Debugger() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0) return std::atoi(line.c_str() + 10) != 0;
    return false;
}

void Name_The_Hang(const std::string& step, const Own_Clock& clock, long long own_ms, const char* ending) {
    char message[700];
    const int n = std::snprintf(message, sizeof message,
                                "hang watch: %s has run for %lld s of its own time (and waited %lld s more for a "
                                "core) without ending; %s\n",
                                step.c_str(), own_ms / 1000, clock.Waited_Ms() / 1000, ending);
    // snprintf returns the length the whole text would have had, so a cut message is written with
    // 699 bytes.
    if (n > 0) (void)!write(STDERR_FILENO, message, static_cast<size_t>(n) < sizeof message ? n : sizeof message - 1);
}

// Names the step and ends the process. The test output is written out first unless
// the hanging thread holds its stream.
[[noreturn]] void End_Process(const Watch& w, long long own_ms) {
    if (ftrylockfile(stdout) == 0) {
        fflush_unlocked(stdout);
        funlockfile(stdout);
    }
    Name_The_Hang(w.step, w.clock, own_ms, "the test process ends here");
    // _exit skips exit handlers and static destructors, which could block on the thread that
    // hangs.
    _exit(124);
}

void Watch_Steps(Watch& w) {
    std::unique_lock<std::mutex> lock(w.mutex);
    while (!w.stopping) {
        // Waiting releases the mutex, so Hang_Step can get in between two checks.
        w.woken.wait_for(lock, std::chrono::seconds(1));
        if (w.stopping) return;
        const long long own = w.clock.Elapsed_Ms();
        if (own < w.limit_ms) continue;
        if (Held_By_Debugger()) {
            // After a debugger lets go, the step has its full limit again.
            w.clock.Restart();
            continue;
        }
        End_Process(w, own);
    }
}

} // namespace

void Start_Hang_Watch(int limit_seconds) {
    if (!The_Watch) The_Watch = new Watch;
    Watch& w = *The_Watch;
    if (w.thread.joinable()) return;
    w.stopping = false;
    w.limit_ms = 1000LL * limit_seconds;
    w.step = "the start of the run";
    w.clock = Own_Clock(gettid());
    w.thread = std::thread(Watch_Steps, std::ref(w));
}

void Hang_Step(const std::string& name) {
    if (!The_Watch || !The_Watch->thread.joinable()) return;
    std::lock_guard<std::mutex> lock(The_Watch->mutex);
    The_Watch->step = name;
    The_Watch->clock = Own_Clock(gettid());
}

void Stop_Hang_Watch() {
    if (!The_Watch || !The_Watch->thread.joinable()) return;
    {
        // The lock must be released before the join, because the thread needs the mutex to see the
        // flag and return.
        std::lock_guard<std::mutex> lock(The_Watch->mutex);
        The_Watch->stopping = true;
    }
    The_Watch->woken.notify_one();
    The_Watch->thread.join();
}

bool Wait_For_Step_In_Child(pid_t child, const std::string& name, int* status) {
    // Without any earlier watch the limit is 0, which means waiting without end.
    const long long limit_ms = The_Watch ? The_Watch->limit_ms : 0;
    const Own_Clock clock(child);
    for (;;) {
        const pid_t ended = waitpid(child, status, WNOHANG);
        if (ended == child) return true;
        if (ended < 0 && errno != EINTR) return false;
        const long long own = clock.Elapsed_Ms();
        if (limit_ms > 0 && own >= limit_ms && !Held_By_Debugger()) {
            Name_The_Hang(name, clock, own, "its process is ended");
            kill(child, SIGKILL);
            // The killed child is still collected, so no zombie remains.
            while (waitpid(child, status, 0) < 0) {
            }
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace j7test
