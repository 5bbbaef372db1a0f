/*
 * Starts programs with posix_spawnp and either waits for the exit status or enters the child in a
 * table keyed by process id. CheckRMXProcess and FindRMXWindow read that table and refresh it
 * through Poll, which collects a finished child without blocking. No real windows are searched: a
 * window counts as found while a started child with the matching program name runs. Calls are
 * recorded before their arguments are checked, and scripted answers come before any real work.
 */
#include "rmx_spawn.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <spawn.h>
#include <string>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "paths.h"
#include "platform_record.h"

extern char** environ;

namespace {

// status means something only once ended is true; it is then the exit code, or -1 when none could
// be obtained.
struct Child {
    std::string program; // base name without suffix, lower case
    bool ended = false;
    int status = 0;
};

// The programs started without waiting, by process id.
std::map<int, Child>& children() {
    static std::map<int, Child> c;
    return c;
}

// Reduces a program path to the form used in kToolWindows, so that both can be compared directly:
// a native path "/opt/tools/Grafo.exe" becomes "grafo". Only the last suffix goes, so "a.b.exe"
// becomes "a.b". The cast to unsigned char keeps tolower defined for bytes above 127.
std::string Base_Name(const std::string& program) {
    std::string p = platform::Native_Path(program);
    const size_t slash = p.find_last_of('/');
    if (slash != std::string::npos) p = p.substr(slash + 1);
    const size_t dot = p.find_last_of('.');
    if (dot != std::string::npos) p = p.substr(0, dot);
    for (char& c : p) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return p;
}

// Looks whether a child has ended, without waiting.
void Poll(int pid, Child& child) {
    // A child can be collected only once; asking again would fail with ECHILD and overwrite the
    // kept status with -1.
    if (child.ended) return;
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // waitpid gives 0 while the child still runs, which leaves the entry alone. ECHILD means there
    // is nothing left to wait for, so the child counts as ended with status -1.
    if (r == pid || (r < 0 && errno == ECHILD)) {
        child.ended = true;
        child.status = (r == pid && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    }
}

// The tool programs and the titles of their windows (core text).
struct Tool_Window {
    const char* title;
    const char* program;
};
// Program names must be lower case without suffix, as Base_Name yields them. The last title is
// split into two literals because the "e" after \xE1 is a hex digit and would otherwise be read as
// part of the escape.
constexpr Tool_Window kToolWindows[] = {
    {"RMX - Bauteilauswahl", "kavrolex"},
    {"RMX - Planbearbeitung", "grafo"},
    {"RMX - Schnittgr\x94\xE1" "enauswahl", "quorvex"},
};

} // namespace

int RMXSpawnv(int mode, const char* program, const char* const* argv) {
    std::vector<std::string> args;
    args.push_back(program ? program : "(null)");
    for (const char* const* a = argv; a && *a; ++a) args.push_back(*a);
    platform::Record_Call("RMXSpawnv", args);
    if (auto scripted = platform::Take_Scripted_Answer("RMXSpawnv")) return *scripted;
    if (!program || !*program) return -1;

    std::vector<char*> child_argv;
    if (argv && argv[0]) {
        for (const char* const* a = argv; *a; ++a) child_argv.push_back(const_cast<char*>(*a));
    } else {
        child_argv.push_back(const_cast<char*>(program));
    }
    child_argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno. It searches PATH when
    // the name has no slash.
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, child_argv.data(), environ);
    if (rc != 0) return -1;
    // Modes 1 and 2 act alike: the process id is also the handle. Assigning through [] replaces an
    // old entry if the system has reused the id. A program started in wait mode never enters the
    // table.
    if (mode != RMX_P_WAIT) {
        children()[static_cast<int>(pid)] = Child{Base_Name(program)};
        return static_cast<int>(pid);
    }

    int status = 0;
    // Only an interrupting signal repeats the wait; any other failure ends it with -1.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) {
        // posix_spawnp reports an exec failure of the child as exit status 127.
        return WEXITSTATUS(status);
    }
    return -1;
}

int CheckRMXProcess(int handle, int* status) {
    platform::Record_Call("CheckRMXProcess", {platform::Arg(handle)});
    if (auto scripted = platform::Take_Scripted_Answer("CheckRMXProcess")) return *scripted;
    // Ended entries stay in the table, so a later check of the same handle gives 1 and the same
    // status again.
    auto it = children().find(handle);
    if (it == children().end()) return -1;
    Poll(it->first, it->second);
    if (!it->second.ended) return 0;
    if (status) *status = it->second.status;
    return 1;
}

void ShowRMXProcessWindow(int handle, int mode) {
    platform::Record_Call("ShowRMXProcessWindow", {platform::Arg(handle), platform::Arg(mode)});
}

int FindRMXWindow(const char* title, int characters) {
    platform::Record_Call("FindRMXWindow", {platform::Arg(title), platform::Arg(characters)});
    if (auto scripted = platform::Take_Scripted_Answer("FindRMXWindow")) return *scripted;
    if (!title || characters <= 0) return 0;
    for (const Tool_Window& w : kToolWindows) {
        // A short comparison can fit several tools: 6 characters of "RMX - Planbearbeitung" match
        // all the titles, 7 only that of "grafo". The search therefore goes on to the next title
        // when no matching child runs.
        if (std::strncmp(w.title, title, static_cast<size_t>(characters)) != 0) continue;
        for (auto& [pid, child] : children()) {
            Poll(pid, child);
            if (!child.ended && child.program == w.program) return 1;
        }
    }
    return 0;
}

int RMXRemoveFile(const char* path) {
    platform::Record_Call("RMXRemoveFile", {platform::Arg(path)});
    if (!path) return 0;
    return std::remove(platform::Native_Path(path).c_str()) == 0 ? 1 : 0;
}

namespace platform {

int Own_Process_Id() { return static_cast<int>(getpid()); }

bool Process_Runs(int pid) {
    // kill gives 0 and negative ids a special meaning (process groups or all processes), so they
    // must not reach it.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but
    // belongs to another user.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace platform
