#include "nad_editor.h"

#include <string>

#include "nad_list.h"
#include "paths.h"
#include "rmx_env.h"
#include "rmx_spawn.h"

const char* NAD_Editor_Pfad() {
    static std::string pfad;
    const char* exec = RMXGetEnv("EXEC");
    pfad = exec ? platform::Path_Join(exec, "\\NAD-Lux") : std::string();
    return pfad.c_str();
}

int NAD_Start_Editor() {
    const std::string programm = NAD_Editor_Pfad();
    if (programm.empty()) return NAD_EDITOR_KEIN_ORDNER;
    const char* aktuell = NAD_Current_Name();
    const std::string name = aktuell ? aktuell : "";
    const char* const argv[] = {programm.c_str(), name.c_str(), nullptr};
    return RMXSpawnv(0, programm.c_str(), argv) < 0 ? NAD_EDITOR_NICHT_GESTARTET : NAD_EDITOR_GELAUFEN;
}
