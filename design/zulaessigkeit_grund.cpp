/*
 * Holds one verdict code with its reason in module state, each store replacing the last, and words
 * the sentence for a value below its limit.
 */
#include "design/zulaessigkeit_grund.h"

#include <cstdio>

#include "module_state.h"

namespace {

struct ZULAESSIGKEIT_GRUND {
    int code = 0;
    std::string grund;
};

} // namespace

const char* Zulaessigkeit_Grund(int code) {
    const ZULAESSIGKEIT_GRUND& g = Module_State<ZULAESSIGKEIT_GRUND>();
    // Code 0 yields null even if a text was stored with it.
    if (code == 0 || g.code != code || g.grund.empty()) return nullptr;
    // Points into the stored string, so the next Zulaessigkeit_Grund_Setzen can invalidate it.
    return g.grund.c_str();
}

void Zulaessigkeit_Grund_Setzen(int code, const std::string& grund) {
    ZULAESSIGKEIT_GRUND& g = Module_State<ZULAESSIGKEIT_GRUND>();
    g.code = code;
    g.grund = grund;
}

std::string Zahl(double wert) {
    char text[32];
    // Keeps six significant digits: 1234567 prints as 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", wert);
    return text;
}

std::string Kleiner_Als(const std::string& was, const std::string& wert, const std::string& minimum,
                        const char* regel, const std::string& mit, const char* einheit) {
    std::string grund = was + " = " + wert + einheit + " ist kleiner als ";
    if (regel) grund += std::string(regel) + " = ";
    grund += minimum + einheit;
    if (!mit.empty()) grund += " mit " + mit;
    return grund;
}
