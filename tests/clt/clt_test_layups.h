#pragma once
// Small layups for the tests, written layer by layer.
#include <cstring>
#include <vector>

#include "clt/clt_layup.h"

namespace clt_test {

struct Lage {
    double d;
    int richtung;
    MAT_TYP typ = MAT_NADELHOLZ;
    MAT_GUETE guete = 5;  // C24
};

// A layup of the given layers with the moduli set directly (kN/m²), so that the section
// values can be checked without the material lookups.
inline CLT_LAYUP Aufbau(const std::vector<Lage>& lagen, double e_modul = 11000000.0,
                        double g_modul = 690000.0, double g_r = 50000.0) {
    CLT_LAYUP a;
    std::memset(static_cast<void*>(&a), 0, sizeof a);
    for (const Lage& l : lagen) {
        CLT_LAYER& s = a.schicht[a.n_schichten++];
        s.d = l.d;
        s.richtung = l.richtung;
        s.mat_typ = l.typ;
        s.mat_guete = l.guete;
        s.e_modul = e_modul;
        s.g_modul = g_modul;
        s.faktor = 1.0;
    }
    a.g_r = g_r;
    a.schmal_verleimt = 1;
    return a;
}

} // namespace clt_test
