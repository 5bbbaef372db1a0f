#pragma once
// A connector joint in a data object, filled directly as the main window would: two
// panels with their own layups and the joint's spacing, gap and insertion depth; the
// tests switch on the load cases they need with Lastfall.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "nad/nad_ec5.h"
#include "nad/nad_parameter_set.h"

// Neue_Fuge and Lastfall: a data object with its six load cases.
#include "../design_berechnung/fuge_fixture.h"

namespace {

// Softwood C24: ρk 350 kg/m³, f_c,0,k 21 N/mm², k_mod (service classes 1, 2 / 3)
// permanent 0.6 / 0.5, medium-term 0.8 / 0.65, instantaneous 1.1 / 0.9.
constexpr int C24 = 5;

struct Lage {
    int richtung;
    double d;
    int mat_typ = MAT_NADELHOLZ;
};

// A user-defined layup of C24 layers from the outer face down.
inline void Aufbau(PLATTE_DATA& p, std::initializer_list<Lage> lagen) {
    p.benutzerdefiniert = 1;
    p.aufbau = CLT_LAYUP{};
    p.aufbau.linie = -999;
    p.aufbau.typ = -1;
    for (const Lage& l : lagen) {
        CLT_LAYER& s = p.aufbau.schicht[p.aufbau.n_schichten++];
        s.mat_typ = l.mat_typ;
        s.mat_guete = C24;
        s.richtung = l.richtung;
        s.d = l.d;
        p.aufbau.dicke += l.d;
    }
}

// The joint of most tests, on the load cases of the calculation's own fixture (six
// inactive load cases, imposed loads of class 2 = medium-term):
//   panel 1: 40/20/40/20/40 mm, orientations 0/1/0/1/0 (160 mm), service class 1;
//   panel 2: 40/40/40 mm, orientations 0/1/0 (120 mm), service class 3;
//   both with their cover layers along the joint (flag 0);
//   spacing e_x 300 mm, gap 10 mm, insertion depth 10 mm.
inline std::unique_ptr<FRAM52_DATA> Verbinderfuge(int stosstyp) {
    auto d = Neue_Fuge();
    Aufbau(d->platte1, {{0, 40.0}, {1, 20.0}, {0, 40.0}, {1, 20.0}, {0, 40.0}});
    d->platte1.nkl = 1;
    d->platte1.decklage_quer = 0;
    Aufbau(d->platte2, {{0, 40.0}, {1, 40.0}, {0, 40.0}});
    d->platte2.nkl = 3;
    d->platte2.decklage_quer = 0;

    d->stoss.stosstyp = stosstyp;
    d->stoss.a1 = 300.0;
    d->stoss.fuge = 10.0;
    d->stoss.b_in = 10.0;
    d->berechnet = false;
    return d;
}

// An EC5 part of the national annex with its defaults, current for the life of the
// object; none while `mit` is false.
class Ec5Teil {
public:
    explicit Ec5Teil(bool mit) : alt_(Act_NAD_EC5) {
        Init_NAD_EC5_Parameter(&ec5_);
        Act_NAD_EC5 = mit ? &ec5_ : nullptr;
    }
    ~Ec5Teil() { Act_NAD_EC5 = alt_; }
    Ec5Teil(const Ec5Teil&) = delete;
    Ec5Teil& operator=(const Ec5Teil&) = delete;
    NAD_EC5_PARAMS& ec5() { return ec5_; }

private:
    NAD_EC5_PARAMS ec5_{};
    NAD_EC5_PARAMS* alt_;
};

// The result list as (name in UTF-8, utilisation).
struct Eintrag {
    std::string name;
    double u;
};
inline std::vector<Eintrag> Eintraege(const FRAM52_DATA& d) {
    std::vector<Eintrag> e;
    for (const NACHWEIS_ERGEBNIS& n : d.ergebnisse) e.push_back({n.name.toStdString(), n.ausnutzung});
    return e;
}

}  // namespace
