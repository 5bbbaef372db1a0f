// The EC2 values of the current national annex, kept for the concrete grades, and the
// display mode of the selection panels.
#include "beton_guete.h"
#include "nad/nad_ec2.h"
#include "nad/nad_parameter_set.h"

namespace {

BETON_NAD_WERTE& Werte() {
    static BETON_NAD_WERTE werte{};
    return werte;
}

int& Link_Modus() {
    static int modus = 0;
    return modus;
}

// The annex's situations (persistent, fatigue, earthquake, accidental) by the
// module's index: 0 persistent, 1 and 4 accidental, 2 earthquake, 3 fatigue.
constexpr int SITUATION_OF_INDEX[5] = {0, 3, 2, 1, 3};

} // namespace

void Beton_NAD_Laden() {
    const NAD_EC2_PARAMS* p = NAD_Get_EC2();
    BETON_NAD_WERTE& w = Werte();
    w.kennung = p->national;
    for (int i = 0; i < 5; ++i) {
        w.gamma_c[i] = p->gamma_c[SITUATION_OF_INDEX[i]];
        w.v[i] = p->gamma_s[SITUATION_OF_INDEX[i]];
    }
    w.v[5] = p->gamma_c_ser;
    w.v[6] = p->gamma_s_ser;
    w.v[7] = p->alpha_cc;
    w.v[8] = p->alpha_lcc;
}

const BETON_NAD_WERTE* Beton_NAD_Werte() {
    Beton_NAD_Laden();
    return &Werte();
}

int Beton_NAD_Kennung() {
    Beton_NAD_Laden();
    return Werte().kennung;
}

double Beton_Fcd(double f_ck, int index) {
    Beton_NAD_Laden();
    if (index < 0 || index > 4) return 0.0;
    return f_ck * Werte().v[7] / Werte().gamma_c[index];
}

double Beton_NAD_Gamma_c(int index) { return index >= 0 && index < 5 ? Werte().gamma_c[index] : 0.0; }
double Beton_NAD_Wert(int index) { return index >= 0 && index < 9 ? Werte().v[index] : 0.0; }

void Set_Beton_Link_Modus(int flag) { Link_Modus() = flag; }
int Beton_Link_Modus() { return Link_Modus(); }
