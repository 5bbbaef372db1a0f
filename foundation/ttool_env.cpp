/*
 * Looks up the sibling program once and keeps a stack of idle callbacks. Push, pop and clear
 * change the stack and then hand over the callback now in force; suspend and resume change only
 * what is handed over. A push or pop during a suspension therefore ends it.
 */
#include "ttool_env.h"

#include <filesystem>
#include <system_error>

#include "counted_alloc.h"
#include "module_state.h"
#include "paths.h"
#include "rmx_env.h"

namespace {

struct Sibling {
    bool untested = true;
    int found = 0;
};
Sibling& sibling() { return Module_State<Sibling>(); }

struct IdleStack {
    PS_SOMETIMES_FUNC* items = nullptr;
    int count = 0;
    int capacity = 0;
};
IdleStack idle;

PS_SOMETIMES_FUNC Top() { return idle.count > 0 ? idle.items[idle.count - 1] : nullptr; }

} // namespace

int Sibling_Installed() {
    Sibling& s = sibling();
    if (!s.untested) return s.found;
    // Set before the lookup, so an answer of 0 for want of EXEC is final too, even if EXEC appears
    // later.
    s.untested = false;
    const char* exec = RMXGetEnv("EXEC");
    if (!exec) return 0;
    // With an error code, exists reports a failed query as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(platform::Path_Join(exec, "J7-ZIRK\\Z.exe"), ec)) s.found = 1;
    return s.found;
}

void Push_Idle_Callback(PS_SOMETIMES_FUNC fn) {
    if (idle.count == idle.capacity) {
        idle.capacity += 10;
        idle.items = static_cast<PS_SOMETIMES_FUNC*>(
            Counted_Realloc(idle.items, idle.capacity * static_cast<int>(sizeof(PS_SOMETIMES_FUNC)), 0));
    }
    idle.items[idle.count++] = fn;
    Set_CallSometimesFunc_to_PS(fn);
}

void Pop_Idle_Callback() {
    if (idle.count > 0) --idle.count;
    Set_CallSometimesFunc_to_PS(Top());
}

void Suspend_Idle_Callback() { Set_CallSometimesFunc_to_PS(nullptr); }

void Resume_Idle_Callback() { Set_CallSometimesFunc_to_PS(Top()); }

void Clear_Idle_Callbacks() {
    // The memory and its capacity stay for later pushes.
    idle.count = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}
