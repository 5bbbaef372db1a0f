/*
 * Builds the editor's path from EXEC and runs the program with the current annex name as its
 * argument.
 */
#include "nad_editor.h"

#include <string>

#include "command_line_text.h"
#include "nad_list.h"
#include "paths.h"
#include "rmx_env.h"
#include "rmx_spawn.h"

const char* NAD_Editor_Pfad() {
    // Static, so the returned pointer outlives the call; the next call overwrites the text.
    static std::string pfad;
    const char* exec = RMXGetEnv("EXEC");
    pfad = exec ? platform::Path_Join(exec, "\\NAD-Lux") : std::string();
    return pfad.c_str();
}

int NAD_Start_Editor() {
    const std::string programm = NAD_Editor_Pfad();
    if (programm.empty()) return NAD_EDITOR_KEIN_ORDNER;
    // The editor takes the name in the system's encoding, as from a shell.
    const QByteArray name = Core_Text_As_Argument(NAD_Current_Name());
    // Both strings must live until the spawn returns, as argv holds bare pointers.
    const char* const argv[] = {programm.c_str(), name.constData(), nullptr};
    return RMXSpawnv(0, programm.c_str(), argv) < 0 ? NAD_EDITOR_NICHT_GESTARTET : NAD_EDITOR_GELAUFEN;
}
