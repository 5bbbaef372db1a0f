#include "rmx_spawn.h"

#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform_record.h"

extern char** environ;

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
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, child_argv.data(), environ);
    if (rc != 0) return -1;
    if (mode != RMX_P_WAIT) return static_cast<int>(pid);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) {
        // posix_spawnp reports an exec failure of the child as exit status 127.
        return WEXITSTATUS(status);
    }
    return -1;
}
