#include "zufallsfuge.h"

#include <algorithm>
#include <cmath>

#include "app/fram52_data.h"
#include "catalogues/alguete.h"
#include "catalogues/mat_typ.h"
#include "catalogues/panel_values.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_typ.h"
#include "clt/clt_section.h"
#include "design/holz_bemessung.h"
#include "holz_minima.h"

namespace {

constexpr int C24 = 5;
constexpr int C30 = 7;
constexpr int S235 = 5;
constexpr int S355 = 7;

// A user-defined layup of 3, 5 or 7 softwood layers of 20, 30 or 40 mm, orientations
// alternating from the cover layers, with the values the layup dialog's OK makes of them.
void Zufallsaufbau(Zufall& z, PLATTE_DATA& p, int nkl, bool dick) {
    p.benutzerdefiniert = 1;
    p.aufbau = CLT_LAYUP{};
    // The connectors sit up to 90 mm deep: their panels have five or seven layers.
    const int lagen = dick ? z.Wahl({5, 7}) : z.Wahl({3, 5, 5, 7});
    const int guete = z.Ja(0.7) ? C24 : C30;
    for (int i = 0; i < lagen; ++i) {
        CLT_LAYER& s = p.aufbau.schicht[p.aufbau.n_schichten++];
        s.mat_typ = MAT_NADELHOLZ;
        s.mat_guete = guete;
        s.richtung = i % 2;
        s.d = z.Wahl({20.0, 30.0, 40.0});
    }
    Bsph_Nur_Eingaben(&p.aufbau);
    Bsph_Update_Aufbau(&p.aufbau);
    p.nkl = nkl;
    p.decklage_quer = z.Ja(0.5) ? 1 : 0;
}

// A force of random magnitude and sign, kN/m or kNm/m; now and then none.
double Kraft(Zufall& z, double max) { return z.Ja(0.2) ? 0.0 : z.Gleich(-max, max); }

// The components the connection type transfers.
void Zufallslasten(Zufall& z, FRAM52_DATA& d) {
    const int typ = d.stoss.stosstyp;
    const bool brett = typ <= 2;
    const bool nadelholz = brett && d.stoss.brett_mat_typ == MAT_NADELHOLZ;
    const bool mit_n = !(nadelholz || typ == 3);
    const bool mit_q = !((brett && d.vm.typ == VM_NAGEL) || typ == 3 || typ == 4 || typ == 5);
    const bool mit_m = !(nadelholz || typ == 3 || typ == 4 || typ == 5);
    for (int i = 0; i < 6; ++i) {
        FUGEN_LASTFALL& lf = d.lastfaelle[i];
        lf.lastart = i;
        lf.aktiv = z.Ja(0.65) ? 2 : 0;
        const double s = z.Gleich(0.2, 1.0);
        lf.n_xy = Kraft(z, 12.0 * s);
        lf.n_yy = mit_n ? Kraft(z, 15.0 * s) : 0.0;
        lf.q_y = mit_q ? Kraft(z, 4.0 * s) : 0.0;
        lf.m_yy = mit_m ? Kraft(z, 2.0 * s) : 0.0;
    }
    d.kled_nutzlast_auto = z.Ja(0.6) ? 1 : 0;
    d.kled_nutzlast = z.Wahl({1, 2, 3});
    d.schnee_ueber_1000 = z.Ja(0.25) ? 1 : 0;
}

// The board or plate of a splice-board joint, of a thickness the window allows.
void Zufallsbrett(Zufall& z, FRAM52_DATA& d, double t_max) {
    STOSS_DATA& st = d.stoss;
    st.brett_mat_typ = z.Wahl({MAT_NADELHOLZ, MAT_OSB, MAT_SPERRHOLZ, MAT_SPERRHOLZ, MAT_STAHLBLECH, MAT_ALUMINIUMBLECH});
    st.brett_quer = z.Ja(0.5) ? 1 : 0;
    double t_min = 0.1, t_hoch = t_max;
    switch (st.brett_mat_typ) {
    case MAT_NADELHOLZ:
        st.brett_mat_guete = z.Wahl({C24, C30});
        t_min = 24.0;
        break;
    case MAT_OSB:
        st.brett_mat_guete = z.Ganz(0, Mat_Platten_Gueten(MAT_OSB) - 1);
        t_min = 8.0;
        t_hoch = std::min(t_max, 25.0);  // the strength classes of EN 12369-1 end at 25 mm
        break;
    case MAT_SPERRHOLZ:
        st.brett_mat_guete = z.Ganz(0, Mat_Platten_Gueten(MAT_SPERRHOLZ) - 1);
        t_min = 9.0;
        t_hoch = std::min(t_max, 40.0);
        break;
    case MAT_STAHLBLECH:
        st.brett_mat_guete = z.Ja(0.5) ? S235 : S355;
        t_min = 2.0;
        t_hoch = 12.0;
        break;
    default:
        st.brett_mat_guete = z.Wahl({0, 0, 3, 6});  // sheet grades the window lets the user choose
        t_min = 2.0;
        t_hoch = std::min(10.0, AlGuete_T_Max(st.brett_mat_guete));  // the alloy's sheets
        break;
    }
    st.brett_dicke = std::round(z.Gleich(t_min, std::max(t_min, t_hoch)));
    st.brett_dicke = std::max(st.brett_dicke, t_min);
}

// The fastener: a kind and a diameter the catalogues hold, and a length that fits the
// joint as the window's lists allow it (length l from t + 4d up to the longest that fits).
void Zufallsverbindungsmittel(Zufall& z, FRAM52_DATA& d, double l_min, double l_max) {
    VM_DATA& vm = d.vm;
    static const int arten[] = {VM_NAGEL,          VM_KLAMMER,          VM_SCHRAUBE_1A,      VM_SCHRAUBE_1A + 4,
                                VM_SCHRAUBE_3C,    VM_SPAX_SENKKOPF_TG, VM_SPAX_TELLERKOPF_TG, VM_SPAX_SENKKOPF_VG,
                                VM_ASSY_VG_ZYLINDERKOPF, VM_ASSY_VG_SENKKOPF, VM_SONDERNAGEL_1A, VM_SONDERNAGEL_1A + 4,
                                VM_SONDERNAGEL_1D + 2, VM_STABDUEBEL, VM_BOLZEN, VM_BOLZEN, VM_STABDUEBEL,
                                VM_ASSY_BENUTZER,  VM_SPAX_BENUTZER,    VM_SIMPSON_CNA,      VM_SIMPSON_CSA};
    vm.typ = z.Wahl(arten);
    vm.vorgebohrt = 0;
    vm.unterlegscheibe = 0;
    vm.passbolzen = 0;
    vm.winkel = 90.0;
    vm.f_uk = 600.0;
    switch (vm.typ) {
    case VM_NAGEL:
        vm.d = z.Wahl({3.1, 3.4, 3.8, 4.2, 4.6, 5.0, 6.0});
        vm.d_k = 2.4 * vm.d;
        vm.vorgebohrt = z.Ja(0.3) ? 1 : 0;
        break;
    case VM_KLAMMER:
        vm.d = z.Wahl({1.53, 1.8, 2.0});
        vm.d_k = 11.2;
        vm.klammer_wert_5 = z.Wahl({30.0, 45.0, 90.0});
        vm.geharzt = 1;
        vm.f_uk = 800.0;
        break;
    case VM_SIMPSON_CNA:
        vm.d = z.Wahl({4.0, 4.0, 6.0});
        vm.d_k = 2.4 * vm.d;
        break;
    case VM_SIMPSON_CSA:
        vm.d = 5.0;
        vm.d_k = 10.0;
        break;
    case VM_STABDUEBEL:
        vm.d = z.Wahl({8.0, 10.0, 12.0, 16.0, 20.0});
        vm.guete = 23;
        vm.f_uk = StGuete_Record(vm.guete)->f_u;
        break;
    case VM_BOLZEN:
        vm.d = z.Wahl({10.0, 12.0, 16.0, 20.0});
        vm.d_scheibe = 3.0 * vm.d;
        vm.passbolzen = z.Ja(0.3) ? 1 : 0;
        vm.guete = 23;
        vm.f_uk = StGuete_Record(vm.guete)->f_u;
        break;
    default:
        if (vm.typ >= VM_SONDERNAGEL_1A && vm.typ <= VM_SONDERNAGEL_3F) {
            vm.d = z.Wahl({3.1, 4.0, 4.2, 5.0, 6.0});
            vm.d_k = 2.2 * vm.d;
        } else {
            vm.d = z.Wahl({4.0, 5.0, 6.0, 8.0, 10.0, 12.0});
            vm.d_k = 2.0 * vm.d;
            vm.vorgebohrt = (vm.d > 6.0 || z.Ja(0.3)) ? 1 : 0;
        }
        break;
    }
    vm.d_1 = 0.65 * vm.d;
    // Penetrations the rules ask for: smooth nails 8d, special nails 6d, staples 14d
    // (EN 1995-1-1 8.3.1.2, 8.4), screws 6d, dowels and bolts 4d.
    double eindringen = 4.0;
    if (vm.typ == VM_NAGEL) eindringen = 8.0;
    else if (vm.typ == VM_KLAMMER) eindringen = 14.0;
    else if (vm.typ != VM_STABDUEBEL && vm.typ != VM_BOLZEN) eindringen = 6.0;
    const double l_unten = std::max(l_min + eindringen * vm.d, 20.0);
    vm.l = std::floor(z.Gleich(l_unten, std::max(l_unten, l_max)));
    // Nails, staples and partial threads: a thread of 0.6 l from the tip; full threads.
    const bool vollgewinde = vm.typ == VM_SPAX_SENKKOPF_VG || vm.typ == VM_ASSY_VG_ZYLINDERKOPF ||
                             vm.typ == VM_ASSY_VG_SENKKOPF || vm.typ == VM_ASSY_BENUTZER || vm.typ == VM_SPAX_BENUTZER;
    vm.l_ef = vollgewinde ? vm.l : std::floor(0.6 * vm.l);
    if (vm.typ == VM_ASSY_BENUTZER || vm.typ == VM_SPAX_BENUTZER) {
        BEN_SCHRAUBE_DATA& s = vm.typ == VM_ASSY_BENUTZER ? vm.assy : vm.spax;
        Init_Benutzer_Schraube(vm.typ, &s);
        s.werte[BS_D] = vm.d;
        s.werte[BS_D1] = vm.d_1;
        s.werte[BS_DK] = vm.d_k;
        s.werte[BS_L] = vm.l;
        s.werte[BS_LEF_K] = 0.0;
        s.werte[BS_LEF_S] = vm.l;
    }
}

// A spacing around its least value `minimum`, in whole millimetres: now and then just
// below it (a file may hold that; the calculation refuses it), otherwise up to 60 %
// above it.
double Um_Minimum(Zufall& z, double minimum) {
    if (z.Ja(0.04)) {
        const double unten = std::floor(minimum * z.Gleich(0.85, 0.995));
        return unten < minimum ? unten : std::ceil(minimum) - 1.0;
    }
    return std::ceil(minimum * z.Gleich(1.0, 1.6) - 1e-9);
}

// The spacings of a splice-board joint or a screw cross around their least values in
// timber (holz_minima.h) and, for a metal plate, in the plate (EN 1993-1-8 Table 3.3:
// p1 = 2.2 d0 along the force, 2.4 d0 across it and between the rows, 1.2 d0 to the
// edges). Forces across the joint and along it both come from the load cases.
void Zufallsabstaende(Zufall& z, FRAM52_DATA& d) {
    STOSS_DATA& st = d.stoss;
    HOLZ_MINIMA m = Holz_Minima(d);
    if (st.stosstyp == 6) {
        st.a1 = Um_Minimum(z, m.a1);
        return;
    }
    double rand_brett = m.brett;
    const bool blech = st.brett_mat_typ == MAT_STAHLBLECH || st.brett_mat_typ == MAT_ALUMINIUMBLECH;
    double blech_a2 = 0.0;
    if (blech) {
        const double d0 = Blech_Lochdurchmesser(d.vm.typ, d.vm.passbolzen, d.vm.d);
        const double e_x = Quer_Belastet(d) ? 2.4 * d0 : 2.2 * d0;
        // Alternating between two plates, each plate holds every second fastener.
        const bool wechselnd = st.stosstyp == 2 && d.erg_vm_beidseitig.anordnung == 1;
        m.a1 = std::max(m.a1, wechselnd ? e_x / 2.0 : e_x);
        blech_a2 = 2.4 * d0;
        m.a2 = std::max(m.a2, blech_a2);
        m.rand = std::max(m.rand, 1.2 * d0);
        rand_brett = 1.2 * d0;
    }
    st.a1 = Um_Minimum(z, m.a1);
    st.a2 = Um_Minimum(z, m.a2);
    st.rand = Um_Minimum(z, m.rand);
    // A plate's rows now and then closer than its own p2, below the timber's too: the
    // plate's check refuses it first.
    if (blech && st.reihen > 1 && z.Ja(0.12)) st.a2 = std::floor(blech_a2 * z.Gleich(0.6, 0.99));
    st.brett_breite = 2.0 * (st.rand + (st.reihen - 1) * st.a2 + Um_Minimum(z, rand_brett)) + 1.0;
}

} // namespace

void Zufallsfuge(Zufall& z, int typ, FRAM52_DATA& daten) {
    FRAM52_DATA* d = &daten;
    d->vm = VM_DATA{};
    d->stoss = STOSS_DATA{};
    d->platte1 = PLATTE_DATA{};
    d->platte2 = PLATTE_DATA{};
    d->lastfaelle.clear();
    d->lastfaelle.resize(6);
    const int nkl = z.Ja(0.5) ? 1 : 2;
    const bool dick = typ >= 3 && typ <= 5;
    Zufallsaufbau(z, d->platte1, nkl, dick);
    if (z.Ja(0.3)) {
        d->platte2 = d->platte1;
        d->stoss.platten_gleich = 1;
    } else {
        Zufallsaufbau(z, d->platte2, nkl, dick);
        d->platte2.nkl = nkl;
    }
    d->platte1_art = MAT_BSP;
    d->platte2_art = MAT_BSP;
    d->platte1_guete = C24;
    d->platte2_guete = C24;
    d->platte1_dicke = d->platte1.aufbau.dicke;
    d->platte2_dicke = d->platte2.aufbau.dicke;
    const double T_min = std::min(d->platte1_dicke, d->platte2_dicke);

    STOSS_DATA& st = d->stoss;
    st.stosstyp = typ;
    st.a1 = std::round(z.Gleich(100.0, 600.0));
    st.fuge = std::round(z.Gleich(0.0, 20.0));
    st.b_in = std::round(z.Gleich(0.0, 20.0));
    st.reihen = z.Ganz(1, 3);
    d->erg_vm_beidseitig.anordnung = z.Ja(0.5) ? 1 : 0;

    if (typ <= 2) {
        const double t_max = typ == 2 ? T_min / 2.0 - 1.0 : T_min - 30.0;
        Zufallsbrett(z, *d, t_max);
        const double t = st.brett_dicke;
        double l_max = T_min;
        if (typ == 2) l_max = d->erg_vm_beidseitig.anordnung == 0 ? T_min - t - 4.0 * 6.0 : T_min;
        Zufallsverbindungsmittel(z, *d, t, l_max);
    } else if (typ == 6) {
        VM_DATA& vm = d->vm;
        Zufallsverbindungsmittel(z, *d, 0.0, 0.0);
        vm.typ = z.Wahl({VM_SPAX_SENKKOPF_VG, VM_ASSY_VG_ZYLINDERKOPF, VM_ASSY_VG_SENKKOPF, VM_ASSY_BENUTZER,
                         VM_SPAX_BENUTZER});
        vm.vorgebohrt = 0;
        vm.d = z.Wahl({8.0, 10.0, 12.0});
        vm.d_1 = 0.6 * vm.d;
        vm.l = std::floor(z.Gleich(8.0 * vm.d + 1.0, std::sqrt(2.0) * T_min));
        vm.l_ef = vm.l;
        if (vm.typ == VM_ASSY_BENUTZER || vm.typ == VM_SPAX_BENUTZER) {
            BEN_SCHRAUBE_DATA& s = vm.typ == VM_ASSY_BENUTZER ? vm.assy : vm.spax;
            Init_Benutzer_Schraube(vm.typ, &s);
            s.werte[BS_D] = vm.d;
            s.werte[BS_D1] = vm.d_1;
            s.werte[BS_L] = vm.l;
            s.werte[BS_LEF_S] = vm.l;
        }
    }
    Zufallslasten(z, *d);
    if (typ <= 2 || typ == 6) Zufallsabstaende(z, *d);
    d->berechnet = false;
}
