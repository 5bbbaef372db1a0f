#pragma once
// A splice-board or screw-cross joint in a data object, filled as the main window would:
// two cross-laminated panels of C24 layers, the board, the fastener and the spacings;
// the tests switch on the load cases they need with Lastfall and choose the annex parts
// with Ec5Teil, Ec3Teil and Ec9Teil.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec9.h"
#include "nad/nad_parameter_set.h"

// Neue_Fuge, Lastfall, Ec5Teil, Eintraege.
#include "../design_verbinder/verbinder_fuge.h"

namespace {

// Softwood grades of the layers: C24 (ρk 350 kg/m³, f_c,90,k 2.5 N/mm²) and C30 (ρk
// 380 kg/m³); k_mod in service classes 1 and 2: permanent 0.6, medium-term 0.8,
// short-term 0.9, instantaneous 1.1; service class 3: 0.5, 0.65, 0.7, 0.9.
constexpr int C30 = 7;
constexpr double kFc90C24 = 2500.0;  // kN/m², as the layup holds it

// A user-defined cross-laminated layup of softwood layers of one grade from the outer
// face down, the orientations alternating from 0; service class nkl, cover layers along
// the joint.
inline void BSP(PLATTE_DATA& p, std::initializer_list<double> lagen, int nkl = 1, int guete = C24) {
    p.benutzerdefiniert = 1;
    p.aufbau = CLT_LAYUP{};
    p.aufbau.linie = -999;
    p.aufbau.typ = -1;
    int richtung = 0;
    for (double t : lagen) {
        CLT_LAYER& s = p.aufbau.schicht[p.aufbau.n_schichten++];
        s.mat_typ = MAT_NADELHOLZ;
        s.mat_guete = guete;
        s.richtung = richtung;
        s.d = t;
        s.f_c90 = kFc90C24;
        p.aufbau.dicke += t;
        richtung = 1 - richtung;
    }
    p.nkl = nkl;
    p.decklage_quer = 0;
}

// A joint of connection type `typ` between two panels of five 30 mm layers (150 mm),
// both cross-laminated timber in service class 1; board of material `mat`, grade
// `guete`, thickness t and width b; two rows at e_x = 60 mm, 60 mm from the joint edge:
// the panels' loaded edge a4,t of screws (6 d) and nails (7 d) up to 8 mm. A board
// b = 5 e_Z = 300 mm wide puts the board's pressure on the lever e_D = e_Z + (b/2 − e_Z)
// · 2/3 = 2 e_Z = 120 mm, so that the tie is Z_d = F_q e_D / (e_D − e_Z) = 2 F_q, and
// keeps 150 − 60 − 40 = 50 mm from the outer row to its edge (a4,t of a 6 mm screw in
// plywood 42 mm). The fastener keeps the data object's defaults until the test sets it.
inline std::unique_ptr<FRAM52_DATA> Fuge(int typ, int mat, int guete, double t, double b) {
    auto d = Neue_Fuge();
    BSP(d->platte1, {30.0, 30.0, 30.0, 30.0, 30.0});
    BSP(d->platte2, {30.0, 30.0, 30.0, 30.0, 30.0});
    d->platte1_art = MAT_BSP;
    d->platte2_art = MAT_BSP;
    d->platte1_guete = C24;
    d->platte2_guete = C24;
    d->platte1_dicke = 150.0;
    d->platte2_dicke = 150.0;
    d->stoss.stosstyp = typ;
    d->stoss.reihen = 2;
    d->stoss.brett_mat_typ = mat;
    d->stoss.brett_mat_guete = guete;
    d->stoss.brett_dicke = t;
    d->stoss.brett_breite = b;
    d->stoss.a1 = 60.0;
    // The rows 40 mm apart: at least the 2.4 d0 a metal plate's bearing rests on for
    // holes up to 16 mm (blech_abstaende.h); the verification takes the rows' count only.
    d->stoss.a2 = 40.0;
    d->stoss.rand = 60.0;
    d->berechnet = false;
    return d;
}

// The fastener of the joint: kind, d, length, threaded length, head diameter, f_u,k.
inline void Verbindungsmittel(FRAM52_DATA& d, int typ, double dm, double l, double l_ef, double d_k, double f_uk) {
    d.vm.typ = typ;
    d.vm.d = dm;
    d.vm.l = l;
    d.vm.l_ef = l_ef;
    d.vm.d_k = d_k;
    d.vm.f_uk = f_uk;
}

// A part of the national annex (EC3 or EC9) with its defaults, current through the
// data model's pointer for the life of the object; none while `mit` is false.
template <class TEIL, TEIL*& aktuell, TEIL* (*init)(TEIL*)>
class Anhangteil {
public:
    explicit Anhangteil(bool mit) : alt_(aktuell) {
        init(&teil_);
        aktuell = mit ? &teil_ : nullptr;
    }
    ~Anhangteil() { aktuell = alt_; }
    Anhangteil(const Anhangteil&) = delete;
    Anhangteil& operator=(const Anhangteil&) = delete;
    TEIL& teil() { return teil_; }

private:
    TEIL teil_{};
    TEIL* alt_;
};
using Ec3Teil = Anhangteil<NAD_EC3_PARAMS, Act_NAD_EC3, Init_NAD_EC3_Parameter>;
using Ec9Teil = Anhangteil<NAD_EC9_PARAMS, Act_NAD_EC9, Init_NAD_EC9_Parameter>;

// Equal to 1e-9 of the expected value (at least 1e-9).
inline void Gleich(double ist, double soll, const std::string& was) {
    EXPECT_NEAR(ist, soll, 1e-9 * std::max(1.0, std::fabs(soll))) << was;
}

// The utilisation of the entry `name` (UTF-8) of the result list; −1 when there is none.
inline double Eintrag_von(const FRAM52_DATA& d, const std::string& name) {
    for (const Eintrag& e : Eintraege(d))
        if (e.name == name) return e.u;
    return -1.0;
}

}  // namespace
