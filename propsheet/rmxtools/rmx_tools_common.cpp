// What the environment tools share: their folders and their messages.
#include <cstdlib>

#include "foundation/core_charset.h"
#include "platform/message_window.h"
#include "platform/rmx_env.h"
#include "rmx_tools.h"

namespace {
const char* Folder(const char* name) {
    const char* folder = RMXGetEnv(name);
    // Unset and empty both become null, so callers need a single test before they build a path.
    return folder && *folder ? folder : nullptr;
}
} // namespace

const char* Rmx_Exec_Folder() { return Folder("EXEC"); }

const char* Rmx_Temp_Folder() { return Folder("TEMP"); }

// The fixed third line completes the sentence, so second_line has to end with words that "das
// Fenster" can follow, such as "Bitte schließen Sie".
void Tool_Already_Active_Message(const char* first_line, const char* second_line) {
    Init_Message();
    Fill_Message("%s", first_line);
    Fill_Message("%s", second_line);
    Fill_Message("%s", "das Fenster und versuchen es erneut.");
    Draw_Message();
}

void Out_Of_Memory_Exit() {
    Init_Message();
    Fill_Message("%s", "Die Aktion erfordert eine Speicherkapazität, die"_ct);
    Fill_Message("%s", "vom Rechner zur Zeit nicht zur Verfügung gestellt"_ct);
    Fill_Message("%s", "wird. Die Sitzung muß leider abgebrochen werden."_ct);
    Draw_Message();
    // std::exit runs the exit handlers and destroys static objects, but not the locals of the
    // calling functions.
    std::exit(0);
}
