/*
 * Reads folder names from two environments, folding empty values into null, and joins the paths of
 * annex files.
 */
#include "nad_paths.h"

#include <cstdlib>

#include "paths.h"
#include "rmx_env.h"

namespace {

const char* Set_Or_Null(const char* value) { return value && *value ? value : nullptr; }

} // namespace

const char* NAD_Env_Folder(const char* name) { return Set_Or_Null(RMXGetEnv(name)); }

// std::getenv must not be given null, so a null name is answered here.
const char* NAD_Process_Folder(const char* name) { return name ? Set_Or_Null(std::getenv(name)) : nullptr; }

std::string NAD_User_Annex_Folder(const char* zudo) { return platform::Path_Join(zudo ? zudo : "", "NADS"); }

// Number 12 gives the file name 12.NAD.
std::string NAD_User_Annex_Path(const char* zudo, int n) {
    return platform::Path_Join(NAD_User_Annex_Folder(zudo), std::to_string(n) + ".NAD");
}

std::string NAD_Fixed_Annex_Path(const char* data, const char* name) {
    return platform::Path_Join(platform::Path_Join(data ? data : "", "NAD"), std::string(name ? name : "") + ".NAD");
}
