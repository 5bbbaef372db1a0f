#include "vm_verbindung.h"

VM_VERBINDUNG* VM_Verbindung_Pruefwerte_Setzen(VM_VERBINDUNG* v, int nkl, int gl_8_18, int fichte, int mit_scheibe,
                                               double d_scheibe, double d_k) {
    if (v == nullptr) return nullptr;
    v->nkl = nkl;
    v->gl_8_18 = gl_8_18;
    v->fichte = fichte;
    // Without a washer the head bears alone: a washer diameter of 0 can never cover it.
    v->d_w = mit_scheibe ? d_scheibe : 0.0;
    v->d_k = d_k;
    return v;
}
