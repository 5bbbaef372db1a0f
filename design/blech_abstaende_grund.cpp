// The reason of the last refusal of a plate's spacings, apart from the check: the
// message texts reach it without the data object the check reads.
#include <string>

#include "design/blech_abstaende.h"
#include "foundation/core_charset.h"
#include "module_state.h"

namespace {

struct BLECH_ABSTAND_GRUND {
    std::string text;
};

} // namespace

const char* Blech_Abstaende_Grund() {
    const std::string& grund = Module_State<BLECH_ABSTAND_GRUND>().text;
    if (!grund.empty()) return grund.c_str();
    return "ein Abstand im Blech ist kleiner als der kleinste, bei dem die Lochleibung gilt"_ct;
}

void Blech_Abstaende_Grund_Setzen(const std::string& grund) { Module_State<BLECH_ABSTAND_GRUND>().text = grund; }
