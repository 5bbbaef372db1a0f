#pragma once
// The end of a test executable's run with no other thread running.
namespace j7test {

// Waits until the calling thread is the process's only thread, at most until one of the
// others has had max_ms of its own time (own_clock.h: a thread that a loaded machine keeps
// waiting for a core ends later, not never); called after the QApplication is gone
// (which ends the workers of Qt's global thread pool).
// The threads Qt starts for the tests (a file or print dialog's file-information thread,
// the pool's workers) are detached: stopping one returns before it has ended, and
// LeakSanitizer's check at the process's exit stops and scans every thread there is.
// Returns false and names each thread on stderr when some still run then.
bool End_Other_Threads(int max_ms);

} // namespace j7test
