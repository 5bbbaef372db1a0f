/*
 * Reports whether the tool can be started; an unset or empty EXEC counts as unavailable.
 */
#include "section_force_tool.h"

#include "paths.h"
#include "rmx_access.h"
#include "rmx_env.h"

int Section_Force_Tool_Available() {
    const char* exec = RMXGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    return RMXAccess(platform::Path_Join(exec, SECTION_FORCE_PROGRAM).c_str(), RMX_ACCESS_EXECUTE) == 0 ? 1 : 0;
}
