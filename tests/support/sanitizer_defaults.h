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
