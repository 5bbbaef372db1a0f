// The reason of the last refusal of a joint's spacings, apart from the checks.
#include "design/abstaende_grund.h"

#include "design/blech_abstaende.h"
#include "foundation/core_charset.h"
#include "module_state.h"

namespace {

struct ABSTAND_GRUND {
    int code = 0;
    std::string text;
};

} // namespace

const char* Abstaende_Grund(int code) {
    const ABSTAND_GRUND& grund = Module_State<ABSTAND_GRUND>();
    // The kept text answers only for the code it was stored with; other codes get a general
    // reason. The pointer leads into the stored string, so it must be used or copied before the
    // next Abstaende_Grund_Setzen, which overwrites that single entry.
    if (grund.code == code && !grund.text.empty()) return grund.text.c_str();
    if (code == VM_BLECH_ABSTAND_ZU_KLEIN)
        return "ein Abstand im Blech ist kleiner als der kleinste, bei dem die Lochleibung gilt"_ct;
    return "ein Abstand der Verbindungsmittel ist kleiner als der kleinste, den ihre Regeln im Holz zulassen";
}

void Abstaende_Grund_Setzen(int code, const std::string& grund) {
    ABSTAND_GRUND& g = Module_State<ABSTAND_GRUND>();
    g.code = code;
    g.text = grund;
}
