#pragma once
// The fields of the kernel's two records by name, in their order: the ints and doubles of
// STIFT_INPUT (its arrays and embedded records are not listed) and every field of
// STIFT_RESULT. The probe reads and writes by these names; the kernel checks its values
// through them.
#include <cstddef>

#include "stift_daten.h"

// A named field of a record: an int or a double member.
template <class R>
struct FELD {
    const char* name;
    int R::*i;
    double R::*d;
};

#define KI(R, x) FELD<R>{#x, &R::x, nullptr}
#define KD(R, x) FELD<R>{#x, nullptr, &R::x}

inline constexpr FELD<STIFT_INPUT> kStift_Eingabe[] = {
    KI(STIFT_INPUT, vm_typ), KI(STIFT_INPUT, katalog_nr), KI(STIFT_INPUT, vorgebohrt), KI(STIFT_INPUT, passbolzen),
    KI(STIFT_INPUT, gewindestange), KI(STIFT_INPUT, anzahl), KI(STIFT_INPUT, fichte_tanne_kiefer),
    KI(STIFT_INPUT, douglasie), KI(STIFT_INPUT, randabstand_erhoeht), KI(STIFT_INPUT, stahlguete),
    KI(STIFT_INPUT, nkl1), KI(STIFT_INPUT, nkl2), KI(STIFT_INPUT, kled), KI(STIFT_INPUT, vorgebohrt_kern),
    KI(STIFT_INPUT, lochspiel), KD(STIFT_INPUT, d), KD(STIFT_INPUT, d_kern), KD(STIFT_INPUT, d_ef),
    KD(STIFT_INPUT, d_kopf), KD(STIFT_INPUT, l), KD(STIFT_INPUT, l_gewinde), KD(STIFT_INPUT, d_bolzen),
    KI(STIFT_INPUT, schnitte), KI(STIFT_INPUT, verfahren), KI(STIFT_INPUT, zuschlag1), KI(STIFT_INPUT, seilwirkung),
    KI(STIFT_INPUT, zuschlag2), KI(STIFT_INPUT, mat1), KI(STIFT_INPUT, mat2), KI(STIFT_INPUT, guete1),
    KI(STIFT_INPUT, guete2), KI(STIFT_INPUT, geharzt), KI(STIFT_INPUT, feucht_eingebaut), KI(STIFT_INPUT, rostfrei),
    KD(STIFT_INPUT, t1), KD(STIFT_INPUT, t2), KD(STIFT_INPUT, alpha1), KD(STIFT_INPUT, alpha2),
    KD(STIFT_INPUT, winkel_klammer1), KD(STIFT_INPUT, winkel_klammer2), KD(STIFT_INPUT, winkel_achse),
    KD(STIFT_INPUT, holzfeuchte), KD(STIFT_INPUT, gammaM1), KD(STIFT_INPUT, gammaM2), KD(STIFT_INPUT, gammaM_stahl),
    KD(STIFT_INPUT, d_scheibe), KD(STIFT_INPUT, f_uk), KD(STIFT_INPUT, kmod_vorgabe), KI(STIFT_INPUT, in_kN),
    KI(STIFT_INPUT, kmod_berechnen), KI(STIFT_INPUT, ax_option1), KI(STIFT_INPUT, ax_option2),
};

inline constexpr FELD<STIFT_RESULT> kStift_Ergebnis[] = {
    KD(STIFT_RESULT, FvRk), KD(STIFT_RESULT, FvRk_duebel), KD(STIFT_RESULT, FvRd_duebel), KD(STIFT_RESULT, FvRd),
    KD(STIFT_RESULT, gammaM), KD(STIFT_RESULT, gammaM_duebel), KD(STIFT_RESULT, k_eindring),
    KD(STIFT_RESULT, f_uk_ist), KD(STIFT_RESULT, beta), KD(STIFT_RESULT, t_pen), KD(STIFT_RESULT, FvRk_ges),
    KD(STIFT_RESULT, FvRd_ges), KD(STIFT_RESULT, f_headk), KD(STIFT_RESULT, ax_wert2),
    KD(STIFT_RESULT, FaxRk_auszieh), KD(STIFT_RESULT, FaxRk_kopf), KD(STIFT_RESULT, ax_wert5),
    KD(STIFT_RESULT, l_ef_ax), KD(STIFT_RESULT, FaxRk_einzeln), KD(STIFT_RESULT, FaxRk), KD(STIFT_RESULT, FaxRd),
    KD(STIFT_RESULT, f1k), KD(STIFT_RESULT, f2k), KD(STIFT_RESULT, dFvRk_seil), KD(STIFT_RESULT, ax_wert12),
    KD(STIFT_RESULT, f_axk), KD(STIFT_RESULT, ax_faktor), KD(STIFT_RESULT, k_platte), KD(STIFT_RESULT, kopf_wert),
    KD(STIFT_RESULT, rhok1), KD(STIFT_RESULT, rhok2), KD(STIFT_RESULT, n_ef_faktor), KD(STIFT_RESULT, k_alpha),
    KD(STIFT_RESULT, k3_duebel), KD(STIFT_RESULT, k1_duebel), KD(STIFT_RESULT, k2_duebel),
    KD(STIFT_RESULT, a3t_duebel), KD(STIFT_RESULT, k90), KD(STIFT_RESULT, fh0k), KD(STIFT_RESULT, Myk),
    KD(STIFT_RESULT, fh1k), KD(STIFT_RESULT, fh2k), KD(STIFT_RESULT, Myd), KD(STIFT_RESULT, fh1d),
    KD(STIFT_RESULT, fh2d), KD(STIFT_RESULT, t1_erf), KD(STIFT_RESULT, t2_erf), KD(STIFT_RESULT, blech_faktor),
    KD(STIFT_RESULT, kmod1), KD(STIFT_RESULT, kmod2), KI(STIFT_RESULT, versagen_d), KI(STIFT_RESULT, versagen_k),
    KI(STIFT_RESULT, abstand_code1), KI(STIFT_RESULT, abstand_code2), KI(STIFT_RESULT, schnitte_wirksam),
    KI(STIFT_RESULT, stahl_massgebend), KD(STIFT_RESULT, a1_1), KD(STIFT_RESULT, a2_1), KD(STIFT_RESULT, a3t_1),
    KD(STIFT_RESULT, a3c_1), KD(STIFT_RESULT, a4t_1), KD(STIFT_RESULT, a4c_1), KD(STIFT_RESULT, a1_2),
    KD(STIFT_RESULT, a2_2), KD(STIFT_RESULT, a3t_2), KD(STIFT_RESULT, a3c_2), KD(STIFT_RESULT, a4t_2),
    KD(STIFT_RESULT, a4c_2), KD(STIFT_RESULT, Kser), KD(STIFT_RESULT, k_c), KD(STIFT_RESULT, lambda_k),
    KD(STIFT_RESULT, k_knick), KD(STIFT_RESULT, N_kik), KD(STIFT_RESULT, N_plk), KD(STIFT_RESULT, N_pld),
    KD(STIFT_RESULT, f_yk_schraube), KD(STIFT_RESULT, c_h), KD(STIFT_RESULT, E_schraube),
    KD(STIFT_RESULT, I_schraube), KD(STIFT_RESULT, gammaM1_stahl), KD(STIFT_RESULT, F_knick_k),
    KD(STIFT_RESULT, F_druck_grenze_k), KD(STIFT_RESULT, F_knick_d), KD(STIFT_RESULT, F_druck_grenze_d),
    KD(STIFT_RESULT, f_axk_druck), KD(STIFT_RESULT, f_axd_druck), KD(STIFT_RESULT, F_druck_k),
    KD(STIFT_RESULT, F_druck_d), KI(STIFT_RESULT, knick_massgebend_k), KI(STIFT_RESULT, knick_massgebend_d),
    KI(STIFT_RESULT, blech_art), KD(STIFT_RESULT, fu_alu), KD(STIFT_RESULT, gammaM_alu), KD(STIFT_RESULT, k1_alu),
    KD(STIFT_RESULT, alphab_alu), KD(STIFT_RESULT, FbRk_alu), KD(STIFT_RESULT, FbRd_alu), KI(STIFT_RESULT, meldung),
};

#undef KI
#undef KD


// The first field of a result that breaks what the kernel promises when it returns 0: a
// value that is not finite, or one below 0 (only blech_faktor, the plate weight of the
// Simpson nails, is -1 by design). Null when every field keeps it.
const char* Stift_Ergebnis_Verletzt(const STIFT_RESULT& r);
