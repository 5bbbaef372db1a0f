#pragma once
// Building blocks of the fastener tests: a connection record from the start values with
// the fastener and both members, and a cross-laminated panel of five C24 layers.
#include "clt/clt_layup.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_verbindung.h"
#include "catalogues/mat_typ.h"

namespace {

// Start values, then kind, diameter, both members, f_u,k 600, steel grade FK 4.6 (23)
// and a staple crown across the grain (90°).
inline VM_VERBINDUNG Verbindung_Beispiel(int vm_typ, double d, int mat_1, int guete_1, double t_1, int mat_2,
                                         int guete_2, double t_2) {
    VM_VERBINDUNG v;
    Init_VM_Verbindung(&v);
    v.vm_typ = vm_typ;
    v.d = d;
    v.mat_1 = mat_1;
    v.guete_1 = guete_1;
    v.t_1 = t_1;
    v.mat_2 = mat_2;
    v.guete_2 = guete_2;
    v.t_2 = t_2;
    v.st_guete = 23;
    v.f_u_k = 600.0;
    v.theta = 90.0;
    return v;
}

// The admissibility check's base record: side 1 softwood C24 (ρk 350) 40 mm, side 2
// glulam GL24h 100 mm, the fastener l long, its axis 90° to the grain, not pre-drilled,
// in spruce, service class 1, no washer, a head of 2d.
inline VM_VERBINDUNG Verbindung_Pruefbasis(int vm_typ, double d, double l) {
    VM_VERBINDUNG v = Verbindung_Beispiel(vm_typ, d, MAT_NADELHOLZ, 5, 40.0, MAT_BSH_EC, 2, 100.0);
    v.l = l;
    VM_Verbindung_Pruefwerte_Setzen(&v, 1, 0, 1, 0, 0.0, 2.0 * d);
    return v;
}

// Five C24 layers 40/20/40/20/40 mm (160 mm, orientations 0/1/0/1/0) on the given
// product line.
inline CLT_LAYUP Bsp_Fuenf_Lagen_C24(int linie) {
    CLT_LAYUP lay{};
    lay.linie = linie;
    lay.n_schichten = 5;
    lay.dicke = 160.0;
    const double dicke[] = {40, 20, 40, 20, 40};
    for (int i = 0; i < 5; ++i) {
        lay.schicht[i].mat_typ = MAT_NADELHOLZ;
        lay.schicht[i].mat_guete = 5;  // C24
        lay.schicht[i].richtung = i % 2;
        lay.schicht[i].d = dicke[i];
    }
    return lay;
}

} // namespace
