#pragma once
// Ends a test process that hangs, with a message that names where. A thread beside the
// tests follows the steps the process takes (a test case, a replayed input, the start
// and the end of the run) and ends the process once one step has taken more than a limit
// of its own time (own_clock.h): a machine busy with other work does not stretch that
// time, a loop that never ends or a wait for what never comes does. A process that a
// debugger holds is left alone.
//
// It stands where a fixed deadline for a whole test process stood, which a loaded
// machine missed while every case went on.
#include <string>
#include <sys/types.h>

namespace j7test {

// Starts the watch (once; again after Stop_Hang_Watch): from now on every step may take
// limit_seconds of its own time.
void Start_Hang_Watch(int limit_seconds);

// The process begins the step `name` on the calling thread. Nothing without a watch.
void Hang_Step(const std::string& name);

// Ends the watch and its thread: before the process waits for its other threads, and
// before it forks a child that does not start another program (the child would inherit
// the locks the watch's thread held at that moment, the memory allocator's among them,
// and stay in them at its exit).
void Stop_Hang_Watch();

// Waits for the child process that runs the step `name`, with the limit of the last
// watch, and stores its wait status; a child that has had the limit of its own time is
// ended, named on stderr, and false returned. To be called with the watch stopped.
bool Wait_For_Step_In_Child(pid_t child, const std::string& name, int* status);

} // namespace j7test
