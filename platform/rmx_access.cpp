/*
 * Tests file permissions with access() and runs a program to completion with its standard output
 * sent into a file. Paths go through platform::Native_Path before the system sees them. The spawn
 * function records the call first, then lets a scripted answer end it, and checks its arguments
 * only after that, so a call with null arguments is recorded too.
 */
#include "rmx_access.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "paths.h"
#include "platform_record.h"

extern char** environ;

int RMXAccess(const char* path, int mode) {
    if (!path) return -1;
    // F_OK adds no permission bit, so mode 0 asks only for existence. The bits add up: mode 6 asks
    // for W_OK and R_OK together, and access() succeeds only when both are granted.
    int how = F_OK;
    if (mode & RMX_ACCESS_EXECUTE) how |= X_OK;
    if (mode & RMX_ACCESS_WRITE) how |= W_OK;
    if (mode & RMX_ACCESS_READ) how |= R_OK;
    return access(platform::Native_Path(path).c_str(), how) == 0 ? 0 : -1;
}

int RMXSpawnv_Output(const char* program, const char* const* argv, const char* output_file) {
    std::vector<std::string> args;
    args.push_back(program ? program : "(null)");
    for (const char* const* a = argv; a && *a; ++a) args.push_back(*a);
    args.push_back(std::string(">") + (output_file ? output_file : "(null)"));
    platform::Record_Call("RMXSpawnv_Output", args);
    if (auto scripted = platform::Take_Scripted_Answer("RMXSpawnv_Output")) return *scripted;
    if (!program || !*program || !output_file) return -1;

    // The vector borrows the caller's strings; the cast is needed because posix_spawn takes
    // non-const pointers, though it doesn't change the text. An empty argv still gives the program
    // its own name as argv[0].
    std::vector<char*> child_argv;
    for (const char* const* a = argv; a && *a; ++a) child_argv.push_back(const_cast<char*>(*a));
    if (child_argv.empty()) child_argv.push_back(const_cast<char*>(program));
    child_argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    const std::string output = platform::Native_Path(output_file);
    int status = -1;
    pid_t pid = 0;
    if (posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644) ==
            0 &&
        posix_spawn(&pid, platform::Native_Path(program).c_str(), &actions, nullptr, child_argv.data(), environ) == 0) {
        int wait_status = 0;
        pid_t r;
        // A signal may interrupt the wait, so EINTR repeats it; otherwise the status would be lost
        // and the child left unreaped. A child ended by a signal leaves status at -1.
        while ((r = waitpid(pid, &wait_status, 0)) < 0 && errno == EINTR) {}
        // An exec failure in the child shows as exit status 127.
        if (r == pid && WIFEXITED(wait_status)) status = WEXITSTATUS(wait_status);
    }
    posix_spawn_file_actions_destroy(&actions);
    return status;
}
