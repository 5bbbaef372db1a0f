/*
 * Answers questions about the running program's environment from two sources: process environment
 * variables, read afresh on each call, and one shared state that the setters and the start-up
 * fill. Text getters return pointers into that state or into the process environment, so a caller
 * that keeps a text beyond the next setter call must copy it. Setters turn a null text into "",
 * which is why the getters have no null to handle.
 */
#include "rmx_env.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform_record.h"

namespace {

// privat_set keeps "never set" apart from "set to an empty folder", which privat alone could not
// show.
struct EnvState {
    bool privat_set = false;
    std::string privat;
    std::string data_path;
    int object_id = 0;
    std::string filer, basic, suffix, program_name, program_string, version;
};

// A function-local static is built at first use, so other files may call in here during their own
// static initialisation, whatever the order.
EnvState& env_state() {
    static EnvState s;
    return s;
}

// Makes a null argument visible in the call record and avoids building a std::string from null,
// which is undefined.
std::string text_or_null(const char* s) { return s ? std::string(s) : std::string("(null)"); }

} // namespace

const char* RMXGetEnv(const char* name) {
    platform::Record_Call("RMXGetEnv", {text_or_null(name)});
    if (!name) return nullptr;
    return std::getenv(name);
}

int SetRMXDllDirectory(const char* dir) {
    platform::Record_Call("SetRMXDllDirectory", {text_or_null(dir)});
    return 1;
}

const char* CurOb_Privat_Datapath() {
    EnvState& s = env_state();
    // Once a folder has been handed over it wins over the environment for good, even when it is
    // "".
    if (s.privat_set) return s.privat.c_str();
    const char* v = std::getenv(RMX_PRIVAT_DATAPATH_ENV);
    return v ? v : "";
}

void Set_CurOb_Privat_Datapath(const char* path) {
    platform::Record_Call("Set_CurOb_Privat_Datapath", {text_or_null(path)});
    EnvState& s = env_state();
    s.privat_set = true;
    s.privat = path ? path : "";
}

void Set_RMX_Data_Path(const char* path) {
    platform::Record_Call("Set_RMX_Data_Path", {text_or_null(path)});
    env_state().data_path = path ? path : "";
}

const char* RMX_Data_Path() { return env_state().data_path.c_str(); }

int SetCurrentDirectoryA(const char* dir) {
    platform::Record_Call("SetCurrentDirectoryA", {text_or_null(dir)});
    if (!dir) return 0;
    // chdir reports success as 0, the Windows call as non-zero, so the result is turned round.
    return chdir(dir) == 0 ? 1 : 0;
}

int CurOb_Application_Number() {
    const char* v = std::getenv("RMX_APPLICATION_NUMBER");
    // atoi reads leading digits only: "12x" gives 12, and text without a number gives 0, the same
    // as an unset variable.
    return v ? std::atoi(v) : 0;
}

int CurOb_Object_Id() { return env_state().object_id; }
const char* CurOb_Filername() { return env_state().filer.c_str(); }
const char* CurOb_Basicname() { return env_state().basic.c_str(); }
const char* CurOb_Suffixname() { return env_state().suffix.c_str(); }
const char* CurOb_Programname() { return env_state().program_name.c_str(); }
const char* CurOb_Programstring() {
    // The environment names the program's stores; without it, the value the start-up
    // handed in, and without that the program's own name.
    const char* v = std::getenv(RMX_PROGRAMSTRING_ENV);
    // An empty variable counts as unset and falls through to the start-up value.
    if (v && *v) return v;
    const std::string& set = env_state().program_string;
    return set.empty() ? PROGRAMSTRING_STANDARD : set.c_str();
}
const char* CurOb_Versionstring() { return env_state().version.c_str(); }

namespace platform {

void Set_Current_Object(const char* component, int file_id, const char* program_name, const char* program_string,
                        const char* version) {
    EnvState& s = env_state();
    char suffix[16];
    // Pads to at least two digits without cutting: 7 gives "07", 123 gives "123". The 16 bytes
    // hold any 32-bit int with its sign and terminator.
    std::snprintf(suffix, sizeof suffix, "%02d", file_id);
    s.object_id = file_id;
    s.basic = component ? component : "";
    s.suffix = suffix;
    // Must follow the two assignments above, since it joins them: "W12" and 7 give "W12_07".
    s.filer = s.basic + "_" + s.suffix;
    s.program_name = program_name ? program_name : "";
    s.program_string = program_string ? program_string : "";
    s.version = version ? version : "";
}

} // namespace platform
