#include "design/zulaessigkeit_grund.h"

#include "module_state.h"

namespace {

struct ZULAESSIGKEIT_GRUND {
    int code = 0;
    std::string grund;
};

} // namespace

const char* Zulaessigkeit_Grund(int code) {
    const ZULAESSIGKEIT_GRUND& g = Module_State<ZULAESSIGKEIT_GRUND>();
    if (code == 0 || g.code != code || g.grund.empty()) return nullptr;
    return g.grund.c_str();
}

void Zulaessigkeit_Grund_Setzen(int code, const std::string& grund) {
    ZULAESSIGKEIT_GRUND& g = Module_State<ZULAESSIGKEIT_GRUND>();
    g.code = code;
    g.grund = grund;
}
