#pragma once
// Leak reports from inside Qt's and fontconfig's own start-up, which a test cannot
// free, are suppressed for every test executable (also during test discovery, which
// runs before CTest sets any environment).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt5Gui\n"
           "leak:libQt5Core\n"
           "leak:libQt5Widgets\n"
           "leak:libdbus\n";
}
