/*
 * Polls the process's task folder every 5 ms until it lists the calling thread alone. Every other
 * thread gets a clock when first seen, and the wait ends with a report on stderr once one of these
 * reaches the limit.
 */
#include "thread_end.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "own_clock.h"

namespace j7test {

namespace {

// The ids of the process's other threads.
std::vector<pid_t> Other_Threads() {
    std::vector<pid_t> others;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return others;
    const pid_t self = gettid();
    while (const dirent* e = readdir(tasks)) {
        const pid_t id = static_cast<pid_t>(std::atoi(e->d_name));
        // atoi gives 0 for "." and "..", so id > 0 drops them.
        if (id > 0 && id != self) others.push_back(id);
    }
    closedir(tasks);
    return others;
}

std::string Name_Of(pid_t id) {
    // Stays "?" when the thread ends between the listing and this open.
    std::string name = "?";
    if (FILE* f = std::fopen(("/proc/self/task/" + std::to_string(id) + "/comm").c_str(), "r")) {
        char text[64] = {};
        if (std::fgets(text, sizeof text, f)) {
            name = text;
            if (!name.empty() && name.back() == '\n') name.pop_back();
        }
        std::fclose(f);
    }
    return name;
}

} // namespace

bool End_Other_Threads(int max_ms) {
    std::map<pid_t, Own_Clock> since_seen;
    for (;;) {
        const std::vector<pid_t> others = Other_Threads();
        if (others.empty()) return true;
        bool over = false;
        // try_emplace keeps the clock of a thread seen in an earlier round. |= evaluates its right
        // side even when over is already true, so no new thread goes without a clock.
        for (pid_t id : others) over |= since_seen.try_emplace(id, id).first->second.Elapsed_Ms() >= max_ms;
        if (over) {
            std::fprintf(stderr, "threads still running when the tests ended:");
            for (pid_t id : others) std::fprintf(stderr, " %d (%s)", static_cast<int>(id), Name_Of(id).c_str());
            std::fprintf(stderr, "\n");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace j7test
