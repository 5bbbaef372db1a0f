#pragma once
// The connection of the axial and rope-effect tests: a fastener of kind vm_typ and
// diameter d between C24 members (ρ 350, f_c,90,k 2.5) of 40 and 100 mm, l 200 with its
// thread over the whole length, head 2 d, no washer, axis and staple crowns at 90°,
// moisture 15 %, γM 1.3 for both members, one fastener; and a result record with k_mod 0.8
// for both members, the C24 densities and the marks -1 in FaxRk and dFvRk_seil that
// stay where a routine stores nothing.
#include "mat_typ.h"
#include "stift_daten.h"

namespace {

inline STIFT_INPUT Axial_Eingabe(int vm_typ, double d) {
    STIFT_INPUT e{};
    e.vm_typ = vm_typ;
    e.d = d;
    e.d_kopf = 2.0 * d;
    e.d_scheibe = -1.0;
    e.l = 200.0;
    e.l_gewinde = 200.0;
    e.schnitte = 1;
    e.mat1 = e.mat2 = MAT_NADELHOLZ;
    e.guete1 = e.guete2 = 5;  // C24
    e.t1 = 40.0;
    e.t2 = 100.0;
    e.winkel_achse = 90.0;
    e.winkel_klammer1 = e.winkel_klammer2 = 90.0;
    e.holzfeuchte = 15.0;
    e.gammaM1 = e.gammaM2 = 1.3;
    e.anzahl = 1;
    return e;
}

inline STIFT_RESULT Axial_Ergebnis(double rhok2 = 350.0) {
    STIFT_RESULT r{};
    r.kmod1 = r.kmod2 = 0.8;
    r.rhok1 = 350.0;
    r.rhok2 = rhok2;
    r.FaxRk = -1.0;
    r.dFvRk_seil = -1.0;
    return r;
}

} // namespace
