#pragma once
// Leak reports from inside Qt's and fontconfig's own start-up, which a test cannot
// free, are suppressed for every test executable (also during test discovery, which
// runs before CTest sets any environment). The C library's setlocale loses its copy of
// the locale path when LOCPATH is set (how a German locale is given to the tests on a
// machine that has none installed); that block is all it loses.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n"
           "leak:libfontconfig\n"
           "leak:libQt5Gui\n"
           "leak:libQt5Core\n"
           "leak:libQt5Widgets\n"
           "leak:libdbus\n";
}

// The leak check at exit scans the blocks of thread-local storage that libraries loaded
// later (Qt's image-format and print plugins and the libraries they pull in) got through
// __tls_get_addr. With only the fonts the build scripts install, the runtime's record of
// such a block can start near address 0, and its scan ends the run with "Tracer caught
// signal 11" after every test passed. Not recording them leaves the leak check the
// threads' stacks and static TLS, the heap and the globals.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
