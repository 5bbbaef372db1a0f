/*
 * Passes requests for load factors to one registered routine, with zeros as the result when there
 * is none.
 */
#include "anwendung_faktoren.h"

namespace {
constinit NCHW_ANWENDUNG_FAKTOREN_FCT g_fct = nullptr;
}

NCHW_ANWENDUNG_FAKTOREN_FCT Set_Nchw_Anwendung_Faktoren_Fct(NCHW_ANWENDUNG_FAKTOREN_FCT fct) {
    // Returning the previous routine lets a caller put it back later.
    const NCHW_ANWENDUNG_FAKTOREN_FCT old = g_fct;
    g_fct = fct;
    return old;
}

void Nchw_Faktoren_nach_Anwendung(int application, int code, const int* options, double* psi_dom, double* psi_sub,
                                  double* gamma_sup, double* gamma_inf) {
    *psi_dom = *psi_sub = *gamma_sup = *gamma_inf = 0.0;
    if (g_fct) g_fct(application, code, options, psi_dom, psi_sub, gamma_sup, gamma_inf);
}
