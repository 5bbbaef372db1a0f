#include "module_state.h"

#include <vector>

namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

bool Register_Module_State_Reset(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void Reset_Module_States() {
    // A reset may touch another module's state for the first time and register it; the
    // loop takes those in too.
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}
