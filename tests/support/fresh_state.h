#pragma once
// The test cases of one executable share one process. Module state that a case leaves
// behind (recorded platform calls, scripted answers, writer state, loaded tables) must
// not reach the next case: every area registers the resets of its modules here, and
// they run before each case.
namespace j7test {

using Reset_Function = void (*)();

// Registers a reset that runs before every test case; returns true so that it can
// initialise a namespace-scope constant (registration during static initialisation).
bool On_Each_Test(Reset_Function reset);

// Runs every registered reset (the listener calls it; a test may call it too).
void Reset_Fresh_State();

// The own time (hang_watch.h) a case may take before its process is ended as hung: ten
// times what the longest case takes with the sanitizers.
constexpr int CASE_LIMIT_SECONDS = 300;

// Runs the tests: in this process, or with J7_TEST_EACH_CASE_IN_OWN_PROCESS=1 each case in
// a child forked before any case ran, so that every case sees the state a freshly started
// process has (for areas whose behaviour under test is the first use of static state).
// Each case is a step of the hang watch, where the main started one.
int Run_Tests();

} // namespace j7test
